/*
 * Loads an edge's curve and range when its record is first asked for geometry, then computes the
 * canonical curve, length and box only on demand and keeps each. Later queries through the same
 * record share these results.
 */
#include <BRep_Tool.hxx>
#include <BndLib_Add3dCurve.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <TopoDS.hxx>

#include "framework/mil/geometry/EdgeGeomCache_occt.h"
#include "framework/mil/geometry/FaceGeomCache_occt.h"

namespace qv {

// edge is declared before hasCurve, and must stay so, because hasCurve is initialised from it.
// Without a curve, first and last stay 0.
EdgeGeomCache::EdgeGeomCache(const EdgeRec& rec)
    : edge(TopoDS::Edge(rec.shape.Oriented(TopAbs_FORWARD))),
      hasCurve(!rec.degenerated && BRep_Tool::IsGeometric(edge)),
      tol(TolPt(rec.shape)) {
  if (!hasCurve) return;
  curve.Initialize(edge);
  first = curve.FirstParameter();
  last = curve.LastParameter();
}

EdgeGeomCache& EdgeGeomCache::Of(EdgeRec& rec) {
  if (!rec.geom) rec.geom = std::make_shared<EdgeGeomCache>(rec);
  return *rec.geom;
}

const CanonicalCurve& EdgeGeomCache::Canonical() {
  if (!canonical_) canonical_ = hasCurve ? DecideCanonicalCurve(curve) : CanonicalCurve();
  return *canonical_;
}

double EdgeGeomCache::Length() {
  if (!length_) length_ = hasCurve ? GCPnts_AbscissaPoint::Length(curve) : 0.0;
  return *length_;
}

const Bnd_Box& EdgeGeomCache::OptimalBox() {
  if (!box_) box_ = OptimalEdgeBox(edge);
  return *box_;
}

Bnd_Box OptimalEdgeBox(const TopoDS_Edge& edge) {
  Bnd_Box box;
  if (BRep_Tool::IsGeometric(edge))
    BndLib_Add3dCurve::AddOptimal(BRepAdaptor_Curve(edge), 0.0, box);
  return box;
}

}  // namespace qv
