#include "formats/json_kit/json_text.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

namespace pitboard {
namespace {

std::string Utf16(std::u16string_view text, bool bigEndian) {
  std::string bytes;
  for (const char16_t unit : text) {
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    bytes.push_back(bigEndian ? high : low);
    bytes.push_back(bigEndian ? low : high);
  }
  return bytes;
}

TEST(JsonTextTest, UnicodeEncodingsAllGiveUtf8) {
  const std::string expected = "{\"n\": \"J\xC3\xBCrgen \xF0\x9F\x8F\x81\"}";
  const std::u16string text = u"{\"n\": \"J\u00FCrgen \U0001F3C1\"}";
  struct Case {
    std::string name;
    std::string bytes;
  };
  const Case cases[] = {
      {"UTF-8", expected},
      {"UTF-8 with a byte order mark", "\xEF\xBB\xBF" + expected},
      {"UTF-16 LE with a byte order mark", "\xFF\xFE" + Utf16(text, false)},
      {"UTF-16 LE without one", Utf16(text, false)},
      {"UTF-16 BE with a byte order mark", "\xFE\xFF" + Utf16(text, true)},
      {"UTF-16 BE without one", Utf16(text, true)},
      {"UTF-16 LE, an odd last byte", Utf16(text, false) + "\x7D"},
      {"UTF-16 LE, NUL characters after the text", Utf16(text, false) + std::string(4, '\0')},
      {"UTF-8 after a UTF-16 LE byte order mark", "\xFF\xFE" + expected},
      {"UTF-8 after a UTF-16 BE byte order mark", "\xFE\xFF" + expected},
  };
  for (const Case& c : cases) {
    std::string storage;
    EXPECT_EQ(JsonTextOf(c.bytes, Windows1252(), storage), expected) << c.name;
  }
}

TEST(JsonTextTest, Utf8ThatNeedsNothingIsNotCopied) {
  const std::string bytes = "{\"name\": \"Ren\xC3\xA9\", \"laps\": [1, 2]}";
  std::string storage;
  const std::string_view text = JsonTextOf(bytes, Windows1252(), storage);
  EXPECT_EQ(text.data(), bytes.data());
  EXPECT_TRUE(storage.empty());
}

TEST(JsonTextTest, UnpairedSurrogatesOfUtf16BecomeReplacementCharacters) {
  const std::string bytes = Utf16(
      u"[\"a\xD800"
      u"b\xDC00\"]",
      false);
  std::string storage;
  EXPECT_EQ(JsonTextOf(bytes, Windows1252(), storage),
            "[\"a\xEF\xBF\xBD"
            "b\xEF\xBF\xBD\"]");
}

TEST(JsonTextTest, StringsTheParserWouldRejectAreMadeReadable) {
  struct Case {
    std::string bytes;
    std::string text;
  };
  const Case cases[] = {
      // A name in Windows-1252: the string is read by the fallback, its neighbours as UTF-8.
      {"[\"M\xF6ller\", \"M\xC3\xB6ller\"]", "[\"M\xC3\xB6ller\", \"M\xC3\xB6ller\"]"},
      // Raw control characters (a line break in a name) are escaped.
      {"[\"Siv\nTEAM\", \"a\tb\"]", "[\"Siv\\u000aTEAM\", \"a\\u0009b\"]"},
      // An escape of an unpaired surrogate; a pair stays as it is.
      {"[\"\\ud800x\", \"\\udc00\", \"\\ud83c\\udfc1\"]",
       "[\"\\uFFFDx\", \"\\uFFFD\", \"\\ud83c\\udfc1\"]"},
      // A backslash that starts no escape stands for itself; an escaped quote ends no string.
      {"[\"C:\\x\\\"y\", \"\\u12\"]", "[\"C:\\\\x\\\"y\", \"\\\\u12\"]"},
      // Bytes outside strings are the parser's to judge.
      {"[\"\xFF\"] \xFF", "[\"\xC3\xBF\"] \xFF"},
  };
  for (const Case& c : cases) {
    std::string storage;
    const std::string_view text = JsonTextOf(c.bytes, Windows1252(), storage);
    EXPECT_EQ(text, c.text) << c.bytes;
    if (c.text.back() == ']') {
      EXPECT_TRUE(nlohmann::json::accept(text)) << c.bytes;
    }
  }
}

// "1e400" or a number of 100,000 digits once made a whole file "Not valid
// JSON": past a double's range, a number is no value; every other stays as
// written, strings too.
TEST(JsonTextTest, NumbersPastADoublesRangeAreNull) {
  const std::string digits(100000, '9');
  struct Case {
    std::string bytes;
    std::string text;
  };
  const Case cases[] = {
      {"{\"a\": 1e400, \"b\": -1E+400}", "{\"a\": null, \"b\": null}"},
      {"[" + digits + ", 1" + digits + ".5]", "[null, null]"},
      {"[\"1e400\", 1e-400, 1.5e99, -123456789012345678901234567890, 0.000" + digits + "]",
       "[\"1e400\", 1e-400, 1.5e99, -123456789012345678901234567890, 0.000" + digits + "]"},
      {"[\"M\xF6ller\", 1e999]", "[\"M\xC3\xB6ller\", null]"},
      {"[1e400", "[null"},  // cut
  };
  for (const Case& c : cases) {
    std::string storage;
    const std::string_view text = JsonTextOf(c.bytes, Windows1252(), storage);
    EXPECT_EQ(text, c.text) << c.bytes.substr(0, 80);
    if (c.text.back() == ']' || c.text.back() == '}') {
      EXPECT_TRUE(nlohmann::json::accept(text)) << c.bytes.substr(0, 80);
    }
  }
}

}  // namespace
}  // namespace pitboard
