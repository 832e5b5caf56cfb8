#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/conversion_host.h"
#include "cli/text_output.h"

namespace pitboard {

// The page path that sends the page to standard output.
inline constexpr std::wstring_view STANDARD_OUTPUT = L"-";

// The pages one run of the command line has written.
using WrittenPages = std::vector<std::wstring>;

// Answers a conversion's questions from the command line's flags: the import
// question with OK when a qualifying log was given, the save chooser with the
// output path or the proposed name in the log's folder, where a name is taken
// when it is a page in `writtenPages`. Error boxes go to `err` as
// "pitboard: LOG: MESSAGE". A page is never written over the qualifying log.
class CliHost : public ConversionHost {
 public:
  CliHost(const std::wstring& logPath, const std::optional<std::wstring>& output,
          const std::optional<std::wstring>& qualifyingLog, const WrittenPages& writtenPages,
          TextOutput& out, TextOutput& err);

  int MessageBox(const std::wstring& text, const std::wstring& caption, unsigned type) override;
  bool SelectOpenFile(const std::wstring& title, std::wstring& path) override;
  bool SelectSaveFile(std::wstring& path) override;
  bool IsProposedNameTaken(const std::wstring& path) override;
  std::unique_ptr<PageSink> OpenPage(const std::wstring& path) override;

  // "pitboard: LOG: MESSAGE" on standard error.
  void Report(std::wstring_view message);

  bool importOffered() const { return m_importOffered; }
  // The page's path, once the save chooser was answered.
  const std::wstring& pagePath() const { return m_pagePath; }

 private:
  // Where the page of the proposed name `path` goes: beside the log.
  std::wstring BesideLog(const std::wstring& path) const;

  const std::wstring& m_logPath;
  const std::wstring m_logFolder;
  const std::optional<std::wstring>& m_output;
  const std::optional<std::wstring>& m_qualifyingLog;
  const WrittenPages& m_writtenPages;
  TextOutput& m_out;
  TextOutput& m_err;
  bool m_importOffered = false;
  std::wstring m_pagePath;
};

}  // namespace pitboard
