#pragma once
// A linear walk that tells when the kernel's check of a shell in its solid would find nothing,
// so that the check, whose orientation pass seeks every edge through the edges of both its
// faces (quadratic in the edges of a face: 50 ms on a part with faces of 500 edges), need not
// run. Host-internal.
#include <TopoDS_Shape.hxx>

namespace qv {
// True when the shell holds at least one face, its faces are distinct, oriented and connected
// through their edges, every edge on them is oriented, and every edge is used once by each of
// two faces with opposite orientations, or twice by one face, or (a degenerated edge) once.
// False says nothing: the kernel's check then decides.
bool IsPlainClosedShell(const TopoDS_Shape& shell);
}  // namespace qv
