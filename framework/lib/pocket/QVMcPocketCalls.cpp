// The calls of the pocket recogniser. Each works on local lists and hands its answer over only
// when it is complete, so a kernel failure on the way appends nothing.
#include <memory>
#include <vector>

#include "framework/lib/pocket/BlindPocketWalk_occt.h"
#include "framework/lib/pocket/PocketBuilder.h"
#include "framework/lib/pocket/QVMcPocket.h"
#include "framework/lib/pocket/ThroughPocketWalk_occt.h"
#include "framework/mil/MODFace.h"
#include "framework/mil/QVGuard_occt.h"
#include "framework/mil/QVHandles_occt.h"
#include "framework/util/QVAlloc.h"

namespace {

// Pockets made by a call until they are handed over; deleted when the call fails.
struct PocketBatch {
  std::vector<QVMcPocketFeature*> pockets;
  ~PocketBatch() {
    for (QVMcPocketFeature* p : pockets) delete p;
  }
  void HandOver(LumoList<QVMcPocketFeature*>& out) {
    // Each slot is cleared right after its Add, so a pocket has one owner at a time and the
    // destructor, for which deleting null does nothing, skips those given away.
    for (QVMcPocketFeature*& p : pockets) {
      out.Add(p);
      p = nullptr;
    }
  }
};

void BlindPockets(const QVFACE& face, int side, PocketBatch& batch) {
  qv::FaceRec* b = qv::FaceRecOf(face);
  qv::BlindWalk walk;
  // A face without a record, or a walk that returns false, leaves the batch empty; the callers
  // take that as no pocket, not as an error.
  if (b && qv::WalkBlindPocket(b, side, walk)) qv::AssembleBlindPockets(walk, batch.pockets);
}

// The coedges of the list when every one is a live coedge of f0; else none.
std::vector<qv::CoedgeRec*> CoedgesOn(qv::FaceRec* f0, const LumoEntList<QVCOEDGE>& list) {
  std::vector<qv::CoedgeRec*> coedges;
  for (int i = 0; i < list.Count(); ++i) {
    qv::CoedgeRec* c = qv::CoedgeRecOf(list[i]);
    // One foreign coedge drops the whole list: with the second of three on another face, none come
    // back, and the caller finds no pocket.
    if (!c || c->face() != f0) return {};
    coedges.push_back(c);
  }
  return coedges;
}

// The clue is built by placement new in memory from qv::AllocOrThrow, so it is destroyed by hand
// and its block given back with lumoFree; plain delete does not match.
void DeleteClue(McThroughPocketClue* clue) {
  clue->~McThroughPocketClue();
  lumoFree(clue);
}

// A clue for the opening of f0 bounded by loop.
McThroughPocketClue* NewClue(qv::FaceRec* f0, qv::LoopRec* loop, const qv::ThroughWalk& walk) {
  void* memory = qv::AllocOrThrow(sizeof(McThroughPocketClue));
  McThroughPocketClue* clue = new (memory) McThroughPocketClue;
  std::unique_ptr<McThroughPocketClue, void (*)(McThroughPocketClue*)> held(clue, DeleteClue);
  clue->face = qv::HandleOf(f0);
  clue->loop = qv::HandleOf(loop);
  for (qv::FaceRec* f : walk.walked) clue->walkedFaces.Add(qv::HandleOf(f));
  for (qv::FaceRec* f : walk.farEnd) clue->farEndFaces.Add(qv::HandleOf(f));
  // The whole loop in loop order. Together with face these coedges can be passed to
  // QVMcPocketRecognizeThroughPockets, which accepts them because they all lie on f0.
  for (qv::CoedgeRec* c : loop->coedges) clue->topCoedges.Add(qv::HandleOf(c));
  return held.release();
}

// The through pocket of a walk: walls and wall-to-wall corner blends as created shell faces,
// copies of the fillets supported by f0 or the far end, f0 as the shared end face.
QVMcPocketFeature* ThroughPocket(qv::FaceRec* f0, const qv::ThroughWalk& walk) {
  // Both sides of the sheet. A fillet between a wall and f0 has a support in this set and is added
  // as a fillet; one between two walls has none and joins the shell.
  qv::FaceSet ends(walk.farEnd.begin(), walk.farEnd.end());
  ends.insert(f0);
  qv::PocketBuilder pocket;
  for (qv::FaceRec* f : walk.walked) {
    CflFeature* fillet = qv::FilletOf(f);
    if (fillet && qv::FilletSupportIn(*fillet, ends))
      pocket.AddFillet(fillet);
    else
      pocket.AddCreatedShell(qv::HandleOf(f));
  }
  pocket.AddSharedEnd(qv::HandleOf(f0));
  return pocket.Release();
}

}  // namespace

