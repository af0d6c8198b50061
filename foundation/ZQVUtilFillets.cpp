// Whether faces belong to a fillet or chamfer that the framework's fillet recogniser found, and
// the kind, value, angle and radius of the shape of a face's feature.
#include <cmath>

#include "foundation/ZQVUtil.h"
#include "framework/lib/cfl/CflFeature.h"

// First link of the chain from face to attribute to feature to shape that the queries below
// follow. Null means that the face has no attribute or that its attribute gives no feature.
CflFeature* ZQVUtil::CflFeatureOfFace(const MOD_FACE& face) {
  const CflFeatureFaceAttrib* attrib = QueryCflFeatureFaceAttrib(face);
  return attrib ? attrib->GetFeature() : nullptr;
}

const CflEdgeShape* ZQVUtil::CflShapeOfFace(const MOD_FACE& face) {
  const CflFeature* feature = CflFeatureOfFace(face);
  return feature ? feature->GetShape() : nullptr;
}

// Needs the attribute alone, so a face can pass here while CflFeatureOfFace or CflShapeOfFace
// still gives null for it.
int ZQVUtil::IsCflFace(const MOD_FACE& face) { return QueryCflFeatureFaceAttrib(face) ? 1 : 0; }

int ZQVUtil::HasAnyCflFace(const LumoEntList<QVFACE>& faces) {
  for (int i = 0; i < faces.Count(); ++i)
    if (IsCflFace(faces[i])) return 1;
  return 0;
}

int ZQVUtil::AreAllCflFaces(const LumoEntList<QVFACE>& faces) {
  // An empty list gives 1 here but 0 in HasAnyCflFace.
  for (int i = 0; i < faces.Count(); ++i)
    if (!IsCflFace(faces[i])) return 0;
  return 1;
}

void ZQVUtil::CollectCflFaces(const LumoEntList<QVFACE>& faces, LumoEntList<QVFACE>& out) {
  for (int i = 0; i < faces.Count(); ++i)
    if (IsCflFace(faces[i])) out.Add(faces[i]);
}

void ZQVUtil::GetCflFeaturesOfFaces(const LumoEntList<QVFACE>& faces, LumoList<CflFeature*>& out) {
  // Features are added without a check for repeats, so two faces of one fillet list its feature
  // twice.
  for (int i = 0; i < faces.Count(); ++i)
    if (CflFeature* feature = ZQVUtil::CflFeatureOfFace(faces[i])) out.Add(feature);
}

int ZQVUtil::GetCflShapeKindAndValue(const MOD_FACE& face, int& kind, int& value) {
  const CflEdgeShape* shape = ZQVUtil::CflShapeOfFace(face);
  if (!shape) return 0;
  kind = shape->kind();
  // By now kind has been written, so on this failure the caller sees the rejected kind while value
  // keeps what it held. Without a shape both are untouched.
  if (kind < CFL_CONSTANT_FILLET || kind > CFL_CHAMFER) return 0;
  value = shape->value();
  return 1;
}

int ZQVUtil::IsCflShapeValueOne(const MOD_FACE& face) {
  int kind = 0, value = 0;
  return GetCflShapeKindAndValue(face, kind, value) && value == CFL_CONCAVE ? 1 : 0;
}

int ZQVUtil::IsCflConstantFilletFace(const MOD_FACE& face) {
  const CflEdgeShape* shape = ZQVUtil::CflShapeOfFace(face);
  return shape && shape->kind() == CFL_CONSTANT_FILLET ? 1 : 0;
}

int ZQVUtil::IsCflVariableFilletFace(const MOD_FACE& face) {
  const CflEdgeShape* shape = ZQVUtil::CflShapeOfFace(face);
  return shape && shape->kind() == CFL_VARIABLE_FILLET ? 1 : 0;
}

// Answers for the two fillet kinds only; a chamfer gives 0 and leaves angle alone.
// GetCflChainFilletAngle gives up its whole sum on such a 0. The switch on the kind is what makes
// each cast valid, so a new kind needs its own case.
int ZQVUtil::GetCflFilletAngle(const MOD_FACE& face, double& angle) {
  const CflEdgeShape* shape = ZQVUtil::CflShapeOfFace(face);
  if (!shape) return 0;
  switch (shape->kind()) {
    case CFL_CONSTANT_FILLET:
      angle = static_cast<const CflConstEdgeFillet*>(shape)->GetAngle();
      return 1;
    case CFL_VARIABLE_FILLET:
      angle = static_cast<const CflVariableEdgeFillet*>(shape)->GetAngle();
      return 1;
    default:
      return 0;
  }
}

int ZQVUtil::GetCflConstantFilletRadius(const MOD_FACE& face, double& radius) {
  const CflEdgeShape* shape = ZQVUtil::CflShapeOfFace(face);
  if (!shape || shape->kind() != CFL_CONSTANT_FILLET) return 0;
  // The stored radius can carry a sign, which is dropped: -2.5 is reported as 2.5.
  radius = std::fabs(static_cast<const CflConstEdgeFillet*>(shape)->radius);
  return 1;
}
