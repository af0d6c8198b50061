#pragma once
// Face questions of the framework's main library: connection of face sets, ordering of face
// groups, overlap of faces seen along a normal, and boxes.
#include "foundation/LumoList.h"
#include "framework/mil/QVHandles.h"
#include "framework/util/QVGeom.h"

// A list of face groups, as the library hands it to SortFaceListBasedOnSize.
using QVFaceListList = LumoList<LumoEntList<QVFACE>*, voidkey<LumoEntList<QVFACE>*>, 1, 1>;

class QVFaceUtil {
 public:
  // 1 when the distinct live faces of the list form one set connected through shared edges
  // (one face gives 1); 0 for an empty list or several separate sets. Duplicates are allowed.
  static int AreConnected(const LumoEntList<QVFACE>& faces);
  // Orders the groups by their number of faces, largest first, keeping the order of groups of
  // equal size. A null group counts as empty.
  static void SortFaceListBasedOnSize(QVFaceListList& groups);
  // Appends the faces h of w, in w's order, that overlap g seen along g's outward normal: their
  // boxes projected onto g's plane overlap, and the projections share area (the common part of
  // two parallel planar faces brought into one plane, else points of a 4 x 4 grid of one face
  // whose line along the normal meets the other face). g itself is never appended.
  static void FindOverlappingFaces(const QVFACE& g, const LumoEntList<QVFACE>& w,
                                   LumoEntList<QVFACE>& out);
  // The union of the boxes of the faces; empty for no face.
  static QVBox GetUnionBox(const LumoEntList<QVFACE>& faces);
  // The box of the 8 corners of box projected onto the plane through point with normal.
  static QVBox GetProjectedBox(const QVBox& box, const QVPosition& point,
                               const QVUnitVector& normal);
};
