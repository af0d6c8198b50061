#pragma once
// The per-body context of the framework: one heap record per face, edge, vertex, loop and
// coedge plus one body record, built once from a shape. Records never move and are freed only
// with the context; handles hold their addresses. Layer-internal (Open CASCADE types).
//
// Orders: faces, edges and vertices in TopExp::MapShapes order (identity by IsSame); loops per
// face with the outer wire first, then the others in iterator order; coedges per loop in
// BRepTools_WireExplorer order. Persistent tags are the 1-based map indexes at creation;
// records created by a later modification take the highest tag plus one.
#include <memory>
#include <vector>

#include <BRepTools_History.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>

#include "framework/mil/PlaneCurveStore_occt.h"
#include "framework/mil/QVHandles.h"

namespace qv {

class BodyContext;
struct LoopRec;
struct CoedgeRec;
struct EdgeRec;
struct VertexRec;
// Lazily filled geometric caches, defined by the geometry code.
struct FaceGeomCache;
struct EdgeGeomCache;

struct BodyRec : EntityRec {
  BodyRec() : EntityRec(EntityKind::Body) {}
  BodyContext* ctx = nullptr;
};

struct FaceRec : EntityRec {
  FaceRec() : EntityRec(EntityKind::Face) {}
  BodyContext* ctx = nullptr;
  TopoDS_Face shape;              // as it occurs in its shell: REVERSED flips the normal
  std::vector<LoopRec*> loops;    // outer loop first
  unsigned tag = 0;
  std::shared_ptr<FaceGeomCache> geom;
  // Kept with the loops and rebuilt with them (topology/FaceNeighbours.cpp): the distinct
  // faces across the usable edges in coedge order, the first coedge of this face on an edge
  // shared with each, the positions in that list sorted by face address (for lookups), the
  // distinct usable edges in loop order, the distinct vertices in loop order and the other
  // faces at those vertices, in that order.
  std::vector<QVFACE> neighbours;
  std::vector<CoedgeRec*> firstShared;
  std::vector<unsigned> neighbourOrder;
  std::vector<QVEDGE> edges;
  std::vector<VertexRec*> vertices;
  std::vector<QVFACE> vertexNeighbours;
};

struct EdgeRec : EntityRec {
  EdgeRec() : EntityRec(EntityKind::Edge) {}
  BodyContext* ctx = nullptr;
  TopoDS_Edge shape;
  std::vector<CoedgeRec*> coedges;  // in face index, loop, position order
  std::vector<FaceRec*> faces;      // distinct, face index order
  unsigned tag = 0;
  bool degenerated = false;
  std::shared_ptr<EdgeGeomCache> geom;
};

struct VertexRec : EntityRec {
  VertexRec() : EntityRec(EntityKind::Vertex) {}
  BodyContext* ctx = nullptr;
  TopoDS_Vertex shape;
  std::vector<EdgeRec*> edges;  // distinct, edge index order
  std::vector<FaceRec*> faces;  // distinct, face index order
  unsigned tag = 0;
};

struct LoopRec : EntityRec {
  LoopRec() : EntityRec(EntityKind::Loop) {}
  FaceRec* face = nullptr;
  TopoDS_Wire wire;
  bool isOuter = false;
  std::vector<CoedgeRec*> coedges;
};

struct CoedgeRec : EntityRec {
  CoedgeRec() : EntityRec(EntityKind::Coedge) {}
  LoopRec* loop = nullptr;
  FaceRec* owner = nullptr;  // the loop's face, kept beside the links that lead to it
  EdgeRec* edge = nullptr;
  CoedgeRec* partner = nullptr;  // other use of the edge; null for a free or degenerated edge
  bool nonManifold = false;      // the edge has more than two uses
  int index = 0;                 // position in the loop
  CoedgeRec* next = nullptr;
  CoedgeRec* prev = nullptr;
  TopoDS_Edge orientedEdge;  // the edge as the wire explorer gives it in this face
  FaceRec* face() const { return owner; }
  bool reversed() const { return orientedEdge.Orientation() == TopAbs_REVERSED; }
};

class BodyContext {
public:
  explicit BodyContext(const TopoDS_Shape& shape);
  ~BodyContext();
  BodyContext(const BodyContext&) = delete;
  BodyContext& operator=(const BodyContext&) = delete;

  const TopoDS_Shape& Shape() const { return shape_; }
  BodyRec* Body() { return &body_; }
  // Live records in map order.
  const std::vector<FaceRec*>& Faces() const { return faces_; }
  const std::vector<EdgeRec*>& Edges() const { return edges_; }
  const std::vector<VertexRec*>& Vertices() const { return vertices_; }
  // The live record of a sub-shape (IsSame), or null when the shape is not in this body.
  FaceRec* FindFace(const TopoDS_Shape& face) const;
  EdgeRec* FindEdge(const TopoDS_Shape& edge) const;
  VertexRec* FindVertex(const TopoDS_Shape& vertex) const;
  // 1 when the shape holds no solid.
  bool IsSheet() const;

  // Rebuilds the records after a modification of the shape. A face or edge with one image in
  // the history keeps its record (pointer, tag, attributes) with the new shape; one without
  // image that was not deleted is unchanged; one deleted or split dies (alive = false,
  // attributes deleted). New entities get new records. Loops, coedges, ancestors and caches are
  // rebuilt. The new shape gets no stored curves on planes.
  void Replace(const TopoDS_Shape& newShape, const BRepTools_History& history);
  // Takes the curves on planes that the context stored in the edges out again (PlaneCurveStore).
  // An algorithm that builds a new shape from this one runs after it, so that its result is the
  // one it gives for the shape as it came; so does a writer.
  void ReleasePlaneCurves() { planeCurves_.Release(); }

  // Lifetime: the host holds references; the context is deleted when the last one is released
  // and no framework session is open (else at the close of the last session).
  void AddHostReference() { ++hostRefs_; }
  void ReleaseHostReference();
  int HostReferences() const { return hostRefs_; }

  // Storage for framework services that keep per-body state (merged faces and the like); the
  // slot is deleted with the context.
  std::shared_ptr<void>& ServiceSlot(int id);

private:
  void Build();
  void ClearTopology();
  TopoDS_Shape shape_;
  BodyRec body_;
  TopTools_IndexedMapOfShape faceMap_, edgeMap_, vertexMap_;
  std::vector<FaceRec*> faces_;
  std::vector<EdgeRec*> edges_;
  std::vector<VertexRec*> vertices_;
  std::vector<std::unique_ptr<EntityRec>> owned_;  // every record ever made, dead ones too
  std::vector<std::shared_ptr<void>> services_;
  int hostRefs_ = 0;
  PlaneCurveStore planeCurves_;  // for the shape the context was made from
};

// Ids of the per-body service slots (BodyContext::ServiceSlot).
enum ServiceSlotId : int { kFaceOrientationSlot = 1, kMergedFaceSlot = 2 };

// The context of any live entity record, or null.
BodyContext* ContextOf(const EntityRec* rec);

} // namespace qv
