// The faces of one bend surface, the bend kind of a face list and the entity lists of a bend.
#include "analysis/ZQVTopFaceRecognizer.h"
#include "bendflange/ZQVBendRecognizer.h"
#include "features/ZQVBendData.h"
#include "foundation/ZQVUtil.h"
#include "framework/lib/QVMergedFace.h"
#include "framework/mil/MODCoedge.h"
#include "framework/mil/MODEdge.h"
#include "framework/util/QVCodes.h"

namespace {

using FaceList = ZQVBendRecognizer::FaceList;

// Grows a work list from the face: every face that link(f) gives for a face f of the list,
// lies on f's surface in f's sense and carries a fillet attribute, joins it once.
template <class Link>
FaceList GrowLinkedFaces(const MOD_FACE& face, Link link) {
  FaceList work;
  work.Add(face.entity());
  // Count() is read anew on each pass, so faces added in the body are expanded in their turn.
  // AddUnique ends the growth, because no face can join twice, even where links run in a ring. The
  // start face is in the list without passing the test below.
  for (int i = 0; i < work.Count(); ++i) {
    const MOD_FACE f(work[i]);
    const FaceList linked = link(f);
    for (int j = 0; j < linked.Count(); ++j) {
      const MOD_FACE g(linked[j]);
      if (f.geometry_is_same(g) && ZQVUtil::IsCflFace(g)) work.AddUnique(g.entity());
    }
  }
  return work;
}

}  // namespace

// A face without a merged face stands alone. A merged face with a face of its own supplies its
// constituents; one without leaves the faces to be gathered through fillet links.
void ZQVBendRecognizer::CollectBendFaces(const MOD_FACE& face, FaceList& out) {
  QVMergedFace* merged = CreateMergedFace(face.entity());
  if (!merged) {
    out.Add(face.entity());
    return;
  }
  if (!merged->GetMergedFace().IsNull()) {
    merged->GetConstituentFaces(out);
    return;
  }
  CollectSupportLinkedFaces(face, out);
  // With out empty on entry, a count of 1 means that the support links led nowhere beyond the face
  // itself. Only then are the chain links tried, and their result is joined with AppendUnique
  // because it starts with the same face again.
  if (out.Count() == 1) CollectChainLinkedFaces(face, out);
}

void ZQVBendRecognizer::CollectSupportLinkedFaces(const MOD_FACE& face, FaceList& out) {
  out.AppendList(GrowLinkedFaces(face, [](const MOD_FACE& f) {
    FaceList s1, s2;
    ZQVUtil::GetCflSupportFacesOfFace(f, s1, s2);
    return s1.AppendUnique(s2);
  }));
}

void ZQVBendRecognizer::CollectChainLinkedFaces(const MOD_FACE& face, FaceList& out) {
  out.AppendUnique(GrowLinkedFaces(face, [](const MOD_FACE& f) {
    FaceList chain;
    ZQVUtil::GetCflChainFaces(f, chain);
    return chain;
  }));
}

// A constant fillet decides only when it lies on a cylinder or cone; otherwise the search moves
// on. The first variable fillet always decides, so the order of the list can change the answer.
int ZQVBendRecognizer::GetBendKind(const FaceList& faces) {
  for (int i = 0; i < faces.Count(); ++i) {
    const MILFace face(faces[i]);
    if (ZQVUtil::IsCflConstantFilletFace(face)) {
      if (face.analytic_type() == QV_SURFACE_CYLINDER_OR_CONE) return ZQV_FEATURE_CYLINDRICAL_BEND;
      continue;
    }
    if (!ZQVUtil::IsCflVariableFilletFace(face)) continue;
    QVPosition root, p1, p2;
    double radius = 0.0, halfAngle = -1.0, r1 = 0.0, r2 = 0.0;
    QVUnitVector axis;
    face.GetSimplifiedConeParams(root, radius, halfAngle, axis);
    face.GetConeParamsAxialExtents(p1, r1, p2, r2);
    // Equal end radii within QV_RESABS make the bend cylindrical whatever the half angle.
    // Otherwise a half angle near zero still gives 4: radii 2 and 3 with half angle 0.1 give 5,
    // with half angle 0 they give 4.
    if (r2 - QV_RESABS < r1 && r1 < r2 + QV_RESABS) return 4;
    return -QV_RESABS < halfAngle && halfAngle < QV_RESABS ? 4 : 5;
  }
  return 0;
}

void ZQVBendRecognizer::SetBendEntities(const FaceList& top, const FaceList& bottom,
                                        ZQVFeatureData* bend) {
  if (!bend) return;
  FaceList lateral, other;
  ZQVUtil::GetSideFacesAcrossAir(top, bottom, lateral);
  ZQVUtil::GetRightAngleSideFaces(top, bottom, other);
  bend->SetFaceEntities(top, bottom, lateral, other);
}

// The first face of a speaks for the whole list: if it is not a top face, b becomes the top side.
// An empty a leaves the bend without entities, while b may be empty, as for a sheet body.
void ZQVBendRecognizer::SetBendEntitiesBySide(const FaceList& a, const FaceList& b,
                                              ZQVFeatureData* bend) {
  ZQVTopFaceRecognizer* classification = ZQVTopFaceRecognizer::GetInstance();
  if (a.Count() == 0 || !classification) return;
  if (classification->IsTopFace(MOD_FACE(a[0])))
    SetBendEntities(a, b, bend);
  else
    SetBendEntities(b, a, bend);
}

void ZQVBendRecognizer::GetNullRadiusBendEdgesOfFaces(const FaceList& faces, EdgeList& out) {
  ZQVTopFaceRecognizer* classification = ZQVTopFaceRecognizer::GetInstance();
  if (!classification) return;
  for (int i = 0; i < faces.Count(); ++i) {
    EdgeList edges;
    classification->GetNullRadiusBendEdges(MOD_FACE(faces[i]), edges);
    out.AppendUnique(edges);
  }
}

// A lateral face is a neighbour of the bend faces that is neither top nor bottom and touches an
// end vertex of a bend edge.
void ZQVBendRecognizer::GetNullRadiusBendLateralFaces(const FaceList& bendFaces, EdgeList edges,
                                                      FaceList& out) {
  ZQVTopFaceRecognizer* classification = ZQVTopFaceRecognizer::GetInstance();
  if (!classification) return;
  FaceList neighbours;
  ZQVUtil::GetNonmanifoldAdjacentFacesOfList(bendFaces, neighbours);
  LumoEntList<QVVERTEX> ends;
  for (int i = 0; i < edges.Count(); ++i) {
    const MOD_EDGE edge(edges[i]);
    // Both ends of every edge are taken, so a vertex where two edges of the list meet counts as
    // well as the outer ends of the run.
    ends.AddUnique(edge.start_vertex().entity());
    ends.AddUnique(edge.end_vertex().entity());
  }
  for (int i = 0; i < neighbours.Count(); ++i) {
    const MOD_FACE f(neighbours[i]);
    if (classification->IsTopFace(f) || classification->IsBottomFace(f)) continue;
    LumoEntList<QVVERTEX> vertices;
    f.all_vertices(vertices);
    for (int j = 0; j < vertices.Count(); ++j)
      if (ends.Find(vertices[j])) {
        // One shared vertex is enough, so the remaining vertices of this face need no look.
        out.AddUnique(f.entity());
        break;
      }
  }
}
