#!/usr/bin/env bash
# Measures the client's memory and idle CPU on a scripted road against the development
# server: resident memory (VmRSS, and its peak VmHWM) of a new player at level 1 in the town,
# then of one client process at level 46 after about 20 windows, after about 55 windows and
# 4 battles, and back in town after a mission, then the CPU it spends over 30 s idle in the
# empty town (in % of one core).
#
# usage: bash scripts/memory.sh [BUILD_DIR]   (default build; vorn, vorn-devserver and the
# assets built). Headless by default; VORN_MEMORY_DISPLAY=:N runs the client in a window on
# that X display instead (say an Xvfb :97). The runs' logs and screenshots stay in
# BUILD_DIR/memory/.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd) || exit 1
out=$build/memory
client=$build/app/vorn
server=$build/tools/devserver/vorn-devserver
settings=$root/assets/dev/settings.json
assets=$build/assets
road=$root/tests/road
idle_seconds=30
rm -rf "$out"
mkdir -p "$out"
uid="memory-$$"
ticks=$(getconf CLK_TCK)
failed=0
source "$root/scripts/devserver.sh"

# Joins input files into one, each part's times moved after the end of the one before; the
# parts' quits, resident memory steps and comments are dropped. Arguments: files, or "shot NAME"
# and "idle MS" steps.
join_inputs() {
  local offset=0 part
  for part in "$@"; do
    case $part in
      shot\ *) echo "$offset $part"; offset=$((offset + 100)) ;;
      idle\ *) offset=$((offset + ${part#idle })) ;;
      *)
        awk -v at="$offset" '/^[0-9]/ && $2 != "quit" && $2 != "resident" { $1 += at; print }' "$part"
        offset=$(awk -v at="$offset" '/^[0-9]/ && $2 != "quit" { last = $1 }
          END { print at + last + 1000 }' "$part")
        ;;
    esac
  done
  echo "$offset quit"
}

# The kB of a status field of the process.
status_kb() { awk -v f="$2:" '$1 == f { print $2 }' "/proc/$1/status"; }
# The process's user and system clock ticks so far.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# Plays INPUT in DIR; at each shot named mem-NAME prints the memory figures, and between the
# shots idle-start and idle-end the CPU spent.
measure() {
  local dir=$1 input=$2
  local -a mode=(--headless)
  [ -n "${VORN_MEMORY_DISPLAY:-}" ] && mode=()
  DISPLAY=${VORN_MEMORY_DISPLAY:-} "$client" "${mode[@]}" --verbose --server "127.0.0.1:$game" \
    --resources "http://127.0.0.1:$http/" --package "$assets" --storage "$out/storage" \
    --settings "$dir/settings.json" --uid "$uid" --input "$input" \
    --screenshot "$dir/last.png" >"$dir/client.log" 2>&1 &
  local pid=$! seen="" name start_ticks start_time
  while kill -0 "$pid" 2>/dev/null; do
    for shot in "$dir"/mem-*.png; do
      [ -e "$shot" ] || continue
      name=$(basename "$shot" .png)
      case " $seen " in *" $name "*) continue ;; esac
      seen="$seen $name"
      case $name in
        mem-idle-start) start_ticks=$(cpu_ticks "$pid"); start_time=$(date +%s.%N) ;;
        mem-idle-end)
          awk -v t="$(cpu_ticks "$pid")" -v s="$start_ticks" -v hz="$ticks" \
            -v a="$start_time" -v b="$(date +%s.%N)" \
            'BEGIN { printf "%-26s %5.1f %% of a core over %.0f s\n", "idle in town", 100 * (t - s) / hz / (b - a), b - a }'
          ;;
        *) printf '%-26s VmRSS %4d MB  VmHWM %4d MB  (RssAnon %4d MB)\n' "${name#mem-}" \
             $(($(status_kb "$pid" VmRSS) / 1024)) $(($(status_kb "$pid" VmHWM) / 1024)) \
             $(($(status_kb "$pid" RssAnon) / 1024)) ;;
      esac
    done
    sleep 0.2
  done
  wait "$pid"
  local status=$?
  [ "$status" = 0 ] || { echo "the client of $dir exited $status (see $dir/client.log)"; failed=1; }
}

mkdir -p "$out/level1" "$out/windows"
join_inputs "$road/01-create.input" "shot mem-level-1" "idle 2000" >"$out/level1/road.input"
devserver_start "$out/level1" "$out/accounts.sqlite"
measure "$out/level1" "$out/level1/road.input"
kill -TERM "$server_pid"; wait "$server_pid" 2>/dev/null

join_inputs "$road/53-function-bar.input" "$here/memory/round.input" "shot mem-windows-22" \
  "$here/memory/battles.input" "$here/memory/round.input" "$here/memory/round.input" \
  "$here/memory/round.input" "shot mem-windows-60-battles-4" "$road/54-mission-memory.input" \
  "idle 3000" "shot mem-windows-60-battles-4-mission" "idle 3000" "shot mem-idle-start" \
  "idle $((idle_seconds * 1000))" "shot mem-idle-end" "idle 2000" >"$out/windows/road.input"
devserver_start "$out/windows" "$out/accounts.sqlite" --least-level 46
measure "$out/windows" "$out/windows/road.input"
kill -TERM "$server_pid"; wait "$server_pid" 2>/dev/null
exit $failed
