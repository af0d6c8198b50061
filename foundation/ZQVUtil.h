#pragma once
// Stateless topology utilities shared by every recogniser: static functions of a class that is
// never instantiated. They add their results to the caller's output lists and never clear them
// unless they say so.
#include <memory>
#include <vector>

#include "foundation/LumoList.h"
#include "foundation/LumoMap.h"
#include "framework/mil/MILEntList.h"
#include "framework/mil/MODCoedge.h"
#include "framework/mil/MODFace.h"
#include "framework/mil/QVHandles.h"
#include "framework/util/QVGeom.h"

class CflChain;
class CflEdgeShape;
class CflFeature;
class ZQVEntity;
class ZQVFeatureData;
class ZQVRegionGroup;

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
  // Destroys one list made by NewFeatureList (the features are not deleted); nothing for null.
  static void DeleteNewFeatureList(LumoList<ZQVFeatureData*>* list);
  // Destroys every non-null inner list (made by NewFeatureList; the features are not deleted),
  // then clears the outer list.
  static void DeleteListOfFeatureLists(LumoList<LumoList<ZQVFeatureData*>*>& lists);
  static void DeleteListOfFeatureLists2(LumoList<LumoList<ZQVFeatureData*>*>& lists) {
    DeleteListOfFeatureLists(lists);
  }
  // Takes the features off the "ZQV_PRE_PROPAG_ATTRIB" and "ZQV_ATTRIBUTE" attributes of their
  // faces, deletes each non-null feature once and clears the list.
  static void DeleteFeatureList(LumoList<ZQVFeatureData*>& features);

  // --- common edges and coedges (a face list's own shared edges are never reported)
  // For each face of a and each face of b that is not in a: the edges the two share, each
  // edge added to out when absent.
  static void GetCommonEdges(const LumoEntList<QVFACE>& a, const LumoEntList<QVFACE>& b,
                             LumoEntList<QVEDGE>& out);
  // Every coedge (of every face) on the common edges of a and b, added when absent.
  static void GetCommonCoedges(const LumoEntList<QVFACE>& a, const LumoEntList<QVFACE>& b,
                               LumoEntList<QVCOEDGE>& out);
  // For each face of the list, the face's coedges on the edges it shares with that face,
  // appended to out when there are any; nothing for a null face or an empty list.
  static void GetCommonCoedgesWithFaces(const MOD_FACE& face, const LumoEntList<QVFACE>& faces,
                                        MILEntList& out);
  // The edge of every non-null coedge, added when absent.
  static void CoedgesToEdges(const MILEntList& coedges, LumoEntList<QVEDGE>& out);
  // The edges of every face, added when absent.
  static void GetEdgesOfFaces(const LumoEntList<QVFACE>& faces, LumoEntList<QVEDGE>& out);
  // Appends the edges of the face's outer loop to outer; inner becomes the face's other edges
  // (its edges less every edge outer holds).
  static void SplitFaceEdges(const MILFace& face, LumoEntList<QVEDGE>& outer,
                             LumoEntList<QVEDGE>& inner);

  // --- faces next to a face or to a list (nothing for a null face)
  // Appends the faces sharing an edge with the face.
  static void GetAdjacentFaces(const MOD_FACE& face, LumoEntList<QVFACE>& out);
  // The faces sharing an edge with some face of the list, each once; faces of the list itself
  // are kept when they touch one another.
  static LumoEntList<QVFACE> GetAdjacentFacesOfList(const LumoEntList<QVFACE>& faces);
  // Appends the faces sharing an edge with the face, non-manifold edges included. The three
  // names read the framework's answer the same way; the top-face recogniser calls the second.
  static void GetNonmanifoldAdjacentFaces(const MOD_FACE& face, LumoEntList<QVFACE>& out);
  static void GetNonmanifoldAdjacentFaces2(const MOD_FACE& face, LumoEntList<QVFACE>& out);
  static void GetNonmanifoldAdjacentFaces3(const MOD_FACE& face, LumoEntList<QVFACE>& out);
  // The non-manifold neighbours of every non-null face of the list, added when absent.
  static void GetNonmanifoldAdjacentFacesOfList(const LumoEntList<QVFACE>& faces,
                                                LumoEntList<QVFACE>& out);
  // The non-manifold neighbours of every face of the list, each once.
  static LumoEntList<QVFACE> GetNonmanifoldAdjacentFacesOfListByValue(
      const LumoEntList<QVFACE>& faces);
  // Appends the faces sharing an edge, then those touching the face only at a vertex.
  static void GetEdgeAndVertexAdjacentFaces(const MOD_FACE& face, LumoEntList<QVFACE>& out);
  // The edge neighbours of the face and, when withVertices is non-zero, every other face
  // around one of its vertices, each added when absent. The face itself never comes out.
  static void GetVertexNeighbourFaces(const MOD_FACE& face, LumoEntList<QVFACE>& out,
                                      int withVertices);

  // --- adjacency tests and face-list operations
  // 1 when some face of the list shares an edge with the face; 0 for an empty list.
  static int IsAdjacentToAnyFace(const MOD_FACE& face, const LumoEntList<QVFACE>& faces);
  // 1 when a face across one of the face's coedges shares an edge with other or is other.
  static int IsConnectedThroughNeighbour(const MOD_FACE& face, const MOD_FACE& other);
  // The faces of list that other holds, in list order, repeats of list kept.
  static LumoEntList<QVFACE> IntersectFaceLists(const LumoEntList<QVFACE>& list,
                                                const LumoEntList<QVFACE>& other);
  // Grows a group from the seed in one pass over the list: a face joins when it touches the
  // group as it stands when the face is met. The group, seed first, is added to out.
  static void GroupFacesFromSeed(const MOD_FACE& seed, const LumoEntList<QVFACE>& faces,
                                 LumoEntList<QVFACE>& out);

  // --- fillet and chamfer attributes of faces (the framework's fillet recogniser put them on)
  // 1 when the face belongs to a recognised fillet or chamfer.
  static int IsCflFace(const MOD_FACE& face);
  // 1 at the first such face of the list; 0 for none and for an empty list.
  static int HasAnyCflFace(const LumoEntList<QVFACE>& faces);
  // 0 at the first face of the list without an attribute; 1 otherwise and for an empty list.
  static int AreAllCflFaces(const LumoEntList<QVFACE>& faces);
  // Appends every face of the list that carries an attribute, in order.
  static void CollectCflFaces(const LumoEntList<QVFACE>& faces, LumoEntList<QVFACE>& out);
  // Appends the feature of every attributed face: once per face, so a feature twice for two
  // of its faces. The features stay the fillet recogniser's.
  static void GetCflFeaturesOfFaces(const LumoEntList<QVFACE>& faces,
                                    LumoList<CflFeature*>& out);

  // --- shape of the fillet or chamfer of one face (kind 1 constant-radius fillet, 2
  // variable-radius fillet, 3 chamfer); every query answers 0 when the face has no attribute,
  // feature or shape, and leaves its outputs as they were unless it says otherwise
  // Writes the kind of any shape; for kinds 1 to 3 also the value, and answers 1.
  static int GetCflShapeKindAndValue(const MOD_FACE& face, int& kind, int& value);
  // 1 when the kind is 1 to 3 and the value is 1.
  static int IsCflShapeValueOne(const MOD_FACE& face);
  static int IsCflConstantFilletFace(const MOD_FACE& face);
  static int IsCflVariableFilletFace(const MOD_FACE& face);
  // The angle a fillet of kind 1 or 2 sweeps, in radians; 0 for other kinds.
  static int GetCflFilletAngle(const MOD_FACE& face, double& angle);
  // The radius of a kind-1 fillet, as a positive value; 0 for other kinds.
  static int GetCflConstantFilletRadius(const MOD_FACE& face, double& radius);

  // --- faces recorded with a fillet or chamfer feature
  // support1 and support2 become copies of the feature's two support-face lists; nothing for a
  // null feature or one without data.
  static void GetCflSupportFaces(CflFeature* feature, LumoEntList<QVFACE>& support1,
                                 LumoEntList<QVFACE>& support2);
  // The same for the feature of the face's attribute.
  static void GetCflSupportFacesOfFace(const MOD_FACE& face, LumoEntList<QVFACE>& support1,
                                       LumoEntList<QVFACE>& support2);
  // out becomes a copy of the faces of the chain of the face's feature (its own included);
  // nothing without attribute, feature or data.
  static void GetCflChainFaces(const MOD_FACE& face, LumoEntList<QVFACE>& out);
  // Appends each non-null candidate whose shape value (read through the face of its data; 0
  // when a link is missing or for another kind than 1 to 3) equals that of ref; nothing for a
  // null ref.
  static void CollectCflFeaturesWithSameShapeValue(CflFeature* ref,
                                                   const LumoList<CflFeature*>& candidates,
                                                   LumoList<CflFeature*>& out);
  // Appends b when a is empty, a when b is empty; else the first of a and b holding a face of
  // shape value 1, or nothing.
  static void SelectFaceListWithCflValueOne(const LumoEntList<QVFACE>& a,
                                            const LumoEntList<QVFACE>& b,
                                            LumoEntList<QVFACE>& out);
  // The sum of the angles of the fillet chains the faces belong to, each chain counted once;
  // 1 when some angle was added. A face outside every chain counted so far that is no fillet
  // of kind 1 or 2 answers 0 and leaves angle as it was; an empty list gives angle 0 and 0.
  static int GetCflChainFilletAngle(const LumoEntList<QVFACE>& faces, double& angle);
  // Takes every feature of every non-null chain off its current chain (the feature falls back
  // to the chain its recognition built). The chains stay the caller's.
  static void ClearCflChainLinks(LumoList<CflChain*>& chains);

  // --- planes and coplanarity (coplanar: one plane, normals the same way, within
  // 10 x QV_RESABS)
  // 1 when every face of the list is planar and all lie in the first one's plane with its
  // normal; 0 for an empty list.
  static int AreFacesCoplanar(const LumoEntList<QVFACE>& faces);
  // 1 when f1 and f2 are different, share an edge and are coplanar.
  static int AreAdjacentFacesCoplanar(const MOD_FACE& f1, const MOD_FACE& f2);
  // p = the middle of the first coedge of the face that lies on no edge shared with other;
  // a point on the face when every coedge is shared.
  static void GetPointOnFaceAwayFrom(const MOD_FACE& face, const MOD_FACE& other, QVPosition& p);
  // Adds the planar faces of the list when absent.
  static void CollectPlanarFaces(const LumoEntList<QVFACE>& faces, LumoEntList<QVFACE>& out);
  // The planar faces of the group's regions, in order; empty for a null group.
  static LumoEntList<QVFACE> GetPlanarFacesOfRegionGroup(const ZQVRegionGroup* group);
  // Adds to out, each once, the planar faces of the list that have no coplanar neighbour in
  // it, then representatives of those that have: the first of them, and each later one for
  // which some representative chosen so far is no coplanar neighbour.
  static void SelectCoplanarGroupRepresentatives(const LumoEntList<QVFACE>& faces,
                                                 LumoEntList<QVFACE>& out);

  // --- edges, curves and bodies
  // 1 when the coedge's edge is convex (code 0 or 2) with an angle within the installed planar
  // angle tolerance of a right angle (ends included); 0 for a null coedge and outside a region.
  static int IsRightAngleEdge(const MOD_COEDGE& coedge);
  // 1 when no solid holds the face (a face of a sheet body).
  static int IsFaceNotOwnedByVolume(const MOD_FACE& face);
  // 1 when every coedge lies on a line (curve kind 0); 1 for an empty list.
  static int AreAllCoedgeCurvesOfTypeZero(const LumoEntList<QVCOEDGE>& coedges);

  // --- faces continuing a face's surface
  // 0 when the first top faces of two of the features are not the same surface in the same
  // sense; 1 otherwise, also when no two features have top faces.
  static int HaveSameTopFaceGeometry(const LumoList<ZQVFeatureData*>& features);
  // Appends the neighbours that continue the face: coplanar ones, and non-planar ones on the
  // same surface (in either sense). With sheetSidesOnly set only top and bottom faces count.
  // Nothing outside a region.
  static void GetSimilarNeighbourFaces(const MOD_FACE& face, LumoEntList<QVFACE>& out,
                                       const int& sheetSidesOnly);
  // The same test over the neighbours that carry a fillet or chamfer attribute; needs a region
  // only when sheetSidesOnly is set. Both names serve the same query.
  static void GetSimilarNonCflNeighbourFaces(const MOD_FACE& face, LumoEntList<QVFACE>& out,
                                             const int& sheetSidesOnly);
  static void GetSimilarCflNeighbourFaces(const MOD_FACE& face, LumoEntList<QVFACE>& out,
                                          const int& sheetSidesOnly) {
    GetSimilarNonCflNeighbourFaces(face, out, sheetSidesOnly);
  }
  // Appends the seed and every face reached from it through similar neighbours, breadth
  // first (only the seed outside a region).
  static void GetConnectedSimilarFaces(const MOD_FACE& seed, LumoEntList<QVFACE>& out,
                                       const int& sheetSidesOnly);
  // The extremes over the cone faces of the framework's axial end values (the end radii):
  // maxParam and minParam, firstFarPoint the end of the first face's larger value, direction
  // the unit vector from the end of the largest value to that of the smallest. Later faces win
  // ties within QV_RESABS; faces whose query fails are passed over.
  static void GetConeFacesAxialExtent(const LumoEntList<QVFACE>& coneFaces, double& maxParam,
                                      double& minParam, QVUnitVector& direction,
                                      QVPosition& firstFarPoint);

  // --- sample points on faces (grid of n x n steps over the face's parameter box)
  // 1 and point = the grid point (i, j) when it lies on the face; else 0, point unchanged (also
  // for n below 1).
  static int GetGridPointOnFace(const MOD_FACE& face, int n, int i, int j, QVPosition& point);
  // Appends the grid points (i, j), i and j from 1 to n, i outer, that lie on the face, as new
  // positions the caller deletes; nothing for n below 1.
  static void GetGridPointsOnFace(const MOD_FACE& face, int n, LumoList<QVPosition*>& points);
  // The grid points (i, j) of the same grid and order, on the face's surface whether or not
  // on the face; nothing for n below 1.
  static void GetGridNodesOfFace(const MOD_FACE& face, int n, std::vector<QVPosition>& nodes);
  // 1 when a grid point lies on the face, as the two functions above decide it.
  static int IsGridPointOnFace(const MOD_FACE& face, const QVPosition& point);
  // 1 when the point lies on an edge of the loop.
  static int IsPointOnLoop(const MOD_LOOP& loop, const QVPosition& point);

  // --- what the face classification of the region says about face lists (outside a region
  // every query answers its empty or negative value and leaves its outputs alone)
  // The opposite faces of every face of the list that is no null-radius face, added when
  // absent; 1 when each such face had some (also for an empty list), else 0.
  static int GetOppositeFacesOfList(const LumoEntList<QVFACE>& faces, LumoEntList<QVFACE>& out);
  // The same over the faces at the offset whose overlap was not confirmed.
  static int GetUnconfirmedOppositeFacesOfList(const LumoEntList<QVFACE>& faces,
                                               LumoEntList<QVFACE>& out);
  // The same over the confirmed opposite faces, or the found ones where none is confirmed.
  static int GetOppositeFacesOrRelaxedOfList(const LumoEntList<QVFACE>& faces,
                                             LumoEntList<QVFACE>& out);
  // The top (bottom, top or bottom) faces of the list, in order.
  static LumoEntList<QVFACE> SelectTopFaces(const LumoEntList<QVFACE>& faces);
  static LumoEntList<QVFACE> SelectBottomFaces(const LumoEntList<QVFACE>& faces);
  static LumoEntList<QVFACE> SelectTopOrBottomFaces(const LumoEntList<QVFACE>& faces);
  static int IsTopOrBottomFace(const MOD_FACE& face);
  // 1 when some opposite face of f1 shares an edge with some opposite face of f2.
  static int AreOppositeFacesAdjacent(const MOD_FACE& f1, const MOD_FACE& f2);
  // The neighbours of the face's opposite faces, added when absent.
  static void GetAdjacentFacesOfOppositeFaces(const MOD_FACE& face, LumoEntList<QVFACE>& out);
  // The partners at that multiple of the thickness of every face of the list, added when absent.
  static void GetMultipleThicknessPartnersOfList(int multiple, const LumoEntList<QVFACE>& faces,
                                                 LumoEntList<QVFACE>& out);
  // ZQV_FACE_TOP (2) when the first face of the list that is a top or bottom face is a top
  // face, ZQV_FACE_BOTTOM (3) when it is a bottom face, 0 when there is none.
  static int GetFaceListSideCode(const LumoEntList<QVFACE>& faces);
  // Appends the list on the top side to first and the other to second (a first when nothing
  // decides).
  static void OrderFaceListsBySide(const LumoEntList<QVFACE>& a, const LumoEntList<QVFACE>& b,
                                   LumoEntList<QVFACE>& first, LumoEntList<QVFACE>& second);
  // Appends a when it holds a null-radius face, else b when it holds one.
  static void SelectFaceListWithNullRadiusFace(const LumoEntList<QVFACE>& a,
                                               const LumoEntList<QVFACE>& b,
                                               LumoEntList<QVFACE>& out);

  // --- side faces between two face sets a and b (added to out when absent)
  // Faces next to a face of a and a face of b that belong to neither list.
  static void GetFacesBetween(const LumoEntList<QVFACE>& a, const LumoEntList<QVFACE>& b,
                              LumoEntList<QVFACE>& out);
  // The neighbours of a less a's faces, then those of b less b's faces.
  static void GetNonmanifoldFacesBetween(const LumoEntList<QVFACE>& a,
                                         const LumoEntList<QVFACE>& b, LumoEntList<QVFACE>& out);
  // Faces between a and b with a convex edge to a or b that is no right angle.
  static void GetRightAngleSideFaces(const LumoEntList<QVFACE>& a, const LumoEntList<QVFACE>& b,
                                     LumoEntList<QVFACE>& out);
  // Faces between a and b meeting both at right angles, or one of them at a right angle where
  // the list holding a null-radius face lies across.
  static void GetSideFacesAcrossAir(const LumoEntList<QVFACE>& a, const LumoEntList<QVFACE>& b,
                                    LumoEntList<QVFACE>& out);
  // Neighbours of a or b meeting them at a right angle whose edge offset by the thickness
  // continues into a coplanar or geometrically identical face.
  static void GetSideFacesByCoedgeWalk(const LumoEntList<QVFACE>& a,
                                       const LumoEntList<QVFACE>& b, LumoEntList<QVFACE>& out);


  // --- features and the faces they own (null features are skipped; "added" means appended
  // when not yet in out)
  // The feature's top faces, then its bottom faces, added.
  static void GetFeatureTopAndBottomFaces(const ZQVFeatureData* feature, LumoEntList<QVFACE>& out);
  static void GetTopAndBottomFacesOfFeatures(const LumoList<ZQVFeatureData*>& features,
                                             LumoEntList<QVFACE>& out);
  // Every face of every feature (top, bottom, lateral, other), added.
  static void GetAllFacesOfFeatures(const LumoList<ZQVFeatureData*>& features,
                                    LumoEntList<QVFACE>& out);
  // The non-manifold neighbours of the feature's top and bottom faces that are none of its own
  // faces, added.
  static void GetFeatureNeighbourFaces(const ZQVFeatureData* feature, LumoEntList<QVFACE>& out);
  // The features recorded on the face's "ZQV_ATTRIBUTE" attribute (on each face's), added.
  static void GetFeaturesOfFace(const MOD_FACE& face, LumoList<ZQVFeatureData*>& out);
  static void GetFeaturesOfFaces(const LumoEntList<QVFACE>& faces,
                                 LumoList<ZQVFeatureData*>& out);
  // The features owning a face of the list, added; nothing for an empty list.
  static void CollectFeaturesWithFaces(const LumoEntList<QVFACE>& faces,
                                       const LumoList<ZQVFeatureData*>& features,
                                       LumoList<ZQVFeatureData*>& out);
  // The features that are a kind of type, added.
  static void CollectFeaturesOfKind(const int& type, const LumoList<ZQVFeatureData*>& features,
                                    LumoList<ZQVFeatureData*>& out);
  // Takes out of the list every feature whose top or bottom faces hold a face of the given
  // feature (first occurrence each), and the given feature itself.
  static void RemoveFeaturesSharingFaces(const ZQVFeatureData* feature,
                                         LumoList<ZQVFeatureData*>& features);

  // --- adjacency of two features (1 yes, 0 no)
  // Some top or bottom face of f shares an edge with some top or bottom face of g.
  static int AreFeaturesAdjacent(const ZQVFeatureData* f, const ZQVFeatureData* g);
  // A top face of f touches a top face of g and a bottom face of f a bottom face of g.
  static int AreFeaturesAdjacentSameSide(const ZQVFeatureData* f, const ZQVFeatureData* g);
  // The first common coedge of their top and bottom faces lies on an edge of convexity code 2,
  // 3 or 4.
  static int IsCommonEdgeConvexity2To4(const ZQVFeatureData* f, const ZQVFeatureData* g);
  // The candidates adjacent to f (f itself never), added.
  static void CollectAdjacentFeatures(const ZQVFeatureData* f,
                                      const LumoList<ZQVFeatureData*>& candidates,
                                      LumoList<ZQVFeatureData*>& out);
  // The candidates adjacent to f on both sides, added; f itself may pass.
  static void CollectAdjacentFeaturesSameSide(const ZQVFeatureData* f,
                                              const LumoList<ZQVFeatureData*>& candidates,
                                              LumoList<ZQVFeatureData*>& out);
  // As CollectAdjacentFeatures, but two bends must meet at an edge of code 2 to 4.
  static void CollectAdjacentFeaturesByKind(const ZQVFeatureData* f,
                                            const LumoList<ZQVFeatureData*>& candidates,
                                            LumoList<ZQVFeatureData*>& out);
  // The next level of features around the seeds: the candidates adjacent to a seed, added,
  // without the seeds themselves.
  static void GrowAdjacentFeatureSet(const LumoList<ZQVFeatureData*>& seeds,
                                     const LumoList<ZQVFeatureData*>& candidates,
                                     LumoList<ZQVFeatureData*>& out);
  static void GrowAdjacentFeatureSetByKind(const LumoList<ZQVFeatureData*>& seeds,
                                           const LumoList<ZQVFeatureData*>& candidates,
                                           LumoList<ZQVFeatureData*>& out);
  // Adds to groups one new list (made by NewFeatureList, the caller's) per set of two or more
  // bends with parallel or opposed axes and equal angle and radius; a set already in groups is
  // not added again.
  static void GroupEquivalentBends(const LumoList<ZQVFeatureData*>& bends,
                                   LumoList<LumoList<ZQVFeatureData*>*>& groups);

private:
  // The fillet recogniser's feature that the face's attribute names, and that feature's shape;
  // null when a link is missing.
  static CflFeature* CflFeatureOfFace(const MOD_FACE& face);
  static const CflEdgeShape* CflShapeOfFace(const MOD_FACE& face);
};

// Holds a list made by ZQVUtil::NewFeatureList until it is handed over; a failure before that
// destroys it.
struct ZQVFeatureListDeleter {
  void operator()(LumoList<ZQVFeatureData*>* list) const { ZQVUtil::DeleteNewFeatureList(list); }
};
using ZQVHeldFeatureList = std::unique_ptr<LumoList<ZQVFeatureData*>, ZQVFeatureListDeleter>;
