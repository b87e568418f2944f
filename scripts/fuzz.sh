#!/usr/bin/env bash
# Fuzzes one reader with libFuzzer under AddressSanitizer and UndefinedBehaviorSanitizer:
#   bash scripts/fuzz.sh TARGET [SECONDS]
# TARGET is a target of tests/fuzz (archive, document, template, addressBook, addressGroup, rules, undo,
# exchange, csv, profile, postal); SECONDS defaults to 600. The core and the targets are built in
# build-fuzz (the "fuzz" preset); each run keeps what it found, the inputs it added to the seed corpus
# and its log in build-fuzz/findings/TARGET/<time>. Exits non-zero when the run found a crash, a leak,
# a timeout or an out-of-memory.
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
# libFuzzer's runtime comes with clang's runtime libraries, a package of their own.
clang_major=$(clang++ -dumpversion | cut -d. -f1)
bash scripts/install-deps.sh "libclang-rt-$clang_major-dev"

# Several runs may start at once: one of them configures and builds at a time.
mkdir -p build-fuzz
(
  flock 9
  # A build-fuzz left by another compiler would lose the preset's settings when CMake drops its cache.
  fresh=()
  if [ -f build-fuzz/CMakeCache.txt ] && ! grep -q '^PENWICK_FUZZ_LIBFUZZER:BOOL=ON$' build-fuzz/CMakeCache.txt; then
    fresh=(--fresh)
  fi
  cmake --preset fuzz "${fresh[@]}" >/dev/null
  cmake --build --preset fuzz -j "${JOBS:-5}" --target "fuzz_$target"
) 9>build-fuzz/.build-lock

run=build-fuzz/findings/$target/$(date +%Y%m%d-%H%M%S)
mkdir -p "$run/corpus"
# The targets write the files their readers take by path (with fsync): memory is the place for them.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  scratch=$(mktemp -d /dev/shm/penwick-fuzz-$target.XXXXXX)
else
  scratch=$(mktemp -d "$PWD/build-fuzz/tmp-$target.XXXXXX")
fi
trap 'rm -rf "$scratch"' EXIT

# New inputs go to the run's own corpus folder; the seed corpus in the repository is only read.
binary=build-fuzz/tests/fuzz/fuzz_$target
status=0
started=$SECONDS
TMPDIR="$scratch" UBSAN_OPTIONS=print_stacktrace=1 \
  "$binary" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 -artifact_prefix="$run/" \
  "$run/corpus" "$corpus" >"$run/fuzz.log" 2>&1 || status=$?
elapsed=$((SECONDS - started))

findings=$(find "$run" -maxdepth 1 -type f \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' -o -name 'oom-*' \) | sort)
last=$(grep -E '^#[0-9]+[[:space:]].* cov: ' "$run/fuzz.log" | tail -1 || true)
if [ -z "$findings" ] && { [ "$status" != 0 ] || [ -z "$last" ]; }; then
  echo "libFuzzer did not run to its end (status $status); see $run/fuzz.log" >&2
  tail -20 "$run/fuzz.log" >&2
  exit 2
fi

stat() { sed -n "s/^stat::$1: *//p" "$run/fuzz.log" | tail -1; }
field() { sed -n "s/.* $1: \([0-9]*\).*/\1/p" <<<"$last"; }
edges=$(sed -n 's/^INFO: Loaded .*(\([0-9]*\) inline 8-bit counters).*/\1/p' "$run/fuzz.log" | head -1)
count=$(grep -c . <<<"$findings" || true)
echo "$target: $(stat number_of_executed_units) executions in $elapsed s ($(stat average_exec_per_sec)/s)," \
  "coverage $(field cov) of $edges edges, $(field ft) features, $(field corp) inputs in the corpus, $count findings ($run)"
if [ -n "$findings" ]; then
  echo "findings:" >&2
  sed 's/^/  /' <<<"$findings" >&2
  echo "replay one under the sanitizers with: $binary <file>" >&2
  echo "(or without them: build/tests/fuzz/fuzz_$target <file>); the report is in $run/fuzz.log" >&2
  exit 1
fi
