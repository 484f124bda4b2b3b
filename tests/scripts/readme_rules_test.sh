#!/usr/bin/env bash
# The README lists the run's rules by their names in the table's order: a
# rule added, renamed or moved in the table and not in the README (or the
# other way round) fails here.
# Usage: readme_rules_test.sh SOURCE-ROOT
set -euo pipefail
root=$1
in_table=$(grep -o 'Rule{"[a-z-]*"' "$root/src/assistant/decide.cpp" | sed 's/Rule{"\(.*\)"/\1/')
in_readme=$(grep -o '^| `[a-z-]*` |' "$root/README.md" | sed 's/^| `\(.*\)` |/\1/')
if [[ -z $in_table ]]; then
  echo "no rules found in src/assistant/decide.cpp" >&2
  exit 1
fi
if [[ $in_table != "$in_readme" ]]; then
  echo "README.md lists the rules otherwise than src/assistant/decide.cpp:" >&2
  diff <(echo "$in_table") <(echo "$in_readme") >&2 || true
  exit 1
fi
