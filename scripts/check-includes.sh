#!/usr/bin/env bash
# Holds every source file to the layers: which folders of src/ a file of a folder may include,
# and where Qt may appear. Prints each include that breaks a line, with its file, and exits 1.
set -euo pipefail
cd "$(dirname "$0")/../src"

# folder -> the folders its files may include (its own always); the rest of the line is the
# layer's reach, downward only.
declare -A allowed=(
  [text]=""
  [files]=""
  [season]="text files"
  [settings]="text season files"
  [access]="text files"
  [model]="text season files"
  [site]="text season files"
  [site/http]="site text season files"
  [site/winhttp]="site text season files"
  [report]="text season files"
  [advice]="text season model files"
  [toolkit]="text"
  [view]="toolkit text"
  [ui]="toolkit text season settings access model site report advice files"
  [scenario]="ui toolkit text season settings model site report advice view files"
  [cli]="text season settings access model site report advice files"
  [qtview]="view toolkit text"
  [scenario/qt]="scenario qtview toolkit"
  [win32view]="view toolkit text"
  [scenario/win32]="scenario win32view toolkit"
  [app]="*"
)
# The folders where Qt may be included.
qt_folders=" qtview scenario/qt app "

status=0
# Every file's folder must have its line, includes or not.
while IFS= read -r file; do
  folder=${file%/*}
  [[ -v "allowed[$folder]" ]] || { echo "src/$file: its folder $folder has no line in $0"; status=1; }
done < <(find . \( -name '*.h' -o -name '*.cpp' \) -printf '%P\n')

# One grep for the whole tree, read line by line here: a grep or sed per file would start
# hundreds of processes for a check that is only string matching.
include_line='^([^:]+):([0-9]+):[[:space:]]*#[[:space:]]*include[[:space:]]*(.*)$'
while IFS= read -r line; do
  [[ $line =~ $include_line ]] || continue
  file=${BASH_REMATCH[1]#./}
  number=${BASH_REMATCH[2]}
  include=${BASH_REMATCH[3]}
  folder=${file%/*}
  [[ -v "allowed[$folder]" ]] || continue
  may=" $folder ${allowed[$folder]} "
  if [[ $include =~ ^\"([^\"]+)\" ]]; then
    target=${BASH_REMATCH[1]%/*}
    [[ $target == "${BASH_REMATCH[1]}" ]] && target=.
    [[ $may == *" * "* || $may == *" $target "* ]] && continue
    echo "src/$file:$number: $folder/ may not include ${BASH_REMATCH[1]}"
    status=1
  elif [[ $include =~ ^\<(Q[A-Za-z]*)[/\>] && $qt_folders != *" $folder "* ]]; then
    echo "src/$file:$number: Qt (${BASH_REMATCH[1]}) is not for $folder/"
    status=1
  fi
done < <(grep -rn --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include' . | LC_ALL=C sort)

[[ $status == 0 ]] && echo "includes: every file keeps to its layer"
exit $status
