#pragma once
// The pocket recogniser: the floor, walls, rim and fillets that a punch leaves in a sheet,
// grown from a bottom face (blind pockets) or from the coedges of an opening in a top face
// (through pockets). It answers from the body's topology and canonical geometry; fillet faces
// are the faces that carry a fillet recogniser attribute when the call runs.
//
// Every pocket and every through clue handed out is the caller's. Calls answer code 0 and
// append to their out lists; a null or dead face, a face without the geometry asked for or a
// walk that finds no pocket append nothing.
#include <cstddef>

#include "foundation/LumoList.h"
#include "framework/lib/QVOutcome.h"
#include "framework/lib/QVSession.h"  // McPocketInitializeSession, McPocketTerminateSession
#include "framework/mil/QVHandles.h"

class CflFeature;

namespace qv {
class PocketBuilder;
}

// Options of a pocket search, a plain record of ints at fixed byte offsets (callers may write
// them by offset). Only side and through change what a search answers; the others are
// recorded for the caller.
struct QVMcPocketRecognitionOptions {
  int reserved0[22] = {};
  int useFillets = 0;  // byte 88
  int reserved1[3] = {};
  int sheetMode = 0;       // byte 104
  int side = 1;            // byte 108: 1 depression (into the outward normal), 0 protrusion
  int collectEndSets = 0;  // byte 112
  int through = 0;         // byte 116: the through searches answer only when it is set
  int copyFillets = 0;     // byte 120
  int reserved2 = 0;
};
static_assert(offsetof(QVMcPocketRecognitionOptions, useFillets) == 88, "option offset");
static_assert(offsetof(QVMcPocketRecognitionOptions, sheetMode) == 104, "option offset");
static_assert(offsetof(QVMcPocketRecognitionOptions, side) == 108, "option offset");
static_assert(offsetof(QVMcPocketRecognitionOptions, collectEndSets) == 112, "option offset");
static_assert(offsetof(QVMcPocketRecognitionOptions, through) == 116, "option offset");
static_assert(offsetof(QVMcPocketRecognitionOptions, copyFillets) == 120, "option offset");

// One pocket. Created end faces: the floor. Created shell faces: the walls the punch made
// (corner blends between walls included). Shared end faces: the sheet faces around the
// opening (the rim level). Shared shell faces: walls rising above the rim level (none for
// stamps). Virtual shell faces: always empty. The fillet list holds copies of the fillet
// features at the pocket's ends; the pocket owns every entry of it, also those a caller
// appends, and deletes them with itself.
class QVMcPocketFeature {
 public:
  QVMcPocketFeature() = default;
  QVMcPocketFeature(const QVMcPocketFeature&) = delete;
  QVMcPocketFeature& operator=(const QVMcPocketFeature&) = delete;
  // Deletes the features of the fillet list, each once. They must be copies (CflFeature::Copy:
  // no face attribute, no chain), so the pocket may outlive its body.
  virtual ~QVMcPocketFeature();

  LumoEntList<QVFACE>& GetCreatedEndFaces() { return createdEnd_; }
  LumoEntList<QVFACE>& GetCreatedShellFaces() { return createdShell_; }
  LumoEntList<QVFACE>& GetSharedShellFaces() { return sharedShell_; }
  LumoEntList<QVFACE>& GetVirtualShellFaces() { return virtualShell_; }
  // Every shared end face (one end set); the second set is always empty.
  LumoEntList<QVFACE>& GetSharedEndFaces1() { return sharedEnd1_; }
  LumoEntList<QVFACE>& GetSharedEndFaces2() { return sharedEnd2_; }
  const LumoEntList<QVFACE>& GetCreatedEndFaces() const { return createdEnd_; }
  const LumoEntList<QVFACE>& GetCreatedShellFaces() const { return createdShell_; }
  const LumoEntList<QVFACE>& GetSharedShellFaces() const { return sharedShell_; }
  const LumoEntList<QVFACE>& GetVirtualShellFaces() const { return virtualShell_; }
  const LumoEntList<QVFACE>& GetSharedEndFaces1() const { return sharedEnd1_; }
  const LumoEntList<QVFACE>& GetSharedEndFaces2() const { return sharedEnd2_; }

