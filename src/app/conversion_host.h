#pragma once

#include <memory>
#include <string>

#include "framework/files.h"
#include "report/page_sink.h"

namespace pitboard {

// Message box types and answers; the values are the Win32 ones, so the dialog
// passes them straight through.
inline constexpr unsigned BOX_OK = 0x0;
inline constexpr unsigned BOX_OK_CANCEL = 0x1;
inline constexpr unsigned BOX_ICON_STOP = 0x10;
inline constexpr unsigned BOX_ICON_QUESTION = 0x20;
inline constexpr int ANSWER_OK = 1;
inline constexpr int ANSWER_CANCEL = 2;

// What a message box is, as its type says.
enum class MessageKind {
  Error,     // the stop icon: what went wrong
  Question,  // OK and Cancel: the user decides
  Notice,    // anything else: "Convert Complete."
};

constexpr MessageKind KindOfBox(unsigned type) {
  if ((type & BOX_OK_CANCEL) != 0) return MessageKind::Question;
  if ((type & BOX_ICON_STOP) != 0) return MessageKind::Error;
  return MessageKind::Notice;
}

// What a conversion asks and shows the user. The dialog, the command line and the
// tests each answer it their own way.
class ConversionHost {
 public:
  virtual ~ConversionHost() = default;

  // Shows `text` and returns the button pressed (ANSWER_OK, ANSWER_CANCEL).
  virtual int MessageBox(const std::wstring& text, const std::wstring& caption, unsigned type) = 0;
  // The open-file chooser. True with the chosen path in `path`.
  virtual bool SelectOpenFile(const std::wstring& title, std::wstring& path) = 0;
  // The save-file chooser: `path` holds the proposed name on entry, the chosen one
  // on return.
  virtual bool SelectSaveFile(std::wstring& path) = 0;
  // True when the proposed name `path` is taken, so that the page is proposed
  // under the next numbered name instead. None is, by default.
  virtual bool IsProposedNameTaken(const std::wstring& path);
  // The log at `path`, the race log or the qualifying log, opened for reading;
  // null when it can't be.
  virtual std::unique_ptr<ReadableFile> OpenLog(const std::wstring& path);
  // Where the page for the chosen path is written; null when it can't be. The
  // page is stored only once the sink's Commit succeeds.
  virtual std::unique_ptr<PageSink> OpenPage(const std::wstring& path);
};

}  // namespace pitboard
