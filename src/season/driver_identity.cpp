/*
 * Resolves a name and an optional account to one driver in a fixed order: an alias of the account,
 * an alias of the name, the account itself, then the name. The constructor fills the alias table.
 * LearnAccounts fills the table that gives crew members an account, so until it has run they are
 * matched by name alone. The public overloads only supply name and account to the private ones.
 * Both tables are keyed by FoldedName text, so a lookup with unfolded text would miss.
 */
#include "season/driver_identity.h"

#include <cstdint>

namespace pitboard {
namespace {

// The prefixes keep an account, a name and an alias of equal text apart.
constexpr std::string_view ALIAS_KEY = "alias:";
constexpr std::string_view ACCOUNT_KEY = "account:";
constexpr std::string_view NAME_KEY = "name:";

constexpr std::size_t STEM_TEXT_MAX = 40;
// The 64-bit FNV-1a parameters. Changing them or the digit count changes the stem of every
// driver's pages.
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
  // Only the bytes A to Z change, so accented letters in UTF-8 text keep their case and still tell
  // two names apart.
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
      // A run of other characters becomes one dash and a leading run none: "name:j. o'neil" reads
      // "j-o-neil".
      stem.push_back('-');
    }
  }
  if (stem.empty() || stem.back() != '-') stem.push_back('-');
  // The hash covers the prefix too, which the readable text drops, so an account and a name of
  // equal text still part. The cast to unsigned char keeps bytes above 127 from being
  // sign-extended where char is signed.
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
    // emplace keeps the first entry, so a text claimed by two rules stays with the earlier one.
    m_aliasNames.emplace(FoldedName(rule.name), rule.name);
    for (const std::string& alias : rule.aliases)
      m_aliasNames.emplace(FoldedName(alias), rule.name);
  }
}

void DriverIdentity::LearnAccounts(const std::vector<Round>& rounds) {
  for (const Round& round : rounds) {
    for (const Session& session : round.sessions) {
      for (const DriverResult& driver : session.results) {
        if (!driver.player || driver.player->empty() || !driver.drivers.empty()) continue;
        const auto [found, added] = m_accounts.emplace(FoldedName(driver.name), *driver.player);
        // A second account empties the entry instead of erasing it, so a later result can't add
        // the name again: accounts A, B, A leave A, then empty, then empty.
        if (!added && found->second != *driver.player) found->second.clear();
      }
    }
  }
}

const std::string* DriverIdentity::AliasFor(std::string_view nameOrAccount) const {
  const auto found = m_aliasNames.find(FoldedName(nameOrAccount));
  return found == m_aliasNames.end() ? nullptr : &found->second;
}

std::optional<std::string> DriverIdentity::AccountOf(const CarDriver& member) const {
  const auto found = m_accounts.find(FoldedName(member.name));
  if (found == m_accounts.end() || found->second.empty()) return std::nullopt;
  return found->second;
}

std::optional<std::string> DriverIdentity::AliasNameOf(
    std::string_view name, const std::optional<std::string>& account) const {
  if (account) {
    if (const std::string* alias = AliasFor(*account)) return *alias;
  }
  if (const std::string* alias = AliasFor(name)) return *alias;
  return std::nullopt;
}

std::string DriverIdentity::KeyOf(std::string_view name,
                                  const std::optional<std::string>& account) const {
  if (const std::optional<std::string> alias = AliasNameOf(name, account))
    return Key(ALIAS_KEY, *alias);
  // An account of nothing but spaces is passed over, else all such drivers would share the key
  // "account:".
  if (account && !FoldedName(*account).empty()) return Key(ACCOUNT_KEY, *account);
  return Key(NAME_KEY, name);
}

bool DriverIdentity::Names(std::string_view who, std::string_view name,
                           const std::optional<std::string>& account) const {
  const std::string folded = FoldedName(who);
  if (FoldedName(name) == folded || (account && FoldedName(*account) == folded)) return true;
  const std::string* alias = AliasFor(who);
  // Both sides are a rule's own name, so two different aliases of one rule match each other.
  return alias && AliasNameOf(name, account) == *alias;
}

std::optional<std::string> DriverIdentity::AliasNameOf(const DriverResult& driver) const {
  return AliasNameOf(driver.name, driver.player);
}

std::optional<std::string> DriverIdentity::AliasNameOf(const CarDriver& member) const {
  return AliasNameOf(member.name, AccountOf(member));
}

std::string DriverIdentity::KeyOf(const DriverResult& driver) const {
  return KeyOf(driver.name, driver.player);
}

std::string DriverIdentity::KeyOf(const CarDriver& member) const {
  return KeyOf(member.name, AccountOf(member));
}

bool DriverIdentity::Names(std::string_view who, const DriverResult& driver) const {
  return Names(who, driver.name, driver.player);
}

bool DriverIdentity::Names(std::string_view who, const CarDriver& member) const {
  return Names(who, member.name, AccountOf(member));
}

bool DriverIdentity::NamesAnyoneOf(std::string_view who, const DriverResult& car) const {
  if (Names(who, car)) return true;
  for (const CarDriver& member : car.drivers) {
    if (Names(who, member)) return true;
  }
  return false;
}

}  // namespace pitboard
