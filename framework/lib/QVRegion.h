#pragma once
// Face regions: sets of faces with their boundaries. CreateRegions splits a face list into
// connected regions; a region can also be built from any face list. A boundary is a chain of
// the region's boundary coedges (those whose edge does not have exactly two uses in the region),
// closed where the chain closes. The caller owns the regions it gets and frees them with
// DeleteRegions (or delete); a region owns its boundaries.
#include "foundation/LumoList.h"
#include "framework/mil/QVHandles.h"

class QVBoundary {
 public:
  explicit QVBoundary(const LumoEntList<QVCOEDGE>& coedges) : coedges_(coedges) {}
  QVBoundary(const QVBoundary&) = delete;
  QVBoundary& operator=(const QVBoundary&) = delete;

  // The coedges of the chain, each ending where the next starts.
  const LumoEntList<QVCOEDGE>& GetBoundaryCoedges() const { return coedges_; }
  // The distinct edges of the chain, in chain order.
  LumoEntList<QVEDGE> GetBoundaryEdges() const;

 private:
  LumoEntList<QVCOEDGE> coedges_;
};

class QVRegion {
 public:
  // The region of exactly the distinct live faces of the list (connected or not), in list
  // order, with its boundaries.
  explicit QVRegion(const LumoEntList<QVFACE>& faces);
  ~QVRegion();
  QVRegion(const QVRegion&) = delete;
  QVRegion& operator=(const QVRegion&) = delete;

  const LumoEntList<QVFACE>& GetFaces() const { return faces_; }
  // The distinct edges of the region's faces (degenerated edges left out), face by face.
  LumoEntList<QVEDGE> GetEdges() const;
  // Appends the faces outside the region that share an edge with it, each once; when coedges is
  // given, also the boundary coedges whose partner face lies outside the region, free-edge
  // coedges included.
  void GetAdjacentFacesAndCoedges(LumoEntList<QVFACE>& faces, LumoEntList<QVCOEDGE>* coedges) const;
  // Appends the adjacent faces, then the faces that touch the region only at a vertex.
  void GetNeighbourFaces(LumoEntList<QVFACE>& out) const;

  // The boundaries, ordered by their first coedge in (face, loop, coedge) order; owned.
  LumoList<QVBoundary*> boundaries;

 private:
  void DeleteBoundaries();

  LumoEntList<QVFACE> faces_;
};

// Splits the distinct live faces of the list into connected regions and appends them to out:
// two faces connect through an edge that exactly two of the listed faces use (so faces meeting
// at a non-manifold edge fall into separate regions). Regions follow the order of their first
// face in the list, faces inside a region the list order. Answers the number of regions made.
int CreateRegions(const LumoEntList<QVFACE>& faces, LumoList<QVRegion*>& out);
// The number of regions CreateRegions makes of the list, without building them (a region's
// boundaries cost a walk over every edge of its faces).
int CountRegions(const LumoEntList<QVFACE>& faces);
// Deletes every region of the list and empties it.
void DeleteRegions(LumoList<QVRegion*>& regions);
