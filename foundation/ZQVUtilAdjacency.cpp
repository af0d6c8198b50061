// The faces next to a face or to a face list, across edges (manifold or not) and vertices, and
// the adjacency tests built on them.
#include "foundation/ZQVUtil.h"
#include "framework/mil/MODCoedge.h"

namespace {
using AdjacencyQuery = void (MOD_FACE::*)(QVEntSink, QVEntSink, QVEntSink) const;

// Appends the faces of the query's first answer list to out.
void AppendFirst(const MOD_FACE& face, AdjacencyQuery query, LumoEntList<QVFACE>& out) {
  (face.*query)(out, {}, {});
}

// Appends the faces of the query's second answer list to out; the first is asked for too.
void AppendSecond(const MOD_FACE& face, AdjacencyQuery query, LumoEntList<QVFACE>& out) {
  LumoEntList<QVFACE> first;
  (face.*query)(first, out, {});
}

// The union of the query's first answer lists over the faces, each face once.
LumoEntList<QVFACE> UnionOfFirst(const LumoEntList<QVFACE>& faces, AdjacencyQuery query) {
  LumoEntList<QVFACE> result;
  for (int i = 0; i < faces.Count(); ++i) {
    LumoEntList<QVFACE> first, second;
    (MOD_FACE(faces[i]).*query)(first, second, {});
    result.AppendUnique(first);
  }
  return result;
}
}  // namespace

void ZQVUtil::GetAdjacentFaces(const MOD_FACE& face, LumoEntList<QVFACE>& out) {
  AppendSecond(face, &MOD_FACE::get_adjacent_faces, out);
}

LumoEntList<QVFACE> ZQVUtil::GetAdjacentFacesOfList(const LumoEntList<QVFACE>& faces) {
  return UnionOfFirst(faces, &MOD_FACE::get_adjacent_faces);
}

void ZQVUtil::GetNonmanifoldAdjacentFaces(const MOD_FACE& face, LumoEntList<QVFACE>& out) {
  AppendFirst(face, &MOD_FACE::get_nonmanifold_adjacent_faces, out);
}

void ZQVUtil::GetNonmanifoldAdjacentFaces2(const MOD_FACE& face, LumoEntList<QVFACE>& out) {
  GetNonmanifoldAdjacentFaces(face, out);
}

void ZQVUtil::GetNonmanifoldAdjacentFaces3(const MOD_FACE& face, LumoEntList<QVFACE>& out) {
  AppendSecond(face, &MOD_FACE::get_nonmanifold_adjacent_faces, out);
}

void ZQVUtil::GetNonmanifoldAdjacentFacesOfList(const LumoEntList<QVFACE>& faces,
                                                LumoEntList<QVFACE>& out) {
  for (int i = 0; i < faces.Count(); ++i) {
    const MOD_FACE face = faces[i];
    if (face.IsNull()) continue;
    LumoEntList<QVFACE> neighbours;
    GetNonmanifoldAdjacentFaces(face, neighbours);
    out.AppendUnique(neighbours);
  }
}

LumoEntList<QVFACE> ZQVUtil::GetNonmanifoldAdjacentFacesOfListByValue(
    const LumoEntList<QVFACE>& faces) {
  return UnionOfFirst(faces, &MOD_FACE::get_nonmanifold_adjacent_faces);
}

void ZQVUtil::GetEdgeAndVertexAdjacentFaces(const MOD_FACE& face, LumoEntList<QVFACE>& out) {
  face.get_edge_and_vertex_adjacent_faces(out);
}

void ZQVUtil::GetVertexNeighbourFaces(const MOD_FACE& face, LumoEntList<QVFACE>& out,
                                      int withVertices) {
  LumoEntList<QVFACE> neighbours;
  MILFace(face.entity()).GetAdjFaces(neighbours);
  out.AppendUnique(neighbours);
  if (!withVertices) return;
  LumoEntList<QVVERTEX> vertices;
  face.all_vertices(vertices);
  for (int i = 0; i < vertices.Count(); ++i) {
    LumoEntList<QVFACE> around;
    MOD_VERTEX(vertices[i]).all_faces(around);
    for (int k = 0; k < around.Count(); ++k)
      if (around[k] != face.entity()) out.AddUnique(around[k]);
  }
}

int ZQVUtil::IsAdjacentToAnyFace(const MOD_FACE& face, const LumoEntList<QVFACE>& faces) {
  for (int i = 0; i < faces.Count(); ++i)
    if (MOD_FACE(faces[i]).IsAdjacent(face)) return 1;
  return 0;
}

int ZQVUtil::IsConnectedThroughNeighbour(const MOD_FACE& face, const MOD_FACE& other) {
  LumoEntList<QVCOEDGE> coedges;
  face.all_coedges(coedges);
  for (int i = 0; i < coedges.Count(); ++i)
    if (MOD_COEDGE(coedges[i]).owner_face_partner().AreConnected(other, 0)) return 1;
  return 0;
}

LumoEntList<QVFACE> ZQVUtil::IntersectFaceLists(const LumoEntList<QVFACE>& list,
                                                const LumoEntList<QVFACE>& other) {
  LumoEntList<QVFACE> result;
  for (int i = 0; i < list.Count(); ++i)
    if (other.Find(list[i])) result.Add(list[i]);
  return result;
}

void ZQVUtil::GroupFacesFromSeed(const MOD_FACE& seed, const LumoEntList<QVFACE>& faces,
                                 LumoEntList<QVFACE>& out) {
  LumoEntList<QVFACE> group;
  group.Add(seed.entity());
  for (int i = 0; i < faces.Count(); ++i) {
    const QVFACE face = faces[i];
    if (!group.Find(face) && GetAdjacentFacesOfList(group).Find(face)) group.Add(face);
  }
  out.AppendUnique(group);
}
