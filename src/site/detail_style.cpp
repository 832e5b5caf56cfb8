#include "site/detail_style.h"

#include "site/page_style.h"
#include "site/session_details.h"

namespace pitboard {

// Classes in colour bands (a badge, a stripe on the driver's cell), categories,
// the fastest of a class framed in purple, sectors, stints and tyres, voided
// and pit laps, incidents. Each colour pair at least 4.5:1 in both schemes.
const std::string_view SESSION_DETAIL_CSS =
    ":root{--on-k:#fff;--purple:#6a1b9a}\n"
    ".k0{--k:#1565c0}.k1{--k:#c62828}.k2{--k:#8a5300}.k3{--k:#00796b}"
    ".k4{--k:#ad1457}.k5{--k:#546e7a}.k6{--k:#5c6b00}.k7{--k:#6d4c41}\n"
    "@media (prefers-color-scheme:dark){:root{--on-k:#121212;--purple:#ce93d8}"
    ".k0{--k:#90caf9}.k1{--k:#ef9a9a}.k2{--k:#ffcc80}.k3{--k:#80cbc4}"
    ".k4{--k:#f48fb1}.k5{--k:#b0bec5}.k6{--k:#c5e1a5}.k7{--k:#d7ccc8}}\n"
    ".badge{display:inline-block;padding:0 .45em;border-radius:.3em;font-weight:600;"
    "background:var(--k,var(--muted));color:var(--on-k)}\n"
    ".kb{box-shadow:inset 5px 0 0 var(--k);padding-left:.8em}\n"
    ".cat{color:var(--muted)}\n"
    ".cfastest{color:var(--purple);font-weight:600;box-shadow:inset 0 0 0 2px var(--purple)}\n"
    ".classes{display:flex;flex-wrap:wrap;gap:.5em;margin:.2em 0 .6em}\n"
    ".classes a{text-decoration:none;font-size:1.05em}\n"
    ".group{margin-top:1.2em;scroll-margin-top:.5em}\n"
    ".group:target h3{text-decoration:underline}\n"
    "h3{font-size:1.05em;margin:.4em 0}\n"
    ".void{text-decoration:line-through;color:var(--muted)}\n"
    ".pin{font-size:.75em;font-weight:600;padding:0 .2em;border:1px solid currentColor;"
    "border-radius:.2em;vertical-align:.1em}\n"
    ".stint{vertical-align:top;line-height:1.35}\n"
    ".stint small{display:block;color:var(--muted);font-size:.85em}\n"
    ".tyre{display:inline-block;padding:0 .45em;border-radius:.8em;border:1px solid var(--line);"
    "font-size:.9em}\n"
    ".ty-soft{background:#c62828;color:#fff}.ty-medium{background:#f9c623;color:#1a1a1a}"
    ".ty-hard{background:#eee;color:#1a1a1a}.ty-inter{background:#2e7d32;color:#fff}"
    ".ty-wet{background:#1565c0;color:#fff}\n"
    "details{margin:.6em 0}summary{cursor:pointer;font-weight:600;padding:.3em 0}\n"
    ".drv{margin-top:1.2em;scroll-margin-top:.5em}.drv:target h3{text-decoration:underline}\n"
    ".drv .facts{margin:.2em 0 .5em}.drv td{text-align:right}.drv td.txt{text-align:left}\n"
    "tr:target th,tr:target td{outline:2px solid var(--link);outline-offset:-2px}\n"
    "@media print{.badge,.tyre,.kb,.cfastest{-webkit-print-color-adjust:exact;"
    "print-color-adjust:exact}}\n";

std::string SessionPageCss(const Session& session) {
  std::string css(SESSION_PAGE_CSS);
  if (DetailsOf(session).Any()) css.append(SESSION_DETAIL_CSS);
  return css;
}

}  // namespace pitboard
