/*
 * Works on fillet features by way of the faces they own: a fillet lies along a side when its faces
 * share an edge with the side's faces, and from there its run is followed over smooth edges to
 * fillets of like shape. AssignFilletsPerSide calls CollectSideFillets for each side, which calls
 * CollectFilletRun for each fillet it finds. MatchFilletLists compares two finished lists through
 * AreFilletsAlike. The collecting functions append to the list they are given, except
 * CollectFilletRun, which clears it first. CopiesOf alone makes new features; the other lists
 * borrow their pointers.
 */
#include "stamps/ZQVStampFilletGroups.h"

#include <cmath>

#include "foundation/ZQVHandOver.h"
#include "foundation/ZQVUtil.h"
#include "framework/lib/QVMergedFace.h"
#include "framework/lib/cfl/CflFeature.h"
#include "framework/lib/cfl/CflFeatureData.h"
#include "framework/mil/MODCoedge.h"
#include "framework/mil/MODFace.h"
#include "framework/util/QVCodes.h"
#include "stamps/ZQVStampKindUtil.h"
#include "stamps/ZQVStampUtil.h"

namespace zqv_stamp {

namespace {

// The shape values and angle of a fillet, zero where the fillet gives none.
struct FilletParams {
  QVUnitVector direction;
  double angle = 0.0, value1 = 0.0, value2 = 0.0;
};

FilletParams ParamsOf(CflFeature* fillet) {
  FilletParams p;
  ZQVStampUtil().GetCflFeatureParams(fillet, p.direction, p.angle, p.value1, p.value2);
  return p;
}

// The comparison is strict, so a tol of 0 makes even equal values differ: |5 - 5| < 0 is false.
bool Near(double a, double b, double tol) { return std::abs(a - b) < tol; }

FaceList FacesOf(CflFeature* fillet) {
  FaceList faces;
  ZQVStampUtil::GetCflFeatureFaces(FilletList().Add(fillet), faces);
  return faces;
}

}  // namespace

void GetAttributedCflFeatures(const FilletList& fillets, FilletList& out) {
  for (int i = 0; i < fillets.Count(); ++i) {
    // A null fillet, missing data and a face without an attribute all end as a null feature, so
    // the one test below drops them all.
    const CflFeatureData* data = fillets[i] ? fillets[i]->GetData() : nullptr;
    CflFeature* named = data ? CflFeatureOf(data->GetFace()) : nullptr;
    if (named) out.AddUnique(named);
  }
}

void SelectFilletsSupportedByFaces(const FilletList& fillets, const FaceList& faces,
                                   FilletList& out) {
  for (int i = 0; i < fillets.Count(); ++i) {
    FaceList supports, second;
    ZQVUtil::GetCflSupportFaces(fillets[i], supports, second);
    supports.AppendList(second);
    if (ZQVUtil::IntersectFaceLists(supports, faces).Count() > 0) out.Add(fillets[i]);
  }
}

void CollectSharpNeighbourFaces(FaceList a, FaceList b, FaceList& out) {
  for (int k = 0; k < b.Count(); ++k)
    for (int i = 0; i < a.Count(); ++i) {
      const int code = MOD_FACE(a[i]).find_common_coedge(b[k]).edge_mid_convexity();
      if (code == QV_SMOOTH_CONVEX || code == QV_SMOOTH_CONCAVE || code == QV_SMOOTH_NEUTRAL)
        out.Add(b[k]);
    }
}

void CollectFilletRun(CflFeature* f, FilletList& out) {
  out.Clear();
  out.Add(f);
  FaceList seen;
  // The list serves as its own queue: fillets appended below are visited by later turns, and the
  // walk ends once a turn adds nothing and the end is reached. AppendUnique keeps a closed ring of
  // fillets from going round forever.
  for (int i = 0; i < out.Count(); ++i) {
    CflFeature* g = out[i];
    if (!g) continue;
    const FaceList own = FacesOf(g);
    // Faces of the members visited so far are taken out of what is reached, so the walk does not
    // turn back along the run.
    seen.AppendUnique(own);
    FaceList filletNeighbours, reached;
    ZQVUtil::CollectCflFaces(ZQVUtil::GetAdjacentFacesOfList(own), filletNeighbours);
    CollectSharpNeighbourFaces(own, filletNeighbours, reached);
    reached.RemoveAll(seen);
    FilletList candidates, like;
    ZQVUtil::GetCflFeaturesOfFaces(reached, candidates);
    // Candidates are compared with g, the member being visited, and not with the starting fillet,
    // so likeness is handed on from neighbour to neighbour.
    ZQVUtil::CollectCflFeaturesWithSameShapeValue(g, candidates, like);
    out.AppendUnique(like);
  }
}

void CollectSideFillets(const FaceList& sideFaces, const FilletList& fillets, FilletList& out) {
  for (int i = 0; i < fillets.Count(); ++i) {
    CflFeature* f = fillets[i];
    // A fillet that an earlier one's run already brought into out needs no second walk.
    if (!f || out.Find(f)) continue;
    LumoEntList<QVEDGE> common;
    ZQVUtil::GetCommonEdges(sideFaces, FacesOf(f), common);
    if (common.Count() == 0) continue;
    out.AddUnique(f);
    FilletList run;
    // The run is found through neighbouring faces, so it can bring in fillets that are not in the
    // given list.
    CollectFilletRun(f, run);
    out.AppendUnique(run);
  }
}

void AssignFilletsPerSide(
    FilletList& sharedEnd, FilletList& createdEnd, const LumoList<QVMergedFace*>& sides,
    const std::function<void(int, const FilletList&, const FilletList&)>& store) {
  // Counts the non-null sides, not the positions: for sides null, A, B, C, store gets A with index
  // 0 and B with index 1, and C is not looked at.
  int side = 0;
  for (int i = 0; i < sides.Count() && side < 2; ++i) {
    if (!sides[i]) continue;
    FaceList faces;
    sides[i]->GetConstituentFaces(faces);
    // The finds go into lists of their own because CollectSideFillets walks its input while it
    // appends; the inputs are widened afterwards.
    FilletList towardShared, towardCreated;
    CollectSideFillets(faces, sharedEnd, towardShared);
    CollectSideFillets(faces, createdEnd, towardCreated);
    sharedEnd.AppendUnique(towardShared);
    createdEnd.AppendUnique(towardCreated);
    store(side++, towardShared, towardCreated);
  }
}

FilletList CopiesOf(const FilletList& fillets) {
  FilletList copies;
  // Null entries leave no gap, so a copy's position can differ from that of its fillet.
  for (int i = 0; i < fillets.Count(); ++i)
    if (fillets[i]) HandOver(fillets[i]->Copy(), copies);
  return copies;
}

int AreFilletsAlike(CflFeature* a, CflFeature* b, int sameAngle, double tol) {
  const FilletParams pa = ParamsOf(a), pb = ParamsOf(b);
  // Values are compared in place, not crosswise: with tol 0.1, a fillet with values 1 and 2 is not
  // like one with 2 and 1.
  return Near(pa.value1, pb.value1, tol) && Near(pa.value2, pb.value2, tol) &&
                 (!sameAngle || Near(pa.angle, pb.angle, tol))
             ? 1
             : 0;
}

int MatchFilletLists(const FilletList& a, const FilletList& b, int sameAngle, double tol) {
  // Must come before the length test, or an empty list would fail against a filled one when
  // sameAngle is set.
  if (a.Count() == 0 || b.Count() == 0) return 1;
  if (sameAngle && a.Count() != b.Count()) return 0;
  // The search runs from a to b only. Without sameAngle, a list with value 1 matches one with
  // values 1 and 3, but not the other way round, since 3 finds no partner.
  for (int i = 0; i < a.Count(); ++i) {
    bool partnered = false;
    for (int k = 0; !partnered && k < b.Count(); ++k)
      partnered = AreFilletsAlike(a[i], b[k], sameAngle, tol);
    if (!partnered) return 0;
  }
  return 1;
}

}  // namespace zqv_stamp
