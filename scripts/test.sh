#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test, then a short run of each fuzzer, then
# clang-tidy's check of the naming convention (scripts/lint.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
(cd build && ctest --output-on-failure -j "$(nproc)")
bash scripts/fuzz.sh
bash scripts/lint.sh
