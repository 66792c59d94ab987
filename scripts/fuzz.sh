#!/usr/bin/env bash
# Builds the libFuzzer targets with AddressSanitizer and UndefinedBehaviorSanitizer and runs
# each for SECONDS (default 20, a smoke run; `bash scripts/fuzz.sh 600` is the long run) on
# inputs of any length up to 64 KB from the start; any crash, sanitizer report or hang fails
# the run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
if ! [[ "$seconds" =~ ^[1-9][0-9]*$ ]]; then
    echo "usage: bash scripts/fuzz.sh [SECONDS per target]" >&2
    exit 64
fi
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DZV_BUILD_FUZZERS=ON \
    -DZV_BUILD_APP=OFF -DZV_BUILD_TESTS=OFF -DZV_BUILD_BENCHMARKS=OFF
cmake --build build-fuzz -j "$(nproc)" --target fuzzers
# Every target the build made, wherever its folder puts it.
mapfile -t fuzzers < <(find build-fuzz -type f -name 'fuzz_*' -executable ! -path '*/CMakeFiles/*' | sort)
for fuzzer in "${fuzzers[@]}"; do
    name=$(basename "$fuzzer")
    corpus="build-fuzz/corpus/$name"
    mkdir -p "$corpus"
    cp -n fuzz/seeds/"${name#fuzz_}"/* "$corpus"/ 2>/dev/null || true
    echo "== $name for ${seconds}s"
    "$fuzzer" -max_total_time="$seconds" -max_len=65536 -len_control=0 -timeout=10 \
        -rss_limit_mb=2048 -print_final_stats=1 "$corpus"
done
