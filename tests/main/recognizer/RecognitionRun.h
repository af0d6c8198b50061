#pragma once
// One recognition of a fixture body through ZQVRecogManager3, read back into plain values: the
// kind, faces and supports of every feature, the measures of bends, the members of connectors,
// the non-recognised and the set-apart faces.
#include <functional>
#include <gp_Pnt.hxx>
#include <vector>

#include "features/ZQVBend.h"
#include "features/ZQVConnector.h"
#include "features/ZQVFeature.h"
#include "features/ZQVWall.h"
#include "foundation/LumoList.h"
#include "foundation/ZQVUtil.h"
#include "framework/mil/MODBody.h"
#include "framework/util/QVConstants.h"
#include "interface/ZQVRecogManager3.h"
#include "tests/fixtures/Fixtures.h"

namespace mt {

// Supports of a feature as places in the result list (-1: not there), with the orientation
// kept for each where the kind keeps one.
struct SupportSet {
  std::vector<int> places;
  std::vector<int> orientations;
};

struct FeatureView {
  ZQVFeatureType type = 0;
  LumoEntList<QVFACE> top;
  LumoEntList<QVFACE> bottom;
  LumoEntList<QVFACE> all;  // top, bottom, lateral and other faces
  int supports = -1;        // walls only
  // A wall's and a connector's supports (one set), a bend's sets 1 and 2.
  std::vector<SupportSet> supportSets;
  // Cylindrical bends: inner radius, angle in degrees, axis direction and a point on it.
  double radius = -1.0;
  double angleDeg = -1.0;
  double axis[3] = {0.0, 0.0, 0.0};
  double position[3] = {0.0, 0.0, 0.0};
  // Connectors: the kinds of the features they join.
  std::vector<ZQVFeatureType> constituents;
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

inline int PlaceOf(const LumoList<ZQVFeature*>& features, const ZQVFeature* feature) {
  for (int i = 0; i < features.Count(); ++i)
    if (features[i] == feature) return i;
  return -1;
}

inline SupportSet SetOf(const LumoList<ZQVFeature*>& features,
                        const LumoList<ZQVFeature*>& supports, const LumoList<int*>& orientations) {
  SupportSet set;
  for (int i = 0; i < supports.Count(); ++i) set.places.push_back(PlaceOf(features, supports[i]));
  for (int i = 0; i < orientations.Count(); ++i)
    set.orientations.push_back(orientations[i] ? *orientations[i] : 0);
  return set;
}

// The supports, and for bends and connectors what they carry, of a feature of the result list.
inline void ReadLinks(const LumoList<ZQVFeature*>& features, const ZQVFeature& feature,
                      FeatureView& v) {
  LumoList<ZQVFeature*> supports;
  LumoList<int*> orientations;
  if (auto* wall = dynamic_cast<const ZQVWall*>(&feature)) {
    wall->GetSupportFeatures(supports);
    v.supportSets.push_back(SetOf(features, supports, orientations));
  }
  if (auto* bend = dynamic_cast<const ZQVBend*>(&feature)) {
    bend->GetSupportFeatures1(supports, orientations);
    v.supportSets.push_back(SetOf(features, supports, orientations));
    bend->GetSupportFeatures2(supports, orientations);
    v.supportSets.push_back(SetOf(features, supports, orientations));
    v.angleDeg = bend->GetBendAngle() * 180.0 / QV_PI;
    bend->GetBendAxis(v.axis);
    bend->GetPositionOnAxis(v.position);
  }
  if (auto* cylindrical = dynamic_cast<const ZQVCylindricalBend*>(&feature))
    v.radius = cylindrical->GetBendRadius();
  if (auto* connector = dynamic_cast<const ZQVConnector*>(&feature)) {
    connector->GetSupportFeatures(supports, orientations);
    v.supportSets.push_back(SetOf(features, supports, orientations));
    LumoList<ZQVFeature*> members;
    connector->GetConstituentFeature(members);
    for (int i = 0; i < members.Count(); ++i)
      if (members[i]) v.constituents.push_back(members[i]->GetFeatureType());
  }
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
  LumoList<ZQVFeature*> listed;
  manager.GetRecognizedFeatures(listed);
  LumoList<ZQVFeature*> features;
  for (int i = 0; i < listed.Count(); ++i)
    if (listed[i]) features.Add(listed[i]);
  for (int i = 0; i < features.Count(); ++i) {
    r.features.push_back(View(*features[i]));
    ReadLinks(features, *features[i], r.features.back());
  }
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
