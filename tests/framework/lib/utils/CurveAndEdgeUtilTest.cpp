// Offset curves (parallel lines, coaxial arcs, pairs that are not offsets) and the mid-edge
// convexity of an edge.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/host/QVHost.h"
#include "framework/lib/QVCurveUtil.h"
#include "framework/lib/QVEdgeUtil.h"
#include "framework/mil/QVHandles_occt.h"
#include "tests/fixtures/Fixtures.h"
#include "tests/framework/lib/LibTestShapes.h"

namespace {

TEST(AreCurvesOffset, OffsetAndNonOffsetPairs) {
  // Default L: t 1, inner radius 2 about the axis (20, y, 3), width 10.
  QVHostBody l = fx::Body(fx::LProfile());
  QVHostBody plate = fx::Body(fx::Plate());
  // The lines differ in length and start at different x, 0 to 10 against 3 to 30, so neither their
  // ends nor their middles line up. Only the distance of 5 in y counts.
  const TopoDS_Shape shortLine = BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0)).Edge();
  const TopoDS_Shape longLine = BRepBuilderAPI_MakeEdge(gp_Pnt(3, 5, 0), gp_Pnt(30, 5, 0)).Edge();
  QVHostBody lines = fx::Body(lt::Compound({shortLine, longLine}));
  // The cosine of 45 degrees, used to reach the middle of each bend arc. The inner point is about
  // (21.414, 0, 1.586), which is 2 from the axis at x = 20, z = 3; the outer one is 3 from it.
  const double s = std::sqrt(0.5);
  const QVEDGE innerArc0 = fx::EdgeAt(l.get(), gp_Pnt(20 + 2 * s, 0, 3 - 2 * s));
  const QVEDGE outerArc0 = fx::EdgeAt(l.get(), gp_Pnt(20 + 3 * s, 0, 3 - 3 * s));
  // The outer arc at the far end of the width: 1 in radius and 10 along the axis, hence the
  // expected hypot(1, 10), about 10.05.
  const QVEDGE outerArc10 = fx::EdgeAt(l.get(), gp_Pnt(20 + 3 * s, 10, 3 - 3 * s));
  const QVEDGE topFront = fx::EdgeAt(plate.get(), gp_Pnt(20, 0, 1));
  const QVEDGE bottomFront = fx::EdgeAt(plate.get(), gp_Pnt(20, 0, 0));
  const QVEDGE topBack = fx::EdgeAt(plate.get(), gp_Pnt(20, 30, 1));
  const QVEDGE topLeft = fx::EdgeAt(plate.get(), gp_Pnt(0, 15, 1));
  struct Case {
    const char* name;
    QVEDGE e1, e2;
    int offsetting;
    double offset;
  } cases[] = {
      {"plate top and bottom front edges", topFront, bottomFront, 1, 1.0},
      {"plate front and back top edges", topFront, topBack, 1, 30.0},
      {"parallel lines of lengths 10 and 27", qv::EdgeOf(lines.get(), shortLine),
       qv::EdgeOf(lines.get(), longLine), 1, 5.0},
      {"inner and outer bend arcs (r and r + t)", innerArc0, outerArc0, 1, 1.0},
      {"coaxial arcs at both ends of the bend", innerArc0, outerArc10, 1, std::hypot(1.0, 10.0)},
      {"an edge and itself", outerArc0, outerArc0, 1, 0.0},
      {"perpendicular lines", topFront, topLeft, 0, 0.0},
      {"line and arc", topFront, innerArc0, 0, 0.0},
      {"null edge", topFront, QVEDGE(), 0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_FALSE(c.e1.IsNull());
    // A value no row expects. Both calls share the variable, so finding -7 afterwards shows that
    // neither order of the edges wrote to it.
    double offset = -7.0;
    EXPECT_EQ(QVCurveUtil::AreCurvesOffset(c.e1, c.e2, offset, QV_RESABS), c.offsetting);
    EXPECT_EQ(QVCurveUtil::AreCurvesOffset(c.e2, c.e1, offset, QV_RESABS), c.offsetting);
    EXPECT_NEAR(offset, c.offsetting ? c.offset : -7.0, 1e-9);  // untouched on failure
  }
}

TEST(AreCurvesOffset, ToleranceIsStrict) {
  QVHostBody plate = fx::Body(fx::Plate());
  // The same pair passes with an offset of 1 in the table above, so here only the tolerance can
  // turn the answer to 0.
  const QVEDGE a = fx::EdgeAt(plate.get(), gp_Pnt(20, 0, 1)),
               b = fx::EdgeAt(plate.get(), gp_Pnt(20, 0, 0));
  double offset = 0.0;
  EXPECT_EQ(QVCurveUtil::AreCurvesOffset(a, b, offset, 0.0), 0);  // spread 0 is not below 0
}

TEST(GetMidConvexity, PlateEdgeAndNullEdge) {
  QVHostBody plate = fx::Body(fx::Plate());
  double angle = -1.0;
  EXPECT_EQ(QVEdgeUtil::GetMidConvexity(fx::EdgeAt(plate.get(), gp_Pnt(20, 0, 1)), angle), 0);
  EXPECT_NEAR(angle, QV_PI_by_2, 1e-9);
  // Runs after the plate edge on purpose: angle still holds a right angle, so the exact 0.0 below
  // must have been written by the null edge call. AreCurvesOffset, in contrast, leaves its output
  // alone on failure.
  EXPECT_EQ(QVEdgeUtil::GetMidConvexity(QVEDGE(), angle), 8);
  EXPECT_EQ(angle, 0.0);
}

}  // namespace
