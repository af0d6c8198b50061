// The bridge flag: whether a run of straight, parallel edges along the boundary of the top
// faces (the lance edges of a bridge) links the edges where the two sides meet the top faces.
#include "features/ZQVBridgeStampData.h"
#include "foundation/ZQVUtil.h"
#include "framework/lib/QVMergedFace.h"
#include "framework/mil/MODCoedge.h"
#include "framework/mil/MODEdge.h"
#include "framework/util/QVCodes.h"
#include "stamps/ZQVBridgeStampRecognizer.h"

namespace {

QVUnitVector LineDirection(const MOD_COEDGE& coedge) {
  QVPosition root;
  QVUnitVector direction;
  coedge.edge().geometry().getLineParams(root, direction);
  return direction;
}

}  // namespace

int ZQVBridgeStampRecognizer::AreSidesLinkedAlongTopFaces(const FaceList& topFaces,
                                                          ZQVBridgeStampData* data) {
  if (!data) return 0;
  FaceList sideFaces;
  data->GetSideAndFilletFaces(sideFaces);
  EdgeList first, second;
  GetSideTopEdges(sideFaces, topFaces, first, second);
  CoedgeList firstCoedges, secondCoedges;
  GetCoedgesOnFaces(first, topFaces, firstCoedges);
  GetCoedgesOnFaces(second, topFaces, secondCoedges);
  return AreCoedgeSetsLinked(firstCoedges, secondCoedges);
}

void ZQVBridgeStampRecognizer::GetSideTopEdges(const FaceList& sideFaces, const FaceList& topFaces,
                                               EdgeList& first, EdgeList& second) {
  // A side face is taken when it touches a top face: asked of the side face, so that the cost
  // does not grow with the other stamps around the top faces.
  FaceList done;
  for (int i = 0; i < sideFaces.Count(); ++i) {
    const QVFACE s = sideFaces[i];
    if (done.Find(s) || !ZQVUtil::IsAdjacentToAnyFace(s, topFaces)) continue;
    const QVMergedFace* merged = CreateMergedFace(s);
    if (!merged) continue;
    FaceList constituents;
    merged->GetConstituentFaces(constituents);
    done.AppendList(constituents);
    if (first.Count() > 0 && second.Count() > 0) break;
    ZQVUtil::GetCommonEdges(constituents, topFaces, first.Count() == 0 ? first : second);
  }
}

void ZQVBridgeStampRecognizer::GetCoedgesOnFaces(const EdgeList& edges, const FaceList& faces,
                                                 CoedgeList& out) {
  for (int i = 0; i < edges.Count(); ++i) {
    const MOD_COEDGE coedge = MOD_EDGE(edges[i]).coedge();
    const MOD_COEDGE partner = coedge.partner();
    if (faces.Find(coedge.owner_face().entity()))
      out.Add(coedge.entity());
    else if (faces.Find(partner.owner_face().entity()))
      out.Add(partner.entity());
  }
}

int ZQVBridgeStampRecognizer::AreCoedgeSetsLinked(const CoedgeList& first,
                                                  const CoedgeList& second) {
  for (int i = 0; i < first.Count(); ++i) {
    const MOD_COEDGE c(first[i]);
    const MOD_COEDGE next = c.next(), previous = c.previous();
    if (!first.Find(next.entity()) && IsLinkedByStraightRun(next, second, 1)) return 1;
    if (!first.Find(previous.entity()) && IsLinkedByStraightRun(previous, second, 0)) return 1;
  }
  return 0;
}

int ZQVBridgeStampRecognizer::IsLinkedByStraightRun(const MOD_COEDGE& start,
                                                    const CoedgeList& target, int forward) {
  if (start.IsNull() || start.curve_type() != QV_CURVE_LINE) return 0;
  MOD_COEDGE current = start;
  for (;;) {
    const QVUnitVector direction = LineDirection(current);
    current = forward ? current.next() : current.previous();
    if (target.Find(current.entity())) return 1;
    // A loop of parallel lines would bring the run back to its start.
    if (current == start || current.curve_type() != QV_CURVE_LINE) return 0;
    if (!parallel(LineDirection(current), direction)) return 0;
  }
}
