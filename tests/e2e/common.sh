# What the end-to-end scripts share whether or not they start a display; lib.sh sources it.
#
# need TOOL...: the tools a test uses. scripts/deps.sh installs them all, so a missing one fails,
#   except one that gives the display (Xvfb, xvfb-run, weston): without it the test skips (77), but
#   under CI=true, where a skipped end-to-end test is a failure, it fails too.
# e2e_keep DIR NAME: copies DIR's pictures to $QV_E2E_KEEP, or else to e2e-pictures/NAME in the
#   folder the test runs in (its build folder under ctest), and prints where they went.

need() {
  local tool
  for tool; do
    command -v "$tool" >/dev/null && continue
    case $tool in
      Xvfb | xvfb-run | weston) ;;
      *) echo "FAIL: $tool is missing; scripts/deps.sh installs it"; exit 1 ;;
    esac
    if [ "${CI:-}" = true ]; then
      echo "FAIL: $tool is missing, so no display; under CI=true an end-to-end test may not skip"
      exit 1
    fi
    echo "SKIP: $tool is missing, so no display (scripts/deps.sh installs it)"
    exit 77
  done
}

e2e_keep() {
  local from=$1 name=$2 to
  to=${QV_E2E_KEEP:-$PWD/e2e-pictures/$name}
  compgen -G "$from/*.png" >/dev/null || { echo "no pictures to keep"; return 0; }
  mkdir -p "$to" || return 0
  cp "$from"/*.png "$to"/ && echo "pictures kept in $to"
}
