#!/usr/bin/env bash
# Installs the build under a temporary prefix as a desktop user does, then starts the installed
# program there, with a fresh home folder, and has it draw its main window: the programs, their
# shipped data, the board's browser library, the menu entry and the icon must all be in place,
# and the installed programs must find the installed data, not the build's.
set -u
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix with space"
home="$work/home"
failures=0
fail() {
    echo "FAIL $*"
    failures=$((failures + 1))
}

if ! cmake --install "$build" --prefix "$prefix" > "$work/install.log" 2>&1; then
    cat "$work/install.log"
    fail "cmake --install"
    exit 1
fi

for file in bin/zivureduv bin/zivureduv-cli bin/zivureduv-words lib/zivureduv/libzv_board_browser.so \
    share/zivureduv/words54.db share/zivureduv/userguide/userguide.html \
    share/zivureduv/userguide/main-window.png share/zivureduv/pictures/SHUFFLEU.png \
    share/zivureduv/pictures/SHUFFLEU@2x.png share/zivureduv/pictures/223.png \
    share/zivureduv/jumble/wz_dragdrop.js share/zivureduv/ransomnote/one/a.jpg \
    share/applications/zivureduv.desktop share/icons/hicolor/48x48/apps/zivureduv.png \
    share/icons/hicolor/256x256/apps/zivureduv.png; do
    [ -e "$prefix/$file" ] || fail "not installed: $file"
done

entry="$prefix/share/applications/zivureduv.desktop"
if command -v desktop-file-validate > /dev/null; then
    desktop-file-validate "$entry" || fail "desktop-file-validate"
fi
grep -qxF "Exec=\"$prefix/bin/zivureduv\"" "$entry" || fail "the menu entry does not start $prefix/bin/zivureduv"
grep -qx "Icon=zivureduv" "$entry" || fail "the menu entry names no icon"

data=$("$prefix/bin/zivureduv-cli" data-dir)
[ "$data" = "$prefix/share/zivureduv" ] || fail "zivureduv-cli finds its data in $data"

shot="$work/main.png"
ZIVUREDUV_HOME="$home" "$prefix/bin/zivureduv" --screenshot "$shot" || fail "the installed program did not start"
[ -s "$shot" ] || fail "no picture of the main window"
# A PNG's width and height are big-endian 32-bit numbers at bytes 16 and 20.
read -r w1 w2 w3 w4 h1 h2 h3 h4 < <(od -An -tu1 -j16 -N8 "$shot")
size="$(((w1 << 24) | (w2 << 16) | (w3 << 8) | w4)) $(((h1 << 24) | (h2 << 16) | (h3 << 8) | h4))"
[ "$size" = "790 670" ] || fail "the main window drawn at $size, not 790 670"
[ -e "$home/userguide/userguide.html" ] || fail "the user guide is not in the new home folder"
[ -e "$home/words54.db" ] || fail "the word database is not in the new home folder"
[ ! -e "$home/pictures" ] || fail "the program's pictures were copied into the home folder"

[ "$failures" -eq 0 ] && echo "ok   installed under a prefix, started and drew its main window"
[ "$failures" -eq 0 ]
