#!/usr/bin/env bash
# Instructions executed, counted by callgrind: the same on every run, where the benches'
# times vary with the machine's load. For comparing two builds of the start-up and the
# lesson opening when their time differences are within the noise.
#
#   bench/instructions.sh <build folder> <program folder>
#
# Needs valgrind (apt-get install valgrind); the three runs take some minutes together.
# Counts, offscreen on the null media output: the window made and its start-up steps
# (bench_startup --measure, Form1's constructor and Form_Load), parts of them, the
# lesson openings of bench_fulltext_layout on its 200-sentence lesson, per opening, by
# what opened the lesson, and bench_sentence_orders' re-renders of a 300-sentence lesson
# in its orders (LoadData, what the order menu runs), per call.
set -euo pipefail
build="${1:?build folder}"
folder="${2:?program folder}"
command -v valgrind >/dev/null || { echo "bench/instructions.sh needs valgrind (apt-get install valgrind)" >&2; exit 2; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/start" "$work/layout" "$work/orders"
cp -r "$folder"/. "$work/start"/
cp -r "$folder"/. "$work/layout"/
cp -r "$folder"/. "$work/orders"/

export QT_QPA_PLATFORM=offscreen QUORLEN_MEDIA_OUTPUT=null
QUORLEN_HOME="$work/start" valgrind --tool=callgrind --collect-atstart=no \
  '--toggle-collect=Form1::Form1(QWidget*)' '--toggle-collect=Form1::Form_Load()' \
  --callgrind-out-file="$work/start.out" "$build/bench/bench_startup" --measure >/dev/null 2>"$work/start.log" &
starting=$!
valgrind --tool=callgrind --collect-atstart=no '--toggle-collect=Form1::LoadData()' \
  --callgrind-out-file="$work/layout.out" "$build/bench/bench_fulltext_layout" "$work/layout" 200 \
  >/dev/null 2>"$work/layout.log" &
opening=$!
# Collected whole; the count is taken by caller.
valgrind --tool=callgrind \
  --callgrind-out-file="$work/orders.out" "$build/bench/bench_sentence_orders" "$work/orders" 300 \
  >/dev/null 2>"$work/orders.log" &
ordering=$!
# A run that failed would print no counts: say which, with the end of its log.
failed=0
for run in start:$starting layout:$opening orders:$ordering; do
  if ! wait "${run#*:}"; then
    echo "the ${run%%:*} run failed:" >&2
    tail -5 "$work/${run%%:*}.log" >&2
    failed=1
  fi
done
[ "$failed" = 0 ] || exit 1

# The inclusive count of the first function whose name ends in $2, in millions.
inclusive() {
  callgrind_annotate --inclusive=yes "$1" 2>/dev/null | grep -F -- "$2" | head -1 \
    | awk '{gsub(",", "", $1); printf "%8.1f M", $1 / 1e6}'
}
# LoadData's count by the caller whose name holds $2, per call, in millions.
perCall() {
  callgrind_annotate --tree=caller --inclusive=yes "$1" 2>/dev/null \
    | grep -B12 -E '\*  .*Form1::LoadData\(\)' | grep -F '<' | grep -F -- "$2" | head -1 \
    | sed -E 's/^ *([0-9,]+) .*\(([0-9,]+)x\).*/\1 \2/' | tr -d ',' \
    | awk '{ printf "%8.1f M (%d calls)", $1 / 1e6 / $2, $2 }'
}

echo "instructions executed (callgrind), $build on $folder:"
echo "  the window made and started (Form1, Form_Load): $(inclusive "$work/start.out" 'PROGRAM TOTALS')"
echo "    the mode panels made (StudyPanels::build):    $(inclusive "$work/start.out" 'StudyPanels::build(StudyMode)')"
echo "    the menus made (Form2):                       $(inclusive "$work/start.out" 'Form2::Form2(Form1&)')"
echo "    the lesson opened (Startup::reopenLesson):    $(inclusive "$work/start.out" 'Startup::reopenLesson(Form1&)')"
echo "    text measured (QWidget::adjustSize):          $(inclusive "$work/start.out" 'QWidget::adjustSize()')"
echo "    fonts looked up (findFont):                   $(inclusive "$work/start.out" 'QFontDatabasePrivate::findFont(')"
echo "    text shaped (QTextEngine::shapeText):         $(inclusive "$work/start.out" 'QTextEngine::shapeText(int)')"
# The bench's re-opening is a lambda of its main (its file name varies with inlining).
echo "  a 200-sentence lesson opened again, per opening: $(perCall "$work/layout.out" 'main::{lambda(int)')"
echo "  the same after a colour preset, per preset:      $(perCall "$work/layout.out" 'BackColorSet_Click')"
echo "  a 300-sentence lesson re-rendered in an order:   $(perCall "$work/orders.out" 'main::{lambda()')"
