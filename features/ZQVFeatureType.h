#pragma once
// Kind codes of the recognised features. A ZQVFeatureType is a plain int so that callers can
// pass either a named code or a number; the named codes below are the kinds the library knows.

using ZQVFeatureType = int;
using ZQVFlangeType = int;

enum ZQVFeatureTypeCode : int {
  ZQV_FEATURE_ANY = 0,  // only as an argument of IsAKindOf: every feature is of this kind
  ZQV_FEATURE_WALL = 1,
  ZQV_FEATURE_BEND = 3,  // family of both bend kinds
  ZQV_FEATURE_CYLINDRICAL_BEND = 4,
  ZQV_FEATURE_CONICAL_BEND = 5,
  ZQV_FEATURE_FLANGE = 6,  // family of the three flange kinds
  ZQV_FEATURE_STAMP = 7,   // family of the ten stamp kinds
  ZQV_FEATURE_OPEN_HEM_FLANGE = 12,
  ZQV_FEATURE_CLOSED_HEM_FLANGE = 13,
  ZQV_FEATURE_BEAD_STAMP = 18,
  ZQV_FEATURE_BRIDGE_STAMP = 19,
  ZQV_FEATURE_CURVE_STAMP = 20,
  ZQV_FEATURE_LOUVER_STAMP = 21,
  ZQV_FEATURE_POINT_STAMP = 22,
  ZQV_FEATURE_SURFACE_STAMP = 23,
  ZQV_FEATURE_RIB = 24,
  ZQV_FEATURE_FLANGED_HOLE = 25,
  ZQV_FEATURE_FLANGED_CUTOUT = 26,
  ZQV_FEATURE_USER_STAMP = 34,
  ZQV_FEATURE_CONNECTOR = 35,
  ZQV_FEATURE_CHAMFER = 36,
  ZQV_FEATURE_PROPAGATED_FLANGE = 38,
};

// Flange kinds as GetFlangeType answers them.
enum ZQVFlangeTypeCode : int {
  ZQV_FLANGE_OPEN_HEM = 2,
  ZQV_FLANGE_CLOSED_HEM = 3,
  ZQV_FLANGE_PROPAGATED = 11,
};
