#!/usr/bin/env bash
# Fails on an include that points up the layers: each folder of the project may include its
# own headers and those of the folders its row in docs/ARCHITECTURE.md's layer table names.
# Folders without a row (tests, benchmarks, fuzzers) stand above every layer.
set -euo pipefail
cd "$(dirname "$0")/.."

# The table's rows: "| `folder/` | `a/`, `b/` |" becomes "folder a b".
layers=$(awk '/^\| folder \| includes from \|/ {on=1; next}
              on && /^\| `/ {gsub(/[`|,\/]/, " "); print; next}
              on && !/^\| ---/ {on=0}' docs/ARCHITECTURE.md)
if [ -z "$layers" ]; then
    echo "check_layers: no layer table in docs/ARCHITECTURE.md" >&2
    exit 1
fi
known=" $(awk '{print $1}' <<<"$layers" | tr '\n' ' ') "

failures=0
while read -r folder allowed; do
    while IFS=: read -r file line included; do
        target=${included%%/*}
        [[ $known == *" $target "* ]] || continue
        [[ $target == "$folder" || " $allowed " == *" $target "* ]] && continue
        echo "$file:$line: $folder/ includes $included, which its layer may not use" >&2
        failures=$((failures + 1))
    done < <(grep -rnoE '^#include "[a-z_]+/[^"]+"' "$folder" --include='*.cpp' --include='*.h' |
        sed -E 's/:#include "([^"]+)"$/:\1/')
done <<<"$layers"

if [ "$failures" -gt 0 ]; then
    echo "check_layers: $failures include(s) against the layers of docs/ARCHITECTURE.md" >&2
    exit 1
fi
echo "check_layers: every include follows the layers"
