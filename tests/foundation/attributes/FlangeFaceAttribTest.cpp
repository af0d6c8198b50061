// Flange-face marks on the faces of a plate 40 x 30 x 1.
#include <gtest/gtest.h>

#include "foundation/ZQVFaceAttrib.h"
#include "tests/fixtures/Fixtures.h"
#include "tests/foundation/FeatureStub.h"

namespace {
class FlangeFaceAttribTest : public ::testing::Test {
protected:
  // Marks need a defined type. Definitions are counted, so this one is paired with the single
  // delete in TearDown.
  void SetUp() override { DefineFlangeFaceAttribType(f[0]); }
  void TearDown() override { DeleteFlangeFaceAttribType(); }

  // Gives 0 both for a face marked 0 and for one without a mark; only FindFlangeFaceAttrib tells
  // the two apart.
  int Mark(int i) const { return GetFlangeFaceAttribValue(f[i]); }

  QVHostBody body = fx::Body(fx::Plate());
  LumoEntList<QVFACE> faces = FacesOf(body.get());
  QVFACE f[6] = {faces[0], faces[1], faces[2], faces[3], faces[4], faces[5]};
};
}  // namespace

TEST_F(FlangeFaceAttribTest, MarkingAgainReplacesTheMark) {
  SetFlangeFaceAttribs(Faces({f[0], f[1]}), 2);
  // f[1] is left out of the second call, so its 2 shows that re-marking touches the listed faces
  // only.
  SetFlangeFaceAttribs(Faces({f[0]}), 3);
  EXPECT_EQ(Mark(0), 3);
  EXPECT_EQ(Mark(1), 2);
  ASSERT_NE(FindFlangeFaceAttrib(f[0]), nullptr);
  EXPECT_EQ(FindFlangeFaceAttrib(f[0])->GetValue(), 3);
}

TEST_F(FlangeFaceAttribTest, UnmarkedAndZeroMarkedFacesReadZero) {
  SetFlangeFaceAttribs(Faces({f[0]}), 0);
  EXPECT_EQ(Mark(0), 0);
  EXPECT_NE(FindFlangeFaceAttrib(f[0]), nullptr);
  EXPECT_EQ(Mark(1), 0);
  EXPECT_EQ(FindFlangeFaceAttrib(f[1]), nullptr);
  EXPECT_EQ(GetFlangeFaceAttribValue(QVFACE()), 0);
}

TEST_F(FlangeFaceAttribTest, RemovalTakesOffOnlyTheListedMarks) {
  SetFlangeFaceAttribs(Faces({f[0], f[2], f[3]}), 5);
  // f[1] has no mark; it is passed over and the walk still goes on to f[2].
  RemoveFlangeFaceAttribs(Faces({f[0], f[1], f[2]}));
  EXPECT_EQ(FindFlangeFaceAttrib(f[0]), nullptr);
  EXPECT_EQ(FindFlangeFaceAttrib(f[1]), nullptr);
  EXPECT_EQ(FindFlangeFaceAttrib(f[2]), nullptr);
  EXPECT_EQ(Mark(3), 5) << "a face outside the list keeps its mark";
}

TEST_F(FlangeFaceAttribTest, DeletingTheTypeClearsEveryMark) {
  SetFlangeFaceAttribs(faces, 4);
  DefineFlangeFaceAttribType(f[0]);  // a second session
  DeleteFlangeFaceAttribType();      // ... ends: the first one still marks
  EXPECT_EQ(Mark(5), 4);
  // The count goes from 1 to 0, which removes the type and its marks. Reading a face afterwards
  // still works and gives 0.
  DeleteFlangeFaceAttribType();
  for (int i = 0; i < 6; ++i) EXPECT_EQ(Mark(i), 0) << i;
  SetFlangeFaceAttribs(faces, 4);  // not defined: no mark
  for (int i = 0; i < 6; ++i) EXPECT_EQ(FindFlangeFaceAttrib(f[i]), nullptr) << i;
  // The test has used up the definition from SetUp, so this one restores the balance of one
  // definition to one delete.
  DefineFlangeFaceAttribType(f[0]);  // for TearDown
}
