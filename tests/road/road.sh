#!/usr/bin/env bash
# The player's road, run as processes: the development server and the headless client that
# plays the input files of this folder. 01-create makes a new player first; then the runs go in
# lanes (lanes.txt): each lane starts from a copy of that new player (server file and storage),
# which carries over from run to run of the lane; a run that no lane names makes a lane of its
# own. Lanes run side by side. A run holds when the client exits 0, its log has no contained
# fault, failed reply or null child, and the server's log has no HTTP 404. A line
# "# devserver: OPTIONS" of an input file gives the server more options for that run, a line
# "# sanitizer: OPTIONS" its client more AddressSanitizer options in a sanitized build; a line
# "# peer: NAME" plays NAME.peer beside it as a second client, a new player of its own, which
# must hold too (its screenshots and log in the run's peer/ and peer.log).
#
# usage: bash tests/road/road.sh [BUILD_DIR [SHOTS_DIR]]
# BUILD_DIR (default build) holds the built vorn, vorn-devserver and assets; the screenshots
# and logs of each run stay in SHOTS_DIR/<run>/ (default BUILD_DIR/road). Exits 1 when a run
# fails. VORN_ROAD_ONLY, an extended regular expression, runs only the runs whose names match it,
# each lane still from the new player of 01-create (say "^31-fatecard$"). VORN_ROAD_JOBS lanes
# run at once (as many as there are cores by default: a lane mostly waits on its timed input).
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd) || exit 1
out=${2:-$build/road}
client="$build/app/vorn"
server="$build/tools/devserver/vorn-devserver"
assets="$build/assets"
settings="$root/assets/dev/settings.json"
# A sanitized build's programs report as the tests do.
source "$root/scripts/configure.sh"
sanitizer_options
for need in "$client" "$server"; do
  [ -x "$need" ] || { echo "road: $need is not built"; exit 1; }
done
# Bounds: a client run, and the whole road.
client_seconds=${VORN_ROAD_SECONDS:-150}
road_end=$((SECONDS + ${VORN_ROAD_TOTAL:-1500}))

rm -rf "$out"
mkdir -p "$out"
out=$(cd "$out" && pwd)
uid="road-$$-$RANDOM"

source "$root/scripts/devserver.sh"

# Starts the server of one run in DIR with the lane's accounts file and the input's options;
# sets server_pid, http and game and writes DIR/settings.json.
start_server() {
  local dir=$1 input=$2 db=$3
  local -a more
  read -r -a more <<<"$(sed -n 's/^# devserver: //p' "$input")"
  devserver_start "$dir" "$db" --walkers 3 --duel-activity 18 "${more[@]}"
}

stop_server() {
  kill -TERM "$server_pid" 2>/dev/null
  wait "$server_pid" 2>/dev/null
}

# Plays INPUT as player UID with STORAGE and the run's settings; its log is LOG, its
# screenshots land in SHOTS.
play() {
  local settings=$1 input=$2 id=$3 storage=$4 log=$5 shots=$6 limit=$7
  mkdir -p "$shots"
  ASAN_OPTIONS="$ASAN_OPTIONS$(sed -n 's/^# sanitizer: /:/p' "$input")" \
    timeout -k 5 "$limit" "$client" --headless --verbose --server "127.0.0.1:$game" \
    --resources "http://127.0.0.1:$http/" --package "$assets" --storage "$storage" \
    --settings "$settings" --uid "$id" --input "$input" \
    --screenshot "$shots/last.png" >"$log" 2>&1
}

# The reasons a finished client's run fails, one a line; nothing when it holds.
client_faults() {
  local log=$1 status=$2
  [ "$status" = 0 ] || echo "$(basename "$log" .log) exited $status"
  grep -a -n -E -e "contained fault" -e "reply [0-9]+ failed:" -e "Parameter child must be non-null" \
    "$log" | sed "s|^|$(basename "$log"):|"
}

