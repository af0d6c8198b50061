// The recognition road of one hem: the first face group, the candidate flange faces, the hem
// built from the first candidate that fits, its parameters, the collector pass, its profile and
// its orientation; and the flange-face marks the recogniser keeps while it lives.
#include "bendflange/ZQVHemRecognizer.h"

#include <memory>

#include "analysis/ZQVTopFaceRecognizer.h"
#include "bendflange/ZQVHemFaceCollector.h"
#include "features/ZQVFeatureType.h"
#include "features/ZQVFlangeData.h"
#include "foundation/ZQVFaceAttrib.h"
#include "foundation/ZQVUtil.h"

ZQVHemRecognizer::~ZQVHemRecognizer() { RemoveFlangeFaceAttribs(markedFaces_); }

int ZQVHemRecognizer::RecognizeHem(const MOD_FACE& face1, const MOD_FACE& face2,
                                   const ZQVHemRecogOptions& options, ZQVFeatureData** out) {
  if (!out) return 0;
  const int face1Passes = IsPlanarFace(face1) || IsHemBendFace(face1, options);
  if (!face1Passes || !IsHemBendFace(face2, options)) return 0;
  if (!ZQVTopFaceRecognizer::GetInstance()) return 0;
  GrowFirstFaceGroup(face1);
  FaceList candidates;
  CollectCandidateFlangeFaces(face2, candidates);
  MarkFace(face2, ZQV_HEM_BEND_FACE);
  // The hem is built in a place of its own, so that a failure leaves the caller's untouched.
  ZQVFeatureData* hem = nullptr;
  BuildHemFromCandidates(face1, face2, candidates, &hem);
  if (!hem) return 0;
  // Until *out holds the hem, a failure deletes it.
  std::unique_ptr<ZQVFeatureData> held(hem);
  if (mode_ == ZQV_FLANGE_CLOSED_HEM) CollectClosedHemContactFaces();
  SetHemParameters(hem);
  if (options.GetFaceCollectionFlag() != 0) RunFaceCollection(&hem, options);
  ComputeProfileAndPath(&hem);
  OrientByFirstFace(face1, &hem);
  *out = held.release();
  return 1;
}

void ZQVHemRecognizer::MarkFace(const MOD_FACE& face, int value) {
  const ZQVTopFaceRecognizer* region = ZQVTopFaceRecognizer::GetInstance();
  if (!region) return;
  FaceList faces;
  region->GetOppositeFaces(face, faces);
  faces.Add(face);
  SetFlangeFaceAttribs(faces, value);
  markedFaces_.AppendList(faces);
}

void ZQVHemRecognizer::UnmarkFace(const MOD_FACE& face) {
  const ZQVTopFaceRecognizer* region = ZQVTopFaceRecognizer::GetInstance();
  if (!region) return;
  FaceList faces;
  region->GetOppositeFaces(face, faces);
  faces.Add(face);
  RemoveFlangeFaceAttribs(faces);
  for (int i = 0; i < faces.Count(); ++i) markedFaces_.Remove(faces[i]);
}

void ZQVHemRecognizer::SetFirstFaceGroup(const FaceList& faces) { firstGroup_ = faces; }

void ZQVHemRecognizer::GrowFirstFaceGroup(const MOD_FACE& face1) {
  FaceList work;
  work.Add(face1);
  const int sheetSidesOnly = 1;
  for (int i = 0; i < work.Count(); ++i) {
    const QVFACE f = work[i];
    FaceList neighbours;
    ZQVUtil::GetSimilarNeighbourFaces(f, neighbours, sheetSidesOnly);
    for (int j = 0; j < neighbours.Count(); ++j) work.AddUnique(neighbours[j]);
    MarkFace(f, ZQV_HEM_FIRST_GROUP_FACE);
  }
  firstGroup_.AppendList(work);
}

void ZQVHemRecognizer::CollectCandidateFlangeFaces(const MOD_FACE& face2, FaceList& out) {
  FaceList supports;
  FaceList second;
  ZQVUtil::GetCflSupportFacesOfFace(face2, supports, second);
  supports.AppendList(second);
  for (int i = 0; i < supports.Count(); ++i)
    if (IsPlanarFace(supports[i])) out.Add(supports[i]);
  FaceList across;
  CollectOppositeSideSupportFaces(face2, across);
  FaceList opposite;
  ZQVUtil::GetOppositeFacesOfList(across, opposite);
  for (int i = 0; i < opposite.Count(); ++i) out.AddUnique(opposite[i]);
}

void ZQVHemRecognizer::CollectCflSupportFaces(const FaceList& faces, FaceList& out) {
  for (int i = 0; i < faces.Count(); ++i) {
    FaceList first;
    FaceList second;
    ZQVUtil::GetCflSupportFacesOfFace(faces[i], first, second);
    out.AppendUnique(first);
    out.AppendUnique(second);
  }
}

