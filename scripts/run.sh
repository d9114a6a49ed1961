#!/usr/bin/env bash
# Installs, builds and starts the terminal.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/build.sh"
app="$here/build/app/zeval"
if [ ! -x "$app" ]; then
  echo "run: the terminal program is not there yet; the libraries and their tests are built."
  exit 0
fi
# The program reads res/ relative to its working folder.
cd "$(dirname "$app")"
exec "$app" "$@"
