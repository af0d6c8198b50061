#pragma once
// Stamp recognition over the faces of a region: finds blind and through stamp clues, recognises
// the stamps of the clues that contain the support faces, rejects undesired and duplicate
// stamps and sets their supports. Built on the caller's stack with a copy of the options; it
// keeps the framework's pocket recognition session open while it lives.
#include "foundation/LumoList.h"
#include "framework/mil/MODFace.h"
#include "interface/ZQVRecogOptions.h"

class ZQVFeatureData;

class ZQVStampRecognizer {
 public:
  explicit ZQVStampRecognizer(const ZQVRecogOptions& options);
  virtual ~ZQVStampRecognizer();

  // Stamp recognition mode and copies of the stamp clue faces, stamp excluded faces and faces
  // to remove definitely, for the recognition that follows.
  void SetInputs(int stampMode, const LumoEntList<QVFACE>& clueFaces,
                 const LumoEntList<QVFACE>& excludedFaces,
                 const LumoEntList<QVFACE>& facesToRemove);
  // Appends the stamps recognised from the clues containing the support faces to out, and the
  // features to delete (overlapped existing features, rejected stamps) to overlapping.
  void RecognizeStampFeatures(const LumoEntList<QVFACE>& supportFaces,
                              LumoList<ZQVFeatureData*>& out,
                              LumoList<ZQVFeatureData*>& overlapping);
  // Computes and stores the top support faces of the stamp from the candidate faces; nothing
  // for a null stamp.
  void SetStampTopSupportFaces(ZQVFeatureData* stamp, const LumoEntList<QVFACE>& candidates);
  // Sets the supports of each stamp (until the first null entry) from the features on its top
  // support faces; features of notSupports are never taken.
  void SetStampSupports(const LumoList<ZQVFeatureData*>& stamps,
                        const LumoList<ZQVFeatureData*>& notSupports);

  // Set directly by the per-wall stamp pass: the region's faces and its reference face.
  LumoEntList<QVFACE> regionFaces;
  MOD_FACE referenceFace;

 private:
  ZQVRecogOptions options_;
};
