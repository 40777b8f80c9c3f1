#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time on a copy of its
# corpus in fuzz/corpus (the corpus in the repository is left as it is). Prints each
# target's execution count; fails on the first input that crashes a target.
#   bash tools/fuzz.sh [SECONDS_PER_TARGET]    (default 20)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-20}"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S fuzz -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ "${launcher[@]}" >/dev/null
cmake --build build/fuzz
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for corpus in fuzz/corpus/*/; do
  name="$(basename "$corpus")"
  target="build/fuzz/fuzz_${name/game/game_parsers}"
  mkdir -p "$work/$name"
  cp -r "$corpus". "$work/$name/"
  log="$work/$name.log"
  if ! (cd "$work" && "$OLDPWD/$target" -max_total_time="$seconds" -print_final_stats=1 "$work/$name" >"$log" 2>&1); then
    tail -40 "$log"
    cp "$work"/crash-* "$work"/leak-* "$work"/timeout-* build/fuzz/ 2>/dev/null || true
    echo "$(basename "$target"): FAILED; the input that did it is kept in build/fuzz/"
    exit 1
  fi
  runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")"
  echo "$(basename "$target"): ${runs} inputs run in ${seconds} s, no fault"
done
