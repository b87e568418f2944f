#!/usr/bin/env bash
# src/app is the top of the program: no other file under src includes it; the windows below reach the
# main frame through uikit/commandFrame.h. src/uikit sits below every ui/ folder and includes none.
set -u
root="$1"
[ -d "$root/src/app" ] && [ -d "$root/src/uikit" ] || { echo "no src/app and src/uikit under $root"; exit 1; }
include='^[[:space:]]*#[[:space:]]*include[[:space:]]*["<](\.\./)*'
bad=$(
    grep -rnE --include='*.h' --include='*.cpp' "${include}app/" "$root/src" | grep -v "^$root/src/app/"
    grep -rnE --include='*.h' --include='*.cpp' "${include}[a-z]+/ui/" "$root/src/uikit"
)
[ -z "$bad" ] || { printf '%s\n' "$bad"; echo "only src/app includes src/app; src/uikit includes no ui/ folder"; exit 1; }
