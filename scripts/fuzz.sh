#!/usr/bin/env bash
# Builds the libFuzzer targets in the sanitized build (clang 16, build-sanitize; see
# scripts/configure.sh) and runs each for a bounded time (VORN_FUZZ_SECONDS, default 20) from its
# seeds and with its dictionary, as many at once as there are cores. Fails on any finding.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

bash scripts/setup.sh
seconds=${VORN_FUZZ_SECONDS:-20}
build=${VORN_BUILD_DIR:-build-sanitize}

source "$root/scripts/configure.sh"
configure_build "$build" 1
cmake --build "$build" -j"$(nproc)" --target fuzz_all

# The dictionary of each target that reads a markup language or a query.
declare -A dictionaries=(
  [fuzz_htmltext]=html [fuzz_moviemanifest]=xml [fuzz_versionlist]=xml [fuzz_gameconfig]=xml
  [fuzz_sceneconfig]=xml [fuzz_dueltable]=xml [fuzz_missiontable]=xml [fuzz_rolebmd]=xml [fuzz_framelist]=xml
  [fuzz_bossactions]=xml
  [fuzz_deploytype]=xml [fuzz_dramascript]=xml [fuzz_familyconfig]=xml
  [fuzz_familyincense]=xml [fuzz_familyguardtype]=xml
  [fuzz_devserverquery]=query
)

# The longest input of each target whose readers' caps lie past libFuzzer's default of 4096
# bytes: counts of report actions, missions, quests, container items and town players, text
# and element caps of the strip, template, drama, frame-list and sprite-sheet readers.
declare -A max_lengths=(
  [fuzz_warreport]=65536 [fuzz_duelreplies]=65536 [fuzz_missionreplies]=65536
  [fuzz_framerouter]=65536 [fuzz_socketframes]=65536 [fuzz_longsession]=65536
  [fuzz_stripheader]=65536 [fuzz_missiontemplate]=65536 [fuzz_dramascript]=1048576
  [fuzz_framelist]=65536 [fuzz_rolebmd]=65536 [fuzz_questreply_507]=65536
  [fuzz_customerservice]=65536 [fuzz_townreply_104]=16384 [fuzz_movie]=262144
)
for reply in 201 200 202 203 208 214 143; do max_lengths[fuzz_itemmessage_$reply]=16384; done

sanitizer_options

# Fuzzes one target; on a finding prints the end of its log and fails.
fuzz_one() {
  local target=$1 name corpus
  name=$(basename "$target")
  corpus="$build/corpus/$name"
  mkdir -p "$corpus"
  local seeds=() options=()
  [ -d "fuzz/seeds/$name" ] && seeds=("fuzz/seeds/$name")
  [ -n "${dictionaries[$name]:-}" ] && options=(-dict="fuzz/dicts/${dictionaries[$name]}.dict")
  [ -n "${max_lengths[$name]:-}" ] && options+=(-max_len="${max_lengths[$name]}")
  echo "fuzzing $name for ${seconds}s"
  "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=0 -artifact_prefix="$build/$name-" \
    "${options[@]}" "$corpus" "${seeds[@]}" 2>"$build/$name.log" || { echo "finding in $name:"; tail -50 "$build/$name.log"; return 1; }
}

# The targets run side by side, one a core.
source "$root/scripts/pool.sh"
for target in "$build"/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  pool_add fuzz_one "$target"
done
pool_end || exit 1
echo "fuzzing finished without a finding"
