#pragma once
// The classified region of a fixture body that the stamp utility tests ask (fillet attributes
// and face classification, as the main recogniser prepares them), with the faces and coedges
// found by a point on them.
#include <gtest/gtest.h>

#include <vector>

#include "foundation/ZQVUtil.h"
#include "framework/mil/MODEdge.h"
#include "stamps/ZQVStampUtil.h"
#include "tests/bendflange/flange/RegionScope.h"
#include "tests/fixtures/StampUtilBodies.h"
#include "tests/stamps/StampTestUtil.h"

namespace su {

using FaceList = LumoEntList<QVFACE>;
using EdgeList = LumoEntList<QVEDGE>;
using CoedgeList = LumoEntList<QVCOEDGE>;
using FilletList = LumoList<CflFeature*>;

class UtilityScope : public flangetest::RegionScope {
 public:
  UtilityScope(const TopoDS_Shape& shape, const gp_Pnt& reference)
      : RegionScope(shape, reference, 1.0) {}

  // The face at the point, which must lie on one.
  QVFACE Face(const gp_Pnt& p) const {
    const QVFACE face = At(p);
    EXPECT_FALSE(face.IsNull()) << "no face at " << p.X() << " " << p.Y() << " " << p.Z();
    return face;
  }
  // The faces at the points, in order.
  FaceList Faces(const std::vector<gp_Pnt>& points) const {
    FaceList faces;
    for (const gp_Pnt& p : points) faces.Add(Face(p));
    return faces;
  }
  // The first coedge of the edge at the point.
  QVCOEDGE CoedgeAt(const gp_Pnt& p) const {
    const QVEDGE edge = EdgeAt(p);
    EXPECT_FALSE(edge.IsNull()) << "no edge at " << p.X() << " " << p.Y() << " " << p.Z();
    return MOD_EDGE(edge).coedge().entity();
  }
  // The fillet feature of the face at the point (null when it is no fillet).
  CflFeature* FilletAt(const gp_Pnt& p) const { return FilletOf(At(p)); }
  static CflFeature* FilletOf(const QVFACE& face) {
    const CflFeatureFaceAttrib* attrib = QueryCflFeatureFaceAttrib(face);
    return attrib ? attrib->GetFeature() : nullptr;
  }
};

// A list of the fillets, in order.
inline FilletList Fillets(std::initializer_list<CflFeature*> fillets) {
  FilletList list;
  for (CflFeature* f : fillets) list.Add(f);
  return list;
}

// The entities of the list, in order, to compare with EXPECT_EQ.
template <class E>
std::vector<const void*> Order(const LumoEntList<E>& list) {
  std::vector<const void*> out;
  for (int i = 0; i < list.Count(); ++i) out.push_back(list[i].entity());
  return out;
}

}  // namespace su
