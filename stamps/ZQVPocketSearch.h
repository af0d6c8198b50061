#pragma once
// How the stamp recognisers ask the framework's pocket recogniser: the options of each search
// and the release of what the searches hand out. Every pocket and through-pocket record
// returned belongs to the caller, who releases it exactly once with these calls (or, for a
// pocket, through its virtual destructor).
#include "foundation/LumoList.h"
#include "framework/lib/pocket/QVMcPocket.h"

class ZQVPocketSearch {
 public:
  ZQVPocketSearch() = delete;

  // Options of a search for the pockets or the visible top faces of a blind clue face: the
  // pocket side is 1 (depression) for direction 1 and 0 (protrusion) for direction 2.
  static QVMcPocketRecognitionOptions BlindOptions(int direction);
  // Options of the search for the top coedges of through pockets; the pocket side stays as
  // constructed (depression): the walk through the sheet does not read it.
  static QVMcPocketRecognitionOptions TopCoedgeOptions();
  // Options of the recognition of one through pocket, with the pocket side of the direction.
  static QVMcPocketRecognitionOptions ThroughOptions(int direction);

  // Deletes every pocket of the list (null entries allowed) and empties it.
  static void DeletePockets(LumoList<QVMcPocketFeature*>& pockets);
  // Destroys and frees every through-pocket record of the list and empties it.
  static void DeleteThroughPocketClues(LumoList<McThroughPocketClue*>& clues);
};
