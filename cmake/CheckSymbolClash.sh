#!/bin/sh
# Fails when one of our libraries defines a symbol in namespace NS that the library
# it builds on also defines: a second definition of that library's class or function.
# Usage: CheckSymbolClash.sh NS base-library.so our-lib...
# Weak symbols on both sides are the base library's inline code emitted where it is used;
# any other symbol defined on both sides is a clash.
set -eu
ns=$1
base=$2
shift
shift
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# "<kind>|<demangled name>" for the defined symbols that mention namespace NS;
# kind n/N are debug and comdat-section entries, no definitions.
list() {
  nm -C --defined-only "$@" 2>/dev/null |
    awk '/^[0-9a-fA-F]+ [A-Za-z] / && $2 != "n" && $2 != "N" { kind = $2; sub(/^[0-9a-fA-F]+ [A-Za-z] /, ""); print kind "|" $0 }' |
    grep -E "\|(.* )?$ns::" | sort -u || true
}

list -D "$base" > "$tmp/base"
: > "$tmp/ours"
for lib in "$@"; do
  list "$lib" >> "$tmp/ours"
done

if awk -F'|' '
  function weak(k) { return k == "W" || k == "V" || k == "w" || k == "v" || k == "u" }
  NR == FNR { base[substr($0, index($0, "|") + 1)] = $1; next }
  {
    name = substr($0, index($0, "|") + 1)
    if ((name in base) && !(weak($1) && weak(base[name]))) { print "clash: " name; bad = 1 }
  }
  END { exit bad }
' "$tmp/base" "$tmp/ours"; then
  echo "no clash: $(cut -d'|' -f2- "$tmp/ours" | sort -u | wc -l) symbols in namespace $ns checked"
else
  exit 1
fi
