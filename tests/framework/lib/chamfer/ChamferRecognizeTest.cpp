// Chamfer recognition: which faces are chamfers, their sides, shape and session chains.
#include <algorithm>
#include <cmath>
#include <memory>

#include "framework/lib/cfl/CflChamferDetect.h"
#include "framework/mil/MODFace.h"
#include "tests/fixtures/ChamferBodies.h"
#include "tests/fixtures/FaceLists.h"
#include "tests/framework/lib/chamfer/ChamferTestShapes.h"

namespace {
using ct::CflTest;

// Checks chamfer recognition on small bodies whose chamfers are known from how they are built. The
// parameterised test turns each row of expected results into a body, runs Recognize on it and
// passes every feature found to two helpers, one for the order of its sides and one for its
// angles. The other tests look at chains and boundaries, width limits, bad input, and detection on
// one face compared with the pass over a whole body. Features from Recognize go into the fixture's
// list and are released there, while a direct DetectChamfer call leaves the release to its caller.
constexpr double kTol = 1e-6;
const double kDeg45 = QV_PI / 4.0;

// The shape is a function pointer, so a body is built when its test runs and not while the table
// is initialised. Rows with count 0 leave the numbers at 0, since the loop over the found features
// then never runs.
struct Case {
  const char* name;
  TopoDS_Shape (*shape)();
  int count;
  double angleLo, angleHi, width;  // shape angles in increasing order
};

const Case kCases[] = {
    {"plate chamfered all round c=0.5 (mitred corners)", [] { return fx::ChamferedPlate(0.5); }, 4,
     kDeg45, kDeg45, 0.5 * std::sqrt(2.0)},
    {"plate chamfered all round c=0.2", [] { return fx::ChamferedPlate(0.2); }, 4, kDeg45, kDeg45,
     0.2 * std::sqrt(2.0)},
    {"box edge chamfered 1 x 2", ct::TwoDistanceChamferBox, 1, std::atan(0.5), std::atan(2.0),
     std::sqrt(5.0)},
    {"hole rim chamfered c=0.3 (cone)", [] { return ct::CountersunkPlate(0.3); }, 1, kDeg45, kDeg45,
     0.3 * std::sqrt(2.0)},
    {"plain plate (right-angle sides)", [] { return fx::Plate(); }, 0, 0, 0, 0},
    {"bevel with an obtuse spring", ct::Bevel, 0, 0, 0, 0},
};

// An empty list gives 1 << 30, so an empty boundary1 fails the less-than check in
// ExpectSidesInLoopOrder.
int MinIndex(const LumoEntList<QVCOEDGE>& coedges) {
  int lo = 1 << 30;
  for (int i = 0; i < coedges.Count(); ++i) lo = std::min(lo, qv::CoedgeRecOf(coedges[i])->index);
  return lo;
}

// Unchained, side 1 is the spring run met first in loop order; the session chain may have
// swapped the sides of the recognised feature to align it with its chain.
void ExpectSidesInLoopOrder(const CflFeatureData& chained, const char* name) {
  std::unique_ptr<CflFeature> fresh(
      qv::cfl::DetectChamfer(chained.GetFace(), CflChamferControls()));
  // A failed ASSERT here returns from this helper only; the calling test goes on with its next
  // check.
  ASSERT_NE(fresh, nullptr) << name;
  const CflFeatureData& d = *fresh->GetData();
  EXPECT_LT(MinIndex(d.boundary1), MinIndex(d.boundary2)) << name << ": R1 is met first";
  // If the chain swapped the sides, the fresh side 1 has to turn up as the chained side 2.
  const bool same = d.support1[0] == chained.support1[0];
  EXPECT_EQ(same ? d.support2[0] : d.support1[0], chained.support2[0]) << name;
}

// Angle i of a planar chamfer between planar supports is the angle between their normals.
void ExpectAnglesMatchSupports(const CflFeature& f, const char* name) {
  const CflFeatureData& d = *f.GetData();
  // The cast relies on the caller having asserted kind() == 3 first.
  const auto* shape = static_cast<const CflChamferShape*>(f.GetShape());
  const QVUnitVector n = MOD_FACE(d.GetFace()).planar_normal();
  const std::pair<const LumoEntList<QVFACE>*, double> sides[] = {{&d.support1, shape->GetAngle1()},
                                                                 {&d.support2, shape->GetAngle2()}};
  for (const auto& [support, angle] : sides) {
    // On the conical rim chamfer both sides are skipped here, so n is compared only when the
    // chamfer face and the support are both planar.
    if (!MOD_FACE(d.GetFace()).IsPlanar() || !MOD_FACE((*support)[0]).IsPlanar()) continue;
    EXPECT_NEAR(n.angle(MOD_FACE((*support)[0]).planar_normal()), angle, kTol) << name;
  }
}

class ChamferRecognize : public CflTest, public ::testing::WithParamInterface<Case> {};

TEST_P(ChamferRecognize, FindsTheChamfersWithTheirShapeAndSides) {
  const Case& c = GetParam();
  const QVHostBody body = fx::Body(c.shape());
  const LumoList<CflFeature*> found = Recognize(body.get());
  ASSERT_EQ(found.Count(), c.count) << c.name;
  for (int i = 0; i < found.Count(); ++i) {
    const CflFeature& f = *found[i];
    const CflFeatureData& d = *f.GetData();
    // This must be an ASSERT: the downcast below is valid only for a chamfer shape.
    ASSERT_EQ(f.GetShape()->kind(), 3) << c.name;
    EXPECT_EQ(f.GetShape()->value(), 2) << c.name;
    const auto* shape = static_cast<const CflChamferShape*>(f.GetShape());
    // The smaller and larger angle are compared, not angle 1 and 2, because chaining may have
    // swapped the sides.
    EXPECT_NEAR(std::min(shape->GetAngle1(), shape->GetAngle2()), c.angleLo, kTol) << c.name;
    EXPECT_NEAR(std::max(shape->GetAngle1(), shape->GetAngle2()), c.angleHi, kTol) << c.name;
    EXPECT_NEAR(shape->GetWidth(), c.width, kTol) << c.name;
    EXPECT_EQ(d.support1.Count(), 1) << c.name;
    EXPECT_EQ(d.support2.Count(), 1) << c.name;
    EXPECT_NE(d.support1[0], d.support2[0]) << c.name;
    ExpectSidesInLoopOrder(d, c.name);
    ExpectAnglesMatchSupports(f, c.name);
    EXPECT_FALSE(f.IsSuppressed()) << c.name;
    // The test never chains anything itself, so the chain must come from the recognition call.
    ASSERT_NE(f.GetChain(), nullptr) << c.name << ": session chain";
    EXPECT_TRUE(d.chainFaces.Find(d.GetFace())) << c.name;
  }
}

INSTANTIATE_TEST_SUITE_P(Bodies, ChamferRecognize, ::testing::ValuesIn(kCases));

using ChamferDetails = CflTest;

TEST_F(ChamferDetails, PlateChamferSpringsEndsAndSessionChain) {
  const QVHostBody body = fx::Body(fx::ChamferedPlate(0.5));
  const LumoList<CflFeature*> found = Recognize(body.get());
  ASSERT_EQ(found.Count(), 4);
  // The middle of the 40 x 30 top at z = 1, well inside the chamfers along its outline.
  const QVFACE top = fx::FaceAt(body.get(), gp_Pnt(20, 15, 1));
  // The first feature's chain is the reference: the loop expects the very same pointer from all
  // four, so the chamfers form one closed chain and not four single ones.
  CflChain* chain = found[0]->GetChain();
  ASSERT_NE(chain, nullptr);
  EXPECT_TRUE(chain->IsClosed());
  EXPECT_EQ(chain->features().Count(), 4);
  for (int i = 0; i < found.Count(); ++i) {
    const CflFeatureData& d = *found[i]->GetData();
    EXPECT_EQ(found[i]->GetChain(), chain);
    EXPECT_EQ(d.chainFaces.Count(), 4);
    EXPECT_TRUE(d.support1.Find(top) || d.support2.Find(top));
    // One spring per side, one mitre coedge at each end.
    EXPECT_EQ(d.boundary1.Count(), 1);
    EXPECT_EQ(d.boundary2.Count(), 1);
    EXPECT_EQ(d.boundary3.Count(), 1);
    EXPECT_EQ(d.boundary4.Count(), 1);
    LumoList<CflEdgeFeature*> edges;
    found[i]->GetTreeData()->GetEdgeFeatures(edges);
    EXPECT_EQ(edges.Count(), 2) << "the two spring edges";
  }
  // Sides are aligned along the chain: the top face is on one side of every member.
  EXPECT_TRUE((chain->support1.Count() == 1 && chain->support2.Count() == 4) ||
              (chain->support1.Count() == 4 && chain->support2.Count() == 1));
}

TEST_F(ChamferDetails, WidthControlsBoundTheChamfers) {
  const QVHostBody body = fx::Body(fx::ChamferedPlate(0.5));  // chamfer width 0.707, top 29
  struct Row {
    double minWidth, maxWidth;
    int count;
  } rows[] = {{0.01, 1000.0, 4}, {0.7, 0.71, 4}, {0.01, 0.7, 0}, {0.8, 20.0, 0}};
  for (const Row& r : rows) {
    CflChamferControls controls;
    controls.minWidth = r.minWidth;
    controls.maxWidth = r.maxWidth;
    EXPECT_EQ(Recognize(body.get(), controls).Count(), r.count)
        << r.minWidth << " .. " << r.maxWidth;
  }
}

// The pass over a body keeps each face's best pair for the land tests of the faces after it;
// every face must still get the answer that testing it alone gives.
TEST_F(ChamferDetails, PassOverTheBodyAgreesWithEachFaceAlone) {
  const struct {
    const char* name;
    TopoDS_Shape shape;
  } bodies[] = {
      {"plate chamfered all round c=0.5", fx::ChamferedPlate(0.5)},
      {"3 x 3 countersunk holes r=3 c=1, pitch 20, t 2",
       fx::PlateWithCountersunkHoles(3, 20.0, 2.0, 3.0, 1.0)},
      {"box edge chamfered 1 x 2", ct::TwoDistanceChamferBox()},
  };
  for (const auto& b : bodies) {
    const QVHostBody body = fx::Body(b.shape);
    const LumoList<CflFeature*> found = Recognize(body.get());
    const LumoEntList<QVFACE> faces = fx::FacesOf(body.get());
    int alone = 0;
    for (int i = 0; i < faces.Count(); ++i) {
      // The fresh feature is freed at the end of each turn, while inPass only points into the list
      // the fixture releases.
      std::unique_ptr<CflFeature> fresh(qv::cfl::DetectChamfer(faces[i], CflChamferControls()));
      const CflFeature* inPass = nullptr;
      for (int j = 0; j < found.Count(); ++j)
        if (found[j]->GetData()->GetFace() == faces[i]) inPass = found[j];
      // Both must be null or both set; a face found in only one of the two ways stops the test.
      ASSERT_EQ(fresh != nullptr, inPass != nullptr) << b.name << ", face " << i;
      if (!fresh) continue;
      ++alone;
      const auto width = [](const CflFeature& f) {
        return static_cast<const CflChamferShape*>(f.GetShape())->GetWidth();
      };
      // Exact equality is intended: both ways must arrive at the same double, with no tolerance.
      EXPECT_EQ(width(*fresh), width(*inPass)) << b.name << ", face " << i;
    }
    // Equal counts rule out a face reported twice by the pass, or a feature whose face is not in
    // the body's list.
    EXPECT_EQ(alone, found.Count()) << b.name;
    // Without this, a recogniser that finds nothing would agree with itself and pass.
    EXPECT_GT(alone, 0) << b.name;
  }
}

TEST_F(ChamferDetails, BadInputGivesNoChamfer) {
  LumoList<CflFeature*> out;
  // The null entry is a marker: the count of 1 afterwards shows that the failed call neither
  // cleared nor extended the list.
  out.Add(nullptr);
  // Called directly, since Recognize expects the code 0.
  EXPECT_NE(CflRecognizeChamfers(QVBODY(), out, CflChamferControls()).code(), 0);
  EXPECT_EQ(out.Count(), 1) << "the list is left as it was";
  EXPECT_EQ(qv::cfl::DetectChamfer(QVFACE(), CflChamferControls()), nullptr);
  const QVHostBody body = fx::Body(fx::ChamferedPlate(0.5));
  EXPECT_EQ(qv::cfl::DetectChamfer(fx::FaceAt(body.get(), gp_Pnt(20, 15, 1)), CflChamferControls()),
            nullptr)
      << "the top face between the chamfers is their land";
  EXPECT_EQ(qv::cfl::DetectChamfer(fx::FaceAt(body.get(), gp_Pnt(20, 15, 0)), CflChamferControls()),
            nullptr);
}

TEST_F(ChamferDetails, DetectedChamferIsUnchainedAndOwnedByTheCaller) {
  const QVHostBody body = fx::Body(ct::TwoDistanceChamferBox());
  // The strip runs from (10, 9) to (8, 10) in plan, so its middle is (9, 9.5). The second point is
  // the mirror image, for a chamfer with its two distances exchanged.
  QVFACE face = fx::FaceAt(body.get(), gp_Pnt(9, 9.5, 5));  // middle of the chamfer strip
  if (face.IsNull()) face = fx::FaceAt(body.get(), gp_Pnt(9.5, 9, 5));
  CflFeature* f = qv::cfl::DetectChamfer(face, CflChamferControls());
  ASSERT_NE(f, nullptr);
  // From here the fixture releases f; the ASSERT above keeps a null out of the list.
  features.Add(f);
  EXPECT_EQ(f->GetChain(), nullptr);
  EXPECT_EQ(f->GetData()->GetFace(), face);
  EXPECT_EQ(f->GetData()->chainFaces.Count(), 1);
  // Detection alone leaves no feature attribute on the face.
  EXPECT_EQ(QueryCflFeatureFaceAttrib(face), nullptr);
}

}  // namespace
