#include <cstddef>
#include <cwctype>

#include "framework/code_page.h"
#include "framework/win32/windows_api.h"
#include "text/utf16.h"

namespace pitboard {
namespace {

constexpr std::size_t BYTE_VALUES = 256;
constexpr char32_t ASCII_END = 0x80;
constexpr std::size_t MAX_UTF16_UNITS = 2;

// Names of code pages that aren't a number with a prefix, in small letters.
struct CodePageName {
  const wchar_t* name;
  UINT number;
};
constexpr CodePageName CODE_PAGE_NAMES[] = {
    {L"shift_jis", 932}, {L"shift-jis", 932},      {L"sjis", 932},
    {L"gb2312", 936},    {L"ks_c_5601-1987", 949}, {L"big5", 950},
};
// A code page's number may follow one of these.
constexpr const wchar_t* NUMBER_PREFIXES[] = {L"windows-", L"cp", L""};

std::wstring Lowered(const std::wstring& text) {
  std::wstring lowered;
  for (const wchar_t c : text) lowered.push_back(static_cast<wchar_t>(std::towlower(c)));
  return lowered;
}

// The number of the code page called `name` ("1251", "cp1251", "windows-1251",
// "shift_jis"); 0 when it names none.
UINT CodePageNumber(const std::wstring& name) {
  const std::wstring lowered = Lowered(name);
  for (const CodePageName& known : CODE_PAGE_NAMES) {
    if (lowered == known.name) return known.number;
  }
  for (const wchar_t* prefix : NUMBER_PREFIXES) {
    const std::wstring start(prefix);
    if (lowered.compare(0, start.size(), start) != 0) continue;
    const std::wstring digits = lowered.substr(start.size());
    if (digits.empty() || digits.size() > 5 ||
        digits.find_first_not_of(L"0123456789") != std::wstring::npos) {
      continue;
    }
    return static_cast<UINT>(std::stoul(digits));
  }
  return 0;
}

// The characters of `units` (UTF-16) appended to `characters`.
void AppendUtf16(const wchar_t* units, std::size_t count, std::u32string& characters) {
  for (std::size_t k = 0; k < count; ++k) {
    const char32_t next = k + 1 < count ? static_cast<char16_t>(units[k + 1]) : 0;
    const Utf16Character read = ReadUtf16(static_cast<char16_t>(units[k]), next);
    characters.push_back(read.character);
    k += read.units - 1;
  }
}

// Appends the character of `bytes` when the code page reads them as one; false
// when it can't read them.
bool ReadCharacter(UINT number, const char* bytes, int count, std::u32string& characters) {
  wchar_t units[MAX_UTF16_UNITS];
  const int written =
      MultiByteToWideChar(number, MB_ERR_INVALID_CHARS, bytes, count, units, MAX_UTF16_UNITS);
  if (written <= 0) return false;
  AppendUtf16(units, static_cast<std::size_t>(written), characters);
  return true;
}

// A code page of lead and trail bytes (932, 936, 949, 950), read a character at
// a time so that every byte it can't read gives the replacement character.
class DoubleByteCodePage final : public CodePage {
 public:
  explicit DoubleByteCodePage(UINT number) : m_number(number) {}

  void Decode(std::string_view text, std::u32string& characters) const override {
    std::size_t k = 0;
    while (k < text.size()) {
      const bool lead = IsDBCSLeadByteEx(m_number, static_cast<BYTE>(text[k])) != 0;
      const std::size_t length = lead && k + 1 < text.size() ? 2 : 1;
      if (ReadCharacter(m_number, text.data() + k, static_cast<int>(length), characters)) {
        k += length;
      } else {
        characters.push_back(REPLACEMENT_CHARACTER);
        ++k;
      }
    }
  }

 private:
  UINT m_number;
};

// Any other code page of more bytes a character (UTF-8, GB18030), read a text
// at a time; Windows replaces what it can't read.
class WholeTextCodePage final : public CodePage {
 public:
  explicit WholeTextCodePage(UINT number) : m_number(number) {}

  void Decode(std::string_view text, std::u32string& characters) const override {
    if (text.empty()) return;
    const int count = static_cast<int>(text.size());
    const int units = MultiByteToWideChar(m_number, 0, text.data(), count, nullptr, 0);
    if (units <= 0) {
      characters.append(text.size(), REPLACEMENT_CHARACTER);
      return;
    }
    std::wstring wide(static_cast<std::size_t>(units), L'\0');
    MultiByteToWideChar(m_number, 0, text.data(), count, wide.data(), units);
    AppendUtf16(wide.data(), wide.size(), characters);
  }

 private:
  UINT m_number;
};

OpenedCodePage OpenCodePageNumber(UINT number, const std::wstring& name) {
  CPINFO info;
  if (number == 0 || !IsValidCodePage(number) || !GetCPInfo(number, &info)) {
    return {nullptr, L"unknown code page " + name + TRY_GOOD_CODE_PAGES};
  }
  for (char32_t byte = 0; byte < ASCII_END; ++byte) {
    std::u32string character;
    const char bytes[] = {static_cast<char>(byte)};
    if (!ReadCharacter(number, bytes, 1, character) || character != std::u32string(1, byte)) {
      return {nullptr,
              L"code page " + name + L" doesn't read ASCII bytes as ASCII" + TRY_GOOD_CODE_PAGES};
    }
  }
  if (info.MaxCharSize == 2) return {std::make_unique<DoubleByteCodePage>(number), std::wstring()};
  if (info.MaxCharSize > 2) return {std::make_unique<WholeTextCodePage>(number), std::wstring()};
  SingleByteCodePage::Table table;
  for (std::size_t byte = 0; byte < BYTE_VALUES; ++byte) {
    std::u32string character;
    const char bytes[] = {static_cast<char>(byte)};
    const bool read = ReadCharacter(number, bytes, 1, character) && character.size() == 1;
    table[byte] = read ? character[0] : REPLACEMENT_CHARACTER;
  }
  return {std::make_unique<SingleByteCodePage>(table), std::wstring()};
}

}  // namespace

OpenedCodePage OpenCodePage(const std::wstring& name) {
  return OpenCodePageNumber(CodePageNumber(name), name);
}

OpenedCodePage OpenAnsiCodePage() {
  return OpenCodePageNumber(GetACP(), std::to_wstring(GetACP()));
}

}  // namespace pitboard
