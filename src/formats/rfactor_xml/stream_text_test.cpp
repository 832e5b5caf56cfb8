/*
 * Checks ReadContactReport and ReadLeadingCar against tables of texts, from plain ones to names
 * with brackets and reports cut short. Describe flattens a car into one string, so that a case
 * compares name and slot at once, and each check prints the text it failed on.
 */
#include "formats/rfactor_xml/stream_text.h"

#include <gtest/gtest.h>

#include <string>

namespace pitboard {
namespace {

// Gives "'Al (2)'(3)"; the quotes show an empty name or a blank left at its end. "?" means a car
// without a slot, "none" no car at all.
std::string Describe(const std::optional<StreamCar>& car) {
  if (!car) return "none";
  std::string text = "'";
  text.append(car->name).append("'(");
  text.append(car->slot ? std::to_string(*car->slot) : "?");
  return text.append(")");
}

TEST(StreamTextTest, ContactReports) {
  struct Case {
    std::string text;
    std::string car;
    std::optional<double> strength;
    std::string other;  // the other car, or "object " and what it hit
  };
  // The last two cases show that each piece is optional: an unreadable strength doesn't stop the
  // other car from being read, and without the closing bracket only the car is left.
  const Case cases[] = {
      {"Ewen Dobet(4) reported contact (92.09) with another vehicle Vincent Delcoigne(2)",
       "'Ewen Dobet'(4)", 92.09, "'Vincent Delcoigne'(2)"},
      {"Ewen Dobet(4) reported contact (18.69) with Wing", "'Ewen Dobet'(4)", 18.69, "object Wing"},
      {"Martijn Bont(1) reported contact (0.00) with Immovable", "'Martijn Bont'(1)", 0.0,
       "object Immovable"},
      // Names as the game writes them: blanks before the slot, brackets, no name at all.
      {"Mark Fuller (0) reported contact (0.32) with Wheel", "'Mark Fuller'(0)", 0.32,
       "object Wheel"},
      {"(103) reported contact (0.26) with Wheel", "''(103)", 0.26, "object Wheel"},
      {"John (JJ) Smith(12) reported contact (5.5) with another vehicle Al (2)(3)",
       "'John (JJ) Smith'(12)", 5.5, "'Al (2)'(3)"},
      {"damien kevin#2833(7) reported contact (332.73) with another vehicle Thiago Furini(6)",
       "'damien kevin#2833'(7)", 332.73, "'Thiago Furini'(6)"},
      // Pieces missing.
      {"Nobody reported contact (x) with another vehicle B(2)", "'Nobody'(?)", std::nullopt,
       "'B'(2)"},
      {"A(1) reported contact (7", "'A'(1)", std::nullopt, "object "},
  };
  for (const Case& c : cases) {
    const std::optional<ContactReport> report = ReadContactReport(c.text);
    // ASSERT rather than EXPECT, as the lines below dereference the report.
    ASSERT_TRUE(report) << c.text;
    EXPECT_EQ(Describe(report->car), c.car) << c.text;
    EXPECT_EQ(report->strength, c.strength) << c.text;
    // The object is empty when the text breaks off before it, which leaves "object " with its
    // blank.
    const std::string other =
        report->other ? Describe(report->other) : "object " + std::string(report->object);
    EXPECT_EQ(other, c.other) << c.text;
  }
  // "reports new" lacks the phrase that marks a contact, so the whole text is refused.
  EXPECT_FALSE(ReadContactReport("Chris Zink(12) reports new suspension damage"));
}

TEST(StreamTextTest, TheCarATextStartsWith) {
  struct Case {
    std::string text;
    std::string car;
  };
  // The first bracket pair isn't always the slot: "(JJ)" is passed over for "(4)". "(2x)" isn't
  // all digits, and so gives no car.
  const Case cases[] = {
      {"sushi(9) lap=0 point=1 t=49.578 et=90.802", "'sushi'(9)"},
      {"Pasquale Diana(17) set new best for sector 2", "'Pasquale Diana'(17)"},
      {"John (JJ) Smith(4) lap=1", "'John (JJ) Smith'(4)"},
      {"(27) lap=2 point=0", "''(27)"},
      {"Last(5)", "'Last'(5)"},
      {"Leonardo Saponti: good luck (2x)", "none"},
      {"mauserrifle received Stop/Go penalty, 10s, 0laps.", "none"},
  };
  for (const Case& c : cases) EXPECT_EQ(Describe(ReadLeadingCar(c.text)), c.car) << c.text;
}

}  // namespace
}  // namespace pitboard
