#!/usr/bin/env bash
# Checks that the includes follow the layers (scripts/check_layers.sh), then the names in the
# project's own sources against the naming convention in .clang-tidy.
# Runs over the translation units of the build's compile commands (build/, and build-fuzz/
# for the fuzzers when scripts/fuzz.sh has configured it); generated and third-party files
# are left out. Any finding fails the run; the findings are printed, the whole output is kept
# in BUILD_FOLDER/clang-tidy.log. Needs a configured build/ (its compile_commands.json).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
bash scripts/check_layers.sh
folders='app|bench|cli|db|effects|engine|fill|fuzz|home|labels|manual|poems|render|tests|tools|words_service'

tidy_runner=$(command -v run-clang-tidy || command -v run-clang-tidy-14) || {
    echo "run-clang-tidy not found; scripts/install-deps.sh installs clang-tidy" >&2
    exit 1
}
run_tidy() { # BUILD_FOLDER FILE_REGEX
    "$tidy_runner" -quiet -j "$(nproc)" -p "$1" -header-filter="^$root/($folders)/" "$2" \
        >"$1/clang-tidy.log" 2>&1 || {
        grep -E 'error:|warning:' "$1/clang-tidy.log" | sort -u >&2 || tail -n 20 "$1/clang-tidy.log" >&2
        echo "clang-tidy failed: names against the convention above, or a file it could not" \
            "parse (full output: $1/clang-tidy.log)" >&2
        return 1
    }
}

run_tidy build "^$root/($folders)/"
if [ -f build-fuzz/compile_commands.json ]; then
    run_tidy build-fuzz "^$root/fuzz/"
fi
echo "clang-tidy: every name follows the convention"
