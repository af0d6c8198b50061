#pragma once
// Where a face can hold a point: the box outside which MOD_FACE::isOnFace answers 0, so that a
// search for the faces holding a point need test only the faces whose reach holds it.
#include "framework/mil/QVHandles.h"
#include "framework/util/QVGeom.h"

// The face's box grown by its point tolerance and by a tenth of the box's widest side. The
// face holds a point within its tolerance of a surface point whose parameters classify in or
// on the face; the classifier answers on within its tolerance and the deviation of its
// boundary polygon from the boundary (the sagitta of its chords, thousandths of the boundary's
// extent), which the tenth covers with room. An empty box for a null face and for a face
// without a box.
QVBox CflFaceReach(const QVFACE& face);
