#!/usr/bin/env bash
# Sets up the machine, builds the debug tree and runs every test (unit, gl, e2e),
# then the unit tests again under AddressSanitizer + UBSan.
set -euo pipefail
cd "$(dirname "$0")"

bash setup.sh

jobs="$(nproc)"
cmake --preset debug >/dev/null
cmake --build --preset debug -j "$jobs"
# gl and e2e tests need a display: give them a virtual one. The gl tests share one
# software-rendered display: one at a time, so no window covers another one being read back.
xvfb-run -a -s "-screen 0 1280x1024x24" ctest --preset debug -j "$jobs" -LE gl
xvfb-run -a -s "-screen 0 1280x1024x24" ctest --preset debug -j 1 -L gl

# The sanitizer tree doubles the build; on a machine of fewer than 4 cores it
# runs only when asked (KORV_ASAN=1), so the whole run stays short.
run_asan=1
if [ "${KORV_SKIP_ASAN:-0}" = 1 ]; then run_asan=0; fi
if [ "$jobs" -lt 4 ] && [ "${KORV_ASAN:-0}" != 1 ]; then run_asan=0; echo "test.sh: $jobs cores, sanitizer tree skipped (KORV_ASAN=1 runs it)"; fi
if [ "$run_asan" = 1 ]; then
  cmake --preset asan >/dev/null
  cmake --build --preset asan -j "$jobs"
  ctest --preset asan -j "$jobs"
fi
