// Flanged holes: flanged through pockets whose rim is one circle.
#include "stamps/ZQVFlangedHoleRecognizer.h"

#include "features/ZQVStampData.h"
#include "foundation/ZQVUtil.h"
#include "framework/lib/pocket/QVMcPocket.h"
#include "stamps/ZQVFlangedCutoutRecognizer.h"
#include "stamps/ZQVStampUtil.h"

int ZQVFlangedHoleRecognizer::RecognizeFlangedHole(const FaceList& topFaces,
                                                   QVMcPocketFeature* pocket,
                                                   const ZQVFlangedRecogOptions* /*options*/,
                                                   ZQVFeatureData** out) {
  // Data is allocated only after both tests pass. A square flanged opening passes the first and
  // stops at the second.
  return IsFlangedPocket(topFaces, pocket) && IsRimCircular(topFaces, pocket) &&
         CreateFlangedHoleData(topFaces, pocket, out);
}

int ZQVFlangedHoleRecognizer::IsFlangedPocket(const FaceList& topFaces, QVMcPocketFeature* pocket) {
  // A round flanged pocket passes the cutout's test as well, so the circle test alone tells a hole
  // from a cutout.
  return ZQVFlangedCutoutRecognizer().IsFlangedPocket(topFaces, pocket);
}

int ZQVFlangedHoleRecognizer::IsRimCircular(const FaceList& topFaces, QVMcPocketFeature* pocket) {
  CoedgeList rim;
  GetRimCoedges(topFaces, pocket, rim);
  return AreRimEdgesOnOneCircle(rim);
}

void ZQVFlangedHoleRecognizer::GetRimCoedges(const FaceList& topFaces, QVMcPocketFeature* pocket,
                                             CoedgeList& out) {
  // RecognizeFlangedHole does not get here with a null pocket, since IsFlangedPocket has already
  // returned 0; a direct caller finds out unchanged.
  if (!pocket) return;
  FaceList faces, fillets;
  pocket->GetFeatureFaces(faces);
  ZQVStampUtil::GetCflFeatureFaces(pocket->fillets, fillets);
  // Added uniquely so that a face in both lists is not walked twice.
  faces.AppendUnique(fillets);
  // The pocket's faces first: their coedges are walked, not those of the top faces, which hold
  // every opening of the sheet.
  ZQVUtil::GetCommonCoedges(faces, topFaces, out);
}

int ZQVFlangedHoleRecognizer::AreRimEdgesOnOneCircle(const CoedgeList& coedges) {
  ZQVStampUtil util;
  LumoEntList<QVEDGE> edges;
  // The rim may be split into several arcs: two of radius 5 about the same centre and normal pass,
  // while radii 5 and 6 fail.
  return util.GetCoedgeEdges(coedges, edges) && util.AreEdgesSameCircle(edges);
}

int ZQVFlangedHoleRecognizer::CreateFlangedHoleData(const FaceList& topFaces,
                                                    QVMcPocketFeature* pocket,
                                                    ZQVFeatureData** out) {
  // The type of the object handed in is all that makes the result a hole; the filling is the same
  // as for a cutout.
  return ZQVFlangedCutoutRecognizer::FillFlangedData(new ZQVFlangedHoleData(), topFaces, pocket,
                                                     out);
}
