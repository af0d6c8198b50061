#include "framework/lib/cfl/CflFilletFace.h"

#include <cmath>

#include "framework/lib/cfl/CflFeature.h"
#include "framework/lib/cfl/CflFilletSides.h"
#include "framework/lib/cfl/CflFilletSurface.h"
#include "framework/mil/MILControls.h"
#include "framework/mil/MILEntList.h"

namespace cfl {
namespace {

// Faces of one surface walked at most when testing for a closed cross-section.
constexpr int kMaxRingFaces = 64;

bool IsSmooth(const MOD_COEDGE& c) {
  const int code = c.edge_mid_convexity();
  return code >= 2 && code <= 4;
}

bool AllSmooth(const LumoEntList<QVCOEDGE>& side) {
  for (int i = 0; i < side.Count(); ++i)
    if (!IsSmooth(MOD_COEDGE(side[i]))) return false;
  return true;
}

// Distinct faces across the side's coedges, coedge order.
LumoEntList<QVFACE> Supports(const LumoEntList<QVCOEDGE>& side) {
  LumoEntList<QVFACE> faces;
  for (int i = 0; i < side.Count(); ++i)
    faces.AddUnique(MOD_COEDGE(side[i]).owner_face_partner().entity());
  return faces;
}

bool AllPlanar(const LumoEntList<QVFACE>& faces) {
  for (int i = 0; i < faces.Count(); ++i)
    if (MOD_FACE(faces[i]).IsPlanar() != 1) return false;
  return faces.Count() > 0;
}

// The angle between the supports' outward normals when both sides are planes and it agrees
// with the swept angle within the smooth angle (so a half turn is exactly pi); else the span.
double FilletAngle(double span, const CflFeatureData& data) {
  if (!AllPlanar(data.support1) || !AllPlanar(data.support2)) return span;
  const double planes = AngleBetween(MOD_FACE(data.support1[0]).planar_normal(),
                                     MOD_FACE(data.support2[0]).planar_normal());
  return std::fabs(planes - span) <= MILControls::GetSmoothAngle() ? planes : span;
}

// Value 1 concave, 2 convex, 3 flat. Free-form: the sense in which the normal turns between
// the sides' first coedges.
int FilletValue(const MILFace& face, const FilletSurface& s, const FilletSides& sides) {
  if (s.kind != FilletKind::FreeForm) {
    const QVPosition p = face.GetPointOnFace();
    return IsConcaveAt(s, p, face.GetNormal(p)) ? 1 : 2;
  }
  if (sides.span <= MILControls::GetSmoothAngle()) return 3;
  const QVPosition p1 = MOD_COEDGE(sides.side1[0]).mid_pos();
  const QVPosition p2 = MOD_COEDGE(sides.side2[0]).mid_pos();
  return (face.GetNormal(p2) - face.GetNormal(p1)) % (p2 - p1) < 0.0 ? 1 : 2;
}

// Whether the faces of the face's surface joined across rails close round the cross-section
// (a hole or dimple wall split into pieces): such faces have no rails of their own. own holds
// the face's swept sides; those of the other faces of the ring are found on the way.
bool ClosesCrossSection(const MILFace& face, const FilletSurface& s, const FilletSides& own) {
  LumoEntList<QVFACE> ring;
  ring.Add(face.entity());
  double total = 0.0;
  for (int k = 0; k < ring.Count(); ++k) {
    FilletSides found;
    if (k > 0 && !FindSweptSides(MILFace(ring[k]), s, found)) return false;
    const FilletSides& sides = k == 0 ? own : found;
    total += sides.span;
    for (const LumoEntList<QVCOEDGE>* side : {&sides.side1, &sides.side2})
      for (int i = 0; i < side->Count(); ++i) {
        const MOD_FACE other = MOD_COEDGE((*side)[i]).owner_face_partner();
        if (!other.IsNull() && face.geometry_is_same2(other) && ring.Count() < kMaxRingFaces)
          ring.AddUnique(other.entity());
      }
  }
  return ring.Count() > 1 && total >= 2.0 * QV_PI - MILControls::GetSmoothAngle();
}

bool HasSameSurfaceSupport(const MILFace& face, const CflFeatureData& data) {
  for (const LumoEntList<QVFACE>* side : {&data.support1, &data.support2})
    for (int i = 0; i < side->Count(); ++i)
      if (face.geometry_is_same2(MOD_FACE((*side)[i]))) return true;
  return false;
}

bool WithinLimits(const FilletSurface& s, double span, const CflFilletControls& controls) {
  if (s.ShapeKind() == 2) return span <= controls.maxAngleVar;
  return span <= controls.maxAngleConst && s.radius >= controls.minRadius;
}

CflEdgeShape* MakeShape(const FilletSurface& s, double angle, int value) {
  if (s.ShapeKind() == 1) return new CflConstEdgeFillet(s.radius, angle, value);
  return new CflVariableEdgeFillet(angle, value);
}

}  // namespace

CflFeature* RecognizeFillet(const MILFace& face, const CflFilletControls& controls) {
  const FilletSurface s = FilletSurfaceOf(face);
  if (s.kind == FilletKind::None) return nullptr;
  FilletSides sides;
  const bool found =
      s.kind == FilletKind::FreeForm ? FindRunSides(face, sides) : FindSweptSides(face, s, sides);
  if (!found || !AllSmooth(sides.side1) || !AllSmooth(sides.side2)) return nullptr;
  if (!WithinLimits(s, sides.span, controls)) return nullptr;
  std::unique_ptr<CflFeatureData> data(new CflFeatureData(face.entity()));
  data->support1 = Supports(sides.side1);
  data->support2 = Supports(sides.side2);
  if (s.kind != FilletKind::FreeForm && HasSameSurfaceSupport(face, *data) &&
      ClosesCrossSection(face, s, sides))
    return nullptr;
  data->boundary1 = sides.side1;
  data->boundary2 = sides.side2;
  data->boundary3 = sides.start;
  data->boundary4 = sides.end;
  std::unique_ptr<CflEdgeShape> shape(
      MakeShape(s, FilletAngle(sides.span, *data), FilletValue(face, s, sides)));
  // The allocation comes before the arguments are evaluated, and the feature owns both parts
  // from its first member on: nothing is lost when either fails.
  return new CflFeature(data.release(), shape.release());
}

}  // namespace cfl
