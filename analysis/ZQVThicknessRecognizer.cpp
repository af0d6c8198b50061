#include "analysis/ZQVThicknessRecognizer.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "foundation/CZQVLog.h"
#include "foundation/ZQVDump.h"
#include "foundation/ZQVNear.h"
#include "foundation/ZQVUtil.h"
#include "interface/ZQVRegionGroup.h"

namespace {
const char* const kExitFaceSet = "Exiting ZQVThicknessRecognizer::ComputeThickness";
const double kBucketsPerUnit = 10000.0;
const double kAreaRatio = 100.0;
const double kAreaAccuracy = 0.01;
const double kFarthestRatio = 2.0;
// Far more than the on-face tolerance of any face: boxes this far apart hold no common point.
const double kBoxMargin = 0.1;

// The bucket of a distance. Rounded to the nearest key, not truncated: a sheet thickness is
// usually a round number, and a distance measured a hair below it (1.6 as 1.59999999999) must
// fall into the bucket of 1.6, not of 1.5999.
std::int64_t BucketKey(double distance) { return std::llround(distance * kBucketsPerUnit); }

// The candidates of one search by bucket, with the smallest distance measured in each bucket.
class DistanceBuckets {
 public:
  // Records face at distance in the bucket key (made when absent; each face once).
  void Record(const QVFACE& face, std::int64_t key, double distance) {
    LumoEntList<QVFACE>& bucket = faces_[key];
    double& smallest = smallest_[key];
    if (bucket.Count() == 0 || distance < smallest) smallest = distance;
    bucket.AddUnique(face);
  }
  const ZQVThicknessBuckets& Faces() const { return faces_; }
  double Smallest(std::int64_t key) { return smallest_[key]; }

 private:
  ZQVThicknessBuckets faces_;
  LumoMap<std::int64_t, double> smallest_;
};

// The reference face of the planar method: a point on it and its normals there; its box is
// set once the boxes have been prepared.
struct PlanarReference {
  explicit PlanarReference(const MILFace& face)
      : face(face),
        point(face.getPointOnFace()),
        normal(face.normal(point)),
        planeNormal(face.planar_normal()) {}
  MILFace face;
  QVPosition point;
  QVUnitVector normal;
  QVUnitVector planeNormal;
  QVBox box;
};

// Both ways of the overlap test need a point of the candidate at a point of the reference face
// moved by d against its normal: they cannot hold when the candidate's box misses the reference
// face's box so moved. This spares far faces the closest-point searches, which are slow on
// faces with many holes.
bool BoxesMeet(const PlanarReference& ref, const MILFace& candidate, double d) {
  const QVBox box = candidate.GetBox();
  if (ref.box.is_empty() || box.is_empty()) return true;
  const QVVector shift = d * ref.normal;
  QVBox moved(ref.box.low() - shift, ref.box.high() - shift);
  moved.expand(kBoxMargin);
  return moved & box;
}

// Whether candidate (distance d behind the reference face, outward normal nf) and the reference
// face overlap along the normal: the closest point of the candidate to the reference point,
// moved back to the reference plane, lies on the reference face, or the other way round.
bool Overlap(const PlanarReference& ref, const MILFace& candidate, const QVPosition& candidatePoint,
             const QVUnitVector& nf, double d) {
  const QVPosition q = candidate.get_closest_point(ref.point);
  if (candidate.IsOnFace(q, 0) && ref.face.IsOnFace(q - d * nf, 0)) return true;
  const QVPosition back = ref.face.get_closest_point(candidatePoint);
  return ref.face.IsOnFace(back, 0) && candidate.IsOnFace(back - d * ref.planeNormal, 0);
}

// A planar face with exactly the opposite normal, behind the reference face at a distance d of
// at least QV_RESABS (at most about twice the thickness found so far, when there is one) and
// overlapping it: 1 and d; else 0.
bool IsCandidate(const PlanarReference& ref, const MILFace& face, const double* thickness,
                 double& d) {
  if (face == ref.face || !face.is_planar()) return false;
  const QVUnitVector nf = face.planar_normal();
  if (!(ref.normal == -nf)) return false;
  const QVPosition pf = face.getPointOnFace();
  d = (pf - ref.point) % nf;
  if (d < QV_RESABS) return false;
  if (thickness && d / *thickness > kFarthestRatio + QV_RESABS) return false;
  return BoxesMeet(ref, face, d) && Overlap(ref, face, pf, nf, d);
}

// Sets the reference face's box, once the boxes BoxesMeet may ask (the reference face's and
// those of the planar faces facing it) have had the boxes of their edges worked out side by
// side: the exact box of a B-spline edge is a dear search, and a large face has hundreds.
void PrepareCandidateBoxes(const LumoEntList<QVFACE>& faces, PlanarReference& ref) {
  std::vector<QVFACE> boxed{ref.face.entity()};
  for (int i = 0; i < faces.Count(); ++i) {
    const MILFace face(faces[i]);
    if (face != ref.face && face.is_planar() && ref.normal == -face.planar_normal())
      boxed.push_back(faces[i]);
  }
  MILFace::PrepareBoxes(boxed);
  ref.box = ref.face.GetBox();
}

// The planar method's loop: the smallest accepted distance with its faces, every accepted face
// recorded in the bucket of its distance; faces within QV_RESABS of the thickness go to its
// bucket. Then, with several buckets, the chosen bucket decides. 1 when a face was accepted.
int MeasurePlanar(const LumoEntList<QVFACE>& faces, const MILFace& reference,
                  LumoEntList<QVFACE>& opposite, double& thickness) {
  PlanarReference ref(reference);
  PrepareCandidateBoxes(faces, ref);
  DistanceBuckets buckets;
  int found = 0;
  double best = 0.0;
  for (int i = 0; i < faces.Count(); ++i) {
    const MILFace face(faces[i]);
    double d = 0.0;
    if (!IsCandidate(ref, face, found ? &best : nullptr, d)) continue;
    if (!found) {
      best = d;
      found = 1;
    } else if (d > best + QV_RESABS) {
      buckets.Record(face, BucketKey(d), d);
      continue;
    }
    if (d < best - QV_RESABS) {
      best = d;
      opposite.Clear();
      opposite.Add(face);
      buckets.Record(face, BucketKey(d), d);
    }
    if (ZQVIsNear(d, best)) {
      opposite.AddUnique(face);
      buckets.Record(face, BucketKey(best), d);
    }
  }
  if (buckets.Faces().Count() > 1) {
    // The chosen bucket's thickness is the smallest distance measured in it, not its key over
    // 10000, which would be off by up to half a bucket.
    double key = 0.0;
    LumoEntList<QVFACE> chosen;
    ZQVThicknessRecognizer::SelectThicknessBucket(buckets.Faces(), key, chosen);
    best = buckets.Smallest(static_cast<std::int64_t>(key));
    opposite = chosen;
  }
  if (found) thickness = best;
  return found;
}

// The largest area of the faces; a later face counts only when it is more than QV_RESABS
// larger.
double LargestArea(const LumoEntList<QVFACE>& faces) {
  double largest = 0.0;
  for (int i = 0; i < faces.Count(); ++i) {
    const double area = MOD_FACE(faces[i]).area(kAreaAccuracy);
    if (i == 0 || area - QV_RESABS > largest) largest = area;
  }
  return largest;
}
}  // namespace

