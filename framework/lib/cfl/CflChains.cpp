// Chains of fillet and chamfer features. Two features link across an end coedge of each that
// is the same edge: across a smooth edge when their shape values agree and their side coedges
// meet at a vertex (a fillet or chamfer running on round a corner), across a sharp edge when
// both are chamfers and the controls link shared ends without asking for tangency (mitred
// chamfer corners). Without branches, a feature end touching several others links to none
// of them. Each connected group of links becomes one chain, walked from its first free end
// (its first feature when closed); every member is aligned with the one it was reached from.
#include <TopExp.hxx>
#include <TopoDS_Vertex.hxx>
#include <algorithm>
#include <array>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "framework/lib/cfl/Cfl.h"
#include "framework/lib/cfl/CflChamferDetect.h"
#include "framework/lib/cfl/CflFeature.h"
#include "framework/lib/cfl/CflSession.h"
#include "framework/mil/MODCoedge.h"
#include "framework/mil/QVHandles_occt.h"
#include "framework/mil/QVGuard_occt.h"

namespace qv::cfl {
namespace {
struct EndLink {
  int member;  // the linked member
  int end;     // its end: 0 start (boundary3), 1 end (boundary4)
};

const LumoEntList<QVCOEDGE>& EndCoedges(const CflFeatureData& d, int end) {
  return end == 0 ? d.boundary3 : d.boundary4;
}

bool ShareVertex(const QVCOEDGE& a, const QVCOEDGE& b) {
  const CoedgeRec* ca = CoedgeRecOf(a);
  const CoedgeRec* cb = CoedgeRecOf(b);
  if (!ca || !cb) return false;
  TopoDS_Vertex a1, a2, b1, b2;
  TopExp::Vertices(ca->edge->shape, a1, a2);
  TopExp::Vertices(cb->edge->shape, b1, b2);
  for (const TopoDS_Vertex* v : {&a1, &a2})
    if (!v->IsNull() && (v->IsSame(b1) || v->IsSame(b2))) return true;
  return false;
}

bool ShareVertex(const LumoEntList<QVCOEDGE>& a, const LumoEntList<QVCOEDGE>& b) {
  for (int i = 0; i < a.Count(); ++i)
    for (int j = 0; j < b.Count(); ++j)
      if (ShareVertex(a[i], b[j])) return true;
  return false;
}

bool RailsContinue(const CflFeatureData& a, const CflFeatureData& b) {
  for (const auto* ra : {&a.boundary1, &a.boundary2})
    for (const auto* rb : {&b.boundary1, &b.boundary2})
      if (ShareVertex(*ra, *rb)) return true;
  return false;
}

bool IsChamfer(const CflFeature& f) { return f.GetShape() && f.GetShape()->kind() == 3; }

// Swaps the sides of a feature, the chamfer angles with them.
void SwapSides(CflFeature& f) {
  f.GetData()->SwapSides();
  if (!IsChamfer(f)) return;
  auto* shape = static_cast<CflChamferShape*>(f.GetShape());
  *shape =
      CflChamferShape(shape->GetAngle2(), shape->GetAngle1(), shape->GetWidth(), shape->value());
}

class ChainBuilder {
 public:
  ChainBuilder(const LumoList<CflFeature*>& features, const CflChainControls& controls)
      : controls_(controls) {
    for (int i = 0; i < features.Count(); ++i) {
      CflFeature* f = features[i];
      if (!f || !f->GetData() || seen_.count(f)) continue;
      seen_.insert(f);
      if (FaceRec* face = FaceRecOf(f->GetData()->GetFace()))
        byFace_.emplace(face, int(members_.size()));
      members_.push_back(f);
    }
    ends_.resize(members_.size());
    inGroup_.resize(members_.size(), false);
    for (int m = 0; m < int(members_.size()); ++m)
      for (int end = 0; end < 2; ++end) FindLinks(m, end);
    for (int m = 0; m < int(members_.size()); ++m) CollectNeighbours(m);
  }

  void Build(LumoList<CflChain*>& out) {
    std::vector<bool> done(members_.size(), false);
    for (int m = 0; m < int(members_.size()); ++m) {
      if (done[m]) continue;
      std::vector<int> order = Walk(StartOf(m), done);
      std::unique_ptr<CflChain> chain(MakeChain(order));
      out.Add(chain.get());
      chain.release();
    }
  }

 private:
  const CflFeatureData& Data(int m) const { return *members_[m]->GetData(); }

  // The links at one end of member m: the members whose end coedges include the partner of
  // an end coedge of m, across an edge the controls let them link.
  void FindLinks(int m, int end) {
    const LumoEntList<QVCOEDGE>& coedges = EndCoedges(Data(m), end);
    for (int i = 0; i < coedges.Count(); ++i) {
      const CoedgeRec* c = CoedgeRecOf(coedges[i]);
      if (!c || !c->partner) continue;
      const auto it = byFace_.find(c->partner->face());
      if (it == byFace_.end() || it->second == m) continue;
      const int other = it->second;
      const int otherEnd = EndOf(other, QVCOEDGE(c->partner));
      if (otherEnd < 0 || !MayLink(m, other, coedges[i]) || Holds(ends_[m][end], other)) continue;
      ends_[m][end].push_back({other, otherEnd});
    }
  }

  int EndOf(int m, const QVCOEDGE& coedge) const {
    for (int end = 0; end < 2; ++end)
      if (EndCoedges(Data(m), end).Find(coedge)) return end;
    return -1;
  }

