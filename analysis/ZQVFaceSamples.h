#pragma once
// Sample points of a face that the opposite-face tests offset onto one candidate face after
// another, with what depends on the face alone: the face's normal at each point and whether
// the point lies on the face or on its boundary. Both are asked of the face when first needed
// and kept, so that a face tested against many candidates asks them once per point.
//
// The samples of a grid are its nodes, each kept only when it lies on the face. That is asked
// of a node when the samples are first walked up to it, and always in node order: a test that
// fails at an early node never classifies the later ones, and the walk sees the same points, in
// the same order, as a list of the kept nodes would show it.
#include <vector>

#include "foundation/LumoList.h"
#include "framework/mil/MODFace.h"
#include "framework/util/QVGeom.h"

class ZQVFaceSamples {
public:
  using PointList = LumoList<QVPosition*>;

  // Copies the points of the list in order; a null entry stays an entry without a point.
  ZQVFaceSamples(const MOD_FACE& face, const PointList& points);
  // The nodes of the face's n x n grid (ZQVUtil::GetGridNodesOfFace), each kept when it lies
  // on the face (ZQVUtil::IsGridPointOnFace).
  static ZQVFaceSamples OfGrid(const MOD_FACE& face, int n);

  const MOD_FACE& Face() const { return face_; }
  // Entries, dropped grid nodes included (they have no point).
  int Count() const { return static_cast<int>(samples_.size()); }
  // No entry but dropped grid nodes: as a list of the kept nodes would be empty.
  bool IsEmpty();
  bool HasPoint(int i);
  // Point i of an entry that has one.
  const QVPosition& Point(int i) const { return samples_[i].point; }
  // The face's outward normal at point i.
  const QVUnitVector& Normal(int i);
  // Every entry is a point that lies neither on the face nor on its boundary.
  bool AllOffFace();
  // The point lies on a loop of the face, within the edges' own tolerance.
  static bool IsOnBoundary(const MOD_FACE& face, const QVPosition& point);

private:
  enum class OnFace : signed char { Unknown, Yes, No };
  // A point, an entry without one, a grid node not yet asked, or a node off the face.
  enum class Entry : signed char { Point, Missing, Pending, Dropped };
  struct Sample {
    Entry entry = Entry::Missing;
    bool hasNormal = false;
    OnFace onFace = OnFace::Unknown;
    QVPosition point;
    QVUnitVector normal;
  };
  explicit ZQVFaceSamples(const MOD_FACE& face) : face_(face) {}
  // The entry of sample i, a pending grid node asked first.
  Entry EntryOf(int i);
  bool IsOnFaceOrBoundary(Sample& sample) const;

  MOD_FACE face_;
  std::vector<Sample> samples_;
};
