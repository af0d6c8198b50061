#pragma once
// The faces between two face sets a and b (usually the two sides of a sheet region), found in
// three ways: the common neighbours meeting both at right angles (across air), the common
// neighbours meeting a or b convexly at another angle (right-angle sides), and the neighbours
// whose far edge lies one thickness away and continues into a like face (coedge walk).
//
// One search gathers the neighbours and the edges of a and b once for all three, so a caller
// that needs several of them pays for the neighbour lists once. a and b must outlive the search.
// Every search adds its faces to out when absent; outside a region it adds nothing.
#include <vector>

#include "foundation/LumoList.h"
#include "framework/mil/QVHandles.h"

class ZQVSideFaceSearch {
 public:
  using FaceList = LumoEntList<QVFACE>;

  ZQVSideFaceSearch(const FaceList& a, const FaceList& b);

  // Faces next to a face of a and a face of b that belong to neither list, in the order of
  // the neighbours of a.
  const FaceList& Between();
  // The neighbours of a less a's faces, then those of b, less b's faces.
  const FaceList& NonmanifoldBetween();

  // Faces between a and b meeting both at right angles, or one of them at a right angle where
  // the list holding a null-radius face lies across.
  void AcrossAir(FaceList& out);
  // Faces between a and b with a convex edge to a or b that is no right angle.
  void RightAngleSides(FaceList& out);
  // Neighbours of a or b meeting them at a right angle whose edge offset by the thickness
  // continues into a coplanar or geometrically identical face.
  void CoedgeWalk(FaceList& out);

 private:
  // The edges of a face list as their records, sorted: a membership test without a node and
  // a hash entry per edge of faces with thousands of them.
  using EdgeSet = std::vector<const qv::EntityRec*>;
  static EdgeSet EdgesOf(const FaceList& faces);
  static bool Holds(const EdgeSet& edges, const QVEDGE& e);
  // Gathers the edges of a and of b at the first search that reads them.
  void GatherEdges();
  bool OnEither(const QVEDGE& e) const { return Holds(edgesA_, e) || Holds(edgesB_, e); }

  const FaceList& a_;
  const FaceList& b_;
  FaceList na_, nb_;  // the non-manifold neighbours of a and of b, each once
  EdgeSet edgesA_, edgesB_;
  FaceList between_, nonmanifoldBetween_;
  bool haveEdges_ = false, haveBetween_ = false, haveNonmanifoldBetween_ = false;
};
