#!/bin/sh
# Every parameterised case prints by its name (test::Named), so that the names ctest lists stay
# the same from build to build. Usage: readable-case-names.sh CTEST BUILD_DIR
unnamed=$("$1" --test-dir "$2" -N | grep 'byte object')
if [ -n "$unnamed" ]; then
  echo "$unnamed"
  echo "these cases print as bytes: derive their case struct from test::Named and pass test::CaseName()"
  exit 1
fi
