#pragma once
// Shared pieces of the pocket recogniser tests: a body with its fillets recognised and
// attributed inside open pocket and fillet sessions, face lookups by point and the points on
// the faces of the stamp fixtures.
#include <gtest/gtest.h>

#include <TopoDS_Shape.hxx>
#include <cmath>
#include <gp_Pnt.hxx>
#include <set>
#include <utility>
#include <vector>

#include "framework/lib/QVSession.h"
#include "framework/lib/cfl/CflFeature.h"
#include "framework/lib/pocket/QVMcPocket.h"
#include "framework/mil/MODBody.h"
#include "framework/mil/MODFace.h"
#include "framework/util/QVAlloc.h"
#include "tests/fixtures/Fixtures.h"
#include "tests/fixtures/StampBodies.h"

namespace pockett {

// A body whose fillet faces carry their fillet attribute, as the stamp recogniser leaves them
// before it asks for pockets.
class AttributedBody {
 public:
  explicit AttributedBody(const TopoDS_Shape& shape) : AttributedBody(fx::Body(shape)) {}
  // Takes the body over.
  explicit AttributedBody(QVHostBody body) : body_(std::move(body)) {
    CflInitializeSession();
    McPocketInitializeSession();
    LumoEntList<QVFACE> faces;
    MOD_BODY(body_.get()).all_faces(faces);
    CflRecognizeFilletsLocal(faces, fillets_, CflFilletControls(), nullptr);
    CflAddFeatureFaceAttribs(fillets_);
  }
  AttributedBody(const AttributedBody&) = delete;
  ~AttributedBody() {
    CflDeleteFeatures(fillets_);
    McPocketTerminateSession(QVBODY());
    CflTerminateSession();
  }
  const QVBODY& body() const { return body_.get(); }
  // The face through p (it must exist).
  QVFACE At(const gp_Pnt& p) const {
    const QVFACE f = fx::FaceAt(body_.get(), p);
    EXPECT_FALSE(f.IsNull()) << "no face at " << p.X() << " " << p.Y() << " " << p.Z();
    return f;
  }
  std::set<const void*> At(const std::vector<gp_Pnt>& points) const {
    std::set<const void*> faces;
    for (const gp_Pnt& p : points) faces.insert(At(p).entity());
    return faces;
  }
  const LumoList<CflFeature*>& fillets() const { return fillets_; }

 private:
  QVHostBody body_;
  LumoList<CflFeature*> fillets_;
};

inline std::set<const void*> Entities(const LumoEntList<QVFACE>& faces) {
  std::set<const void*> out;
  for (int i = 0; i < faces.Count(); ++i) out.insert(faces[i].entity());
  return out;
}

// The faces of the fillet copies of a pocket.
inline std::set<const void*> FilletFaces(const QVMcPocketFeature& p) {
  std::set<const void*> out;
  for (int i = 0; i < p.fillets.Count(); ++i)
    out.insert(p.fillets[i]->GetData()->GetFace().entity());
  return out;
}

// What one call handed out, released with the holder as its owner must release it.
template <class T, void (*Release)(T*)>
struct Held {
  LumoList<T*> list;
  Held() = default;
  Held(const Held&) = delete;
  ~Held() {
    for (int i = 0; i < list.Count(); ++i) Release(list[i]);
  }
};
inline void ReleasePocket(QVMcPocketFeature* p) { QVMcPocketDeleteFeature(p); }
// Destructor, then lumoFree: the release the clue's owner uses.
inline void ReleaseClue(McThroughPocketClue* c) {
  c->~McThroughPocketClue();
  lumoFree(c);
}
using Pockets = Held<QVMcPocketFeature, ReleasePocket>;
using Clues = Held<McThroughPocketClue, ReleaseClue>;

inline QVMcPocketRecognitionOptions Options(int side, bool through = false) {
  QVMcPocketRecognitionOptions o;
  o.useFillets = o.sheetMode = o.collectEndSets = o.copyFillets = 1;
  o.side = side;
  o.through = through ? 1 : 0;
  return o;
}

// A point on a torus about the vertical axis through (50, 50): tube centre at radius R and
// height zc, minor radius r, at angle a (radians) from the outward horizontal, upwards.
inline gp_Pnt OnRing(double R, double zc, double r, double a, double x = 50, double y = 50) {
  return gp_Pnt(x + R + r * std::cos(a), y, zc + r * std::sin(a));
}

}  // namespace pockett
