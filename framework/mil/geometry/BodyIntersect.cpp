// Whether two bodies share volume or face area: the common part of their shapes, after a box
// test (the boolean is slow on large parts and answers an empty compound for disjoint ones).
#include <BRepAlgoAPI_Common.hxx>
#include <BRepBndLib.hxx>
#include <BRepGProp.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <TopExp_Explorer.hxx>

#include "framework/mil/MODBody.h"
#include "framework/mil/geometry/GeomQuery_occt.h"

namespace {

double FaceArea(const TopoDS_Shape& s) {
  double area = 0.0;
  for (TopExp_Explorer x(s, TopAbs_FACE); x.More(); x.Next()) {
    GProp_GProps props;
    BRepGProp::SurfaceProperties(x.Current(), props);
    area += props.Mass();
  }
  return area;
}

}  // namespace

int MOD_BODY::intersect(const MOD_BODY& other) const {
  const qv::BodyRec* a = qv::BodyRecOf(h_);
  const qv::BodyRec* b = qv::BodyRecOf(other.entity());
  if (!a || !b || !a->ctx || !b->ctx) return 0;
  return qv::Guarded(0, [&]() {
    const TopoDS_Shape& sa = a->ctx->Shape();
    const TopoDS_Shape& sb = b->ctx->Shape();
    Bnd_Box ba, bb;
    BRepBndLib::Add(sa, ba);
    BRepBndLib::Add(sb, bb);
    if (ba.IsOut(bb)) return 0;
    BRepAlgoAPI_Common common(sa, sb);
    if (!common.IsDone()) return 0;
    const double minArea = 10.0 * QV_RESABS * 10.0 * QV_RESABS;
    return FaceArea(common.Shape()) > minArea ? 1 : 0;
  });
}
