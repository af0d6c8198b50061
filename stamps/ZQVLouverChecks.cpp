// The checks of a louver's faces and fillets and its acceptance rules.
#include "features/ZQVLouverStampData.h"
#include "features/ZQVStampOptions.h"
#include "foundation/ZQVUtil.h"
#include "framework/lib/QVMergedFace.h"
#include "framework/lib/pocket/QVMcPocket.h"
#include "framework/mil/MODCoedge.h"
#include "framework/mil/MODEdge.h"
#include "framework/util/QVCodes.h"
#include "stamps/ZQVLouverStampRecognizer.h"
#include "stamps/ZQVStampFilletGroups.h"
#include "stamps/ZQVStampUtil.h"

namespace {

using FilletList = LumoList<CflFeature*>;

// The six fillet lists of the data.
struct LouverFillets {
  // Lists 1 and 2 are the main ones, 3 and 4 belong to side wall 1, and 5 and 6 to side wall 2.
  // Odd lists hold fillets at the pocket's shared end, even lists those at its created end.
  FilletList list[6];
  explicit LouverFillets(const ZQVLouverStampData& data) {
    data.GetFilletFeatures1(list[0]);
    data.GetFilletFeatures2(list[1]);
    data.GetFilletFeatures3(list[2]);
    data.GetFilletFeatures4(list[3]);
    data.GetFilletFeatures5(list[4]);
    data.GetFilletFeatures6(list[5]);
  }
  // Takes the number used in the accessor names, 1 to 6, so f[3] reads list[2]; other numbers fall
  // outside the array.
  const FilletList& operator[](int n) const { return list[n - 1]; }
};

// A side list is present exactly where its side wall is.
bool FollowsSide(const FilletList& sideList, const QVMergedFace* side) {
  return (sideList.Count() > 0) == (side != nullptr);
}

// Every edge is a straight line parallel or perpendicular to the first one.
bool AreRegularOutlineEdges(const LumoEntList<QVEDGE>& edges) {
  // The null vector means that no direction has been taken yet; the first edge replaces it.
  QVUnitVector reference = QVNullVector;
  for (int i = 0; i < edges.Count(); ++i) {
    const MOD_EDGE edge(edges[i]);
    if (edge.analytic_type() != QV_CURVE_LINE) return false;
    QVPosition root;
    QVUnitVector direction;
    edge.getAnalyticLineParams(root, direction);
    if (reference == QVNullVector) reference = direction;
    // Compared with the first edge only: if that runs along x, an edge along y passes and one at
    // 45 degrees fails.
    if (!parallel(direction, reference) && !perpendicular(direction, reference)) return false;
  }
  // An outline without edges also ends here and counts as regular.
  return true;
}

}  // namespace

int ZQVLouverStampRecognizer::AreSideFacesPlanar(ZQVLouverStampData* data) {
  if (!data) return 0;
  MergedList sides;
  data->GetAllSideMergedFaces(sides);
  FaceList faces, planar;
  GetConstituentFaces(sides, faces);
  ZQVUtil::CollectPlanarFaces(faces, planar);
  // Equal counts mean that no face was left out as non-planar. No side faces at all gives 0 == 0
  // and passes.
  return planar.Count() == faces.Count() ? 1 : 0;
}

int ZQVLouverStampRecognizer::AreSideFacesEquallyInclined(QVMcPocketFeature* pocket,
                                                          const MergedList& sides) {
  FaceList representatives;
  GetRepresentativeFaces(sides, representatives);
  return ZQVStampUtil().AreFacesEquallyInclinedToPocketEnd(pocket, representatives, QV_RESABS);
}

int ZQVLouverStampRecognizer::AreFilletCountsConsistent(QVMcPocketFeature* pocket,
                                                        ZQVLouverStampData* data) {
  if (!pocket || !data) return 0;
  const LouverFillets f(*data);
  int total = 0;
  for (int n = 1; n <= 6; ++n) total += f[n].Count();
  // Catches a fillet the sorting left out or put into two lists: with 6 fillets in the pocket,
  // lists adding up to 5 or 7 are rejected.
  if (total != pocket->fillets.Count()) return 0;
  const QVMergedFace* side1 = data->GetSideMergedFace1();
  const QVMergedFace* side2 = data->GetSideMergedFace2();
  // When the floor has main fillets, each side wall present must have floor fillets and each
  // absent one must have none. An empty list 2 leaves lists 4 and 6 unchecked. The next test
  // applies the same rule to the shared end, with lists 1, 3 and 5.
  if (f[2].Count() > 0 && (!FollowsSide(f[4], side1) || !FollowsSide(f[6], side2))) return 0;
  if (f[1].Count() > 0 && (!FollowsSide(f[3], side1) || !FollowsSide(f[5], side2))) return 0;
  return 1;
}

