#pragma once
// Flanged cutouts: an opening through the sheet with a drawn collar round its rim, recognised
// from the through pocket behind a through clue. The shape test on the pocket is shared with the
// flanged hole recogniser. Stateless: built on the caller's stack for one call.
#include "bendflange/ZQVRecogUtil.h"
#include "features/ZQVStampOptions.h"
#include "foundation/LumoList.h"
#include "framework/mil/QVHandles.h"

class QVMcPocketFeature;
class ZQVFeatureData;

class ZQVFlangedCutoutRecognizer : public ZQVRecogUtil {
 public:
  using FaceList = LumoEntList<QVFACE>;

  // 1 with a new flanged cutout in *out when the pocket is flanged and the cutout's faces can be
  // filled from it; else 0 with *out untouched. The options are not read.
  int RecognizeFlangedCutout(const FaceList& topFaces, QVMcPocketFeature* pocket,
                             const ZQVFlangedRecogOptions* options, ZQVFeatureData** out);
  // 1 when the fillets of the pocket's rim (its fillets that do not lie within its shell) are
  // compatible, their edges to the top faces have offsets among their edges to the shell, and,
  // when there are rim fillets, every shell face touches one of them. 0 for no top faces or a
  // null pocket.
  int IsFlangedPocket(const FaceList& topFaces, QVMcPocketFeature* pocket);
  // 1 when every edge between the top faces and the rim fillet faces has an offset curve among
  // the edges between the rim fillet faces and the shell faces; also when either set is empty.
  int AreRimEdgesOffset(const FaceList& topFaces, const FaceList& rimFillets,
                        const FaceList& shell);
  int CreateFlangedCutoutData(const FaceList& topFaces, QVMcPocketFeature* pocket,
                              ZQVFeatureData** out);
  // Fills the new stamp data from the pocket and hands it to *out (1), or deletes it (0).
  static int FillFlangedData(ZQVFeatureData* data, const FaceList& topFaces,
                             QVMcPocketFeature* pocket, ZQVFeatureData** out);
};
