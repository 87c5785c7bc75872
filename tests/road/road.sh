#!/usr/bin/env bash
# The player's road, run as processes: the development server and the headless client that
# plays each input file of this folder in name order, as one new player whose account and
# storage carry over from run to run. A run holds when the client exits 0, its log has no
# contained fault, failed reply or null child, and the server's log has no HTTP 404. A line
# "# devserver: OPTIONS" of an input file gives the server more options for that run.
#
# usage: bash tests/road/road.sh [BUILD_DIR [SHOTS_DIR]]
# BUILD_DIR (default build) holds the built vorn, vorn-devserver and assets; the screenshots
# and logs of each run stay in SHOTS_DIR/<run>/ (default BUILD_DIR/road). Exits 1 when a run
# fails. VORN_ROAD_ONLY, an extended regular expression, runs only the runs whose names match it
# (say "^(01-create|31-fatecard)$" for one feature's run on a new account).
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
# Bounds: a client run, the server's start, and the whole road.
client_seconds=${VORN_ROAD_SECONDS:-150}
road_end=$((SECONDS + ${VORN_ROAD_TOTAL:-1500}))

rm -rf "$out"
mkdir -p "$out"
out=$(cd "$out" && pwd)
uid="road-$$-$RANDOM"

server_pid=""
stop_server() {
  [ -n "$server_pid" ] || return 0
  kill -TERM "$server_pid" 2>/dev/null
  wait "$server_pid" 2>/dev/null
  server_pid=""
}
trap stop_server EXIT

# Starts the server for one run of the input file; sets http and game to its ports.
start_server() {
  local dir=$1 input=$2
  local -a more
  read -r -a more <<<"$(sed -n 's/^# devserver: //p' "$input")"
  "$server" --http-port 0 --game-port 0 --resources "$assets" --db "$out/accounts.sqlite" \
    --log "$dir/devserver.log" --settings "$settings" --walkers 3 --duel-activity 18 "${more[@]}" \
    >"$dir/devserver.out" 2>"$dir/devserver.err" &
  server_pid=$!
  local ports=""
  for _ in $(seq 100); do
    ports=$(head -n 1 "$dir/devserver.out" 2>/dev/null)
    [ -n "$ports" ] && break
    kill -0 "$server_pid" 2>/dev/null || break
    sleep 0.1
  done
  http=$(sed -n 's/.*http=\([0-9]*\).*/\1/p' <<<"$ports")
  game=$(sed -n 's/.*game=\([0-9]*\).*/\1/p' <<<"$ports")
  [ -n "$http" ] && [ -n "$game" ]
}

# The reasons a finished run fails, one a line; nothing when it holds.
faults() {
  local dir=$1 status=$2
  [ "$status" = 0 ] || echo "the client exited $status"
  grep -a -n -E -e "contained fault" -e "reply [0-9]+ failed:" -e "Parameter child must be non-null" \
    "$dir/client.log" | sed 's/^/client.log:/'
  grep -a -n -e " -> 404" "$dir/devserver.log" | sed 's/^/devserver.log:/'
}

failed=0
for input in "$here"/*.input; do
  name=$(basename "$input" .input)
  [[ $name =~ ${VORN_ROAD_ONLY:-.} ]] || continue
  dir="$out/$name"
  mkdir -p "$dir"
  left=$((road_end - SECONDS))
  if [ "$left" -le 10 ]; then
    echo "road: $name not run, the road's time is up"
    failed=1
    continue
  fi
  if ! start_server "$dir" "$input"; then
    echo "road: $name: the development server did not start"
    cat "$dir/devserver.err"
    failed=1
    stop_server
    continue
  fi
  sed "0,/{/s//{\"web_port\": $http, /" "$settings" >"$dir/settings.json"
  limit=$((left < client_seconds ? left : client_seconds))
  timeout -k 5 "$limit" "$client" --headless --verbose --server "127.0.0.1:$game" \
    --resources "http://127.0.0.1:$http/" --package "$assets" --storage "$out/storage" \
    --settings "$dir/settings.json" --uid "$uid" --input "$input" \
    --screenshot "$dir/last.png" >"$dir/client.log" 2>&1
  status=$?
  stop_server
  reasons=$(faults "$dir" "$status")
  if [ -z "$reasons" ]; then
    echo "road: $name passed ($(find "$dir" -name '*.png' | wc -l) screenshots in $dir)"
  else
    echo "road: $name FAILED:"
    sed 's/^/  /' <<<"$reasons" | head -n 40
    grep -a "^vorn: " "$dir/client.log" | sed 's/^/  /' | head -n 5
    echo "  the client log's last lines:"
    grep -a -v "^ALSA lib" "$dir/client.log" | tail -n 12 | cut -c1-200 | sed 's/^/    /'
    failed=1
  fi
done
exit $failed
