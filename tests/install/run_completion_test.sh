#!/usr/bin/env bash
# Drives the bash completion of zivureduv-cli as bash does on Tab (COMP_WORDS, COMP_CWORD,
# COMP_LINE), with the program under test and a copy of the word database the build made.
# Arguments: the program, the database, the completion script. (No "set -u": bash-completion's
# own functions read variables that may be unset, as they may in an interactive shell.)
cli=$(realpath "$1")
words_db=$2
completion=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# shellcheck source=/dev/null
source /usr/share/bash-completion/bash_completion
# shellcheck source=/dev/null
source "$completion"

# What Tab offers at the end of the command line $1 (the program's path stands for its name),
# one a line, sorted.
offers() {
    local line="$cli $1"
    read -ra COMP_WORDS <<< "$line"
    [[ $line == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE=$line
    COMP_POINT=${#line}
    COMPREPLY=()
    _zivureduv_cli "$cli" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf '%s\n' "${COMPREPLY[@]}" | sort
}

# expect LINE OFFER...: Tab at the end of LINE offers exactly the OFFERs.
expect() {
    local line=$1 actual wanted
    shift
    actual=$(offers "$line")
    wanted=$(printf '%s\n' "$@" | sort)
    if [ "$actual" != "$wanted" ]; then
        echo "FAIL zivureduv-cli $line<Tab>"
        echo "  offered: ${actual//$'\n'/ }"
        echo "  wanted:  ${wanted//$'\n'/ }"
        failures=$((failures + 1))
    fi
}

# The commands and the options taken instead of a command, each command's own options with
# those every command takes, and nothing after an unknown command.
mapfile -t commands < <("$cli" --help | awk '/^Commands:/ { c = 1; next } c && /^  [a-z]/ { print $1 }')
expect "" "${commands[@]}" --help --man
expect "sh" shred shuffle
expect "--m" --man
expect "poem --" --alternate --beats1 --beats2 --db --kind --raw --seed
expect "stats --f" --filter
expect "unshuffle --"

# The values an option takes: its choices, its range, names of the database.
expect "poem --kind " haiku nonsense regular zadazovaz
expect "poem --seed 4 --kind n" nonsense
expect "shuffle --snip " 1 2 3 4
expect "poem --beats2 " 5 6 7 8 9 10
expect "rand --count "
# Author names hold commas and spaces ("Kafka,Franz " ends in one); Tab gives them quoted.
expect "fill --author Ka" 'Kafka\,Franz\ '
expect "fill --author Poe" 'Poe\,\ Edgar\ Allan'

# Wordbooks of the database the command line names, also those the user made.
scratch_db="$work/words54.db"
cp "$words_db" "$scratch_db"
printf 'lanterns and lighthouses\n' > "$work/seashore.txt"
book=$("$cli" wordbook create "$work/seashore.txt" --db "$scratch_db")
[ "$book" = "seashore" ] || {
    echo "FAIL wordbook create made \"$book\""
    failures=$((failures + 1))
}
mapfile -t books < <("$cli" wordbook list --db "$scratch_db")
mapfile -t quoted < <(printf '%q\n' "${books[@]}")
expect "fill --db $scratch_db --wordbook " "${quoted[@]}"
expect "fill --db $scratch_db --wordbook sea" seashore
expect "wordbook " create delete list rename
expect "wordbook --db $scratch_db delete sea" seashore
expect "wordbook --db $scratch_db rename seashore "

# Files where the command reads one.
cd "$work" || exit 1
expect "shuffle sea" seashore.txt
expect "wordbook create sea" seashore.txt
expect "poem --db wor" words54.db

[ "$failures" -eq 0 ] && echo "ok   Tab completes zivureduv-cli's commands, options, values and names"
[ "$failures" -eq 0 ]
