#!/usr/bin/env bash
# Reads at one start-up, counted with strace: the files opened more than once and the
# folders listed more than once, most first, on a copy of a program folder.
#
#   bench/read_counts.sh <build folder> <program folder>
#
# Needs strace (apt-get install strace). Measures the start-up of bench_startup --measure
# (to the first sentence shown), offscreen, on the null media output.
set -euo pipefail
build="${1:?build folder}"
folder="${2:?program folder}"
copy="$(mktemp -d)"
log="$(mktemp)"
trap 'rm -rf "$copy" "$log"' EXIT
cp -r "$folder"/. "$copy"/
QUORLEN_HOME="$copy" QT_QPA_PLATFORM=offscreen QUORLEN_MEDIA_OUTPUT=null \
  strace -f -qq -e trace=openat -o "$log" "$build/bench/bench_startup" --measure >/dev/null
echo "files under the program folder opened more than once (count, path):"
grep -v 'O_DIRECTORY\|O_TMPFILE\|O_WRONLY\|O_RDWR' "$log" | grep -F "\"$copy/" | grep -v ' = -1 ' \
  | sed -E 's/.*openat\([^"]*"([^"]*)".*/\1/' | sed "s|^$copy/||" | sort | uniq -c | sort -rn | awk '$1 > 1' | head -20
echo "folders under the program folder listed (count, folder):"
grep 'O_DIRECTORY' "$log" | grep -F "\"$copy" | grep -v ' = -1 ' \
  | sed -E 's/.*openat\([^"]*"([^"]*)".*/\1/' | sed "s|^$copy/*||" | sort | uniq -c | sort -rn | head -10
