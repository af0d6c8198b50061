// The driver of the face classification and its first half: the sheet-body shortcut, the
// pairing of every candidate group with its opposite faces, and the sorting of the faces left
// unpaired into side faces and fillet candidates. The candidate search lives in
// ZQVCandidateFaces.cpp, the pair search in ZQVOppositeFaceSearch.cpp, the null-radius stages,
// the growth and the multiple-thickness stage in files of their own.
#include "analysis/ZQVTopFaceRecognizer.h"
#include "foundation/CZQVLog.h"
#include "foundation/ZQVHandOver.h"
#include "foundation/ZQVUtil.h"
#include "framework/lib/QVFaceUtil.h"
#include "interface/ZQVProgress.h"

void ZQVTopFaceRecognizer::RecognizeTopFaces(const QVFACE& reference, double thickness) {
  ZQVTraceScope scope("ZQVTopFaceRecognizer::RecognizeTopFaces", 1);
  ZQVProgress progress;
  const int stampMode = GetStampRecogMode();
  if (CheckSheetBody(reference)) {
    topFaces_.AppendList(inputFaces_);
    sheetBody_ = 1;
    progress.Init(1, stampMode);
    return;
  }
  progress.Init(0, stampMode);
  thickness_ = thickness;

  FaceList work;
  work.Add(reference);
  FaceList sideFaces;
  CollectSideFacesOfThickness(reference, sideFaces, thickness_);
  clueFaceUnion_.Clear();
  GetAllClueFaces(clueFaceUnion_);
  FillCandidateMap(sideFaces);
  BuildFaceGroups();

  FaceList pairs;
  if (!PairCandidateGroups(pairs)) {
    // Cancelled: the maps keep what the finished groups stored; the groups go now, since no
    // later step would release them.
    DeleteFaceGroups();
    return;
  }
  FaceList withOpposite;
  GetFacesWithOppositeFaces(withOpposite);
  FaceList unpaired;
  FaceList fillets;
  SortUnpairedFaces(withOpposite, unpaired, fillets);
  ReplaceBySymmetricClosure(confirmedOpposites_);
  ReplaceBySymmetricClosure(foundOpposites_);
  DeleteFaceGroups();

  RecognizeNullRadiusFaces(fillets, withOpposite, unpaired);
  FaceList coded;
  if (!GrowTopAndBottomFaces(work, pairs, coded)) return;
  unpaired.RemoveAll(coded);
  unpaired.RemoveAll(nullRadiusBendFaces_);
  RecognizeMultipleThicknessFaces(unpaired);
  RefineOverlappingOppositeFaces();
}

int ZQVTopFaceRecognizer::CheckSheetBody(const QVFACE& reference) {
  const MOD_FACE face(reference);
  return !face.IsNull() && ZQVUtil::IsFaceNotOwnedByVolume(face) ? 1 : 0;
}

// Every input face with a box that is no side face of the thickness gets its candidate list;
// its own side faces join the side-face set as the walk goes.
void ZQVTopFaceRecognizer::FillCandidateMap(FaceList& sideFaces) {
  ComputeFaceBoxes();
  for (int i = 0; i < inputFaces_.Count(); ++i) {
    const QVBox* box = faceBoxes_[i];
    const MOD_FACE face(inputFaces_[i]);
    if (!box || sideFaces.Find(face)) continue;
    CollectSideFacesOfThickness(face, sideFaces, thickness_);
    FaceList found;
    FindCandidateOppositeFaces(face, *box, found);
    RemoveFacesAdjacentTo(face, found);
    candidates_[face].Swap(found);
  }
}

// One heap group per entry of the group map (its key first), largest groups first.
void ZQVTopFaceRecognizer::BuildFaceGroups() {
  LumoMap<QVFACE, FaceList> groups;
  GroupCandidateFaces(groups);
  QVFaceListList sorted;
  try {
    for (auto* e = groups.First(); e; e = e->next()) {
      std::unique_ptr<FaceList> group(new FaceList);
      group->Add(e->key());
      group->AppendList(e->value());
      HandOver(group.release(), sorted);
    }
    QVFaceUtil::SortFaceListBasedOnSize(sorted);
    for (int i = 0; i < sorted.Count(); ++i) faceGroups_.Add(sorted[i]);
  } catch (...) {
    // The groups that did not reach faceGroups_ are nobody's.
    for (int i = 0; i < sorted.Count(); ++i)
      if (!faceGroups_.Find(sorted[i])) delete sorted[i];
    throw;
  }
}

