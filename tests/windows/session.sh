# shellcheck shell=bash
# The X display, window manager and Wine prefix that the Windows tests run
# Pitboard.exe in, and the helpers to wait and fail. Sourced; the caller sets ROOT
# (the project's folder), WORK (an empty folder for logs and the prefix) and RUN
# (the name of what is running).

# --- reporting and waiting --------------------------------------------------------

RUN=setup
fail() {
  echo "FAIL [$RUN]: $*" >&2
  if command -v import >/dev/null 2>&1; then
    import -window root "$WORK/failure.png" 2>/dev/null || true
    echo "  screen saved as $WORK/failure.png" >&2
  fi
  exit 1
}

step() { echo "  [$RUN] $*"; }

# wait_for WHAT COMMAND...: runs COMMAND until it succeeds, for at most $TIMEOUT seconds.
wait_for() {
  local what=$1 deadline=$((SECONDS + TIMEOUT))
  shift
  until "$@"; do
    ((SECONDS < deadline)) || fail "no $what after ${TIMEOUT}s"
    sleep 0.1
  done
}

need_tool() {
  command -v "$1" >/dev/null 2>&1 || fail "$1 is missing; run tests/windows/install-deps as root"
}

# --- the display, the window manager and Wine -------------------------------------

XVFB_PID=
OPENBOX_PID=
PID=

cleanup() {
  if [[ -n $PID ]] && kill -0 "$PID" 2>/dev/null; then kill "$PID" 2>/dev/null || true; fi
  if [[ -d ${WINEPREFIX:-} ]]; then wineserver -k 2>/dev/null || true; fi
  if [[ -n $OPENBOX_PID ]]; then kill "$OPENBOX_PID" 2>/dev/null || true; fi
  if [[ -n $XVFB_PID ]]; then kill "$XVFB_PID" 2>/dev/null || true; fi
  wait 2>/dev/null || true
}
trap cleanup EXIT
trap 'exit 1' INT TERM

display_chosen() { [[ -s $WORK/display ]]; }
window_manager_up() { xdotool get_num_desktops >/dev/null 2>&1; }

# start_display [SIZE]: an Xvfb display of SIZE (default 1024x768) with the openbox
# window manager in it. Xvfb picks a free display number itself.
start_display() {
  Xvfb -displayfd 3 -screen 0 "${1:-1024x768}x24" -nolisten tcp 3>"$WORK/display" \
    >"$WORK/xvfb.log" 2>&1 &
  XVFB_PID=$!
  wait_for "X display (see $WORK/xvfb.log)" display_chosen
  DISPLAY=:$(head -1 "$WORK/display")
  export DISPLAY
  openbox >"$WORK/openbox.log" 2>&1 &
  OPENBOX_PID=$!
  wait_for "window manager" window_manager_up
}

# The Windows build the tests run: the 64-bit one, the main download. Every machine
# we build on runs 64-bit programs; some run no 32-bit program at all.
WINDOWS_BUILD=$ROOT/build/windows64

# start_wine: a fresh 64-bit Wine prefix in $WORK/prefix. Debian's `wine` and
# `wineboot` start the 32-bit loader whenever it is installed, so both lead to the
# 64-bit one, through $WORK/bin.
start_wine() {
  export WINEPREFIX=$WORK/prefix WINEARCH=win64 WINEDEBUG=-all
  export WINELOADER=/usr/lib/wine/wine64
  mkdir -p "$WORK/bin"
  local name
  for name in wine wine-stable; do
    printf '#!/bin/sh\nexec %s "$@"\n' "$WINELOADER" >"$WORK/bin/$name"
    chmod +x "$WORK/bin/$name"
  done
  PATH=$WORK/bin:$PATH
  # No Mono or Gecko: nothing here needs them, and their installers would ask.
  export WINEDLLOVERRIDES="mscoree,mshtml="
  # A second try in a new prefix when the first fails, as a first start of
  # wineserver on a fresh machine now and then does.
  local try
  for try in 1 2; do
    wineboot --init >"$WORK/wineboot.log" 2>&1 && return 0
    tail -n 20 "$WORK/wineboot.log" | sed "s/^/  wineboot (try $try): /" >&2
    wineserver -k 2>/dev/null || true
    rm -rf "$WINEPREFIX"
  done
  fail "wineboot failed; see $WORK/wineboot.log"
}

# wine_ansi_code_page: the number of the prefix's ANSI code page, which Wine takes
# from the locale it runs in (1252 under an English one).
wine_ansi_code_page() {
  wine reg query 'HKLM\System\CurrentControlSet\Control\Nls\CodePage' /v ACP 2>/dev/null |
    tr -d '\r' | awk '$1 == "ACP" { print $3 }'
}
