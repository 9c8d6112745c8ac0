#!/usr/bin/env bash
# Checks the include rules of docs/architecture.md over a source tree:
# - SDL headers only in the SDL back end and the application, Box2D headers only in physics;
# - each layer includes only itself and the layers below it, except the pairs listed in the
#   page's "layering-exceptions" block.
# Prints every offending include as FILE:LINE and exits 1 when there is one.
# Usage: check-layering.sh [ROOT]   (ROOT holds src/ and docs/architecture.md; default: the repository)
set -euo pipefail

root=${1:-"$(cd "$(dirname "$0")/.." && pwd)"}
page="$root/docs/architecture.md"
if [ ! -d "$root/src" ] || [ ! -f "$page" ]; then
  echo "check-layering: expected $root/src and $page" >&2
  exit 2
fi

# The allowed upward includes: "FOLDER -> HEADER" lines inside the fenced block.
exceptions=$(awk '/^```layering-exceptions/ {inside = 1; next} /^```/ {inside = 0} inside && NF >= 3 {print $1 " " $3}' "$page")

cd "$root"
find src -name '*.h' -o -name '*.cpp' | sort | awk -v exceptions="$exceptions" '
  BEGIN {
    # Rank of every folder: a file may include folders of the same or a lower rank. The engine
    # folders under platform/ come first; the scene graph and the subsystems it runs share a rank
    # because the engine object ties them together.
    split("platform/base:1 platform/data:2 platform/save:2 " \
          "platform/scene:3 platform/time:3 platform/physics:3 platform/render:3 " \
          "platform/widgets:3 platform/audio:3 platform/system:3 platform/sdl:4 " \
          "core:10 data:11 profile:12 battle:13 ui:14 app:15", pairs, " ")
    for (i in pairs) {
      split(pairs[i], kv, ":")
      rank[kv[1]] = kv[2] + 0
    }
    n = split(exceptions, lines, "\n")
    for (i = 1; i <= n; i++) {
      if (lines[i] != "") allowed[lines[i]] = 1
    }
    failures = 0
  }
  function folder_of(path,    parts, count) {
    # "src/platform/scene/Engine.h" -> "platform/scene"; "battle/units/Unit.h" -> "battle"
    sub(/^src\//, "", path)
    count = split(path, parts, "/")
    if (parts[1] == "platform" && count >= 3) return parts[1] "/" parts[2]
    return parts[1]
  }
  function report(file, line, text, why) {
    printf "%s:%d: %s (%s)\n", file, line, text, why
    failures++
  }
  {
    file = $0
    from = folder_of(file)
    if (!(from in rank)) {
      report(file, 1, "file outside the known folders", "add its folder to docs/architecture.md and this check")
      next
    }
    line = 0
    while ((getline text < file) > 0) {
      line++
      if (text !~ /^[ \t]*#[ \t]*include/) continue
      if (text ~ /[<"](SDL|SDL2\/)[^">]*[">]/) {
        if (from != "platform/sdl" && from != "app") report(file, line, text, "SDL outside platform/sdl and app")
        continue
      }
      if (text ~ /[<"]box2d\//) {
        if (from != "platform/physics" || file !~ /\.cpp$/) report(file, line, text, "Box2D outside the physics sources")
        continue
      }
      if (!match(text, /"[^"]+"/)) continue
      header = substr(text, RSTART + 1, RLENGTH - 2)
      to = folder_of(header)
      if (!(to in rank)) continue  # tests and tools headers are not ours to rank
      if (rank[to] <= rank[from]) continue
      if ((from " " header) in allowed) continue
      if (rank[from] < 10 && rank[to] >= 10) report(file, line, text, "the engine includes game code")
      else report(file, line, text, from " is below " to)
    }
    close(file)
  }
  END {
    if (failures > 0) {
      printf "check-layering: %d include(s) break the layering of docs/architecture.md\n", failures
      exit 1
    }
  }'
