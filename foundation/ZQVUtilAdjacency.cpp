// The faces next to a face or to a face list, across edges (manifold or not) and vertices, and
// the adjacency tests built on them.
#include "foundation/ZQVUtil.h"
#include "framework/mil/MODCoedge.h"

namespace {
// The faces next to the face across its edges, as the framework keeps them (the answer of
// get_adjacent_faces and get_nonmanifold_adjacent_faces), appended to out.
void AppendNeighbours(const MOD_FACE& face, LumoEntList<QVFACE>& out) {
  for (const QVFACE& g : face.adjacent_face_list()) out.Add(g);
}

// The neighbours of the face that out does not hold yet, appended to it in their order.
void AppendNewNeighbours(const MOD_FACE& face, LumoEntList<QVFACE>& out) {
  for (const QVFACE& g : face.adjacent_face_list()) out.AddUnique(g);
}

// The union of the neighbours of the faces, each face once.
LumoEntList<QVFACE> UnionOfNeighbours(const LumoEntList<QVFACE>& faces) {
  LumoEntList<QVFACE> result;
  for (int i = 0; i < faces.Count(); ++i) AppendNewNeighbours(MOD_FACE(faces[i]), result);
  return result;
}
}  // namespace

void ZQVUtil::GetAdjacentFaces(const MOD_FACE& face, LumoEntList<QVFACE>& out) {
  AppendNeighbours(face, out);
}

LumoEntList<QVFACE> ZQVUtil::GetAdjacentFacesOfList(const LumoEntList<QVFACE>& faces) {
  return UnionOfNeighbours(faces);
}

void ZQVUtil::GetNonmanifoldAdjacentFaces(const MOD_FACE& face, LumoEntList<QVFACE>& out) {
  AppendNeighbours(face, out);
}

void ZQVUtil::GetNonmanifoldAdjacentFaces2(const MOD_FACE& face, LumoEntList<QVFACE>& out) {
  GetNonmanifoldAdjacentFaces(face, out);
}

void ZQVUtil::GetNonmanifoldAdjacentFaces3(const MOD_FACE& face, LumoEntList<QVFACE>& out) {
  AppendNeighbours(face, out);
}

void ZQVUtil::GetNonmanifoldAdjacentFacesOfList(const LumoEntList<QVFACE>& faces,
                                                LumoEntList<QVFACE>& out) {
  for (int i = 0; i < faces.Count(); ++i) AppendNewNeighbours(MOD_FACE(faces[i]), out);
}

LumoEntList<QVFACE> ZQVUtil::GetNonmanifoldAdjacentFacesOfListByValue(
    const LumoEntList<QVFACE>& faces) {
  return UnionOfNeighbours(faces);
}

void ZQVUtil::GetEdgeAndVertexAdjacentFaces(const MOD_FACE& face, LumoEntList<QVFACE>& out) {
  face.get_edge_and_vertex_adjacent_faces(out);
}

void ZQVUtil::GetVertexNeighbourFaces(const MOD_FACE& face, LumoEntList<QVFACE>& out,
                                      int withVertices) {
  AppendNewNeighbours(face, out);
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
