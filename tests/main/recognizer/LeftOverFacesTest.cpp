// The faces no feature took, through a whole recognition: every face of the region ends in
// exactly one of the features, the non-recognised faces and the set-apart faces, with stamp
// clue faces given or not.
#include <gtest/gtest.h>

#include "tests/main/recognizer/MainTestUtil.h"
#include "tests/main/recognizer/RecognitionRun.h"

namespace {

TEST(LeftOverFaces, EveryFaceEndsInExactlyOneOutputWithStampClueFaces) {
  QVHostBody holder = fx::Body(fx::LProfile());
  const QVBODY body = holder.get();
  const QVFACE reference = fx::FaceAt(body, gp_Pnt(10, 5, 1));
  const QVFACE bendFace = fx::FaceAt(body, gp_Pnt(21.41421356, 5, 1.58578644));
  struct Case {
    const char* name;
    mt::Setup setup;
  };
  const std::vector<Case> cases = {
      {"no clue faces", {}},
      {"a clue face a wall took",
       [&](ZQVRecogManager3& m) { m.SetClueFaces(7, mt::Faces(body, {gp_Pnt(10, 5, 1)}), {}); }},
      {"a left-over clue face",
       [&](ZQVRecogManager3& m) { m.SetClueFaces(7, mt::Faces(body, {gp_Pnt(21.41421356, 5, 1.58578644)}), {}); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const mt::RunResult r = mt::Recognize(body, reference, 1.0, c.setup);
    ASSERT_EQ(0, r.code);
    EXPECT_EQ(2, r.Count(ZQV_FEATURE_WALL));
    EXPECT_EQ(0, r.Count(ZQV_FEATURE_USER_STAMP));
    const LumoEntList<QVFACE> faces = mt::AllFaces(body);
    for (int i = 0; i < faces.Count(); ++i) {
      const int places = (r.Owners(faces[i]) > 0 ? 1 : 0) + (r.nonRecognised.Find(faces[i]) ? 1 : 0) +
                         (r.setApart.Find(faces[i]) ? 1 : 0);
      EXPECT_EQ(1, places) << "face " << i;
    }
    // The bend face is a sheet face that no feature took until bends are recognised.
    EXPECT_TRUE(r.setApart.Find(bendFace) || r.Owners(bendFace) > 0);
  }
}

}  // namespace
