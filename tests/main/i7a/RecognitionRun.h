#pragma once
// One recognition of a fixture body through ZQVRecogManager3, read back into plain values: the
// kind, faces and support count of every feature, the non-recognised and the set-apart faces.
#include <functional>
#include <gp_Pnt.hxx>
#include <vector>

#include "features/ZQVFeature.h"
#include "features/ZQVWall.h"
#include "foundation/LumoList.h"
#include "foundation/ZQVUtil.h"
#include "framework/mil/MODBody.h"
#include "interface/ZQVRecogManager3.h"
#include "tests/fixtures/Fixtures.h"

namespace mt {

struct FeatureView {
  ZQVFeatureType type = 0;
  LumoEntList<QVFACE> top;
  LumoEntList<QVFACE> bottom;
  LumoEntList<QVFACE> all;  // top, bottom, lateral and other faces
  int supports = -1;        // walls only
};

struct RunResult {
  int code = -1;
  std::vector<FeatureView> features;
  LumoEntList<QVFACE> nonRecognised;
  LumoEntList<QVFACE> setApart;

  int Count(ZQVFeatureType kind) const {
    int n = 0;
    for (const FeatureView& f : features) n += f.type == kind ? 1 : 0;
    return n;
  }
  // How many features hold the face.
  int Owners(const QVFACE& face) const {
    int n = 0;
    for (const FeatureView& f : features) n += f.all.Find(face) ? 1 : 0;
    return n;
  }
};

using Setup = std::function<void(ZQVRecogManager3&)>;

inline LumoEntList<QVFACE> FacesOf(const LumoList<ZQVEntity*>& entities) {
  LumoEntList<QVFACE> faces;
  ZQVUtil::EntitiesToFaces(entities, faces);
  return faces;
}

inline FeatureView View(const ZQVFeature& feature) {
  FeatureView v;
  v.type = feature.GetFeatureType();
  LumoList<ZQVEntity*> entities;
  feature.GetTopEntities(entities);
  v.top = FacesOf(entities);
  feature.GetBottomEntities(entities);
  v.bottom = FacesOf(entities);
  v.all = v.top;
  v.all.AppendList(v.bottom);
  feature.GetLateralEntities(entities);
  v.all.AppendList(FacesOf(entities));
  feature.GetOtherEntities(entities);
  v.all.AppendList(FacesOf(entities));
  if (feature.IsAKindOf(ZQV_FEATURE_WALL)) {
    LumoList<ZQVFeature*> supports;
    static_cast<const ZQVWall&>(feature).GetSupportFeatures(supports);
    v.supports = supports.Count();
  }
  return v;
}

// Recognises the body from the reference face with the thickness after setup.
inline RunResult Recognize(const QVBODY& body, const QVFACE& reference, double thickness,
                           const Setup& setup = {}) {
  RunResult r;
  ZQVRecogManager3 manager(body, reference);
  if (setup) setup(manager);
  r.code = manager.RecognizeFeatures(thickness).code();
  LumoList<ZQVFeature*> features;
  manager.GetRecognizedFeatures(features);
  for (int i = 0; i < features.Count(); ++i)
    if (features[i]) r.features.push_back(View(*features[i]));
  manager.GetNonRecognizedFaces(r.nonRecognised, r.setApart);
  manager.Terminate(body);
  return r;
}

inline LumoEntList<QVFACE> AllFaces(const QVBODY& body) {
  LumoEntList<QVFACE> faces;
  MOD_BODY(body).all_faces(faces);
  return faces;
}

}  // namespace mt
