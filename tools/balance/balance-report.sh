#!/usr/bin/env bash
# Balance report: the built-in autoplayer plays the campaign at each setting over several seeds,
# and the event logs are summed up per level into a Markdown table and a difficulty-curve chart.
#
#   tools/balance/balance-report.sh [--levels A-B] [--seeds N] [--out DIR] [--game BIN]
#                                   [--svgpreview BIN] [--jobs N] [--work DIR]
#
# Each (setting, seed) plays the range on one profile of its own, from its first level on, as a
# player does (see play_campaign for a level lost three times). Writes DIR/balance.md and
# DIR/balance.png; the game defaults to the release build, else the debug one.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
levels=1-40
seeds=3
out="$root/docs"
game=""
svgpreview=""
jobs=6
work=""
settings=(novice good)
# The game clock of the campaign runs (2030-01-01 00:00 UTC), fixed so that a report repeats.
clock_start=1893456000

die() {
  echo "balance-report: $*" >&2
  exit 2
}

while (($#)); do
  case $1 in
    --levels) levels=${2:?--levels needs A-B}; shift 2 ;;
    --seeds) seeds=${2:?--seeds needs a number}; shift 2 ;;
    --out) out=${2:?--out needs a folder}; shift 2 ;;
    --game) game=${2:?--game needs a program}; shift 2 ;;
    --svgpreview) svgpreview=${2:?--svgpreview needs a program}; shift 2 ;;
    --jobs) jobs=${2:?--jobs needs a number}; shift 2 ;;
    --work) work=${2:?--work needs a folder}; shift 2 ;;
    *) die "unknown argument '$1'" ;;
  esac
done

[[ $levels =~ ^([0-9]+)-([0-9]+)$ ]] || die "--levels '$levels' is not A-B"
first=${BASH_REMATCH[1]}
last=${BASH_REMATCH[2]}
((first >= 1 && first <= last)) || die "--levels '$levels': A must be at least 1 and at most B"
[[ $seeds =~ ^[1-9][0-9]*$ ]] || die "--seeds '$seeds' is not a positive number"
[[ $jobs =~ ^[1-9][0-9]*$ ]] || die "--jobs '$jobs' is not a positive number"

# The first program found of a list, for the default release-or-debug build.
first_program() {
  for candidate in "$@"; do
    if [[ -x $candidate ]]; then
      echo "$candidate"
      return
    fi
  done
}
[[ -n $game ]] || game=$(first_program "$root/build/release/lanehold" "$root/build/debug/lanehold")
[[ -n $svgpreview ]] || svgpreview=$(first_program \
  "$root/build/release/tools/svgpreview/lanehold_svgpreview" \
  "$root/build/debug/tools/svgpreview/lanehold_svgpreview")
[[ -n $game && -x $game ]] || die "no game program (build lanehold or pass --game)"
[[ -n $svgpreview && -x $svgpreview ]] ||
  die "no SVG rasteriser (build lanehold_svgpreview or pass --svgpreview)"

mkdir -p "$out" || die "cannot make the output folder '$out'"
if [[ -z $work ]]; then
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
elif [[ -e $work && -n $(ls -A "$work") ]]; then
  die "--work '$work' is not empty (its profiles would carry over)"
fi
mkdir -p "$work"

# The level of the last result in an event log, 0 when it has none.
last_result() {
  awk '/"event": "level_result"/ { if (match($0, /"level": *[0-9]+/)) n = substr($0, RSTART + 9, RLENGTH - 9) + 0 }
       END { print n + 0 }' "$1"
}

# Runs the autoplayer once (it quits after its range, a level's third loss or at the ending).
# Prints nothing; fails when the game fails.
run_autoplayer() {
  local log=$1
  shift
  "$@" --event-log "$log"
}

# Plays levels first..last at one setting and seed on one profile. A level lost three times ends
# the autoplayer's run (so does a screen it does not know, which is noted); a new run on the same
# profile then goes on from the level after the last result, so the later levels are still played
# with the stars and upgrades the profile has.
play_campaign() {
  local setting=$1 seed=$2
  local dir="$work/$setting-$seed"
  local from=$first part=0 clock reached
  mkdir -p "$dir/profile"
  : >"$dir/notes"
  while ((from <= last)); do
    part=$((part + 1))
    # Each run starts a day after the one before on the game's clock, as a player coming back
    # the next day: the energy has refilled, so the first level's tries never meet the energy
    # dialog, whose way back through the map would find a level this profile has not unlocked.
    clock=$(date -u -d "@$((clock_start + part * 86400))" '+%Y-%m-%d %H:%M:%S')
    if ! run_autoplayer "$dir/log.$part" "$game" --headless --autoplay "$setting" \
      --levels "$from-$last" --seed "$seed" --wall-clock "$clock" --data-dir "$dir/profile" \
      >"$dir/out.$part" 2>"$dir/err.$part"; then
      echo "balance-report: $setting seed $seed from level $from failed:" >&2
      cat "$dir/err.$part" >&2
      return 1
    fi
    reached=$(last_result "$dir/log.$part")
    if ((reached < from)); then
      echo "balance-report: $setting seed $seed played no level from $from:" >&2
      cat "$dir/err.$part" >&2
      return 1
    fi
    if grep -q '^error:' "$dir/err.$part"; then
      echo "$setting seed $seed, after level $reached: $(grep -m1 '^error:' "$dir/err.$part")" \
        >>"$dir/notes"
    fi
    from=$((reached + 1))
  done
}

