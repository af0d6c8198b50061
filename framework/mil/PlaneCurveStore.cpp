#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include "framework/mil/PlaneCurveStore_occt.h"
#include "framework/mil/QVGuard_occt.h"

namespace qv {

void PlaneCurveStore::Store(const TopTools_IndexedMapOfShape& faces) {
  BRep_Builder builder;
  for (int i = 1; i <= faces.Extent(); ++i) {
    const TopoDS_Face& face = TopoDS::Face(faces(i));
    for (TopExp_Explorer ex(face, TopAbs_EDGE); ex.More(); ex.Next()) {
      const TopoDS_Edge& edge = TopoDS::Edge(ex.Current());
      double first = 0.0, last = 0.0, from = 0.0, to = 0.0;
      Standard_Boolean stored = Standard_True;
      const Handle(Geom2d_Curve) c = BRep_Tool::CurveOnSurface(edge, face, first, last, &stored);
      if (stored || c.IsNull()) continue;
      BRep_Tool::Range(edge, from, to);
      if (first != from || last != to) continue;
      builder.UpdateEdge(edge, c, face, BRep_Tool::Tolerance(edge));
      stored_.push_back({edge, face, c});
    }
  }
}

void PlaneCurveStore::Release() {
  Guarded(0, [&] {
    BRep_Builder builder;
    for (const Stored& s : stored_) {
      double first = 0.0, last = 0.0;
      Standard_Boolean stored = Standard_False;
      if (BRep_Tool::CurveOnSurface(s.edge, s.face, first, last, &stored) == s.curve && stored)
        builder.UpdateEdge(s.edge, Handle(Geom2d_Curve)(), s.face, BRep_Tool::Tolerance(s.edge));
    }
    return 0;
  });
  stored_.clear();
}

}  // namespace qv
