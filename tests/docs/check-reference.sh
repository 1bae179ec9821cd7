#!/usr/bin/env bash
# The widget library's reference builds with no warning at all (a missing comment on a public class,
# property, signal or slot is one), has a page per widget with its picture, and a Qt Help file that
# holds those pages. Usage: check-reference.sh DOXYGEN DOXYFILE WORK_DIR
set -euo pipefail
doxygen=$1 doxyfile=$2 work=$3
rm -rf "$work"
mkdir -p "$work"
fail() { echo "FAIL: $*"; exit 1; }

# The build's own configuration, into a folder of the test's, with every warning an error.
cat >"$work/Doxyfile" <<CONFIG
@INCLUDE = $doxyfile
OUTPUT_DIRECTORY = $work/out
WARN_AS_ERROR = FAIL_ON_WARNINGS
WARN_LOGFILE = $work/warnings.txt
CONFIG
status=0
"$doxygen" "$work/Doxyfile" >"$work/doxygen.log" 2>&1 || status=$?
if [ "$status" -ne 0 ] || [ -s "$work/warnings.txt" ]; then
  cat "$work/warnings.txt" "$work/doxygen.log"
  fail "doxygen ended $status with the warnings above"
fi

html=$work/out/html
for widget in LcdReadout MessageBoard PercentMeter; do
  page=$html/classqv_1_1$widget.html
  picture=$(echo "$widget" | tr '[:upper:]' '[:lower:]').png
  [ -f "$page" ] || fail "no page for qv::$widget"
  grep -q "src=\"$picture\"" "$page" || fail "the page of qv::$widget shows no $picture"
  [ -s "$html/$picture" ] || fail "$picture is not beside the pages"
  grep -qE "#include &lt;(<a [^>]*>)?Quorvane/$widget(</a>)?&gt;" "$page" || fail "the page of qv::$widget does not say #include <Quorvane/$widget>"
done

qch=$work/out/quorvane-widgets.qch
[ -s "$qch" ] || fail "no Qt Help file"
[ "$(head -c 15 "$qch")" = "SQLite format 3" ] || fail "the Qt Help file is not a help database"
for widget in LcdReadout MessageBoard PercentMeter; do
  grep -aq "classqv_1_1$widget.html" "$qch" || fail "the Qt Help file does not hold the page of qv::$widget"
done
echo "the reference builds without a warning: $(ls "$html" | grep -c '\.html$') pages and a Qt Help file"
