// The support sorting of the chamfer data, on chains made by hand over the faces of a plate
// with a hole: the first chamfer's supports give the two sides; a later chamfer's support goes
// to the side it shares an edge with (side 1 first), waits while it shares none and ends on
// neither side when nothing sorts it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "chamfer/SMChamferData.h"
#include "framework/lib/cfl/Cfl.h"
#include "framework/lib/cfl/CflFeature.h"
#include "tests/chamfer/ChamferTestUtil.h"
#include "tests/fixtures/Fixtures.h"

namespace {

// Faces of fx::PlateWithHoleAndCutout, 40 x 30 x 1, hole of radius 3 at (10, 15).
enum Face { kTop, kBottom, kFront, kRight, kHole };

struct Supports {
  std::vector<Face> side1, side2;
};

struct SortCase {
  std::string name;
  std::vector<Supports> chamfers;  // in chain order
  std::vector<Face> side1, side2;  // expected
};

class SupportSort : public testing::TestWithParam<SortCase> {
 protected:
  void SetUp() override {
    body_ = fx::Body(fx::PlateWithHoleAndCutout());
    for (const gp_Pnt& p : {gp_Pnt(5, 5, 1), gp_Pnt(5, 5, 0), gp_Pnt(20, 0, 0.5),
                            gp_Pnt(40, 15, 0.5), gp_Pnt(7, 15, 0.5)})
      faces_.push_back(fx::FaceAt(body_.get(), p));
  }
  void TearDown() override {
    chain_.reset();
    CflDeleteFeatures(chamfers_);
  }

  LumoEntList<QVFACE> List(const std::vector<Face>& faces) const {
    LumoEntList<QVFACE> list;
    for (Face f : faces) list.Add(faces_[f]);
    return list;
  }

  CflChain* Chain(const std::vector<Supports>& supports) {
    chain_ = std::make_unique<CflLeafChain>();
    for (const Supports& s : supports) {
      auto* data = new CflFeatureData;
      data->support1 = List(s.side1);
      data->support2 = List(s.side2);
      chamfers_.Add(new CflFeature(data, new CflChamferShape(0.25 * M_PI, 0.25 * M_PI, 1.0)));
      chain_->AddFeature(chamfers_[chamfers_.Count() - 1]);
    }
    return chain_.get();
  }

  void ExpectSide(const LumoList<ZQVEntity*>& records, const std::vector<Face>& expected,
                  const char* side) const {
    const LumoEntList<QVFACE> faces = ct::Faces(records);
    ASSERT_EQ(faces.Count(), int(expected.size())) << side;
    for (size_t i = 0; i < expected.size(); ++i)
      EXPECT_EQ(faces[int(i)], faces_[expected[i]]) << side << " face " << i;
  }

  QVHostBody body_;
  std::vector<QVFACE> faces_;
  LumoList<CflFeature*> chamfers_;
  std::unique_ptr<CflChain> chain_;
};

TEST_P(SupportSort, SidesFollowSharedEdges) {
  const SortCase& c = GetParam();
  for (const QVFACE& f : faces_) ASSERT_FALSE(f.IsNull());
  const SMChamferData data(Chain(c.chamfers));
  ExpectSide(data.GetSupportFaces1(), c.side1, "side 1");
  ExpectSide(data.GetSupportFaces2(), c.side2, "side 2");
}

INSTANTIATE_TEST_SUITE_P(
    Chains, SupportSort,
    testing::Values(SortCase{"one chamfer: its own lists", {{{kTop}, {kFront}}}, {kTop}, {kFront}},
                    SortCase{"a face next to both sides goes to side 1",
                             {{{kTop}, {kFront}}, {{kRight}, {}}},
                             {kTop, kRight},
                             {kFront}},
                    SortCase{"a face next to neither side stays out",
                             {{{kFront}, {kRight}}, {{kHole}, {}}},
                             {kFront},
                             {kRight}},
                    SortCase{"a waiting face follows a face sorted after it",
                             {{{kFront}, {kRight}}, {{kHole}, {kBottom}}},
                             {kFront, kBottom, kHole},
                             {kRight}}),
    [](const testing::TestParamInfo<SortCase>& i) { return "case" + std::to_string(i.index); });

}  // namespace
