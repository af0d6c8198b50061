/*
 * Splits a body into regions, runs one session over them and sorts its answer back by region.
 * Split, called on construction, fills regions_ and the map regionOf_ from face to region index,
 * and settles each region's reference face and thickness. Recognize then hands the usable regions
 * to the session as lump inputs, and Distribute looks the answered features and faces up in that
 * map. The features belong to the session, so they may be used only while the RegionRun lives.
 */
#include "tools/RegionRun.h"

#include "framework/mil/MODBody.h"
#include "framework/mil/MODEdge.h"
#include "framework/mil/MODFace.h"
#include "interface/ZQVRegionRecogDataMapper.h"
#include "tools/ReferenceFace.h"

// Split runs in the body because it needs manager_ for the thickness and fills members declared
// after it.
RegionRun::RegionRun(const QVBODY& body, unsigned referenceTag) : body_(body), manager_(body) {
  Split(referenceTag);
}

RegionRun::~RegionRun() { manager_.Terminate(body_); }

void RegionRun::Split(unsigned referenceTag) {
  LumoEntList<QVFACE> faces;
  MOD_BODY(body_).all_faces(faces);
  LumoList<ZQVRegionGroup*> groups;
  ZQVRegionRecogDataMapper::CreateRegionGroups(faces, groups);
  regions_.resize(groups.Count());
  for (int i = 0; i < groups.Count(); ++i) {
    Region& region = regions_[i];
    region.faces = groups[i]->GetFaces();
    for (int f = 0; f < region.faces.Count(); ++f) regionOf_[region.faces[f]] = i;
    // A tag is held by some regions and not by others; those without it fall back to their largest
    // planar face.
    region.reference = referenceTag ? ReferenceFace(region.faces, referenceTag) : QVFACE();
    if (region.reference.IsNull()) region.reference = ReferenceFace(region.faces, 0);
    LumoEntList<QVFACE> opposite;
    // A failed computation may have left something in thickness, so it is put back to 0, which
    // IsRecognised reads as not recognised.
    if (!region.reference.IsNull() &&
        !manager_.ComputeThickness(region.reference, opposite, region.thickness).IsSuccess())
      region.thickness = 0.0;
  }
  // The groups are read throughout the loop, so they go only after it.
  ZQVRegionRecogDataMapper::DeleteRegionGroups(groups);
}

QVOutcome RegionRun::Recognize() {
  for (const Region& region : regions_)
    if (region.IsRecognised())
      manager_.SetLumpParameters(region.reference, region.thickness, region.reference);
  const QVOutcome outcome = manager_.RecognizeFeatures();
  // Runs whatever the outcome, so the regions receive what the session answers even after a
  // failure.
  Distribute();
  return outcome;
}

// A feature or face found in no region (there is none in a session's answer) stays with the
// region of the one before it.
void RegionRun::Distribute() {
  LumoList<ZQVFeature*> features;
  LumoEntList<QVFACE> nonRecognised, setApart;
  manager_.GetRecognizedFeatures(features);
  manager_.GetNonRecognizedFaces(nonRecognised, setApart);
  // Without regions there is no index 0 to fall back on below.
  if (regions_.empty()) return;
  int region = 0;
  for (int i = 0; i < features.Count(); ++i) {
    if (!features[i]) continue;
    const int found = RegionOf(*features[i]);
    if (found >= 0) region = found;
    regions_[region].features.Add(features[i]);
  }
  // One loop serves both lists, pairing each with the Region member that receives its faces; the
  // fallback region starts again at 0 for the second.
  for (const auto& [list, member] : {std::make_pair(&nonRecognised, &Region::nonRecognised),
                                     std::make_pair(&setApart, &Region::setApart)}) {
    region = 0;
    for (int i = 0; i < list->Count(); ++i) {
      const auto found = regionOf_.find((*list)[i]);
      if (found != regionOf_.end()) region = found->second;
      (regions_[region].*member).Add((*list)[i]);
    }
  }
}

// Tries the top, bottom, lateral and other entities in that order; the first one lying in a known
// region decides.
int RegionRun::RegionOf(const ZQVFeature& feature) const {
  LumoList<ZQVEntity*> lists[4];
  feature.GetTopEntities(lists[0]);
  feature.GetBottomEntities(lists[1]);
  feature.GetLateralEntities(lists[2]);
  feature.GetOtherEntities(lists[3]);
  for (const LumoList<ZQVEntity*>& list : lists)
    for (int i = 0; i < list.Count(); ++i) {
      const int region = list[i] ? RegionOf(*list[i]) : -1;
      if (region >= 0) return region;
    }
  return -1;
}

int RegionRun::RegionOf(const ZQVEntity& entity) const {
  QVFACE face;
  if (entity.type == 1) face = QVFACE(entity.entity);
  // An edge is not in the map, so its first adjacent face stands for it. With a type other than 1
  // or 2 the face stays null and goes to the same lookup.
  if (entity.type == 2) {
    MOD_FACE first, second;
    MOD_EDGE(QVEDGE(entity.entity)).adjacent_faces(first, second);
    face = first;
  }
  const auto found = regionOf_.find(face);
  return found == regionOf_.end() ? -1 : found->second;
}
