#pragma once
// The data of one chamfer feature, made from one chain of chamfers of the fillet and chamfer
// recogniser: the chain's chamfer faces, the edges it stands for (its spring edges, and after a
// suppression the sharp edges left between its supports), the faces it joins on each side,
// sorted so that each side stays one side along the chain, and its two lengths, the legs of the
// first chamfer's cross-section. The data owns the entity records of its lists; it refers to
// its chain without owning it (the chamfer manager owns the chains it recognised).
#include "features/ZQVFeatureData.h"

class CflChain;

class SMChamferData : public ZQVKindOf<ZQVFeatureData, ZQV_FEATURE_CHAMFER> {
 public:
  // Reads faces, edges, support faces and lengths from the chain (null: empty lists, lengths
  // 0.0).
  explicit SMChamferData(CflChain* chain);
  ~SMChamferData() override;

  // The chain the data was made from; null once its owner deleted it.
  CflChain* GetChain() const { return chain_; }
  // Forgets the chain, for its owner when it deletes it; the lists stay as they are.
  void ForgetChain() { chain_ = nullptr; }

  const LumoList<ZQVEntity*>& GetEdges() const { return edges_; }
  const LumoList<ZQVEntity*>& GetFaces() const { return faces_; }
  const LumoList<ZQVEntity*>& GetSupportFaces1() const { return supportFaces1_; }
  const LumoList<ZQVEntity*>& GetSupportFaces2() const { return supportFaces2_; }
  double GetLength1() const { return length1_; }
  double GetLength2() const { return length2_; }

  // Reads the edges again from the chain's chamfers; nothing without a chain. The records
  // taken out of the edge list stay alive until the data is destroyed: a caller may still hold
  // them through a list it read before.
  void RefreshEdges();

  // Chamfer data has no supports: forgetting a feature is forgetting it as a child.
  void RemoveFeature(ZQVFeatureData* feature) override { RemoveChildFeature(feature); }

  // The legs of a triangle whose third side is width and whose angles at that side are angle1
  // and angle2 (radians): length1 faces angle2, length2 faces angle1. Both are 0.0 when a
  // cosine of the angles lies within QV_RESABS of 0 or when the tangents of the angles add up
  // to within QV_RESABS of 0 (no such triangle: the legs would not be finite).
  static void ComputeLengths(double angle1, double angle2, double width, double& length1,
                             double& length2);

 private:
  void ReadLengths();
  void SortSupportFaces();

  double length1_ = 0.0;
  double length2_ = 0.0;
  LumoList<ZQVEntity*> edges_;
  LumoList<ZQVEntity*> faces_;
  LumoList<ZQVEntity*> supportFaces1_;
  LumoList<ZQVEntity*> supportFaces2_;
  CflChain* chain_;
  LumoList<ZQVEntity*> retiredEdges_;  // records an edge refresh took out of edges_
};
