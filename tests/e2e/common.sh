# What the end-to-end scripts share; they source it.
#
# e2e_need_display TOOL...: the tools that give a display (Xvfb, xvfb-run). Without one of them the
#   test skips (77), except under CI=true, where a skipped end-to-end test is a failure.
# e2e_need TOOL...: every other tool; scripts/deps.sh installs them all, so a missing one fails.
# e2e_keep DIR NAME: copies DIR's pictures to $QV_E2E_KEEP, or else to e2e-pictures/NAME in the
#   folder the test runs in (its build folder under ctest), and prints where they went.

e2e_need_display() {
  local tool
  for tool; do
    command -v "$tool" >/dev/null && continue
    if [ "${CI:-}" = true ]; then
      echo "FAIL: $tool is missing, so no display; under CI=true an end-to-end test may not skip"
      exit 1
    fi
    echo "SKIP: $tool is missing, so no display (scripts/deps.sh installs it)"
    exit 77
  done
}

e2e_need() {
  local tool
  for tool; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing; scripts/deps.sh installs it"; exit 1; }
  done
}

e2e_keep() {
  local from=$1 name=$2 to
  to=${QV_E2E_KEEP:-$PWD/e2e-pictures/$name}
  mkdir -p "$to" || return 0
  compgen -G "$from/*.png" >/dev/null || { echo "no pictures to keep"; return 0; }
  cp "$from"/*.png "$to"/ && echo "pictures kept in $to"
}
