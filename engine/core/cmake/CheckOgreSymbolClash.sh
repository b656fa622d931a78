#!/bin/sh
# Fails when an engine library defines a symbol in namespace Ogre that libOgreMain
# also defines: a second definition of an OGRE class or function.
# Usage: CheckOgreSymbolClash.sh libOgreMain.so engine-lib...
# Weak symbols on both sides are OGRE's own inline code emitted where it is used;
# any other symbol defined on both sides is a clash.
set -eu
ogre=$1
shift
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# "<kind>|<demangled name>" for the defined symbols that mention namespace Ogre.
list() {
  nm -C --defined-only "$@" 2>/dev/null |
    awk '/^[0-9a-fA-F]+ [A-Za-z] / { kind = $2; sub(/^[0-9a-fA-F]+ [A-Za-z] /, ""); print kind "|" $0 }' |
    grep -E '\|(.* )?Ogre::' | sort -u || true
}

list -D "$ogre" > "$tmp/ogre"
: > "$tmp/ours"
for lib in "$@"; do
  list "$lib" >> "$tmp/ours"
done

if awk -F'|' '
  function weak(k) { return k == "W" || k == "V" || k == "w" || k == "v" || k == "u" }
  NR == FNR { ogre[substr($0, index($0, "|") + 1)] = $1; next }
  {
    name = substr($0, index($0, "|") + 1)
    if ((name in ogre) && !(weak($1) && weak(ogre[name]))) { print "clash: " name; bad = 1 }
  }
  END { exit bad }
' "$tmp/ogre" "$tmp/ours"; then
  echo "no clash: $(cut -d'|' -f2- "$tmp/ours" | sort -u | wc -l) engine symbols in namespace Ogre checked"
else
  exit 1
fi
