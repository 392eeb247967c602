#!/usr/bin/env bash
# Checks the files that fit the suite into the desktop, as the build made them: the AppStream
# metainfo passes appstreamcli validate, the session file type compiles into a MIME database
# in which the banner decides, the menu entries take a file of that type, the manual pages
# name every command, exit code and variable, and the bash completion offers the commands
# and options the programs have.
# Usage: packaging/check_desktop_files.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$(cd "${1:?usage: check_desktop_files.sh BUILD_DIR SOURCE_DIR}" && pwd)
src=$(cd "${2:?usage: check_desktop_files.sh BUILD_DIR SOURCE_DIR}" && pwd)
fail() { echo "check_desktop_files: $*" >&2; exit 1; }
tmp=$(mktemp -d -t sonara4-desktop-XXXXXX)
trap 'rm -rf "$tmp"' EXIT

cli="$build/src/cli/sonara4-cli"
sim="$build/src/sim/sl44-sim"

# AppStream: no error, no warning.
metainfo=$(ls "$build"/packaging/*.metainfo.xml)
appstreamcli validate --no-net --explain "$metainfo" || fail "appstreamcli validate refuses $metainfo"
# Its screenshots are pictures of docs/screenshots.
shots=$(sed -n 's|.*<image>.*/\([^/<]*\)</image>.*|\1|p' "$metainfo")
[ -n "$shots" ] || fail "the metainfo names no screenshot"
for shot in $shots; do
  [ -f "$src/docs/screenshots/$shot" ] || fail "the metainfo's screenshot $shot is not in docs/screenshots"
done

# The MIME type: a database made from the file alone knows it by its banner and by *.sal.
mkdir -p "$tmp/mime/packages"
cp "$src/res/desktop/sonara4-session.xml" "$tmp/mime/packages/"
update-mime-database "$tmp/mime" >"$tmp/mime.log" 2>&1 || fail "update-mime-database refuses the session type: $(cat "$tmp/mime.log")"
[ -f "$tmp/mime/application/x-sonara4-session.xml" ] || fail "no application/x-sonara4-session in the database"
grep -qx '10:application/x-sonara4-session:\*\.sal' "$tmp/mime/globs2" || fail "*.sal is not a low-weight glob"
grep -q 'Arvicon Instrument : SL4420' "$tmp/mime/magic" || fail "the banner is not the magic"
grep -q '<comment xml:lang="it">' "$tmp/mime/application/x-sonara4-session.xml" || fail "no Italian name"

# The menu entries open session files.
for entry in "$build"/packaging/sonara4-n.desktop "$build"/packaging/sonara4-o.desktop; do
  desktop-file-validate "$entry" || fail "desktop-file-validate refuses $entry"
  grep -q '^Exec=Sonara4_[NO] --user-folder %f$' "$entry" || fail "$entry: Exec takes no file"
  grep -qx 'MimeType=application/x-sonara4-session;' "$entry" || fail "$entry: no MimeType"
done

# The manual pages: every command of sonara4-cli, with its options; exit codes, variables, files.
for page in sonara4-cli sl44-sim; do
  gz="$build/packaging/man/$page.1.gz"
  [ -s "$gz" ] || fail "no manual page $gz"
  warnings=$(zcat "$gz" | groff -man -Tutf8 -ww -z 2>&1) || fail "groff fails on $page.1"
  [ -z "$warnings" ] || fail "groff warns on $page.1: $warnings"
  zcat "$gz" >"$tmp/$page.1"
  groff -man -Tutf8 "$tmp/$page.1" 2>/dev/null | col -b >"$tmp/$page.txt"
done
commands=$("$cli" --help | sed -n 's/^  \([a-z][a-z-]*\)  .*/\1/p')
[ -n "$commands" ] || fail "sonara4-cli --help lists no command"
for c in $commands; do
  grep -qx "\.SS $c" "$tmp/sonara4-cli.1" || fail "sonara4-cli.1 lacks the command $c"
  first_option=$("$cli" "$c" --help | grep -o -- '--[a-z][a-z-]*' | head -1 || true)
  [ -z "$first_option" ] || grep -q -- "$first_option" "$tmp/sonara4-cli.txt" || fail "sonara4-cli.1 lacks $c's $first_option"
done
for text in "EXIT STATUS" "SONARA4_COMn" "TMPDIR" "devices.ini" "COMn=device"; do
  grep -q "$text" "$tmp/sonara4-cli.txt" || fail "sonara4-cli.1 lacks '$text'"
done
for text in "--auto-dump-after" "SIGUSR1" "EXIT STATUS"; do
  grep -q -- "$text" "$tmp/sl44-sim.txt" || fail "sl44-sim.1 lacks '$text'"
done

# Completion, with the programs of the build on the PATH.
complete_words() {
  PATH="$(dirname "$cli"):$(dirname "$sim"):$PATH" bash -c '
    source "$1"; shift
    COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1))
    case $1 in sonara4-cli) _sonara4_cli ;; sl44-sim) _sonara4_sim ;; esac
    printf "%s\n" "${COMPREPLY[@]}"' _ "$src/res/desktop/sonara4-completion.bash" "$@"
}
offered() { grep -qx -- "$1" <<<"$2"; }
commands_offered=$(complete_words sonara4-cli "")
offered download "$commands_offered" || fail "completion lacks the command download"
offered session-report "$commands_offered" || fail "completion lacks the command session-report"
offered --interval "$(complete_words sonara4-cli export --i)" || fail "completion lacks export --interval"
[ "$(complete_words sl44-sim --model SL | sort | tr '\n' ' ')" = "SL4410 SL4420 " ] || fail "completion of --model"
offered --auto-dump-after "$(complete_words sl44-sim --auto)" || fail "completion lacks sl44-sim --auto-dump-after"
echo "check_desktop_files: metainfo, MIME type, menu entries, manual pages, completion: ok"
