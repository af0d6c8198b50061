// Clue finding of the stamp run: blind clues grown from the planar top and bottom faces of the
// region (a face with the sheet faces visible around the opening it floors), the typed clues of
// the rib, bead, point and curve finders, and through clues from the openings the pocket
// recogniser finds in the top and bottom faces. The recogniser owns every clue and record.
#include <vector>

#include "analysis/ZQVTopFaceRecognizer.h"
#include "features/ZQVStampOptions.h"
#include "foundation/CZQVLog.h"
#include "foundation/ZQVDump.h"
#include "foundation/ZQVFaceAttrib.h"
#include "foundation/ZQVUtil.h"
#include "framework/mil/MODCoedge.h"
#include "framework/mil/MODEdge.h"
#include "interface/ZQVProgress.h"
#include "stamps/ZQVBeadStampRecognizer.h"
#include "stamps/ZQVCurveStampRecognizer.h"
#include "stamps/ZQVPocketSearch.h"
#include "stamps/ZQVPointStampRecognizer.h"
#include "stamps/ZQVRibRecognizer.h"
#include "stamps/ZQVStampClue.h"
#include "stamps/ZQVStampRecognizer.h"

namespace {

using FaceList = LumoEntList<QVFACE>;

// Only the exact value 1 counts as a sheet body; it decides whether protrusions are searched
// besides depressions.
bool IsSheet(const ZQVTopFaceRecognizer& topFaces) { return topFaces.IsSheetBody() == 1; }

}  // namespace

void ZQVStampRecognizer::FindBlindStampClues() {
  ZQVTraceScope scope("ZQVStampRecognizer::FindBlindStampClues", 1);
  scope.Enter();
  FaceList candidates;
  // One list of sheet faces, each held once, serves the planar search and the four typed finders
  // alike.
  for (int i = 0; i < regionFaces.Count(); ++i)
    if (ZQVUtil::IsTopOrBottomFace(regionFaces[i])) candidates.AddUnique(regionFaces[i]);
  FindDepressionAndProtrusionClues(candidates);
  ZQVLogLine(3, " BLIND STAMP CLUES");
  for (int i = 0; i < clues_.Count(); ++i) {
    // The cast is unchecked, so the list may hold only blind clues here: FindThroughStampClues,
    // which adds another class to it, has to run later. The typed clues are not logged, as their
    // finders run after this loop.
    const auto* clue = static_cast<const ZQVBlindStampClue*>(clues_[i]);
    ZQVDump::ShowFacesLabelled("BottomFaces", clue->GetBottomFaces(), 3, 1);
    ZQVDump::ShowFacesLabelled("TopFaces", clue->GetTopFaces(), 3, 1);
    ZQVLogLine(3, "");
  }
  ZQVRibRecognizer::FindRibClues(candidates, clues_);
  ZQVBeadStampRecognizer::FindBeadClues(candidates, clues_);
  ZQVPointStampRecognizer::FindDegeneratePointClues(candidates, clues_);
  ZQVCurveStampRecognizer::FindDegenerateCurveClues(candidates, clues_);
  ZQVLogLine(3, "stamp clues generation over");
}

void ZQVStampRecognizer::FindDepressionAndProtrusionClues(const FaceList& candidates) {
  FaceList planar;
  QVMcPocketColletPlanarFaces(FaceList(candidates), planar);
  ZQVLogLine(3, "Find depression and protrusion stamp clues for each planar face");
  const ZQVTopFaceRecognizer* topFaces = ZQVTopFaceRecognizer::GetInstance();
  if (!topFaces) return;
  const bool sheet = IsSheet(*topFaces);
  ZQVProgress progress;
  for (int i = 0; i < planar.Count(); ++i) {
    if (!progress.ShouldContinue()) return;
    progress.Update(planar.Count(), i, "StampClueBottomFace");
    // Direction 1 is depression and 2 protrusion. Six planar faces thus give at most 12 clues on a
    // sheet body and at most 6 on any other.
    for (int direction = 1; direction <= (sheet ? 2 : 1); ++direction) {
      // MakeBlindClue leaves the pointer alone when it finds nothing, so it has to start as null
      // for each direction; otherwise an earlier clue would be added twice.
      ZQVStampClue* clue = nullptr;
      MakeBlindClue(planar[i], direction, clue);
      if (clue) clues_.Add(clue);
    }
  }
}