started=$(date +%s)
pids=()
for setting in "${settings[@]}"; do
  for ((seed = 1; seed <= seeds; ++seed)); do
    while (($(jobs -rp | wc -l) >= jobs)); do wait -n || true; done
    play_campaign "$setting" "$seed" &
    pids+=($!)
  done
done
failed=0
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
((failed == 0)) || die "a campaign run failed (see above)"
elapsed=$(($(date +%s) - started))

# One line per try: setting seed level victory stars seconds unitsLost goldEarned goldSpent
# starReward gems. The gold a level starts with is not counted as earned.
tries="$work/tries.txt"
: >"$tries"
for setting in "${settings[@]}"; do
  for ((seed = 1; seed <= seeds; ++seed)); do
    for ((part = 1; ; ++part)); do
      log="$work/$setting-$seed/log.$part"
      [[ -f $log ]] || break
      awk -v setting="$setting" -v seed="$seed" -f "$root/tools/balance/tries.awk" "$log" >>"$tries"
    done
  done
done
[[ -s $tries ]] || die "the event logs hold no level result"

awk -v first="$first" -v last="$last" -v seeds="$seeds" \
  -f "$root/tools/balance/summary.awk" "$tries" >"$work/summary.txt"
awk -v first="$first" -v last="$last" -f "$root/tools/balance/chart.awk" "$work/summary.txt" \
  >"$work/balance.svg"
"$svgpreview" "$work/balance.svg" "$out/balance.png" 0 0 >/dev/null ||
  die "the chart could not be rasterised"

{
  echo "# Balance report"
  echo
  echo "Rebuilt on $(date -u '+%Y-%m-%d %H:%M UTC') with"
  echo
  echo '```'
  echo "tools/balance/balance-report.sh --levels $levels --seeds $seeds"
  echo '```'
  echo
  echo "(game: \`$(basename "$(dirname "$game")")/$(basename "$game")\`, $elapsed s of real time with at most" \
    "$jobs runs at once)."
  echo
  echo "The built-in autoplayer plays levels $first-$last at each setting with seeds 1 to $seeds," \
    "one profile per setting and seed, each level after the ones before it, as a player does."
  echo "A level lost three times ends the autoplayer's run; a new run then goes on from the next" \
    "level on the same profile, with the stars and upgrades it has, a day later on the game's" \
    "clock (the energy full again). A run that wins the last level ends there, as the ending starts."
  echo
  echo "Per level and setting: **win** is the share of tries won (each try one battle), **clear**" \
    "the seeds that won the level within three tries, **stars** the mean stars of the level's" \
    "final try over the seeds (0 when lost), and per try the mean **units lost**, **time**" \
    "(game seconds from the battle's start to its end), **gold earned** (coins and the timer," \
    "not the starting gold) and **gold spent** (units placed and upgraded). **Stars/gems so far**" \
    "are the stars and gems the level results have paid on the profile up to and including this" \
    "level (mean over the seeds); the upgrades bought with them are not subtracted."
  echo
  echo "![Win rate per level](balance.png)"
  echo
  echo "The chart: win rate (0 at the bottom, a line every 25 %) per level (a tick a level, a long" \
    "one every fifth), novice orange (the left swatch), good blue (the right one, drawn wider" \
    "so that it shows where the two agree)."
  echo
  echo "| Level | Setting | Win | Clear | Stars | Units lost | Time (s) | Gold earned | Gold spent | Stars so far | Gems so far |"
  echo "|------:|---------|----:|------:|------:|-----------:|---------:|------------:|-----------:|-------------:|------------:|"
  awk -v seeds="$seeds" '{
    printf "| %d | %s | %.0f%% | %d/%d | %.1f | %.1f | %.0f | %.0f | %.0f | %.0f | %.0f |\n",
           $1, $2, 100 * $3, $4, seeds, $5, $6, $7, $8, $9, $10, $11
  }' "$work/summary.txt"
  echo
  echo "Levels cleared by every seed:"
  echo
  for setting in "${settings[@]}"; do
    won=$(awk -v s="$setting" -v seeds="$seeds" '$2 == s && $4 == seeds { printf "%s%d", sep, $1; sep = ", " }' \
      "$work/summary.txt")
    echo "- $setting: ${won:-none}"
  done
  notes=$(cat "$work"/*/notes)
  if [[ -n $notes ]]; then
    echo
    echo "Runs the autoplayer ended early (the campaign went on from the next level):"
    echo
    sed 's/^/- /' <<<"$notes"
  fi
} >"$out/balance.md"

echo "balance-report: wrote $out/balance.md and $out/balance.png in $elapsed s"
