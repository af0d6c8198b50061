#pragma once
// Helpers of the face classification tests: a region that runs the fillet recognition over
// the body's faces (as the main recogniser does before it classifies) and then creates the
// process-wide top-face recogniser, and readable answers for the assertions.
#include <gp_Pnt.hxx>
#include <set>
#include <string>

#include "analysis/ZQVTopFaceRecognizer.h"
#include "framework/lib/QVSession.h"
#include "framework/lib/cfl/Cfl.h"
#include "framework/mil/MODBody.h"
#include "interface/ZQVOffsetTolerance.h"
#include "tests/fixtures/Fixtures.h"

namespace cls {

using FaceList = LumoEntList<QVFACE>;

inline FaceList FacesOf(const QVBODY& body) {
  FaceList faces;
  MOD_BODY(body).all_faces(faces);
  return faces;
}

inline std::set<const void*> SetOf(const FaceList& faces) {
  std::set<const void*> s;
  for (int i = 0; i < faces.Count(); ++i) s.insert(faces[i].entity());
  return s;
}

// The face's "NUV_ZQV_FACE_ATTRIBUTE" code, or -1 without one.
inline int Category(const QVFACE& face) {
  const ZQVFaceAttrib* attrib = ZQVTopFaceRecognizer::GetFaceAttribute(face);
  return attrib ? attrib->GetValue() : -1;
}

// One region's classification over all faces of the body.
class Region {
 public:
  Region(const QVBODY& body, const QVFACE& reference, double thickness)
      : Region(FacesOf(body), reference, thickness) {}
  Region(const FaceList& faces, const QVFACE& reference, double thickness) {
    CflInitializeSession();
    CflFilletControls controls;
    controls.includeChamfers = 1;
    CflRecognizeFilletsLocal(faces, fillets_, controls);
    CflAddFeatureFaceAttribs(fillets_);
    recognizer_ = ZQVTopFaceRecognizer::CreateInstance(faces, reference, thickness);
  }
  ~Region() {
    ZQVTopFaceRecognizer::DestroyInstance();
    CflDeleteFeatures(fillets_);
    CflTerminateSession();
    const FaceList none;
    for (int type : {1, 3, 6, 7}) ZQVTopFaceRecognizer::SetClueFaces(type, none);
    ZQVTopFaceRecognizer::SetOffsetTolerance(ZQVOffsetTolerance());
  }
  Region(const Region&) = delete;
  Region& operator=(const Region&) = delete;
  ZQVTopFaceRecognizer* operator->() const { return recognizer_; }

  std::set<const void*> Opposites(const QVFACE& face) const {
    FaceList out;
    recognizer_->GetOppositeFaces(face, out);
    return SetOf(out);
  }

 private:
  LumoList<CflFeature*> fillets_;
  ZQVTopFaceRecognizer* recognizer_ = nullptr;
};

}  // namespace cls
