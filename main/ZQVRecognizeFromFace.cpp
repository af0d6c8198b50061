// Recognition from one face. A face is first offered to the kinds whose user clue faces hold it
// (interactive recognition); otherwise, unless it already belongs to a stamp, to the kinds of
// the priority table (flange, bend, wall), skipping kinds that are off or for which the face is
// excluded. The first kind that yields an accepted feature wins. The kind recognisers need a
// second face, one of the faces the propagation reached the face from (the support-face map).
#include "analysis/ZQVTopFaceRecognizer.h"
#include "bendflange/ZQVBendRecognizer.h"
#include "bendflange/ZQVFlangeRecognizer.h"
#include "features/ZQVFeatureData.h"
#include "features/ZQVFlangeData.h"
#include "features/ZQVSupportList.h"
#include "features/ZQVWallData.h"
#include "foundation/CZQVLog.h"
#include "foundation/ZQVFeatureAttrib.h"
#include "foundation/ZQVUtil.h"
#include "framework/lib/cfl/CflFeature.h"
#include "framework/util/QVCodes.h"
#include "interface/ZQVRecogTypes.h"
#include "main/ZQVActiveLists.h"
#include "main/ZQVMainRecognizer.h"
#include "main/ZQVWallRecognizer.h"

namespace {

// 1 when the face is one of the excluded faces or opposite one of them.
int IsExcludedFace(const MOD_FACE& face, const LumoEntList<QVFACE>& excluded) {
  if (excluded.Find(face)) return 1;
  const ZQVTopFaceRecognizer* top = ZQVTopFaceRecognizer::GetInstance();
  if (!top) return 0;
  LumoEntList<QVFACE> opposite;
  // Goes from the excluded faces to their opposites, so excluding one side of the sheet excludes
  // the other side as well.
  top->GetOppositeFacesOfList(excluded, opposite);
  return opposite.Find(face) ? 1 : 0;
}

// The wall rests on the features recorded on the support faces, after its current supports
// when keepCurrent is set and it has any. A wall never rests on itself.
void SetWallSupports(ZQVFeatureData* wall, const LumoEntList<QVFACE>& supportFaces,
                     bool keepCurrent) {
  // The cast is unchecked: the caller must pass a wall, which SetSupportsOfWalls ensures by
  // testing the kind first.
  ZQVWallData* data = static_cast<ZQVWallData*>(wall);
  LumoList<ZQVFeatureData*> supports;
  // Current supports go in first, so they keep their place ahead of the features found on the
  // support faces.
  if (keepCurrent && data->HasSupportFeatures()) data->GetSupportFeatures(supports);
  for (int i = 0; i < supportFaces.Count(); ++i) {
    LumoList<ZQVFeatureData*> recorded;
    ZQVUtil::GetFeaturesOfFace(supportFaces[i], recorded);
    supports.AppendUnique(recorded);
  }
  while (supports.Find(wall)) supports.Remove(wall);
  data->SetSupportFeatures(supports);
}

// Entries that are null or not walls are passed over, so a mixed list may be given.
void SetSupportsOfWalls(const LumoList<ZQVFeatureData*>& features,
                        const LumoEntList<QVFACE>& supportFaces, bool keepCurrent) {
  for (int i = 0; i < features.Count(); ++i)
    if (features[i] && features[i]->IsAKindOf(ZQV_FEATURE_WALL))
      SetWallSupports(features[i], supportFaces, keepCurrent);
}

}  // namespace

// A smaller index means a higher priority. A kind outside the table gives -1, which callers must
// test before using it as a position.
int ZQVMainRecognizer::PriorityIndex(int kind) const {
  for (int i = 0; i < priorityCount_; ++i)
    if (priority_[i] == kind) return i;
  return -1;
}

// Looks up the opposites of the one face, where IsExcludedFace looks up those of the whole list.
// Without a top face recogniser only the direct match counts.
int ZQVMainRecognizer::IsFaceOrOppositeIn(const MOD_FACE& face, const FaceList& faces) const {
  if (faces.Find(face)) return 1;
  const ZQVTopFaceRecognizer* top = ZQVTopFaceRecognizer::GetInstance();
  if (!top) return 0;
  FaceList opposite;
  top->GetOppositeFaces(face, opposite);
  for (int i = 0; i < opposite.Count(); ++i)
    if (faces.Find(opposite[i])) return 1;
  return 0;
}

int ZQVMainRecognizer::AppendFeaturesOnFace(const MOD_FACE& face, int kind, FeatureList& out) {
  // The separate list makes the answer count this face's features alone, as out may already hold
  // others.
  FeatureList own;
  GetFeaturesOnFace(face, kind, own);
  out.AppendList(own);
  return own.Count();
}

