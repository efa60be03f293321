#!/usr/bin/env bash
# Tests scripts/check_layers.sh: it passes on the real source tree, and in a
# small tree of its own it finds every planted include of a higher floor and
# every planted cycle, however the include is spelled, while it takes no
# comment or string for an include.
# Usage: tests/layers/check_layers_test.sh <check_layers.sh> <source folder>
set -euo pipefail
check="$1"
source_folder="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

if ! report="$(bash "$check" "$source_folder" 2>&1)"; then
  fail "the real tree does not pass:"; echo "$report"
fi

# The small tree: one unit low (platform), one high (ui), two units side by
# side (store); it passes as it is.
plant_tree() {
  rm -rf "$work/src"
  mkdir -p "$work/src/platform" "$work/src/store" "$work/src/ui"
  printf '#pragma once\n#include <string>\n' >"$work/src/platform/codepage.h"
  printf '#include "platform/codepage.h"\n#include <vector>\n' >"$work/src/platform/codepage.cpp"
  printf '#pragma once\n#include "platform/codepage.h"\n' >"$work/src/store/text_conversion.h"
  printf '#include "store/text_conversion.h"\n' >"$work/src/store/text_conversion.cpp"
  printf '#pragma once\n' >"$work/src/store/name_database.h"
  printf '#include "store/name_database.h"\n#include "store/text_conversion.h"\n' \
    >"$work/src/store/name_database.cpp"
  printf '#pragma once\n#include "store/name_database.h"\n' >"$work/src/ui/texts.h"
}

# Appends each planted line ("file | line", "\n" a line break) to its file,
# making the file when it is new.
plant_lines() {
  local file line
  while [ $# -gt 0 ]; do
    file="$1" line="$2"
    shift 2
    mkdir -p "$(dirname "$work/src/$file")"
    printf '%b\n' "$line" >>"$work/src/$file"
  done
}

# Splits one table row on " | " into the array "row".
split_row() {
  local rest="$1"
  row=()
  while [[ "$rest" == *" | "* ]]; do
    row+=("${rest%% | *}")
    rest="${rest#* | }"
  done
  row+=("$rest")
}

plant_tree
if ! report="$(bash "$check" "$work/src" 2>&1)"; then
  fail "the small tree does not pass as it is:"; echo "$report"
fi

# Faults: what the report must say | file | planted line [| file | planted line]...
# ("\n" in a planted line is a line break, "\\" a backslash.)
while IFS= read -r case; do
  [ -z "$case" ] && continue
  split_row "$case"
  expected="${row[0]}"
  plant_tree
  plant_lines "${row[@]:1}"
  if report="$(bash "$check" "$work/src" 2>&1)"; then
    fail "passed with: ${row[*]:1}"
  elif [[ "$report" != *"$expected"* ]]; then
    fail "report of (${row[*]:1}) does not say \"$expected\":"; echo "$report"
  fi
done <<'CASES'
platform/codepage.cpp: includes "../ui/texts.h" (ui/texts.h) from the higher floor ui | platform/codepage.cpp | #include "../ui/texts.h"
platform/codepage.cpp: includes <ui/texts.h> (ui/texts.h) from the higher floor ui | platform/codepage.cpp | #include <ui/texts.h>
platform/codepage.cpp: includes "store/../ui/texts.h" (ui/texts.h) from the higher floor ui | platform/codepage.cpp | #include "store/../ui/texts.h"
platform/codepage.cpp: includes "./../ui/texts.h" (ui/texts.h) from the higher floor ui | platform/codepage.cpp | #include "./../ui/texts.h"
platform/codepage.cpp: includes <platform/../ui/./texts.h> (ui/texts.h) from the higher floor ui | platform/codepage.cpp | #include <platform/../ui/./texts.h>
platform/codepage.h: includes "../store/name_database.h" (store/name_database.h) from the higher floor store | platform/codepage.h |   #  include   "../store/name_database.h"  // spaced out
platform/codepage.cpp: includes "../ui/texts.h" (ui/texts.h) from the higher floor ui | platform/codepage.cpp | #/* a comment is one space */include "../ui/texts.h"
platform/codepage.cpp: includes "../ui/texts.h" (ui/texts.h) from the higher floor ui | platform/codepage.cpp | /* a comment that ends\n   on the directive's line */ #include "../ui/texts.h"
platform/codepage.cpp: includes "../ui/texts.h" (ui/texts.h) from the higher floor ui | platform/codepage.cpp | #include \\\n"../ui/texts.h"
platform/codepage.cpp: includes "../ui/texts.h" (ui/texts.h) from the higher floor ui | platform/codepage.cpp | %:include "../ui/texts.h"
platform/codepage.cpp: includes "../ui/texts.h" (ui/texts.h) from the higher floor ui | platform/codepage.cpp | const char* s = "\\"/*";\n#include "../ui/texts.h"\n// */
platform/codepage.cpp: includes "../ui/texts.h" (ui/texts.h) from the higher floor ui | platform/codepage.cpp | const char q = '"', *s = "/*";\n#include "../ui/texts.h"\n// */
platform/codepage.cpp: includes "../ui/texts.h" (ui/texts.h) from the higher floor ui | platform/codepage.cpp | const char* s = R"(")" "/*";\n#include "../ui/texts.h"\n// */
platform/codepage.cpp: includes "../ui/table.inc" (ui/table.inc) from the higher floor ui | ui/table.inc | int table[] = {1}; | platform/codepage.cpp | #include "../ui/table.inc"
platform/codepage.cpp: includes TEXTS, not a file name | platform/codepage.cpp | #define TEXTS "../ui/texts.h"\n#include TEXTS
include cycle: store/name_database -> store/text_conversion -> store/name_database | store/text_conversion.h | #include "name_database.h" | store/name_database.h | #include "text_conversion.h"
include cycle: store/name_database -> store/text_conversion -> store/name_database | store/text_conversion.h | #include <store/name_database.h> | store/name_database.h | #include "./text_conversion.h"
include cycle: store/name_database -> store/text_conversion -> store/name_database | store/text_conversion.cpp | #include "name_database.h"
CASES

# Not includes, or includes that stay on their floor or name no file of the
# tree: the tree still passes. | file | planted line [| file | planted line]...
while IFS= read -r case; do
  [ -z "$case" ] && continue
  split_row "$case"
  plant_tree
  plant_lines "${row[@]}"
  if ! report="$(bash "$check" "$work/src" 2>&1)"; then
    fail "failed with: ${row[*]}"; echo "$report"
  fi
done <<'CASES'
platform/codepage.cpp | // #include "../ui/texts.h"
platform/codepage.cpp | /* #include "../ui/texts.h" */
platform/codepage.cpp | /*\n#include "../ui/texts.h"\n*/
platform/codepage.cpp | // a comment that goes on \\\n#include "../ui/texts.h"
platform/codepage.cpp | const char* text = R"x(\n#include "../ui/texts.h"\n)x";
store/ui/texts.h | #pragma once | store/name_database.cpp | #include "ui/texts.h"
../ui/texts.h | #pragma once | platform/codepage.cpp | #include "../../ui/texts.h"
platform/codepage.cpp | #include <QString>\n#include "moc_codepage.cpp"
CASES

if [ "$failures" -gt 0 ]; then
  echo "$failures case(s) failed"
  exit 1
fi
echo "all cases passed"
