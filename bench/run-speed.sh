#!/usr/bin/env bash
# Runs the speed benchmarks one after another in one go and prints each ratio
# ours ÷ peer (peer's median time ÷ ours, wall and CPU) with the machine's load.
#
#   bench/run-speed.sh [REPETITIONS] [PROGRAM...]
#   bench/run-speed.sh --report [PROGRAM...]   (the table again from the last run's JSON)
#
# Build first: cmake --preset release && cmake --build --preset release -j 3
# (programs under build/release/bench, or KORV_BENCH_DIR). Medians of REPETITIONS
# (default 5) randomly interleaved runs; the JSON of each program and the table go
# to KORV_BENCH_OUT (default build/release/bench-results).
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
bin="${KORV_BENCH_DIR:-$here/../build/release/bench}"
out="${KORV_BENCH_OUT:-$here/../build/release/bench-results}"
report_only=0
if [ "${1:-}" = "--report" ]; then
  report_only=1
  shift
fi
reps=5
if [ $report_only -eq 0 ] && [ $# -gt 0 ]; then
  reps="$1"
  shift
fi

# program | our benchmark name | the peer's | needs a display
pairs=(
  "EngineAlloc|engineMalloc|glibcMalloc|"
  "EventFire|BM_EventServerFire|BM_StdFunctionVector|"
  "TimeAxis|BM_TimeAxisUpdate|BM_BinaryHeapUpdate|"
  "LinkReceive|BM_LinkReceive|BM_RawRecvAndCut|"
  "LogThroughput|BM_TraceSource|BM_PlainFprintf|"
  "LogThroughput|BM_TraceSourceToNull|BM_PlainFprintfToNull|"
  "LoginRoadPages|BM_GamePageDrain|BM_DirectHandlerCall|"
  "LoginRoadPages|BM_CeguiStringToAnsi|BM_RawIconv|"
  "FontSystemGlyphs|BM_FontSystemFont|BM_CEGUIFreeTypeFont|gl"
  "DisplayLayerFrame|BM_DisplayLayerFrame|BM_BareOgreFrame|gl"
  "HtmlChatAppend|BM_HtmlCtrlChatAppend|BM_ListboxChatAppend|"
)

programs=("$@")
if [ ${#programs[@]} -eq 0 ]; then
  for p in "${pairs[@]}"; do
    name="${p%%|*}"
    [[ " ${programs[*]-} " == *" $name "* ]] || programs+=("$name")
  done
fi

mkdir -p "$out"
[ $report_only -eq 1 ] || : > "$out/load.txt"
for name in "${programs[@]}"; do
  [ $report_only -eq 0 ] || break
  exe="$bin/bench_$name"
  if [ ! -x "$exe" ]; then
    echo "run-speed: $exe is not built" >&2
    exit 1
  fi
  run=("$exe")
  for p in "${pairs[@]}"; do
    if [[ "$p" == "$name|"*"|gl" ]]; then
      run=(xvfb-run -a -s "-screen 0 1280x1024x24" "$exe")
      break
    fi
  done
  echo "$name before: $(cut -d' ' -f1-3 /proc/loadavg)" >> "$out/load.txt"
  echo "== bench_$name" >&2
  # Benchmarks that write into the current folder do it in a scratch one.
  (cd "$(mktemp -d)" && "${run[@]}" --benchmark_repetitions="$reps" \
    --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true \
    --benchmark_format=console --benchmark_out_format=json --benchmark_out="$out/$name.json") >&2
  echo "$name after: $(cut -d' ' -f1-3 /proc/loadavg)" >> "$out/load.txt"
done

printf '%s\n' "${pairs[@]}" > "$out/pairs.txt"
python3 - "$out" "${programs[@]}" <<'EOF' | tee "$out/ratios.txt"
import json, os, sys

out, wanted = sys.argv[1], set(sys.argv[2:])
medians = {}
for name in sorted(wanted):
    with open(os.path.join(out, name + ".json")) as f:
        data = json.load(f)
    medians[name] = {
        b["run_name"]: (b["real_time"], b["cpu_time"])
        for b in data["benchmarks"]
        if b.get("aggregate_name") == "median"
    }
    print("# %s: %s" % (name, data["context"]["date"]))

for line in open(os.path.join(out, "pairs.txt")).read().split():
    program, ours, peer, _ = line.split("|")
    if program not in wanted:
        continue
    runs = medians[program]
    for run, (ours_real, ours_cpu) in sorted(runs.items()):
        head, _, args = run.partition("/")
        if head != ours:
            continue
        # The peer runs with the same arguments, or once for every variant of ours.
        match = runs.get(peer + ("/" + args if args else "")) or runs.get(peer)
        if not match:
            print("%-18s %-60s no peer" % (program, run))
            continue
        print("%-18s %-60s wall %5.2f  cpu %5.2f" % (program, run, match[0] / ours_real, match[1] / ours_cpu))
EOF
echo "load averages (1, 5, 15 min) around each program:"
cat "$out/load.txt"
