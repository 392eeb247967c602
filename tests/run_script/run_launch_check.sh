#!/usr/bin/env bash
# The README's main command, scripts/run, on the programs of an existing build folder ($1):
#  - with a display (offscreen) it must start the desktop program, which paints its main
#    window once and ends (--quit-after-first-paint);
#  - without a display it must name a program that exists and run the command-line demo
#    (a download from the simulator and the report list of what came down).
# Fails when scripts/run looks for a program where the build does not put it.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$(cd "$1" && pwd)"
tmp=$(mktemp -d -t sonara4-run-check-XXXXXX)
trap 'rm -rf "$tmp"' EXIT
mkdir -m 0700 "$tmp/runtime"
export SONARA4_RUN_PREBUILT=1 SONARA4_BUILD_DIR="$build" XDG_RUNTIME_DIR="$tmp/runtime"

fail() {
  echo "run_launch_check: $1" >&2
  echo "--- output of scripts/run:" >&2
  cat "$2" >&2
  exit 1
}

# With a display.
log="$tmp/with-display.log"
if ! SONARA4_DEMO_DIR="$tmp/with-display" QT_QPA_PLATFORM=offscreen \
     bash "$root/scripts/run" --quit-after-first-paint >"$log" 2>&1; then
  fail "scripts/run with a display did not start the desktop program" "$log"
fi
grep -q '^first paint of the main window: [1-9][0-9]* x [1-9][0-9]*$' "$log" ||
  fail "the desktop program ended without painting its main window" "$log"

# Without a display.
log="$tmp/no-display.log"
if ! env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM SONARA4_DEMO_DIR="$tmp/no-display" \
     bash "$root/scripts/run" >"$log" 2>&1; then
  fail "scripts/run without a display failed" "$log"
fi
named=$(sed -n 's/^ *With a display, scripts\/run starts \(.*\) in .*\.$/\1/p' "$log")
[ -n "$named" ] || fail "the no-display message names no program" "$log"
[ -x "$named" ] || fail "the no-display message names $named, which is no program" "$log"
grep -q '^== sonara4-cli list SADumpFile.sal$' "$log" && grep -q 'Leq' "$log" ||
  fail "the command-line demo listed no downloaded report" "$log"
echo "scripts/run started $named and the command-line demo"