// Answers 1 when the face yields features, new or already recorded, which are then in out. The
// order is: faces to remove, user clue faces, a stamp already on the face, then the priority
// table, where a kind whose features are all dropped again gives way to the next.
int ZQVMainRecognizer::RecognizeFeaturesFromFace(const MOD_FACE& face, FeatureList& newFeatures,
                                                 FeatureList& out) {
  if (!ZQVTopFaceRecognizer::GetInstance()) return 0;
  if (IsFaceOrOppositeIn(face, facesToRemove_)) return 0;
  // Features deleted further down also leave these registered lists, so neither keeps a pointer to
  // a deleted feature.
  ActiveLists active(*this, {&newFeatures, &out});
  if (RecognizeInteractiveFeaturesFromFace(face, newFeatures, out) == 1) {
    ZQVLogLine(3, "Interactive features recognized from face");
    return 1;
  }
  if (AppendFeaturesOnFace(face, ZQV_FEATURE_STAMP, out) > 0) return 1;
  int accepted = 0;
  for (int i = 0; i < priorityCount_ && !accepted; ++i) {
    int kind = priority_[i];
    if (GetMode(kind) == ZQV_FEAT_RECOG_OFF) continue;
    FaceList clue, excluded;
    options_.GetClueFaces(kind, clue, excluded);
    if (IsExcludedFace(face, excluded)) continue;
    if (!RecognizeFeatureOfType(face, kind, newFeatures, out)) continue;
    AcceptRecognizedFeatures(kind, out, newFeatures);
    DeleteFeaturesOwningFaces(excluded, out);
    // The two steps above can delete everything just recognised; the face is then still open to
    // the next kind.
    if (out.Count() == 0) continue;
    // Runs before the new features are attached, so the lower priority ones are off the top faces
    // by the time the winners are recorded there.
    RemoveLowerPriorityFeatures(kind, out, newFeatures);
    ZQVFeatureAttrib::AttachFeatures(out);
    accepted = 1;
  }
  if (!accepted) return 0;
  ZQVLogLine(3, out.Count(), " Features recognized from face");
  return 1;
}

// The first kind in priority order that has the face among its clue faces and yields something
// wins; 0 lets the caller go on to ordinary recognition.
int ZQVMainRecognizer::RecognizeInteractiveFeaturesFromFace(const MOD_FACE& face,
                                                            FeatureList& newFeatures,
                                                            FeatureList& out) {
  ActiveLists active(*this, {&newFeatures, &out});
  for (int i = 0; i < priorityCount_; ++i) {
    int kind = priority_[i];
    if (GetMode(kind) == ZQV_FEAT_RECOG_OFF) continue;
    FaceList clue, excluded;
    options_.GetClueFaces(kind, clue, excluded);
    // Exclusion beats a clue when the face is in both lists. Only the face itself is compared
    // here, not its opposites.
    if (excluded.Find(face) || !clue.Find(face)) continue;
    // Features of the kind already on the face are reused; the recogniser runs only when there are
    // none.
    if (AppendFeaturesOnFace(face, kind, out) == 0 &&
        !RecognizeFeatureOfType(face, kind, newFeatures, out))
      continue;
    RemoveLowerPriorityFeatures(kind, out, newFeatures);
    ZQVFeatureAttrib::AttachFeatures(out);
    return 1;
  }
  return 0;
}

// Runs interactive recognition on those faces of the feature that are clue faces of a kind further
// down the table. For index 0 in a table of three, kinds 1 and 2 are tried. With a collected list,
// each face that yields something is added and the answer becomes 0; without one the answer stays
// 1 for any non-null feature.
int ZQVMainRecognizer::CheckLowerPriorityClueFaces(ZQVFeatureData* feature, int& kind,
                                                   FeatureList& newFeatures,
                                                   FaceList* collected) {
  if (!feature) return 0;
  int answer = 1;
  const int index = PriorityIndex(kind);
  if (index < 0) return answer;
  const FaceList faces = feature->GetAllFaces();
  // The features made here are recorded on their faces; lowerPriorityFeatures_ keeps them too,
  // so that those the propagation never reaches are not lost.
  for (int k = index + 1; k < priorityCount_; ++k) {
    FaceList clue, excluded;
    options_.GetClueFaces(priority_[k], clue, excluded);
    for (int i = 0; i < clue.Count(); ++i) {
      const MOD_FACE c = clue[i];
      // The membership test comes first, so clue faces outside the feature trigger no recognition.
      if (!faces.Find(c) ||
          !RecognizeInteractiveFeaturesFromFace(c, newFeatures, lowerPriorityFeatures_))
        continue;
      if (!collected) continue;
      collected->AddUnique(c);
      answer = 0;
    }
  }
  return answer;
}