void ZQVTopFaceRecognizer::DeleteFaceGroups() {
  for (int i = 0; i < faceGroups_.Count(); ++i) delete faceGroups_[i];
  faceGroups_.Clear();
}

// Searches every group's key face against the rest of its group: strictly, and relaxed for
// clue faces. Confirmed results go to the confirmed and found maps, free-form results only to
// the found map. 0 when the application cancelled.
int ZQVTopFaceRecognizer::PairCandidateGroups(FaceList& pairs) {
  ZQVProgress progress;
  int counted = 0;
  for (int g = 0; g < faceGroups_.Count(); ++g) {
    const FaceList* group = faceGroups_[g];
    if (!group || group->Count() == 0) continue;
    if (!progress.ShouldContinue()) return 0;
    progress.Update(inputFaces_.Count(), ++counted, "TopFaceRecognizer");
    const MOD_FACE face((*group)[0]);
    if (processedFaces_.Find(face)) continue;
    FaceList candidates(*group);
    candidates.RemoveAt(0);
    FaceList adjacent;
    ZQVUtil::GetNonmanifoldAdjacentFaces(face, adjacent);
    candidates.RemoveAll(adjacent);

    FaceList opposite;
    FaceList found;
    int flag = 0;
    if (!FindOppositeFaces(&opposite, face, candidates, found, &flag) &&
        !FindOppositeFacesRelaxed(&opposite, face, candidates, found, &flag))
      continue;
    pairs.AppendUnique(found);
    if (flag == 1) {
      StoreListCopy(confirmedOpposites_, face, opposite);
      FaceList self;
      self.Add(face);
      FaceList across;
      ZQVUtil::GetSideFacesAcrossAir(self, opposite, across);
      processedFaces_.AppendUnique(across);
    }
    StoreListCopy(foundOpposites_, face, opposite);
  }
  return 1;
}

// The faces without opposite faces that were not set aside as processed: fillet and chamfer
// faces whose shape value is not 1 wait for the null-radius stages, the others are side faces.
void ZQVTopFaceRecognizer::SortUnpairedFaces(const FaceList& withOpposite, FaceList& unpaired,
                                             FaceList& fillets) {
  for (int i = 0; i < inputFaces_.Count(); ++i) {
    const MOD_FACE face(inputFaces_[i]);
    if (withOpposite.Find(face) || processedFaces_.Find(face)) continue;
    int kind = 0;
    int value = 0;
    if (ZQVUtil::GetCflShapeKindAndValue(face, kind, value) && value != 1) {
      fillets.AddUnique(face);
    } else {
      SetFaceCategory(face, ZQV_FACE_SIDE);
      unpaired.AddUnique(face);
    }
  }
}

void ZQVTopFaceRecognizer::ReplaceBySymmetricClosure(FaceListMap& map) {
  FaceListMap symmetric;
  bool replaced = false;
  try {
    SymmetrizeOppositeMap(map, symmetric);
    map.DeleteValuesAndClear();
    replaced = true;
    map = symmetric;
  } catch (...) {
    // The closure's lists are symmetric's alone; a failed copy leaves some of them in map too.
    if (replaced) map.Clear();
    symmetric.DeleteValuesAndClear();
    throw;
  }
}

// The three null-radius stages in turn, each on the candidates the stages before left; the
// candidates no stage took are side faces.
void ZQVTopFaceRecognizer::RecognizeNullRadiusFaces(FaceList& fillets, const FaceList& withOpposite,
                                                    FaceList& unpaired) {
  RecognizeNullRadiusBendFaces(fillets, withOpposite);
  fillets.RemoveAll(nullRadiusBendFaces_);
  RecognizeNullRadiusToroidalFaces(fillets, withOpposite);
  fillets.RemoveAll(nullRadiusToroidalFaces_);
  RecognizeNullRadiusSplineFaces(fillets, withOpposite);
  fillets.RemoveAll(nullRadiusSplineFaces_);
  SetFaceCategoryOfList(fillets, ZQV_FACE_SIDE);
  unpaired.AppendUnique(fillets);
}

int ZQVTopFaceRecognizer::GetFaceCategory(const MOD_FACE& face) {
  const ZQVFaceAttrib* attrib = GetFaceAttribute(face);
  return attrib ? attrib->GetValue() : -1;
}
