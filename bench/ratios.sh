#!/usr/bin/env bash
# Times every text command of zivureduv-cli on one text of a million words of the classic
# authors' prose, each run paired with `wc -w` on the same text, and prints the median of the
# pairs' CPU time ratios (user + system of the whole process). The command runs as a user runs
# it, input read and output written, so the ratio holds the program's start-up, its text area's
# round trip and the command's own work; `wc -w` reads and counts the same bytes, an anchor that
# moves with the machine's speed.
#
#   bench/ratios.sh CLI [WORDS_DB] [RUNS]
#
# CLI is the zivureduv-cli to measure, WORDS_DB the built words54.db (the morph row is left out
# without it), RUNS the pairs per command (default 5). Also prints the start-up alone (`rand`),
# the growth of the shuffle's time from 100k words to a million, and each command's peak memory.
set -eu
cli=$(realpath "$1")
words_db=${2:-}
runs=${3:-5}
here=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The authors' texts in order, blank lines squeezed, cut after the millionth word.
text_of_words() {
    zcat "$here"/data/corpus/authors/*.txt.gz | tr -s '\n' | awk -v limit="$1" '
        { n += NF; print; if (n >= limit) exit }'
}
text_of_words 1000000 > "$work/text"
text_of_words 100000 > "$work/text100k"
# The four tracks of the mixes: a quarter of the text each.
split -n l/4 -d -a 1 "$work/text" "$work/track"
"$cli" html2rtf "$work/text" > "$work/text.rtf"
tracks="--track 1=$work/track0,fader=50,snip=1 --track 2=$work/track1,fader=100,snip=2"
tracks+=" --track 3=$work/track2,fader=150,snip=3 --track 4=$work/track3,fader=200,snip=4,glue"

# CPU seconds (user + system) of one run, output thrown away; the kernel's own accounting of the
# finished process, to the microsecond (time(1) gives tens of milliseconds).
measure() {
    python3 -c '
import os, subprocess, sys
child = subprocess.Popen(sys.argv[1:], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
_, _, usage = os.wait4(child.pid, 0)
print("%.6f" % (usage.ru_utime + usage.ru_stime))' "$@"
}

median() {
    sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# Peak resident kilobytes of one run, output thrown away. GNU time forks it from a small
# process: a child of the Python above starts with Python's own 14 MB resident and the kernel
# counts them in the child's peak, whatever the child itself holds.
peak() {
    /usr/bin/time -f %M -o "$work/peak" "$@" > /dev/null 2>&1
    cat "$work/peak"
}

# ratio NAME FILE COMMAND...: the median ratio of the command's CPU time to `wc -w` of FILE.
ratio() {
    local name=$1 file=$2
    shift 2
    local ratios=() seconds=()
    local kb
    kb=$(peak "$@") # also the warm-up
    for ((i = 0; i < runs; i++)); do
        read -r cpu _ < <(measure "$@")
        read -r anchor _ < <(measure wc -w "$file")
        ratios+=("$(awk -v a="$cpu" -v b="$anchor" 'BEGIN { printf "%.2f", a / (b > 0 ? b : 0.001) }')")
        seconds+=("$cpu")
    done
    last_cpu=$(printf '%s\n' "${seconds[@]}" | median)
    printf '| %s | %s | %.0f ms | %.1f MB |\n' "$name" \
        "$(printf '%s\n' "${ratios[@]}" | median)" "$(awk -v s="$last_cpu" 'BEGIN { print s * 1000 }')" \
        "$(awk -v k="$kb" 'BEGIN { print k / 1024 }')"
}

echo "text: $(wc -w < "$work/text") words, $(wc -c < "$work/text") bytes; $runs pairs per row"
echo
echo "| command | CPU × wc -w | CPU | peak memory |"
echo "| --- | ---: | ---: | ---: |"
ratio "shuffle, words, snip 1" "$work/text" "$cli" shuffle --seed 1 "$work/text"
cpu_1m=$last_cpu
ratio "shuffle, words, snip 4" "$work/text" "$cli" shuffle --seed 1 --snip 4 "$work/text"
ratio "shuffle, sentences" "$work/text" "$cli" shuffle --seed 1 --mode sentences "$work/text"
ratio "shuffle, inside sentences" "$work/text" "$cli" shuffle --seed 1 --mode inside "$work/text"
# shellcheck disable=SC2086 # the tracks are separate arguments
ratio "mix of 4 tracks, weighted" "$work/text" "$cli" mix --seed 1 $tracks
# shellcheck disable=SC2086
ratio "mix, Filter repeats" "$work/text" "$cli" mix --seed 1 --filter-repeats $tracks
ratio "stats" "$work/text" "$cli" stats "$work/text"
ratio "shred" "$work/text" "$cli" shred "$work/text"
if [[ -n $words_db ]]; then
    ratio "morph" "$work/text" "$cli" morph --seed 1 --db "$words_db" "$work/text"
fi
# The page, some twenty times the text, goes out as it is built: its memory is the text's.
ratio "ransom" "$work/text" "$cli" ransom "$work/text"
ratio "html2rtf" "$work/text" "$cli" html2rtf "$work/text"
ratio "rtf2text" "$work/text" "$cli" rtf2text "$work/text.rtf"
ratio "shuffle, words, snip 1, of 100k words" "$work/text100k" \
    "$cli" shuffle --seed 1 "$work/text100k"
echo
echo "growth 100k to 1M words (shuffle, words, snip 1): $(awk -v a="$cpu_1m" -v b="$last_cpu" \
    'BEGIN { printf "%.1f", a / b }')"
startup=()
for ((i = 0; i < runs; i++)); do
    read -r cpu _ < <(measure "$cli" rand --seed 1)
    startup+=("$cpu")
done
echo "start-up (rand): $(printf '%s\n' "${startup[@]}" | median | awk '{ printf "%.2f", $1 * 1000 }') ms CPU"
