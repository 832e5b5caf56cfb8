#include "cli/cli_host.h"

#include "cli/report.h"
#include "cli/stream_sink.h"
#include "framework/files.h"
#include "framework/wide_text.h"

namespace pitboard {

CliHost::CliHost(const std::wstring& logPath, const std::optional<std::wstring>& output,
                 const std::optional<std::wstring>& qualifyingLog, const WrittenPages& writtenPages,
                 TextOutput& out, TextOutput& err)
    : m_logPath(logPath),
      m_logFolder(FolderOf(logPath)),
      m_output(output),
      m_qualifyingLog(qualifyingLog),
      m_writtenPages(writtenPages),
      m_out(out),
      m_err(err) {}

int CliHost::MessageBox(const std::wstring& text, const std::wstring&, unsigned type) {
  switch (KindOfBox(type)) {
    case MessageKind::Question:
      m_importOffered = true;
      if (m_qualifyingLog) return ANSWER_OK;
      // The dialog would ask; here the user learns how to answer.
      Report(
          L"this log has no qualifying times; -q QLOG takes them from the qualifying "
          L"session's log");
      return ANSWER_CANCEL;
    case MessageKind::Error:
      Report(text);
      break;
    case MessageKind::Notice:
      break;
  }
  return ANSWER_OK;
}

bool CliHost::SelectOpenFile(const std::wstring&, std::wstring& path) {
  if (!m_qualifyingLog) return false;
  // The dialog's import ends silently on a file it can't open; here the user
  // named the file, so he hears why it wasn't used.
  if (!OpenLog(*m_qualifyingLog)) {
    Report(L"warning: can't open the qualifying log " + *m_qualifyingLog + L"; it was not used");
    return false;
  }
  path = *m_qualifyingLog;
  return true;
}

bool CliHost::SelectSaveFile(std::wstring& path) {
  path = m_output ? *m_output : BesideLog(path);
  m_pagePath = path;
  return true;
}

bool CliHost::IsProposedNameTaken(const std::wstring& path) {
  if (m_output) return false;
  const std::wstring page = BesideLog(path);
  for (const std::wstring& written : m_writtenPages) {
    if (IsSameFile(page, written)) return true;
  }
  return false;
}

std::wstring CliHost::BesideLog(const std::wstring& path) const {
  // The proposed name's folder comes from backslashes only; the page goes
  // beside the log, whatever the platform's separators.
  const std::size_t folderEnd = path.rfind(L'\\');
  const std::wstring fileName = folderEnd == std::wstring::npos ? path : path.substr(folderEnd + 1);
  return m_logFolder + fileName;
}

std::unique_ptr<PageSink> CliHost::OpenPage(const std::wstring& path) {
  if (m_output && *m_output == STANDARD_OUTPUT) return std::make_unique<StreamSink>(m_out);
  // The qualifying log the user named is an input too, taken or not.
  if (m_qualifyingLog && IsSameFile(path, *m_qualifyingLog)) return nullptr;
  return ConversionHost::OpenPage(path);
}

void CliHost::Report(std::wstring_view message) {
  ReportFile(m_err, m_logPath, WideToUtf8(message));
}

}  // namespace pitboard
