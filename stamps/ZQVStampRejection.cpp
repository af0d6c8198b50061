// The rejection of the stamps a clue gave, and the features a new stamp overlaps. A rejected
// stamp and every overlapped feature go to the trash, which the caller empties by detaching and
// deleting each feature. The tests protect earlier stamps, the walls, bends and flanges that
// took the user's clue faces of their kind, the faces the user excluded or wants removed, and
// the reference face.
#include "analysis/ZQVTopFaceRecognizer.h"
#include "features/ZQVFeatureData.h"
#include "foundation/CZQVLog.h"
#include "foundation/ZQVFeatureAttrib.h"
#include "foundation/ZQVUtil.h"
#include "stamps/ZQVStampRecognizer.h"
#include "stamps/ZQVStampUtil.h"

namespace {

using FaceList = LumoEntList<QVFACE>;
using FeatureList = LumoList<ZQVFeatureData*>;

// Moves the stamps that fail the test from stamps to the trash, each once there.
template <class Fails>
void Reject(FeatureList& stamps, FeatureList& trash, Fails fails) {
  // The failing stamps are gathered first and moved afterwards, because removing one during the
  // scan would shift the indices and skip its neighbour. A null entry is never tested and stays in
  // the list.
  FeatureList rejected;
  for (int i = 0; i < stamps.Count(); ++i)
    if (stamps[i] && fails(stamps[i])) rejected.AddUnique(stamps[i]);
  for (int i = 0; i < rejected.Count(); ++i) {
    stamps.Remove(rejected[i]);
    trash.AddUnique(rejected[i]);
  }
}

bool HoldsAnyFace(const FaceList& faces, const FaceList& stampFaces) {
  return ZQVUtil::IntersectFaceLists(faces, stampFaces).Count() > 0;
}

// 1 when the flange consists of exactly the faces.
bool IsMadeOfFaces(const ZQVFeatureData* flange, const FaceList& faces) {
  // Equal counts plus an intersection as large as the flange mean the same set, provided neither
  // list repeats a face. A flange of 4 faces inside a stamp of 6 fails on the counts; 4 against 4
  // with 3 shared fails on the intersection.
  const FaceList own = flange->GetAllFaces();
  return own.Count() == faces.Count() &&
         ZQVUtil::IntersectFaceLists(own, faces).Count() == own.Count();
}

}  // namespace

void ZQVStampRecognizer::RejectStampIfAnotherStampExists(LumoList<ZQVFeatureData*>& stamps,
                                                         LumoList<ZQVFeatureData*>& trash) {
  ZQVTraceScope scope("ZQVStampRecognizer::RejectStampIfAnotherStampExists", 1);
  scope.Enter();
  // RecognizeStampFeature calls this before AttachFeatures, and that order matters: once the
  // candidate is recorded on its own faces, this test would find it there and reject it. Fillet
  // and chamfer faces are passed over, so sharing only a blend with an earlier stamp does not
  // reject the new one.
  Reject(stamps, trash, [](ZQVFeatureData* stamp) {
    const FaceList top = stamp->GetTopFaces();
    for (int i = 0; i < top.Count(); ++i) {
      FeatureList holders;
      if (!ZQVUtil::IsCflFace(top[i]) &&
          ZQVFeatureAttrib::AppendFeaturesOfKind(top[i], ZQV_FEATURE_STAMP, holders))
        return true;
    }
    return false;
  });
}

void ZQVStampRecognizer::RejectUndesiredStamps(LumoList<ZQVFeatureData*>& stamps,
                                               LumoList<ZQVFeatureData*>& trash) {
  ZQVTraceScope scope("ZQVStampRecognizer::RejectUndesiredStamps", 1);
  scope.Enter();
  Reject(stamps, trash, [this](ZQVFeatureData* stamp) {
    // All faces count here, not just the top ones as in the test against earlier stamps, so a
    // single face on the reference side is enough to reject.
    const FaceList faces = stamp->GetAllFaces();
    for (int i = 0; i < faces.Count(); ++i) {
      if (IsReferenceFaceOrOpposite(faces[i])) return true;
      for (int kind : kExcludedFeatureTypes)
        if (IsTakenClueFace(faces[i], kind)) return true;
    }
    return false;
  });
}

int ZQVStampRecognizer::IsTakenClueFace(const MOD_FACE& face, int kind) const {
  FaceList clue, excluded;
  options_.GetClueFaces(static_cast<ZQVFeatureType>(kind), clue, excluded);
  FeatureList holders;
  // Both conditions are needed: a face the user named for a flange that no flange holds yet stays
  // open to a stamp. The holders are looked up only once the face is known to be a clue face.
  return clue.Find(face) &&
         ZQVFeatureAttrib::AppendFeaturesOfKind(face, static_cast<ZQVFeatureType>(kind), holders);
}

