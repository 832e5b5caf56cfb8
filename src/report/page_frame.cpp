/*
 * Writes the fixed start and end of the page around the result tables. The head takes its colours
 * from the palette, its title from the recognized game, and its track and date lines from the
 * session header. Document tags opened by WritePageHead stay open until WritePageEnd, so the
 * tables must be written between the two calls.
 */
#include "report/page_frame.h"

#include <array>
#include <cstdint>
#include <optional>

#include "model/result_model.h"
#include "report/results_page.h"
#include "report/table_markup.h"
#include "text/fields.h"

namespace pitboard {

namespace {

constexpr int DATE_PIECES = 3;
// The year is written with its last two digits.
constexpr int32_t YEARS_PER_CENTURY = 100;

// The first three non-empty pieces of `date` between "/" separators, read as
// integers; nothing when there are fewer or one doesn't start with a number.
std::optional<std::array<int32_t, DATE_PIECES>> DateValues(std::string_view date) {
  std::array<int32_t, DATE_PIECES> values{};
  FieldSplitter pieces(date);
  // Each turn takes the next piece, so "2007/01/23" fills the values as 2007, 1, 23. The first
  // piece that yields no number ends the reading, and the whole date is then refused.
  for (int32_t& value : values) {
    const std::optional<int32_t> number = ReadLeadingNumber(TextOr(pieces.Next('/')));
    if (!number) return std::nullopt;
    value = *number;
  }
  return values;
}

}  // namespace

void WriteDateLine(PageWriter& page, std::string_view sessionDate) {
  page.Put("\tDate: ");
  if (const auto values = DateValues(sessionDate)) {
    // The second and third values go first and the first goes last: 2007, 1, 23 becomes 01/23/07.
    page.PutTwoDigits((*values)[1]);
    page.Put("/");
    page.PutTwoDigits((*values)[2]);
    page.Put("/");
    // The remainder keeps the sign, so -2007 gives -7.
    page.PutTwoDigits((*values)[0] % YEARS_PER_CENTURY);
  } else {
    // PutText escapes markup characters, which matters because this text comes from the log
    // unchanged.
    page.PutText(sessionDate);
  }
  page.Put("\n");
}

void WritePageHead(PageWriter& page, const Palette& palette, const SessionHeader& header) {
  page.Put(
      "<HTML>\n"
      "<HEAD>\n"
      "</HEAD>\n"
      "<TITLE>Race Standings</TITLE>\n"
      "<STYLE type=\"text/css\">\n"
      "\tBODY {text-align: left}\n"
      "</STYLE>\n"
      "<BODY style=\"background : #");
  page.Put(palette.pageBackground);
  page.Put("\">\n<H1 style=\"color : #");
  page.Put(palette.headingColor);
  page.Put("\">\n");
  switch (RecognizeGame(FieldText(header.gameName))) {
    case Game::Gtr:
      page.Put("\tGTR EXPORTED STANDINGS\n");
      break;
    case Game::GtLegends:
      page.Put("\tGT Legend EXPORTED STANDINGS\n");
      break;
    // An unrecognized game leaves the H1 element empty.
    case Game::Unknown:
      break;
  }
  page.Put("</H1>\n");
  TableMarkup markup(page, palette);
  markup.HeadingOpening();
  page.Put("\tTrack: ");
  page.PutText(FieldText(header.trackName));
  page.Put("\n");
  markup.HeadingClosing();
  markup.HeadingOpening();
  WriteDateLine(page, FieldText(header.sessionDate));
  markup.HeadingClosing();
  page.Put("<BR>\n");
  markup.Heading("\tSession: Qualifying\n");
}

void WritePageEnd(PageWriter& page) { page.Put("</BODY>\n</HTML>\n"); }

}  // namespace pitboard
