#!/bin/sh
# Runs the builder into a fresh folder and compares what it writes with the committed file.
set -e
builder="$1"; committed="$2"; out="$3"
rm -rf "$out"; mkdir -p "$out"
"$builder" "$out"
cmp "$out/HeadPanels.uiAnimXml" "$committed/HeadPanels.uiAnimXml"
