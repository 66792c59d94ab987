#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need,
# running apt-get only for packages that are not installed yet.
set -euo pipefail

packages=(
    build-essential cmake pkg-config clang clang-format clang-tidy libclang-rt-14-dev
    libgtest-dev libgmock-dev googletest libbenchmark-dev
    qt6-base-dev qt6-webengine-dev libgl-dev
    libsqlite3-dev sqlite3 zlib1g-dev
    libcurl4-openssl-dev libgumbo-dev libcpp-httplib-dev
    wordnet-base festlex-cmu festlex-poslex dict-gcide wamerican-huge wbritish-huge
    xvfb xauth unrtf desktop-file-utils
    # reading back the PDFs the tests print and save
    poppler-utils
    # making the Debian package and checking it, its manual pages and its shell completion
    dpkg-dev file lintian appstream man-db groff-base bash-completion
    fonts-urw-base35
)
# npm fetches the CMU pronouncing dictionary 0.7b and the profanity list for the word database;
# a machine that has no npm client yet gets Debian's.
if ! command -v npm >/dev/null 2>&1; then
    packages+=(nodejs npm)
fi

# apt-get, waiting up to five minutes for another package manager (an unattended upgrade, a
# second install) to let go of its lock instead of failing at once. Installing waits by itself
# (DPkg::Lock::Timeout); updating the lists gives up at once on their lock, so it is tried
# again while that lock is why it failed.
apt_get() {
    local deadline=$((SECONDS + 300)) log
    log="$(mktemp)"
    until apt-get -o DPkg::Lock::Timeout=300 "$@" 2>"$log"; do
        cat "$log" >&2
        if ! grep -q "Could not get lock" "$log" || ((SECONDS >= deadline)); then
            rm -f "$log"
            return 1
        fi
        echo "Waiting for another package manager to finish..."
        sleep 5
    done
    cat "$log" >&2
    rm -f "$log"
}

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt_get update
    apt_get install -y --no-install-recommends "${missing[@]}"
fi

npm_dir="$(dirname "$0")/../tools/wordbuilder/npm"
if [ ! -f "$npm_dir/node_modules/cmu-pronouncing-dictionary/index.json" ] ||
    [ ! -f "$npm_dir/node_modules/cuss/index.js" ]; then
    echo "Installing the npm packages of $npm_dir"
    (cd "$npm_dir" && npm ci --no-audit --no-fund)
fi
