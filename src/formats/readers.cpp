#include "formats/readers.h"

#include "formats/gtr_text/gtr_text_reader.h"

namespace pitboard {
namespace {

// One line a format.
constexpr ResultsReader READERS[] = {
    {"the GTR family's text logs", ".txt", IsGtrText, ReadGtrText},
};

}  // namespace

std::span<const ResultsReader> ResultsReaders() { return READERS; }

}  // namespace pitboard
