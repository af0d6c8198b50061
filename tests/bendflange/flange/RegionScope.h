#pragma once
// One region of a fixture body as the main recogniser prepares it: a fillet session whose
// recognised fillets carry their face attributes, then the process-wide face classification
// from the reference face. Everything is released in reverse order when the scope ends.
#include <gtest/gtest.h>

#include "analysis/ZQVTopFaceRecognizer.h"
#include "framework/lib/QVSession.h"
#include "framework/lib/cfl/Cfl.h"
#include "framework/lib/cfl/CflFeature.h"
#include "framework/mil/MODBody.h"
#include "interface/ZQVRecogOptions.h"
#include "tests/analysis/topface/TopFaceTestSupport.h"
#include "tests/fixtures/Fixtures.h"

namespace flangetest {

using FaceList = LumoEntList<QVFACE>;
using EdgeList = LumoEntList<QVEDGE>;

class RegionScope {
 public:
  RegionScope(const TopoDS_Shape& shape, const gp_Pnt& reference, double thickness)
      : body_(fx::Body(shape)) {
    EXPECT_EQ(CflInitializeSession().code(), 0);
    const FaceList faces = tf::FacesOf(body_.get());
    EXPECT_EQ(CflRecognizeFilletsLocal(faces, fillets_, CflFilletControls()).code(), 0);
    EXPECT_EQ(CflAddFeatureFaceAttribs(fillets_).code(), 0);
    ZQVTopFaceRecognizer::CreateInstance(faces, At(reference), thickness);
  }
  ~RegionScope() {
    ZQVTopFaceRecognizer::DestroyInstance();
    tf::ResetStaticState();
    CflDeleteFeatures(fillets_);
    CflTerminateSession();
  }
  RegionScope(const RegionScope&) = delete;
  RegionScope& operator=(const RegionScope&) = delete;

  QVBODY body() const { return body_.get(); }
  QVFACE At(const gp_Pnt& p) const { return fx::FaceAt(body_.get(), p); }
  QVEDGE EdgeAt(const gp_Pnt& p) const { return fx::EdgeAt(body_.get(), p); }
  ZQVTopFaceRecognizer* classification() const { return ZQVTopFaceRecognizer::GetInstance(); }

 private:
  QVHostBody body_;
  LumoList<CflFeature*> fillets_;
};

inline FaceList ListOf(std::initializer_list<QVFACE> faces) { return tf::ListOf(faces); }

// Options with the propagated-flange switch (feature type 38) set to the value.
inline ZQVRecogOptions PropagatedOptions(int flag) {
  ZQVRecogOptions options;
  options.SetTypeSwitch(38, flag);
  return options;
}

}  // namespace flangetest
