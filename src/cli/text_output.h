#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace pitboard {

// Where the command line's texts go: standard output, standard error, or memory.
// Not a std::ostream: making the first one sets up the C++ locale, which costs a
// conversion of a large log a few percent of its time.
class TextOutput {
 public:
  virtual ~TextOutput() = default;

  // Appends `text`; false when it, or any text before it, was lost.
  virtual bool Write(std::string_view text) = 0;
  // Passes on what is held; false when any text so far was lost.
  virtual bool Flush() = 0;

  TextOutput& operator<<(std::string_view text) {
    Write(text);
    return *this;
  }
};

// A C standard stream (stdout, stderr), through its buffer.
class StandardStream : public TextOutput {
 public:
  explicit StandardStream(std::FILE* stream) : m_stream(stream) {}

  bool Write(std::string_view text) override {
    return std::fwrite(text.data(), 1, text.size(), m_stream) == text.size() &&
           !std::ferror(m_stream);
  }
  bool Flush() override { return std::fflush(m_stream) == 0 && !std::ferror(m_stream); }

 private:
  std::FILE* m_stream;
};

// Texts kept in memory.
class StringOutput : public TextOutput {
 public:
  bool Write(std::string_view text) override {
    m_text.append(text);
    return true;
  }
  bool Flush() override { return true; }

  const std::string& text() const { return m_text; }

 private:
  std::string m_text;
};

}  // namespace pitboard
