#pragma once
// The codes the framework's queries answer, by name. They are plain ints in the queries'
// signatures; these unscoped enums compare with them as they stand.

// Convexity of an edge between two faces: MOD_COEDGE::edge_mid_convexity,
// QVEdgeUtil::GetMidConvexity. Codes 5 to 7 are never answered.
enum QVEdgeConvexity : int {
  QV_SHARP_CONVEX = 0,
  QV_SHARP_CONCAVE = 1,
  QV_SMOOTH_CONVEX = 2,   // a plane and an outer bend face
  QV_SMOOTH_CONCAVE = 3,  // a plane and an inner bend face
  QV_SMOOTH_NEUTRAL = 4,  // both sides flat, or curving opposite ways
  QV_CONVEXITY_UNDETERMINED = 8,
};

// Convexity of a corner between two consecutive coedges: QVVertexUtil::GetVertexConvexity.
enum QVCornerConvexity : int {
  QV_CORNER_CONVEX = 0,
  QV_CORNER_REFLEX = 1,
  QV_CORNER_STRAIGHT = 4,
  QV_CORNER_UNDETERMINED = 8,
};

// Simplified surface kind: MILFace::GetSimplifiedSurfaceType2 (the face classification's
// ZQVFaceProperty::surfaceType).
enum QVSimplifiedSurfaceKind : int {
  QV_KIND_PLANE = 0,
  QV_KIND_CYLINDER_OR_CONE = 1,
  QV_KIND_SPHERE = 2,
  QV_KIND_FREE_FORM = 3,
  QV_KIND_TORUS = 4,
};

// Analytic surface type: MOD_FACE::analytic_type, MOD_FACE::surf_type.
enum QVSurfaceType : int {
  QV_SURFACE_PLANE = 0,
  QV_SURFACE_CYLINDER_OR_CONE = 1,
  QV_SURFACE_SPHERE = 2,
  QV_SURFACE_TORUS = 3,
  QV_SURFACE_FREE_FORM = 4,
  QV_SURFACE_PRESET = 5,  // never answered: the callers' preset
  QV_SURFACE_SWEPT = 6,
};

// Analytic curve type: MOD_EDGE::analytic_type, MOD_COEDGE::curve_type and
// analytic_curve_type, MILCurve::GetType.
enum QVCurveType : int {
  QV_CURVE_LINE = 0,
  QV_CURVE_CIRCLE = 1,  // circles and arcs
  QV_CURVE_ELLIPSE = 2,
  QV_CURVE_SPLINE = 5,  // B-spline or Bezier
  QV_CURVE_OTHER = 8,
};

// Sense of the first common edge that MOD_FACE::IsAdjacent writes.
enum QVAdjacencyKind : int {
  QV_ADJACENT_CONVEX = 0,
  QV_ADJACENT_CONCAVE = 1,
};
