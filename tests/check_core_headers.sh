#!/usr/bin/env bash
# Core headers are compiled both as cp932 (core) and as UTF-8 (screen layers), so a non-ASCII string
# literal in one would have two different byte forms. Comments may hold any text.
set -u
src="$1"
status=0
while IFS= read -r -d '' f; do
  case "$f" in */ui/*|*/canvas/*|*/app/*) continue ;; esac
  hits=$(sed -e 's://.*$::' "$f" | grep -n -P '[^\x00-\x7F]' || true)
  if [ -n "$hits" ]; then
    echo "$f has non-ASCII text outside comments:"
    echo "$hits"
    status=1
  fi
done < <(find "$src" -name '*.h' -print0)
exit $status
