#!/bin/sh
# Runs the model builder into a fresh folder and compares every file with the committed ones.
set -e
builder="$1"; committed="$2"; out="$3"
rm -rf "$out"; mkdir -p "$out"
(cd "$out" && "$builder" "$out")
status=0
for f in "$out"/*; do
  name=$(basename "$f")
  case "$name" in *.log) continue ;; esac
  if ! cmp -s "$f" "$committed/$name"; then echo "differs or missing: $name"; status=1; fi
done
for f in "$committed"/*; do
  [ -e "$out/$(basename "$f")" ] || { echo "no longer written: $(basename "$f")"; status=1; }
done
exit $status
