// The flange recogniser's entry: hem flanges first, when a hem kind is switched on, then
// propagated flanges, when they are switched on; and the connection convexity of a support.
#include "bendflange/ZQVFlangeRecognizer.h"

#include "bendflange/ZQVHemRecognizer.h"
#include "bendflange/ZQVPropagatedFlangeRecognizer.h"
#include "features/ZQVEntity.h"
#include "foundation/ZQVUtil.h"
#include "framework/mil/MODCoedge.h"
#include "framework/util/QVCodes.h"

ZQVFlangeRecognizer::ZQVFlangeRecognizer(const ZQVRecogOptions& options) { options_ = options; }

ZQVFlangeRecognizer::~ZQVFlangeRecognizer() = default;

// Face collection is always switched on for hems; the other flags are carried over from the
// recogniser's own options.
void ZQVFlangeRecognizer::BuildHemOptions(ZQVHemRecogOptions& out) const {
  out.SetFaceCollectionFlag(1);
  out.SetGenerateRecreationInfoFlag(options_.GetGenerateRecreationInfoFlag());
  out.SetOpenHemFlag(options_.GetOpenHemFlangeRecogFlag());
  out.SetClosedHemFlag(options_.GetClosedHemFlangeRecogFlag());
  out.SetType15Flag(options_.GetFeatureType15RecogFlag());
  out.SetType14Flag(options_.GetFeatureType14RecogFlag());
}

// *out is written only when a recogniser gives a non-zero answer, so on 0 the caller's pointer
// keeps its former value and must be set beforehand if it is read.
int ZQVFlangeRecognizer::RecognizeFlange(MOD_FACE support, MOD_FACE face, ZQVFeatureData** out) {
  if (support.IsNull() || face.IsNull() || !out) return 0;
  ZQVHemRecogOptions hemOptions;
  BuildHemOptions(hemOptions);
  int answer = 0;
  ZQVFeatureData* found = nullptr;
  // One hem kind set to exactly 1 is enough to run the hem recogniser, which receives all the
  // flags. Its non-zero answer ends the search, so a propagated flange is tried only after hems
  // found nothing or were off.
  if (hemOptions.GetClosedHemFlag() == 1 || hemOptions.GetOpenHemFlag() == 1 ||
      hemOptions.GetType14Flag() == 1 || hemOptions.GetType15Flag() == 1) {
    ZQVHemRecognizer hems;
    answer = hems.RecognizeHem(support, face, hemOptions, &found);
    if (answer) {
      *out = found;
      return answer;
    }
  }
  if (options_.GetPropagatedFlangeRecogFlag() == 1) {
    ZQVPropagatedFlangeRecognizer propagated;
    answer = propagated.RecognizePropagatedFlange(support, face, &found);
    if (answer) *out = found;
  }
  return answer;
}

// Gives 1 for a concave and -1 for a convex connection, sharp or smooth alike, and 0 when no top
// face of the feature shares a coedge with the face.
int ZQVFlangeRecognizer::GetConnectionConvexity(MOD_FACE face, ZQVFeatureData* feature) {
  if (!feature || face.IsNull()) return 0;
  LumoList<ZQVEntity*> entities;
  feature->GetTopEntities(entities);
  FaceList tops;
  ZQVUtil::EntitiesToFaces(entities, tops);
  for (int i = 0; i < tops.Count(); ++i) {
    const MOD_COEDGE common = MOD_FACE(tops[i]).find_common_coedge(face);
    if (common.IsNull()) continue;
    const int code = common.edge_mid_convexity();
    if (code == QV_SHARP_CONCAVE || code == QV_SMOOTH_CONCAVE) return 1;
    if (code == QV_SHARP_CONVEX || code == QV_SMOOTH_CONVEX) return -1;
    // The first top face that meets the face settles the answer, so any other convexity code gives
    // 0 here without looking at later top faces.
    return 0;
  }
  return 0;
}