void ZQVStampRecognizer::MakeBlindClue(const MOD_FACE& face, const int& direction,
                                       ZQVStampClue*& clue) {
  if (direction != ZQVStampDirection::kDepression && direction != ZQVStampDirection::kProtrusion)
    return;
  FaceList visible, kept;
  QVMcPocketFindVisibileTopFaces(face, ZQVPocketSearch::BlindOptions(direction), visible);
  // Visible faces that are neither top nor bottom are dropped, and a face left with no visible
  // sheet face yields no clue.
  for (int i = 0; i < visible.Count(); ++i)
    if (ZQVUtil::IsTopOrBottomFace(visible[i])) kept.Add(visible[i]);
  if (kept.Count() == 0) return;
  // The new clue passes to the caller, which has to store it.
  clue = new ZQVBlindStampClue(FaceList().Add(face), kept, 0, direction);
}

void ZQVStampRecognizer::FindThroughStampClues() {
  ZQVTraceScope scope("ZQVStampRecognizer::FindThroughStampClues", 1);
  scope.Enter();
  const QVMcPocketRecognitionOptions options = ZQVPocketSearch::TopCoedgeOptions();
  const ZQVTopFaceRecognizer* topFaces = ZQVTopFaceRecognizer::GetInstance();
  if (!topFaces) return;
  const int sheet = IsSheet(*topFaces);
  ZQVProgress progress;
  const int n = regionFaces.Count();
  for (int i = 0; i < n; ++i) {
    if (!progress.ShouldContinue()) return;
    progress.Update(n, i, "StampThroughClue");
    if (ZQVUtil::IsTopOrBottomFace(regionFaces[i]))
      FindThroughCluesOfFace(regionFaces[i], options, sheet);
  }
}

// The through search does not read the side: one search gives the clues of both directions.
void ZQVStampRecognizer::FindThroughCluesOfFace(const MOD_FACE& face,
                                                const QVMcPocketRecognitionOptions& options,
                                                int sheet) {
  LumoList<McThroughPocketClue*> records;
  QVMcPocketFindTopCoEdgesOfPocket(face, options, records);
  // The records are kept even when none of their loops passes the test in BuildThroughClues.
  throughPocketClues_.AppendUnique(records);
  BuildThroughClues(face, records, sheet ? 2 : 1);
}

void ZQVStampRecognizer::BuildThroughClues(const MOD_FACE& face,
                                           const LumoList<McThroughPocketClue*>& records,
                                           int directions) {
  // The pointers refer to loops inside the records, so those must stay alive until the clues are
  // made; each clue then has its own copy. Testing beforehand checks each loop once, not once per
  // direction.
  std::vector<const LumoEntList<QVCOEDGE>*> loops;
  for (int i = 0; i < records.Count(); ++i)
    if (records[i] && IsThroughClueLoopValid(records[i]->topCoedges))
      loops.push_back(&records[i]->topCoedges);
  // With three valid loops and two directions this adds six clues, the three of direction 1 before
  // the three of direction 2.
  for (int direction = 1; direction <= directions; ++direction)
    for (const LumoEntList<QVCOEDGE>* loop : loops)
      clues_.Add(new ZQVThroughStampClue(*loop, FaceList().Add(face), 0, direction));
}

int ZQVStampRecognizer::IsThroughClueLoopValid(const LumoEntList<QVCOEDGE>& loop) {
  if (!ZQVTopFaceRecognizer::GetInstance()) return 0;
  // Each edge needs a sheet face on at least one side, and one with sheet faces on both passes at
  // once. An empty loop has nothing to fail and gives 1.
  for (int i = 0; i < loop.Count(); ++i) {
    MOD_FACE a, b;
    MOD_COEDGE(loop[i]).edge().adjacent_faces(a, b);
    const bool aSheet = ZQVUtil::IsTopOrBottomFace(a), bSheet = ZQVUtil::IsTopOrBottomFace(b);
    if (!aSheet && !bSheet) return 0;
    if (aSheet && bSheet) continue;
    // Exactly one side is a sheet face here, so this reads the other one. A face with no attribute
    // counts like one with the value 0.
    const ZQVFaceAttrib* attribute = ZQVTopFaceRecognizer::GetFaceAttribute(aSheet ? b : a);
    if (attribute && attribute->GetValue() != 0) return 0;
  }
  return 1;
}
