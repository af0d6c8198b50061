#pragma once
// The region a hem is recognised in: a body whose fillets carry the fillet recogniser's
// attributes, the flange-face attribute type defined, and the face classification of all its
// faces from a reference face, all for the life of the object. Tests run in a Cfl session.
#include <gtest/gtest.h>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <gp_Pln.hxx>

#include "analysis/ZQVTopFaceRecognizer.h"
#include "bendflange/ZQVHemRecognizer.h"
#include "features/ZQVFlangeData.h"
#include "foundation/ZQVFaceAttrib.h"
#include "tests/foundation/fillets/FilletTestSupport.h"

namespace hemt {

using FaceList = LumoEntList<QVFACE>;

// The default sheet (t 1, r 2, base 20, leg 15, width 10) of the open hem: the fold's centre is
// (20, *, 3), its inner face of radius 2 joins the base top z = 1 to the return leg's underside
// z = 5, its outer face of radius 3 joins the base bottom z = 0 to the return top z = 6; the
// return leg ends at x = 5.
struct OpenHemFaces {
  static gp_Pnt BaseTop() { return gp_Pnt(10, 5, 1); }
  static gp_Pnt BaseBottom() { return gp_Pnt(10, 5, 0); }
  static gp_Pnt InnerFold(double y = 5) { return gp_Pnt(22, y, 3); }
  static gp_Pnt OuterFold(double y = 5) { return gp_Pnt(23, y, 3); }
  static gp_Pnt ReturnUnder(double y = 5) { return gp_Pnt(10, y, 5); }
  static gp_Pnt ReturnTop(double y = 5) { return gp_Pnt(10, y, 6); }
  static gp_Pnt ReturnEnd() { return gp_Pnt(5, 5, 5.5); }
};

// A shape cut by the plane y = at (every face across it is split in two).
inline TopoDS_Shape CutAcrossWidth(const TopoDS_Shape& shape, double at) {
  const gp_Pln plane(gp_Pnt(0, at, 0), gp::DY());
  return lt::SplitBy(shape, {BRepBuilderAPI_MakeFace(plane, -50, 50, -50, 50).Face()});
}

struct Region {
  Region(const TopoDS_Shape& shape, const gp_Pnt& reference, double thickness = 1.0) : part(shape) {
    const FaceList faces = FacesOf(part.body.get());
    DefineFlangeFaceAttribType(faces[0]);
    recognizer = ZQVTopFaceRecognizer::CreateInstance(faces, At(reference), thickness);
  }
  ~Region() {
    ZQVTopFaceRecognizer::DestroyInstance();
    DeleteFlangeFaceAttribType();
  }
  Region(const Region&) = delete;
  QVFACE At(const gp_Pnt& p) const { return part.At(p.X(), p.Y(), p.Z()); }
  // The faces of the body that carry a flange-face mark.
  FaceList MarkedFaces() const {
    FaceList marked;
    const FaceList faces = FacesOf(part.body.get());
    for (int i = 0; i < faces.Count(); ++i)
      if (FindFlangeFaceAttrib(faces[i])) marked.Add(faces[i]);
    return marked;
  }

  ft::Recognised part;
  ZQVTopFaceRecognizer* recognizer = nullptr;
};

// The hem data a recognition handed out, deleted with the holder.
struct Hem {
  Hem() = default;
  Hem(const Hem&) = delete;
  ~Hem() { delete data; }
  ZQVFlangeKindData* Flange() const { return dynamic_cast<ZQVFlangeKindData*>(data); }
  ZQVFeatureData* data = nullptr;
};

// 1 when the two lists hold the same faces, in any order.
inline bool SameFaces(const FaceList& a, const FaceList& b) {
  if (a.Count() != b.Count()) return false;
  for (int i = 0; i < a.Count(); ++i)
    if (!b.Find(a[i])) return false;
  return true;
}

}  // namespace hemt
