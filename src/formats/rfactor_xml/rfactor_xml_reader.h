#pragma once

#include <string_view>

#include "formats/kit/results.h"
#include "text/code_page.h"

namespace pitboard {

// The XML results of the rFactor lineage (rFactor, rFactor 2, Automobilista,
// Le Mans Ultimate): one <rFactorXML> document with a <RaceResults> header and
// an element per session run (Practice1, Qualify, Warmup, Race, ...), each with
// its <Stream> of events and a <Driver> block per car. docs/rfactor_xml.md
// tells which element gives which value.

// True when `head`, a file's first bytes, is such a document: past a byte
// order mark and blanks it starts with markup, and its root <rFactorXML> starts
// within the head.
bool IsRfactorXml(std::string_view head);

// Every session of the document in `bytes` with a driver, in the file's order,
// classified; `file` becomes Session::file. A messy document is read all the
// same (see XmlPull); NoDriver when it has no <RaceResults>, or no session
// with a <Driver>.
ResultsFile ReadRfactorXml(std::string_view bytes, std::string_view file, const CodePage& fallback);

// True when `bytes` hold the whole document: its root's end tag has been
// written. A game writes the file over a while; until then it waits.
bool IsCompleteRfactorXml(std::string_view bytes);

}  // namespace pitboard
