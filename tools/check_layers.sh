#!/usr/bin/env bash
# Checks that the library's includes run down its layers: a file may include headers of its own
# folder and of the folders below it, from the ground up
#   framework, foundation, features, interface, analysis, bendflange, stamps, chamfer, main,
# except where the design makes a lower folder call a higher one (the list below). Prints every
# other include that runs up the layers and fails when there is one.
#   bash tools/check_layers.sh [ROOT]
set -euo pipefail

root="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}"
layers=(framework foundation features interface analysis bendflange stamps chamfer main)

# The includes the design itself runs up the layers, as "including file|included header"
# (shell patterns), each group with the reason.
allowed=(
  # The framework's entity lists are the library's list templates.
  'framework/*|foundation/Lumo*.h'
  # The utilities and the ownership attributes work on the feature records, and the dump
  # prints them and a stamp clue's faces.
  'foundation/ZQVFeatureAttrib.*|features/ZQVEntity.h'
  'foundation/ZQVFeatureAttrib.cpp|features/ZQVFeatureData.h'
  'foundation/ZQVNewRecords.h|features/ZQVEntity.h'
  'foundation/ZQVUtil*.cpp|features/ZQV*.h'
  'foundation/ZQVDump.cpp|features/ZQVFeatureData.h'
  'foundation/ZQVDump.cpp|stamps/ZQVStampClue.h'
  # The utilities that ask the face classification of the current region.
  'foundation/ZQVUtil*.cpp|analysis/ZQVTopFaceRecognizer.h'
  # The statics that hold the options, the face tests that read the offset tolerance and the
  # planar faces of a region group.
  'foundation/ZQVStatics.h|interface/ZQVOffsetTolerance.h'
  'foundation/ZQVUtilFaceTests.cpp|interface/ZQVOffsetTolerance.h'
  'foundation/ZQVUtilFaceTests.cpp|interface/ZQVRegionGroup.h'
  # The managers run a recognition: the region's thickness and face classification, the bend
  # recogniser's session and the main recogniser.
  'interface/ZQVRecogManagerData.cpp|analysis/*'
  'interface/ZQVRecogManagerData.cpp|bendflange/ZQVBendRecognizer.h'
  'interface/ZQVRecogManagerData.cpp|main/ZQVMainRecognizer.h'
  'interface/ZQVRegionRecogDataMapper.cpp|analysis/ZQVThicknessRecognizer.h'
)

rank() {
  local i
  for i in "${!layers[@]}"; do [ "${layers[$i]}" = "$1" ] && { echo "$i"; return; }; done
  echo -1
}

is_allowed() {
  local entry
  for entry in "${allowed[@]}"; do
    # shellcheck disable=SC2053
    [[ "$1" == ${entry%%|*} && "$2" == ${entry#*|} ]] && return 0
  done
  return 1
}

cd "$root"
wrong=0
while IFS=: read -r file line header; do
  own="$(rank "${file%%/*}")"
  target="$(rank "${header%%/*}")"
  [ "$target" -le "$own" ] && continue
  is_allowed "$file" "$header" && continue
  echo "check_layers: $file:$line includes $header, a higher layer" >&2
  wrong=1
done < <(for layer in "${layers[@]}"; do
  [ -d "$layer" ] && grep -rnoE '^#include "[a-z]+/[^"]+"' --include='*.h' --include='*.cpp' \
    "$layer"
done | sed -E 's/:#include "([^"]+)"$/:\1/')
[ "$wrong" -eq 0 ] || exit 1
echo "check_layers: every include runs down the layers"
