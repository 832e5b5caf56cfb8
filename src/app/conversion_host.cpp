#include "app/conversion_host.h"

#include "report/page_file.h"

namespace pitboard {

bool ConversionHost::SavePage(const std::wstring& path, std::string_view page) {
  return SavePageFile(path, page);
}

}  // namespace pitboard