// Reuses features of the kind already on the face, otherwise tries the face with each of its
// support faces until one gives a result. A face with no support faces in the map therefore yields
// nothing new.
int ZQVMainRecognizer::RecognizeFeatureOfType(const MOD_FACE& face, int kind,
                                              FeatureList& newFeatures, FeatureList& out) {
  if (GetMode(kind) == ZQV_FEAT_RECOG_OFF) return 0;
  FaceList clue, excluded;
  options_.GetClueFaces(kind, clue, excluded);
  if (excluded.Find(face)) return 0;
  // Works on a copy, so the loop below does not depend on the map entry, which may also be absent
  // or null.
  FaceList supports;
  if (FaceList* const* entry = supportFaces_.Lookup(face))
    if (*entry) supports = **entry;
  FeatureList own;
  if (AppendFeaturesOnFace(face, kind, own) > 0) {
    out.AppendList(own);
    // The wall has been reached again, perhaps from other faces: the features on those are added
    // to the supports it already has.
    if (kind == ZQV_FEATURE_WALL) SetSupportsOfWalls(own, supports, true);
    return 1;
  }
  ZQVTopFaceRecognizer* top = ZQVTopFaceRecognizer::GetInstance();
  if (!top) return 0;
  ActiveLists active(*this, {&newFeatures, &out});
  // The surface type decides which kinds are possible: walls need a plane, bends and flanges
  // anything but a plane.
  const bool planar = top->GetFaceProperty(face).surfaceType == QV_KIND_PLANE;
  int result = 0;
  for (int i = 0; i < supports.Count() && !result; ++i) {
    const MOD_FACE support = supports[i];
    if (kind == ZQV_FEATURE_WALL && planar) {
      result = RecognizeWallFromFace(support, face, out);
    } else if (kind == ZQV_FEATURE_BEND && !planar) {
      ZQVBendRecognizer bends;
      result = bends.RecognizeBend(face, support, out);
    } else if (kind == ZQV_FEATURE_FLANGE && !planar) {
      result = RecognizeFlangeFromFace(support, face, newFeatures, out);
    }
  }
  ValidateFeatures(out);
  // This is the recogniser's own answer, not a count of what out holds after validation.
  return result;
}

// Takes a wall recorded before the propagation when the face has one, and runs the wall recogniser
// only otherwise.
int ZQVMainRecognizer::RecognizeWallFromFace(const MOD_FACE& support, const MOD_FACE& face,
                                             FeatureList& out) {
  int answer = 1;
  if (!GetPrePropagFeaturesOnFace(face, ZQV_FEATURE_WALL, out)) {
    ZQVWallRecognizer walls;
    answer = walls.RecognizeWalls(face, out);
  }
  FaceList supportFaces;
  supportFaces.Add(support);
  // Passing false replaces earlier supports, so the walls rest only on what is recorded on this
  // support face.
  SetSupportsOfWalls(out, supportFaces, false);
  return answer;
}

// A flange found here is kept whole only if no other feature claims part of it. Faces to split
// along come from lower priority clue faces and from flanges already recorded on its faces.
int ZQVMainRecognizer::RecognizeFlangeFromFace(const MOD_FACE& support, const MOD_FACE& face,
                                               FeatureList& newFeatures, FeatureList& out) {
  ZQVFlangeRecognizer flanges(options_);
  ZQVFeatureData* flange = nullptr;
  if (!flanges.RecognizeFlange(support, face, &flange) || !flange) return 0;
  FaceList splitFaces;
  int kind = ZQV_FEATURE_FLANGE;
  CheckLowerPriorityClueFaces(flange, kind, newFeatures, &splitFaces);
  // This adds all faces of those other flanges, not just the shared ones.
  splitFaces.AppendUnique(GetFacesOfFeaturesSharingFaces(flange, ZQV_FEATURE_FLANGE));
  if (splitFaces.Count() == 0)
    out.Add(flange);
  else
    flanges.SplitFlange(support, splitFaces, &flange, out);
  // Supports are set last because a split can put several flanges in out, and each needs its own.
  SetFlangeSupports(out);
  return 1;
}

