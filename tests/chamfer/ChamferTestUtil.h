#pragma once
// Reading chamfer features in the chamfer tests: the faces of entity records, the edges, the
// volume of a body's shape.
#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>

#include "chamfer/SMChamferFeature.h"
#include "features/ZQVEntity.h"
#include "foundation/ZQVUtil.h"
#include "framework/mil/QVHandles_occt.h"

namespace ct {

inline LumoEntList<QVFACE> Faces(const LumoList<ZQVEntity*>& records) {
  LumoEntList<QVFACE> faces;
  ZQVUtil::EntitiesToFaces(records, faces);
  return faces;
}

inline LumoEntList<QVEDGE> Edges(const LumoList<ZQVEntity*>& records) {
  LumoEntList<QVEDGE> edges;
  ZQVUtil::EntitiesToEdges(records, edges);
  return edges;
}

inline double Area(const QVBODY& body) {
  GProp_GProps g;
  BRepGProp::SurfaceProperties(qv::ShapeOf(body), g);
  return g.Mass();
}

inline double Volume(const QVBODY& body) {
  GProp_GProps g;
  BRepGProp::VolumeProperties(qv::ShapeOf(body), g);
  return g.Mass();
}

}  // namespace ct
