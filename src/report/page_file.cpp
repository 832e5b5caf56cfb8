/*
 * Creates a page on top of a replacing file, or returns null when that can't be created.
 */
#include "report/page_file.h"

namespace pitboard {

std::unique_ptr<PageFile> PageFile::Create(const std::wstring& path) {
  std::unique_ptr<ReplacingFile> file = CreateReplacingFile(path);
  if (!file) return nullptr;
  return std::unique_ptr<PageFile>(new PageFile(std::move(file)));
}

}  // namespace pitboard
