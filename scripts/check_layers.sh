#!/usr/bin/env bash
# Checks the floors of src/: a file may include headers of its own floor and
# of the floors below it, never of a floor above; and no two units (a header
# with its .cpp) include each other, directly or through others.
# Usage: scripts/check_layers.sh [source folder]   (default: src/ beside scripts/)
# Prints every fault found and exits 1 when there is one.
set -euo pipefail
src="${1:-$(dirname "$0")/../src}"
cd "$src"

# The floors, lowest first. A file's floor is its first folder under src/.
FLOORS="platform calendar loader store frame controls engine widgets ui app"

find . -type f \( -name "*.h" -o -name "*.cpp" \) | sed "s|^\./||" | sort |
  # One line per file, then one per quoted include: "<file> <included path>".
  xargs awk 'FNR == 1 { print FILENAME }
    /^[[:space:]]*#[[:space:]]*include[[:space:]]*"/ { split($0, part, "\""); print FILENAME, part[2] }' |
  awk -v floors="$FLOORS" '
    function floor_of(path) { split(path, part, "/"); return (part[1] in rank) ? part[1] : "" }
    function unit_of(path) { sub(/\.(h|cpp)$/, "", path); return path }
    # Depth-first walk; a unit met again while still on the walk closes a cycle.
    function visit(u,    i, v, j, cycle) {
      state[u] = 1; stack[++depth] = u
      for (i = 1; i <= edges[u]; i++) {
        v = edge[u, i]
        if (state[v] == 1) {
          cycle = v
          for (j = depth; j >= 1 && stack[j] != v; j--) cycle = stack[j] " -> " cycle
          print "include cycle: " v " -> " cycle
          faults++
        } else if (state[v] == 0) {
          visit(v)
        }
      }
      depth--; state[u] = 2
    }
    BEGIN { n = split(floors, list, " "); for (i = 1; i <= n; i++) rank[list[i]] = i }
    {
      file = $1; included = $2; from = floor_of(file)
      if (NF == 1) {
        if (from == "") { print file ": not on any floor (" floors ")"; faults++ }
        next
      }
      if (from == "") next
      to = floor_of(included)
      if (to == "") next   # not a header of src/ (generated or third-party)
      if (rank[to] > rank[from]) {
        print file ": includes " included " from the higher floor " to
        faults++
      }
      u = unit_of(file); v = unit_of(included)
      if (u != v && !((u, v) in seen)) {
        seen[u, v] = 1; edge[u, ++edges[u]] = v
        if (!(u in state)) { state[u] = 0; units[++nunits] = u }
        if (!(v in state)) { state[v] = 0; units[++nunits] = v }
      }
    }
    END {
      for (i = 1; i <= nunits; i++) if (state[units[i]] == 0) visit(units[i])
      if (faults) { print faults " layering fault(s)"; exit 1 }
    }'
