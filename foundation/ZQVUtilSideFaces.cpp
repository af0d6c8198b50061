// The faces between two face sets a and b, each search through a ZQVSideFaceSearch of its own;
// a caller that needs several of them shares one ZQVSideFaceSearch instead.
#include "foundation/ZQVSideFaceSearch.h"
#include "foundation/ZQVUtil.h"

namespace {
using FaceList = LumoEntList<QVFACE>;
}  // namespace

void ZQVUtil::GetFacesBetween(const FaceList& a, const FaceList& b, FaceList& out) {
  ZQVSideFaceSearch search(a, b);
  out.AppendUnique(search.Between());
}

void ZQVUtil::GetNonmanifoldFacesBetween(const FaceList& a, const FaceList& b, FaceList& out) {
  GetNonmanifoldAdjacentFacesOfList(a, out);
  out.RemoveAll(a);
  GetNonmanifoldAdjacentFacesOfList(b, out);
  out.RemoveAll(b);
}

void ZQVUtil::GetRightAngleSideFaces(const FaceList& a, const FaceList& b, FaceList& out) {
  ZQVSideFaceSearch(a, b).RightAngleSides(out);
}

void ZQVUtil::GetSideFacesAcrossAir(const FaceList& a, const FaceList& b, FaceList& out) {
  ZQVSideFaceSearch(a, b).AcrossAir(out);
}

void ZQVUtil::GetSideFacesByCoedgeWalk(const FaceList& a, const FaceList& b, FaceList& out) {
  ZQVSideFaceSearch(a, b).CoedgeWalk(out);
}
