#include "cli/cli_host.h"

#include <filesystem>
#include <system_error>

#include "app/messages.h"
#include "model/file_path.h"

namespace pitboard {
namespace {

// The page on a stream, written as it comes: standard output can't hold it back.
class StreamSink : public PageSink {
 public:
  explicit StreamSink(std::ostream& out) : out_(out) {}

  bool Write(std::string_view bytes) override {
    out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return out_.good();
  }
  bool Commit() override { return out_.flush().good(); }

 private:
  std::ostream& out_;
};

std::filesystem::path FileSystemPath(const std::wstring& path) {
#ifdef _WIN32
  return std::filesystem::path(path);
#else
  return std::filesystem::path(WideToUtf8(path));
#endif
}

// True when the paths name one file that exists (links and other spellings of
// a path count, and on Windows names that differ in case).
bool IsSameFile(const std::wstring& first, const std::wstring& second) {
  std::error_code error;
  return std::filesystem::equivalent(FileSystemPath(first), FileSystemPath(second), error);
}

}  // namespace

std::wstring FolderOf(const std::wstring& logPath) {
#ifdef _WIN32
  const std::size_t separator = logPath.find_last_of(L"\\/:");
#else
  const std::size_t separator = logPath.rfind(L'/');
#endif
  return separator == std::wstring::npos ? std::wstring() : logPath.substr(0, separator + 1);
}

CliHost::CliHost(const std::wstring& logPath, const std::optional<std::wstring>& output,
                 const std::optional<std::wstring>& qualifyingLog,
                 const WrittenPages& writtenPages, std::ostream& out, std::ostream& err)
    : logPath_(logPath),
      output_(output),
      qualifyingLog_(qualifyingLog),
      writtenPages_(writtenPages),
      out_(out),
      err_(err) {}

int CliHost::MessageBox(const std::wstring& text, const std::wstring& caption, unsigned type) {
  if ((type & BOX_OK_CANCEL) != 0) {
    importOffered_ = true;
    if (qualifyingLog_) return ANSWER_OK;
    // The dialog would ask; here the user learns how to answer.
    Report(L"this log has no qualifying times; -q QLOG takes them from the qualifying "
           L"session's log");
    return ANSWER_CANCEL;
  }
  if (caption == CAPTION_ERROR) Report(text);
  return ANSWER_OK;
}

bool CliHost::SelectOpenFile(const std::wstring&, std::wstring& path) {
  if (!qualifyingLog_) return false;
  // The dialog's import ends silently on a file it can't open; here the user
  // named the file, so he hears why it wasn't used.
  if (!OpenFile(*qualifyingLog_, FileMode::ReadBytes)) {
    Report(L"warning: can't open the qualifying log " + *qualifyingLog_ + L"; it was not used");
    return false;
  }
  path = *qualifyingLog_;
  return true;
}

bool CliHost::SelectSaveFile(std::wstring& path) {
  path = output_ ? *output_ : BesideLog(path);
  pagePath_ = path;
  return true;
}

bool CliHost::IsProposedNameTaken(const std::wstring& path) {
  if (output_) return false;
  const std::wstring page = BesideLog(path);
  for (const std::wstring& written : writtenPages_) {
    if (IsSameFile(page, written)) return true;
  }
  return false;
}

std::wstring CliHost::BesideLog(const std::wstring& path) const {
  // The proposed name's folder comes from backslashes only; the page goes
  // beside the log, whatever the platform's separators.
  const std::size_t folderEnd = path.rfind(L'\\');
  const std::wstring fileName = folderEnd == std::wstring::npos ? path : path.substr(folderEnd + 1);
  return FolderOf(logPath_) + fileName;
}

std::unique_ptr<PageSink> CliHost::OpenPage(const std::wstring& path) {
  if (output_ && *output_ == STANDARD_OUTPUT) return std::make_unique<StreamSink>(out_);
  return ConversionHost::OpenPage(path);
}

void CliHost::Report(std::wstring_view message) {
  err_ << "pitboard: " << WideToUtf8(logPath_) << ": " << WideToUtf8(message) << "\n";
}

}  // namespace pitboard
