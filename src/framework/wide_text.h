#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace pitboard {

// Paths and messages as wide text, and as the UTF-8 bytes POSIX systems use.

// Wide text to UTF-8. Code points U+DC80 to U+DCFF stand for the single bytes
// 0x80 to 0xFF that Utf8ToWide could not decode, and become those bytes again.
std::string WideToUtf8(std::wstring_view text);

// UTF-8 to wide text. Each byte of an invalid sequence (overlong, a surrogate,
// beyond U+10FFFF, cut short) becomes U+DC00 plus the byte, so that any byte
// string, such as a Linux file name, comes back unchanged from WideToUtf8.
std::wstring Utf8ToWide(std::string_view text);

// A path as std::filesystem takes it: the wide text itself on Windows, its
// bytes (WideToUtf8) elsewhere.
std::filesystem::path FileSystemPath(const std::wstring& path);

// A std::filesystem path as wide text again.
std::wstring WidePath(const std::filesystem::path& path);

}  // namespace pitboard
