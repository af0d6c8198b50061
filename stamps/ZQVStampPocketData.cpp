// A stamp recognised from a pocket: its faces are the pocket's faces and fillet faces with the
// faces across the sheet from them, and its sharp edges lie where the pocket's walls meet its
// end faces.
#include "analysis/ZQVTopFaceRecognizer.h"
#include "features/ZQVStampData.h"
#include "foundation/ZQVUtil.h"
#include "framework/lib/pocket/QVMcPocket.h"
#include "stamps/ZQVStampUtil.h"

int ZQVStampUtil::FillStampDataFromPocket(QVMcPocketFeature* pocket,
                                          const LumoEntList<QVFACE>& clueFaces,
                                          ZQVFeatureData** data) {
  if (clueFaces.Count() == 0) return 0;
  LumoEntList<QVFACE> faces, opposite;
  GetPocketFeatureFaces(pocket, faces);
  const ZQVStampData* stamp = StampData(data);
  if (!stamp) return 0;
  faces.RemoveAll(stamp->GetExcludedFaces());
  if (faces.Count() == 0 || !GetStampOppositeFaces(faces, opposite)) return 0;
  return ClassifyStampFaces(clueFaces, faces, opposite, data);
}

int ZQVStampUtil::ComputePocketSharpEdges(QVMcPocketFeature* pocket, LumoEntList<QVEDGE>& topEdges,
                                          LumoEntList<QVEDGE>& bottomEdges) {
  if (!pocket) return 0;
  const LumoEntList<QVFACE> shell = pocket->GetCreatedShellFaces();
  LumoEntList<QVFACE> ends, shellOpposite, endOpposite;
  GetPocketEndFaces(pocket, ends);
  ZQVUtil::GetOppositeFacesOfList(shell, shellOpposite);
  const bool unconfirmed = shellOpposite.Count() == 0;
  if (unconfirmed) ZQVUtil::GetUnconfirmedOppositeFacesOfList(shell, shellOpposite);
  ZQVUtil::GetOppositeFacesOfList(ends, endOpposite);
  return ComputeSideSharpEdges(shell, shellOpposite, unconfirmed, ends, endOpposite, topEdges,
                               bottomEdges);
}

void ZQVStampUtil::SetPocketStampSharpness(QVMcPocketFeature* pocket, ZQVFeatureData** data) {
  LumoEntList<QVEDGE> top, bottom;
  if (ZQVStampData* stamp = StampData(data))
    StoreSharpness(stamp, ComputePocketSharpEdges(pocket, top, bottom), top, bottom);
}
