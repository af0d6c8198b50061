#pragma once
// Open CASCADE side of the handles: from shapes to handles and back. Layer-internal.
#include <TopoDS_Shape.hxx>

#include "framework/mil/BodyContext_occt.h"

namespace qv {
// The handle of a sub-shape of the body, or a null handle when it is not in the body (for
// instance a face of another body).
QVFACE FaceOf(const QVBODY& body, const TopoDS_Shape& face);
QVEDGE EdgeOf(const QVBODY& body, const TopoDS_Shape& edge);
QVVERTEX VertexOf(const QVBODY& body, const TopoDS_Shape& vertex);
// The shape of a handle; a null shape for a null or dead handle, for loops the wire, for
// coedges the oriented edge, for a body the whole shape.
const TopoDS_Shape& ShapeOf(const QVENTITY& handle);
// The record of a live handle of that kind, or null.
FaceRec* FaceRecOf(const QVENTITY& h);
EdgeRec* EdgeRecOf(const QVENTITY& h);
CoedgeRec* CoedgeRecOf(const QVENTITY& h);
LoopRec* LoopRecOf(const QVENTITY& h);
VertexRec* VertexRecOf(const QVENTITY& h);
BodyRec* BodyRecOf(const QVENTITY& h);
} // namespace qv
