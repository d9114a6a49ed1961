#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into ./build-fuzz and runs them.
# Usage: scripts/fuzz.sh [target|all] [seconds per target]
#   VX_FUZZ_PARALLEL  targets run at once (default 1)
#   VX_FUZZ_WORKERS   libFuzzer workers per target (default 1)
# Each target starts from its seed corpus in fuzz/corpus/<target> and keeps
# what it finds in build-fuzz/corpus/<target>; a crash, leak or undefined
# behaviour leaves its input in build-fuzz/artifacts/<target>/ and fails the run.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"

which_target="${1:-all}"
seconds="${2:-600}"
parallel="${VX_FUZZ_PARALLEL:-1}"
workers="${VX_FUZZ_WORKERS:-1}"
build_dir="$here/build-fuzz"
targets=(msggroup formparams filterlist colscfg xlsx excelimport inifile
         quoteframes quoteinflate quote2 quote3 quote4 quote5 quote6 quote32 quote33 quote34 quote35 quote36 quote37 quote38 quote40 quote41 quote42 quote43 quote44 quote45 quote55 quote59 quote67 quote178 quote180)

if [ "$which_target" != "all" ]; then
  found=0
  for t in "${targets[@]}"; do [ "$t" = "$which_target" ] && found=1; done
  if [ $found -eq 0 ]; then
    echo "fuzz: unknown target $which_target (one of: ${targets[*]})" >&2
    exit 2
  fi
  targets=("$which_target")
fi

"$here/scripts/install-deps.sh"

export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/vx-ccache}"
export CCACHE_BASEDIR="$here"
export CCACHE_NOHASHDIR=1
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-10G}"

sanitizers="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S . -B "$build_dir" -G Ninja \
  -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_FLAGS="$sanitizers" -DCMAKE_CXX_FLAGS="$sanitizers" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DVX_FUZZ=ON -DVX_BUILD_TESTS=OFF -DVX_BUILD_BENCH=OFF >/dev/null
cmake --build "$build_dir" -j "${VX_FUZZ_BUILD_JOBS:-8}" --target vxfuzz_all

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:allocator_may_return_null=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$here/scripts/lsan.supp:print_suppressions=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export QT_QPA_PLATFORM=offscreen

run_one() {
  local t="$1"
  local corpus="$build_dir/corpus/$t" artifacts="$build_dir/artifacts/$t/" run="$build_dir/run/$t"
  local log="$run/fuzz.log"
  rm -rf "$run"
  mkdir -p "$corpus" "$artifacts" "$run"
  local args=(-max_total_time="$seconds" -timeout=20 -rss_limit_mb=2560 -max_len=65536
              -print_final_stats=1 -artifact_prefix="$artifacts")
  if [ "$workers" -gt 1 ]; then
    args+=(-jobs="$workers" -workers="$workers")
  fi
  local status=0
  (cd "$run" && timeout $((seconds + 300)) "$build_dir/fuzz/fuzz_$t" "${args[@]}" \
     "$corpus" "$here/fuzz/corpus/$t") >"$log" 2>&1 || status=$?
  local execs units
  execs=$(cat "$log" "$run"/fuzz-*.log 2>/dev/null | awk '/stat::number_of_executed_units/ {s+=$2} END {print s+0}' || true)
  units=$(find "$corpus" -type f | wc -l)
  if [ $status -eq 0 ]; then
    echo "fuzz: $t: ok, $execs executions, corpus $units files ($(du -sh "$corpus" | cut -f1))"
  else
    echo "fuzz: $t: FAILED (status $status), see $log and $artifacts"
  fi
  echo "$status" >"$run/status"
}

for t in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$parallel" ]; do
    wait -n || true
  done
  run_one "$t" &
done
wait
status=0
for t in "${targets[@]}"; do
  [ "$(cat "$build_dir/run/$t/status" 2>/dev/null || echo 1)" = "0" ] || status=1
done
exit $status
