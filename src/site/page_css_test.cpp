#include "site/page_css.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace pitboard {
namespace {

// The class names in the selectors of `css` (not in @media conditions nor in values).
std::set<std::string> ClassesOf(std::string_view css) {
  static const std::regex SELECTOR(R"(([^{};]*)\{)");
  static const std::regex CLASS_NAME(R"(\.([A-Za-z_][-\w]*))");
  std::set<std::string> classes;
  const std::string text(css);
  for (std::sregex_iterator s(text.begin(), text.end(), SELECTOR), end; s != end; ++s) {
    const std::string selector = (*s)[1];
    if (selector.find('@') != std::string::npos) continue;
    for (std::sregex_iterator c(selector.begin(), selector.end(), CLASS_NAME); c != end; ++c) {
      classes.insert((*c)[1]);
    }
  }
  return classes;
}

TEST(PageCss, ReadsTheClassesOfSelectorsOnly) {
  EXPECT_EQ(ClassesOf("@media (max-width:47.99em){.a .b-c,td.d:not(.e){margin:.5em}}\n.f{x:1}"),
            (std::set<std::string>{"a", "b-c", "d", "e", "f"}));
}

// The pit badge of the lap table once shared `.pin` with the charts' pinned name
// strips, and its border and padding moved every chart label down.
TEST(PageCss, NoClassIsStyledByTwoSheetsOfOnePage) {
  struct Sheet {
    std::string_view name;
    std::string_view css;
  };
  const std::map<std::string_view, std::vector<Sheet>> pageKinds = {
      {"session",
       {{"page_base", PAGE_BASE_CSS},
        {"session_page", SESSION_PAGE_CSS},
        {"session_detail", SESSION_DETAIL_CSS}}},
      {"index", {{"page_base", PAGE_BASE_CSS}, {"index_page", INDEX_PAGE_CSS}}},
      {"standings", {{"page_base", PAGE_BASE_CSS}, {"standings_page", STANDINGS_PAGE_CSS}}},
      {"driver", {{"page_base", PAGE_BASE_CSS}, {"hub_page", HUB_PAGE_CSS}}},
  };
  for (const auto& [kind, sheets] : pageKinds) {
    std::map<std::string, std::string_view> owner;
    for (const Sheet& sheet : sheets) {
      const std::set<std::string> classes = ClassesOf(sheet.css);
      EXPECT_FALSE(classes.empty()) << sheet.name;
      for (const std::string& name : classes) {
        const auto [it, added] = owner.emplace(name, sheet.name);
        EXPECT_TRUE(added) << kind << " page: ." << name << " in " << it->second << " and "
                           << sheet.name;
      }
    }
  }
}

}  // namespace
}  // namespace pitboard
