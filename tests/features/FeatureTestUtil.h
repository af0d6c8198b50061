#pragma once
// Small builders shared by the feature tests.
#include <initializer_list>

#include "features/ZQVFeatureData.h"
#include "foundation/LumoList.h"
#include "foundation/ZQVUtil.h"
#include "framework/mil/MODBody.h"
#include "framework/mil/MODFace.h"
#include "tests/fixtures/FaceLists.h"

// A list of the given pointers, in that order.
template <class T>
LumoList<T*> List(std::initializer_list<T*> items) {
  LumoList<T*> list;
  for (T* item : items) list.Add(item);
  return list;
}

// Heap ints with the given values, owned by whoever receives the list.
inline LumoList<int*> Ints(std::initializer_list<int> values) {
  LumoList<int*> ints;
  for (int v : values) ints.Add(new int(v));
  return ints;
}

// The values of an int list.
inline std::vector<int> Values(const LumoList<int*>& ints) {
  std::vector<int> values;
  for (int i = 0; i < ints.Count(); ++i) values.push_back(*ints[i]);
  return values;
}

// The elements of a list, in order, for comparisons.
template <class L>
auto Items(const L& list) {
  std::vector<decltype(list[0])> items;
  for (int i = 0; i < list.Count(); ++i) items.push_back(list[i]);
  return items;
}

// The edges of a face in face order.
inline LumoEntList<QVEDGE> EdgesOf(const QVFACE& face) {
  LumoEntList<QVEDGE> edges;
  MOD_FACE(face).all_edges(edges);
  return edges;
}

// The fixture library's face lists.
using fx::Faces;
using fx::FacesOf;

// Face records of the faces (new records, owned by the feature that receives them).
inline LumoList<ZQVEntity*> FaceRecords(const LumoEntList<QVFACE>& faces) {
  LumoList<ZQVEntity*> records;
  ZQVUtil::FacesToEntities(faces, records);
  return records;
}
