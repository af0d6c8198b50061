#pragma once
// Flanged holes: a round opening through the sheet with a drawn collar, recognised from the
// through pocket behind a through clue as a flanged pocket whose rim is one circle. Stateless:
// built on the caller's stack for one call.
#include "bendflange/ZQVRecogUtil.h"
#include "features/ZQVStampOptions.h"
#include "foundation/LumoList.h"
#include "framework/mil/QVHandles.h"

class QVMcPocketFeature;
class ZQVFeatureData;

class ZQVFlangedHoleRecognizer : public ZQVRecogUtil {
 public:
  using FaceList = LumoEntList<QVFACE>;
  using CoedgeList = LumoEntList<QVCOEDGE>;

  // 1 with a new flanged hole in *out when the pocket is flanged, its rim one circle and the
  // hole's faces can be filled from it; else 0 with *out untouched. The options are not read.
  int RecognizeFlangedHole(const FaceList& topFaces, QVMcPocketFeature* pocket,
                           const ZQVFlangedRecogOptions* options, ZQVFeatureData** out);
  // The flanged cutout recogniser's shape test.
  int IsFlangedPocket(const FaceList& topFaces, QVMcPocketFeature* pocket);
  // 1 when the rim coedges lie on one circle.
  int IsRimCircular(const FaceList& topFaces, QVMcPocketFeature* pocket);
  // Adds the coedges where the top faces meet the pocket's feature and fillet faces.
  void GetRimCoedges(const FaceList& topFaces, QVMcPocketFeature* pocket, CoedgeList& out);
  // 1 when the coedges' edges are circles of one radius, normal and centre.
  int AreRimEdgesOnOneCircle(const CoedgeList& coedges);
  int CreateFlangedHoleData(const FaceList& topFaces, QVMcPocketFeature* pocket,
                            ZQVFeatureData** out);
};
