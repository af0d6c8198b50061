#pragma once
// The face attribute naming the fillet or chamfer feature a face belongs to. Attributes live
// until CflRemoveFeatureFaceAttribs, CflDeleteFeatures or the last close of the Cfl session.
#include "framework/mil/MODAttrib.h"
#include "framework/mil/QVHandles.h"

class CflFeature;
class MOD_FACE;

class CflFeatureFaceAttrib : public MOD_ATTRIB {
 public:
  // Attaches to face, which must hold no attribute of the session's definition yet.
  CflFeatureFaceAttrib(const QVFACE& face, CflFeature* feature);
  CflFeature* GetFeature() const { return feature_; }

 private:
  CflFeature* feature_;
};

// The face's attribute, or null (null or dead face, no attribute, no Cfl session state).
CflFeatureFaceAttrib* QueryCflFeatureFaceAttrib(const QVFACE& face);
CflFeatureFaceAttrib* QueryCflFeatureFaceAttrib(const MOD_FACE& face);
