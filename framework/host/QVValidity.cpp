// The kernel's validity check of a loaded shape. The full check is BRepCheck_Analyzer; the
// default one runs the same checkers but the two that classify and intersect the wires of a face
// with each other (quadratic in the wires: on a face of a few hundred holes they cost more
// than the rest together), in parallel: vertices, faces and the wires of faces of many wires.
#include <BRepAdaptor_Surface.hxx>
#include <BRepCheck.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepCheck_Edge.hxx>
#include <BRepCheck_Face.hxx>
#include <BRepCheck_ListOfStatus.hxx>
#include <BRepCheck_Result.hxx>
#include <BRepCheck_Shell.hxx>
#include <BRepCheck_Vertex.hxx>
#include <BRepCheck_Wire.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <OSD_Parallel.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>
#include <exception>
#include <sstream>
#include <vector>

#include "framework/host/QVBodyCheck_occt.h"
#include "framework/host/QVItemChecks_occt.h"
#include "framework/host/QVPlainShell_occt.h"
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

// The vertices of the edge on its curves (the ends of its range). The check asks the edge's own
// curves only, so it is made once per edge, whichever face the edge is met in.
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

// The wire in its face.
std::string WireError(const TopoDS_Shape& wire, const TopoDS_Face& face, int index) {
  Handle(BRepCheck_Wire) check = new BRepCheck_Wire(TopoDS::Wire(wire));
  check->InContext(face);
  return Named("face", index, FirstError(check));
}

// The edges of `of` (the face or one of its wires) in the face, each with its vertices.
std::string EdgeError(const TopoDS_Shape& of, const TopoDS_Face& face, const Maps& maps,
                      const ItemChecks& ends) {
  std::string error;
  for (TopExp_Explorer e(of, TopAbs_EDGE); error.empty() && e.More(); e.Next()) {
    Handle(BRepCheck_Edge) edge = new BRepCheck_Edge(TopoDS::Edge(e.Current()));
    edge->InContext(face);
    const int index = maps.edges.FindIndex(e.Current());
    error = Named("edge", index, FirstError(edge));
    if (!error.empty()) break;
    // An edge the maps do not hold has no checked ends: they are checked here.
    if (index == 0) {
      error = VertexError(e.Current(), maps);
      continue;
    }
    if (ends.failed[index - 1]) throw Standard_Failure("the check of an edge's ends failed");
    error = ends.problems[index - 1];
  }
  return error;
}

// A face, or one wire of a face, to check. A face of several wires and nothing else is checked
// wire by wire, beside the check of the face itself, so that a face of a hundred holes is not
// one long piece of the parallel pass. The kernel's checks of an edge and of a wire in a face
// first seek it through the whole face, and the wire's check also walks every edge of the face
// for seams, and on cones and B-spline or Bezier surfaces takes the face's bounds from all its
// wires: a face of hundreds of edges costs the square of them. A piece is therefore checked in
// a face of its wire alone (same surface, place and orientation), where the answers are the
// same: the edges always, the wire where the face has no seam and not such a surface.
struct FacePiece {
  int face;
  TopoDS_Face part;         // null: the face on its own, or all of it when not checked by wires
  TopoDS_Shape wire;        // the wire, in the face as in `part`
  bool wireInPart = false;  // the wire's check gives the same answer in `part`
  bool wholeFace = false;   // the face's own piece holds all of the face
};

bool ByWires(const TopoDS_Shape& face) {
  if (face.NbChildren() < 2) return false;
  for (TopoDS_Iterator w(face); w.More(); w.Next())
    if (w.Value().ShapeType() != TopAbs_WIRE) return false;
  return true;
}

// Whether the check of a wire of the face looks at nothing of the face but its surface; false
// also where the face cannot tell (no surface).
bool WiresStandAlone(const TopoDS_Face& face) {
  return Guarded(false, [&] {
    const GeomAbs_SurfaceType type = BRepAdaptor_Surface(face, Standard_False).GetType();
    if (type == GeomAbs_Cone || type == GeomAbs_BSplineSurface || type == GeomAbs_BezierSurface)
      return false;
    for (TopExp_Explorer e(face, TopAbs_EDGE); e.More(); e.Next())
      if (BRep_Tool::IsClosed(TopoDS::Edge(e.Current()), face)) return false;
    return true;
  });
}

std::vector<FacePiece> FacePieces(const Maps& maps) {
  std::vector<FacePiece> pieces;
  BRep_Builder builder;
  for (int f = 1; f <= maps.faces.Extent(); ++f) {
    const TopoDS_Face& face = TopoDS::Face(maps.faces(f));
    pieces.push_back({f, TopoDS_Face(), TopoDS_Shape(), false, !ByWires(face)});
    if (pieces.back().wholeFace) continue;
    const bool standAlone = WiresStandAlone(face);
    for (TopoDS_Iterator w(face); w.More(); w.Next()) {
      TopoDS_Face part = TopoDS::Face(face.EmptyCopied());
      builder.Add(part, w.Value());
      pieces.push_back({f, part, w.Value(), standAlone});
    }
  }
  return pieces;
}

