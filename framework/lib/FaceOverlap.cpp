// Overlap of faces seen along a face's normal: boxes projected onto the face's plane first,
// then the common area of two parallel planes, or lines along the normal through grid points.
#include <BRepAlgoAPI_Common.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepGProp.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <GeomAPI_IntCS.hxx>
#include <Geom_Line.hxx>
#include <TopoDS.hxx>

#include "framework/lib/QVFaceUtil.h"
#include "framework/mil/MODFace.h"
#include "framework/mil/QVHandles_occt.h"
#include "framework/mil/QVGuard_occt.h"
#include "framework/util/QVGeom_occt.h"

namespace {
constexpr int kGrid = 4;
constexpr double kMinArea = (10.0 * QV_RESABS) * (10.0 * QV_RESABS);

QVBox ProjectedFaceBox(const MILFace& f, const QVPosition& point, const QVUnitVector& n) {
  QVBox box = QVFaceUtil::GetProjectedBox(f.GetBox(), point, n);
  box.expand(10.0 * QV_RESABS);
  return box;
}

// Area of the common part of g and h, h moved along n into g's plane.
double CommonArea(const MILFace& g, const MILFace& h, const QVUnitVector& n) {
  const QVVector shift = ((g.GetPointOnFace() - h.GetPointOnFace()) % n) * n;
  gp_Trsf move;
  move.SetTranslation(qv::ToVec(shift));
  BRepBuilderAPI_Transform moved(qv::ShapeOf(h), move, true);
  BRepAlgoAPI_Common common(qv::ShapeOf(g), moved.Shape());
  if (!common.IsDone() || common.HasErrors()) return 0.0;
  GProp_GProps props;
  BRepGProp::SurfaceProperties(common.Shape(), props);
  return props.Mass();
}

// True when the line along n through some point of a 4 x 4 grid of `from` meets `onto`.
bool GridMeets(const MILFace& from, const MILFace& onto, const QVUnitVector& n) {
  double uLo = 0.0, uHi = 0.0, vLo = 0.0, vHi = 0.0;
  from.GetUVBounds(uLo, uHi, vLo, vHi);
  const Handle(Geom_Surface) target = BRep_Tool::Surface(TopoDS::Face(qv::ShapeOf(onto)));
  for (int i = 0; i < kGrid; ++i)
    for (int j = 0; j < kGrid; ++j) {
      const double u = uLo + (uHi - uLo) * (i + 0.5) / kGrid;
      const double v = vLo + (vHi - vLo) * (j + 0.5) / kGrid;
      const QVPosition p = from.GetSurface().EvalAtUVParam(u, v);
      if (!from.IsOnFace(p)) continue;
      GeomAPI_IntCS hits(new Geom_Line(qv::ToPnt(p), gp_Dir(qv::ToVec(n))), target);
      if (!hits.IsDone()) continue;
      for (int k = 1; k <= hits.NbPoints(); ++k)
        if (onto.IsOnFace(qv::ToPosition(hits.Point(k)))) return true;
    }
  return false;
}

bool ProjectionsShareArea(const MILFace& g, const MILFace& h, const QVUnitVector& n) {
  return qv::Guarded(false, [&]() {
    if (g.IsPlanar() == 1 && h.IsPlanar() == 1 && parallel(n, h.planar_normal()) != 0)
      return CommonArea(g, h, n) > kMinArea;
    return GridMeets(g, h, n) || GridMeets(h, g, n);
  });
}
}  // namespace

void QVFaceUtil::FindOverlappingFaces(const QVFACE& g, const LumoEntList<QVFACE>& w,
                                      LumoEntList<QVFACE>& out) {
  const MILFace face(g);
  if (face.IsNull()) return;
  const QVPosition point = face.GetPointOnFace();
  const QVUnitVector n = face.GetNormal(point);
  if (n.is_zero()) return;
  const QVBox box = ProjectedFaceBox(face, point, n);
  for (int i = 0; i < w.Count(); ++i) {
    const MILFace h(w[i]);
    if (h.IsNull() || h == face || !(ProjectedFaceBox(h, point, n) & box)) continue;
    if (ProjectionsShareArea(face, h, n)) out.Add(w[i]);
  }
}
