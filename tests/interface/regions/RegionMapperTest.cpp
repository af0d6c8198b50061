// The region records: which group is recognised, with which reference face and thickness,
// outside and in lump mode; and the faces of the groups not recognised.
#include <gtest/gtest.h>

#include "analysis/ZQVThicknessRecognizer.h"
#include "interface/ZQVRecogManager2.h"
#include "interface/ZQVRecogManager3.h"
#include "interface/ZQVRegionRecogDataMapper.h"
#include "tests/interface/regions/RegionFixtures.h"

namespace {

// What a region record says.
struct Record {
  QVFACE reference;
  double thickness;
  int flag;
};

bool operator==(const Record& a, const Record& b) {
  return a.reference == b.reference && a.thickness == b.thickness && a.flag == b.flag;
}

// Two plates, t = 1 at the origin and t = 2 beside it.
class TwoPlates : public ::testing::Test {
 protected:
  TwoPlates() : body(fx::Body(regions::TwoPlates())), mapper(body.get()) {}
  ~TwoPlates() override { mapper.ClearRegionData(); }

  // The records in group order, after GenerateRegionData.
  static std::vector<Record> Records(ZQVRegionRecogDataMapper& m) {
    EXPECT_EQ(m.GenerateRegionData(), 1);
    std::vector<Record> out;
    const LumoMap<ZQVRegionGroup*, ZQVRegionData*> map = m.GetRegionMap();
    for (const auto* e = map.First(); e; e = e->next())
      out.push_back({e->value()->GetReferenceFace(), e->value()->GetThickness(),
                     e->value()->GetRecognitionFlag()});
    return out;
  }
  QVFACE Face(double x, double y, double z) const { return fx::FaceAt(body.get(), {x, y, z}); }

  QVHostBody body;
  ZQVRegionRecogDataMapper mapper;
  const QVFACE top1 = Face(20, 15, 1), top2 = Face(120, 15, 2), bottom2 = Face(120, 15, 0);
};

TEST_F(TwoPlates, EachGroupHasItsOwnThickness) {
  ASSERT_EQ(mapper.GenerateRegionData(), 1);
  const LumoMap<ZQVRegionGroup*, ZQVRegionData*> map = mapper.GetRegionMap();
  ASSERT_EQ(map.Count(), 2);
  const QVFACE tops[] = {top1, top2};
  const double expected[] = {1.0, 2.0};
  int g = 0;
  for (const auto* e = map.First(); e; e = e->next(), ++g) {
    LumoEntList<QVFACE> opposite;
    double thickness = -1.0;
    ASSERT_EQ(ZQVThicknessRecognizer::ComputeThickness(e->key(), tops[g], opposite, thickness), 1);
    EXPECT_DOUBLE_EQ(thickness, expected[g]);
  }
  LumoEntList<QVFACE> opposite;
  double thickness = -1.0;
  EXPECT_EQ(ZQVThicknessRecognizer::ComputeThickness(static_cast<const ZQVRegionGroup*>(nullptr),
                                                     top1, opposite, thickness),
            0);
}

// Outside lump mode the group of the reference face takes it with the thickness given; another
// group is recognised only when one of its planar faces measures that thickness.
TEST_F(TwoPlates, TheOtherGroupIsRecognisedOnlyAtTheGivenThickness) {
  mapper.SetReferenceFace(top1);
  mapper.SetThickness(1.0);
  std::vector<Record> records = Records(mapper);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].reference, top1);
  EXPECT_EQ(records[0].thickness, 1.0);
  EXPECT_EQ(records[0].flag, 1);
  EXPECT_TRUE(records[1].reference.IsNull());
  EXPECT_EQ(records[1].thickness, -1.0);
  EXPECT_EQ(records[1].flag, 0);

  mapper.ClearRegionData();
  mapper.SetThickness(2.0);
  records = Records(mapper);
  EXPECT_EQ(records[0].reference, top1) << "the given thickness, whatever the geometry says";
  EXPECT_EQ(records[0].thickness, 2.0);
  EXPECT_EQ(records[1].reference, bottom2) << "the first planar face at thickness 2";
  EXPECT_EQ(records[1].thickness, 2.0);
  EXPECT_EQ(records[1].flag, 1);
}

struct LumpInput {
  QVFACE lump;
  double thickness;
  QVFACE reference;
};

TEST_F(TwoPlates, InLumpModeOnlyGroupsHoldingALumpFaceAreRecognised) {
  const QVFACE side2 = Face(100, 15, 1);
  const Record none{QVFACE(), -1.0, 0};
  const struct {
    const char* name;
    std::vector<LumpInput> inputs;
    Record second;  // the first plate holds no lump face and is never recognised
  } cases[] = {
      {"no lump input", {}, none},
      {"lump face, no reference face", {{side2, 2.0, QVFACE()}}, {bottom2, 2.0, 1}},
      {"lump face and reference face", {{side2, 2.0, top2}}, {top2, 2.0, 1}},
      {"two inputs on one group: the later decides",
       {{top2, 2.0, bottom2}, {side2, 2.0, top2}},
       {top2, 2.0, 1}},
      {"lump face at a thickness no face has", {{side2, 1.5, QVFACE()}}, none},
  };
  for (const auto& c : cases) {
    ZQVRegionRecogDataMapper lump(body.get());
    lump.SetLumpMode();
    lump.SetReferenceFace(top1);  // the default input plays no part in lump mode
    lump.SetThickness(1.0);
    for (const LumpInput& input : c.inputs)
      lump.AddLumpParameters(input.lump, input.thickness, input.reference);
    const std::vector<Record> records = Records(lump);
    ASSERT_EQ(records.size(), 2u) << c.name;
    EXPECT_TRUE(records[0] == none) << c.name;
    EXPECT_TRUE(records[1] == c.second) << c.name;
    lump.ClearRegionData();
  }
}

// The faces of a group that is not recognised are all among the non-recognised faces.
TEST_F(TwoPlates, TheFacesOfUnrecognisedGroupsAreReported) {
  LumoEntList<QVFACE> all;
  MOD_BODY(body.get()).all_faces(all);
  {
    ZQVRecogManager2 manager(body.get());
    ASSERT_TRUE(manager.RecognizeFeatures().IsSuccess());
    LumoEntList<QVFACE> nonRecognised;
    ASSERT_TRUE(manager.GetNonRecognizedFaces(nonRecognised).IsSuccess());
    EXPECT_EQ(nonRecognised.Count(), all.Count()) << "lump mode without a lump face";
    for (int i = 0; i < all.Count(); ++i) EXPECT_TRUE(nonRecognised.Find(all[i]));
    manager.Terminate(body.get());
  }
  ZQVRecogManager3 manager(body.get(), top2);
  ASSERT_TRUE(manager.RecognizeFeatures(2.0).IsSuccess());
  LumoEntList<QVFACE> nonRecognised;
  ASSERT_TRUE(manager.GetNonRecognizedFaces(nonRecognised).IsSuccess());
  for (int i = 0; i < 6; ++i)
    EXPECT_TRUE(nonRecognised.Find(all[i])) << "face " << i << " of the plate t = 1";
  manager.Terminate(body.get());
}

}  // namespace
