#include "formats/rfactor_xml/xml_text.h"

#include <optional>
#include <utility>

#include "session/log_values.h"

namespace pitboard {
namespace {

constexpr std::pair<std::string_view, char> PREDEFINED_ENTITIES[] = {
    {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"apos", '\''}, {"quot", '"'},
};
// "&#x10FFFF;" and "&#1114111;" are the longest references read; a longer one
// is left as written.
constexpr std::size_t MAX_REFERENCE_SIZE = 10;
constexpr char32_t LAST_CHARACTER = 0x10FFFF;

bool IsXmlCharacter(char32_t c) {
  return c == '\t' || c == '\n' || c == '\r' || (c >= 0x20 && c <= 0xD7FF) ||
         (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= LAST_CHARACTER);
}

std::optional<char32_t> ReadCharacterNumber(std::string_view digits) {
  unsigned base = 10;
  if (!digits.empty() && digits.front() == 'x') {
    base = 16;
    digits.remove_prefix(1);
  }
  if (digits.empty()) return std::nullopt;
  char32_t value = 0;
  for (const char c : digits) {
    unsigned digit = 0;
    if (c >= '0' && c <= '9') {
      digit = static_cast<unsigned>(c - '0');
    } else if (base == 16 && c >= 'a' && c <= 'f') {
      digit = static_cast<unsigned>(c - 'a' + 10);
    } else if (base == 16 && c >= 'A' && c <= 'F') {
      digit = static_cast<unsigned>(c - 'A' + 10);
    } else {
      return std::nullopt;
    }
    value = value * base + digit;
    if (value > LAST_CHARACTER) value = LAST_CHARACTER + 1;  // kept out of range, no overflow
  }
  return value;
}

// The reference at the start of `text` (which starts with "&"): the character
// it stands for and its length; nullopt when it is none read here.
struct Reference {
  char32_t character;
  std::size_t size;
};

std::optional<Reference> ReadReference(std::string_view text) {
  const std::size_t semicolon = text.substr(0, MAX_REFERENCE_SIZE).find(';');
  if (semicolon == std::string_view::npos) return std::nullopt;
  const std::string_view body = text.substr(1, semicolon - 1);
  if (!body.empty() && body.front() == '#') {
    const std::optional<char32_t> value = ReadCharacterNumber(body.substr(1));
    if (!value) return std::nullopt;
    return Reference{IsXmlCharacter(*value) ? *value : REPLACEMENT_CHARACTER, semicolon + 1};
  }
  for (const auto& [name, character] : PREDEFINED_ENTITIES) {
    if (body == name) return Reference{static_cast<char32_t>(character), semicolon + 1};
  }
  return std::nullopt;
}

// `utf8` with its references expanded; with `cleanControls`, the control
// characters XML doesn't allow become U+FFFD, and so do U+FFFE and U+FFFF.
std::string Expand(std::string_view utf8, bool cleanControls) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const char c = utf8[i];
    if (c == '&') {
      if (const std::optional<Reference> reference = ReadReference(utf8.substr(i))) {
        AppendUtf8(reference->character, out);
        i += reference->size - 1;
        continue;
      }
    } else if (cleanControls && !IsXmlCharacter(static_cast<unsigned char>(c)) &&
               static_cast<unsigned char>(c) < 0x80) {
      AppendUtf8(REPLACEMENT_CHARACTER, out);
      continue;
    } else if (cleanControls && c == '\xEF' && utf8.substr(i + 1, 1) == "\xBF" &&
               (utf8.substr(i + 2, 1) == "\xBE" || utf8.substr(i + 2, 1) == "\xBF")) {
      AppendUtf8(REPLACEMENT_CHARACTER, out);
      i += 2;
      continue;
    }
    out.push_back(c);
  }
  return out;
}

// True when `raw` is printable ASCII (tab and line ends allowed) without "&":
// its text is itself.
bool IsPlain(std::string_view raw) {
  for (const char c : raw) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x80 || c == '&' || !IsXmlCharacter(byte)) return false;
  }
  return true;
}

}  // namespace

std::string DecodeXmlText(std::string_view raw, const CodePage& fallback) {
  raw = TrimBlanks(raw);
  if (IsPlain(raw)) return std::string(CutLongText(raw));
  return std::string(CutLongText(Expand(LogTextToUtf8(CutLongText(raw), fallback), true)));
}

std::string_view ExpandEntities(std::string_view raw, std::string& scratch) {
  if (raw.find('&') == std::string_view::npos) return raw;
  scratch = Expand(raw, false);
  return scratch;
}

}  // namespace pitboard
