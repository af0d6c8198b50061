#pragma once
// The fillet attributes of a recognised body: the fillets (and, when asked, chamfers) that the
// framework's local recogniser finds among all faces of the body, each of its faces carrying
// the attribute naming its feature. Tests run in a Cfl session (cflt::CflSessionTest).
#include <gtest/gtest.h>

#include "tests/foundation/FeatureStub.h"
#include "tests/foundation/UtilShapes.h"
#include "tests/framework/lib/cfl/CflTestSupport.h"

namespace ft {

// A point of the default L's bend face of the radius (2 inner, 3 outer), deg degrees from the
// base, at y.
inline gp_Pnt OnLBend(double radius, double deg = 45.0, double y = 5.0) {
  return cflt::OnLBend(radius, deg, y);
}

// A body whose fillets carry their attributes; the features are released with the holder.
struct Recognised : ut::Part {
  explicit Recognised(const TopoDS_Shape& shape, bool chamfers = false) : Part(shape) {
    CflFilletControls controls;
    controls.includeChamfers = chamfers ? 1 : 0;
    EXPECT_EQ(CflRecognizeFilletsLocal(FacesOf(body.get()), features, controls).code(), 0);
    EXPECT_EQ(CflAddFeatureFaceAttribs(features).code(), 0);
  }
  ~Recognised() { CflDeleteFeatures(features); }
  Recognised(const Recognised&) = delete;
  QVFACE At(const gp_Pnt& p) const { return fx::FaceAt(body.get(), p); }
  using Part::At;
  // The feature of the face, or null.
  CflFeature* Of(const QVFACE& face) const {
    for (int i = 0; i < features.Count(); ++i)
      if (features[i]->GetData()->GetFace() == face) return features[i];
    return nullptr;
  }
  LumoList<CflFeature*> features;
};

// The faces of the body whose simplified surface is a cylinder or a cone, in body order.
inline LumoEntList<QVFACE> ConeFamilyFaces(const QVBODY& body) {
  const LumoEntList<QVFACE> faces = FacesOf(body);
  LumoEntList<QVFACE> cones;
  for (int i = 0; i < faces.Count(); ++i)
    if (MILFace(faces[i]).GetSimplifiedSurfaceType2() == 1) cones.Add(faces[i]);
  return cones;
}

}  // namespace ft
