#include "framework/lib/cfl/CflFilletLinks.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include "framework/lib/cfl/CflFeature.h"
#include "framework/lib/cfl/CflSession.h"
#include "framework/mil/MODCoedge.h"
#include "framework/mil/MODEdge.h"
#include "framework/mil/MODFace.h"

namespace cfl {
namespace {

const void* EdgeKey(const QVCOEDGE& c) { return MOD_COEDGE(c).edge().entity().entity(); }

bool SideHasEdge(const LumoEntList<QVCOEDGE>& side, const void* edge) {
  for (int i = 0; i < side.Count(); ++i)
    if (EdgeKey(side[i]) == edge) return true;
  return false;
}

// Whether an edge of side a and an edge of side b share a vertex.
bool SidesTouch(const LumoEntList<QVCOEDGE>& a, const LumoEntList<QVCOEDGE>& b) {
  LumoEntList<QVVERTEX> vertices;
  for (int i = 0; i < a.Count(); ++i) {
    const MOD_EDGE e = MOD_COEDGE(a[i]).edge();
    vertices.Add(e.start_vertex().entity()).Add(e.end_vertex().entity());
  }
  for (int i = 0; i < b.Count(); ++i) {
    const MOD_EDGE e = MOD_COEDGE(b[i]).edge();
    if (vertices.Find(e.start_vertex().entity()) || vertices.Find(e.end_vertex().entity()))
      return true;
  }
  return false;
}

bool RailsContinue(const CflFeatureData& a, const CflFeatureData& b) {
  for (const LumoEntList<QVCOEDGE>* sa : {&a.boundary1, &a.boundary2})
    for (const LumoEntList<QVCOEDGE>* sb : {&b.boundary1, &b.boundary2})
      if (SidesTouch(*sa, *sb)) return true;
  return false;
}

// One end of one feature: index into the call's features, 0 start / 1 end.
struct End {
  int feature = -1;
  int end = 0;
  bool operator==(const End& o) const { return feature == o.feature && end == o.end; }
};

class ChainBuilder {
 public:
  explicit ChainBuilder(const std::vector<CflFeature*>& features) : features_(features) {
    for (size_t i = 0; i < features.size(); ++i)
      byFace_[features[i]->GetData()->GetFace().entity()] = int(i);
    candidates_.resize(features.size());
    for (int i = 0; i < int(features.size()); ++i)
      for (int e = 0; e < 2; ++e) candidates_[i][e] = Candidates(i, e);
  }

  void Build() {
    std::vector<bool> chained(features_.size(), false);
    for (int i = 0; i < int(features_.size()); ++i) {
      if (chained[i]) continue;
      bool closed = false;
      const std::vector<int> members = ChainThrough(i, closed);
      for (int m : members) chained[m] = true;
      Adopt(members, closed);
    }
  }

 private:
  const CflFeatureData& Data(int i) const { return *features_[i]->GetData(); }

  // The feature ends across the end coedges of end e of feature i that qualify for a link.
  std::vector<End> Candidates(int i, int e) const {
    std::vector<End> out;
    const LumoEntList<QVCOEDGE>& coedges = e == 0 ? Data(i).boundary3 : Data(i).boundary4;
    for (int k = 0; k < coedges.Count(); ++k) {
      const MOD_COEDGE c(coedges[k]);
      const auto it = byFace_.find(c.owner_face_partner().entity().entity());
      if (it == byFace_.end() || it->second == i) continue;
      const int j = it->second;
      const int code = c.edge_mid_convexity();
      if (code < 2 || code > 4 || !SameValue(i, j) || !RailsContinue(Data(i), Data(j))) continue;
      const QVCOEDGE partner = c.partner().entity();
      const End end{j, Data(j).boundary3.Find(partner) ? 0 : 1};
      if (!Data(j).boundary3.Find(partner) && !Data(j).boundary4.Find(partner)) continue;
      if (std::find(out.begin(), out.end(), end) == out.end()) out.push_back(end);
    }
    return out;
  }

  bool SameValue(int i, int j) const {
    const CflEdgeShape* a = features_[i]->GetShape();
    const CflEdgeShape* b = features_[j]->GetShape();
    return a && b && a->value() == b->value();
  }

