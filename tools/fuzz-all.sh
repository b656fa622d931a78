#!/usr/bin/env bash
# Runs every libFuzzer target of the fuzz tree for SECONDS each, with its seed
# corpus and dictionary; fails on any crash, leak, timeout or sanitizer report.
#   tools/fuzz-all.sh SECONDS
# Builds the fuzz preset first (clang). KORV_FUZZ_JOBS targets run at once
# (default: half the cores); KORV_FUZZ_ONLY=regex picks targets by name;
# KORV_FUZZ_SEED=n fixes libFuzzer's seed.
# New inputs go to build/fuzz/corpus/<target>, findings to build/fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-}"
if ! [[ "$seconds" =~ ^[0-9]+$ ]] || [ "$seconds" -lt 1 ]; then
  echo "usage: tools/fuzz-all.sh SECONDS" >&2
  exit 2
fi
if ! command -v clang++ >/dev/null; then
  echo "fuzz-all: clang++ not found (setup.sh installs clang)" >&2
  exit 2
fi

cores="$(nproc)"
jobs="${KORV_FUZZ_JOBS:-$(( cores > 1 ? cores / 2 : 1 ))}"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$cores"

dir=build/fuzz
mkdir -p "$dir/corpus" "$dir/findings" "$dir/logs"
mapfile -t targets < "$dir/fuzzers.txt"

run_one() {
  local name="$1" bin="$2" seeds="$3" dict="$4"
  local work="$dir/corpus/$name" log="$dir/logs/$name.log"
  mkdir -p "$work"
  local args=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
              -artifact_prefix="$dir/findings/$name-")
  if [ "$dict" != "-" ]; then args+=(-dict="$dict"); fi
  # A fixed seed makes a finding of CI reproducible on a developer's machine.
  if [ -n "${KORV_FUZZ_SEED:-}" ]; then args+=(-seed="$KORV_FUZZ_SEED"); fi
  # The working corpus first: libFuzzer writes new inputs there, never into the seeds.
  if ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}" UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}" \
     "$bin" "${args[@]}" "$work" "$seeds" >"$log" 2>&1; then
    echo "fuzz-all: $name ok ($(grep -Eo 'stat::number_of_executed_units: *[0-9]+' "$log" | grep -Eo '[0-9]+$' || echo '?') runs)"
    return 0
  fi
  echo "fuzz-all: $name FAILED, log $log:" >&2
  grep -E 'ERROR|SUMMARY|Test unit written|==[0-9]+==|abort|runtime error' "$log" | head -20 >&2 || tail -20 "$log" >&2
  return 1
}

# Targets whose finding is known and not mended yet: tools/fuzz-open-findings.txt,
# one "name<TAB>reason" a line. Their replay runs stay in the unit tests.
open_finding() {
  local file=tools/fuzz-open-findings.txt
  [ -f "$file" ] || return 1
  awk -F'\t' -v n="$1" '$1 == n { print $2; found = 1 } END { exit !found }' "$file"
}

# OGRE's own leaks (not ours) are suppressed for every target.
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$PWD/engine/render/fuzz/ogre-leaks.supp}"

failed=0
pids=()
names=()
for line in "${targets[@]}"; do
  [ -n "$line" ] || continue
  IFS=$'\t' read -r name bin seeds dict <<<"$line"
  if [ -n "${KORV_FUZZ_ONLY:-}" ] && ! [[ "$name" =~ $KORV_FUZZ_ONLY ]]; then continue; fi
  if [ "${KORV_FUZZ_ALL:-0}" != 1 ] && reason="$(open_finding "$name")"; then
    echo "fuzz-all: $name skipped, open finding: $reason (KORV_FUZZ_ALL=1 runs it)"
    continue
  fi
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do sleep 1; done
  run_one "$name" "$bin" "$seeds" "$dict" &
  pids+=($!)
  names+=("$name")
done
for i in "${!pids[@]}"; do
  if ! wait "${pids[$i]}"; then failed=1; fi
done
if [ "$failed" -ne 0 ]; then
  echo "fuzz-all: findings in $dir/findings" >&2
  exit 1
fi
echo "fuzz-all: ${#pids[@]} targets, ${seconds}s each, no finding"
