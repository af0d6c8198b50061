#pragma once
// Stateless topology utilities shared by every recogniser: static functions of a class that is
// never instantiated. They add their results to the caller's output lists and never clear them
// unless they say so.
#include "foundation/LumoList.h"
#include "foundation/LumoMap.h"
#include "framework/mil/MODFace.h"
#include "framework/mil/QVHandles.h"

class ZQVEntity;
class ZQVFeatureData;

class ZQVUtil {
public:
  ZQVUtil() = delete;

  // --- entity records of features (the caller owns the new records)
  // Appends one new face record per face, in order: kind 1, the face's orientation sign.
  static void FacesToEntities(const LumoEntList<QVFACE>& faces, LumoList<ZQVEntity*>& out);
  // Appends one new edge record per edge, in order: kind 2, orientation 0.
  static void EdgesToEntities(const LumoEntList<QVEDGE>& edges, LumoList<ZQVEntity*>& out);
  // +1 when the face lies in its body in the sense of its surface, -1 when reversed, 0 when it
  // is met in both senses; 0 for a kind other than 1 (face) and for a null face.
  static int GetFaceOrientationSign(const QVENTITY& entity, const int& kind);
  // Appends the faces (edges) of the non-null face (edge) records, in order, repeats kept.
  static void EntitiesToFaces(const LumoList<ZQVEntity*>& entities, LumoEntList<QVFACE>& out);
  static void EntitiesToEdges(const LumoList<ZQVEntity*>& entities, LumoEntList<QVEDGE>& out);
  // 1 when a non-null face record holds the face, else 0.
  static int EntitiesContainFace(const MOD_FACE& face, const LumoList<ZQVEntity*>& entities);
  // For every edge, the map's entry of the edge (added at the end when missing) becomes a copy
  // of faces.
  static void MapEdgesToFaces(const LumoEntList<QVEDGE>& edges, const LumoEntList<QVFACE>& faces,
                              LumoMap<QVEDGE, LumoEntList<QVFACE>>& map);

  // --- deletion
  // Deletes every record the list points to (a record listed twice once); the list still holds
  // the pointers, so the caller clears or discards it.
  static void DeleteEntities(LumoList<ZQVEntity*>& entities);
  // Deletes the records of the feature's top, bottom, lateral and other lists; the feature's
  // lists still hold the pointers, so the caller replaces all four. Nothing for a null feature.
  static void DeleteFeatureEntities(ZQVFeatureData* const& feature);
  // A new empty feature list for a list of feature lists, which owns it: its storage comes
  // from lumoAlloc and DeleteListOfFeatureLists gives it back.
  static LumoList<ZQVFeatureData*>* NewFeatureList();
  // Destroys every non-null inner list (made by NewFeatureList; the features are not deleted),
  // then clears the outer list.
  static void DeleteListOfFeatureLists(LumoList<LumoList<ZQVFeatureData*>*>& lists);
  static void DeleteListOfFeatureLists2(LumoList<LumoList<ZQVFeatureData*>*>& lists) {
    DeleteListOfFeatureLists(lists);
  }
  // Takes the features off the "ZQV_PRE_PROPAG_ATTRIB" and "ZQV_ATTRIBUTE" attributes of their
  // faces, deletes each non-null feature once and clears the list.
  static void DeleteFeatureList(LumoList<ZQVFeatureData*>& features);
};