// Goes from the flange's fillet support faces to the features on them, then to one orientation
// list for those supports. The feature must be a flange, as the cast below is unchecked.
void ZQVMainRecognizer::SetSupportsOfFlange(ZQVFeatureData* flange) {
  FaceList faces;
  GetFilletSupportFaces(flange, faces);
  FeatureList supports;
  GetFeaturesOnSideFaces(flange, faces, supports);
  LumoList<int*> orientations;
  GetFlangeSupportOrientations(flange, supports, orientations);
  ZQVFlangeData* data = static_cast<ZQVFlangeData*>(flange);
  FeatureList formerSupports;
  LumoList<int*> formerOrientations;
  // The former ints must be fetched before the new lists are set; afterwards the flange no longer
  // leads to them.
  data->GetSupportFeatures(formerSupports, formerOrientations);
  data->SetSupportFeatures(supports, orientations);
  // The support list keeps the new ints; the ones it held before are nobody's now.
  DeleteInts(formerOrientations);
}

void ZQVMainRecognizer::SetFlangeSupports(const FeatureList& flanges) {
  for (int i = 0; i < flanges.Count(); ++i)
    if (flanges[i] && flanges[i]->IsAKindOf(ZQV_FEATURE_FLANGE)) SetSupportsOfFlange(flanges[i]);
}

// First lets lower priority clue faces on each feature have their own features, then, in
// clue-faces-only mode, deletes a feature that holds no clue face of the kind. out can end up
// empty.
void ZQVMainRecognizer::AcceptRecognizedFeatures(int& kind, FeatureList& out,
                                                 FeatureList& newFeatures) {
  ActiveLists::ForEach(*this, out, {&newFeatures}, [&](ZQVFeatureData* feature) {
    CheckLowerPriorityClueFaces(feature, kind, newFeatures, nullptr);
    if (!out.Find(feature)) return;  // gone meanwhile
    if (GetMode(kind) == ZQV_FEAT_RECOG_CLUE_FACES_ONLY && !HasClueFaceOfType(feature, kind))
      DeleteFeature(feature);
  });
}

// Deletes features recorded on the top faces of those in out whose table index is greater than
// that of kind. For a kind at index 1, a recorded feature at index 2 goes, while one at 0, or of a
// type outside the table (-1), stays.
void ZQVMainRecognizer::RemoveLowerPriorityFeatures(int& kind, FeatureList& out,
                                                    FeatureList& newFeatures) {
  const int index = PriorityIndex(kind);
  if (index < 0) return;
  ActiveLists::ForEach(*this, out, {&newFeatures}, [&](ZQVFeatureData* feature) {
    const FaceList topFaces = feature->GetTopFaces();
    // The deletions can take the feature itself; the second condition then stops the walk.
    for (int i = 0; i < topFaces.Count() && out.Find(feature); ++i) {
      const ZQVFeatureAttrib* attrib = ZQVFeatureAttrib::Find(topFaces[i]);
      if (!attrib) continue;
      FeatureList recorded;
      attrib->GetFeatures(recorded);
      // Collected first and deleted after the scan, so no entry of recorded is read once its
      // feature may be gone.
      FeatureList lower;
      for (int j = 0; j < recorded.Count(); ++j)
        if (recorded[j] && PriorityIndex(recorded[j]->GetFeatureType()) > index)
          lower.Add(recorded[j]);
      DeleteEach(lower);
    }
  });
}

// Compares the clue faces with the feature's entities, not with its face list as HasClueFaceOfKind
// does.
int ZQVMainRecognizer::HasClueFaceOfType(ZQVFeatureData* feature, int& kind) {
  if (!feature) return 0;
  FaceList clue, excluded;
  options_.GetClueFaces(kind, clue, excluded);
  LumoList<ZQVEntity*> entities;
  feature->GetAllEntities(entities);
  for (int i = 0; i < clue.Count(); ++i)
    if (ZQVUtil::EntitiesContainFace(clue[i], entities)) return 1;
  return 0;
}

void ZQVMainRecognizer::RecognizeBendsFromFillets(const LumoList<CflFeature*>& fillets,
                                                  FeatureList& out) {
  for (int i = 0; i < fillets.Count(); ++i) {
    const CflFeatureData* data = fillets[i] ? fillets[i]->GetData() : nullptr;
    if (!data) continue;
    const MOD_FACE face = data->GetFace();
    // Skips a face that carries a feature attribute. As bends are attached inside this loop, a
    // face recorded for one fillet is not recognised again for a later one.
    if (face.IsNull() || ZQVFeatureAttrib::Find(face)) continue;
    FeatureList bends;
    ZQVBendRecognizer recognizer;
    // No propagation has led to this face, so a null support face is passed.
    recognizer.RecognizeBend(face, MOD_FACE(), bends);
    ValidateFeatures(bends);
    ZQVFeatureAttrib::AttachFeatures(bends);
    out.AppendList(bends);
  }
}
