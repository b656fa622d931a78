#!/usr/bin/env bash
# Sets up, builds, starts the local stand-in log-in road (log-in server and two
# line servers) and runs the client through the launcher on the bundled sample
# client folder. Quit with the window's close button or Ctrl+C.
set -euo pipefail
cd "$(dirname "$0")"

bash setup.sh
cmake --preset debug >/dev/null
cmake --build --preset debug --target korvellin-client korv-standin-server korv-launcher client_data

build=build/debug
root="$build/play"
play="$root/client"
# A fresh copy, so logs and settings written while playing stay out of the build.
# The client folder sits below a root whose config/version.ini names the version.
rm -rf "$root"
mkdir -p "$root/config"
cp -r "$build/data" "$play"
mkdir -p "$play/log"
printf '[VERSION]\nversion=1.0.3\n' > "$root/config/version.ini"

"$build/tools/standin-server/korv-standin-server" --port 8666 \
  --login-road tools/standin-server/scenarios/login-road.txt --world tools/standin-server/scenarios/world.txt &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT

"$build/tools/launcher/korv-launcher" --dir "$play" --ip 127.0.0.1 --port 8666 --server "华东电信一区" \
  -- "$PWD/$build/bin/korvellin-client"