  static bool Holds(const std::vector<EndLink>& links, int member) {
    for (const EndLink& l : links)
      if (l.member == member) return true;
    return false;
  }

  bool MayLink(int a, int b, const QVCOEDGE& across) const {
    const int code = MOD_COEDGE(across).edge_mid_convexity();
    const CflEdgeShape* sa = members_[a]->GetShape();
    const CflEdgeShape* sb = members_[b]->GetShape();
    if (code == 2 || code == 3 || code == 4)
      return sa && sb && sa->value() == sb->value() &&
             Guarded(false, [&]() { return RailsContinue(Data(a), Data(b)); });
    return controls_.linkSharedEnds && !controls_.requireTangency && IsChamfer(*members_[a]) &&
           IsChamfer(*members_[b]);
  }

  // Neighbours of m along its kept links, end links first; without branches an end touching
  // several members, or one touching m's end among several, keeps no link.
  void CollectNeighbours(int m) {
    std::vector<int> next;
    for (int end : {1, 0}) {
      const std::vector<EndLink>& links = ends_[m][end];
      for (const EndLink& l : links)
        if (controls_.allowBranches || (links.size() == 1 && ends_[l.member][l.end].size() == 1))
          next.push_back(l.member);
    }
    neighbours_.push_back(next);
  }

  // The first member of m's group, in list order, with fewer than two neighbours; the first
  // member of the group when there is none (a closed chain).
  int StartOf(int m) const {
    std::vector<int> group = Group(m);
    for (int g : group)
      if (neighbours_[g].size() < 2) return g;
    return group.front();
  }

  // The members linked to m, directly or not, in list order. The marks are cleared again, so
  // that each group costs its own size only.
  std::vector<int> Group(int m) const {
    std::vector<int> group{m};
    inGroup_[m] = true;
    for (size_t k = 0; k < group.size(); ++k)
      for (int n : neighbours_[group[k]])
        if (!inGroup_[n]) group.push_back(n), inGroup_[n] = true;
    for (int g : group) inGroup_[g] = false;
    std::sort(group.begin(), group.end());
    return group;
  }

  // Depth-first order from start; each member reached is aligned with the one before it.
  std::vector<int> Walk(int start, std::vector<bool>& done) {
    std::vector<int> order;
    std::vector<int> stack{start};
    std::vector<int> from{-1};
    while (!stack.empty()) {
      const int m = stack.back(), parent = from.back();
      stack.pop_back();
      from.pop_back();
      if (done[m]) continue;
      done[m] = true;
      if (parent >= 0) Align(parent, m);
      order.push_back(m);
      for (auto it = neighbours_[m].rbegin(); it != neighbours_[m].rend(); ++it)
        if (!done[*it]) stack.push_back(*it), from.push_back(m);
    }
    return order;
  }

  // Swaps b's sides when its second side, not its first, continues a's first side.
  void Align(int a, int b) {
    const bool swap = Guarded(false, [&]() {
      return !ShareVertex(Data(a).boundary1, Data(b).boundary1) &&
             ShareVertex(Data(a).boundary1, Data(b).boundary2);
    });
    if (swap) SwapSides(*members_[b]);
  }

  bool IsClosed(const std::vector<int>& order) const {
    if (order.size() < 2) return false;
    for (int m : order)
      if (neighbours_[m].size() != 2) return false;
    return true;
  }

  // A failure on the way deletes the chain, which unlinks the members it took.
  CflChain* MakeChain(const std::vector<int>& order) {
    std::unique_ptr<CflChain> chain(new CflLeafChain);
    for (int m : order) chain->AddFeature(members_[m]);
    chain->SetClosed(IsClosed(order));
    LumoEntList<QVFACE> faces;
    chain->GetFeatureFaces(faces);
    for (int m : order) {
      members_[m]->SetChain(chain.get());
      members_[m]->GetData()->chainFaces = faces;
    }
    return chain.release();
  }

  const CflChainControls& controls_;
  std::vector<CflFeature*> members_;
  std::unordered_set<const CflFeature*> seen_;
  std::unordered_map<const FaceRec*, int> byFace_;
  std::vector<std::array<std::vector<EndLink>, 2>> ends_;  // links per member end
  std::vector<std::vector<int>> neighbours_;
  mutable std::vector<bool> inGroup_;  // marks of the group being collected
};
}  // namespace

void ChainFeatures(const LumoList<CflFeature*>& features, const CflChainControls& controls,
                   LumoList<CflChain*>& out) {
  ChainBuilder(features, controls).Build(out);
}

void ChainIntoSession(const LumoList<CflFeature*>& features) {
  LumoList<CflChain*> chains;
  int adopted = 0;
  try {
    ChainFeatures(features, CflChainControls(), chains);
    for (; adopted < chains.Count(); ++adopted) ::cfl::AdoptSessionChain(chains[adopted]);
  } catch (...) {
    // The chains that the session did not take are nobody's.
    for (int i = adopted; i < chains.Count(); ++i) delete chains[i];
    throw;
  }
}

}  // namespace qv::cfl

QVOutcome CflChainChamfils(const LumoList<CflFeature*>& features, LumoList<CflChain*>& out,
                           const CflChainControls* controls) {
  qv::cfl::ChainFeatures(features, controls ? *controls : CflChainControls(), out);
  return QVOutcome(0, nullptr);
}

void CflDeleteChains(const LumoList<CflChain*>& chains) {
  std::unordered_set<CflChain*> deleted;
  for (int i = 0; i < chains.Count(); ++i)
    if (chains[i] && deleted.insert(chains[i]).second) delete chains[i];
}
