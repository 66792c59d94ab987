#!/usr/bin/env bash
# Builds the Debian package with CPack as the README says, checks it as Debian's tools do
# (lintian, appstreamcli, desktop-file-validate, man's own warnings), unpacks it into a scratch
# root (no root needed) and starts the unpacked program off screen from there with a fresh home
# folder. On a CI machine run as root it also installs the package with dpkg and removes it
# again, which must leave nothing of it behind.
# Argument: the build folder.
set -u
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL $*"
    failures=$((failures + 1))
}
# shellcheck source=installed_program_checks.sh
source "$(dirname "$0")/installed_program_checks.sh"

if ! (cd "$build" && cpack -G DEB -B "$work/package") > "$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    fail "cpack -G DEB"
    exit 1
fi
debs=("$work"/package/zivureduv_*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    fail "cpack made ${debs[*]}"
    exit 1
fi
deb=${debs[0]}

# Debian's checks: no error from lintian (warnings are shown, not failed on).
lintian --fail-on error "$deb" || fail "lintian found errors"

# The dependencies come from the libraries the binaries link, the browser module's included.
depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libqt6webenginewidgets6 libsqlite3-0 libcurl4 libgumbo; do
    [[ $depends == *"$library"* ]] || fail "the package does not depend on $library: $depends"
done

root="$work/root"
dpkg-deb -x "$deb" "$root"
check_installed "$root/usr"
check_menu_entry "$root/usr/share/applications/zivureduv.desktop" /usr/bin/zivureduv
appstreamcli validate --no-net --strict --explain "$root"/usr/share/metainfo/*.metainfo.xml ||
    fail "appstreamcli validate"

# The manual pages render without a warning (the way lintian asks man), and the page of
# zivureduv-cli names every command the program knows.
for page in "$root"/usr/share/man/man1/*.1.gz; do
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
        man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 > /dev/null)
    [ -z "$warnings" ] || fail "man -l ${page##*/}: $warnings"
done
cli_page=$(MANWIDTH=80 man -l "$root/usr/share/man/man1/zivureduv-cli.1.gz" 2> /dev/null)
for command in $("$root/usr/bin/zivureduv-cli" --help | awk '/^Commands:/ { c = 1; next }
        c && /^  [a-z]/ { print $1 }'); do
    grep -qE "^ +$command( |$)" <<< "$cli_page" || fail "man zivureduv-cli does not name $command"
done

# bash-completion finds the completion by the command's name in the package's folder.
XDG_DATA_DIRS="$root/usr/share" bash -c 'source /usr/share/bash-completion/bash_completion
    __load_completion zivureduv-cli && complete -p zivureduv-cli' > /dev/null ||
    fail "bash-completion does not find the completion of zivureduv-cli"

check_starts "$root/usr" "$work/home"

# Installed into the system and removed again, where that may be done: on a CI machine, as
# root, with no copy of the program installed before.
if [ -n "${CI:-}" ] && [ "$(id -u)" -eq 0 ] &&
    ! dpkg-query -W -f='${Status}' zivureduv 2> /dev/null | grep -q "ok installed"; then
    if dpkg -i "$deb" > "$work/dpkg.log" 2>&1; then
        [ "$(command -v zivureduv-cli)" = /usr/bin/zivureduv-cli ] || fail "zivureduv-cli not on the path"
        man -w zivureduv-cli > /dev/null 2>&1 || fail "man zivureduv-cli finds no page"
        dpkg -r zivureduv >> "$work/dpkg.log" 2>&1 || fail "dpkg -r zivureduv"
        # Of the folders, those shared with other packages stay.
        while read -r path; do
            path=${path#.}
            path=${path%/}
            if [ -e "$path" ] && { [ ! -d "$path" ] || [[ $path == *zivureduv* ]]; }; then
                fail "left behind: $path"
            fi
        done < <(dpkg-deb --fsys-tarfile "$deb" | tar -t)
        # Nor does dpkg keep a record of it, as it would for a package with scripts to purge.
        ! dpkg-query -W zivureduv > /dev/null 2>&1 || fail "dpkg still knows zivureduv"
    else
        cat "$work/dpkg.log"
        fail "dpkg -i"
        dpkg -r zivureduv > /dev/null 2>&1
    fi
else
    echo "skip installing into the system (only on a CI machine, as root, without the program)"
fi

[ "$failures" -eq 0 ] && echo "ok   packaged, checked, unpacked, started; $(basename "$deb")"
[ "$failures" -eq 0 ]
