#!/bin/sh
# Fails when an engine library defines a symbol in namespace Ogre that libOgreMain
# also defines. Usage: CheckOgreSymbolClash.sh libOgreMain.so engine-lib...
exec sh "$(dirname "$0")/../../../cmake/CheckSymbolClash.sh" Ogre "$@"
