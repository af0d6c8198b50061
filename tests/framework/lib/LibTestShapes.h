#pragma once
// Small shapes and list helpers of the main-library tests (regions, merged faces, utilities).
#include <BRepAlgoAPI_Splitter.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_Sewing.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Builder.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Pln.hxx>
#include <initializer_list>
#include <vector>

#include "foundation/LumoList.h"
#include "framework/mil/MILEntList.h"
#include "framework/mil/MODBody.h"
#include "framework/mil/MODCoedge.h"
#include "framework/mil/MODEdge.h"
#include "framework/mil/MODFace.h"
#include "tests/fixtures/FaceLists.h"
#include "tests/fixtures/FixtureUtil.h"

namespace lt {

inline TopoDS_Shape Box(const gp_Pnt& lo, const gp_Pnt& hi) {
  return BRepPrimAPI_MakeBox(lo, hi).Shape();
}

using fx::Compound;

// The planar rectangle x in [x0, x1], y in [y0, y1] at height z, normal +Z.
inline TopoDS_Face Rectangle(double x0, double y0, double x1, double y1, double z = 0.0) {
  return BRepBuilderAPI_MakeFace(gp_Pln(gp_Pnt(0, 0, z), gp::DZ()), x0, x1, y0, y1).Face();
}

// The faces sewn into one sheet (edges within tol become one edge).
inline TopoDS_Shape Sewn(std::initializer_list<TopoDS_Shape> faces, double tol = 1e-6) {
  BRepBuilderAPI_Sewing sewing(tol);
  for (const TopoDS_Shape& f : faces) sewing.Add(f);
  sewing.Perform();
  return sewing.SewedShape();
}

// The shape split by the tools (general fuse: faces are cut where tools lie on them).
inline TopoDS_Shape SplitBy(const TopoDS_Shape& shape, std::initializer_list<TopoDS_Shape> tools) {
  BRepAlgoAPI_Splitter splitter;
  TopTools_ListOfShape args, tl;
  args.Append(shape);
  for (const TopoDS_Shape& t : tools) tl.Append(t);
  splitter.SetArguments(args);
  splitter.SetTools(tl);
  splitter.Build();
  return splitter.Shape();
}

template <class E>
std::vector<E> ToVector(const LumoEntList<E>& l) {
  std::vector<E> v;
  for (int i = 0; i < l.Count(); ++i) v.push_back(l[i]);
  return v;
}

inline std::vector<QVFACE> AllFaces(const QVBODY& body) {
  LumoEntList<QVFACE> l;
  MOD_BODY(body).all_faces(l);
  return ToVector(l);
}

inline std::vector<QVCOEDGE> CoedgesOf(const QVFACE& f) {
  LumoEntList<QVCOEDGE> l;
  MOD_FACE(f).all_coedges(l);
  return ToVector(l);
}

// The start and end vertex of a coedge in its own sense.
inline MOD_VERTEX StartVertex(const MOD_COEDGE& c) {
  return c.is_reversed() ? c.edge().end_vertex() : c.edge().start_vertex();
}
inline MOD_VERTEX EndVertex(const MOD_COEDGE& c) {
  return c.is_reversed() ? c.edge().start_vertex() : c.edge().end_vertex();
}

}  // namespace lt
