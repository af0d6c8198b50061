#pragma once
// One region (all faces of a test body) classified and handed to a main recogniser, so that
// the steps of the propagation can be called one at a time. A recognition session on the body
// is open meanwhile (it defines the feature attribute types). Features made by a test are
// recorded on the faces; the fixture deletes every feature still recorded there at the end.
#include <gtest/gtest.h>

#include <memory>

#include "analysis/ZQVTopFaceRecognizer.h"
#include "features/ZQVEntity.h"
#include "features/ZQVFeatureData.h"
#include "foundation/ZQVFeatureAttrib.h"
#include "foundation/ZQVUtil.h"
#include "framework/lib/QVRegion.h"
#include "framework/mil/MODBody.h"
#include "interface/ZQVRecogManager3.h"
#include "interface/ZQVRecogOptions.h"
#include "interface/ZQVRegionData.h"
#include "interface/ZQVRegionGroup.h"
#include "main/ZQVMainRecognizer.h"
#include "tests/fixtures/Fixtures.h"

class RegionFixture {
 public:
  RegionFixture(const TopoDS_Shape& shape, const gp_Pnt& reference,
                const ZQVRecogOptions& options = ZQVRecogOptions())
      : body(fx::Body(shape)),
        referenceFace(fx::FaceAt(body.get(), reference)),
        manager(body.get(), referenceFace) {
    MOD_BODY(body.get()).all_faces(faces);
    LumoList<QVRegion*> regions;
    regions.Add(new QVRegion(faces));
    group = std::make_unique<ZQVRegionGroup>(regions, 0);
    data.SetReferenceFace(referenceFace);
    data.SetThickness(1.0);
    recognizer = std::make_unique<ZQVMainRecognizer>(group.get(), &data);
    recognizer->SetRecogOptions(options);
    hasTopFace = recognizer->SetFaces();
  }
  ~RegionFixture() {
    LumoList<ZQVFeatureData*> features;
    ZQVUtil::GetFeaturesOfFaces(faces, features);
    ZQVUtil::DeleteFeatureList(features);
    // The feature levels pass to the session, which deletes them; here the fixture does.
    ZQVMainRecognizer::FeatureLevels levels;
    recognizer->GetFeatureLevels(levels);
    ZQVUtil::DeleteListOfFeatureLists(levels);
    recognizer.reset();
    ZQVTopFaceRecognizer::DestroyInstance();
    LumoList<QVRegion*> regions = group->GetRegions();  // the group does not own them
    group.reset();
    DeleteRegions(regions);
    manager.Terminate(body.get());
  }

  QVFACE At(double x, double y, double z) const { return fx::FaceAt(body.get(), gp_Pnt(x, y, z)); }
  // The features recorded on the face, in attach order.
  static LumoList<ZQVFeatureData*> On(const QVFACE& face) {
    LumoList<ZQVFeatureData*> out;
    ZQVUtil::GetFeaturesOfFace(face, out);
    return out;
  }
  // A new feature of type T whose top faces are the given ones.
  template <class T>
  static T* Make(std::initializer_list<QVFACE> topFaces) {
    LumoEntList<QVFACE> faces;
    for (const QVFACE& f : topFaces) faces.Add(f);
    LumoList<ZQVEntity*> entities;
    ZQVUtil::FacesToEntities(faces, entities);
    T* feature = new T;
    feature->SetTopEntities(entities);
    return feature;
  }

  QVHostBody body;
  QVFACE referenceFace;
  ZQVRecogManager3 manager;
  LumoEntList<QVFACE> faces;
  std::unique_ptr<ZQVRegionGroup> group;
  ZQVRegionData data;
  std::unique_ptr<ZQVMainRecognizer> recognizer;
  int hasTopFace = 0;
};

inline LumoEntList<QVFACE> FaceListOf(std::initializer_list<QVFACE> faces) {
  LumoEntList<QVFACE> out;
  for (const QVFACE& f : faces) out.Add(f);
  return out;
}