# Runs one input of a lane; prints what it came to and returns 1 when it failed.
run_one() {
  local lane=$1 input=$2 dir=$3
  local name left limit peer status peer_status=0 peer_pid="" reasons
  name=$(basename "$input" .input)
  mkdir -p "$dir"
  left=$((road_end - SECONDS))
  if [ "$left" -le 10 ]; then
    echo "road: $name not run, the road's time is up"
    return 1
  fi
  if ! start_server "$dir" "$input" "$out/lanes/$lane/accounts.sqlite"; then
    echo "road: $name: the development server did not start"
    cat "$dir/devserver.err"
    stop_server
    return 1
  fi
  limit=$((left < client_seconds ? left : client_seconds))
  peer=$(sed -n 's/^# peer: //p' "$input")
  if [ -n "$peer" ]; then
    # The login cuts a user id to 40 bytes: the peer's stays short.
    play "$dir/settings.json" "$here/$peer.peer" "$uid-$lane-peer" "$out/lanes/$lane/peer-storage" \
      "$dir/peer.log" "$dir/peer" "$limit" &
    peer_pid=$!
  fi
  play "$dir/settings.json" "$input" "$uid" "$out/lanes/$lane/storage" "$dir/client.log" \
    "$dir" "$limit"
  status=$?
  if [ -n "$peer_pid" ]; then
    wait "$peer_pid"
    peer_status=$?
  fi
  stop_server
  reasons=$(
    client_faults "$dir/client.log" "$status"
    [ -z "$peer_pid" ] || client_faults "$dir/peer.log" "$peer_status"
    grep -a -n -e " -> 404" "$dir/devserver.log" | sed 's/^/devserver.log:/'
  )
  if [ -z "$reasons" ]; then
    echo "road: $name passed ($(find "$dir" -name '*.png' | wc -l) screenshots in $dir)"
    return 0
  fi
  echo "road: $name FAILED:"
  sed 's/^/  /' <<<"$reasons" | head -n 40
  grep -a -h "^vorn: " "$dir/client.log" "$dir/peer.log" 2>/dev/null | sed 's/^/  /' | head -n 5
  echo "  the client log's last lines:"
  grep -a -v "^ALSA lib" "$dir/client.log" | tail -n 12 | cut -c1-200 | sed 's/^/    /'
  return 1
}

# Plays a lane's runs in order, from a copy of the new player that 01-create left in the lane
# "new"; a failed run ends its lane. The lane's report is printed whole at its end.
run_lane() {
  local lane=$1
  shift
  local log="$out/lanes/$lane/report" failed=0 run
  mkdir -p "$out/lanes/$lane"
  [ "$lane" = new ] || cp -a "$out/lanes/new/accounts.sqlite" "$out/lanes/new/storage" "$out/lanes/$lane/"
  for run in "$@"; do
    if ! run_one "$lane" "$here/$run.input" "$out/$run" >>"$log" 2>&1; then
      failed=1
      break
    fi
  done
  cat "$log"
  return $failed
}

# The lanes: those of lanes.txt, then a lane for each run it does not name; only the runs that
# VORN_ROAD_ONLY matches.
declare -a lanes=()
declare -A named=([01-create]=1)
while read -r line; do
  line=${line%%#*}
  [ -n "${line// /}" ] || continue
  kept=""
  for run in $line; do
    [ -f "$here/$run.input" ] || { echo "road: lanes.txt names $run, which has no input"; exit 1; }
    named[$run]=1
    [[ $run =~ ${VORN_ROAD_ONLY:-.} ]] && kept="$kept $run"
  done
  [ -n "$kept" ] && lanes+=("$kept")
done <"$here/lanes.txt"
for input in "$here"/*.input; do
  run=$(basename "$input" .input)
  [ -n "${named[$run]:-}" ] && continue
  [[ $run =~ ${VORN_ROAD_ONLY:-.} ]] && lanes+=("$run")
done

run_lane new 01-create || exit 1
source "$root/scripts/pool.sh"
pool_jobs=${VORN_ROAD_JOBS:-$(nproc)}
for lane in "${lanes[@]}"; do
  read -r -a runs <<<"$lane"
  pool_add run_lane "${runs[0]}" "${runs[@]}"
done
pool_end
