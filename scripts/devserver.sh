# Sourced by the scripts that play the client against the development server.
# devserver_start DIR DB [OPTIONS...] starts vorn-devserver ($server) on free loopback ports with
# the resources of $assets, the accounts file DB and the settings $settings, its log and output in
# DIR; sets server_pid, http and game, writes DIR/settings.json (the settings with the server's
# web port) and fails when the ports did not come.
devserver_start() {
  local dir=$1 db=$2
  shift 2
  "$server" --http-port 0 --game-port 0 --resources "$assets" --db "$db" \
    --log "$dir/devserver.log" --settings "$settings" "$@" \
    >"$dir/devserver.out" 2>"$dir/devserver.err" &
  server_pid=$!
  local ports=""
  for _ in $(seq 300); do
    ports=$(head -n 1 "$dir/devserver.out" 2>/dev/null)
    [ -n "$ports" ] && break
    kill -0 "$server_pid" 2>/dev/null || break
    sleep 0.1
  done
  http=$(sed -n 's/.*http=\([0-9]*\).*/\1/p' <<<"$ports")
  game=$(sed -n 's/.*game=\([0-9]*\).*/\1/p' <<<"$ports")
  [ -n "$http" ] && [ -n "$game" ] || return 1
  sed "0,/{/s//{\"web_port\": $http, /" "$settings" >"$dir/settings.json"
}
