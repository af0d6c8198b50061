// Faces read back from STEP, and the B-spline faces of a real exported part.
#include <gtest/gtest.h>

#include <STEPControl_Writer.hxx>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "framework/mil/MILControls.h"
#include "tests/fixtures/Fixtures.h"
#include "tests/framework/mil/fitting/FitTestUtil.h"

namespace {

constexpr double kFitTol = 1e-4;
const double kS45 = std::sqrt(0.5);

// The L written to a STEP file and read back.
QVHostBody ThroughStep(const TopoDS_Shape& shape, const std::string& name) {
  const std::string path = ::testing::TempDir() + name + ".step";
  STEPControl_Writer writer;
  writer.Transfer(shape, STEPControl_AsIs);
  writer.Write(path.c_str());
  QVHostBody body(path.c_str());
  std::remove(path.c_str());
  return body;
}

TEST(StepFit, RoundTripOfTheLAnswersAsBefore) {
  const gp_Pnt points[] = {gp_Pnt(10, 5, 1),
                           gp_Pnt(10, 5, 0),
                           gp_Pnt(20 + 2 * kS45, 5, 3 - 2 * kS45),
                           gp_Pnt(20 + 3 * kS45, 5, 3 - 3 * kS45),
                           gp_Pnt(22, 5, 10),
                           gp_Pnt(23, 5, 10),
                           gp_Pnt(10, 0, 0.5)};
  const TopoDS_Shape l = fx::LProfile();
  const QVHostBody original = fx::Body(l);
  for (const bool asBSplines : {false, true}) {
    const QVHostBody read = ThroughStep(asBSplines ? ft::Nurbs(l) : l, "fit_l");
    ASSERT_TRUE(read);
    for (const gp_Pnt& p : points) {
      const QVFACE fr = fx::FaceAt(read.get(), p);
      ASSERT_FALSE(fr.IsNull());
      EXPECT_TRUE(ft::SameAnswers(ft::AnswersOf(MILFace(fr)),
                                  ft::AnswersOf(MILFace(fx::FaceAt(original.get(), p))), kFitTol))
          << (asBSplines ? "B-spline L" : "L") << " at " << p.X() << " " << p.Z();
    }
  }
}

// Fit tolerance of MILControls for the scope.
class FitToleranceScope {
 public:
  explicit FitToleranceScope(double tol) : previous_(MILControls::GetFitTolerance()) {
    MILControls::SetFitTolerance(tol);
  }
  ~FitToleranceScope() { MILControls::SetFitTolerance(previous_); }
  FitToleranceScope(const FitToleranceScope&) = delete;
  FitToleranceScope& operator=(const FitToleranceScope&) = delete;

 private:
  double previous_;
};

struct SplineCounts {
  int splines = 0, cylinders = 0, cones = 0, planes = 0;
};

SplineCounts CountFittedSplines(const char* path) {
  SplineCounts n;
  const QVHostBody body(path);
  for (qv::FaceRec* rec : qv::BodyRecOf(body.get())->ctx->Faces()) {
    const QVFACE f(rec);
    if (ft::StoredType(f) != GeomAbs_BSplineSurface) continue;
    ++n.splines;
    const ft::Answers a = ft::AnswersOf(MILFace(f));
    if (a.simplified == 0) ++n.planes;
    if (a.simplified == 1) ++(a.s2 == 0.0 ? n.cylinders : n.cones);
  }
  return n;
}

// The tray's 237 B-spline faces are the walls of vent slots through the 1.6 mm sheet, written as
// cubic B-spline extrusions of arcs. Only some lie within 1e-4 of a circle: most of the large
// arcs are approximated to between 1e-4 and 1e-3 (their centres scatter by tenths of a
// millimetre), so far more of them fit at 1e-3. The bounds are conservative.
TEST(StepFit, BottomTrayVentWalls) {
  const std::string path = std::string(ZQV_CORPUS_DIR) + "/thelio-bottom-tray.step";
  if (!std::ifstream(path)) GTEST_SKIP() << "corpus part missing: " << path;
  const struct {
    double tol;
    int minCylinders;
  } runs[] = {{1e-4, 20}, {1e-3, 100}};
  for (const auto& run : runs) {
    const FitToleranceScope scope(run.tol);
    const SplineCounts n = CountFittedSplines(path.c_str());
    std::cout << "thelio-bottom-tray fit tolerance " << run.tol << ": " << n.splines
              << " B-spline faces, " << n.cylinders << " cylinders, " << n.cones << " cones, "
              << n.planes << " planes" << std::endl;
    EXPECT_EQ(n.splines, 237);
    EXPECT_GE(n.cylinders, run.minCylinders) << "fit tolerance " << run.tol;
  }
}

}  // namespace
