// Growing a blind pocket from its bottom face b, breadth first.
// 1. The floor E: b and the faces reached from it across edges that lie on b's surface (a
//    planar b), or, for a curved b (a sphere patch or a groove fillet), across smooth edges
//    to faces of b's surface kind. u is n' of a planar b, else the mean n' over E; the floor
//    level is the lowest point of E.
// 2. From E across its outer loops (a planar floor's inner loops hold islands, which are no
//    walls; a curved floor is walked across all its loops), then across every loop of the
//    faces passed: rim planes across an edge of the pocket's convexity sense end the walk
//    there; beyond a sharp edge of the rim's sense lies the other side of the sheet (the cut
//    faces of a lance or of the sheet's end), which closes that side of the walk; fillets are
//    passed along their sides and across smooth ends (the corner patches they meet); walls
//    rising from the floor level without undercut are passed; anything else closes that side.
#include <cmath>

#include "framework/lib/pocket/BlindPocketWalk_occt.h"
#include "framework/mil/MODFace.h"
#include "framework/util/QVConstants.h"
#include "framework/util/QVGeom_occt.h"

namespace qv {
namespace {

constexpr int kWalkCap = 2000;
const double kRimAngle = QV_PI / 180.0;  // θr: 1 degree
const double kCosRim = std::cos(kRimAngle), kSinRim = std::sin(kRimAngle);

int SurfaceKindOf(FaceRec* f) { return MILFace(HandleOf(f)).GetSimplifiedSurfaceType2(); }

bool IsPlanar(FaceRec* f) { return MOD_FACE(HandleOf(f)).IsPlanar() == 1; }

// The floor: b and the faces joined to it on its own surface (planar b) or across smooth
// edges on a surface of its kind (curved b).
std::vector<FaceRec*> FloorOf(FaceRec* b) {
  const bool planar = IsPlanar(b);
  const int kind = SurfaceKindOf(b);
  std::vector<FaceRec*> floor{b};
  FaceSet seen{b};
  for (size_t i = 0; i < floor.size(); ++i) {
    for (const LoopRec* loop : floor[i]->loops) {
      for (CoedgeRec* c : loop->coedges) {
        FaceRec* g = FaceAcross(c);
        if (!g || seen.count(g)) continue;
        const bool joins = planar ? MOD_FACE(HandleOf(b)).geometry_is_same(HandleOf(g)) == 1
                                  : IsSmoothCode(ConvexityOf(c)) && SurfaceKindOf(g) == kind;
        if (!joins) continue;
        seen.insert(g);
        floor.push_back(g);
      }
    }
  }
  return floor;
}

// u and the floor level of the walk.
bool FloorDirection(FaceRec* b, BlindWalk& w) {
  gp_Vec n(0, 0, 0);
  if (IsPlanar(b)) {
    n = ToVec(MOD_FACE(HandleOf(b)).planar_normal());
  } else {
    for (const FaceRec* f : w.floor) n += VectorArea(*f);
  }
  if (n.Magnitude() < QV_KERN_RESNOR) return false;
  w.u = gp_Dir(w.sense * n);
  w.base = ToPnt(MOD_FACE(HandleOf(b)).getPointOnFace());
  double lowest = 0.0;
  for (FaceRec* f : w.floor)
    lowest = std::min(lowest, HeightsAlong(*f, w.base, w.u, InnerGrid(*f)).lo);
  w.base.Translate(lowest * gp_Vec(w.u));
  return true;
}

class Walker {
 public:
  explicit Walker(BlindWalk& w) : w_(w), seen_(w.floor.begin(), w.floor.end()) {}

  bool Run(bool planarFloor) {
    for (FaceRec* f : w_.floor) {
      const size_t loops = planarFloor ? std::min<size_t>(1, f->loops.size()) : f->loops.size();
      for (size_t i = 0; i < loops; ++i)
        for (CoedgeRec* c : f->loops[i]->coedges) Visit(c);
    }
    for (size_t i = 0; i < w_.walked.size(); ++i) {
      if (static_cast<int>(seen_.size()) > kWalkCap) return false;
      FaceRec* face = w_.walked[i].face;  // Visit appends: no reference into the list
      const CflFeature* fillet = w_.walked[i].fillet;
      for (const LoopRec* loop : face->loops)
        for (CoedgeRec* c : loop->coedges)
          if (!fillet || IsRail(*fillet, c) || IsSmoothCode(ConvexityOf(c))) Visit(c);
    }
    return static_cast<int>(seen_.size()) <= kWalkCap;
  }

 private:
  // Classifies the face across c when the walk meets it first.
  void Visit(CoedgeRec* c) {
    FaceRec* g = FaceAcross(c);
    if (!g || !seen_.insert(g).second) return;
    const int code = ConvexityOf(c);
    double rimHeight = 0.0;
    if (IsRimFace(g, rimHeight) && HasPocketSense(code)) {
      w_.rims.push_back({g, rimHeight});
      return;
    }
    if (LeavesPocket(code)) return;
    const std::vector<gp_Pnt2d> grid = InnerGrid(*g);
    CflFeature* fillet = FilletOf(g);
    // An undercut wall is not passed whatever its heights: the normals are tested first, as the
    // heights walk the whole boundary (the far sheet face across a side face has thousands of
    // edges).
    if (!fillet && !(LeastNormalDot(*g, w_.u, w_.sense, grid) >= -kSinRim)) return;
    const HeightRange h = HeightsAlong(*g, w_.base, w_.u, grid);
    if (fillet || h.lo >= -Tol(g)) w_.walked.push_back({g, h, fillet});
  }

  // A plane facing the opening's way above the floor level.
  // The height is taken at the plane's root: any point of the plane serves, and the root needs
  // no search for a point inside the face.
  bool IsRimFace(FaceRec* g, double& height) const {
    QVPosition root;
    QVUnitVector n;
    if (!MILFace(HandleOf(g)).GetSimplifiedPlaneParams(root, n)) return false;
    if (w_.sense * ToVec(n).Dot(gp_Vec(w_.u)) < kCosRim) return false;
    height = gp_Vec(w_.base, ToPnt(root)).Dot(gp_Vec(w_.u));
    return height > Tol(g);
  }

  // A depression meets its rim across a convex edge, a protrusion across a concave one.
  bool HasPocketSense(int code) const {
    return w_.sense > 0 ? code == 0 || code == 2 : code == 1 || code == 3;
  }

  // Beyond a sharp edge of the rim's sense, or an undetermined one, lies the other side of
  // the sheet: the cut faces of a lance or of the sheet's end.
  bool LeavesPocket(int code) const { return code == 8 || code == (w_.sense > 0 ? 0 : 1); }

  double Tol(const FaceRec* g) const { return std::max(w_.tol, FaceTol(*g)); }

  BlindWalk& w_;
  FaceSet seen_;
};

}  // namespace

bool WalkBlindPocket(FaceRec* b, int side, BlindWalk& walk) {
  walk.sense = side == 0 ? -1.0 : 1.0;
  walk.tol = FaceTol(*b);
  walk.floor = FloorOf(b);
  if (!FloorDirection(b, walk)) return false;
  return Walker(walk).Run(IsPlanar(b));
}

}  // namespace qv
