# Draws the difficulty curve as SVG: the win rate of each setting per level, from summary.awk's
# lines. Variables: first, last (the level range).
BEGIN {
  left = 60; top = 40; plotW = 800; plotH = 300; width = left + plotW + 30; height = top + plotH + 70
  colour["novice"] = "#d9822b"; colour["good"] = "#2b7bd9"
}
{ rate[$1, $2] = $3 }
function x(level) { return left + (last == first ? plotW / 2 : (level - first) * plotW / (last - first)) }
function y(r) { return top + (1 - r) * plotH }
END {
  printf "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" viewBox=\"0 0 %d %d\">\n",
         width, height, width, height
  printf "<rect x=\"0\" y=\"0\" width=\"%d\" height=\"%d\" fill=\"#ffffff\"/>\n", width, height
  # Grid at every 25 % with its labels drawn as ticks (the rasteriser draws no text).
  for (g = 0; g <= 4; ++g)
    printf "<line x1=\"%d\" y1=\"%.1f\" x2=\"%d\" y2=\"%.1f\" stroke=\"%s\" stroke-width=\"1\"/>\n",
           left, y(g / 4), left + plotW, y(g / 4), g == 0 ? "#000000" : "#cccccc"
  for (level = first; level <= last; ++level)
    printf "<line x1=\"%.1f\" y1=\"%d\" x2=\"%.1f\" y2=\"%d\" stroke=\"#000000\" stroke-width=\"%d\"/>\n",
           x(level), top + plotH, x(level), top + plotH + (level % 5 == 0 ? 12 : 5), level % 5 == 0 ? 2 : 1
  printf "<line x1=\"%d\" y1=\"%d\" x2=\"%d\" y2=\"%d\" stroke=\"#000000\" stroke-width=\"1\"/>\n",
         left, top, left, top + plotH
  # Good drawn first and wider, so novice on top leaves it showing where the two agree.
  split("good novice", order, " "); wide["good"] = 7; wide["novice"] = 3
  for (i = 1; i <= 2; ++i) {
    s = order[i]
    points = ""
    for (level = first; level <= last; ++level)
      if ((level, s) in rate) points = points sprintf("%.1f,%.1f ", x(level), y(rate[level, s]))
    if (points == "") continue
    printf "<polyline points=\"%s\" fill=\"none\" stroke=\"%s\" stroke-width=\"%d\"/>\n", points, colour[s], wide[s]
    for (level = first; level <= last; ++level)
      if ((level, s) in rate)
        printf "<circle cx=\"%.1f\" cy=\"%.1f\" r=\"%d\" fill=\"%s\"/>\n", x(level), y(rate[level, s]), wide[s] + 1, colour[s]
  }
  # Legend: a swatch per setting, novice first (orange), good second (blue).
  printf "<rect x=\"%d\" y=\"10\" width=\"30\" height=\"8\" fill=\"%s\"/>\n", left, colour["novice"]
  printf "<rect x=\"%d\" y=\"10\" width=\"30\" height=\"8\" fill=\"%s\"/>\n", left + 60, colour["good"]
  print "</svg>"
}
