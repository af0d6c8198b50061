// The faces that continue a face's surface: neighbours in its plane or on its surface, the
// fillet and chamfer neighbours among them, the faces reached through such neighbours, and
// whether features share one top surface.
#include "analysis/ZQVTopFaceRecognizer.h"
#include "features/ZQVFaceProperty.h"
#include "features/ZQVFeatureData.h"
#include "foundation/ZQVUtil.h"
#include "framework/lib/cfl/CflFeatureFaceAttrib.h"

namespace {
constexpr int kPlane = 0;

// The same surface in the same sense (which implies the same surface in some sense).
bool SameSurfaceSameSense(const MOD_FACE& a, const MOD_FACE& b) { return a.geometry_is_same(b); }

// The same surface in some sense (which a surface in the same sense also is).
bool SameSurface(const MOD_FACE& a, const MOD_FACE& b) { return a.geometry_is_same2(b); }

// When sheetSidesOnly is set: 1 when the region's recogniser classifies the face as a top or a
// bottom face, 0 when it does not or when there is no recogniser. Otherwise 1.
bool PassesSheetSideFilter(const MOD_FACE& face, int sheetSidesOnly) {
  if (!sheetSidesOnly) return true;
  const ZQVTopFaceRecognizer* recognizer = ZQVTopFaceRecognizer::GetInstance();
  return recognizer && (recognizer->IsBottomFace(face) || recognizer->IsTopFace(face));
}

// The first top face of the feature, or a null face when it has none.
QVFACE FirstTopFace(const ZQVFeatureData* feature) {
  const LumoEntList<QVFACE> tops = feature->GetTopFaces();
  return tops.Count() > 0 ? tops[0] : QVFACE();
}
}  // namespace

int ZQVUtil::HaveSameTopFaceGeometry(const LumoList<ZQVFeatureData*>& features) {
  for (int i = 0; i < features.Count(); ++i) {
    const ZQVFeatureData* fi = features[i];
    const MOD_FACE ti = fi ? FirstTopFace(fi) : QVFACE();
    if (ti.IsNull()) continue;
    for (int j = 0; j < features.Count(); ++j) {
      const ZQVFeatureData* fj = features[j];
      const MOD_FACE tj = fj && j != i ? FirstTopFace(fj) : QVFACE();
      if (!tj.IsNull() && !SameSurfaceSameSense(ti, tj)) return 0;
    }
  }
  return 1;
}

void ZQVUtil::GetSimilarNeighbourFaces(const MOD_FACE& face, LumoEntList<QVFACE>& out,
                                       const int& sheetSidesOnly) {
  LumoEntList<QVFACE> neighbours;
  GetNonmanifoldAdjacentFaces3(face, neighbours);
  ZQVTopFaceRecognizer* recognizer = ZQVTopFaceRecognizer::GetInstance();
  if (!recognizer) return;
  for (int i = 0; i < neighbours.Count(); ++i) {
    const MOD_FACE n = neighbours[i];
    if (!PassesSheetSideFilter(n, sheetSidesOnly)) continue;
    if (AreAdjacentFacesCoplanar(face, n)) out.Add(n.entity());
    const bool bothCurved = recognizer->GetFaceProperty(face).surfaceType != kPlane &&
                            recognizer->GetFaceProperty(n).surfaceType != kPlane;
    if (bothCurved && SameSurface(face, n)) out.Add(n.entity());
  }
}

void ZQVUtil::GetSimilarNonCflNeighbourFaces(const MOD_FACE& face, LumoEntList<QVFACE>& out,
                                             const int& sheetSidesOnly) {
  LumoEntList<QVFACE> neighbours;
  GetNonmanifoldAdjacentFaces3(face, neighbours);
  for (int i = 0; i < neighbours.Count(); ++i) {
    const MOD_FACE c = neighbours[i];
    if (!QueryCflFeatureFaceAttrib(c) || !PassesSheetSideFilter(c, sheetSidesOnly)) continue;
    if (AreAdjacentFacesCoplanar(face, c)) out.Add(c.entity());
    const bool bothCurved = !MILFace(face.entity()).is_planar() && !MILFace(c.entity()).is_planar();
    if (bothCurved && SameSurface(face, c)) out.Add(c.entity());
  }
}

void ZQVUtil::GetConnectedSimilarFaces(const MOD_FACE& seed, LumoEntList<QVFACE>& out,
                                       const int& sheetSidesOnly) {
  LumoEntList<QVFACE> reached;
  reached.Add(seed.entity());
  for (int i = 0; i < reached.Count(); ++i) {
    LumoEntList<QVFACE> similar;
    GetSimilarNeighbourFaces(reached[i], similar, sheetSidesOnly);
    reached.AppendUnique(similar);
  }
  out.AppendList(reached);
}
