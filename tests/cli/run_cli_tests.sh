#!/usr/bin/env bash
# Runs zivureduv-cli as a user does and compares its exact output with the expected bytes.
# Each case is one file in cases/: a line "args: ...", an optional "stdin:" block, and an
# "expect:" block (or "status: N" for the exit status); blocks run to the next header line.
# The last newline of a block is not part of it; where exact bytes matter (carriage returns,
# a final line feed), a line "expect-hex: ..." gives the expected output in hexadecimal.
# The shell reads the arguments, so a case names a file of files/ as $here/files/NAME, the word
# database (the optional second argument) as $words_db, and a fresh copy of it that the case may
# change as $scratch_db.
set -u
cli=$1
words_db=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
failures=0
for case_file in "$here"/cases/*.case; do
    [ -e "$case_file" ] || continue
    name=$(basename "$case_file" .case)
    args=$(sed -n 's/^args: //p' "$case_file")
    status=$(sed -n 's/^status: //p' "$case_file")
    status=${status:-0}
    stdin_file=$(mktemp); expect_file=$(mktemp); actual_file=$(mktemp)
    awk '/^stdin:$/{on=1;next} /^(expect:|expect-hex:|status:|args:)/{on=0} on' "$case_file" \
        | perl -pe 'chomp if eof' > "$stdin_file"
    awk '/^expect:$/{on=1;next} /^(stdin:|expect-hex:|status:|args:)/{on=0} on' "$case_file" \
        | perl -pe 'chomp if eof' > "$expect_file"
    expect_hex=$(sed -n 's/^expect-hex: //p' "$case_file")
    [ -z "$expect_hex" ] || perl -e 'print pack("H*", join("", @ARGV))' $expect_hex > "$expect_file"
    if grep -q '\$\(words\|scratch\)_db' <<< "$args" && [ -z "$words_db" ]; then
        echo "skip $name: no word database given"
        rm -f "$stdin_file" "$expect_file" "$actual_file"
        continue
    fi
    scratch_dir=$(mktemp -d)
    scratch_db=$scratch_dir/words54.db
    if grep -q '\$scratch_db' <<< "$args"; then cp "$words_db" "$scratch_db"; fi
    eval "set -- $args"
    "$cli" "$@" < "$stdin_file" > "$actual_file" 2>/dev/null
    actual_status=$?
    if [ "$actual_status" != "$status" ]; then
        echo "FAIL $name: exit status $actual_status, expected $status"
        failures=$((failures + 1))
    elif grep -q '^expect\(:$\|-hex: \)' "$case_file" && ! cmp -s "$expect_file" "$actual_file"; then
        echo "FAIL $name: output differs"
        diff <(od -c "$expect_file") <(od -c "$actual_file") | head -20
        failures=$((failures + 1))
    else
        echo "ok   $name"
    fi
    rm -f "$stdin_file" "$expect_file" "$actual_file"
    rm -rf "$scratch_dir"
done
[ "$failures" -eq 0 ]