void ZQVStampRecognizer::RejectStampsWithExcludedFaces(LumoList<ZQVFeatureData*>& stamps,
                                                       LumoList<ZQVFeatureData*>& trash) {
  Reject(stamps, trash, [this](ZQVFeatureData* stamp) {
    const FaceList faces = stamp->GetAllFaces();
    // Both lists are the copies made by SetInputs; an empty one intersects nothing and so rejects
    // nothing.
    return HoldsAnyFace(facesToRemove_, faces) || HoldsAnyFace(stampExcludedFaces_, faces);
  });
}

void ZQVStampRecognizer::RejectStampsByRegions(LumoList<ZQVFeatureData*>& stamps,
                                               LumoList<ZQVFeatureData*>& trash) {
  Reject(stamps, trash, [this](ZQVFeatureData* stamp) {
    // A stamp holding a face the user gave as a stamp clue is kept without asking IsStampToReject,
    // so the user's choice outranks the isolation test.
    return !ContainsClueFace(stamp, ZQV_FEATURE_STAMP) && ZQVStampUtil::IsStampToReject(stamp);
  });
}

void ZQVStampRecognizer::RejectStampsEqualToFlanges(LumoList<ZQVFeatureData*>& stamps,
                                                    LumoList<ZQVFeatureData*>& trash) {
  Reject(stamps, trash, [](ZQVFeatureData* stamp) {
    const FaceList faces = stamp->GetAllFaces();
    FaceList sides;
    ZQVUtil::GetFeatureTopAndBottomFaces(stamp, sides);
    FeatureList recorded;
    // The top and bottom faces only supply the candidate flanges; the comparison is with all faces
    // of the stamp, so a flange that shares just some of them does not reject it.
    ZQVUtil::GetFeaturesOfFaces(sides, recorded);
    for (int i = 0; i < recorded.Count(); ++i)
      if (recorded[i] && recorded[i]->IsAKindOf(ZQV_FEATURE_FLANGE) &&
          IsMadeOfFaces(recorded[i], faces))
        return true;
    return false;
  });
}

void ZQVStampRecognizer::FindFeaturesOverlappingStamp(const LumoList<ZQVFeatureData*>& stamps,
                                                      LumoList<ZQVFeatureData*>& trash) {
  ZQVTraceScope scope("ZQVStampRecognizer::FindFeaturesOverlappingStamp", 1);
  scope.Enter();
  for (int i = 0; i < stamps.Count(); ++i) {
    if (!stamps[i]) continue;
    const FaceList top = stamps[i]->GetTopFaces();
    for (int j = 0; j < top.Count(); ++j) {
      // The stamps are already attached at this point, so a stamp's own record turns up on its
      // faces. Without the comparison with stamps[i] below it would land in the trash, and the
      // caller would then drop it from stamps.
      const ZQVFeatureAttrib* attribute = ZQVFeatureAttrib::Find(top[j]);
      if (!attribute) continue;
      FeatureList recorded;
      attribute->GetFeatures(recorded);
      // Another stamp met on a fillet is spared, in line with RejectStampIfAnotherStampExists,
      // which also ignores fillets; an ordinary flange recorded on the same fillet still goes to
      // the trash.
      const bool onFillet = ZQVUtil::IsCflFace(top[j]);
      for (int k = 0; k < recorded.Count(); ++k) {
        ZQVFeatureData* feature = recorded[k];
        if (!feature || feature == stamps[i] || feature->IsATypeOf(ZQV_FEATURE_PROPAGATED_FLANGE) ||
            (onFillet && feature->IsAKindOf(ZQV_FEATURE_STAMP)))
          continue;
        trash.AddUnique(feature);
      }
    }
  }
}

int ZQVStampRecognizer::IsReferenceFaceOrOpposite(const MOD_FACE& face) {
  if (face == referenceFace) return 1;
  const ZQVTopFaceRecognizer* recognizer = ZQVTopFaceRecognizer::GetInstance();
  // Without face classification only the identity test above can answer yes.
  if (!recognizer) return 0;
  FaceList opposite;
  recognizer->GetOppositeFaces(face, opposite);
  return opposite.Find(referenceFace);
}

int ZQVStampRecognizer::ContainsClueFace(ZQVFeatureData* feature, const int& kind) {
  if (!feature) return 0;
  LumoList<ZQVEntity*> entities;
  feature->GetAllEntities(entities);
  FaceList clue, excluded;
  // The clue faces of the kind are read from the options, not from the list SetInputs stored. With
  // no clue faces for the kind the answer is 0.
  options_.GetClueFaces(static_cast<ZQVFeatureType>(kind), clue, excluded);
  for (int i = 0; i < clue.Count(); ++i)
    if (ZQVUtil::EntitiesContainFace(clue[i], entities)) return 1;
  return 0;
}
