#!/usr/bin/env bash
# The two layer checks fail on what they look for, and only on that: a fixture tree with an include
# pointing down-up and an OS header reached through a project header, beside clean files whose C++
# library headers pull in <sys/types.h> for their own use.
set -euo pipefail
scripts=$1
cxx=$2
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/runtime/pixels" "$tree/runtime/forms"
printf '#pragma once\n#include "runtime/forms/High.h"\n' >"$tree/runtime/pixels/Low.h"
printf '#pragma once\n#include "runtime/pixels/Clean.h"\n' >"$tree/runtime/forms/High.h"
printf '#pragma once\n#include <cstdlib>\n#include <string>\n' >"$tree/runtime/pixels/Clean.h"
printf '#pragma once\n#include <unistd.h>\n' >"$tree/runtime/forms/Os.h"
printf '#include "runtime/forms/Os.h"\nint a() { return 0; }\n' >"$tree/runtime/forms/UsesOs.cpp"
printf '#include "runtime/forms/High.h"\nint b() { return 0; }\n' >"$tree/runtime/forms/Clean.cpp"
cat >"$tree/compile_commands.json" <<JSON
[{"directory": "$tree", "file": "runtime/forms/UsesOs.cpp", "command": "$cxx -std=c++20 -I$tree -c runtime/forms/UsesOs.cpp -o UsesOs.o"},
 {"directory": "$tree", "file": "runtime/forms/Clean.cpp", "command": "$cxx -std=c++20 -I$tree -c runtime/forms/Clean.cpp -o Clean.o"}]
JSON
fail=0
if out=$(python3 "$scripts/layer-includes.py" --quiet "$tree"); then
  echo "FAIL: the include check passed a tree whose pixels include the forms"; fail=1
fi
if [ "$out" != "NOT ALLOWED: runtime/pixels/Low.h includes runtime/forms/High.h (runtime/pixels may not use runtime/forms)" ]; then
  echo "FAIL: the include check said: $out"; fail=1
fi
if out=$(python3 "$scripts/os-headers.py" "$tree/compile_commands.json" "$tree"); then
  echo "FAIL: the OS header check passed a source that includes <unistd.h> through a header"; fail=1
fi
if ! grep -q '^OS header: runtime/forms/Os.h includes .*/unistd.h$' <<<"$out" || [ "$(wc -l <<<"$out")" != 1 ]; then
  echo "FAIL: the OS header check said: $out"; fail=1
fi
[ "$fail" = 0 ] && echo "both checks catch what they look for and pass what they should"
exit "$fail"
