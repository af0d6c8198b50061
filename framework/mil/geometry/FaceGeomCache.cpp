/*
 * Answers about one face are worked out on demand and kept in optionals, pointers and a map of
 * projected points, so a later call only reads them. The UV box comes first: the sample grid, the
 * inside-point search and the patch projector are all built on it. Project and ProjectOnFace share
 * one store of feet through FootOf, and ProjectAnew chooses between the patch projector and the
 * whole-surface projector. Nothing here locks, so a cache must be used by one thread at a time, as
 * Prepare expects.
 */
#include <BRepGProp.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <TopoDS.hxx>
#include <algorithm>
#include <cstring>

#include "framework/mil/geometry/FaceGeomCache_occt.h"
#include "framework/mil/geometry/SharedAxes_occt.h"
#include "framework/mil/geometry/SurfaceEval_occt.h"

namespace qv {
namespace {
// Inset of the sample grids from the UV box border, as a fraction of the box.
constexpr double kGridMargin = 0.02;
// Feet kept per face before the store starts over.
constexpr std::size_t kMaxKeptFeet = 1 << 11;

}  // namespace

// Tests the adaptor's real surface type, not the canonical kind, because this decides how points
// are projected.
bool IsFreeForm(GeomAbs_SurfaceType t) {
  return t == GeomAbs_BSplineSurface || t == GeomAbs_BezierSurface;
}

double TolPt(const TopoDS_Face& f) { return std::max(QV_KERN_RESABS, BRep_Tool::Tolerance(f)); }
double TolPt(const TopoDS_Edge& e) { return std::max(QV_KERN_RESABS, BRep_Tool::Tolerance(e)); }

FaceGeomCache::FaceGeomCache(const FaceRec& r)
    : rec(r),
      face(r.shape),
      surface(r.shape, Standard_False),
      reversed(r.shape.Orientation() == TopAbs_REVERSED),
      tol(TolPt(r.shape)) {}

// The record owns its cache and the cache refers back to the record, so a cache must not be used
// once its record is gone.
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
  // The body-wide pass comes first; the line after it decides a face alone when it has no context
  // or the pass left it undecided.
  if (!canonical_ && rec.ctx) DecideBodySurfaces(*rec.ctx);
  if (!canonical_) canonical_ = DecideCanonicalSurface(*this, nullptr);
  return *canonical_;
}

gp_Pnt2d FaceGeomCache::AtBoxFraction(double fu, double fv) {
  const double* uv = UVBounds();
  return gp_Pnt2d(uv[0] + fu * (uv[1] - uv[0]), uv[2] + fv * (uv[3] - uv[2]));
}

std::vector<gp_Pnt2d> FaceGeomCache::GridOnFace(int n) {
  std::vector<gp_Pnt2d> out;
  for (int j = 0; j < n; ++j) {
    for (int i = 0; i < n; ++i) {
      // With n = 3 the fractions are 0.02, 0.5 and 0.98; n = 1 would divide by zero.
      const double fu = kGridMargin + (1.0 - 2.0 * kGridMargin) * i / (n - 1);
      const double fv = kGridMargin + (1.0 - 2.0 * kGridMargin) * j / (n - 1);
      const gp_Pnt2d p = AtBoxFraction(fu, fv);
      if (Classify(p) != TopAbs_OUT) out.push_back(p);
    }
  }
  return out;
}

TopAbs_State FaceGeomCache::Classify(const gp_Pnt2d& uv) {
  if (!classifier_) {
    // The face is taken forward, so its orientation plays no part in the UV state; `reversed`
    // brings it in for normals only.
    classifier_ =
        std::make_unique<BRepTopAdaptor_FClass2d>(TopoDS::Face(face.Oriented(TopAbs_FORWARD)), tol);
  }
  return classifier_->Perform(uv);
}

std::size_t FaceGeomCache::PointKeyHash::operator()(const PointKey& k) const {
  std::size_t h = 0;
  for (const std::uint64_t b : k.bits) h = (h ^ std::hash<std::uint64_t>()(b)) * 1099511628211ull;
  return h;
}

FaceGeomCache::Foot& FaceGeomCache::FootOf(const gp_Pnt& p, Reach reach) {
  PointKey key;
  const double xyz[3] = {p.X(), p.Y(), p.Z()};
  // Keys compare bits, not values: 0.0 and -0.0 are different keys, which costs a second
  // projection but changes no foot.
  std::memcpy(key.bits.data(), xyz, sizeof xyz);
  auto kept = feet_.find(key);
  if (kept == feet_.end()) {
    // Emptying the store invalidates references to earlier feet, so callers copy what they need
    // before asking for another point.
    if (feet_.size() >= kMaxKeptFeet) feet_.clear();
    kept = feet_.emplace(key, ProjectAnew(p, reach)).first;
  } else if (reach == Reach::Surface && kept->second.reach == Reach::Face) {
    // A kept border point serves only Reach::Face. The fresh foot replaces it whole, which also
    // resets its state to unknown; a foot kept with Reach::Surface serves both reaches.
    kept->second = ProjectAnew(p, reach);
  }
  return kept->second;
}

gp_Pnt2d FaceGeomCache::Project(const gp_Pnt& p, double& distance, Reach reach) {
  const Foot& foot = FootOf(p, reach);
  distance = foot.distance;
  return foot.uv;
}

TopAbs_State FaceGeomCache::ProjectOnFace(const gp_Pnt& p, gp_Pnt2d& uv, double& distance) {
  Foot& foot = FootOf(p, Reach::Face);
  if (foot.state == TopAbs_UNKNOWN) foot.state = Classify(foot.uv);
  uv = foot.uv;
  distance = foot.distance;
  return foot.state;
}

FaceGeomCache::Foot FaceGeomCache::ProjectAnew(const gp_Pnt& p, Reach reach) {
  Foot foot;
  if (IsFreeForm(surface.GetType())) {
    const PatchProjector::Result r = Patch().Project(p, foot.uv, foot.distance);
    if (r == PatchProjector::Result::Inside) return foot;
    if (r == PatchProjector::Result::Border && reach == Reach::Face) {
      foot.reach = Reach::Face;
      return foot;
    }
  }
  // Reached by other surface types, and by free-form ones when the patch gave no usable foot; uv
  // and distance are then overwritten.
  if (projector_.IsNull()) projector_ = new ShapeAnalysis_Surface(BRep_Tool::Surface(face));
  foot.uv = projector_->ValueOfUV(p, tol);
  // Gap belongs to the projector's latest projection, so it is read straight after ValueOfUV.
  foot.distance = projector_->Gap();
  return foot;
}

PatchProjector& FaceGeomCache::Patch() {
  if (!patch_) patch_ = std::make_unique<PatchProjector>(BRep_Tool::Surface(face), UVBounds());
  return *patch_;
}

void FaceGeomCache::Prepare() {
  // The search classifies points of the UV box, so it fills the box and the classifier on its way.
  InsideUV();
  if (IsFreeForm(surface.GetType())) Patch();
}

bool FaceGeomCache::IsPrepared() const {
  // Tests whether the search has run, not whether it found a point: a face without an inside point
  // still counts as prepared.
  return insideUV_ && (patch_ || !IsFreeForm(surface.GetType()));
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

}  // namespace qv
