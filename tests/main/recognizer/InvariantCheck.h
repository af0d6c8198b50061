#pragma once
// The accounting of a recognition: every face of the body ends in exactly one of the outputs,
// the faces of the features, the non-recognised faces or the set-apart faces.
#include <gtest/gtest.h>

#include "framework/mil/MODFace.h"
#include "tests/main/recognizer/RecognitionRun.h"

namespace mt {

inline void ExpectEachFaceInOneOutput(const QVBODY& body, const RunResult& r) {
  LumoEntList<QVFACE> featureFaces;
  for (const FeatureView& f : r.features) featureFaces.AppendUnique(f.all);
  const LumoEntList<QVFACE> faces = AllFaces(body);
  for (int i = 0; i < faces.Count(); ++i) {
    const int outputs = (featureFaces.Find(faces[i]) ? 1 : 0) +
                        (r.nonRecognised.Find(faces[i]) ? 1 : 0) +
                        (r.setApart.Find(faces[i]) ? 1 : 0);
    EXPECT_EQ(outputs, 1) << "face " << MOD_FACE(faces[i]).GetPersistentTag() << " in " << outputs
                          << " outputs";
  }
  EXPECT_EQ(r.nonRecognised.Count() + r.setApart.Count() + featureFaces.Count(), faces.Count())
      << "no output holds a face twice or a face of another body";
}

}  // namespace mt
