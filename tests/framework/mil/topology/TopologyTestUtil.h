#pragma once
// Small helpers of the topology tests: lists as vectors, bodies built in code.
#include <BRepAlgoAPI_BuilderAlgo.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <string>
#include <vector>

#include "framework/mil/MILEntList.h"
#include "framework/mil/MODAttrib.h"
#include "framework/mil/MODBody.h"
#include "framework/mil/MODCoedge.h"
#include "framework/mil/MODEdge.h"
#include "framework/mil/MODFace.h"

namespace tt {
template <class H>
std::vector<H> Items(const MILEntList& list) {
  std::vector<H> items;
  for (int i = 0; i < list.Count(); ++i) items.push_back(H(list.GetAt(i)));
  return items;
}

inline std::vector<QVFACE> Faces(const QVBODY& body) {
  MILEntList l;
  MOD_BODY(body).all_faces(l);
  return Items<QVFACE>(l);
}

inline std::vector<QVFACE> Neighbours(const QVFACE& f) {
  MILEntList l;
  MOD_FACE(f).get_adjacent_faces(l);
  return Items<QVFACE>(l);
}

inline std::vector<QVCOEDGE> Coedges(const QVFACE& f) {
  MILEntList l;
  MOD_FACE(f).all_coedges(l);
  return Items<QVCOEDGE>(l);
}

inline std::vector<QVEDGE> Edges(const QVFACE& f) {
  MILEntList l;
  MOD_FACE(f).all_edges(l);
  return Items<QVEDGE>(l);
}

inline std::vector<unsigned> Tags(const std::vector<QVFACE>& faces) {
  std::vector<unsigned> tags;
  for (const QVFACE& f : faces) tags.push_back(MOD_FACE(f).GetPersistentTag());
  return tags;
}

template <class H>
bool Contains(const std::vector<H>& v, const H& h) {
  for (const H& x : v)
    if (x == h) return true;
  return false;
}

// An attribute that counts its live instances, so tests see who deletes it.
class CountedAttrib : public MOD_ATTRIB {
 public:
  CountedAttrib(const QVENTITY& e, MOD_ATTRIB_DEF* def) : MOD_ATTRIB(e, def) { ++Live(); }
  ~CountedAttrib() override { --Live(); }
  static int& Live() {
    static int live = 0;
    return live;
  }
};

// Checks the loop, partner and adjacency invariants of every face of the body.
void CheckInvariants(const QVBODY& body);

// Two unit cubes x in [0, 1] and [1, 2] glued along the face x = 1: the four edges of the
// shared face are used by three faces each.
inline TopoDS_Shape GluedCubes() {
  BRepAlgoAPI_BuilderAlgo glue;
  TopTools_ListOfShape args;
  args.Append(BRepPrimAPI_MakeBox(gp_Pnt(0, 0, 0), 1, 1, 1).Shape());
  args.Append(BRepPrimAPI_MakeBox(gp_Pnt(1, 0, 0), 1, 1, 1).Shape());
  glue.SetArguments(args);
  glue.Build();
  return glue.Shape();
}
}  // namespace tt
