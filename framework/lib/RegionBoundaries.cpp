/*
 * Turns a set of faces into ordered runs of boundary coedges. The boundary coedges are gathered
 * first and indexed by start vertex; then each one still unused seeds a chain that is followed
 * from end vertex to start vertex. All chains share the used marks, so a gathered entry lands in
 * exactly one chain.
 */
#include <TopExp.hxx>
#include <unordered_map>

#include "framework/lib/RegionBoundaries_occt.h"

namespace qv {
namespace {
VertexRec* StartOf(const CoedgeRec* c) {
  // The true flag makes TopExp honour the edge's orientation; without it, reversed edges would
  // swap start and end and chains would break.
  return c->face()->ctx->FindVertex(TopExp::FirstVertex(c->orientedEdge, true));
}
VertexRec* EndOf(const CoedgeRec* c) {
  return c->face()->ctx->FindVertex(TopExp::LastVertex(c->orientedEdge, true));
}

std::vector<CoedgeRec*> BoundaryCoedges(const FaceRecs& faces) {
  const FaceRecSet set = SetOf(faces);
  std::vector<CoedgeRec*> out;
  for (const FaceRec* f : faces)
    ForEachUsableCoedge(f, [&](CoedgeRec* c) {
      if (UsesIn(c->edge, set) != 2) out.push_back(c);
    });
  return out;
}

// Chains the coedges; `starting` lists, per vertex, the coedges starting there in order.
class Chainer {
 public:
  explicit Chainer(std::vector<CoedgeRec*> coedges)
      : coedges_(std::move(coedges)), used_(coedges_.size(), false) {
    for (size_t i = 0; i < coedges_.size(); ++i) starting_[StartOf(coedges_[i])].push_back(i);
  }

  std::vector<std::vector<CoedgeRec*>> Chains() {
    std::vector<std::vector<CoedgeRec*>> chains;
    for (size_t i = 0; i < coedges_.size(); ++i)
      if (!used_[i]) chains.push_back(ChainFrom(i));
    return chains;
  }

 private:
  std::vector<CoedgeRec*> ChainFrom(size_t first) {
    std::vector<CoedgeRec*> chain;
    const VertexRec* start = StartOf(coedges_[first]);
    for (long i = static_cast<long>(first); i >= 0;) {
      used_[i] = true;
      chain.push_back(coedges_[i]);
      const VertexRec* end = EndOf(coedges_[i]);
      // Tested before looking for a continuation, so a single closed edge forms a chain of one
      // coedge. Only the first coedge's start closes a chain; passing another visited vertex does
      // not.
      if (!end || end == start) break;
      i = Continuation(end, coedges_[i]->face());
    }
    return chain;
  }

  // The unused coedge starting at v: one of face f first, else the first; -1 for none.
  long Continuation(const VertexRec* v, const FaceRec* f) const {
    const auto it = starting_.find(v);
    if (it == starting_.end()) return -1;
    long any = -1;
    for (size_t i : it->second) {
      if (used_[i]) continue;
      if (coedges_[i]->face() == f) return static_cast<long>(i);
      if (any < 0) any = static_cast<long>(i);
    }
    return any;
  }

  // Must stay declared before used_, whose initialiser reads its size.
  std::vector<CoedgeRec*> coedges_;
  std::vector<bool> used_;
  std::unordered_map<const VertexRec*, std::vector<size_t>> starting_;
};
}  // namespace

std::vector<std::vector<CoedgeRec*>> BoundaryChains(const FaceRecs& faces) {
  return Chainer(BoundaryCoedges(faces)).Chains();
}
}  // namespace qv
