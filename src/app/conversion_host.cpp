/*
 * Gives hosts that don't override them the plain way to open logs and store pages: as files.
 */
#include "app/conversion_host.h"

#include "report/page_file.h"

namespace pitboard {

std::unique_ptr<ReadableFile> ConversionHost::OpenLog(const std::wstring& path) {
  return OpenReadableFile(path);
}

std::unique_ptr<PageSink> ConversionHost::OpenPage(const std::wstring& path) {
  return PageFile::Create(path);
}

}  // namespace pitboard
