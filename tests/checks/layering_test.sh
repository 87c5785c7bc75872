#!/usr/bin/env bash
# The layering check on a tiny tree in a temporary folder: it passes on a tree that keeps its
# rules and fails, naming file:line, on every forbidden include and every fault of its rules.
set -euo pipefail
check="$(cd "$(dirname "$0")" && pwd)/layering.sh"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
failures=0

put() {  # put FILE LINE...: writes the lines into the tree's file
  local file=$tree/$1
  shift
  mkdir -p "$(dirname "$file")"
  printf '%s\n' "$@" >"$file"
}

# expect RC PATTERN [RULES]: the check exits RC and prints a line matching PATTERN.
expect() {
  local rc=0 out
  out=$(bash "$check" "$tree" "${3:-$tree/layers.txt}" 2>&1) || rc=$?
  if [ "$rc" != "$1" ] || ! grep -qE -- "$2" <<<"$out"; then
    echo "FAIL: expected exit $1 and /$2/, got exit $rc:"
    echo "$out"
    failures=$((failures + 1))
  fi
}

rules() { put layers.txt 'base = platform core' "$@"; }
standard_rules() {
  rules 'platform: platform' 'core: base' 'items: base' 'town: base' \
    'town + items: the town shows item tips'
}

put src/platform/core/Loop.h '#pragma once' '#include "platform/core/Timer.h"'
put src/core/Engine.cpp '#include "core/Engine.h"' '#include "platform/core/Loop.h"'
put src/items/Item.cpp '#include "items/Item.h"' '#include "core/Engine.h"'
put src/town/Town.cpp '#include "town/Town.h"' '  #  include "items/Item.h"' '#include <vector>'
standard_rules
expect 0 '^layering ok$'

put src/items/Item.cpp '#include "items/Item.h"' '#include "core/Engine.h"' '#include "town/Town.h"'
put src/platform/core/Loop.h '#pragma once' '#include "core/Engine.h"'
expect 1 '^src/items/Item.cpp:3: "town/Town.h": items may include only items platform core$'
expect 1 '^src/platform/core/Loop.h:2: "core/Engine.h": platform may include only platform$'

put src/items/Item.cpp '#include "items/Item.h"' '#include "Item.h"'
put src/platform/core/Loop.h '#pragma once'
expect 1 '^src/items/Item.cpp:2: "Item.h": includes are relative to src/$'
put src/items/Item.cpp '#include "items/Item.h"'
expect 0 '^layering ok$'

# Faults of the rules themselves.
rules 'platform: platform' 'core: base' 'items: base' 'town: base items'
expect 1 'town stands on items, which is no base layer'
rules 'platform: platform' 'core: base' 'items: base' 'town: base' 'town + items:'
expect 1 "no reason for town's further folders"
rules 'platform: platform' 'core: base' 'items: base' 'town + items: tips' 'town: base'
expect 1 'town has further folders before its own line'
rules 'platform: platform' 'core: base' 'items: base'
expect 1 '^src/town: no line in '
rules 'platform: platform' 'core: base' 'items: base' 'town: *' 'town items'
expect 1 'not a rule: town items'

# A folder that may include every folder.
put src/items/Item.cpp '#include "items/Item.h"' '#include "town/Town.h"'
rules 'platform: platform' 'core: base' 'items: *' 'town: base' 'town + items: tips'
expect 0 '^layering ok$'

# The base reaches no feature, by a further folder or by every folder; it may reach the base.
put src/items/Item.cpp '#include "items/Item.h"'
rules 'platform: platform' 'core: base' 'items: base' 'town: base' 'core + town items: hooks'
expect 1 "layers.txt:6: core is a base layer and may include no feature folder \\(town\\)"
expect 1 "core is a base layer and may include no feature folder \\(items\\)"
rules 'platform: platform' 'core: *' 'items: base' 'town: base'
expect 1 'layers.txt:3: core is a base layer and may not include every folder'
rules 'platform: platform' 'platform + core: the loop logs' 'core: base' 'items: base' 'town: base' \
  'town + items: tips'
expect 0 '^layering ok$'

# The tree's own rules: the toolkit includes no feature folder.
put src/core/Engine.cpp '#include "core/Engine.h"'
put src/town/Town.cpp '#include "town/Town.h"'
put src/ui/Image.cpp '#include "launcher/File.h"' '#include "items/Item.h"'
expect 1 '^src/ui/Image.cpp:2: "items/Item.h": ui may include only ' "$(dirname "$check")/layers.txt"
put src/ui/Image.cpp '#include "launcher/File.h"'
expect 0 '^layering ok$' "$(dirname "$check")/layers.txt"

exit $((failures > 0))
