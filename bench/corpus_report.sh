#!/usr/bin/env bash
# Runs zqv-recognize --timing over every part of a folder and prints one Markdown table row per
# file: faces, thickness, walls, bends, flanges, stamps, non-recognised and set-apart faces, load
# and recognition milliseconds, peak resident memory, exit status and the tool's message.
#   bash bench/corpus_report.sh [FOLDER [TOOL_ARGUMENTS...]]
# FOLDER defaults to ../shared/corpus beside the checkout; further arguments go to every run
# (e.g. --manager 1). The tool is $ZQV_RECOGNIZE, by default build/tools/zqv-recognize; a run
# longer than $ZQV_REPORT_TIMEOUT seconds (default 300) is stopped and reported. Peak memory
# needs GNU time (/usr/bin/time, Debian package "time"); without it the column shows "-".
set -uo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
folder="$(realpath -m "${1:-$root/../shared/corpus}")"
shift $(($# > 0 ? 1 : 0))
tool="${ZQV_RECOGNIZE:-$root/build/tools/zqv-recognize}"
limit="${ZQV_REPORT_TIMEOUT:-300}"

[ -x "$tool" ] || { echo "corpus_report: no tool at $tool (build it or set ZQV_RECOGNIZE)" >&2; exit 2; }
[ -d "$folder" ] || { echo "corpus_report: no folder $folder" >&2; exit 2; }

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

# The value of key=VALUE in the text, or "-".
field() {
  local value
  value="$(grep -o "$1=[^ ]*" <<<"$2" | head -n 1 | cut -d= -f2)"
  echo "${value:--}"
}

# The number of comma-separated tags on the output line starting with the word, or "-".
tag_count() {
  local tags
  tags="$(grep -m 1 "^$1 " "$scratch/out" | cut -d' ' -f2)"
  if [ -z "$tags" ]; then echo "-"; elif [ "$tags" = "-" ]; then echo 0; else
    tr ',' '\n' <<<"$tags" | wc -l
  fi
}

# What the run said: the tool's own message, or how the run ended when it did not exit itself.
message() {
  local status="$1"
  if [ "$status" -eq 124 ]; then echo "stopped after $limit s"
  elif [ "$status" -gt 128 ]; then echo "killed by signal $((status - 128))"
  else
    grep -v '^time load_ms=' "$scratch/err" | grep -v '^usage:' | tail -n 1 |
      sed -e 's/^zqv-recognize: //' -e 's/|/\\|/g' | cut -c1-120 | grep . || echo "-"
  fi
}

# Runs the tool on the file and prints its row.
report() {
  local file="$1" status peak=-
  shift
  if [ -x /usr/bin/time ]; then
    /usr/bin/time -f '%M' -o "$scratch/mem" timeout "$limit" "$tool" --timing "$@" "$file" \
      >"$scratch/out" 2>"$scratch/err"
    status=$?
    # GNU time answers the child's status, or reports a signal on its own line.
    peak="$(tail -n 1 "$scratch/mem" | awk '/^[0-9]+$/ { printf "%.1f", $1 / 1024 }')"
    grep -q 'terminated by signal' "$scratch/mem" &&
      status=$((128 + $(grep -o 'signal [0-9]*' "$scratch/mem" | cut -d' ' -f2)))
  else
    timeout "$limit" "$tool" --timing "$@" "$file" >"$scratch/out" 2>"$scratch/err"
    status=$?
  fi
  local summary timing body thickness
  summary="$(grep -m 1 '^summary ' "$scratch/out")"
  timing="$(grep -m 1 '^time ' "$scratch/err")"
  body="$(grep -m 1 '^body ' "$scratch/out")"
  thickness="$(grep -m 1 '^reference-face ' "$scratch/out" | awk '{ print $4 }')"
  printf '| %s | %s | %s | %s | %s | %s | %s | %s | %s | %s | %s | %s | %s | %s |\n' \
    "$(basename "$file")" "$(field faces "$body")" "${thickness:--}" \
    "$(field walls "$summary")" "$(field bends "$summary")" "$(field flanges "$summary")" \
    "$(field stamps "$summary")" "$(tag_count non-recognised)" "$(tag_count set-apart)" \
    "$(field load_ms "$timing")" "$(field recognize_ms "$timing")" "${peak:--}" "$status" \
    "$(message "$status")"
}

echo "| file | faces | thickness | walls | bends | flanges | stamps | non-recognised | set-apart | load ms | recognition ms | peak MB | exit | message |"
echo "|---|---|---|---|---|---|---|---|---|---|---|---|---|---|"
find "$folder" -maxdepth 1 -type f \( -iname '*.step' -o -iname '*.stp' -o -iname '*.brep' \
  -o -iname '*.iges' -o -iname '*.igs' \) -print0 | sort -z |
  while IFS= read -r -d '' file; do report "$file" "$@"; done
