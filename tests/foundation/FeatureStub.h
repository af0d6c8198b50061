#pragma once
// A minimal concrete feature for the foundation tests, and the faces of a fixture body.
#include <initializer_list>

#include "features/ZQVFeatureData.h"
#include "foundation/LumoList.h"
#include "foundation/ZQVUtil.h"
#include "framework/mil/MODBody.h"
#include "framework/mil/MODFace.h"
#include "tests/fixtures/FaceLists.h"

// A feature of kind `code` whose entity lists are made from face lists.
class StubFeature : public ZQVFeatureData {
public:
  explicit StubFeature(int code = 1) : code_(code) {}
  ZQVFeatureType GetFeatureType() const override { return code_; }
  int IsAKindOf(const ZQVFeatureType& type) const override { return type == 0 || type == code_; }
  int IsATypeOf(const ZQVFeatureType& type) const override { return type == code_; }

  // Each list is set once: the records of a list set before would not be deleted.
  StubFeature& Top(const LumoEntList<QVFACE>& faces) {
    return Set(faces, &ZQVFeatureData::SetTopEntities);
  }
  StubFeature& Bottom(const LumoEntList<QVFACE>& faces) {
    return Set(faces, &ZQVFeatureData::SetBottomEntities);
  }
  StubFeature& Lateral(const LumoEntList<QVFACE>& faces) {
    return Set(faces, &ZQVFeatureData::SetLateralEntities);
  }
  StubFeature& Other(const LumoEntList<QVFACE>& faces) {
    return Set(faces, &ZQVFeatureData::SetOtherEntities);
  }

private:
  StubFeature& Set(const LumoEntList<QVFACE>& faces,
                   void (ZQVFeatureData::*setter)(const LumoList<ZQVEntity*>&)) {
    LumoList<ZQVEntity*> records;
    ZQVUtil::FacesToEntities(faces, records);
    (this->*setter)(records);
    return *this;
  }
  int code_;
};

// The fixture library's face lists.
using fx::Faces;
using fx::FacesOf;
