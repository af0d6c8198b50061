// The axis of a pocket and the sheet face at its opening.
#include "analysis/ZQVTopFaceRecognizer.h"
#include "framework/lib/pocket/QVMcPocket.h"
#include "framework/lib/pocket/QVPocketParameterizer.h"
#include "stamps/ZQVStampUtil.h"

namespace {

// The candidate end face whose normal at the point points most against the axis; of faces
// within QV_RESABS of each other the first.
QVFACE MostOpposedFace(const LumoEntList<QVFACE>& faces, const QVPosition& point,
                       const QVUnitVector& axis) {
  double best = 2.0;
  QVFACE chosen;
  for (int i = 0; i < faces.Count(); ++i) {
    const double d = MILFace(faces[i]).GetNormal(point) % axis;
    if (d < best - QV_RESABS) {
      best = d;
      chosen = faces[i];
    }
  }
  return chosen;
}

}  // namespace

int ZQVStampUtil::GetPocketAxis(QVMcPocketFeature* pocket, QVPosition* point, QVUnitVector* axis,
                                QVFACE* pointFace) {
  if (!pocket || !point || !axis) return 0;
  QVUtilPocketFeature described;
  described.SetCreatedEndFaces(pocket->GetCreatedEndFaces());
  described.SetSharedShellFaces(pocket->GetSharedShellFaces());
  FaceList sharedEnd, filletFaces;
  pocket->GetSharedEndFaces(sharedEnd);
  described.SetSharedEndFaces(sharedEnd);
  GetCflFeatureFaces(pocket->fillets, filletFaces);
  described.SetEndFilletFaces(filletFaces);
  FaceList shell = pocket->GetCreatedShellFaces();
  shell.AppendUnique(pocket->GetVirtualShellFaces());
  described.SetCreatedShellFaces(shell);

  const QVPocketParameterizer parameterizer;
  if (!parameterizer.GetPocketAxis(described, *axis)) return 0;
  double depth = 0.0;
  QVPosition floorPoint;
  parameterizer.GetPocketDepth(described, *axis, depth, *point, floorPoint, pointFace);
  return 1;
}

void ZQVStampUtil::GetPocketEndFaces(QVMcPocketFeature* pocket, FaceList& out) {
  const ZQVTopFaceRecognizer* recognizer = ZQVTopFaceRecognizer::GetInstance();
  if (!pocket || !recognizer) return;
  if (recognizer->IsSheetBody()) {
    pocket->GetSharedEndFaces(out);
    return;
  }
  FaceList candidates;
  if (pocket->endSetCount == 1)
    pocket->GetSharedEndFaces(candidates);
  else if (pocket->endSetCount == 2)
    candidates = pocket->GetSharedEndFaces1();
  if (candidates.Count() == 0) {
    pocket->GetSharedEndFaces(out);
    return;
  }
  // Without an axis the point stays at the origin and, off every face, selects nothing. The
  // face the point was taken on holds it without a classification.
  QVPosition point(0, 0, 0);
  QVUnitVector axis(0, 0, 0);
  QVFACE pointFace;
  GetPocketAxis(pocket, &point, &axis, &pointFace);
  FaceList off;
  for (int i = 0; i < candidates.Count(); ++i)
    if (candidates[i] != pointFace && !MILFace(candidates[i]).IsOnFace(point, 0))
      off.Add(candidates[i]);
  candidates.RemoveAll(off);
  if (candidates.Count() > 1) {
    const QVFACE chosen = MostOpposedFace(candidates, point, axis);
    candidates.Clear();
    if (!chosen.IsNull()) candidates.Add(chosen);
  }
  if (candidates.Count() != 1) return;
  if (pocket->endSetCount == 2) out = pocket->GetSharedEndFaces1();
  out.AddUnique(candidates[0]);
}
