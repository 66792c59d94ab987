# Checks of an installed program, shared by the tests that install it; sourced. Each reports
# through the caller's fail function.

# check_installed PREFIX: every part of the program is in its place under PREFIX.
check_installed() {
    local file
    for file in bin/zivureduv bin/zivureduv-cli bin/zivureduv-words \
        lib/zivureduv/libzv_board_browser.so share/zivureduv/words54.db \
        share/zivureduv/userguide/userguide.html share/zivureduv/userguide/main-window.png \
        share/zivureduv/pictures/SHUFFLEU.png share/zivureduv/pictures/SHUFFLEU@2x.png \
        share/zivureduv/pictures/223.png share/zivureduv/jumble/wz_dragdrop.js \
        share/zivureduv/ransomnote/one/a.jpg share/applications/zivureduv.desktop \
        share/icons/hicolor/48x48/apps/zivureduv.png \
        share/icons/hicolor/256x256/apps/zivureduv.png share/man/man1/zivureduv.1.gz \
        share/man/man1/zivureduv-cli.1.gz share/man/man1/zivureduv-words.1.gz \
        share/bash-completion/completions/zivureduv-cli; do
        [ -e "$1/$file" ] || fail "not installed: $file"
    done
    compgen -G "$1/share/metainfo/*.metainfo.xml" > /dev/null || fail "not installed: the metainfo"
}

# check_starts PREFIX HOME: the program installed under PREFIX starts off screen with the fresh
# home folder HOME and draws its main window, and the installed programs find the installed
# data, not the build's: the new home folder is filled from it.
check_starts() {
    local prefix=$1 home=$2 shot w1 w2 w3 w4 h1 h2 h3 h4 size data
    data=$("$prefix/bin/zivureduv-cli" data-dir)
    [ "$data" = "$prefix/share/zivureduv" ] || fail "zivureduv-cli finds its data in $data"

    shot="$home.png"
    ZIVUREDUV_HOME="$home" "$prefix/bin/zivureduv" --screenshot "$shot" ||
        fail "the installed program did not start"
    [ -s "$shot" ] || fail "no picture of the main window"
    # A PNG's width and height are big-endian 32-bit numbers at bytes 16 and 20.
    read -r w1 w2 w3 w4 h1 h2 h3 h4 < <(od -An -tu1 -j16 -N8 "$shot")
    size="$(((w1 << 24) | (w2 << 16) | (w3 << 8) | w4)) $(((h1 << 24) | (h2 << 16) | (h3 << 8) | h4))"
    [ "$size" = "790 670" ] || fail "the main window drawn at $size, not 790 670"
    [ -e "$home/userguide/userguide.html" ] || fail "the user guide is not in the new home folder"
    [ -e "$home/words54.db" ] || fail "the word database is not in the new home folder"
    [ ! -e "$home/pictures" ] || fail "the program's pictures were copied into the home folder"
}

# check_menu_entry ENTRY PROGRAM: the menu entry is valid and starts PROGRAM with its icon.
check_menu_entry() {
    local entry=$1 program=$2
    if command -v desktop-file-validate > /dev/null; then
        desktop-file-validate "$entry" || fail "desktop-file-validate"
    fi
    grep -qxF "Exec=\"$program\"" "$entry" || fail "the menu entry does not start $program"
    grep -qx "Icon=zivureduv" "$entry" || fail "the menu entry names no icon"
}
