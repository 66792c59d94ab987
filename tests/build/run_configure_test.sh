#!/usr/bin/env bash
# Configuring without the CMU pronouncing dictionary 0.7b stops at once and names the command
# that installs it, instead of building a smaller word database that fails its tests later.
# usage: run_configure_test.sh SOURCE_DIR
set -uo pipefail

source_dir="$1"
build_dir="$(mktemp -d)"
trap 'rm -rf "$build_dir"' EXIT

output="$(cmake -S "$source_dir" -B "$build_dir" -DZV_BUILD_APP=OFF \
    -DZV_CMUDICT_07B_FILE="$build_dir/missing/index.json" 2>&1)"
status=$?

if [ "$status" -eq 0 ]; then
    echo "FAIL: configuring without the dictionary succeeded"
    exit 1
fi
if ! grep -q "npm ci --no-audit --no-fund" <<<"$output"; then
    echo "FAIL: the message does not name the command that installs the dictionary:"
    echo "$output"
    exit 1
fi
echo "ok   configuring without the dictionary stops with the command that installs it"
