#include "season/driver_identity.h"

#include <cstdint>

namespace pitboard {
namespace {

// The prefixes keep an account, a name and an alias of equal text apart.
constexpr std::string_view ALIAS_KEY = "alias:";
constexpr std::string_view ACCOUNT_KEY = "account:";
constexpr std::string_view NAME_KEY = "name:";

constexpr std::size_t STEM_TEXT_MAX = 40;
constexpr uint64_t FNV_OFFSET = 14695981039346656037ull;
constexpr uint64_t FNV_PRIME = 1099511628211ull;
constexpr int STEM_HASH_DIGITS = 12;

std::string Key(std::string_view prefix, std::string_view value) {
  return std::string(prefix).append(FoldedName(value));
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

}  // namespace

std::string FoldedName(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  std::string folded(text);
  for (char& c : folded) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return folded;
}

std::string DriverFileStem(std::string_view key) {
  std::string stem;
  const std::size_t colon = key.find(':');
  for (const char c : key.substr(colon == std::string_view::npos ? 0 : colon + 1)) {
    if (stem.size() >= STEM_TEXT_MAX) break;
    const bool kept = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    if (kept) {
      stem.push_back(c);
    } else if (c >= 'A' && c <= 'Z') {
      stem.push_back(static_cast<char>(c - 'A' + 'a'));
    } else if (!stem.empty() && stem.back() != '-') {
      stem.push_back('-');
    }
  }
  if (stem.empty() || stem.back() != '-') stem.push_back('-');
  uint64_t hash = FNV_OFFSET;
  for (const char c : key) {
    hash ^= static_cast<unsigned char>(c);
    hash *= FNV_PRIME;
  }
  constexpr std::string_view DIGITS = "0123456789abcdef";
  for (int i = STEM_HASH_DIGITS - 1; i >= 0; --i) stem.push_back(DIGITS[(hash >> (4 * i)) & 0xF]);
  return stem;
}

DriverIdentity::DriverIdentity(const std::vector<AliasRule>& aliases) {
  for (const AliasRule& rule : aliases) {
    m_aliasNames.emplace(FoldedName(rule.name), rule.name);
    for (const std::string& alias : rule.aliases)
      m_aliasNames.emplace(FoldedName(alias), rule.name);
  }
}

const std::string* DriverIdentity::AliasFor(std::string_view nameOrAccount) const {
  const auto found = m_aliasNames.find(FoldedName(nameOrAccount));
  return found == m_aliasNames.end() ? nullptr : &found->second;
}

std::optional<std::string> DriverIdentity::AliasNameOf(const DriverResult& driver) const {
  if (driver.player) {
    if (const std::string* name = AliasFor(*driver.player)) return *name;
  }
  if (const std::string* name = AliasFor(driver.name)) return *name;
  return std::nullopt;
}

std::string DriverIdentity::KeyOf(const DriverResult& driver) const {
  if (const std::optional<std::string> alias = AliasNameOf(driver)) return Key(ALIAS_KEY, *alias);
  if (driver.player && !FoldedName(*driver.player).empty()) return Key(ACCOUNT_KEY, *driver.player);
  return Key(NAME_KEY, driver.name);
}

bool DriverIdentity::Names(std::string_view who, const DriverResult& driver) const {
  const std::string folded = FoldedName(who);
  if (FoldedName(driver.name) == folded || (driver.player && FoldedName(*driver.player) == folded))
    return true;
  const std::string* alias = AliasFor(who);
  return alias && AliasNameOf(driver) == *alias;
}

}  // namespace pitboard
