#!/bin/sh
# Runs a program inside a virtual X server of its own. Xvfb picks a free display number itself
# (-displayfd), so any number of these can run at once, which xvfb-run -a cannot promise; and
# it does not reset when its last client goes (-noreset), which would refuse the connection of
# a test that opens its window just then.
#   run-in-xvfb.sh PROGRAM [ARGUMENTS...]
set -u
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$folder/display" 2>"$folder/xvfb.log" &
server=$!
waited=0
while [ ! -s "$folder/display" ]; do
  if ! kill -0 "$server" 2>/dev/null || [ "$waited" -ge 100 ]; then
    echo "run-in-xvfb: Xvfb did not start:" >&2
    cat "$folder/xvfb.log" >&2
    kill "$server" 2>/dev/null
    exit 1
  fi
  sleep 0.1
  waited=$((waited + 1))
done
DISPLAY=":$(cat "$folder/display")" "$@"
status=$?
kill "$server"
wait "$server" 2>/dev/null
exit $status
