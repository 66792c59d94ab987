#!/usr/bin/env bash
# Redraws the pictures of the windows that the user guide and the README show, with the
# program of the build, off screen: the main window and a track window holding a sample text,
# the cut-up board and the ransom note of that text, and the author text fill's window.
#
#   bash scripts/screenshots.sh [BUILD_FOLDER]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
program="$build/app/zivureduv"
sample="$root/docs/screenshot-sample.txt"
out="$root/data/userguide"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export ZIVUREDUV_HOME="$home"
"$program" --screenshot "$out/main-window.png" --text "$sample"
"$program" --screenshot "$out/track-window.png" --window track1 --text "$sample"
"$program" --screenshot "$out/board.png" --window board --text "$sample"
"$program" --screenshot "$out/ransom-note.png" --window ransomnote --text "$sample"
"$program" --screenshot "$out/authors.png" --window authors
echo "Pictures written to $out"
