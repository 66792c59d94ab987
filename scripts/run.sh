#!/usr/bin/env bash
# Installs what is missing, builds, and starts the desktop program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
if [ -x build/app/zivureduv ]; then
    exec build/app/zivureduv "$@"
fi
exec build/cli/zivureduv-cli --help
