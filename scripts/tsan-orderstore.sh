#!/usr/bin/env bash
# Builds the order store's concurrency test with ThreadSanitizer into
# ./build-tsan and runs it.  Usage: scripts/tsan-orderstore.sh [reports]
# Qt itself is not instrumented: the suppressions in
# scripts/tsan-orderstore.supp leave out reports that lie wholly inside Qt.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/vx-ccache}"
export CCACHE_BASEDIR="$here"
export CCACHE_NOHASHDIR=1
flags="-fsanitize=thread -fno-omit-frame-pointer"
cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=thread" -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=thread" \
  -DCMAKE_MODULE_LINKER_FLAGS="-fsanitize=thread" >/dev/null
cmake --build build-tsan -j "${VX_JOBS:-8}" --target tst_basetradedatahub_concurrency
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$here/scripts/tsan-orderstore.supp ${TSAN_OPTIONS:-}"
export STORE_REPORTS="${1:-100000}"
export QT_QPA_PLATFORM=offscreen
# A hundred thousand reports take several minutes under the sanitizer.
export QTEST_FUNCTION_TIMEOUT=3000000
export QT_LOGGING_RULES="*.debug=false"
exec timeout 3000 build-tsan/tests/tst_basetradedatahub_concurrency
