// The wall stage of the main recogniser: walls from the reference face, then from every other
// planar top face of the region that no feature owns yet. Its walls are where the propagation
// starts.
#include "analysis/ZQVTopFaceRecognizer.h"
#include "features/ZQVFeatureData.h"
#include "foundation/CZQVLog.h"
#include "foundation/LumoDistinct.h"
#include "foundation/ZQVFeatureAttrib.h"
#include "interface/ZQVProgress.h"
#include "main/ZQVMainRecognizer.h"
#include "main/ZQVWallRecognizer.h"

namespace {
// The walls are recorded on their faces in both ownership attributes.
void RecordWalls(const LumoList<ZQVFeatureData*>& walls) {
  ZQVPrePropagAttrib::AttachFeatures(walls);
  ZQVFeatureAttrib::AttachFeatures(walls);
}

// Recognises the walls of face into found (cleared first) and hands them over to walls. Until
// walls holds a new wall it is in no list that a release reaches: a failure on the way deletes
// every wall of found that walls does not hold yet. 1 when walls were recognised.
int RecognizeNewWalls(ZQVWallRecognizer& recognizer, const MOD_FACE& face,
                      LumoList<ZQVFeatureData*>& found, LumoList<ZQVFeatureData*>& walls) {
  found.Clear();
  try {
    if (!recognizer.RecognizeWalls(face, found)) return 0;
    walls.AppendUnique(found);
  } catch (...) {
    ForEachDistinct(found, [&walls](ZQVFeatureData* wall) {
      if (!walls.Find(wall)) delete wall;
    });
    throw;
  }
  return 1;
}
}  // namespace

int ZQVMainRecognizer::RecognizeWalls() {
  ZQVWallRecognizer recognizer;
  ZQVTopFaceRecognizer* classification = ZQVTopFaceRecognizer::GetInstance();
  if (!classification) return 0;
  FeatureList found;
  GetFeaturesOnFace(referenceFace_, ZQV_FEATURE_WALL, found);
  if (found.Count() > 0) {
    // The walls the reference face carries come from its clue faces: each is listed once.
    result_.AppendUnique(found);
    clueFaceFeatures_.AppendUnique(found);
    walls_.AppendUnique(found);
  } else if (!RecognizeNewWalls(recognizer, referenceFace_, found, walls_)) {
    ZQVLogLine(1, "No Wall features recognized from reference face ");
    return 0;
  }
  RecordWalls(found);

  FaceList top;
  classification->GetTopFaces(top);
  const FaceList regionFaces = GetRegionFaces();
  const int n = top.Count();
  ZQVProgress progress;
  // Whether a wall passes the clue-face check depends only on its faces and on the clue faces,
  // which this stage does not change: once every wall has been checked, a new wall is the only
  // one that can fail it.
  bool checked = false;
  for (int i = 0; i < n; ++i) {
    if (!progress.ShouldContinue()) continue;
    progress.Update(n, i, "WallRecognizer");
    const MOD_FACE face = top[i];
    if (!recognizer.IsPlanarFace(face) || ZQVFeatureAttrib::Find(face) ||
        ZQVPrePropagAttrib::Find(face) || face == referenceFace_ || !regionFaces.Find(face))
      continue;
    if (facesToRemove_.Find(face) || !RecognizeNewWalls(recognizer, face, found, walls_))
      continue;
    ValidateFeatures(checked ? found : walls_);
    checked = true;
    FeatureList kept;
    for (int j = 0; j < found.Count(); ++j)
      if (walls_.Find(found[j])) kept.Add(found[j]);
    RecordWalls(kept);
  }
  ZQVLogLine(3, "Total no of wall features recognized at the start ", walls_.Count());
  return walls_.Count();
}
