#pragma once
// A recognition through ZQVRecogManager3 read back with, for every stamp of the result, its top
// support faces with their tags and its supports (places in the result list) with their
// orientations.
#include <map>
#include <vector>

#include "features/ZQVStamp.h"
#include "tests/main/recognizer/RecognitionRun.h"
#include "tests/stamps/StampTestUtil.h"

namespace st {

struct StampView {
  LumoEntList<QVFACE> topSupports;
  std::vector<int> tags;
  mt::SupportSet supports;
  int sharp = 0;
};

struct StampRun {
  mt::RunResult run;
  std::map<int, StampView> stamps;  // by place in run.features
};

inline StampView ViewOfStamp(const LumoList<ZQVFeature*>& features, const ZQVStamp& stamp) {
  StampView v;
  LumoList<int*> tags;
  stamp.GetTopSupportFaces(v.topSupports, tags);
  v.tags = Values(tags);
  LumoList<ZQVFeature*> supports;
  LumoList<int*> orientations;
  stamp.GetSupportFeatures(supports, orientations);
  v.supports = mt::SetOf(features, supports, orientations);
  v.sharp = stamp.IsSharp();
  return v;
}

// The explicit-mode manager with the on/off switches of the feature types that the legacy
// managers set through their clue-face call.
class SwitchingManager : public ZQVRecogManager3 {
 public:
  using ZQVRecogManager3::ZQVRecogManager3;
  void SwitchOff(ZQVFeatureType type) { ZQVRecogManagerBase::SetClueFaces(type, 0, {}); }
};

// The stamp kinds that have a switch.
const std::vector<ZQVFeatureType> kSwitchedStampKinds = {
    ZQV_FEATURE_BEAD_STAMP,   ZQV_FEATURE_BRIDGE_STAMP,  ZQV_FEATURE_CURVE_STAMP,
    ZQV_FEATURE_LOUVER_STAMP, ZQV_FEATURE_POINT_STAMP,   ZQV_FEATURE_SURFACE_STAMP,
    ZQV_FEATURE_FLANGED_HOLE, ZQV_FEATURE_FLANGED_CUTOUT};

// Recognises the body from the reference face with the thickness after setup, with the
// switches of the types switchedOff off.
inline StampRun Recognize(const QVBODY& body, const QVFACE& reference, double thickness,
                          const mt::Setup& setup = {},
                          const std::vector<ZQVFeatureType>& switchedOff = {}) {
  StampRun r;
  SwitchingManager manager(body, reference);
  for (ZQVFeatureType type : switchedOff) manager.SwitchOff(type);
  if (setup) setup(manager);
  r.run.code = manager.RecognizeFeatures(thickness).code();
  LumoList<ZQVFeature*> listed, features;
  manager.GetRecognizedFeatures(listed);
  for (int i = 0; i < listed.Count(); ++i)
    if (listed[i]) features.Add(listed[i]);
  for (int i = 0; i < features.Count(); ++i) {
    r.run.features.push_back(mt::View(*features[i]));
    mt::ReadLinks(features, *features[i], r.run.features.back());
    if (auto* stamp = dynamic_cast<const ZQVStamp*>(features[i]))
      r.stamps[i] = ViewOfStamp(features, *stamp);
  }
  manager.GetNonRecognizedFaces(r.run.nonRecognised, r.run.setApart);
  manager.Terminate(body);
  return r;
}

}  // namespace st