  // Append to out: the shared end faces (both sets); the created then the shared shell faces;
  // the created end then the created shell faces (no fillet and no rim faces).
  void GetSharedEndFaces(LumoEntList<QVFACE>& out) const;
  void GetShellFaces(LumoEntList<QVFACE>& out) const;
  void GetFeatureFaces(LumoEntList<QVFACE>& out) const;
  // Replaces the created shell faces by a copy of faces.
  void SetCreatedShellFaces(const LumoEntList<QVFACE>& faces);

  LumoList<CflFeature*> fillets;  // owned: deleted with the pocket
  int endSetCount = 1;            // 1: one set of shared end faces

 private:
  friend class qv::PocketBuilder;
  LumoEntList<QVFACE> createdEnd_, createdShell_, sharedShell_, virtualShell_;
  LumoEntList<QVFACE> sharedEnd1_, sharedEnd2_;
};

// An opening in a face that runs through the sheet: the face, the inner loop of the opening,
// the faces walked from the loop through the sheet, the faces met at the far side and the
// coedges of the loop. Made with lumoAlloc and placement new: release it by calling its
// destructor, then lumoFree.
struct McThroughPocketClue {
  QVFACE face;
  QVLOOP loop;
  LumoEntList<QVFACE> walkedFaces;
  LumoEntList<QVFACE> farEndFaces;
  LumoEntList<QVCOEDGE> topCoedges;
};

// Appends the faces whose canonical surface is a plane, in order.
QVOutcome QVMcPocketColletPlanarFaces(const LumoEntList<QVFACE>& faces, LumoEntList<QVFACE>& out);

// Appends the shared end faces of the first pocket grown from face on the options' side: the
// sheet faces around the opening of a depression whose floor is face. A plain top or bottom
// face of a sheet gives none.
QVOutcome QVMcPocketFindVisibileTopFaces(const QVFACE& face,
                                         const QVMcPocketRecognitionOptions& options,
                                         LumoEntList<QVFACE>& out);

// Appends one clue per inner loop of face (loop order) whose opening runs through the sheet
// without meeting a floor; openings on the outer loop are not reported. Both sides of a sheet
// body give the same clues (the walk does not read the side). Nothing unless options.through.
QVOutcome QVMcPocketFindTopCoEdgesOfPocket(const QVFACE& face,
                                           const QVMcPocketRecognitionOptions& options,
                                           LumoList<McThroughPocketClue*>& out);

// Appends the pockets grown from the bottom face (planar, or the curved floor patch of a
// pocket), one per rim level, lowest first. Nothing when no wall rises from the face to a
// rim face on the options' side, when no rim face surrounds the face (the end face of an
// upright leg is no rim) or when the walk passes more than 2000 faces.
QVOutcome QVMcPocketRecognizePocketsFromFace(const QVFACE& face,
                                             const QVMcPocketRecognitionOptions& options,
                                             LumoList<QVMcPocketFeature*>& out);

// The through pocket of the opening whose coedges on face f0 are topCoedges: no created end
// faces, the walls as created shell faces, f0 as the shared end face. out is set to the new
// pocket, or to null when the opening meets a floor, the coedges do not lie on f0 or
// options.through is not set.
QVOutcome QVMcPocketRecognizeThroughPockets(const QVFACE& f0,
                                            const LumoEntList<QVCOEDGE>& topCoedges,
                                            const QVMcPocketRecognitionOptions& options,
                                            QVMcPocketFeature*& out);

// Deletes the pocket (null allowed) and nulls the pointer.
QVOutcome QVMcPocketDeleteFeature(QVMcPocketFeature*& pocket);
