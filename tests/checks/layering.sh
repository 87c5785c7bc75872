#!/usr/bin/env bash
# The runtime layer never includes the game's headers: every project include under
# src/platform/ must name a header under platform/.
set -euo pipefail
root=${1:?usage: layering.sh SOURCE_ROOT}
bad=$(grep -rnE '^\s*#\s*include\s*"' "$root/src/platform" --include='*.h' --include='*.cpp' \
  | grep -vE '#\s*include\s*"platform/' || true)
if [ -n "$bad" ]; then
  echo "src/platform/ includes headers outside platform/:"
  echo "$bad"
  exit 1
fi
echo "layering ok"
