#pragma once
// Utilities shared by the stamp kind recognisers. Called on an empty object built on the
// caller's stack for one call. The stamp's data is passed as a pointer to the caller's data
// pointer: the operations write through it and never replace or delete the data.
#include "foundation/LumoList.h"
#include "framework/mil/MODFace.h"
#include "framework/mil/QVHandles.h"

class QVMcPocketFeature;
class ZQVFeatureData;
class ZQVFeatureGroup;
class ZQVStampData;

class ZQVStampUtil {
 public:
  // --- the faces of a stamp
  // Appends to out, each once and in order, the faces on the other side of the sheet from the
  // faces: their opposite faces, for a fillet face without any the fillet across the sheet
  // (GetOppositeCflFaces), and otherwise the unconfirmed opposite faces that ConfirmOppositeFaces
  // confirms; a null-radius face without opposite face is passed over. 1 on success (at once,
  // with out untouched, on a sheet body); 0 without face classification, or when some other face
  // has no face on the other side (out untouched).
  int GetStampOppositeFaces(const LumoEntList<QVFACE>& faces, LumoEntList<QVFACE>& out);
  // Appends the fillet faces across the sheet from the fillet face: the fillet faces next to the
  // opposite faces of its first supports that touch an opposite face of its second supports.
  void GetOppositeCflFaces(const MOD_FACE& filletFace, LumoEntList<QVFACE>& out);
  // Appends the candidates whose merged face touches an opposite face of one of the face's
  // neighbours; 1 when out is then not empty.
  int ConfirmOppositeFaces(const MOD_FACE& face, const LumoEntList<QVFACE>& candidates,
                           LumoEntList<QVFACE>& out);
  // Sorts the faces of the stamp *feature into its four entity lists: sideA and sideB are its
  // two sheet sides, taken as top and bottom faces when the first stamp face is a top face and
  // the other way round when it is a bottom face; the side faces between the two sides reached
  // across air become lateral faces and those meeting them at a right angle other faces (a face
  // found by both searches only an other face), never a stamp face or an opposite face of one.
  // The feature's former entity records are deleted. Answers 1 when the lists were stored; 0,
  // storing nothing, for a null feature, no stamp faces, no face classification or a first stamp
  // face on neither side. The pointer itself is not changed.
  int ClassifyStampFaces(const LumoEntList<QVFACE>& stampFaces, const LumoEntList<QVFACE>& sideA,
                         const LumoEntList<QVFACE>& sideB, ZQVFeatureData** feature);
  // Removes from faces the faces that other holds: the first occurrence of each.
  void RemoveCommonFaces(const LumoEntList<QVFACE>& other, LumoEntList<QVFACE>& faces);
  // Classifies the pocket's faces and fillet faces, less the data's excluded faces, with their
  // faces on the other side of the sheet, the clue faces deciding the sides. 1 when the four
  // entity lists were stored; 0, the data unchanged, for no clue faces, a null data, no pocket
  // face left, a pocket face without a face on the other side or clue faces on neither side.
  int FillStampDataFromPocket(QVMcPocketFeature* pocket, const LumoEntList<QVFACE>& clueFaces,
                              ZQVFeatureData** data);

