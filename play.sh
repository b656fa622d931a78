#!/usr/bin/env bash
# Sets up, builds, starts the local stand-in game server and runs the client
# on the bundled sample client folder. Quit with the window's close button or Ctrl+C.
set -euo pipefail
cd "$(dirname "$0")"

bash setup.sh
cmake --preset debug >/dev/null
cmake --build --preset debug --target korvellin-client korv-standin-server korv-launcher client_data

build=build/debug
play="$build/play"
# A fresh copy, so logs and settings written while playing stay out of the build.
rm -rf "$play"
cp -r "$build/data" "$play"
mkdir -p "$play/log"

"$build/tools/standin-server/korv-standin-server" --port 8666 --record "$play/log/server-record.txt" &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT

"$build/bin/korvellin-client" --data "$play"
