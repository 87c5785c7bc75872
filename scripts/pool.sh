# Sourced by the scripts that run many programs side by side, one a core.
# pool_add CMD ARGS... starts CMD in the background, first waiting for a free core;
# pool_end waits for all and fails if any of them failed.
pool_jobs=$(nproc)
pool_running=0
pool_failed=0

pool_add() {
  "$@" &
  pool_running=$((pool_running + 1))
  if [ "$pool_running" -ge "$pool_jobs" ]; then
    wait -n || pool_failed=1
    pool_running=$((pool_running - 1))
  fi
}

pool_end() {
  while [ "$pool_running" -gt 0 ]; do
    wait -n || pool_failed=1
    pool_running=$((pool_running - 1))
  done
  [ "$pool_failed" = 0 ]
}
