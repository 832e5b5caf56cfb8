#include "site/page_style.h"

#include <array>

namespace pitboard {
namespace {

struct NamedAccent {
  std::string_view game;
  GameAccent accent;
};

// By "Game=" as the games write it.
constexpr std::array<NamedAccent, 9> ACCENTS = {{
    {"GTR", {"#b70000", "#ffffff"}},
    {"GT Legends", {"#1d3541", "#f57921"}},
    {"GT Legend", {"#1d3541", "#f57921"}},
    {"GTR2", {"#0b3d91", "#ffffff"}},
    {"GTR 2", {"#0b3d91", "#ffffff"}},
    {"GTR Evolution", {"#8a1f11", "#ffffff"}},
    {"RACE 07", {"#00563f", "#ffffff"}},
    {"RACE07", {"#00563f", "#ffffff"}},
    {"RaceRoom Racing Experience", {"#1b1b1b", "#ffffff"}},
}};
constexpr GameAccent NEUTRAL_ACCENT = {"#3b3b3b", "#ffffff"};

}  // namespace

GameAccent AccentOf(const std::optional<std::string>& game) {
  if (!game) return NEUTRAL_ACCENT;
  for (const NamedAccent& named : ACCENTS) {
    if (named.game == *game) return named.accent;
  }
  return NEUTRAL_ACCENT;
}

// Shared by every page kind: colours as variables for both schemes, the band,
// the header, tables in their own scrolling box, print.
const std::string_view PAGE_BASE_CSS =
    ":root{color-scheme:light dark;--bg:#fff;--fg:#1a1a1a;--muted:#555;--line:#ccc;"
    "--stripe:#f4f4f4;--link:#0645ad;--gain:#1b6b32;--loss:#b3261e}\n"
    "@media (prefers-color-scheme:dark){:root{--bg:#121212;--fg:#e8e8e8;--muted:#a8a8a8;"
    "--line:#444;--stripe:#1c1c1c;--link:#8ab4f8;--gain:#7fd18b;--loss:#ff8a80}}\n"
    "*{box-sizing:border-box}\n"
    "body{margin:0;background:var(--bg);color:var(--fg);"
    "font:15px/1.45 system-ui,-apple-system,\"Segoe UI\",Roboto,\"Noto Sans\",sans-serif}\n"
    ".band{background:var(--accent);color:var(--on-accent);padding:.6em 1rem}\n"
    ".band a{color:inherit}\n"
    ".band p{margin:0;font-size:.9em}\n"
    ".band h1{margin:.1em 0 0;font-size:1.5em;line-height:1.2;overflow-wrap:anywhere}\n"
    "main{max-width:96rem;margin:0 auto;padding:0 1rem 2rem}\n"
    "h2{font-size:1.2em;margin:1.6em 0 .5em}\n"
    "a{color:var(--link)}\n"
    ".box{overflow-x:auto;max-width:100%;border:1px solid var(--line)}\n"
    // Separate borders travel with the cells kept in view.
    "table{border-collapse:separate;border-spacing:0;white-space:nowrap;font-size:.94em;"
    "font-variant-numeric:tabular-nums}\n"
    // A caption stays in its box, however wide the table.
    "caption{text-align:left;font-weight:600;padding:.4em .5em;caption-side:top;"
    "white-space:normal;position:sticky;left:0;max-width:calc(100vw - 2rem - 2px)}\n"
    "th,td{padding:.25em .4em;text-align:left;border-bottom:1px solid var(--line)}\n"
    "thead th{font-weight:600;background:var(--bg)}\n"
    "tbody th{font-weight:500;background:var(--bg)}\n"
    // A table wider than its box scrolls between the place and the driver on
    // the left and the result that matters on the right, which stay in view.
    "tbody td:first-child,thead th:first-child:not(.driver){position:sticky;left:0;z-index:1;"
    "width:3em;min-width:3em;background:var(--bg)}\n"
    ".driver{position:sticky;left:0;z-index:1}\n"
    "td:first-child~.driver,th:first-child:not(.driver)~.driver{left:3em}\n"
    ".res{position:sticky;right:0;z-index:1;background:var(--bg)}\n"
    "tbody tr:nth-child(even) td,tbody tr:nth-child(even) th{background:var(--stripe)}\n"
    ".num{text-align:right}\n"
    // A desk's window holds a table whole: texts wrap in their columns. On a
    // phone names wrap in a narrow column and the rest scrolls.
    "@media (min-width:48em){td:not([class]){white-space:normal;min-width:6em}}\n"
    "@media (max-width:47.99em){thead th{white-space:normal}"
    ".driver{white-space:normal;width:8.5em;min-width:8.5em;"
    "overflow-wrap:anywhere;box-shadow:inset -1px 0 var(--line)}"
    ".res{box-shadow:inset 1px 0 var(--line)}}\n"
    ".note{color:var(--muted)}\n"
    "@media print{:root{--bg:#fff;--fg:#000;--muted:#333;--line:#999;--stripe:#fff;--link:#000}"
    ".band{background:none;color:#000;border-bottom:3px solid var(--accent)}"
    ".box{overflow:visible;border:none}table,figure{break-inside:avoid}"
    "a{text-decoration:none}}\n";

const std::string_view SESSION_PAGE_CSS =
    ".facts{display:flex;flex-wrap:wrap;gap:.2em 1.5em;margin:.8em 0 0;padding:0}\n"
    ".facts div{display:flex;gap:.4em}.facts dt{font-weight:600}.facts dd{margin:0}\n"
    "td.fastest,td.pb{font-weight:600}\n"
    ".fastest{background:#6a1b9a!important;color:#fff}\n"
    ".pb{background:#1b6b32!important;color:#fff}\n"
    ".close{background:#fff1dc!important;color:#1a1a1a}\n"
    ".slower{background:#ffdca8!important;color:#1a1a1a}\n"
    ".slowest{background:#ffc078!important;color:#1a1a1a}\n"
    ".missing{color:var(--muted);font-style:italic}\n"
    ".gain{color:var(--gain)}.loss{color:var(--loss)}\n"
    "@media (prefers-color-scheme:dark){.close{background:#2e2518!important;color:#e8e8e8}"
    ".slower{background:#4a3416!important;color:#e8e8e8}"
    ".slowest{background:#6b4310!important;color:#e8e8e8}}\n"
    ".legend{display:flex;flex-wrap:wrap;gap:.3em;padding:0;margin:.5em 0;list-style:none}\n"
    ".legend li{padding:0 .5em;border:1px solid var(--line)}\n"
    "figure{margin:0}figcaption{font-weight:600;padding:.4em .5em}\n"
    // Charts: drawn at their own size inside the scrolling box, coloured here so
    // they follow the scheme.
    ".chart{display:block;font:11px system-ui,-apple-system,\"Segoe UI\",Roboto,"
    "\"Noto Sans\",sans-serif;fill:var(--fg)}\n"
    ".chart .grid{stroke:var(--line);stroke-width:.5;fill:none}\n"
    ".chart .axis,.chart .axis-title{fill:var(--muted)}\n"
    ".chart .line{fill:none;stroke-width:1.6;stroke-linejoin:round;stroke-linecap:round}\n"
    ".chart .mark{fill:none;stroke-width:2}\n"
    ".chart .leader{stroke:var(--muted);stroke-width:.5;fill:none}\n"
    ".chart .d1{stroke-dasharray:6 3}.chart .d2{stroke-dasharray:2 2}"
    ".chart .d3{stroke-dasharray:8 3 2 3}\n"
    ".chart .s0{stroke:#1f77b4}.chart .s1{stroke:#d62728}.chart .s2{stroke:#2ca02c}"
    ".chart .s3{stroke:#ff7f0e}.chart .s4{stroke:#9467bd}.chart .s5{stroke:#8c564b}"
    ".chart .s6{stroke:#e377c2}.chart .s7{stroke:#7f7f7f}.chart .s8{stroke:#bcbd22}"
    ".chart .s9{stroke:#17becf}\n"
    "@media (prefers-color-scheme:dark){.chart .s0{stroke:#6baed6}.chart .s1{stroke:#fc8d8d}"
    ".chart .s2{stroke:#74c476}.chart .s3{stroke:#fdae6b}.chart .s4{stroke:#bcaee0}"
    ".chart .s5{stroke:#c49c94}.chart .s6{stroke:#f7b6d2}.chart .s7{stroke:#c7c7c7}"
    ".chart .s8{stroke:#dbdb8d}.chart .s9{stroke:#9edae5}}\n"
    ".chart path.line:hover{stroke-width:3.5}\n"
    // A chart wider than its box scrolls under its names and scale.
    ".pins{display:grid;width:max-content}.pins>svg{grid-area:1/1}\n"
    ".pin{position:sticky;z-index:1;align-self:start;background:var(--bg)}\n"
    ".pin-left{left:0;justify-self:start}.pin-right{right:0;justify-self:end}\n"
    "@media print{.fastest,.pb,.close,.slower,.slowest{-webkit-print-color-adjust:exact;"
    "print-color-adjust:exact}}\n";

const std::string_view INDEX_PAGE_CSS =
    ".events{list-style:none;padding:0;margin:0}\n"
    ".events>li{border-bottom:1px solid var(--line);padding:.8em 0}\n"
    ".events h2{margin:0 0 .2em}\n"
    ".events p{margin:0}\n"
    ".sessions{display:flex;flex-wrap:wrap;gap:.3em 1em;padding:0;margin:.3em 0 0;"
    "list-style:none}\n"
    ".sessions a{display:inline-block;padding:.2em 0}\n";

}  // namespace pitboard
