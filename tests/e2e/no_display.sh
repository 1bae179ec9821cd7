#!/usr/bin/env bash
# Without a display both programs end with one line on standard error and status 1, not in Qt's
# abort; on the offscreen platform they still run without one.
set -uo pipefail

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work XDG_CONFIG_HOME=$work/config
mkdir -p "$XDG_CONFIG_HOME"
unset DISPLAY WAYLAND_DISPLAY WAYLAND_SOCKET XDG_SESSION_TYPE QT_QPA_PLATFORM

# An X display that no server serves.
unserved=""
for n in $(seq 4000 4100); do
  [ -e "/tmp/.X11-unix/X$n" ] || { unserved=":$n"; break; }
done
[ -n "$unserved" ] || { echo "FAIL: no free display number"; exit 1; }

failed=0
for program in "$@"; do
  name=$(basename "$program")
  while IFS='|' read -r what env_args; do
    # shellcheck disable=SC2086
    timeout 20 env $env_args "$program" >"$work/out" 2>"$work/err"
    status=$?
    lines=$(wc -l <"$work/err")
    if [ "$status" != 1 ] || [ "$lines" != 1 ] || [ -s "$work/out" ] ||
       ! grep -q "^$name: cannot open a display: " "$work/err"; then
      echo "FAIL: $name, $what: status $status, standard error:"
      cat "$work/err"
      failed=1
    else
      echo "$name, $what: $(cat "$work/err")"
    fi
  done <<EOF_CASES
nothing set|XDG_RUNTIME_DIR=$work
an X display without a server|DISPLAY=$unserved
X11 chosen, no DISPLAY|QT_QPA_PLATFORM=xcb
a Wayland display that is gone|WAYLAND_DISPLAY=gone XDG_RUNTIME_DIR=$work
a Wayland session, no display at all|XDG_SESSION_TYPE=wayland XDG_RUNTIME_DIR=$work
EOF_CASES

  # Offscreen draws without a display: the program runs until it is stopped.
  timeout 5 env QT_QPA_PLATFORM=offscreen "$program" >"$work/out" 2>"$work/err"
  status=$?
  if [ "$status" != 124 ]; then
    echo "FAIL: $name on the offscreen platform ended with $status:"
    cat "$work/err"
    failed=1
  else
    echo "$name on the offscreen platform runs without a display"
  fi
done
[ "$failed" = 0 ] && echo PASS
exit "$failed"
