// The kernel's validity check of a loaded shape. The full check is BRepCheck_Analyzer; the
// default one runs the same checkers but the two that classify and intersect the wires of a face
// with each other (quadratic in the wires: on a face of a few hundred holes they cost more
// than the rest together), face by face in parallel.
#include <BRepCheck.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepCheck_Edge.hxx>
#include <BRepCheck_Face.hxx>
#include <BRepCheck_ListOfStatus.hxx>
#include <BRepCheck_Result.hxx>
#include <BRepCheck_Shell.hxx>
#include <BRepCheck_Vertex.hxx>
#include <BRepCheck_Wire.hxx>
#include <OSD_Parallel.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>
#include <exception>
#include <sstream>
#include <vector>

#include "framework/host/QVBodyCheck_occt.h"
#include "framework/mil/QVGuard_occt.h"
#include "framework/mil/SubShapeMaps_occt.h"

namespace qv {
namespace {

// The first status of the list that is not "no error", printed; empty when there is none.
std::string FirstError(const BRepCheck_ListOfStatus& statuses) {
  for (const BRepCheck_Status status : statuses)
    if (status != BRepCheck_NoError) {
      std::ostringstream text;
      BRepCheck::Print(status, text);
      std::string said = text.str();
      while (!said.empty() && (said.back() == '\n' || said.back() == ' ')) said.pop_back();
      return said;
    }
  return {};
}

// The first error of a checked sub-shape, on its own or in one of its contexts.
std::string FirstError(const Handle(BRepCheck_Result) & result) {
  if (result.IsNull()) return {};
  std::string error = FirstError(result->Status());
  for (result->InitContextIterator(); error.empty() && result->MoreShapeInContext();
       result->NextShapeInContext())
    error = FirstError(result->StatusOnShape());
  return error;
}

// "kind index: error", or empty when there is no error.
std::string Named(const char* kind, int index, const std::string& error) {
  return error.empty() ? error : std::string(kind) + " " + std::to_string(index) + ": " + error;
}

struct Maps {
  explicit Maps(const TopoDS_Shape& shape) { MapSubShapes(shape, vertices, edges, faces); }
  TopTools_IndexedMapOfShape vertices, edges, faces;
};

// The vertices of the edge on its curves (the ends of its range).
std::string VertexError(const TopoDS_Shape& edge, const Maps& maps) {
  for (TopExp_Explorer v(edge, TopAbs_VERTEX); v.More(); v.Next()) {
    Handle(BRepCheck_Vertex) vertex = new BRepCheck_Vertex(TopoDS::Vertex(v.Current()));
    vertex->InContext(edge);
    const std::string error =
        Named("vertex", maps.vertices.FindIndex(v.Current()), FirstError(vertex));
    if (!error.empty()) return error;
  }
  return {};
}

// The face, its wires and its edges in it, with their vertices.
std::string FaceError(const TopoDS_Face& face, int index, const Maps& maps) {
  std::string error = Named("face", index, FirstError(new BRepCheck_Face(face)));
  for (TopExp_Explorer w(face, TopAbs_WIRE); error.empty() && w.More(); w.Next()) {
    Handle(BRepCheck_Wire) wire = new BRepCheck_Wire(TopoDS::Wire(w.Current()));
    wire->InContext(face);
    error = Named("face", index, FirstError(wire));
  }
  for (TopExp_Explorer e(face, TopAbs_EDGE); error.empty() && e.More(); e.Next()) {
    Handle(BRepCheck_Edge) edge = new BRepCheck_Edge(TopoDS::Edge(e.Current()));
    edge->InContext(face);
    error = Named("edge", maps.edges.FindIndex(e.Current()), FirstError(edge));
    if (error.empty()) error = VertexError(e.Current(), maps);
  }
  return error;
}

// The shells of the solids, in them (closed and oriented), and the free shells alone.
std::string ShellError(const TopoDS_Shape& shape) {
  int index = 0;
  for (TopExp_Explorer s(shape, TopAbs_SOLID); s.More(); s.Next())
    for (TopExp_Explorer sh(s.Current(), TopAbs_SHELL); sh.More(); sh.Next()) {
      Handle(BRepCheck_Shell) shell = new BRepCheck_Shell(TopoDS::Shell(sh.Current()));
      shell->InContext(s.Current());
      const std::string error = Named("shell", ++index, FirstError(shell));
      if (!error.empty()) return error;
    }
  for (TopExp_Explorer sh(shape, TopAbs_SHELL, TopAbs_SOLID); sh.More(); sh.Next()) {
    const std::string error =
        Named("shell", ++index, FirstError(new BRepCheck_Shell(TopoDS::Shell(sh.Current()))));
    if (!error.empty()) return error;
  }
  return {};
}

// The vertices on their own, then the faces, then the shells: the first error in that order.
// All are checked in one parallel pass, the shells (one long task on a large body) first so
// that they run beside the faces rather than after them. A vertex whose check fails in the
// kernel fails the whole check, as it did when the vertices were checked one after the other
// before the faces; a shell check that fails does so only where no vertex or face has an error.
std::string TopologicalError(const TopoDS_Shape& shape) {
  const Maps maps(shape);
  const int vertices = maps.vertices.Extent(), faces = maps.faces.Extent();
  std::vector<std::string> errors(static_cast<size_t>(vertices + faces));
  std::vector<char> failed(static_cast<size_t>(vertices), 0);
  std::string shellError;
  std::exception_ptr shellFailure;
  OSD_Parallel::For(-1, vertices + faces, [&](int i) {
    if (i < 0) {
      try {
        shellError = ShellError(shape);
      } catch (...) {
        shellFailure = std::current_exception();
      }
      return;
    }
    if (i < vertices) {
      failed[i] = Guarded(char(1), [&] {
        errors[i] = Named("vertex", i + 1,
                          FirstError(new BRepCheck_Vertex(TopoDS::Vertex(maps.vertices(i + 1)))));
        return char(0);
      });
      return;
    }
    const int f = i - vertices + 1;
    errors[i] = Guarded(std::string("the check of face ") + std::to_string(f) + " failed",
                        [&] { return FaceError(TopoDS::Face(maps.faces(f)), f, maps); });
  });
  for (int i = 0; i < vertices + faces; ++i) {
    if (i < vertices && failed[i]) throw Standard_Failure("a vertex check failed in the kernel");
    if (!errors[i].empty()) return errors[i];
  }
  if (shellFailure) std::rethrow_exception(shellFailure);
  return shellError;
}

// What the analyzer found first, by sub-shape kind and index.
std::string AnalyzerError(const TopoDS_Shape& shape) {
  const BRepCheck_Analyzer analyzer(shape, true, true);
  if (analyzer.IsValid()) return {};
  static const struct {
    TopAbs_ShapeEnum kind;
    const char* name;
  } kinds[] = {{TopAbs_VERTEX, "vertex"}, {TopAbs_EDGE, "edge"},   {TopAbs_WIRE, "wire"},
               {TopAbs_FACE, "face"},     {TopAbs_SHELL, "shell"}, {TopAbs_SOLID, "solid"}};
  for (const auto& k : kinds) {
    TopTools_IndexedMapOfShape shapes;
    TopExp::MapShapes(shape, k.kind, shapes);
    for (int i = 1; i <= shapes.Extent(); ++i) {
      const std::string error = Named(k.name, i, FirstError(analyzer.Result(shapes(i))));
      if (!error.empty()) return error;
    }
  }
  return "invalid";
}

}  // namespace

std::string FirstInvalidity(const TopoDS_Shape& shape, bool full) {
  return Guarded(std::string("the validity check failed"),
                 [&] { return full ? AnalyzerError(shape) : TopologicalError(shape); });
}

}  // namespace qv
