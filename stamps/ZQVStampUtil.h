#pragma once
// Utilities shared by the stamp kind recognisers. Called on an empty object built on the
// caller's stack for one call.
#include "foundation/LumoList.h"
#include "framework/mil/QVHandles.h"

class ZQVFeatureData;

class ZQVStampUtil {
 public:
  // Sorts the faces of the stamp *feature into its four entity lists: sideA and sideB are its
  // two sheet sides, taken as top and bottom faces when the first stamp face is a top face and
  // the other way round when it is a bottom face; the side faces between the two sides reached
  // across air become lateral faces and those meeting them at a right angle other faces (a face
  // found by both searches only an other face), never a stamp face or an opposite face of one.
  // The feature's former entity records are deleted. Nothing for a null feature, no stamp
  // faces, no face classification or a first stamp face on neither side. The pointer itself is
  // not changed.
  void ClassifyStampFaces(const LumoEntList<QVFACE>& stampFaces, const LumoEntList<QVFACE>& sideA,
                          const LumoEntList<QVFACE>& sideB, ZQVFeatureData** feature);
  // Removes from faces the faces that other holds: the first occurrence of each.
  void RemoveCommonFaces(const LumoEntList<QVFACE>& other, LumoEntList<QVFACE>& faces);
};
