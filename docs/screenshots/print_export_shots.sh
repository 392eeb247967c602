#!/usr/bin/env bash
# Writes the printout and export pictures of docs/screenshots: the first page of each
# report kind's printout (sonara4-cli print, then pdftoppm), the cells of an exported
# workbook read back from the .xlsx and drawn as a grid (texts left, numbers right), and
# the print and export dialogs, all drawn offscreen.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
build="${SONARA4_BUILD_DIR:-$root/build}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$build" -j"${SONARA4_JOBS:-2}" --target sonara4-cli sonara4-export-print-shots

work=$(mktemp -d -t sonara4-print-shots-XXXXXX)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$work/runtime}"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
cli="$build/src/cli/sonara4-cli"
sample="$root/tests/fixtures/samples/five_sections_mixed.sal"
out="$root/docs/screenshots"

for kind in "1 history single_data" "2 history leq_history" "2 statistics leq_statistic" "3 history spectrum" "4 history reverb"; do
  set -- $kind
  "$cli" print "$sample" --section "$1" --mode "$2" --resolution 300 -o "$work/$3.pdf"
  pdftoppm -png -r 60 -f 1 -l 1 -singlefile "$work/$3.pdf" "$out/print_$3"
  echo "wrote $out/print_$3.png"
done

"$cli" export "$sample" --section 2 -o "$work/history.xlsx"
QT_QPA_PLATFORM=offscreen "$build/src/export/shots/sonara4-export-print-shots" "$out" "$work/history.xlsx"
