#include <BRepBndLib.hxx>
#include <BRepGProp.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <TopoDS.hxx>
#include <algorithm>

#include "framework/mil/geometry/FaceGeomCache_occt.h"
#include "framework/mil/geometry/SharedAxes_occt.h"
#include "framework/mil/geometry/SurfaceEval_occt.h"

namespace qv {
namespace {
// Inset of the sample grids from the UV box border, as a fraction of the box.
constexpr double kGridMargin = 0.02;
}  // namespace

double TolPt(const TopoDS_Face& f) { return std::max(QV_KERN_RESABS, BRep_Tool::Tolerance(f)); }
double TolPt(const TopoDS_Edge& e) { return std::max(QV_KERN_RESABS, BRep_Tool::Tolerance(e)); }

FaceGeomCache::FaceGeomCache(const FaceRec& r)
    : rec(r),
      face(r.shape),
      surface(r.shape, Standard_False),
      reversed(r.shape.Orientation() == TopAbs_REVERSED),
      tol(TolPt(r.shape)) {}

FaceGeomCache& FaceGeomCache::Of(FaceRec& rec) {
  if (!rec.geom) rec.geom = std::make_shared<FaceGeomCache>(rec);
  return *rec.geom;
}

const double* FaceGeomCache::UVBounds() {
  if (!uv_) {
    std::array<double, 4> b{};
    BRepTools::UVBounds(face, b[0], b[1], b[2], b[3]);
    uv_ = b;
  }
  return uv_->data();
}

const CanonicalSurface& FaceGeomCache::Canonical() {
  if (!canonical_ && rec.ctx) DecideBodySurfaces(*rec.ctx);
  if (!canonical_) canonical_ = DecideCanonicalSurface(*this, nullptr);
  return *canonical_;
}

std::vector<gp_Pnt2d> FaceGeomCache::GridOnFace(int n) {
  const double* uv = UVBounds();
  std::vector<gp_Pnt2d> out;
  for (int j = 0; j < n; ++j) {
    for (int i = 0; i < n; ++i) {
      const double fu = kGridMargin + (1.0 - 2.0 * kGridMargin) * i / (n - 1);
      const double fv = kGridMargin + (1.0 - 2.0 * kGridMargin) * j / (n - 1);
      const gp_Pnt2d p(uv[0] + fu * (uv[1] - uv[0]), uv[2] + fv * (uv[3] - uv[2]));
      if (Classify(p) != TopAbs_OUT) out.push_back(p);
    }
  }
  return out;
}

TopAbs_State FaceGeomCache::Classify(const gp_Pnt2d& uv) {
  if (!classifier_) {
    classifier_ =
        std::make_unique<BRepTopAdaptor_FClass2d>(TopoDS::Face(face.Oriented(TopAbs_FORWARD)), tol);
  }
  return classifier_->Perform(uv);
}

gp_Pnt2d FaceGeomCache::Project(const gp_Pnt& p, double& distance) {
  if (projector_.IsNull()) projector_ = new ShapeAnalysis_Surface(BRep_Tool::Surface(face));
  const gp_Pnt2d uv = projector_->ValueOfUV(p, tol);
  distance = projector_->Gap();
  return uv;
}

bool FaceGeomCache::OutwardNormal(double u, double v, gp_Dir& n) const {
  return OutwardNormalAt(surface, reversed, u, v, n);
}

double FaceGeomCache::Area() {
  if (!area_) {
    GProp_GProps props;
    BRepGProp::SurfaceProperties(face, props);
    area_ = props.Mass();
  }
  return *area_;
}

const QVBox& FaceGeomCache::Box() {
  if (!box_) {
    // AddOptimal is exact but far too slow on curved faces (seconds on tori).
    Bnd_Box b;
    if (Canonical().kind == SurfaceKind::Plane)
      BRepBndLib::AddOptimal(face, b, Standard_False, Standard_False);
    else
      BRepBndLib::Add(face, b);
    QVBox box;
    if (!b.IsVoid()) {
      double x0, y0, z0, x1, y1, z1;
      b.Get(x0, y0, z0, x1, y1, z1);
      box = QVBox(QVPosition(x0, y0, z0), QVPosition(x1, y1, z1));
    }
    box_ = box;
  }
  return *box_;
}

}  // namespace qv