void ZQVHemRecognizer::CollectOppositeSideSupportFaces(const MOD_FACE& face, FaceList& out) {
  const ZQVTopFaceRecognizer* region = ZQVTopFaceRecognizer::GetInstance();
  if (!region) return;
  FaceList supports;
  CollectCflSupportFaces(region->GetOppositeFacesByValue(face), supports);
  for (int i = 0; i < supports.Count(); ++i)
    if (IsPlanarFace(supports[i])) out.Add(supports[i]);
}

void ZQVHemRecognizer::BuildHemFromCandidates(const MOD_FACE& face1, const MOD_FACE& face2,
                                              const FaceList& candidates, ZQVFeatureData** out) {
  for (int i = 0; i < candidates.Count(); ++i) {
    const MOD_FACE c = candidates[i];
    if (c == face1 || !IsAntiParallel(face1, c)) continue;
    FaceList hemFaces;
    hemFaces.Add(face2);
    hemFaces.Add(c);
    ZQVFeatureData* hem = nullptr;
    CreateHem(hemFaces, &hem);
    if (!hem) continue;
    std::unique_ptr<ZQVFeatureData> held(hem);
    MarkFace(c, ZQV_HEM_FLANGE_FACE);
    *out = held.release();
    return;
  }
}

void ZQVHemRecognizer::CollectClosedHemContactFaces() {
  const ZQVTopFaceRecognizer* region = ZQVTopFaceRecognizer::GetInstance();
  if (!region) return;
  const int n = firstGroup_.Count();
  for (int i = 0; i < n; ++i) {
    const QVFACE w = firstGroup_[i];
    FaceList partners;
    region->GetMultipleThicknessPartners(w, partners, kContactMultiple);
    FaceList self;
    self.Add(w);
    FaceList between;
    ZQVUtil::GetFacesBetween(partners, self, between);
    int accepted = 0;
    for (int j = 0; j < between.Count(); ++j) {
      if (!IsClosedHemBendFace(between[j])) continue;
      contactFaces_.AddUnique(between[j]);
      accepted = 1;
    }
    if (accepted) contactFaces_.AppendUnique(partners);
  }
}

// The radius (0.0 unless a constant fillet) and the angle of the first fillet face of the list;
// both untouched when it has none.
void ZQVHemRecognizer::FirstFilletValues(const FaceList& faces, double& radius, double& angle) {
  for (int i = 0; i < faces.Count(); ++i) {
    if (!ZQVUtil::IsCflFace(faces[i])) continue;
    ZQVUtil::GetCflConstantFilletRadius(faces[i], radius);
    ZQVUtil::GetCflFilletAngle(faces[i], angle);
    return;
  }
}

void ZQVHemRecognizer::SetHemParameters(ZQVFeatureData* hem) {
  auto* flange = dynamic_cast<ZQVFlangeKindData*>(hem);
  if (!flange) return;
  FaceList side;
  ZQVUtil::SelectFaceListWithCflValueOne(hem->GetTopFaces(), hem->GetBottomFaces(), side);
  double radius = 0.0;
  double angle = 0.0;
  FirstFilletValues(side, radius, angle);
  // No side holds a concave fillet when the inner face of the fold is too thin for the fillet
  // recogniser: the outer face still gives the angle; the radius stays unknown.
  if (side.Count() == 0) {
    FaceList faces = hem->GetTopFaces();
    faces.AppendList(hem->GetBottomFaces());
    double outerRadius = 0.0;
    FirstFilletValues(faces, outerRadius, angle);
  }
  // Only the two hem kinds take the values; a flange of any other kind keeps its own. The
  // bend radius is the fold's inner radius: none for a closed hem, whose layers lie on each
  // other (its fold face, where the layers are fused, is the outer one).
  const bool closed = hem->IsATypeOf(ZQV_FEATURE_CLOSED_HEM_FLANGE);
  if (closed || hem->IsATypeOf(ZQV_FEATURE_OPEN_HEM_FLANGE)) {
    flange->SetBendRadius(closed ? 0.0 : radius);
    flange->SetAngle(angle);
  }
}

void ZQVHemRecognizer::RunFaceCollection(ZQVFeatureData** out, const ZQVHemRecogOptions& options) {
  ZQVHemFaceCollector collector;
  collector.SetSheetFaces(contactFaces_);
  collector.SetWallGroup(firstGroup_);
  collector.SetOptions(options);
  collector.CollectHemFaces(out);
}

void ZQVHemRecognizer::OrientByFirstFace(const MOD_FACE& face1, ZQVFeatureData** out) {
  const ZQVTopFaceRecognizer* region = ZQVTopFaceRecognizer::GetInstance();
  if (!out || !*out || !region || !region->IsBottomFace(face1)) return;
  (*out)->SwapTopAndBottomEntities();
}