// The errors of a piece: of the face itself, of its wires, of its edges. Together over the
// pieces of a face, in their order, they are what the face, then its wires, then its edges
// show.
struct PieceErrors {
  std::string face, wire, edge;
};

PieceErrors CheckPiece(const FacePiece& piece, const Maps& maps, const ItemChecks& ends) {
  const TopoDS_Face& face = TopoDS::Face(maps.faces(piece.face));
  const std::string failed = "the check of face " + std::to_string(piece.face) + " failed";
  PieceErrors errors;
  // A check that fails in the kernel stands for its error at its place in the order.
  const auto check = [&](std::string& error, auto&& run) { error = Guarded(failed, run); };
  if (piece.part.IsNull()) {
    check(errors.face,
          [&] { return Named("face", piece.face, FirstError(new BRepCheck_Face(face))); });
    if (!errors.face.empty() || !piece.wholeFace) return errors;
    check(errors.wire, [&] {
      std::string error;
      for (TopExp_Explorer w(face, TopAbs_WIRE); error.empty() && w.More(); w.Next())
        error = WireError(w.Current(), face, piece.face);
      return error;
    });
    if (errors.wire.empty()) check(errors.edge, [&] { return EdgeError(face, face, maps, ends); });
    return errors;
  }
  const TopoDS_Face& wireFace = piece.wireInPart ? piece.part : face;
  check(errors.wire, [&] { return WireError(piece.wire, wireFace, piece.face); });
  if (errors.wire.empty())
    check(errors.edge, [&] { return EdgeError(piece.wire, piece.part, maps, ends); });
  return errors;
}

// The first error of the face whose pieces start at `first`, and the piece after them.
std::string FaceError(const std::vector<FacePiece>& pieces, const std::vector<PieceErrors>& errors,
                      size_t& first) {
  size_t end = first;
  while (end < pieces.size() && pieces[end].face == pieces[first].face) ++end;
  std::string error;
  for (std::string PieceErrors::*kind :
       {&PieceErrors::face, &PieceErrors::wire, &PieceErrors::edge})
    for (size_t i = first; error.empty() && i < end; ++i) error = errors[i].*kind;
  first = end;
  return error;
}

// The shells of the solids, in them (closed and oriented), and the free shells alone.
std::string ShellError(const TopoDS_Shape& shape) {
  int index = 0;
  for (TopExp_Explorer s(shape, TopAbs_SOLID); s.More(); s.Next())
    for (TopExp_Explorer sh(s.Current(), TopAbs_SHELL); sh.More(); sh.Next()) {
      ++index;
      if (IsPlainClosedShell(sh.Current())) continue;
      Handle(BRepCheck_Shell) shell = new BRepCheck_Shell(TopoDS::Shell(sh.Current()));
      shell->InContext(s.Current());
      const std::string error = Named("shell", index, FirstError(shell));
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
// The vertices are checked side by side first, then the ends of the edges; then the pieces of
// the faces and the shells in one parallel pass, the shells first so that they run beside the faces
// rather than after them. A vertex whose check fails in the kernel fails the whole check, as it
// did when the vertices were checked one after the other before the faces; a shell check that
// fails does so only where no vertex or face has an error.
std::string TopologicalError(const TopoDS_Shape& shape) {
  const Maps maps(shape);
  const std::string vertexError = FirstProblem(
      CheckItems(maps.vertices.Extent(), 64,
                 [&](int i) {
                   return FirstError(new BRepCheck_Vertex(TopoDS::Vertex(maps.vertices(i + 1))));
                 }),
      "vertex");
  if (!vertexError.empty()) return vertexError;
  const ItemChecks ends = CheckItems(maps.edges.Extent(), 16,
                                     [&](int e) { return VertexError(maps.edges(e + 1), maps); });
  const std::vector<FacePiece> pieces = FacePieces(maps);
  std::vector<PieceErrors> pieceErrors(pieces.size());
  std::string shellError;
  std::exception_ptr shellFailure;
  OSD_Parallel::For(-1, static_cast<int>(pieces.size()), [&](int i) {
    if (i >= 0) {
      pieceErrors[i] = CheckPiece(pieces[i], maps, ends);
      return;
    }
    try {
      shellError = ShellError(shape);
    } catch (...) {
      shellFailure = std::current_exception();
    }
  });
  for (size_t first = 0; first < pieces.size();) {
    const std::string error = FaceError(pieces, pieceErrors, first);
    if (!error.empty()) return error;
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