  // --- sharpness (a sharp edge: none of its coedges of convexity code 2, 3 or 4)
  // Appends, each once, the edges of the list that are sharp; an edge whose coedges cannot be
  // listed is passed over.
  void GetSharpEdges(LumoEntList<QVEDGE> edges, LumoEntList<QVEDGE>& out);
  // The sharp common edges of a and b, appended to out.
  void GetSharpCommonEdges(const LumoEntList<QVFACE>& a, const LumoEntList<QVFACE>& b,
                           LumoEntList<QVEDGE>& out);
  // Appends to topEdges the sharp edges where the stamp faces meet the support faces on the top
  // side, and to bottomEdges those on the bottom side (the opposite faces of both sets). 1 when
  // the stamp is sharp: both lists non-empty on a solid, the top list on a sheet body; 0 also
  // without face classification, support or stamp faces, or, on a solid, their opposite faces.
  int ComputeSharpEdges(const LumoEntList<QVFACE>& stampFaces,
                        const LumoEntList<QVFACE>& supportFaces, LumoEntList<QVEDGE>& topEdges,
                        LumoEntList<QVEDGE>& bottomEdges);
  // The same for the pocket's created shell faces against its end faces; the unconfirmed
  // opposite faces of the shell stand in where it has no opposite faces. 0 for a null pocket.
  int ComputePocketSharpEdges(QVMcPocketFeature* pocket, LumoEntList<QVEDGE>& topEdges,
                              LumoEntList<QVEDGE>& bottomEdges);
  // Store the sharpness flag and both sharp-edge lists of ComputeSharpEdges
  // (ComputePocketSharpEdges) in the stamp; nothing for a null data.
  void SetStampSharpness(const LumoEntList<QVFACE>& stampFaces,
                         const LumoEntList<QVFACE>& supportFaces, ZQVFeatureData** data);
  void SetPocketStampSharpness(QVMcPocketFeature* pocket, ZQVFeatureData** data);

  // --- isolation of a stamp
  // 1 when the stamp is to be rejected: its top, bottom and top support faces fall into two or
  // more regions on a sheet body or three or more on a solid, or every one of them belongs to
  // walls and bends that peel off completely as groups of aligned features. 0 for a null stamp
  // and without face classification.
  static int IsStampToReject(ZQVFeatureData* stamp);
  // Appends, each once, the walls and bends recorded on the face.
  static void GetWallsAndBendsOfFace(const QVFACE& face, LumoList<ZQVFeatureData*>& out);
  // Appends one new group per feature with the other features of the list adjacent to it; the
  // caller deletes the groups with DeleteFeatureGroups.
  static void BuildFeatureGroups(const LumoList<ZQVFeatureData*>& features,
                                 LumoList<ZQVFeatureGroup*>& groups);
  // Deletes every group and clears the list.
  static void DeleteFeatureGroups(LumoList<ZQVFeatureGroup*>& groups);
  // 1 when two cylindrical bends (conical bends) turn through one angle about one axis, or two
  // walls of one direction lie in one plane; 0 for any other pair.
  static int AreFeaturesAligned(ZQVFeatureData* a, ZQVFeatureData* b);
  // Appends, each once, the groups whose members are pairwise aligned (a group of fewer than
  // two members included).
  static void GetAlignedFeatureGroups(const LumoList<ZQVFeatureGroup*>& groups,
                                      LumoList<ZQVFeatureGroup*>& out);
  // Takes the removed groups out of groups and their features out of the members of the others.
  static void RemoveGroupsAndTheirFeatures(const LumoList<ZQVFeatureGroup*>& removed,
                                           LumoList<ZQVFeatureGroup*>& groups);
  // Peels aligned groups off a copy of the list until none is aligned; 1 when some group is
  // left. The groups' member lists change in place; no group is deleted.
  static int ReduceFeatureGroups(const LumoList<ZQVFeatureGroup*>& groups);

 private:
  // The stamp *data points to; null for a null pointer or data, or data of no stamp.
  static ZQVStampData* StampData(ZQVFeatureData** data);
  // Stores the flag (1 when sharp is not 0) and both edge lists in the stamp.
  static void StoreSharpness(ZQVStampData* stamp, int sharp, const LumoEntList<QVEDGE>& topEdges,
                             const LumoEntList<QVEDGE>& bottomEdges);
  // The sharp edges between the stamp and support faces on each side: a set and its opposite
  // faces are ordered by whether its first face is a top face. When joinStampSides is set the
  // stamp's two sides are one set on a solid (unconfirmed opposite faces lie on neither side).
  int ComputeSideSharpEdges(const LumoEntList<QVFACE>& stampFaces,
                            const LumoEntList<QVFACE>& stampOpposite, bool joinStampSides,
                            const LumoEntList<QVFACE>& supportFaces,
                            const LumoEntList<QVFACE>& supportOpposite,
                            LumoEntList<QVEDGE>& topEdges, LumoEntList<QVEDGE>& bottomEdges);
};
