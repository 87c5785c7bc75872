# Sourced by the scripts that run in phases. phase NAME CMD... runs CMD and prints the time it
# took as "phase NAME: N s" (also when it fails), returning CMD's status.
phase() {
  local name=$1 start=$SECONDS status=0
  shift
  "$@" || status=$?
  echo "phase $name: $((SECONDS - start)) s$([ "$status" = 0 ] || echo " (failed, $status)")"
  return $status
}
