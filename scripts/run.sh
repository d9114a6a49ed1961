#!/usr/bin/env bash
# Installs what is missing, builds, and starts the terminal on the demo
# installation: the loopback demo peer first, then zeval from the
# application folder. The peer is ended when the terminal exits.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/build.sh"
appdir="$here/build/app"
app="$appdir/zeval"
peer="$appdir/demopeer"
if [ ! -x "$app" ]; then
  echo "run: the terminal program is not there yet; the libraries and their tests are built."
  exit 0
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "run: no display. The terminal is a desktop program: start it inside a graphical" >&2
  echo "     session (or set DISPLAY, e.g. under 'xvfb-run -a scripts/run.sh')." >&2
  exit 1
fi
if [ "$(id -u)" -eq 0 ] && [ -z "${QTWEBENGINE_DISABLE_SANDBOX:-}" ]; then
  echo "run: running as root; the web engine refuses its sandbox for root, so it runs"
  echo "     without it (QTWEBENGINE_DISABLE_SANDBOX=1). Run as a normal user to keep it."
  export QTWEBENGINE_DISABLE_SANDBOX=1
fi

# The program and the peer read res/ relative to the application folder.
cd "$appdir"
"$peer" &
peer_pid=$!
app_pid=""
stop_all() {
  if [ -n "$app_pid" ] && kill -0 "$app_pid" 2>/dev/null; then
    kill "$app_pid" 2>/dev/null || true
    wait "$app_pid" 2>/dev/null || true
  fi
  if kill -0 "$peer_pid" 2>/dev/null; then
    kill "$peer_pid" 2>/dev/null || true
    wait "$peer_pid" 2>/dev/null || true
  fi
}
trap stop_all EXIT
sleep 0.5
if ! kill -0 "$peer_pid" 2>/dev/null; then
  echo "run: the demo peer did not start (is its port, in res/demo/httppeer.json, taken?)" >&2
  exit 1
fi

account="$(python3 -c '
import json
users = json.load(open("res/demo/scenario.json"))["users"]
print("user %s, password %s" % (users[0]["userId"], users[0]["password"]))
' 2>/dev/null || echo "see res/demo/scenario.json")"
echo "run: demo account: $account (tick the agreement box, then log in)"

"$app" "$@" &
app_pid=$!
# Ctrl-C or a termination ends the terminal first, then the peer.
trap 'kill "$app_pid" 2>/dev/null || true' INT TERM
status=0
while kill -0 "$app_pid" 2>/dev/null; do
  if wait "$app_pid"; then status=0; else status=$?; fi
done
exit "$status"
