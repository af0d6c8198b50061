#pragma once
#include "framework/mil/MODWrapper.h"
#include "framework/util/QVGeom.h"

class MOD_FACE;

class MOD_BODY : public MODWrapper<QVBODY> {
public:
  using MODWrapper::MODWrapper;
  // The first face (tag 1), or a null face.
  MOD_FACE face() const;
  // Appends every live face in body order.
  void all_faces(QVEntSink out) const;
  // 1 when the body holds no solid (a sheet or shell body).
  int IsSheet() const;
  // 1 when the common part of the two bodies has faces of total area above (10 QV_RESABS)^2;
  // touching along edges or points gives 0.
  int intersect(const MOD_BODY& other) const;
};

class MILBody : public MOD_BODY {
public:
  using MOD_BODY::MOD_BODY;
  void GetAllFaces(QVEntSink out) const { all_faces(out); }
  // The body record, for MDLFace.
  void* GetKernelData() const;
  // Moves the body in place and rebuilds its records; 1 on success.
  static int Transform(const QVBODY& body, const QVTransf& t);
  // Deletes a body made by MILFace::CreateSheetBody.
  static void DeleteBody(QVBODY& body);
};
