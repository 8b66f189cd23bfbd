# Timing shared by the benchmark scripts (sourced, not run): each needs `runs` set.

# One run, in microseconds (bash's own clock: no process of its own to time it).
run_us() {
  local start=${EPOCHREALTIME/[.,]/}
  "$@" > /dev/null 2>&1
  local end=${EPOCHREALTIME/[.,]/}
  echo $((end - start))
}

# The median of the numbers on standard input, one a line, of `runs` runs.
median() { sort -n | sed -n "$(((runs + 1) / 2))p"; }

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
