// Sound values of a shape: what could turn the kernel's algorithms into a crash (null curves,
// non-finite values) or an endless loop (ranges of 1e308, null directions) is found before any
// of them runs.
#include <BRep_Tool.hxx>
#include <Geom2d_Curve.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <NCollection_IncAllocator.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Vertex.hxx>
#include <cmath>

#include "framework/host/QVBodyCheck_occt.h"
#include "framework/host/QVItemChecks_occt.h"
#include "framework/mil/QVGuard_occt.h"
#include "framework/mil/SubShapeMaps_occt.h"
#include "framework/util/QVConstants.h"

namespace qv {
namespace {

constexpr double kModelSpace = 1e8;  // mm: no coordinate, radius or parameter lies beyond

bool Sound(double x) { return std::isfinite(x) && std::fabs(x) <= kModelSpace; }
bool Sound(const gp_XYZ& p) { return Sound(p.X()) && Sound(p.Y()) && Sound(p.Z()); }
bool Sound(const gp_XY& p) { return Sound(p.X()) && Sound(p.Y()); }
bool SoundDirection(const gp_Dir& d) { return Sound(d.XYZ()) && d.XYZ().Modulus() > 0.5; }
bool SoundAxes(const gp_Ax3& a) {
  return Sound(a.Location().XYZ()) && SoundDirection(a.Direction()) &&
         SoundDirection(a.XDirection()) && SoundDirection(a.YDirection());
}
bool SoundRadius(double r) { return Sound(r) && r > 0.0; }

bool SoundPoles(const TColgp_Array1OfPnt& poles) {
  for (int i = poles.Lower(); i <= poles.Upper(); ++i)
    if (!Sound(poles(i).XYZ())) return false;
  return true;
}

bool SoundPoles(const TColgp_Array2OfPnt& poles) {
  for (int i = poles.LowerRow(); i <= poles.UpperRow(); ++i)
    for (int j = poles.LowerCol(); j <= poles.UpperCol(); ++j)
      if (!Sound(poles(i, j).XYZ())) return false;
  return true;
}

// What is unsound in the curve over [first, last], or empty.
std::string CurveProblem(const Handle(Geom_Curve) & curve, double first, double last) {
  if (!Sound(first) || !Sound(last) || !(first < last))
    return "parameter range not finite, empty or beyond 1e+08";
  const GeomAdaptor_Curve c(curve, first, last);
  switch (c.GetType()) {
    case GeomAbs_Line:
      if (!SoundDirection(c.Line().Direction())) return "line without a finite direction";
      break;
    case GeomAbs_Circle:
      if (!SoundRadius(c.Circle().Radius()) || !SoundAxes(gp_Ax3(c.Circle().Position())))
        return "circle without a positive finite radius or finite axes";
      break;
    case GeomAbs_Ellipse:
      if (!SoundRadius(c.Ellipse().MinorRadius()) || !SoundRadius(c.Ellipse().MajorRadius()))
        return "ellipse without positive finite radii";
      break;
    case GeomAbs_BSplineCurve:
      if (!SoundPoles(c.BSpline()->Poles())) return "B-spline pole not finite";
      break;
    default:
      break;
  }
  for (double t : {first, 0.5 * (first + last), last})
    if (!Sound(curve->Value(t).XYZ())) return "curve point not finite or beyond 1e+08";
  return {};
}

// What is unsound in the surface itself, or empty.
std::string SurfaceProblem(const Handle(Geom_Surface) & surface) {
  const GeomAdaptor_Surface s(surface);
  switch (s.GetType()) {
    case GeomAbs_Plane:
      if (!SoundAxes(s.Plane().Position())) return "plane without finite axes";
      break;
    case GeomAbs_Cylinder:
      if (!SoundRadius(s.Cylinder().Radius()) || !SoundAxes(s.Cylinder().Position()))
        return "cylinder without a positive finite radius or finite axes";
      break;
    case GeomAbs_Cone:
      if (!Sound(s.Cone().RefRadius()) || s.Cone().RefRadius() < 0.0 ||
          !(std::fabs(s.Cone().SemiAngle()) > 0.0 &&
            std::fabs(s.Cone().SemiAngle()) < QV_PI_by_2) ||
          !SoundAxes(s.Cone().Position()))
        return "cone without a finite radius, a proper angle or finite axes";
      break;
    case GeomAbs_Sphere:
      if (!SoundRadius(s.Sphere().Radius()) || !SoundAxes(s.Sphere().Position()))
        return "sphere without a positive finite radius or finite axes";
      break;
    case GeomAbs_Torus:
      if (!SoundRadius(s.Torus().MajorRadius()) || !SoundRadius(s.Torus().MinorRadius()) ||
          !SoundAxes(s.Torus().Position()))
        return "torus without positive finite radii or finite axes";
      break;
    case GeomAbs_BSplineSurface:
      if (!SoundPoles(s.BSpline()->Poles())) return "B-spline pole not finite";
      break;
    default:
      break;
  }
  return {};
}

std::string EdgeProblem(const TopoDS_Edge& edge) {
  if (BRep_Tool::Degenerated(edge)) return {};
  double first = 0.0, last = 0.0;
  const Handle(Geom_Curve) curve = BRep_Tool::Curve(edge, first, last);
  if (curve.IsNull()) return "no 3D curve";
  return CurveProblem(curve, first, last);
}

// What can be unsound in the curve of an edge on a face.
enum class PcurveFault { kNone, kMissing, kRange, kPoint };

// The first fault of the curve of the edge on the face: missing, an unsound range, an unsound
// end (on the surface too).
PcurveFault PcurveProblem(const TopoDS_Edge& edge, const TopoDS_Face& face,
                          const Handle(Geom_Surface) & surface) {
  double first = 0.0, last = 0.0;
  const Handle(Geom2d_Curve) pcurve = BRep_Tool::CurveOnSurface(edge, face, first, last);
  if (pcurve.IsNull()) return PcurveFault::kMissing;
  if (!Sound(first) || !Sound(last)) return PcurveFault::kRange;
  for (double t : {first, last}) {
    const gp_Pnt2d uv = pcurve->Value(t);
    if (!Sound(uv.XY()) || !Sound(surface->Value(uv.X(), uv.Y()).XYZ())) return PcurveFault::kPoint;
  }
  return PcurveFault::kNone;
}

// What is unsound in the face or the curves of its edges on it, or empty; `edges` numbers them.
std::string FaceProblem(const TopoDS_Face& face, const TopTools_IndexedMapOfShape& edges) {
  const Handle(Geom_Surface) surface = BRep_Tool::Surface(face);
  if (surface.IsNull()) return "no surface";
  const std::string problem = SurfaceProblem(surface);
  if (!problem.empty()) return problem;
  for (TopExp_Explorer ex(face, TopAbs_EDGE); ex.More(); ex.Next()) {
    const TopoDS_Edge& edge = TopoDS::Edge(ex.Current());
    const PcurveFault fault = PcurveProblem(edge, face, surface);
    if (fault == PcurveFault::kNone) continue;
    // The edge's number is looked up, and the message built, only for a fault.
    const std::string of = " of edge " + std::to_string(edges.FindIndex(edge));
    if (fault == PcurveFault::kMissing) return "no curve" + of + " on it";
    if (fault == PcurveFault::kRange) return "parameter range" + of + " not finite";
    return "curve" + of + " on it not finite or beyond 1e+08";
  }
  return {};
}

// The first problem of the shapes in map order, `check` run on them side by side in runs of
// `grain` shapes.
template <class Check>
std::string FirstOf(const TopTools_IndexedMapOfShape& shapes, const char* kind, int grain,
                    Check check) {
  return FirstProblem(
      CheckItems(shapes.Extent(), grain, [&](int i) { return check(shapes(i + 1)); }), kind);
}

std::string Check(const TopoDS_Shape& shape) {
  // The maps live only for the check: their entries come from one pool, freed at once.
  const Handle(NCollection_IncAllocator) pool = new NCollection_IncAllocator();
  TopTools_IndexedMapOfShape vertices(1, pool), edges(1, pool), faces(1, pool);
  MapSubShapes(shape, vertices, edges, faces);
  std::string problem = FirstOf(vertices, "vertex", 64, [](const TopoDS_Shape& v) {
    const TopoDS_Vertex& vertex = TopoDS::Vertex(v);
    return Sound(BRep_Tool::Pnt(vertex).XYZ()) && Sound(BRep_Tool::Tolerance(vertex))
               ? std::string()
               : std::string("coordinates or tolerance not finite or beyond 1e+08");
  });
  if (problem.empty())
    problem = FirstOf(edges, "edge", 16,
                      [](const TopoDS_Shape& e) { return EdgeProblem(TopoDS::Edge(e)); });
  if (problem.empty())
    problem = FirstOf(faces, "face", 4,
                      [&](const TopoDS_Shape& f) { return FaceProblem(TopoDS::Face(f), edges); });
  return problem;
}

}  // namespace

std::string FirstUnsoundValue(const TopoDS_Shape& shape) {
  return Guarded(std::string("a value the kernel cannot evaluate"), [&] { return Check(shape); });
}

}  // namespace qv
