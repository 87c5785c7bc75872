#!/usr/bin/env bash
# Makes the pictures in docs/ anew from the tree: builds the client, the development server and
# the end-to-end tests that write pictures, runs those tests, plays the road runs whose
# screenshots the README's window table shows, takes the login screen, and copies each picture
# into docs/ under the name the table uses. A picture that did not come fails the script and
# leaves the one in docs/ as it was.
#
# usage: bash scripts/docs-pictures.sh [BUILD_DIR]   (default build, configured by cmake)
# VORN_JOBS (default 8) builds that many at once and runs half as many tests; VORN_ROAD_JOBS
# (default 2) road lanes. About 5 minutes on a built tree (8 cores shared). The runs' logs stay in
# BUILD_DIR/docs-pictures/.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd) || exit 1
jobs=${VORN_JOBS:-8}
out=$build/docs-pictures
docs=$root/docs
rm -rf "$out"
mkdir -p "$out/e2e" "$out/login"
started=$SECONDS
failed=0

# The session tests that write pictures: the vorn_session_test blocks with SCREENSHOTS.
mapfile -t programs < <(awk '
  /^[[:space:]]*#/ { next }
  /vorn_session_test\(/ { name = $0; sub(/.*vorn_session_test\(/, "", name); sub(/[[:space:]].*/, "", name) }
  /SCREENSHOTS/ && name != "" { print name; name = "" }' "$root/tests/app/CMakeLists.txt")

echo "docs-pictures: building (${#programs[@]} end-to-end programs)"
if ! cmake --build "$build" -j "$jobs" --target vorn vorn-devserver movies videos shield \
  ui_widgets_tests \
  "${programs[@]}" >"$out/build.log" 2>&1; then
  echo "docs-pictures: the build failed, see $out/build.log"
  tail -n 20 "$out/build.log"
  exit 1
fi

# The end-to-end tests write their pictures next to themselves: old ones go first, so only
# pictures of this run are copied.
rm -f "$build"/tests/app/*.png
# Half as many at once as the build: their waits are bounded in real time. A program that fails
# runs once more on its own, as a loaded machine can make a wait run out.
echo "docs-pictures: running the end-to-end tests"
printf '%s\n' "${programs[@]}" |
  xargs -P "$(((jobs + 1) / 2))" -I{} sh -c '"$1/tests/app/$2" >"$3/e2e/$2.log" 2>&1 || echo "$2"' \
    _ "$build" {} "$out" >"$out/e2e/failed"
while read -r program; do
  "$build/tests/app/$program" >"$out/e2e/$program.log" 2>&1 ||
    echo "docs-pictures: $program failed twice, see $out/e2e/$program.log"
done <"$out/e2e/failed"
VORN_UI_SCREENSHOT_PNG="$out/ui-controls.png" "$build/tests/ui/ui_widgets_tests" \
  --gtest_filter='ScreenshotTest.*' >"$out/ui.log" 2>&1 ||
  echo "docs-pictures: the controls' picture test failed, see $out/ui.log"

# The road runs that the table's other pictures come from, each with the runs of its lane
# before it (lanes.txt), so it starts from what they leave.
echo "docs-pictures: playing the road"
VORN_ROAD_JOBS=${VORN_ROAD_JOBS:-2} \
  VORN_ROAD_ONLY='^(01-create|16-chat|17-family|18-familywar|25-npcshop|31-fatecard|32-cardroom|42-cardwindows|35-escort|36-dragon|37-pool|38-research|40-zhaocai|41-goal)$' \
  bash "$root/tests/road/road.sh" "$build" "$out/road" >"$out/road.log" 2>&1 ||
  echo "docs-pictures: a road run failed, see $out/road.log"

# The login screen as a player first sees it: the server there, no account given.
client=$build/app/vorn
server=$build/tools/devserver/vorn-devserver
assets=$build/assets
settings=$root/assets/dev/settings.json
source "$root/scripts/devserver.sh"
if devserver_start "$out/login" "$out/login/accounts.sqlite"; then
  timeout -k 5 60 "$client" --headless --server "127.0.0.1:$game" \
    --resources "http://127.0.0.1:$http/" --package "$assets" --storage "$out/login/storage" \
    --settings "$out/login/settings.json" --quit-after 3 --screenshot "$out/client-start.png" \
    >"$out/login/client.log" 2>&1 || echo "docs-pictures: the login screen's client failed"
  kill -TERM "$server_pid" 2>/dev/null
  wait "$server_pid" 2>/dev/null
else
  echo "docs-pictures: the development server did not start for the login screen"
fi

# docs/ name <- the picture made above.
declare -A source=(
  [client-start.png]=$out/client-start.png
  [ui-controls.png]=$out/ui-controls.png
  [card-pick.png]=$out/road/42-cardwindows/card-pick.png
  [dragon-caves.png]=$out/road/36-dragon/dragon-caves.png
  [dragon-king.png]=$out/road/36-dragon/dragon-king.png
  [family-clifford.png]=$out/road/17-family/family-clifford.png
  [family-donate.png]=$out/road/17-family/family-donate.png
  [family-guard.png]=$out/road/17-family/family-guard.png
  [family-incense.png]=$out/road/17-family/family-incense.png
  [familywar-bet.png]=$out/road/18-familywar/family-war-bet.png
  [familywar-bracket.png]=$out/road/18-familywar/family-war-bracket.png
  [familywar-record.png]=$out/road/18-familywar/family-war-record.png
  [friend.png]=$out/road/16-chat/friend.png
  [goal-chain.png]=$out/road/41-goal/goal-chain.png
  [npc-shop.png]=$out/road/25-npcshop/npc-shop.png
  [research.png]=$out/road/38-research/research.png
  [zhaocai.png]=$out/road/40-zhaocai/money-drawing.png
)
while read -r picture; do
  source[$picture]=$build/tests/app/$picture
done < <(grep -v '^[[:space:]]*#' "$root/tests/app/CMakeLists.txt" | grep -o '=[a-z0-9-]*\.png' |
  tr -d = | sort -u)

# Every picture the README's window table names must have a source above.
mapfile -t named < <(sed -n '/^## The game.s windows/,/^## /p' "$root/README.md" |
  grep -o '[a-z0-9-]*\.png' | sort -u)
for picture in "${named[@]}"; do
  [ -n "${source[$picture]:-}" ] || {
    echo "docs-pictures: nothing makes $picture of the README's table"
    failed=1
  }
done

copied=0
for picture in "${!source[@]}"; do
  if [ -s "${source[$picture]}" ]; then
    cp "${source[$picture]}" "$docs/$picture"
    copied=$((copied + 1))
  else
    echo "docs-pictures: $picture did not come (${source[$picture]})"
    failed=1
  fi
done
echo "docs-pictures: $copied pictures copied into docs/ in $((SECONDS - started)) s"
grep -h "failed" "$out"/road.log 2>/dev/null | head -n 5
exit $failed
