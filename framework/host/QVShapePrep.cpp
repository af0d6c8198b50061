// Preparing an imported shape: closed shells outside solids become solids, optional healing,
// and the counts that tell the user what a file held.
#include <BRepBuilderAPI_MakeSolid.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <ShapeFix_Shape.hxx>
#include <ShapeFix_Solid.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Shell.hxx>

#include "framework/host/QVShapePrep_occt.h"
#include "framework/mil/QVGuard_occt.h"

namespace qv {
namespace {

// Counts distinct sub-shapes: the map takes the same shape once, whatever its orientation, so an
// edge shared by two faces counts once.
int Count(const TopoDS_Shape& shape, TopAbs_ShapeEnum kind) {
  TopTools_IndexedMapOfShape map;
  TopExp::MapShapes(shape, kind, map);
  return map.Extent();
}

bool HasClosedFreeShell(const TopoDS_Shape& shape) {
  // The third argument makes the explorer pass over shells inside solids, so only free ones are
  // tested.
  for (TopExp_Explorer ex(shape, TopAbs_SHELL, TopAbs_SOLID); ex.More(); ex.Next())
    if (BRep_Tool::IsClosed(ex.Current())) return true;
  return false;
}

// A solid bounded by the closed shell, its faces turned so that their normals point out; the
// shell itself when no solid can be made.
TopoDS_Shape SolidOfShell(const TopoDS_Shell& shell) {
  BRepBuilderAPI_MakeSolid make(shell);
  if (!make.IsDone()) return shell;
  ShapeFix_Solid fix(make.Solid());
  fix.Perform();
  // When the fix yields no solid, the one made above is kept, its faces as they were.
  return fix.Solid().IsNull() ? TopoDS_Shape(make.Solid()) : fix.Solid();
}

// Gathers solids, then shells outside solids, then faces outside shells, so that no face comes in
// again beside its owner. Nested compounds are flattened into one level.
TopoDS_Shape Rebuild(const TopoDS_Shape& shape) {
  BRep_Builder builder;
  TopoDS_Compound result;
  builder.MakeCompound(result);
  int parts = 0;
  TopoDS_Shape last;
  auto add = [&](const TopoDS_Shape& s) {
    builder.Add(result, s);
    last = s;
    ++parts;
  };
  for (TopExp_Explorer ex(shape, TopAbs_SOLID); ex.More(); ex.Next()) add(ex.Current());
  for (TopExp_Explorer ex(shape, TopAbs_SHELL, TopAbs_SOLID); ex.More(); ex.Next()) {
    const TopoDS_Shell& shell = TopoDS::Shell(ex.Current());
    add(BRep_Tool::IsClosed(shell) ? SolidOfShell(shell) : TopoDS_Shape(shell));
  }
  for (TopExp_Explorer ex(shape, TopAbs_FACE, TopAbs_SHELL); ex.More(); ex.Next())
    add(ex.Current());
  // A single part is returned bare: one closed shell gives a solid, not a compound holding one.
  return parts == 1 ? last : TopoDS_Shape(result);
}

}  // namespace

TopoDS_Shape CloseFreeShells(const TopoDS_Shape& shape) {
  // Testing first keeps a shape with no closed free shell in its own structure, which Rebuild
  // would flatten. A kernel failure also gives back the input.
  return Guarded(shape, [&] { return HasClosedFreeShell(shape) ? Rebuild(shape) : shape; });
}

TopoDS_Shape HealShape(const TopoDS_Shape& shape) {
  return Guarded(shape, [&] {
    ShapeFix_Shape fix(shape);
    fix.Perform();
    return fix.Shape().IsNull() ? shape : fix.Shape();
  });
}

int CountFaces(const TopoDS_Shape& shape) { return Count(shape, TopAbs_FACE); }

// Kinds are counted at every level, not just the outermost: a plain box reads "1 solid, 1 shell, 6
// faces, 6 wires, 12 edges, 8 vertices".
std::string DescribeContents(const TopoDS_Shape& shape) {
  static const struct {
    TopAbs_ShapeEnum kind;
    const char* one;
    const char* many;
  } kinds[] = {{TopAbs_SOLID, "solid", "solids"}, {TopAbs_SHELL, "shell", "shells"},
               {TopAbs_FACE, "face", "faces"},    {TopAbs_WIRE, "wire", "wires"},
               {TopAbs_EDGE, "edge", "edges"},    {TopAbs_VERTEX, "vertex", "vertices"}};
  std::string text;
  for (const auto& k : kinds) {
    // A null shape counts zero of each kind and so ends as "nothing".
    const int n = shape.IsNull() ? 0 : Count(shape, k.kind);
    if (n == 0) continue;
    if (!text.empty()) text += ", ";
    text += std::to_string(n) + " " + (n == 1 ? k.one : k.many);
  }
  return text.empty() ? "nothing" : text;
}

}  // namespace qv
