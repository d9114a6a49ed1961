#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
# Usage: scripts/test.sh [--sanitize] [ctest args...]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"

build_dir="build"
build_args=()
ctest_args=()
for a in "$@"; do
  case "$a" in
    --sanitize) build_dir="build-asan"; build_args+=("--sanitize") ;;
    *) ctest_args+=("$a") ;;
  esac
done

"$here/scripts/build.sh" ${build_args[@]+"${build_args[@]}"}

if [ "$build_dir" = "build-asan" ]; then
  # Leak detection is on: a leak from project code fails its test. What Qt's
  # platform plug-ins and the system libraries under Qt keep for the life of
  # the process is named in scripts/lsan.supp.
  export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}"
  export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$here/scripts/lsan.supp:print_suppressions=0}"
  export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
fi

cd "$build_dir"
status=0
# Everything but the web engine runs on the offscreen platform.
ctest -j "$(nproc)" --output-on-failure -LE web ${ctest_args[@]+"${ctest_args[@]}"} || status=$?
# The web engine needs a real X server.
# (The list is read whole first: grep -q would stop reading early, and under
# pipefail the listing's broken pipe would count as "no web tests".)
web_tests="$(ctest -N -L web)"
if grep -q 'Test *#' <<<"$web_tests"; then
  # In sanitizer runs the web engine's tests keep AddressSanitizer and
  # UndefinedBehaviorSanitizer but not leak detection: Chromium leaves
  # allocations behind from a library it unloads, which no suppression can
  # name.
  web_asan="${ASAN_OPTIONS:-}"
  if [ "$build_dir" = "build-asan" ]; then web_asan="${web_asan/detect_leaks=1/detect_leaks=0}"; fi
  ASAN_OPTIONS="$web_asan" xvfb-run -a ctest -j 4 --output-on-failure -L web ${ctest_args[@]+"${ctest_args[@]}"} || status=$?
fi
exit $status
