// The two last stages of the classification. Multiple-thickness faces: unpaired planar faces
// facing another planar face across a whole multiple of the thickness, as where two layers of
// sheet lie on each other (a closed hem lies at twice the thickness). Overlap refinement: of
// several confirmed opposite faces of a face that overlap each other, only the one connected
// to the face through a neighbour stays.
#include <algorithm>
#include <cmath>

#include "analysis/ZQVTopFaceRecognizer.h"
#include "foundation/CZQVLog.h"
#include "foundation/ZQVHandOver.h"
#include "foundation/ZQVUtil.h"
#include "framework/lib/QVFaceUtil.h"
#include "framework/util/QVCodes.h"

namespace {

constexpr double kMultipleTolerance = 0.05;  // of n times the thickness

// The whole multiple of thickness nearest to distance; a tie goes to the lower one.
int NearestMultiple(double distance, double thickness) {
  const double x = distance / thickness;
  const double lo = std::floor(x);
  const double hi = std::ceil(x);
  return static_cast<int>(x > (lo + hi) / 2 + QV_RESABS ? hi : lo);
}

}  // namespace

void ZQVTopFaceRecognizer::RecognizeMultipleThicknessFaces(const FaceList& unpaired) {
  ZQVTraceScope scope("ZQVTopFaceRecognizer::RecognizeMultipleThicknessFaces", 1);
  if (unpaired.Count() == 0) return;
  // A pair needs two planar faces whose kind is cached already; faces between top and bottom
  // faces are never partners. Filtering both sides first gives the same records in the same
  // order as testing every pair.
  FaceList partners;
  for (int i = 0; i < inputFaces_.Count(); ++i) {
    const ZQVFaceProperty* property = faceProperties_.Lookup(inputFaces_[i]);
    if (property && property->surfaceType == QV_KIND_PLANE &&
        GetFaceCategory(inputFaces_[i]) != ZQV_FACE_BETWEEN)
      partners.Add(inputFaces_[i]);
  }
  for (int i = 0; i < unpaired.Count(); ++i) {
    const MOD_FACE a(unpaired[i]);
    const ZQVFaceProperty* property = faceProperties_.Lookup(a);
    if (!property || property->surfaceType != QV_KIND_PLANE) continue;
    for (int j = 0; j < partners.Count(); ++j) {
      const MOD_FACE b(partners[j]);
      int multiple = 0;
      if (a == b || !IsMultipleThicknessPair(a, b, multiple)) continue;
      HandOver(new ZQVMultiThicknessRecord{a, b, multiple}, multiThicknessRecords_);
      multiThicknessFaces_.AddUnique(a);
      multiThicknessFaces_.AddUnique(b);
    }
  }
}

int ZQVTopFaceRecognizer::IsMultipleThicknessPair(const MOD_FACE& a, const MOD_FACE& b,
                                                  int& multiple) {
  const ZQVFaceProperty* propertyA = faceProperties_.Lookup(a);
  const ZQVFaceProperty* propertyB = faceProperties_.Lookup(b);
  if (!propertyA || !propertyB || propertyA->surfaceType != QV_KIND_PLANE ||
      propertyB->surfaceType != QV_KIND_PLANE)
    return 0;
  if (!(thickness_ > 0.0)) return 0;  // no multiple of a null thickness
  const QVUnitVector na = propertyA->normal;
  const QVUnitVector nb = propertyB->normal;
  if (!(na == -nb)) return 0;
  QVPosition pa;
  QVPosition pb;
  GetPointOnFaceCached(pa, a);
  GetPointOnFaceCached(pb, b);
  double d = (pb - pa) % nb;
  if (!(d > 0.0)) d = -d;
  const int n = NearestMultiple(d, thickness_);
  const double slack = n * (kMultipleTolerance * thickness_);
  if (!(n * thickness_ - slack <= d && d <= n * thickness_ + slack)) return 0;
  // The boxes of two flat faces more than two thicknesses apart never meet when each grows by
  // the thickness alone, which would refute every pair beyond twice the thickness before its
  // overlap is looked at; they grow by the distance between the faces when that is larger.
  if (DoFacesOverlapAcross(a, b, pa, na, pb, nb, d, std::max(d, thickness_)) <= 0) return 0;
  multiple = n;
  return 1;
}

void ZQVTopFaceRecognizer::RefineOverlappingOppositeFaces() {
  for (auto* e = confirmedOpposites_.First(); e; e = e->next())
    RefineOppositeFacesOfFace(e->key(), e->value());
}

void ZQVTopFaceRecognizer::RefineOppositeFacesOfFace(const QVFACE& face, FaceList* opposite) {
  if (!opposite) return;
  FaceList rest(*opposite);
  if (rest.Count() < 2) return;
  FaceList dropped;
  while (rest.Count() > 0) {
    const QVFACE first = rest[0];
    rest.RemoveAt(0);
    FaceList overlapping;
    QVFaceUtil::FindOverlappingFaces(first, rest, overlapping);
    if (overlapping.Count() == 0) continue;
    rest.RemoveAll(overlapping);
    overlapping.Add(first);
    int keep = -1;
    for (int i = 0; i < overlapping.Count() && keep < 0; ++i)
      if (ZQVUtil::IsConnectedThroughNeighbour(MOD_FACE(face), MOD_FACE(overlapping[i]))) keep = i;
    // Sound behaviour: a group none of whose faces touches a neighbour of the face gives no
    // ground to prefer one of them; dropping them all would leave the face without the
    // opposite faces it was paired with, so the group stays whole.
    if (keep < 0) continue;
    overlapping.RemoveAt(keep);
    dropped.AppendList(overlapping);
  }
  opposite->RemoveAll(dropped);
}
