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
  return v;
}

// Recognises the body from the reference face with the thickness after setup.
inline StampRun Recognize(const QVBODY& body, const QVFACE& reference, double thickness,
                          const mt::Setup& setup = {}) {
  StampRun r;
  ZQVRecogManager3 manager(body, reference);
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
