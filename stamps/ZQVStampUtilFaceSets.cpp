// Tests on sets of faces: parallel and equally inclined planes, planes sharing a normal, faces
// in a box, and the planar sheet-side faces around a set.
#include "analysis/ZQVTopFaceRecognizer.h"
#include "foundation/ZQVUtil.h"
#include "framework/util/QVCodes.h"
#include "stamps/ZQVStampUtil.h"

// Answers yes-or-no questions about lists of faces and appends selected faces to a caller's list.
// The inclination, parallel-partner and neighbour queries read surface kinds and normals from the
// shared ZQVTopFaceRecognizer instance and give 0 or append nothing without it; the others ask the
// faces themselves. The set tests compare against one reference face or value, so later faces are
// not compared with each other.
int ZQVStampUtil::AreFaceNormalsParallel(const FaceList& faces) {
  if (faces.Count() == 0) return 0;
  const QVUnitVector first = MOD_FACE(faces[0]).planar_normal();
  for (int i = 1; i < faces.Count(); ++i)
    if (!parallel(MOD_FACE(faces[i]).planar_normal(), first)) return 0;
  return 1;
}

int ZQVStampUtil::HaveEqualDraftAngles(const QVUnitVector& normal, const FaceList& faces,
                                       double tol) {
  ZQVTopFaceRecognizer* recognizer = ZQVTopFaceRecognizer::GetInstance();
  if (!recognizer) return 0;
  // Faces perpendicular to the normal leave the reference unset: the first inclined face sets it.
  double reference = 0.0;
  for (int i = 0; i < faces.Count(); ++i) {
    const ZQVFaceProperty property = recognizer->GetFaceProperty(faces[i]);
    if (property.surfaceType != QV_KIND_PLANE) return 0;
    // This is the signed cosine between the two normals, and tol applies to it, not to an angle.
    // Cosines 0, 0.5 and 0.5 pass with the reference at 0.5, while 0.5 and -0.5 fail with a tol of
    // 0.01.
    const double d = property.normal % normal;
    if (EqualWithin(reference, 0.0, QV_RESABS))
      reference = d;
    else if (!EqualWithin(d, reference, tol))
      return 0;
  }
  return 1;
}

int ZQVStampUtil::HasNoOtherPlaneWithSameNormal(const FaceList& faces) {
  if (faces.Count() == 0) return 1;
  const MOD_FACE first(faces[0]);
  const QVUnitVector normal = first.planar_normal();
  for (int i = 1; i < faces.Count(); ++i) {
    const MOD_FACE face(faces[i]);
    // A face with the first one's geometry is not another plane, and an opposite normal does not
    // count as the same.
    if (!face.geometry_is_same2(first) && face.planar_normal() == normal) return 0;
  }
  return 1;
}

int ZQVStampUtil::HasParallelPlanarFace(const MOD_FACE& face, const FaceList& faces) {
  ZQVTopFaceRecognizer* recognizer = ZQVTopFaceRecognizer::GetInstance();
  if (!recognizer || faces.Count() == 0) return 0;
  const ZQVFaceProperty own = recognizer->GetFaceProperty(face);
  if (own.surfaceType != QV_KIND_PLANE) return 0;
  for (int i = 0; i < faces.Count(); ++i) {
    const ZQVFaceProperty property = recognizer->GetFaceProperty(faces[i]);
    if (property.surfaceType == QV_KIND_PLANE && parallel(property.normal, own.normal)) return 1;
  }
  return 0;
}

// Only bounding boxes are compared, so a face can be taken without itself reaching into the box.
void ZQVStampUtil::GetFacesOverlappingBox(const FaceList& faces, const QVBox& box, FaceList& out) {
  for (int i = 0; i < faces.Count(); ++i)
    if (MILFace(faces[i]).GetBox() & box) out.Add(faces[i]);
}

void ZQVStampUtil::GetAdjacentPlanarTopBottomFaces(const FaceList& faces, FaceList& out) {
  ZQVTopFaceRecognizer* recognizer = ZQVTopFaceRecognizer::GetInstance();
  if (!recognizer) return;
  const ZQVTopFaceRecognizer::FacePropertyMap& properties = recognizer->GetFacePropertyMap();
  // Collecting here keeps the input list unchanged during the loop, even if the caller passes the
  // same list as out.
  FaceList taken;
  for (int i = 0; i < faces.Count(); ++i) {
    FaceList neighbours;
    ZQVUtil::GetAdjacentFaces(faces[i], neighbours);
    for (int j = 0; j < neighbours.Count(); ++j) {
      const QVFACE neighbour = neighbours[j];
      const ZQVFaceProperty* property = properties.Lookup(neighbour);
      if (!property || property->surfaceType != QV_KIND_PLANE) continue;
      if (ZQVUtil::IsTopOrBottomFace(neighbour) && !faces.Find(neighbour))
        taken.AddUnique(neighbour);
    }
  }
  out.AppendUnique(taken);
}
