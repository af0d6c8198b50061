/*
 * Answers the walks' questions about neighbours and fillets by wrapping records in handles,
 * querying the modeller and unwrapping the results. The fillet tests dereference the feature's
 * data, so they need a feature that has some, as FilletOf ensures by returning null for one
 * without.
 */
#include "framework/lib/cfl/CflFeature.h"
#include "framework/lib/pocket/PocketTopology_occt.h"
#include "framework/mil/MODCoedge.h"
#include "framework/mil/MODFace.h"
#include "framework/mil/QVHandles_occt.h"
#include "framework/mil/topology/FaceWalk_occt.h"

namespace qv {
namespace {

bool AnyIn(const LumoEntList<QVFACE>& list, const FaceSet& faces) {
  for (int i = 0; i < list.Count(); ++i)
    if (faces.count(FaceRecOf(list[i]))) return true;
  return false;
}

}  // namespace

FaceRec* FaceAcross(const CoedgeRec* c) {
  return FaceRecOf(MOD_COEDGE(HandleOf(const_cast<CoedgeRec*>(c))).owner_face_partner().entity());
}

int ConvexityOf(CoedgeRec* c) { return MOD_COEDGE(HandleOf(c)).edge_mid_convexity(); }

CflFeature* FilletOf(FaceRec* f) {
  CflFeatureFaceAttrib* attrib = QueryCflFeatureFaceAttrib(HandleOf(f));
  CflFeature* feature = attrib ? attrib->GetFeature() : nullptr;
  return feature && feature->GetData() ? feature : nullptr;
}

// The coedge counts as a rail when either of the two boundary lists holds it; the fillet's other
// coedges are its ends.
bool IsRail(const CflFeature& fillet, const CoedgeRec* c) {
  const CflFeatureData& d = *fillet.GetData();
  const QVCOEDGE h = HandleOf(const_cast<CoedgeRec*>(c));
  return d.boundary1.Find(h) || d.boundary2.Find(h);
}

bool FilletSupportIn(const CflFeature& fillet, const FaceSet& faces) {
  const CflFeatureData& d = *fillet.GetData();
  return AnyIn(d.support1, faces) || AnyIn(d.support2, faces);
}

bool FilletTouches(const CflFeature& fillet, FaceRec* face, const FaceSet& faces) {
  if (FilletSupportIn(fillet, faces)) return true;
  // Faces sharing an edge also share its vertices, so this one pass finds both edge and corner
  // neighbours. The face itself is among them and is skipped, or it would count as its own
  // neighbour when the set holds it.
  for (const VertexRec* v : FaceVertices(face))
    for (const FaceRec* g : v->faces)
      if (g != face && faces.count(g)) return true;
  return false;
}

}  // namespace qv
