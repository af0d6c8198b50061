#pragma once
// Point projection onto the patch of a free-form surface around one face: the face's UV box
// grown by a margin on each side, within the surface's own bounds. A B-spline surface exported
// from STEP is often far larger than its face, and a projection over the whole surface samples
// all of it; the patch is sampled once on a grid, and each point starts a descent from the nearest
// grid node. Layer-internal.
#include <GeomAdaptor_Surface.hxx>
#include <Geom_Surface.hxx>
#include <gp_Pnt.hxx>
#include <gp_Pnt2d.hxx>
#include <vector>

namespace qv {

class PatchProjector {
 public:
  enum class Result {
    Inside,  // the foot of the point on the surface near the face
    Border,  // the patch comes nearest at its border with the rest of the surface: the foot
             // lies beyond the patch or in its margin, outside the face
    Failed,  // the descent did not converge
  };

  // uvBox: the face's uLo, uHi, vLo, vHi.
  PatchProjector(const Handle(Geom_Surface)& surface, const double* uvBox);

  // The nearest point of the patch to p and the distance to it; for Border a point of that
  // border (outside the face's UV box) and the distance to it.
  Result Project(const gp_Pnt& p, gp_Pnt2d& uv, double& distance) const;

 private:
  // On a side of the patch that the margin put inside the surface (not on the surface's own
  // bounds).
  bool OnOpenBorder(const gp_Pnt2d& uv) const;
  // Moves uv to the nearest point of the patch to p by damped Newton steps on the squared
  // distance, holding a parameter at a bound the descent would cross; false when the
  // distance is not convex there or the steps do not converge.
  bool Descend(const gp_Pnt& p, gp_Pnt2d& uv) const;

  GeomAdaptor_Surface patch_;
  double bounds_[4];
  bool open_[4];
  double borderTol_[2];
  std::vector<gp_Pnt2d> nodeUV_;
  std::vector<gp_Pnt> nodes_;
};

}  // namespace qv
