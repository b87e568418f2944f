#!/usr/bin/env bash
# Fuzzes one reader with AFL++ under AddressSanitizer and UndefinedBehaviorSanitizer:
#   bash scripts/fuzz.sh TARGET [SECONDS]
# TARGET is a target of tests/fuzz (archive, document, template, addressBook, addressGroup, rules, undo,
# exchange, csv, profile, postal); SECONDS defaults to 600. The core and the targets are built in
# build-fuzz (gcc's coverage feeding AFL++'s runtime, see tests/fuzz/CMakeLists.txt); each run keeps its findings in
# build-fuzz/findings/TARGET/<time>. Exits non-zero when the run found a crash or a hang.
set -euo pipefail
cd "$(dirname "$0")/.."

target=${1:?usage: scripts/fuzz.sh TARGET [SECONDS]}
seconds=${2:-600}
corpus=tests/fuzz/corpus/$target
if [ ! -d "$corpus" ]; then
  echo "no fuzz target '$target' (folders of tests/fuzz/corpus: $(ls tests/fuzz/corpus | tr '\n' ' '))" >&2
  exit 2
fi

bash scripts/install-deps.sh
if ! dpkg-query -W -f='${Status}' afl++ 2>/dev/null | grep -q 'install ok installed'; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then
    SUDO="sudo"
  fi
  echo "Installing: afl++"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends afl++
fi

# Several runs may start at once: one of them configures and builds at a time.
sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=all"
mkdir -p build-fuzz
(
  flock 9
  cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=None \
    -DCMAKE_CXX_FLAGS="-O2 -g -fno-omit-frame-pointer $sanitizers" \
    -DCMAKE_EXE_LINKER_FLAGS="$sanitizers" \
    -DPENWICK_BUILD_UI=OFF -DPENWICK_BUILD_BENCH=OFF -DPENWICK_FUZZ_ENGINE=afl >/dev/null
  cmake --build build-fuzz -j "${JOBS:-5}" --target "fuzz_$target"
) 9>build-fuzz/.build-lock

run=build-fuzz/findings/$target/$(date +%Y%m%d-%H%M%S)
mkdir -p "$run"
# The targets write the files their readers take by path (with fsync): memory is the place for them.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  scratch=$(mktemp -d /dev/shm/penwick-fuzz-$target.XXXXXX)
else
  scratch=$(mktemp -d "$PWD/build-fuzz/tmp-$target.XXXXXX")
fi
# afl-fuzz can leave stopped children of the target behind; they carry this run's mark and go with it.
mark="PENWICK_FUZZ_RUN=$target-$$-$RANDOM"
reap() {
  for pid in $(pgrep -f "build-fuzz/tests/fuzz/fuzz_$target" || true); do
    if tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qx "$mark"; then
      kill -9 "$pid" 2>/dev/null || true
    fi
  done
}
trap 'reap; rm -rf "$scratch"' EXIT

# -c 0: the same binary also serves the comparison logging that gets past magic values.
env "$mark" TMPDIR="$scratch" \
  ASAN_OPTIONS=abort_on_error=1:symbolize=0:detect_leaks=0:allocator_may_return_null=0:quarantine_size_mb=32 \
  UBSAN_OPTIONS=abort_on_error=1:halt_on_error=1:symbolize=0 \
  AFL_NO_UI=1 AFL_NO_AFFINITY=1 AFL_SKIP_CPUFREQ=1 AFL_I_DONT_CARE_ABOUT_MISSING_CRASHES=1 \
  afl-fuzz -i "$corpus" -o "$run" -V "$seconds" -t 10000 -m none -c 0 -- "build-fuzz/tests/fuzz/fuzz_$target" \
  >"$run/afl.log" 2>&1 || true

stats=$run/default/fuzzer_stats
if [ ! -f "$stats" ]; then
  echo "afl-fuzz did not run; see $run/afl.log" >&2
  tail -20 "$run/afl.log" >&2
  exit 2
fi
stat() { sed -n "s/^$1 *: *//p" "$stats"; }
execs=$(stat execs_done)
crashes=$(stat saved_crashes)
hangs=$(stat saved_hangs)
echo "$target: $execs executions in $(stat run_time) s, $(stat corpus_count) inputs in the queue, $crashes crashes, $hangs hangs ($run)"
if [ "${crashes:-0}" != 0 ] || [ "${hangs:-0}" != 0 ]; then
  echo "replay a finding with: build/tests/fuzz/fuzz_$target $run/default/crashes/<file>" >&2
  exit 1
fi
