// Bend parameters: axis, point on the axis, angle and radii of a new bend, measured on the
// merged face of its first parameter face, with the fillet recogniser's data as fallback.
#include <algorithm>
#include <cmath>
#include <vector>

#include "bendflange/ZQVBendRecognizer.h"
#include "features/ZQVBendData.h"
#include "foundation/ZQVNear.h"
#include "foundation/ZQVUtil.h"
#include "framework/lib/QVMergedFace.h"
#include "framework/mil/MODCoedge.h"

namespace {

using FaceList = ZQVBendRecognizer::FaceList;

// The full turn the span is capped at.
constexpr double kFullTurn = QV_PI_2;

// The bend's data of the kind the parameters are set on, with the own face of the first
// face's merged face in merged (null when the merged face has no face of its own). Null data
// for a bend of another kind, no faces, or a first face without merged face.
template <class Data>
Data* ParameterTarget(const FaceList& faces, ZQVFeatureData* bend, QVFACE& merged) {
  auto* data = dynamic_cast<Data*>(bend);
  if (!data || faces.Count() == 0) return nullptr;
  QVMergedFace* m = CreateMergedFace(faces[0]);
  if (!m) return nullptr;
  merged = m->GetMergedFace();
  return data;
}

// Boundary samples of a face in the order the angular span walks them.
std::vector<QVPosition> BoundarySamples(const MOD_FACE& face) {
  LumoEntList<QVCOEDGE> coedges;
  face.GetAllCoedges(coedges);
  std::vector<QVPosition> samples;
  if (coedges.Count() == 1) {
    const MOD_COEDGE c(coedges[0]);
    double t0 = 0.0, t1 = 0.0;
    c.start_end_params_pos(t0, t1);
    samples.push_back(c.start_pos());
    samples.push_back(c.param_pos(t0 + 0.25 * (t1 - t0)));
    samples.push_back(c.mid_pos());
    samples.push_back(c.param_pos(t0 + 0.75 * (t1 - t0)));
    return samples;
  }
  for (int i = 0; i < coedges.Count(); ++i) {
    const MOD_COEDGE c(coedges[i]);
    samples.push_back(c.start_pos());
    samples.push_back(c.mid_pos());
  }
  return samples;
}

// The unit radial directions of the samples around the axis through centre along axis;
// samples on the axis itself are left out.
std::vector<QVUnitVector> RadialDirections(const std::vector<QVPosition>& samples,
                                           const QVPosition& centre, const QVUnitVector& axis) {
  std::vector<QVUnitVector> directions;
  for (const QVPosition& sample : samples) {
    const QVVector d = sample - centre;
    const QVUnitVector radial = (d - (d % axis) * axis).normalise();
    const QVUnitVector dn = d.normalise();
    if (radial == QVNullVector && (dn == axis || dn == -axis)) continue;
    directions.push_back(radial);
  }
  return directions;
}

}  // namespace

double ZQVBendRecognizer::ComputeAngularSpan(const MOD_FACE& face) {
  const std::vector<QVPosition> samples = BoundarySamples(face);
  if (samples.empty()) return 0.0;
  QVPosition centre;
  QVUnitVector axis;
  double r1 = 0.0, r2 = 0.0;
  face.surf_params(centre, axis, r1, r2);
  const std::vector<QVUnitVector> dirs = RadialDirections(samples, centre, axis);
  double sum = 0.0, highest = 0.0, lowest = 0.0;
  const size_t k = dirs.size();
  for (size_t i = 0; i < k; ++i) {
    const QVUnitVector& x = dirs[i];
    const QVUnitVector& y = dirs[(i + 1) % k];
    const QVUnitVector n = (x * y).normalise();
    if (n == QVNullVector) continue;
    const double angle = std::acos(std::min(1.0, x % y));
    sum += n == axis ? angle : -angle;
    if (sum > highest + QV_RESABS) highest = sum;
    if (sum < lowest - QV_RESABS) lowest = sum;
  }
  const double span = std::fabs(lowest) + std::fabs(highest);
  return span > kFullTurn + QV_KERN_RESNOR ? kFullTurn : span;
}

void ZQVBendRecognizer::SetCylindricalBendParameters(const FaceList& faces,
                                                     ZQVFeatureData* bend) {
  QVFACE m;
  auto* data = ParameterTarget<ZQVCylindricalBendData>(faces, bend, m);
  if (!data) return;
  QVPosition point;
  QVUnitVector axis;
  double radius = 0.0, unused = 0.0, angle = 0.0;
  if (!m.IsNull()) {
    MOD_FACE(m).get_analytic_cyl_params(point, radius, unused, axis);
    angle = ComputeAngularSpan(MOD_FACE(m));
  }
  if (m.IsNull() || ZQVIsNear(radius, 0.0) || axis == QVNullVector) {
    GetBendParametersFromFillet(faces, axis, point, angle, radius);
    // Without a fillet angle the bend would keep no angle at all: the span of its first face
    // measures it then.
    if (ZQVIsNear(angle, 0.0)) angle = ComputeAngularSpan(MOD_FACE(faces[0]));
  }
  data->SetBendAngle(angle);
  data->SetBendAxis(axis);
  data->SetPositionOnAxis(point);
  data->SetBendRadius(radius);
}

void ZQVBendRecognizer::SetConicalBendParameters(const FaceList& faces, ZQVFeatureData* bend) {
  QVFACE m;
  auto* data = ParameterTarget<ZQVConicalBendData>(faces, bend, m);
  if (!data) return;
  QVPosition point;
  QVUnitVector axis;
  double major = 0.0, minor = 0.0, angle = 0.0;
  if (!m.IsNull()) {
    const MOD_FACE face(m);
    QVPosition p1, p2;
    double r1 = 0.0, r2 = 0.0, mean = 0.0, halfAngle = 0.0;
    face.getConeParamsAxialExtents(p1, r1, p2, r2);
    if (r1 > r2 + QV_RESABS) {
      major = r1;
      minor = r2;
    } else if (r2 > r1 + QV_RESABS) {
      major = r2;
      minor = r1;
    }
    face.get_analytic_cyl_params(point, mean, halfAngle, axis);
    angle = ComputeAngularSpan(face);
  } else {
    ZQVUtil::GetCflChainFilletAngle(faces, angle);
    ZQVUtil::GetConeFacesAxialExtent(faces, major, minor, axis, point);
  }
  data->SetMajorBendRadius(major);
  data->SetBendRadius(minor);
  data->SetBendAngle(angle);
  data->SetPositionOnAxis(point);
  data->SetBendAxis(axis);
}

int ZQVBendRecognizer::GetBendParametersFromFillet(const FaceList& faces, QVUnitVector& axis,
                                                   QVPosition& point, double& angle,
                                                   double& radius) {
  if (faces.Count() == 0) return 0;
  double halfAngle = -1.0;
  const int cone = MILFace(faces[0]).GetSimplifiedConeParams(point, radius, halfAngle, axis);
  FaceList chain;
  for (int i = 0; i < faces.Count(); ++i) {
    FaceList s1, s2;
    ZQVUtil::GetCflSupportFacesOfFace(MOD_FACE(faces[i]), s1, s2);
    s1.AppendUnique(s2);
    if (ZQVUtil::IntersectFaceLists(faces, s1).Count() > 0) chain.AddUnique(faces[i]);
  }
  const int found = chain.Count() > 0 ? ZQVUtil::GetCflChainFilletAngle(chain, angle)
                                      : ZQVUtil::GetCflFilletAngle(MOD_FACE(faces[0]), angle);
  return cone && found ? 1 : 0;
}
