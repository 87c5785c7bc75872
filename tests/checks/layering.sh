#!/usr/bin/env bash
# Every project include under src/ names a folder that the including file's top folder may
# include, by the allow-list (layers.txt beside this script unless another is given; its head
# describes the format); a base layer may include base layers only. Lists every offending
# include and every fault of the list, then exits 1.
set -euo pipefail
root=${1:?usage: layering.sh SOURCE_ROOT [RULES]}
rules=${2:-$(dirname "$0")/layers.txt}
folders=$(find "$root/src" -mindepth 1 -maxdepth 1 -type d -printf '%f ')
includes=$(cd "$root" && grep -rnE '^\s*#\s*include\s*"' src \
  --include='*.h' --include='*.hpp' --include='*.cpp' --include='*.inl' || true)

awk -v folders="$folders" -v rules="$rules" '
function fault(text) { print text; ++faults }
function rulesFault(text) { fault(rules ":" FNR ": " text) }
function trim(text) { gsub(/^[ \t]+|[ \t]+$/, "", text); return text }
function allow(folder, other) {
  if ((folder, other) in allowed) return
  allowed[folder, other] = 1
  may[folder] = may[folder] " " other
}

# The rules: the base layers, each folder'"'"'s own line, its further folders with reasons.
FNR == NR {
  if ($0 ~ /^[ \t]*(#|$)/) next
  if (match($0, /^[a-z]+[ \t]*\+[^:]*:/)) {
    split(substr($0, 1, RLENGTH - 1), sides, "+")
    folder = trim(sides[1])
    if (trim(substr($0, RLENGTH + 1)) == "") rulesFault("no reason for " folder "'"'"'s further folders")
    if (!(folder in stands)) rulesFault(folder " has further folders before its own line")
    count = split(sides[2], others, " ")
    if (count == 0) rulesFault("no further folders for " folder)
    for (i = 1; i <= count; ++i) {
      allow(folder, others[i])
      further[folder, others[i]] = FNR
    }
  } else if (match($0, /^base[ \t]*=/)) {
    count = split(substr($0, RLENGTH + 1), layers, " ")
    for (i = 1; i <= count; ++i) {
      base[layers[i]] = 1
      baseOrder = baseOrder " " layers[i]
    }
  } else if (match($0, /^[a-z]+[ \t]*:/)) {
    folder = trim(substr($0, 1, RLENGTH - 1))
    if (folder in stands) rulesFault(folder " has two lines")
    stands[folder] = 1
    allow(folder, folder)
    count = split(substr($0, RLENGTH + 1), layers, " ")
    for (i = 1; i <= count; ++i) {
      if (layers[i] == "*") {
        every[folder] = FNR
      } else if (layers[i] == "base") {
        split(baseOrder, baseLayers, " ")
        for (j = 1; j in baseLayers; ++j) allow(folder, baseLayers[j])
      } else if (layers[i] in base || layers[i] == folder) {
        allow(folder, layers[i])
      } else {
        rulesFault(folder " stands on " layers[i] ", which is no base layer: give it a reason")
      }
    }
  } else {
    rulesFault("not a rule: " $0)
  }
  next
}

# The includes, as grep -n prints them: FILE:LINE:TEXT.
{
  split($0, place, ":")
  split(place[1], parts, "/")
  folder = parts[2]
  match($0, /"[^"]*"/)
  header = substr($0, RSTART + 1, RLENGTH - 2)
  target = index(header, "/") ? substr(header, 1, index(header, "/") - 1) : ""
  where = place[1] ":" place[2] ": \"" header "\": "
  if (!(folder in stands)) next
  if (target == "") {
    fault(where "includes are relative to src/")
  } else if (!((folder, target) in allowed || folder in every)) {
    fault(where folder " may include only" may[folder])
  }
}

END {
  # The base reaches no feature: a base layer'"'"'s further folders are base layers too.
  for (pair in further) {
    split(pair, sides, SUBSEP)
    if (sides[1] in base && !(sides[2] in base)) {
      print rules ":" further[pair] ": " sides[1] " is a base layer and may include no feature folder (" sides[2] ")"
      ++faults
    }
  }
  for (folder in every) {
    if (folder in base) {
      print rules ":" every[folder] ": " folder " is a base layer and may not include every folder"
      ++faults
    }
  }
  count = split(folders, present, " ")
  for (i = 1; i <= count; ++i) {
    if (!(present[i] in stands)) fault("src/" present[i] ": no line in " rules)
  }
  if (faults) exit 1
  print "layering ok"
}
' "$rules" - <<<"$includes"
