// The round-pocket tests of point stamps: cylindrical walls meeting the end faces on circles
// that turn with the end face's normal.
#include "foundation/ZQVUtil.h"
#include "framework/mil/MODCoedge.h"
#include "framework/mil/MODEdge.h"
#include "framework/util/QVCodes.h"
#include "stamps/ZQVPointStampRecognizer.h"
#include "stamps/ZQVStampKindUtil.h"
#include "stamps/ZQVStampUtil.h"

LumoEntList<QVFACE> ZQVPointStampRecognizer::WithFilletFaces(const FaceList& faces,
                                                             const LumoList<CflFeature*>& fillets) {
  FaceList out = faces, filletFaces;
  ZQVStampUtil::GetCflFeatureFaces(fillets, filletFaces);
  out.AppendUnique(filletFaces);
  return out;
}

int ZQVPointStampRecognizer::IsRoundPocket(const FaceList& endFaces, const FaceList& shellFaces,
                                           const LumoList<CflFeature*>& fillets) {
  if (!AreFacesCylindrical(shellFaces)) return 0;
  const FaceList walls = WithFilletFaces(shellFaces, fillets);
  if (endFaces.Count() == 0 || !AreCommonEdgesCircular(walls, endFaces)) return 0;
  return AreBoundaryArcsAlignedWithNormal(walls, endFaces[0]);
}

int ZQVPointStampRecognizer::AreFacesCylindrical(const FaceList& faces) {
  if (faces.Count() == 0) return 0;
  for (int i = 0; i < faces.Count(); ++i)
    if (zqv_stamp::PropertyKind(faces[i]) != QV_KIND_CYLINDER_OR_CONE) return 0;
  return 1;
}

int ZQVPointStampRecognizer::AreCommonEdgesCircular(const FaceList& a, const FaceList& b) {
  FaceList outside;
  for (int i = 0; i < a.Count(); ++i)
    if (!b.Find(a[i])) outside.Add(a[i]);
  LumoEntList<QVEDGE> edges;
  ZQVUtil::GetCommonEdges(outside, b, edges);
  if (edges.Count() == 0) return 0;
  for (int i = 0; i < edges.Count(); ++i)
    if (MOD_EDGE(edges[i]).analytic_type() != QV_CURVE_CIRCLE) return 0;
  return 1;
}

int ZQVPointStampRecognizer::AreBoundaryArcsAlignedWithNormal(const FaceList& wallFaces,
                                                              const MOD_FACE& endFace) {
  // The floor's boundary towards its walls, and its inner loops: the pocket leaves the faces
  // across an inner loop out of its walls (the island of a ring groove), yet an inner boundary
  // turns against the normal and makes the floor no round punch's floor.
  LumoEntList<QVCOEDGE> all, toWalls;
  endFace.all_coedges(all);
  for (int i = 0; i < all.Count(); ++i) {
    const MOD_COEDGE c(all[i]);
    if (wallFaces.Find(c.owner_face_partner().entity()) || !MILLoop(c.loop()).IsExternal())
      toWalls.AddUnique(all[i]);
  }
  if (toWalls.Count() == 0) return 0;
  const QVUnitVector n = zqv_stamp::PropertyNormal(endFace);
  for (int i = 0; i < toWalls.Count(); ++i) {
    const MOD_COEDGE c(toWalls[i]);
    const QVPosition s = c.start_pos(), m = c.mid_pos(), e = c.end_pos();
    if (MILLoop(c.loop()).IsExternal() && s == e) continue;
    const double d = unit((m - s) * (e - m)) % n;
    if (d < 1.0 - QV_RESABS || d > 1.0 + QV_RESABS) return 0;
  }
  return 1;
}
