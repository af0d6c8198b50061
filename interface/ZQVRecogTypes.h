#pragma once
// Value types of the recognition managers' option setters.

// How a feature kind (walls, bends, flanges, stamps) is recognised. Any int may be stored; the
// recognisers act on these three.
enum ZQVFeatRecogMode : int {
  ZQV_FEAT_RECOG_AUTOMATIC = 1,        // from every face offered
  ZQV_FEAT_RECOG_CLUE_FACES_ONLY = 2,  // only from the caller's clue faces
  ZQV_FEAT_RECOG_OFF = 3               // the kind is skipped
};

// The caller's material classification; stored with the options, read by no recognition step.
using ZQVMaterialClassificationType = int;
