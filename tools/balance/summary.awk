# Sums the tries (from tries.awk) per level and setting, one line each, levels in order:
#   level setting winRate cleared meanStars unitsLost seconds goldEarned goldSpent starsSoFar gemsSoFar
# Variables: first, last (the level range) and seeds.
{
  level = $3; key = level SUBSEP $1; run = $1 SUBSEP $2
  ++tries[key]; won[key] += $4
  lost[key] += $7; seconds[key] += $6; earned[key] += $8; spent[key] += $9
  # The level's final try in a run decides whether the run cleared it and with what stars.
  final[run, level] = $4; finalStars[run, level] = $5
  paidStars[run] += $10; paidGems[run] += $11
  starsAt[run, level] = paidStars[run]; gemsAt[run, level] = paidGems[run]
  runs[run] = $1
}
END {
  split("novice good", order, " ")
  for (level = first; level <= last; ++level)
    for (i = 1; i <= 2; ++i) {
      setting = order[i]; key = level SUBSEP setting
      if (!(key in tries)) continue
      cleared = 0; stars = 0; starsSoFar = 0; gemsSoFar = 0
      for (run in runs) {
        if (runs[run] != setting) continue
        cleared += final[run, level]; stars += finalStars[run, level]
        starsSoFar += starsAt[run, level]; gemsSoFar += gemsAt[run, level]
      }
      n = tries[key]
      printf "%d %s %.4f %d %.2f %.2f %.1f %.1f %.1f %.1f %.1f\n", level, setting, won[key] / n,
             cleared, stars / seeds, lost[key] / n, seconds[key] / n, earned[key] / n,
             spent[key] / n, starsSoFar / seeds, gemsSoFar / seeds
    }
}
