#!/usr/bin/env bash
# Checks the include rules of docs/architecture.md over a source tree:
# - SDL headers only in the SDL back end and the application, Box2D headers only in physics;
# - each layer includes only itself and the layers below it, except the pairs listed in the
#   page's "layering-exceptions" block; quoted and angle-bracket includes of our own folders
#   count alike;
# - a forward declaration ("class X;" / "struct X;" outside any class body) names no class that
#   a header of a higher layer defines, unless that header is one the folder may include.
# Prints every offence as FILE:LINE and exits 1 when there is one.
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
    count = 0
  }
  function folder_of(path,    parts, parts_count) {
    # "src/platform/scene/Engine.h" -> "platform/scene"; "battle/units/Unit.h" -> "battle"
    sub(/^src\//, "", path)
    parts_count = split(path, parts, "/")
    if (parts[1] == "platform" && parts_count >= 3) return parts[1] "/" parts[2]
    return parts[1]
  }
  function report(file, line, text, why) {
    sub(/^[ \t]+/, "", text)
    printf "%s:%d: %s (%s)\n", file, line, text, why
    failures++
  }
  function start_file() {
    in_comment = 0
    depth = 0
    class_depth = 0
    namespace_pending = 0
  }
  # The line without comments and with empty string and character literals, so that their
  # braces and words do not count; a block comment may run over several lines.
  function code_of(text,    out, line_at, block_at) {
    out = ""
    while (1) {
      if (in_comment) {
        block_at = index(text, "*/")
        if (block_at == 0) return out
        text = substr(text, block_at + 2)
        in_comment = 0
      }
      gsub(/\047(\\.|[^\047\\])\047/, "\047\047", text)
      gsub(/"(\\.|[^"\\])*"/, "\"\"", text)
      line_at = index(text, "//")
      block_at = index(text, "/*")
      if (line_at && (!block_at || line_at < block_at)) return out substr(text, 1, line_at - 1)
      if (!block_at) return out text
      out = out substr(text, 1, block_at - 1) " "
      text = substr(text, block_at + 2)
      in_comment = 1
    }
  }
  # Follows the braces: class_depth counts the open braces that are not a namespace (class
  # bodies, functions), so a declaration at class_depth 0 is one of the namespace.
  function follow_braces(code,    i, c) {
    if (code ~ /^[ \t]*#/) return
    if (code ~ /^[ \t]*((inline[ \t]+)?namespace([ \t]+[A-Za-z_:]+)?[ \t]*(\{|$)|extern[ \t]+"")/) namespace_pending = 1
    if (code !~ /[{}]/) return
    for (i = 1; i <= length(code); i++) {
      c = substr(code, i, 1)
      if (c == "{") {
        opened_namespace[++depth] = namespace_pending
        if (!namespace_pending) class_depth++
        namespace_pending = 0
      } else if (c == "}" && depth > 0) {
        if (!opened_namespace[depth]) class_depth--
        depth--
      }
    }
  }
  # For "class Name ..." / "struct Name ..." at namespace level: sets declared_name and returns
  # "definition" or "declaration" (or "" for anything else: friends, template parameters, enums).
  function class_statement(code,    rest) {
    if (class_depth > 0) return ""
    sub(/^[ \t]*template[ \t]*<[^>]*>/, "", code)
    if (!match(code, /^[ \t]*(class|struct)[ \t]+[A-Za-z_][A-Za-z0-9_]*/)) return ""
    declared_name = substr(code, RSTART, RLENGTH)
    sub(/^[ \t]*(class|struct)[ \t]+/, "", declared_name)
    rest = substr(code, RSTART + RLENGTH)
    if (rest ~ /^[ \t]*;/) return "declaration"
    if (rest ~ /^[ \t]*(final)?[ \t]*(:([^:]|$)|\{|$)/) return "definition"
    return ""
  }
  # Where each class is defined. A name defined in headers of two folders (two small structs of
  # the same name, say) maps to the lowest of them: a declaration of it then reads as one of the
  # lower class, so the check reports no layering break that may not be one.
  function collect_definitions(file,    folder, text, code, header) {
    folder = folder_of(file)
    if (!(folder in rank)) return
    header = file
    sub(/^src\//, "", header)
    start_file()
    while ((getline text < file) > 0) {
      code = code_of(text)
      if (class_statement(code) == "definition") {
        if (!(declared_name in home) || rank[folder] < rank[home[declared_name]]) {
          home[declared_name] = folder
          home_headers[declared_name] = header
        } else if (folder == home[declared_name]) {
          home_headers[declared_name] = home_headers[declared_name] " " header
        }
      }
      follow_braces(code)
    }
    close(file)
  }
  # Whether the folder may include one of the headers that define the class.
  function may_declare(from, name,    headers, header_count, i) {
    header_count = split(home_headers[name], headers, " ")
    for (i = 1; i <= header_count; i++) {
      if ((from " " headers[i]) in allowed) return 1
    }
    return 0
  }
  function check_include(file, from, line, text,    header, to) {
    if (text ~ /[<"](SDL|SDL2\/)[^">]*[">]/) {
      if (from != "platform/sdl" && from != "app") report(file, line, text, "SDL outside platform/sdl and app")
      return
    }
    if (text ~ /[<"]box2d\//) {
      if (from != "platform/physics" || file !~ /\.cpp$/) report(file, line, text, "Box2D outside the physics sources")
      return
    }
    if (!match(text, /["<][^">]+[">]/)) return
    header = substr(text, RSTART + 1, RLENGTH - 2)
    to = folder_of(header)
    if (!(to in rank)) return  # system, library, tests and tools headers are not ours to rank
    if (rank[to] <= rank[from]) return
    if ((from " " header) in allowed) return
    if (rank[from] < 10 && rank[to] >= 10) report(file, line, text, "the engine includes game code")
    else report(file, line, text, from " is below " to)
  }
  function check_declaration(file, from, line, text, name,    to) {
    if (!(name in home)) return  # a class of a library, or one defined in a source file
    to = home[name]
    if (rank[to] <= rank[from] || may_declare(from, name)) return
    if (rank[from] < 10 && rank[to] >= 10) report(file, line, text, "the engine declares " to "\047s " name)
    else report(file, line, text, from " declares " to "\047s " name)
  }
  function check_file(file,    from, line, text, code) {
    from = folder_of(file)
    if (!(from in rank)) {
      report(file, 1, "file outside the known folders", "add its folder to docs/architecture.md and this check")
      return
    }
    start_file()
    line = 0
    while ((getline text < file) > 0) {
      line++
      if (text ~ /^[ \t]*#[ \t]*include/) {
        check_include(file, from, line, text)
        continue
      }
      code = code_of(text)
      if (class_statement(code) == "declaration") check_declaration(file, from, line, text, declared_name)
      follow_braces(code)
    }
    close(file)
  }
  { files[++count] = $0 }
  END {
    for (i = 1; i <= count; i++) {
      if (files[i] ~ /\.h$/) collect_definitions(files[i])
    }
    for (i = 1; i <= count; i++) check_file(files[i])
    if (failures > 0) {
      printf "check-layering: %d include(s) or declaration(s) break the layering of docs/architecture.md\n", failures
      exit 1
    }
  }'
