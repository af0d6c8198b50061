#pragma once
// The sheet thickness at a reference face and the faces opposite it on the other side of the
// sheet. For a planar reference face the candidates are the planar faces with exactly the
// opposite normal that lie behind it and overlap it along the normal; the smallest distance is
// the thickness. The distances are also kept in buckets of 0.0001, and when the candidates fall
// into several buckets one is chosen by face area (a thicker bucket wins only with a face more
// than 100 times larger). A non-planar reference face is measured only on request, by sampling
// points of it against the faces of its surface kind.
//
// Every operation answers 1 (found) or 0 (not found); on 0 the outputs are left as they were.
// The opposite faces are appended to the caller's list (each once); the list is emptied only
// when a smaller thickness replaces the one found so far or when a bucket is chosen. A reference
// face of a sheet body (owned by no volume) answers 1 with thickness 0.0 and no opposite face.
#include <cstdint>

#include "foundation/LumoList.h"
#include "foundation/LumoMap.h"
#include "framework/mil/MODBody.h"
#include "framework/mil/MODFace.h"

class ZQVRegionGroup;

// The candidates of one search by distance bucket: key = the distance in units of 0.0001.
using ZQVThicknessBuckets = LumoMap<std::int64_t, LumoEntList<QVFACE>>;

class ZQVThicknessRecognizer {
 public:
  ZQVThicknessRecognizer() = delete;

  // Over every face of the body. A non-planar reference face is measured only when the
  // environment variable NUVQV_ZQV_THICKNESS_FOR_NONPLANAR is exactly "1" (read at every call);
  // otherwise 0.
  static int ComputeThickness(const MOD_BODY& body, const QVFACE& reference,
                              LumoEntList<QVFACE>& opposite, double& thickness);
  // Over the faces of the region group; 0 for a null group and for a non-planar reference face.
  static int ComputeThickness(const ZQVRegionGroup* group, const QVFACE& reference,
                              LumoEntList<QVFACE>& opposite, double& thickness);
  // Over the faces given (the reference face among them is skipped); 0 for a non-planar
  // reference face.
  static int ComputeThickness(const LumoEntList<QVFACE>& faces, const QVFACE& reference,
                              LumoEntList<QVFACE>& opposite, double& thickness);
  // The sampling method: the faces of the reference face's surface kind that lie at one
  // distance from every sample point of it and hold the offset of its first sample point; the
  // smallest such distance is the thickness.
  static int ComputeThicknessForNonPlanarFace(const LumoEntList<QVFACE>& faces,
                                              const QVFACE& reference,
                                              LumoEntList<QVFACE>& opposite, double& thickness);

  // Chooses one bucket of a non-empty map: key receives its key, faces is emptied and receives
  // its faces. Nothing for an empty map.
  static void SelectThicknessBucket(const ZQVThicknessBuckets& buckets, double& key,
                                    LumoEntList<QVFACE>& faces);
  // 1 when point - thickness * (normal of the reference face at point) lies on face.
  static int IsOffsetPointOnFace(const MOD_FACE& reference, const MOD_FACE& face,
                                 const QVPosition& point, const double& thickness);
  // Appends the points of the 5 x 5 parameter grid of the face that lie on it, as new heap
  // points the caller deletes with DeleteSamplePoints.
  static void GetSamplePoints(LumoList<QVPosition*>& out, const MOD_FACE& face);
  // Deletes every point and empties the list.
  static void DeleteSamplePoints(LumoList<QVPosition*>& points);

 private:
  // The closing log lines of both methods: the result (indented), then exitLine.
  static void LogOutcome(int found, const MOD_FACE& reference, const LumoEntList<QVFACE>& opposite,
                         double thickness, const char* exitLine);
};
