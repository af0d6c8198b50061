/*
 * Builds a chamfer record from a framework chain: entity records for its faces and edges, and two
 * lengths computed from the first chamfer's angles and width. The constructor does the reading and
 * stops at once on a null chain. The edges can be read again later, and the destructor deletes the
 * entity records but not the chain.
 */
#include "chamfer/SMChamferData.h"

#include <cmath>

#include "chamfer/ZQVChamferChainWalk.h"
#include "foundation/ZQVUtil.h"
#include "framework/lib/cfl/CflFeature.h"
#include "framework/util/QVConstants.h"

SMChamferData::SMChamferData(CflChain* chain) : chain_(chain) {
  if (!chain_) return;
  LumoEntList<QVFACE> faces;
  chain_->GetFeatureFaces(faces);
  ZQVUtil::FacesToEntities(faces, faces_);
  RefreshEdges();
  SortSupportFaces();
  ReadLengths();
}

SMChamferData::~SMChamferData() {
  for (LumoList<ZQVEntity*>* list :
       {&edges_, &faces_, &supportFaces1_, &supportFaces2_, &retiredEdges_})
    ZQVUtil::DeleteEntities(*list);
}

void SMChamferData::RefreshEdges() {
  if (!chain_) return;
  LumoEntList<QVEDGE> edges;
  ForEachLeafChamfer(*chain_, [&edges](const CflFeature& chamfer, bool) {
    if (!chamfer.GetTreeData()) return;
    LumoList<CflEdgeFeature*> edgeFeatures;
    chamfer.GetTreeData()->GetEdgeFeatures(edgeFeatures);
    for (int i = 0; i < edgeFeatures.Count(); ++i)
      if (edgeFeatures[i]) edges.Add(edgeFeatures[i]->GetEdge());
  });
  LumoList<ZQVEntity*> records;
  ZQVUtil::EdgesToEntities(edges, records);
  // Replaced records are retired instead of deleted, so pointers to them stay valid until the
  // destructor runs.
  retiredEdges_.AppendList(edges_);
  edges_.Swap(records);
}

void SMChamferData::ReadLengths() {
  LumoList<CflFeature*> chamfers;
  chain_->GetFeatures(chamfers);
  const CflFeature* first = chamfers.Count() > 0 ? chamfers[0] : nullptr;
  const CflEdgeShape* shape = first ? first->GetShape() : nullptr;
  if (!shape || shape->kind() != CFL_CHAMFER) return;
  const auto* chamfer = static_cast<const CflChamferShape*>(shape);
  ComputeLengths(chamfer->GetAngle1(), chamfer->GetAngle2(), chamfer->GetWidth(), length1_,
                 length2_);
}

void SMChamferData::ComputeLengths(double angle1, double angle2, double width, double& length1,
                                   double& length2) {
  length1 = length2 = 0.0;
  const double cos1 = std::cos(angle1), cos2 = std::cos(angle2);
  // Near a right angle the tangent has no usable value, so both lengths stay 0.0.
  if (std::fabs(cos1) < QV_RESABS || std::fabs(cos2) < QV_RESABS) return;
  const double tan1 = std::tan(angle1), tan2 = std::tan(angle2);
  if (std::fabs(tan1 + tan2) < QV_RESABS) return;
  // The width is the base of a triangle and the lengths are its other sides. Angles of 30 and 60
  // degrees with width 10 give about 8.66 and 5.0.
  length1 = tan2 * width / ((tan1 + tan2) * cos1);
  length2 = tan1 * width / ((tan1 + tan2) * cos2);
}
