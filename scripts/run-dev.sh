#!/usr/bin/env bash
# Builds the client and the development server, starts the server on free loopback ports
# and runs the client against it; stops both when the client ends. Without a display the
# client runs headless and writes screenshots to build/run/ (screen.png and a numbered series).
# VORN_UID picks the user (default 1001), VORN_QUIT_AFTER the seconds to run headless (12).
# Extra arguments go to the client (see `build/app/vorn --help`).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

bash scripts/setup.sh
source scripts/configure.sh
configure_build build 0
cmake --build build -j"$(nproc)" --target vorn vorn-devserver movies shield videos

run=build/run
mkdir -p "$run"
# The development settings: the client and the server share its login signing key.
settings=assets/dev/settings.json
server_out="$run/devserver.out"
build/tools/devserver/vorn-devserver --http-port 0 --game-port 0 --resources build/assets \
  --db "$run/accounts.sqlite" --log "$run/devserver.log" --settings "$settings" \
  >"$server_out" 2>"$run/devserver.err" &
server=$!
trap 'kill -TERM "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true' EXIT

ports=""
for _ in $(seq 100); do
  ports=$(head -n 1 "$server_out" 2>/dev/null || true)
  [ -n "$ports" ] && break
  kill -0 "$server" 2>/dev/null || { cat "$run/devserver.err"; exit 1; }
  sleep 0.1
done
http=$(sed -n 's/.*http=\([0-9]*\).*/\1/p' <<<"$ports")
game=$(sed -n 's/.*game=\([0-9]*\).*/\1/p' <<<"$ports")
[ -n "$http" ] && [ -n "$game" ] || { echo "the development server did not start"; exit 1; }
echo "development server: http=$http game=$game (log: $run/devserver.log)"

# The client's settings are the development ones with the server's HTTP port, which also
# answers the customer-service requests of the game host.
sed "0,/{/s//{\"web_port\": $http, /" "$settings" >"$run/settings.json"
args=(--server "127.0.0.1:$game" --resources "http://127.0.0.1:$http/" --storage "$run/storage"
      --settings "$run/settings.json" --uid "${VORN_UID:-1001}")
if [ -z "${DISPLAY:-}" ]; then
  args+=(--headless --quit-after "${VORN_QUIT_AFTER:-12}" --screenshot "$run/screen.png"
         --screenshot-every 2)
fi
build/app/vorn "${args[@]}" "$@"
status=$?
[ -z "${DISPLAY:-}" ] && echo "screenshots: $run/screen.png and $run/screen-*.png"
exit $status
