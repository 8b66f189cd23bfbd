#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for the given number of seconds, all at once, each from a
# copy of its seeds in fuzz/corpus/. A crash keeps its input in the build folder and fails the run.
set -euo pipefail
build=${1:?build folder}
seconds=${2:?seconds per target}
root=$(cd "$(dirname "$0")/.." && pwd)
failed=0

# -max_len for a target whose inputs can be longer than libFuzzer's guess from the seeds: a
# season file of 48 matches is 71 + 48 * 200 = 9671 bytes, and the loader must also meet files
# longer than a season.
max_len() {
  case $1 in
    season_file) echo 12288 ;;
  esac
}

# fuzz_one TARGET: one target from a fresh copy of its seeds; its exit code.
fuzz_one() {
  local target=$1 name corpus options=() len
  name=$(basename "$target")
  corpus="$build/fuzz/corpus/${name#fuzz_}"
  rm -rf "$corpus"
  mkdir -p "$corpus" "$build/fuzz/crashes"
  cp -r "$root/fuzz/corpus/${name#fuzz_}/." "$corpus/" 2>/dev/null || true
  len=$(max_len "${name#fuzz_}")
  [ -z "$len" ] || options+=(-max_len="$len")
  "$target" -max_total_time="$seconds" -print_final_stats=0 "${options[@]}" \
    -artifact_prefix="$build/fuzz/crashes/$name-" "$corpus" > "$build/fuzz/$name.log" 2>&1
}

# Side by side, each on a core of its own: the run takes one target's time, not the sum.
targets=()
pids=()
for target in "$build"/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  fuzz_one "$target" &
  targets+=("$target")
  pids+=($!)
done
for i in "${!targets[@]}"; do
  name=$(basename "${targets[$i]}")
  if wait "${pids[$i]}"; then
    echo "fuzz $name: clean for ${seconds}s ($(grep -c '' "$build/fuzz/$name.log") log lines)"
  else
    echo "fuzz $name: FAILED, see $build/fuzz/$name.log"
    tail -30 "$build/fuzz/$name.log"
    failed=1
  fi
done
exit $failed