  // The link at end e of feature i: its only candidate when that end names i back as its
  // only candidate; none at forks.
  End Link(int i, int e) const {
    const std::vector<End>& c = candidates_[i][e];
    if (c.size() != 1) return End();
    const std::vector<End>& back = candidates_[c[0].feature][c[0].end];
    return back.size() == 1 && back[0] == End{i, e} ? c[0] : End();
  }

  // The features met from i leaving through end e, i first; closed when the walk returns to i.
  std::vector<int> Walk(int i, int e, bool& closed) const {
    std::vector<int> seq{i};
    End next = Link(i, e);
    while (next.feature >= 0 && next.feature != i && seq.size() <= features_.size()) {
      seq.push_back(next.feature);
      next = Link(next.feature, 1 - next.end);
    }
    closed = next.feature == i;
    return seq;
  }

  // The chain holding feature i in chain order: a closed chain from i through its end link, a
  // linear chain from its end feature that comes first in the call's order.
  std::vector<int> ChainThrough(int i, bool& closed) const {
    const std::vector<int> back = Walk(i, 0, closed);
    if (closed) return Walk(i, 1, closed);
    bool unused = false;
    const int a = back.back();
    const int b = Walk(i, 1, unused).back();
    const int first = std::min(a, b);
    return Walk(first, Link(first, 0).feature >= 0 ? 0 : 1, unused);
  }

  void Adopt(const std::vector<int>& members, bool closed) {
    CflChain* chain = new CflLeafChain;
    for (size_t k = 0; k < members.size(); ++k) {
      CflFeatureData& data = *features_[members[k]]->GetData();
      if (k > 0) AlignWith(Data(members[k - 1]), data);
      chain->AddFeature(features_[members[k]]);
    }
    chain->SetClosed(closed && members.size() > 1);
    LumoEntList<QVFACE> faces;
    chain->GetFeatureFaces(faces);
    for (int m : members) features_[m]->GetData()->chainFaces = faces;
    AdoptSessionChain(chain);
  }

  // Side 1 of next continues side 1 of previous.
  static void AlignWith(const CflFeatureData& previous, CflFeatureData& next) {
    if (!SidesTouch(previous.boundary1, next.boundary1) &&
        SidesTouch(previous.boundary1, next.boundary2))
      next.SwapSides();
  }

  const std::vector<CflFeature*>& features_;
  std::unordered_map<const void*, int> byFace_;
  std::vector<std::array<std::vector<End>, 2>> candidates_;
};

void AlignPair(CflFeatureData& a, CflFeatureData& b, const void* edge) {
  const bool aLower =
      MOD_FACE(a.GetFace()).GetPersistentTag() < MOD_FACE(b.GetFace()).GetPersistentTag();
  CflFeatureData& lower = aLower ? a : b;
  CflFeatureData& higher = aLower ? b : a;
  if (SideHasEdge(lower.boundary1, edge)) lower.SwapSides();
  if (SideHasEdge(higher.boundary2, edge)) higher.SwapSides();
}

}  // namespace

void AlignSplitFeatures(const std::vector<CflFeature*>& features) {
  std::unordered_map<const void*, std::vector<size_t>> byEdge;
  for (size_t i = 0; i < features.size(); ++i) {
    const CflFeatureData& data = *features[i]->GetData();
    for (const LumoEntList<QVCOEDGE>* side : {&data.boundary1, &data.boundary2})
      for (int k = 0; k < side->Count(); ++k) byEdge[EdgeKey((*side)[k])].push_back(i);
  }
  for (size_t i = 0; i < features.size(); ++i) {
    CflFeatureData& data = *features[i]->GetData();
    LumoEntList<QVCOEDGE> rails = data.boundary1;
    rails.AppendList(data.boundary2);
    for (int k = 0; k < rails.Count(); ++k) {
      const void* edge = EdgeKey(rails[k]);
      for (size_t j : byEdge[edge]) {
        CflFeatureData& other = *features[j]->GetData();
        if (j != i && MOD_FACE(data.GetFace()).geometry_is_same(MOD_FACE(other.GetFace())))
          AlignPair(data, other, edge);
      }
    }
  }
}

void BuildSessionChains(const std::vector<CflFeature*>& features) {
  ChainBuilder(features).Build();
}

}  // namespace cfl
