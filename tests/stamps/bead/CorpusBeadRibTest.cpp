// Beads and ribs on the smaller real parts of the corpus: every clue the two finders propose is
// offered to its recogniser; what comes out is a stamp of its kind on the clue's seed, and
// nothing breaks on parts that are not what the fixtures are. Files that do not load, and the
// parts over 150 kB, whose reading would dominate the suite, are passed over.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <memory>

#include "analysis/ZQVTopFaceRecognizer.h"
#include "features/ZQVStampData.h"
#include "framework/lib/QVSession.h"
#include "framework/lib/cfl/Cfl.h"
#include "framework/mil/MODBody.h"
#include "stamps/ZQVBeadStampRecognizer.h"
#include "stamps/ZQVRibRecognizer.h"
#include "stamps/ZQVStampClue.h"
#include "tests/analysis/topface/TopFaceTestSupport.h"
#include "tests/fixtures/Corpus.h"

namespace {

using FaceList = LumoEntList<QVFACE>;

std::vector<std::string> SmallParts() {
  std::vector<std::string> out;
  for (const std::string& file : fx::CorpusFiles()) {
    struct stat st {};
    const std::string path = std::string(ZQV_CORPUS_DIR) + "/" + file;
    if (stat(path.c_str(), &st) == 0 && st.st_size <= 150 * 1024) out.push_back(file);
  }
  return out;
}

// The part's faces with their fillets attributed and classified, as a region is recognised.
class CorpusRegion {
 public:
  explicit CorpusRegion(const fx::CorpusPart& part) {
    CflInitializeSession();
    MOD_BODY(part.body()).all_faces(faces);
    CflFilletControls controls;
    controls.includeChamfers = 1;
    CflRecognizeFilletsLocal(faces, fillets_, controls);
    CflAddFeatureFaceAttribs(fillets_);
    ZQVTopFaceRecognizer::CreateInstance(faces, part.reference, part.thickness);
  }
  ~CorpusRegion() {
    ZQVTopFaceRecognizer::DestroyInstance();
    tf::ResetStaticState();
    CflDeleteFeatures(fillets_);
    CflTerminateSession();
  }
  FaceList faces;

 private:
  LumoList<CflFeature*> fillets_;
};

// Offers every clue to its recogniser; answers the number of stamps made.
template <class Recognize>
int OfferClues(const LumoList<ZQVStampClue*>& clues, int type, Recognize recognize) {
  int made = 0;
  for (int i = 0; i < clues.Count(); ++i) {
    const auto* clue = static_cast<const ZQVBlindStampClue*>(clues[i]);
    EXPECT_EQ(clue->GetStampType(), type);
    EXPECT_EQ(clue->GetBottomFaces().Count(), 1);
    FaceList top = clue->GetTopFaces();
    ZQVFeatureData* data = nullptr;
    if (!recognize(clue, top, &data)) continue;
    std::unique_ptr<ZQVFeatureData> stamp(data);
    ++made;
    EXPECT_EQ(stamp->GetFeatureType(), type);
    const FaceList all = stamp->GetAllFaces();
    EXPECT_TRUE(all.Find(clue->GetBottomFace())) << "clue " << i << ": the seed is a stamp face";
  }
  return made;
}

class CorpusBeadRib : public ::testing::TestWithParam<std::string> {};

TEST_P(CorpusBeadRib, CluesGiveStampsOfTheirKindOnTheirSeeds) {
  const fx::CorpusPart part(GetParam());
  if (!part.holder) GTEST_SKIP() << GetParam() << " does not load";
  if (part.reference.IsNull()) GTEST_SKIP() << GetParam() << " has no planar face";
  const CorpusRegion region(part);
  LumoList<ZQVStampClue*> beadClues, ribClues;
  ZQVBeadStampRecognizer::FindBeadClues(region.faces, beadClues);
  ZQVRibRecognizer::FindRibClues(region.faces, ribClues);
  const int beads =
      OfferClues(beadClues, ZQV_FEATURE_BEAD_STAMP, [](auto* clue, auto& top, auto** out) {
        ZQVBeadRecogOptions options;
        options.protrusion = clue->GetDirection() == 2;
        return ZQVBeadStampRecognizer().RecognizeBeadStamp(clue->GetBottomFace(), top, options,
                                                           out);
      });
  const int ribs = OfferClues(ribClues, ZQV_FEATURE_RIB, [](auto* clue, auto& top, auto** out) {
    return ZQVRibRecognizer().RecognizeRibFromClue(clue->GetBottomFace(), top, ZQVStampDirection(),
                                                   out);
  });
  std::printf("%-44s %4d faces: %3d bead clues, %2d beads, %3d rib clues, %2d ribs\n",
              GetParam().c_str(), region.faces.Count(), beadClues.Count(), beads, ribClues.Count(),
              ribs);
  for (int i = 0; i < beadClues.Count(); ++i) delete beadClues[i];
  for (int i = 0; i < ribClues.Count(); ++i) delete ribClues[i];
}

INSTANTIATE_TEST_SUITE_P(Parts, CorpusBeadRib, ::testing::ValuesIn(SmallParts()),
                         [](const auto& info) { return fx::TestNameOf(info.param); });

}  // namespace
