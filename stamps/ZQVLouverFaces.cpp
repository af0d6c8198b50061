// The faces of a louver: its floor, clue, side and back merged faces, and its fillets sorted
// into the main lists (along the opening and along the floor away from the side walls) and the
// lists along each side wall.
#include "features/ZQVLouverStampData.h"
#include "framework/lib/QVMergedFace.h"
#include "framework/lib/pocket/QVMcPocket.h"
#include "stamps/ZQVLouverStampRecognizer.h"
#include "stamps/ZQVStampFilletGroups.h"
#include "stamps/ZQVStampUtil.h"

namespace {

// The walls of the list that the wall touches.
int AdjacentWallCount(QVMergedFace* wall, const LumoList<QVMergedFace*>& walls) {
  LumoList<QVMergedFace*> adjacent;
  wall->GetAdjacentMergedFaces(adjacent);
  int n = 0;
  for (int i = 0; i < adjacent.Count(); ++i)
    if (walls.Find(adjacent[i])) ++n;
  return n;
}

}  // namespace

int ZQVLouverStampRecognizer::FillLouverFaces(const FaceList& topFaces, QVMcPocketFeature* pocket,
                                              ZQVLouverStampData* data) {
  if (!pocket || !data) return 0;
  MergedList end, clue, walls;
  GetMergedFaces(pocket->GetCreatedEndFaces(), end);
  GetMergedFaces(topFaces, clue);
  // The floor must form a single merged face. The clue may form several, of which the first is
  // stored.
  if (end.Count() != 1 || clue.Count() == 0) return 0;
  data->SetEndMergedFace(end[0]);
  data->SetClueMergedFace(clue[0]);
  GetMergedFaces(pocket->GetCreatedShellFaces(), walls);
  MergedList sides;
  FindSideWalls(walls, sides);
  // Walls in a closed ring each touch two others, so none counts as a side wall and the pocket is
  // refused here.
  if (sides.Count() < 1 || sides.Count() > 2) return 0;
  data->SetSideMergedFace1(sides[0]);
  data->SetSideMergedFace2(sides[1]);
  walls.RemoveAll(sides);
  // The back wall is set only when exactly one wall is left over; with two or more left, wall 3
  // stays unset.
  if (walls.Count() == 1) data->SetSideMergedFace3(walls[0]);
  CollectLouverFillets(pocket, sides, data);
  return 1;
}

void ZQVLouverStampRecognizer::FindSideWalls(const MergedList& walls, MergedList& out) {
  // Two touching walls would both count as sides under the general rule below. The first is taken
  // as the side, which leaves the second to become the back wall.
  if (walls.Count() == 2 && walls[0] && AdjacentWallCount(walls[0], MergedList().Add(walls[1]))) {
    out.Add(walls[0]);
    return;
  }
  // In a row of three walls the outer ones touch one other and the middle one touches two, so only
  // the outer ones are kept. Two walls that do not touch each have a count of 0 and both become
  // sides.
  for (int i = 0; i < walls.Count(); ++i)
    if (walls[i] && AdjacentWallCount(walls[i], walls) != 2) out.Add(walls[i]);
}

void ZQVLouverStampRecognizer::CollectLouverFillets(QVMcPocketFeature* pocket,
                                                    const MergedList& sides,
                                                    ZQVLouverStampData* data) {
  if (!pocket || !data) return;
  FaceList sideFaces;
  GetConstituentFaces(sides, sideFaces);
  FilletList atShared, atCreated;
  ZQVStampUtil::ArePocketFilletsAtEnds(pocket, atShared, atCreated);
  FilletList shared, created;
  zqv_stamp::GetAttributedCflFeatures(atShared, shared);
  zqv_stamp::GetAttributedCflFeatures(atCreated, created);
  FilletList sharedAlong, createdAlong;
  // Selected against the faces of all side walls together; AssignSideFillets then splits the
  // result by wall.
  zqv_stamp::SelectFilletsSupportedByFaces(shared, sideFaces, sharedAlong);
  zqv_stamp::SelectFilletsSupportedByFaces(created, sideFaces, createdAlong);
  AssignSideFillets(sharedAlong, createdAlong, sides, data);
  // Taking the side-wall fillets out leaves those for main lists 1 and 2. A fillet kept in both a
  // main and a side list would be counted twice and upset the total that AreFilletCountsConsistent
  // checks.
  shared.RemoveAll(sharedAlong);
  created.RemoveAll(createdAlong);
  data->SetFilletFeatures1(zqv_stamp::CopiesOf(shared));
  data->SetFilletFeatures2(zqv_stamp::CopiesOf(created));
}

void ZQVLouverStampRecognizer::AssignSideFillets(FilletList& sharedEnd, FilletList& createdEnd,
                                                 const MergedList& sides,
                                                 ZQVLouverStampData* data) {
  if (!data) return;
  zqv_stamp::AssignFilletsPerSide(
      sharedEnd, createdEnd, sides,
      [data](int side, const FilletList& towardShared, const FilletList& towardCreated) {
        // The index follows the order of sides, which FillLouverFaces also uses for side walls 1
        // and 2. The two must stay in step, because the later checks pair lists 3 and 4 with wall
        // 1, and 5 and 6 with wall 2.
        if (side == 0) {
          data->SetFilletFeatures3(zqv_stamp::CopiesOf(towardShared));
          data->SetFilletFeatures4(zqv_stamp::CopiesOf(towardCreated));
        } else {
          data->SetFilletFeatures5(zqv_stamp::CopiesOf(towardShared));
          data->SetFilletFeatures6(zqv_stamp::CopiesOf(towardCreated));
        }
      });
}

void ZQVLouverStampRecognizer::GrowFilletChain(CflFeature* start, FilletList& chain) {
  zqv_stamp::CollectFilletRun(start, chain);
}
