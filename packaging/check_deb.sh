#!/usr/bin/env bash
# Builds the Debian package in a build folder and checks it: the control fields and the
# contents (dpkg-deb --info / --contents), then an install with dpkg -i into a throw-away
# root (its own dpkg database; the system's Qt stands in for the declared dependencies),
# the installed programs run from there, and dpkg -r removes what it installed.
# Usage: packaging/check_deb.sh BUILD_DIR
set -euo pipefail
build=$(cd "${1:?usage: check_deb.sh BUILD_DIR}" && pwd)

fail() { echo "check_deb: $*" >&2; exit 1; }

cmake --build "$build" --target Sonara4_N Sonara4_O sonara4-cli sl44-sim sonara4_desktop_files >/dev/null
rm -rf "$build/package"
(cd "$build" && cpack -G DEB >/dev/null 2>&1) || (cd "$build" && cpack -G DEB) || fail "cpack failed"
deb=$(ls "$build"/package/sonara4_*.deb)
echo "check_deb: $deb"

info=$(dpkg-deb --info "$deb")
for field in "Package: sonara4" "Section: science"; do
  grep -q "$field" <<<"$info" || fail "control lacks '$field'"
done
for dep in libqt6core6 libqt6widgets6 libqt6printsupport6 libqt6serialport6 libqt6svg6 libxlsxwriter4; do
  grep -q "^ Depends:.*$dep" <<<"$info" || fail "Depends lacks $dep"
done
# Qt's own Italian for the program in Italian.
grep -q "^ Recommends:.*qt6-translations-l10n" <<<"$info" || fail "Recommends lacks qt6-translations-l10n"

contents=$(dpkg-deb --contents "$deb" | awk '{print $6}')
for path in ./usr/bin/Sonara4_N ./usr/bin/Sonara4_O ./usr/bin/sonara4-cli ./usr/libexec/sonara4/sonara4-cli-full \
            ./usr/bin/sl44-sim \
            ./usr/share/applications/sonara4-n.desktop ./usr/share/applications/sonara4-o.desktop \
            ./usr/share/icons/hicolor/scalable/apps/sonara4.svg ./usr/share/doc/sonara4/copyright \
            ./usr/share/sonara4/Sonara4.ini ./usr/share/sonara4/port.ini ./usr/share/sonara4/License.txt \
            ./usr/share/sonara4/Help_Sonara4/HomeSA4.htm \
            ./usr/share/mime/packages/sonara4-session.xml ./usr/share/metainfo/org.sonara4.sonara4.metainfo.xml \
            ./usr/share/icons/hicolor/48x48/apps/sonara4.png ./usr/share/icons/hicolor/128x128/apps/sonara4.png \
            ./usr/share/icons/hicolor/256x256/apps/sonara4.png \
            ./usr/share/man/man1/sonara4-cli.1.gz ./usr/share/man/man1/sl44-sim.1.gz \
            ./usr/share/bash-completion/completions/sonara4-cli ./usr/share/bash-completion/completions/sl44-sim; do
  grep -qx "$path" <<<"$contents" || fail "package lacks $path"
done

root=$(mktemp -d -t sonara4-deb-root-XXXXXX)
trap 'rm -rf "$root"' EXIT
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/triggers"
touch "$root/var/lib/dpkg/status" "$root/var/lib/dpkg/available"
dpkg --root="$root" --force-depends --force-not-root -i "$deb" >/dev/null 2>&1
dpkg --root="$root" -s sonara4 | grep -q "Status: install ok installed" || fail "dpkg -i did not install"

# The help comes from sonara4-cli-full, so this also finds the installed commands that need Qt.
"$root/usr/bin/sonara4-cli" --help | grep -q "^  print " || fail "the installed sonara4-cli does not run its commands"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$root/usr/share/applications/sonara4-n.desktop" "$root/usr/share/applications/sonara4-o.desktop"
fi
grep -q "^Exec=Sonara4_N --user-folder %f$" "$root/usr/share/applications/sonara4-n.desktop" || fail "menu entry Exec"
grep -qx "MimeType=application/x-sonara4-session;" "$root/usr/share/applications/sonara4-n.desktop" || fail "menu entry MimeType"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.sonara4.sonara4.metainfo.xml" >/dev/null ||
  fail "the installed metainfo does not validate"
for size in 48 128 256; do
  file "$root/usr/share/icons/hicolor/${size}x${size}/apps/sonara4.png" | grep -q "PNG image data, $size x $size" ||
    fail "the ${size} px icon is not a PNG of that size"
done
zcat "$root/usr/share/man/man1/sonara4-cli.1.gz" >"$root/sonara4-cli.1"
grep -q '^\.SS download$' "$root/sonara4-cli.1" || fail "the installed manual page lacks download"
bash -n "$root/usr/share/bash-completion/completions/sonara4-cli" || fail "the completion is not bash"

# The desktop program, started as the menu entry starts it, keeps running (offscreen).
home="$root/home/user"
mkdir -p "$home"
set +e
(cd "$home" && HOME="$home" QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$root" \
   timeout 3 "$root/usr/bin/Sonara4_N" --user-folder >/dev/null 2>&1)
rc=$?
set -e
[ "$rc" -eq 124 ] || fail "the installed Sonara4_N ended early (exit $rc)"

dpkg --root="$root" --force-not-root -r sonara4 >/dev/null
[ ! -e "$root/usr/bin/Sonara4_N" ] || fail "dpkg -r left /usr/bin/Sonara4_N"
echo "check_deb: info, contents, dpkg -i into a throw-away root, programs run, dpkg -r: ok"
