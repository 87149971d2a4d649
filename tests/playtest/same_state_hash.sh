#!/usr/bin/env bash
# One seed gives one state_hash: runs a scenario twice without drawing and once drawing its pictures, all
# with the same seed, and fails unless the three print the same state_hash.
# Usage: same_state_hash.sh PLAYTEST SCENARIO SEED
set -euo pipefail
playtest=$1 scenario=$2 seed=$3
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT

hash_of() {
    local out
    out=$("$playtest" "$scenario" --seed "$seed" "$@") || { echo "$out"; echo "the $scenario run failed" >&2; return 1; }
    grep '^state_hash: ' <<<"$out" | cut -d' ' -f2
}

first=$(hash_of)
second=$(hash_of)
drawn=$(SDL_VIDEODRIVER=offscreen hash_of --shots "$shots")
echo "undrawn: $first"
echo "undrawn again: $second"
echo "drawn: $drawn ($(find "$shots" -name '*.png' | wc -l) pictures)"
[[ -n $first && $first == "$second" && $first == "$drawn" ]] || { echo "the state_hash differs" >&2; exit 1; }
echo "one seed, one state_hash"
