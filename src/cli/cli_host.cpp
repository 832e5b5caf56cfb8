#include "cli/cli_host.h"

#include "app/messages.h"
#include "cli/stream_sink.h"
#include "framework/files.h"
#include "framework/wide_text.h"

namespace pitboard {

CliHost::CliHost(const std::wstring& logPath, const std::optional<std::wstring>& output,
                 const std::optional<std::wstring>& qualifyingLog, std::ostream& out,
                 std::ostream& err)
    : logPath_(logPath),
      logFolder_(FolderOf(logPath)),
      output_(output),
      qualifyingLog_(qualifyingLog),
      out_(out),
      err_(err) {}

int CliHost::MessageBox(const std::wstring& text, const std::wstring& caption, unsigned type) {
  if ((type & BOX_OK_CANCEL) != 0) {
    importOffered_ = true;
    return qualifyingLog_ ? ANSWER_OK : ANSWER_CANCEL;
  }
  if (caption == CAPTION_ERROR) Report(text);
  return ANSWER_OK;
}

bool CliHost::SelectOpenFile(const std::wstring&, std::wstring& path) {
  if (!qualifyingLog_) return false;
  // The dialog's import ends silently on a file it can't open; here the user
  // named the file, so he hears why it wasn't used.
  if (!OpenLog(*qualifyingLog_)) {
    Report(L"warning: can't open the qualifying log " + *qualifyingLog_ + L"; it was not used");
    return false;
  }
  path = *qualifyingLog_;
  return true;
}

bool CliHost::SelectSaveFile(std::wstring& path) {
  if (output_) {
    path = *output_;
  } else {
    // The proposed name's folder comes from backslashes only; the page goes
    // beside the log, whatever the platform's separators.
    const std::size_t folderEnd = path.rfind(L'\\');
    const std::wstring fileName =
        folderEnd == std::wstring::npos ? path : path.substr(folderEnd + 1);
    path = logFolder_ + fileName;
  }
  pagePath_ = path;
  return true;
}

std::unique_ptr<PageSink> CliHost::OpenPage(const std::wstring& path) {
  if (output_ && *output_ == STANDARD_OUTPUT) return std::make_unique<StreamSink>(out_);
  return ConversionHost::OpenPage(path);
}

void CliHost::Report(std::wstring_view message) {
  err_ << "pitboard: " << WideToUtf8(logPath_) << ": " << WideToUtf8(message) << "\n";
}

}  // namespace pitboard
