// Every real part of the corpus is recognised without a crash, from its largest planar face at
// the thickness measured there, and every face of it ends in exactly one output: a feature, the
// non-recognised faces or the set-apart faces. Files that do not load are passed over.
#include <dirent.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/main/i7a/InvariantCheck.h"
#include "tests/main/i7a/RecognitionRun.h"
#include "tests/fixtures/FaceLists.h"

namespace {

bool IsPartFile(const std::string& name) {
  for (const char* ext : {".step", ".stp", ".brep"})
    if (name.size() > std::string(ext).size() &&
        name.compare(name.size() - std::string(ext).size(), std::string::npos, ext) == 0)
      return true;
  return false;
}

std::vector<std::string> CorpusFiles() {
  std::vector<std::string> files;
  if (DIR* dir = opendir(ZQV_CORPUS_DIR)) {
    while (const dirent* entry = readdir(dir))
      if (IsPartFile(entry->d_name)) files.push_back(entry->d_name);
    closedir(dir);
  }
  std::sort(files.begin(), files.end());
  return files;
}


// The thickness at the face, or 1 when none is found there.
double ThicknessAt(const QVBODY& body, const QVFACE& face) {
  ZQVRecogManager3 manager(body, face);
  LumoEntList<QVFACE> opposite;
  double thickness = 1.0;
  if (!manager.ComputeThickness(face, opposite, thickness).IsSuccess()) thickness = 1.0;
  manager.Terminate(body);
  return thickness;
}

class CorpusInvariant : public ::testing::TestWithParam<std::string> {};

TEST_P(CorpusInvariant, EveryFaceEndsInExactlyOneOutput) {
  const std::string path = std::string(ZQV_CORPUS_DIR) + "/" + GetParam();
  const QVHostBody holder(path.c_str());
  if (!holder) GTEST_SKIP() << GetParam() << " does not load";
  const QVBODY body = holder.get();
  const QVFACE reference = fx::LargestPlanarFace(body);
  ASSERT_FALSE(reference.IsNull()) << GetParam();
  const double thickness = ThicknessAt(body, reference);
  const mt::RunResult r = mt::Recognize(body, reference, thickness);
  ASSERT_EQ(r.code, 0) << GetParam();
  std::printf("%-44s t %-8.4g faces %4d: %3d walls, %4d non-recognised, %4d set apart\n",
              GetParam().c_str(), thickness, mt::AllFaces(body).Count(), r.Count(ZQV_FEATURE_WALL),
              r.nonRecognised.Count(), r.setApart.Count());
  mt::ExpectEachFaceInOneOutput(body, r);
}

INSTANTIATE_TEST_SUITE_P(Parts, CorpusInvariant, ::testing::ValuesIn(CorpusFiles()),
                         [](const auto& info) {
                           std::string name = info.param;
                           for (char& ch : name)
                             if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name;
                         });

}  // namespace
