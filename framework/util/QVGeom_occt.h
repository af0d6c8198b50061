/*
 * Copies components one by one between the two sets of types, with no change of unit or frame.
 */
#pragma once
// Conversions between the framework's geometry values and Open CASCADE's. Layer-internal.
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

#include "framework/util/QVGeom.h"

namespace qv {
inline gp_Pnt ToPnt(const QVPosition& p) { return gp_Pnt(p.x(), p.y(), p.z()); }
inline gp_Vec ToVec(const QVVector& v) { return gp_Vec(v.x(), v.y(), v.z()); }
inline QVPosition ToPosition(const gp_Pnt& p) { return QVPosition(p.X(), p.Y(), p.Z()); }
inline QVVector ToVector(const gp_Vec& v) { return QVVector(v.X(), v.Y(), v.Z()); }
inline QVUnitVector ToUnit(const gp_Dir& d) { return QVUnitVector(d.X(), d.Y(), d.Z()); }
// A gp_Dir cannot be built from a null vector, but a gp_Vec can be null; it then gives the null
// unit vector.
inline QVUnitVector ToUnit(const gp_Vec& v) { return QVUnitVector(v.X(), v.Y(), v.Z()); }
} // namespace qv
