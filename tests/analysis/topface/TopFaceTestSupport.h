#pragma once
// Helpers of the top-face recogniser tests: the faces of a body, and a region scope that
// creates the process-wide recogniser and, on leaving, destroys it and puts the static state
// back to its load-time values.
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <gp_Pnt.hxx>

#include "analysis/ZQVTopFaceRecognizer.h"
#include "tests/fixtures/FaceLists.h"
#include "tests/fixtures/Fixtures.h"

namespace tf {

// The fixture library's face lists; ListOf is the name these tests give fx::Faces.
using fx::FacesOf;
inline constexpr auto ListOf = fx::Faces;

inline void ResetStaticState() {
  const LumoEntList<QVFACE> none;
  for (int type : {1, 3, 6, 7}) ZQVTopFaceRecognizer::SetClueFaces(type, none);
  ZQVTopFaceRecognizer::SetFacesToRemoveDefinitely(none);
  ZQVTopFaceRecognizer::SetOffsetTolerance(ZQVOffsetTolerance());
  ZQVTopFaceRecognizer::SetStampRecogMode(0);
}

// One region's recogniser. With classify false the recogniser is built over no faces, which
// gives the geometric tests an instance (thickness, caches, tolerance) without a
// classification.
class Region {
public:
  Region(const QVBODY& body, const QVFACE& reference, double thickness, bool classify = true) {
    const LumoEntList<QVFACE> faces = classify ? FacesOf(body) : LumoEntList<QVFACE>();
    recognizer_ = ZQVTopFaceRecognizer::CreateInstance(faces, reference, thickness);
  }
  ~Region() {
    ZQVTopFaceRecognizer::DestroyInstance();
    ResetStaticState();
  }
  Region(const Region&) = delete;
  Region& operator=(const Region&) = delete;
  ZQVTopFaceRecognizer* operator->() const { return recognizer_; }
  ZQVTopFaceRecognizer& operator*() const { return *recognizer_; }

private:
  ZQVTopFaceRecognizer* recognizer_ = nullptr;
};

// The faces of the plate 40 x 30 x 1: top, bottom and the two short sides.
struct PlateFaces {
  QVHostBody body = fx::Body(fx::Plate());
  QVFACE top = fx::FaceAt(body.get(), gp_Pnt(20, 15, 1));
  QVFACE bottom = fx::FaceAt(body.get(), gp_Pnt(20, 15, 0));
  QVFACE left = fx::FaceAt(body.get(), gp_Pnt(0, 15, 0.5));
  QVFACE right = fx::FaceAt(body.get(), gp_Pnt(40, 15, 0.5));
};

// The plate 40 x 30 x 1 with a pad of one thickness on it (x, y in [10, 20], z in [1, 2]): the
// pad's top lies two thicknesses above the plate's bottom.
struct PaddedPlate {
  PaddedPlate()
      : body(fx::Body(
            BRepAlgoAPI_Fuse(fx::Plate(), BRepPrimAPI_MakeBox(gp_Pnt(10, 10, 1), 10, 10, 1).Shape())
                .Shape())),
        top(fx::FaceAt(body.get(), gp_Pnt(5, 5, 1))),
        pad(fx::FaceAt(body.get(), gp_Pnt(15, 15, 2))),
        bottom(fx::FaceAt(body.get(), gp_Pnt(5, 5, 0))) {}
  QVHostBody body;
  QVFACE top, pad, bottom;
};

} // namespace tf
