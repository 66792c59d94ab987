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

# shellcheck source=installed_program_checks.sh
source "$(dirname "$0")/installed_program_checks.sh"
check_installed "$prefix"
check_menu_entry "$prefix/share/applications/zivureduv.desktop" "$prefix/bin/zivureduv"
check_starts "$prefix" "$home"

[ "$failures" -eq 0 ] && echo "ok   installed under a prefix, started and drew its main window"
[ "$failures" -eq 0 ]
