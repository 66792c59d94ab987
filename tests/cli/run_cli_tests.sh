#!/usr/bin/env bash
# Runs zivureduv-cli as a user does and compares its exact output with the expected bytes.
# Each case is one file in cases/: a line "args: ...", an optional "stdin:" block (or a line
# "stdin-file: PATH"), an "expect:" block, an optional "stderr:" block with the exact standard
# error (compared only where the case has one), "status: N" for the exit status, and an optional
# line "program: PATH" for a program other than the one under test; blocks run to the next
# header line.
# The last newline of a block is not part of it; where exact bytes matter (carriage returns,
# a final line feed), a line "expect-hex: ..." gives the expected output in hexadecimal.
# The shell reads the arguments, so a case names a file of files/ as $here/files/NAME, the word
# database (the optional second argument) as $words_db, a fresh copy of it that the case may
# change as $scratch_db, and files made for the run in $scratch: over_1gb, a file of 1 GB and
# one byte that takes no room on the disk; long_word, one word of 64 KB; many_words, 10,000
# words; empty_db, an empty file where a word database is expected; text_100mb, 100 MB of words,
# and cli_with_256mb, the program under test allowed 256 MB of memory; installed/, the program under test as installed under that prefix
# ($installed_cli, with its empty share/zivureduv). The output and the standard error name
# these two folders as the literal text $here and $scratch, so the expected text is the same
# wherever the run takes place. Every case has a home folder of its own in $scratch.
set -u
cli=$1
words_db=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
truncate -s $((1024 * 1024 * 1024 + 1)) "$scratch/over_1gb"
head -c 65536 /dev/zero | tr '\0' x > "$scratch/long_word"
yes a | head -n 10000 | tr '\n' ' ' > "$scratch/many_words"
: > "$scratch/empty_db"
yes "many words here" | head -c 100000000 > "$scratch/text_100mb"
printf '#!/usr/bin/env bash\nulimit -v 262144\nexec "%s" "$@"\n' "$cli" > "$scratch/cli_with_256mb"
chmod +x "$scratch/cli_with_256mb"
installed_cli=$scratch/installed/bin/zivureduv-cli
mkdir -p "$scratch/installed/bin" "$scratch/installed/share/zivureduv"
# A copy, not a link: the program finds its data from its own resolved place.
cp "$cli" "$installed_cli"
headers='^(stdin:|stdin-file:|expect:|expect-hex:|stderr:|status:|args:|program:)'
# The lines of a case's block under header $1, up to the next header, without the last newline.
block() {
    awk -v header="^$1\$" -v headers="$headers" \
        '$0 ~ header {on=1; next} $0 ~ headers {on=0} on' "$case_file" | perl -pe 'chomp if eof'
}
# Copies standard input to standard output with the run's own folders named as the cases name
# them.
name_folders() {
    HERE=$here SCRATCH=$scratch perl -pe 's/\Q$ENV{HERE}\E/\$here/g; s/\Q$ENV{SCRATCH}\E/\$scratch/g'
}
failures=0
for case_file in "$here"/cases/*.case; do
    [ -e "$case_file" ] || continue
    name=$(basename "$case_file" .case)
    args=$(sed -n 's/^args: //p' "$case_file")
    program=$(sed -n 's/^program: //p' "$case_file")
    eval "program=${program:-\$cli}"
    status=$(sed -n 's/^status: //p' "$case_file")
    status=${status:-0}
    stdin_file=$(mktemp); expect_file=$(mktemp); actual_file=$(mktemp)
    expect_error_file=$(mktemp); error_file=$(mktemp)
    block stdin: > "$stdin_file"
    block expect: > "$expect_file"
    block stderr: > "$expect_error_file"
    stdin_from=$(sed -n 's/^stdin-file: //p' "$case_file")
    [ -z "$stdin_from" ] || eval "stdin_file_to_use=$stdin_from"
    expect_hex=$(sed -n 's/^expect-hex: //p' "$case_file")
    [ -z "$expect_hex" ] || perl -e 'print pack("H*", join("", @ARGV))' $expect_hex > "$expect_file"
    if grep -q '\$\(words\|scratch\)_db' <<< "$args" && [ -z "$words_db" ]; then
        echo "skip $name: no word database given"
        rm -f "$stdin_file" "$expect_file" "$actual_file" "$expect_error_file" "$error_file"
        continue
    fi
    scratch_dir=$(mktemp -d -p "$scratch")
    scratch_db=$scratch_dir/words54.db
    if grep -q '\$scratch_db' <<< "$args"; then cp "$words_db" "$scratch_db"; fi
    eval "set -- $args"
    ZIVUREDUV_HOME=$scratch_dir/home "$program" "$@" < "${stdin_file_to_use:-$stdin_file}" \
        > "$actual_file" 2> "$error_file"
    actual_status=$?
    name_folders < "$actual_file" > "$actual_file.named" && mv "$actual_file.named" "$actual_file"
    name_folders < "$error_file" > "$error_file.named" && mv "$error_file.named" "$error_file"
    unset stdin_file_to_use
    if [ "$actual_status" != "$status" ]; then
        echo "FAIL $name: exit status $actual_status, expected $status"
        failures=$((failures + 1))
    elif grep -q '^stderr:$' "$case_file" && ! cmp -s "$expect_error_file" <(perl -pe 'chomp if eof' "$error_file"); then
        echo "FAIL $name: standard error differs"
        diff "$expect_error_file" "$error_file" | head -20
        failures=$((failures + 1))
    elif grep -q '^expect\(:$\|-hex: \)' "$case_file" && ! cmp -s "$expect_file" "$actual_file"; then
        echo "FAIL $name: output differs"
        diff <(od -c "$expect_file") <(od -c "$actual_file") | head -20
        failures=$((failures + 1))
    else
        echo "ok   $name"
    fi
    rm -f "$stdin_file" "$expect_file" "$actual_file" "$expect_error_file" "$error_file"
    rm -rf "$scratch_dir"
done
[ "$failures" -eq 0 ]