int ZQVLouverStampRecognizer::AreSideFilletsAlike(ZQVLouverStampData* data) {
  if (!data) return 0;
  const LouverFillets f(*data);
  // Odd lists are matched only with odd and even only with even, so the fillets at the two ends of
  // the pocket may differ from each other.
  return zqv_stamp::MatchFilletLists(f[3], f[5], 1, QV_RESABS) &&
                 zqv_stamp::MatchFilletLists(f[1], f[3], 0, QV_RESABS) &&
                 zqv_stamp::MatchFilletLists(f[4], f[6], 1, QV_RESABS) &&
                 zqv_stamp::MatchFilletLists(f[2], f[4], 0, QV_RESABS)
             ? 1
             : 0;
}

int ZQVLouverStampRecognizer::HaveSameFilletParams(CflFeature* a, CflFeature* b, int compareAngle) {
  return zqv_stamp::AreFilletsAlike(a, b, compareAngle, QV_RESABS);
}

int ZQVLouverStampRecognizer::AreOuterEdgesValid(ZQVLouverStampData* data) {
  if (!data) return 0;
  FaceList louver;
  data->GetMergedAndFilletFaces(louver);
  for (int i = 0; i < louver.Count(); ++i) {
    LumoEntList<QVEDGE> edges;
    MILFace(louver[i]).GetAllExternalEdges(edges);
    for (int k = 0; k < edges.Count(); ++k) {
      const MOD_EDGE edge(edges[k]);
      MOD_FACE a, b;
      edge.adjacent_faces(a, b);
      // An edge between two louver faces lies inside the louver and is not judged.
      if (louver.Find(a.entity()) && louver.Find(b.entity())) continue;
      // Both neighbours must lie on a sheet side, so edges bordering any other face are passed
      // over.
      if (!ZQVUtil::IsTopOrBottomFace(a) || !ZQVUtil::IsTopOrBottomFace(b)) continue;
      const int code = edge.coedge().edge_mid_convexity();
      if (code == QV_SHARP_CONCAVE || code == QV_SMOOTH_CONCAVE) return 0;
    }
  }
  return 1;
}

int ZQVLouverStampRecognizer::AreSideFilletCountsSymmetric(ZQVLouverStampData* data) {
  // Both side walls are required, so a louver with just one can be accepted only through the
  // option for incomplete louvers.
  if (!data || !data->GetSideMergedFace1() || !data->GetSideMergedFace2()) return 0;
  const LouverFillets f(*data);
  return f[3].Count() == f[5].Count() && f[4].Count() == f[6].Count() ? 1 : 0;
}

int ZQVLouverStampRecognizer::IsCompleteLouver(ZQVLouverStampData* data,
                                               const ZQVLouverRecogOptions& options) {
  if (!data || IsIncompleteLouver(data)) return 0;
  MergedList walls;
  data->GetAllSideMergedFaces(walls);
  int ends = 0;
  for (int i = 0; i < walls.Count(); ++i) {
    MergedList adjacent, among;
    walls[i]->GetAdjacentMergedFaces(adjacent);
    for (int k = 0; k < adjacent.Count(); ++k)
      if (walls.Find(adjacent[k])) among.Add(adjacent[k]);
    // Counts the walls that touch exactly one other wall. Side, back and side in a row touch 1, 2
    // and 1 others, which gives the two ends required below; a closed ring touches 2 everywhere,
    // gives 0 ends and is rejected.
    if (among.Count() == 1) ++ends;
  }
  return ends == 2 && CheckClueOutline(data, options) ? 1 : 0;
}

int ZQVLouverStampRecognizer::CheckClueOutline(ZQVLouverStampData* data,
                                               const ZQVLouverRecogOptions& options) {
  // Other modes set no condition on the outline, so they pass before the data is even looked at.
  if (options.mode != 1 && options.mode != 2) return 1;
  if (!data) return 0;
  FaceList louver, clue;
  data->GetMergedAndFilletFaces(louver);
  if (data->GetClueMergedFace()) data->GetClueMergedFace()->GetConstituentFaces(clue);
  LumoEntList<QVEDGE> outline;
  ZQVUtil::GetCommonEdges(louver, clue, outline);
  // Mode 1 wants a regular outline and mode 2 an irregular one: an outline containing an arc fails
  // mode 1 and passes mode 2, while an empty outline does the reverse.
  return AreRegularOutlineEdges(outline) == (options.mode == 1) ? 1 : 0;
}

int ZQVLouverStampRecognizer::IsLouverWithoutBackWall(ZQVLouverStampData* data) {
  if (!data || data->GetSideMergedFace3()) return 0;
  const LouverFillets f(*data);
  // A missing back wall is not enough by itself; at least one main fillet must exist, at either
  // end.
  return f[1].Count() > 0 || f[2].Count() > 0 ? 1 : 0;
}

int ZQVLouverStampRecognizer::IsIncompleteLouver(ZQVLouverStampData* data) {
  // Null data gives 0, which does not mean complete, so IsCompleteLouver tests for null itself.
  return data && (!data->GetSideMergedFace1() || !data->GetSideMergedFace2() ||
                  !data->GetSideMergedFace3())
             ? 1
             : 0;
}
