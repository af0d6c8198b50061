#pragma once
// Sample points of a face that the opposite-face tests offset onto one candidate face after
// another, with what depends on the face alone: the face's normal at each point and whether
// the point lies on the face or on its boundary. Both are asked of the face when first needed
// and kept, so that a face tested against many candidates asks them once per point.
#include <vector>

#include "foundation/LumoList.h"
#include "framework/mil/MODFace.h"
#include "framework/util/QVGeom.h"

class ZQVFaceSamples {
public:
  using PointList = LumoList<QVPosition*>;

  // Copies the points of the list in order; a null entry stays an entry without a point.
  ZQVFaceSamples(const MOD_FACE& face, const PointList& points);

  const MOD_FACE& Face() const { return face_; }
  int Count() const { return static_cast<int>(samples_.size()); }
  bool HasPoint(int i) const { return samples_[i].hasPoint; }
  const QVPosition& Point(int i) const { return samples_[i].point; }
  // The face's outward normal at point i.
  const QVUnitVector& Normal(int i);
  // Every entry is a point that lies neither on the face nor on its boundary.
  bool AllOffFace();
  // The point lies on a loop of the face, within the edges' own tolerance.
  static bool IsOnBoundary(const MOD_FACE& face, const QVPosition& point);

private:
  enum class OnFace : signed char { Unknown, Yes, No };
  struct Sample {
    bool hasPoint = false;
    bool hasNormal = false;
    OnFace onFace = OnFace::Unknown;
    QVPosition point;
    QVUnitVector normal;
  };
  bool IsOnFaceOrBoundary(Sample& sample) const;

  MOD_FACE face_;
  std::vector<Sample> samples_;
};
