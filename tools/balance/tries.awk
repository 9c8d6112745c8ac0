# Reads one event log and prints a line per try (one battle, up to its level_result):
#   setting seed level victory stars seconds unitsLost goldEarned goldSpent starReward gems
# with setting and seed given by -v.

# The value of "key" in one JSON event line: a number, true/false, or a string without quotes.
function field(line, key,    pattern, value) {
  pattern = "\"" key "\": *(\"[^\"]*\"|[^,}]*)"
  if (!match(line, pattern)) return ""
  value = substr(line, RSTART, RLENGTH)
  sub("^\"" key "\": *", "", value)
  gsub("\"", "", value)
  return value
}

function reset() {
  begun = ""; lost = 0; earned = 0; spent = 0
}

BEGIN { reset() }

/"event": "battle_started"/ { begun = field($0, "t") }

/"event": "unit_dead"/ { ++lost }

/"event": "gold"/ {
  change = field($0, "change") + 0
  if (field($0, "reason") == "level_start") next
  if (change > 0) earned += change
  else spent -= change
}

/"event": "level_result"/ {
  seconds = begun == "" ? 0 : field($0, "t") - begun
  printf "%s %d %d %d %d %.1f %d %d %d %d %d\n", setting, seed, field($0, "level"),
         field($0, "victory") == "true", field($0, "stars"), seconds, lost, earned, spent,
         field($0, "starReward"), field($0, "gems")
  reset()
}
