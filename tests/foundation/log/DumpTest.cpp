// The lines of the debug dumps, written by a child process at trace level 3 (every dump) and
// at level 2 (no level-3 dump), over the faces and edges of a plate 40 x 30 x 1.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/CZQVLog.h"
#include "foundation/ZQVDump.h"
#include "framework/mil/MODCoedge.h"
#include "framework/mil/MODEdge.h"
#include "stamps/ZQVStampClue.h"
#include "tests/fixtures/ChildProcess.h"
#include "tests/fixtures/Fixtures.h"
#include "tests/foundation/FeatureStub.h"

namespace {

// A feature whose own dump is one recognisable line.
class DumpedFeature : public StubFeature {
 public:
  explicit DumpedFeature(int id) { SetFeatureId(id); }
  // Writes out both arguments, so the expected line "dump of 7 2 1" shows that ShowFeatures handed
  // on level 2 and prefix 1.
  void Dump(int level, int prefix) const override {
    if (ZQVLogStream* s = CZQVLog::GetStream(level))
      *s << "dump of " << GetFeatureId() << " " << level << " " << prefix << std::endl;
  }
};

// The plate and the handles the dumps show; the parent builds the same scene for the tags.
struct Scene {
  // Declared before faces because members are initialised in this order and faces is read from the
  // body.
  QVHostBody body = fx::Body(fx::Plate());
  LumoEntList<QVFACE> faces = FacesOf(body.get());
  LumoEntList<QVCOEDGE> coedges;  // the coedges of face 0
  LumoEntList<QVEDGE> edges;      // the edges of face 0
  Scene() {
    MOD_FACE(faces[0]).all_coedges(coedges);
    MOD_FACE(faces[0]).all_edges(edges);
  }
  // Parent and child build their own scenes in separate processes, so the expected text matches
  // only as long as building the plate twice gives the same persistent tags.
  std::string Face(int i) const { return std::to_string(MOD_FACE(faces[i]).GetPersistentTag()); }
  std::string Edge(int i) const { return std::to_string(MOD_EDGE(edges[i]).GetPersistentTag()); }
  std::string EdgeTags() const {
    std::string tags;
    for (int i = 0; i < edges.Count(); ++i) tags += Edge(i) + " , ";
    return tags;
  }
};

// The order of the calls is the order of the rows in ExpectedDumps; a call added here needs its
// row at the same place there.
void WriteDumps() {
  const Scene scene;
  const LumoEntList<QVFACE>& f = scene.faces;
  const LumoEntList<QVFACE> none;
  // Face 2 stands before face 0 so that the dump has to follow the order of the list, not that of
  // the body.
  const LumoEntList<QVFACE> wallClues = Faces({f[2], f[0]});
  LumoEntList<QVEDGE> oneEdge;
  oneEdge.Add(scene.edges[0]);

  // An empty list without a label writes no line, not even the prefix, so these two calls have no
  // row in ExpectedDumps. With a label, as in "No Faces" below, the label line is still written.
  ZQVDump::ShowFaces(none, 3, 1);
  ZQVDump::ShowEdges(LumoEntList<QVEDGE>(), 3, 1);
  ZQVDump::ShowFacesLabelled("Wall Clue Faces", wallClues, 3, 1);
  ZQVDump::ShowFacesLabelled("Wall Clue Faces", wallClues, 3, 0);
  ZQVDump::ShowFacesLabelled("No Faces", none, 3, 0);
  ZQVDump::ShowEdgesLabelled("Profile Edges", oneEdge, 3, 0);
  ZQVDump::ShowEdgesLabelled("Profile Edges", oneEdge, 3, 1);
  ZQVDump::ShowEdgesLabelled("No Edges", LumoEntList<QVEDGE>(), 3, 1);
  ZQVDump::ShowFaces(Faces({f[1]}), 3, 0);
  ZQVDump::ShowEdges(scene.edges, 2, 1);
  ZQVDump::ShowFaces(Faces({f[0]}), 1, 1);
  // A level 0 dump appears at both trace levels tested; its expected row carries 1, which passes
  // the filter in the same way.
  ZQVDump::ShowFaces(Faces({f[1]}), 0, 1);
  const double point[3] = {1.0, 2.5, -3.0};
  ZQVDump::ShowPoint("Origin", point, 2);

  DumpedFeature a(7), b(9);
  LumoList<ZQVFeatureData*> features;
  features.Add(&a);
  // The null entry is skipped but still counted: the features around it are numbered 1 and 3.
  features.Add(nullptr);
  features.Add(&b);
  ZQVDump::ShowFeatures("Features", features, 2, 1);

  int positive = 1, negative = -1;
  LumoList<int*> orientations;
  orientations.Add(&positive);
  orientations.Add(&negative);
  ZQVDump::ShowSupportFeatures("Unmatched", features, orientations, 2);  // 3 and 2: nothing
  // Now both lists have three entries and the dump is written. The count line says 3 although the
  // null feature gets no lines of its own, and the orientation line is expected only for feature
  // 7, whose sign is positive.
  orientations.Add(&negative);
  ZQVDump::ShowSupportFeatures("Supports", features, orientations, 2);

  const ZQVBlindStampClue blind(Faces({f[5]}), Faces({f[3], f[4]}), 0, 1);
  ZQVDump::ShowStampFaces(&blind);
  // The coedges are expected as the tags of the edges of face 0, and the empty face list still
  // gives its "TopFaces" label.
  const ZQVThroughStampClue through(scene.coedges, none, 0, 1);
  ZQVDump::ShowStampFaces(&through);
  ZQVDump::ShowStampFaces(nullptr);
}

// (level, line) for every line WriteDumps writes.
std::vector<std::pair<int, std::string>> ExpectedDumps() {
  const Scene s;
  const std::string face = "VYX_SHOW_FACE ", edge = "VYX_SHOW_EDGE ";
  const std::string wallTags = s.Face(2) + " , " + s.Face(0) + " , ";
  const std::string rule(47, '-');
  return {
      {3, face + "Wall Clue Faces : " + face + wallTags},
      {3, "Wall Clue Faces : " + face + wallTags},
      {3, "No Faces : "},
      {3, "Profile Edges : " + s.Edge(0) + " , "},
      {3, edge + "Profile Edges : " + edge + s.Edge(0) + " , "},
      {3, edge + "No Edges : "},
      {3, s.Face(1) + " , "},
      {2, edge + s.EdgeTags()},
      {1, face + s.Face(0) + " , "},
      {1, face + s.Face(1) + " , "},
      {2, "Origin : 1 , 2.5 , -3"},
      {2, "Features"},
      {2, "Feature Number : 1"},
      {2, rule},
      {2, "dump of 7 2 1"},
      {2, "Feature Number : 3"},
      {2, rule},
      {2, "dump of 9 2 1"},
      {2, "Supports"},
      {2, "Number of support features : 3"},
      {2, "Support Feature : 1"},
      {2, "\tFeature Id : 7"},
      {2, "\tZQV_ORIENTATION_POSITIVE"},
      {2, "Support Feature : 3"},
      {2, "\tFeature Id : 9"},
      {3, face + "BottomFace: " + s.Face(5)},
      {3, face + "TopFaces:  : " + face + s.Face(3) + " , " + s.Face(4) + " , "},
      {3, edge + "TopEdges:  : " + edge + s.EdgeTags()},
      {3, face + "TopFaces:  : "},
  };
}

}  // namespace

// Disabled so that a normal run leaves it out; the parent starts it by name through RunChildTest.
TEST(DISABLED_DumpChild, WriteDumps) {
  fx::MarkChildRan();
  WriteDumps();
}

TEST(Dump, LinesAtTraceLevelsThreeAndTwo) {
  for (int level : {3, 2}) {
    // Keeps the rows up to the trace level: at 2 the level 3 rows drop out, so the file has to
    // begin with the plain edge dump.
    std::string expected;
    for (const auto& [lineLevel, line] : ExpectedDumps())
      if (lineLevel <= level) expected += line + "\n";
    fx::ScratchDir dir;
    ASSERT_EQ(fx::RunChildTest("DISABLED_DumpChild.WriteDumps", dir.path(), std::to_string(level)),
              0);
    EXPECT_EQ(fx::ReadFile(dir.LogPath()), expected) << "level " << level;
  }
}
