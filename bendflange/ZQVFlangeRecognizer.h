#pragma once
// Flange recognition from a face and its support face (hem flanges, then propagated flanges),
// the splitting of a flange at split faces, and the connection convexity of a flange support.
// Built on the caller's stack with a copy of the session's options, whose switches it reads.
#include "foundation/LumoList.h"
#include "framework/mil/MODFace.h"
#include "interface/ZQVRecogOptions.h"

class ZQVFeatureData;

class ZQVFlangeRecognizer {
 public:
  explicit ZQVFlangeRecognizer(const ZQVRecogOptions& options);
  virtual ~ZQVFlangeRecognizer();

  // Non-zero with the new flange in *out; 0 with *out unchanged when no flange is found or a
  // face is null. The new flange is recorded on no face and is in no list.
  int RecognizeFlange(MOD_FACE support, MOD_FACE face, ZQVFeatureData** out);
  // Cuts *flange at the split faces and appends the pieces to out in its place.
  void SplitFlange(MOD_FACE support, const LumoEntList<QVFACE>& splitFaces, ZQVFeatureData** flange,
                   LumoList<ZQVFeatureData*>& out);
  // +1 or -1 by the convexity of the first common edge of face with a top face of the feature;
  // 0 for a null face or feature and when no top face touches face.
  int GetConnectionConvexity(MOD_FACE face, ZQVFeatureData* feature);

 private:
  ZQVRecogOptions options_;
};
