#pragma once
// The topology answers each face record keeps: its neighbours across edges with the first
// shared coedge of each, its edges, its vertices and the faces that touch it only at a vertex. They are
// worked out once per build of the records, so that queries copy them. Layer-internal.
#include <vector>

#include "framework/mil/BodyContext_occt.h"

namespace qv {
// Works out the kept answers of the faces, side by side; the loops and coedges of the faces
// and the faces of every edge and vertex are complete.
void KeepFaceAnswers(const std::vector<FaceRec*>& faces);
// Drops the kept answers of the face, before its loops are rebuilt.
void DropFaceAnswers(FaceRec* f);
// The position of g among the neighbours of f, or -1 when they share no usable edge.
int NeighbourIndex(const FaceRec* f, const FaceRec* g);
}  // namespace qv
