// The sharpness of a stamp: the edges where its faces meet the sheet around it without a fillet
// or bend between them, on the top side and on the bottom side. On a solid a stamp is sharp when
// both sides have such edges, on a sheet body (no bottom side) when the top side has.
#include "analysis/ZQVTopFaceRecognizer.h"
#include "features/ZQVStampData.h"
#include "foundation/ZQVUtil.h"
#include "framework/mil/MODCoedge.h"
#include "framework/mil/MODEdge.h"
#include "stamps/ZQVSmoothEdge.h"
#include "stamps/ZQVStampUtil.h"

namespace {

using FaceList = LumoEntList<QVFACE>;
using EdgeList = LumoEntList<QVEDGE>;

// The top side and the bottom side of a face set and its opposite faces; false when the set is
// empty or, on a solid, has no opposite faces.
bool OrderSides(const ZQVTopFaceRecognizer& recognizer, const FaceList& faces,
                const FaceList& opposite, FaceList& top, FaceList& bottom) {
  if (faces.Count() == 0 || (!recognizer.IsSheetBody() && opposite.Count() == 0)) return false;
  const bool onTop = recognizer.IsTopFace(faces[0]);
  top = onTop ? faces : opposite;
  bottom = onTop ? opposite : faces;
  return true;
}

}  // namespace

void ZQVStampUtil::GetSharpEdges(LumoEntList<QVEDGE> edges, LumoEntList<QVEDGE>& out) {
  for (int i = 0; i < edges.Count(); ++i) {
    LumoEntList<QVCOEDGE> coedges;
    if (!MILEdge(edges[i]).GetAllCoEdges(coedges)) continue;
    bool sharp = true;
    for (int j = 0; sharp && j < coedges.Count(); ++j)
      sharp = !IsSmoothCoedge(MOD_COEDGE(coedges[j]));
    if (sharp) out.AddUnique(edges[i]);
  }
}

void ZQVStampUtil::GetSharpCommonEdges(const LumoEntList<QVFACE>& a, const LumoEntList<QVFACE>& b,
                                       LumoEntList<QVEDGE>& out) {
  EdgeList common;
  ZQVUtil::GetCommonEdges(a, b, common);
  GetSharpEdges(common, out);
}

int ZQVStampUtil::ComputeSharpEdges(const LumoEntList<QVFACE>& stampFaces,
                                    const LumoEntList<QVFACE>& supportFaces,
                                    LumoEntList<QVEDGE>& topEdges,
                                    LumoEntList<QVEDGE>& bottomEdges) {
  FaceList stampOpposite, supportOpposite;
  ZQVUtil::GetOppositeFacesOfList(stampFaces, stampOpposite);
  ZQVUtil::GetOppositeFacesOfList(supportFaces, supportOpposite);
  return ComputeSideSharpEdges(stampFaces, stampOpposite, false, supportFaces, supportOpposite,
                               topEdges, bottomEdges);
}

int ZQVStampUtil::ComputeSideSharpEdges(const LumoEntList<QVFACE>& stampFaces,
                                        const LumoEntList<QVFACE>& stampOpposite,
                                        bool joinStampSides,
                                        const LumoEntList<QVFACE>& supportFaces,
                                        const LumoEntList<QVFACE>& supportOpposite,
                                        LumoEntList<QVEDGE>& topEdges,
                                        LumoEntList<QVEDGE>& bottomEdges) {
  const ZQVTopFaceRecognizer* recognizer = ZQVTopFaceRecognizer::GetInstance();
  if (!recognizer) return 0;
  FaceList supportTop, supportBottom, stampTop, stampBottom;
  if (!OrderSides(*recognizer, supportFaces, supportOpposite, supportTop, supportBottom) ||
      !OrderSides(*recognizer, stampFaces, stampOpposite, stampTop, stampBottom))
    return 0;
  const bool solid = !recognizer->IsSheetBody();
  if (joinStampSides && solid) {
    const FaceList top = stampTop;
    stampTop.AppendUnique(stampBottom);
    stampBottom.AppendUnique(top);
  }
  GetSharpCommonEdges(supportTop, stampTop, topEdges);
  GetSharpCommonEdges(supportBottom, stampBottom, bottomEdges);
  return topEdges.Count() > 0 && (!solid || bottomEdges.Count() > 0);
}

void ZQVStampUtil::SetStampSharpness(const LumoEntList<QVFACE>& stampFaces,
                                     const LumoEntList<QVFACE>& supportFaces,
                                     ZQVFeatureData** data) {
  EdgeList top, bottom;
  if (ZQVStampData* stamp = StampData(data))
    StoreSharpness(stamp, ComputeSharpEdges(stampFaces, supportFaces, top, bottom), top, bottom);
}

ZQVStampData* ZQVStampUtil::StampData(ZQVFeatureData** data) {
  return data && *data && (*data)->IsAKindOf(ZQV_FEATURE_STAMP) ? static_cast<ZQVStampData*>(*data)
                                                                : nullptr;
}

void ZQVStampUtil::StoreSharpness(ZQVStampData* stamp, int sharp,
                                  const LumoEntList<QVEDGE>& topEdges,
                                  const LumoEntList<QVEDGE>& bottomEdges) {
  stamp->SetIsSharp(sharp != 0);
  stamp->SetSharpEdges(topEdges, bottomEdges);
}
