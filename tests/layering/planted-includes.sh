#!/usr/bin/env bash
# The layering check on a copy of the tree: it passes as it is, and each planted include
# below makes it fail naming that file and line.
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

fresh_copy
if ! bash "$check" "$scratch/tree" >"$scratch/out" 2>&1; then
  echo "FAIL: the unchanged tree does not pass:" >&2
  cat "$scratch/out" >&2
  exit 1
fi

# file to plant into | include line | words the report must hold
cases=(
  'src/platform/scene/Engine.cpp|#include "battle/flow/LaneController.h"|the engine includes game code'
  'src/platform/base/Log.cpp|#include "platform/scene/Engine.h"|platform/base is below platform/scene'
  'src/core/Master.cpp|#include "battle/flow/GameplayController.h"|core is below battle'
  'src/data/LevelDataController.cpp|#include "ui/screens/UIController.h"|data is below ui'
  'src/battle/flow/LaneController.cpp|#include "ui/dialogs/ExitGameDialog.h"|battle is below ui'
  'src/battle/flow/LaneController.cpp|#include <SDL.h>|SDL outside platform/sdl and app'
  'src/platform/physics/Physics.h|#include <box2d/box2d.h>|Box2D outside the physics sources'
  'src/ui/screens/UIController.cpp|#include <box2d/box2d.h>|Box2D outside the physics sources'
)

failed=0
for entry in "${cases[@]}"; do
  IFS='|' read -r file include words <<<"$entry"
  fresh_copy
  lines=$(wc -l <"$scratch/tree/$file")
  echo "$include" >>"$scratch/tree/$file"
  expected="$file:$((lines + 1)):"
  if bash "$check" "$scratch/tree" >"$scratch/out" 2>&1; then
    echo "FAIL: '$include' in $file passed the check" >&2
    failed=1
  elif ! grep -qF "$expected" "$scratch/out" || ! grep -qF "$words" "$scratch/out"; then
    echo "FAIL: '$include' in $file: expected '$expected' and '$words' in:" >&2
    cat "$scratch/out" >&2
    failed=1
  fi
done

# An include the page allows still passes.
fresh_copy
sed -i '/^```layering-exceptions/a battle -> ui/screens/Transition.h  allowed here' "$scratch/tree/docs/architecture.md"
echo '#include "ui/screens/Transition.h"' >>"$scratch/tree/src/battle/flow/LaneController.cpp"
if ! bash "$check" "$scratch/tree" >"$scratch/out" 2>&1; then
  echo "FAIL: an allowed include was reported:" >&2
  cat "$scratch/out" >&2
  failed=1
fi
exit $failed
