#!/usr/bin/env bash
# The balance report on levels 1-2 with one seed: its table has a row per level and setting with
# sums the runs can give, its chart is a PNG, and a bad level range is refused before any run.
#   report-check.sh SOURCE_DIR GAME SVGPREVIEW
set -euo pipefail
source_dir=$1
game=$2
svgpreview=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
report="$source_dir/tools/balance/balance-report.sh"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

bash "$report" --levels 1-2 --seeds 1 --out "$scratch/out" --game "$game" \
  --svgpreview "$svgpreview" >"$scratch/stdout" || fail "the report did not finish"
table="$scratch/out/balance.md"
[[ -f $table ]] || fail "no balance.md"
for level in 1 2; do
  for setting in novice good; do
    row=$(grep -E "^\| $level \| $setting \|" "$table") || fail "no row for level $level $setting"
    # One seed: the win rate is a whole share and clear is 0/1 or 1/1; a won level paid stars.
    [[ $row =~ ^\|\ $level\ \|\ $setting\ \|\ ([0-9]+)%\ \|\ ([01])/1\ \|\ ([0-9.]+)\ \|.*\|\ ([0-9]+)\ \|\ ([0-9]+)\ \|$ ]] ||
      fail "row for level $level $setting is malformed: $row"
    if [[ ${BASH_REMATCH[2]} == 1 ]]; then
      [[ ${BASH_REMATCH[4]} -gt 0 ]] || fail "level $level $setting cleared with no stars paid: $row"
    fi
  done
done
grep -q -- "--levels 1-2 --seeds 1" "$table" || fail "the table does not name the command"
[[ $(head -c 8 "$scratch/out/balance.png" | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]] ||
  fail "balance.png is not a PNG"

for bad in 3-2 0-2 x; do
  if bash "$report" --levels "$bad" --out "$scratch/bad" --game "$game" \
    --svgpreview "$svgpreview" 2>"$scratch/err"; then
    fail "--levels $bad was taken"
  fi
  grep -q -- "--levels '$bad'" "$scratch/err" || fail "--levels $bad refused without naming it"
  [[ ! -e $scratch/bad/balance.md ]] || fail "--levels $bad still wrote a report"
done
echo "balance report check passed"
