#!/usr/bin/env bash
# The layering check on a copy of the tree: it passes as it is, each planted include or
# declaration of the first table makes it fail naming that file and line, and each of the
# second table leaves it passing.
set -euo pipefail

source_root=$1
check="$source_root/scripts/check-layering.sh"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fresh_copy() {
  rm -rf "$scratch/tree"
  mkdir -p "$scratch/tree"
  cp -r "$source_root/src" "$source_root/docs" "$scratch/tree/"
}

# Plants TEXT (its "\n" start new lines) into FILE of the copy, made when missing: at the end,
# or with WHERE "namespace" right after the file's first namespace opens. Prints the number of
# the first planted line.
plant() {
  local file=$scratch/tree/$1 text=$2 where=$3 after
  mkdir -p "$(dirname "$file")"
  touch "$file"
  printf '%b\n' "$text" >"$scratch/planted"
  if [ "$where" = namespace ]; then
    after=$(grep -n -m 1 '^namespace .*{' "$file" | cut -d: -f1)
    sed -i "${after}r $scratch/planted" "$file"
  else
    after=$(wc -l <"$file")
    cat "$scratch/planted" >>"$file"
  fi
  echo $((after + 1))
}

fresh_copy
if ! bash "$check" "$scratch/tree" >"$scratch/out" 2>&1; then
  echo "FAIL: the unchanged tree does not pass:" >&2
  cat "$scratch/out" >&2
  exit 1
fi

failed=0

# file to plant into | line to plant | where (end or namespace) | words the report must hold
breaks=(
  'src/platform/scene/Engine.cpp|#include "battle/flow/LaneController.h"|end|the engine includes game code'
  'src/platform/scene/Engine.cpp|#include <battle/flow/LaneController.h>|end|the engine includes game code'
  'src/platform/base/Log.cpp|#include "platform/scene/Engine.h"|end|platform/base is below platform/scene'
  'src/platform/base/Log.cpp|#include <platform/scene/Engine.h>|end|platform/base is below platform/scene'
  'src/core/Master.cpp|#include "battle/flow/GameplayController.h"|end|core is below battle'
  'src/core/Master.cpp|#include <ui/screens/UIController.h>|end|core is below ui'
  'src/data/LevelDataController.cpp|#include "ui/screens/UIController.h"|end|data is below ui'
  'src/battle/flow/LaneController.cpp|#include "ui/dialogs/ExitGameDialog.h"|end|battle is below ui'
  'src/battle/flow/LaneController.cpp|#include <SDL.h>|end|SDL outside platform/sdl and app'
  'src/platform/physics/Physics.h|#include <box2d/box2d.h>|end|Box2D outside the physics sources'
  'src/ui/screens/UIController.cpp|#include <box2d/box2d.h>|end|Box2D outside the physics sources'
  # A new subfolder keeps the rank of its game folder; a new top folder has none.
  'src/battle/waves/WaveClock.cpp|#include "ui/dialogs/ExitGameDialog.h"|end|battle is below ui'
  'src/extras/Extra.h|#include <vector>|end|file outside the known folders'
  # Forward declarations of a class that a higher layer defines, in its namespace or outside.
  'src/core/Master.h|class GameplayController;|namespace|core declares battle'"'"'s GameplayController'
  'src/data/Tables.h|struct Battle;|namespace|data declares battle'"'"'s Battle'
  'src/profile/Profile.h|  class UIControllerMenu;|end|profile declares ui'"'"'s UIControllerMenu'
  'src/platform/widgets/Panel.h|class Master;|namespace|the engine declares core'"'"'s Master'
  'src/platform/scene/Engine.cpp|class LevelController;|namespace|the engine declares battle'"'"'s LevelController'
  'src/platform/base/Log.cpp|template <class T> class Ref;|namespace|platform/base declares platform/scene'"'"'s Ref'
  # Braces in literals and comments open no class body that would hide the declaration.
  'src/core/Master.h|const char kOpen = \x27{\x27;\nconst char* kBraces = "{ \\" {";\n// {\n/* { */ class GameplayController;|namespace|core declares battle'"'"'s GameplayController'
)
for entry in "${breaks[@]}"; do
  IFS='|' read -r file text where words <<<"$entry"
  fresh_copy
  planted_line=$(plant "$file" "$text" "$where")
  # The report names the last planted line.
  planted_line=$((planted_line + $(printf '%b\n' "$text" | wc -l) - 1))
  expected="$file:$planted_line:"
  if bash "$check" "$scratch/tree" >"$scratch/out" 2>&1; then
    echo "FAIL: '$text' in $file passed the check" >&2
    failed=1
  elif ! grep -qF "$expected" "$scratch/out" || ! grep -qF "$words" "$scratch/out"; then
    echo "FAIL: '$text' in $file: expected '$expected' and '$words' in:" >&2
    cat "$scratch/out" >&2
    failed=1
  fi
done

# file to plant into | lines to plant | where (end or namespace)
fits=(
  # An include and a declaration of a class the page allows.
  'src/battle/flow/LaneController.cpp|#include "ui/screens/Transition.h"|end'
  'src/battle/flow/LaneController.h|class Transition;|namespace'
  # System and library headers in angle brackets, in the engine and in the lowest game folder.
  'src/platform/base/Log.cpp|#include <vector>\n#include <gtest/gtest.h>\n#include <pugixml.hpp>|end'
  'src/core/Master.cpp|#include <string_view>\n#include <CLI/CLI.hpp>|end'
  # Declarations of a class of the same layer (another subfolder) or of a lower one.
  'src/battle/units/UnitController.h|class LaneController;\nstruct HitMessage;|namespace'
  'src/ui/widgets/LevelButton.h|class GameplayController;\nclass Master;\nclass Engine;|namespace'
  'src/platform/scene/Engine.h|class Clock;\nclass Panel;|namespace'
  # Not declarations of an upper class: a friend, template parameters, an enum of our own, a
  # class nested in a class body, and words in comments and strings.
  'src/core/Master.h|namespace fs = std::filesystem;\nclass Holder {\n  friend class UIController;\n  class GameplayController;\n  struct Screens;\n};|namespace'
  'src/core/Master.h|template <class UIController>\nvoid Show(const UIController& screen);\ntemplate <class T,\n          class Screens>\nvoid Keep();|namespace'
  'src/core/Master.h|enum class Transition : int;|namespace'
  # A name that a lower and a higher folder both define counts as the lower one's.
  'src/core/Master.h|struct Screens {\n  int count = 0;\n};\nstruct Screens;|namespace'
  'src/core/Master.h|// class UIController;\n/* The screens:\nclass Screens;\n*/\nconst char* kName = "class Screens;";|namespace'
)
for entry in "${fits[@]}"; do
  IFS='|' read -r file text where <<<"$entry"
  fresh_copy
  # The page of these copies allows one upward include.
  sed -i '/^```layering-exceptions/a battle -> ui/screens/Transition.h  allowed here' "$scratch/tree/docs/architecture.md"
  plant "$file" "$text" "$where" >/dev/null
  if ! bash "$check" "$scratch/tree" >"$scratch/out" 2>&1; then
    echo "FAIL: '$text' in $file was reported:" >&2
    cat "$scratch/out" >&2
    failed=1
  fi
done
exit $failed