QVOutcome QVMcPocketColletPlanarFaces(const LumoEntList<QVFACE>& faces, LumoEntList<QVFACE>& out) {
  LumoEntList<QVFACE> planar;
  // Gathering in a local list keeps the loop bound fixed even when out is the same list as faces.
  for (int i = 0; i < faces.Count(); ++i)
    if (MOD_FACE(faces[i]).IsPlanar() == 1) planar.Add(faces[i]);
  out.AppendList(planar);
  return QVOutcome();
}

QVOutcome QVMcPocketFindVisibileTopFaces(const QVFACE& face,
                                         const QVMcPocketRecognitionOptions& options,
                                         LumoEntList<QVFACE>& out) {
  qv::Guarded(0, [&] {
    PocketBatch batch;
    BlindPockets(face, options.side, batch);
    // The batch is not handed over here, so its destructor deletes every pocket once the first
    // one's shared end faces are in out.
    if (!batch.pockets.empty()) batch.pockets.front()->GetSharedEndFaces(out);
    return 0;
  });
  return QVOutcome();
}

QVOutcome QVMcPocketRecognizePocketsFromFace(const QVFACE& face,
                                             const QVMcPocketRecognitionOptions& options,
                                             LumoList<QVMcPocketFeature*>& out) {
  qv::Guarded(0, [&] {
    PocketBatch batch;
    BlindPockets(face, options.side, batch);
    batch.HandOver(out);
    return 0;
  });
  return QVOutcome();
}

QVOutcome QVMcPocketFindTopCoEdgesOfPocket(const QVFACE& face,
                                           const QVMcPocketRecognitionOptions& options,
                                           LumoList<McThroughPocketClue*>& out) {
  qv::FaceRec* f0 = qv::FaceRecOf(face);
  if (!f0 || !options.through) return QVOutcome();
  qv::Guarded(0, [&] {
    std::vector<std::unique_ptr<McThroughPocketClue, void (*)(McThroughPocketClue*)>> clues;
    // Loop 0 is the outer boundary of the face, so only inner loops are tried: a face with four
    // loops gives at most three clues.
    for (size_t i = 1; i < f0->loops.size(); ++i) {
      qv::LoopRec* loop = f0->loops[i];
      // Fresh for each loop, because WalkThrough appends to the lists it gets and can leave them
      // partly filled when it returns false.
      qv::ThroughWalk walk;
      if (loop->coedges.empty() || !qv::WalkThrough(f0, loop->coedges, walk) || walk.walked.empty())
        continue;
      // The slot comes first and the clue second: if growing the vector throws, there is no clue
      // yet that could leak.
      clues.emplace_back(nullptr, DeleteClue);
      clues.back().reset(NewClue(f0, loop, walk));
    }
    for (auto& clue : clues) {
      out.Add(clue.get());
      clue.release();
    }
    return 0;
  });
  return QVOutcome();
}

QVOutcome QVMcPocketRecognizeThroughPockets(const QVFACE& f0,
                                            const LumoEntList<QVCOEDGE>& topCoedges,
                                            const QVMcPocketRecognitionOptions& options,
                                            QVMcPocketFeature*& out) {
  // Cleared first, so every early return and every failure yields null. A pocket that out still
  // points to is not deleted, so the caller must have disposed of it.
  out = nullptr;
  qv::FaceRec* top = qv::FaceRecOf(f0);
  if (!top || !options.through) return QVOutcome();
  out = qv::Guarded<QVMcPocketFeature*>(nullptr, [&]() -> QVMcPocketFeature* {
    const std::vector<qv::CoedgeRec*> coedges = CoedgesOn(top, topCoedges);
    qv::ThroughWalk walk;
    // Unlike the clue search, this takes coedges of the outer loop too, and they need not form a
    // complete loop.
    if (coedges.empty() || !qv::WalkThrough(top, coedges, walk) || walk.walked.empty())
      return nullptr;
    return ThroughPocket(top, walk);
  });
  return QVOutcome();
}

QVOutcome QVMcPocketDeleteFeature(QVMcPocketFeature*& pocket) {
  // Null is accepted, and clearing the caller's pointer makes a second call harmless; other copies
  // of the pointer are left dangling.
  delete pocket;
  pocket = nullptr;
  return QVOutcome();
}