int ZQVThicknessRecognizer::ComputeThickness(const MOD_BODY& body, const QVFACE& reference,
                                             LumoEntList<QVFACE>& opposite, double& thickness) {
  ZQVLogLine(1, "Entered ZQVThicknessRecognizer::ComputeThickness for the entire body");
  const char* value = std::getenv("NUVQV_ZQV_THICKNESS_FOR_NONPLANAR");
  const bool sampleNonPlanar = value && std::strcmp(value, "1") == 0;
  LumoEntList<QVFACE> faces;
  body.all_faces(faces);
  if (MILFace(reference).is_planar())
    return ComputeThickness(faces, reference, opposite, thickness);
  if (sampleNonPlanar)
    return ComputeThicknessForNonPlanarFace(faces, reference, opposite, thickness);
  return 0;
}

int ZQVThicknessRecognizer::ComputeThickness(const ZQVRegionGroup* group, const QVFACE& reference,
                                             LumoEntList<QVFACE>& opposite, double& thickness) {
  ZQVLogLine(3, "Entered ZQVThicknessRecognizer::ComputeThickness for a region");
  if (!group) return 0;
  return ComputeThickness(group->GetFaces(), reference, opposite, thickness);
}

int ZQVThicknessRecognizer::ComputeThickness(const LumoEntList<QVFACE>& faces,
                                             const QVFACE& reference, LumoEntList<QVFACE>& opposite,
                                             double& thickness) {
  ZQVLogLine(3, "Entered ZQVThicknessRecognizer::ComputeThickness for set of faces");
  const MILFace ref(reference);
  if (ref.IsNull()) return 0;
  if (ZQVUtil::IsFaceNotOwnedByVolume(ref)) {
    thickness = 0.0;
    return 1;
  }
  if (!ref.is_planar()) {
    ZQVLogLine(1, "The input face is not planar ");
    ZQVLogLine(1, kExitFaceSet);
    return 0;
  }
  const int found = MeasurePlanar(faces, ref, opposite, thickness);
  LogOutcome(found, ref, opposite, thickness, kExitFaceSet);
  return found;
}

// The first bucket is the best so far; a later one replaces it when its largest face is more
// than 100 times larger, or when it is thinner and the best's largest face is not more than
// 100 times larger than its own.
void ZQVThicknessRecognizer::SelectThicknessBucket(const ZQVThicknessBuckets& buckets, double& key,
                                                   LumoEntList<QVFACE>& faces) {
  double bestArea = 0.0;
  for (const auto* e = buckets.First(); e; e = e->next()) {
    const double area = LargestArea(e->value());
    const double k = static_cast<double>(e->key());
    const bool best = e == buckets.First() || area / bestArea > kAreaRatio + QV_RESABS ||
                      (k < key && !(bestArea / area > kAreaRatio + QV_RESABS));
    if (!best) continue;
    key = k;
    faces = e->value();
    bestArea = area;
  }
}

void ZQVThicknessRecognizer::LogOutcome(int found, const MOD_FACE& reference,
                                        const LumoEntList<QVFACE>& opposite, double thickness,
                                        const char* exitLine) {
  CZQVLog::IndentStreams(1);
  if (found) {
    ZQVLogLine(3, "Input face : ", reference.GetPersistentTag());
    ZQVLogLine(3, "Thickness recognized : ", thickness);
    ZQVDump::ShowFacesLabelled("Opposite Faces", opposite, 3, 1);
  } else {
    ZQVLogLine(3, "Thickness not recognized ");
  }
  CZQVLog::UnindentStreams(1);
  ZQVLogLine(1, exitLine);
}
