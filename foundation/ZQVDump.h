#pragma once
// Debug dumps into the trace log. Faces and edges are written as their persistent tags, each
// followed by " , ", in lines a viewer picks up by their prefixes "VYX_SHOW_FACE " and
// "VYX_SHOW_EDGE ". Every function writes on the log stream of the level it is given (0 and 1:
// stream 1) and writes nothing when that stream does not exist.
#include "foundation/LumoList.h"
#include "framework/mil/QVHandles.h"

class ZQVFeatureData;
class ZQVStampClue;

class ZQVDump {
public:
  ZQVDump() = delete;

  // One line of tags, after the prefix when withPrefix is set; nothing for an empty list.
  static void ShowEdges(const LumoEntList<QVEDGE>& edges, int level, int withPrefix);
  static void ShowFaces(const LumoEntList<QVFACE>& faces, int level, int withPrefix);
  // [prefix] label " : " and the tags on one line; for an empty list the line ends after the
  // label. The edge tags repeat the prefix when it is set; the face tags always carry it.
  static void ShowEdgesLabelled(const char* label, const LumoEntList<QVEDGE>& edges, int level,
                                int withPrefix);
  static void ShowFacesLabelled(const char* label, const LumoEntList<QVFACE>& faces, int level,
                                int withPrefix);
  // label " : " x " , " y " , " z; nothing for a null point.
  static void ShowPoint(const char* label, const double* point, int level);
  // The title, then for each non-null feature its 1-based position in the list, a rule and the
  // feature's own dump with level and flag.
  static void ShowFeatures(const char* title, const LumoList<ZQVFeatureData*>& features, int level,
                           int flag);
  // The title, the count and, for each position where both are set, the feature's id and
  // whether its orientation is positive; nothing unless both lists have the same count.
  static void ShowSupportFeatures(const char* title, const LumoList<ZQVFeatureData*>& features,
                                  const LumoList<int*>& orientations, int level);
  // At level 3: the bottom face of a blind clue or the top edges of a through clue, then the
  // top faces of any clue; nothing for a null clue.
  static void ShowStampFaces(const ZQVStampClue* clue);
};
