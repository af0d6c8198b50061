// The fillet groups of a bridge: the pocket's fillets sorted into the four lists of the two
// sides, toward the shared and the created end, and the comparison of the two sides.
#include "features/ZQVBridgeStampData.h"
#include "framework/lib/QVMergedFace.h"
#include "stamps/ZQVBridgeStampRecognizer.h"
#include "stamps/ZQVStampFilletGroups.h"
#include "stamps/ZQVStampUtil.h"

// Fills the four fillet lists of the bridge data and later compares them across the two sides. The
// pocket's fillets are split by end, resolved to their attributed features, filtered by the side
// faces and handed to SetSideFillets, which stores copies for each side. AreSideFilletsAlike reads
// those lists back, so it needs AssignSideFillets to have run on the same data. The geometric work
// lies in the zqv_stamp functions, to which the remaining methods forward.
void ZQVBridgeStampRecognizer::AssignSideFillets(QVMcPocketFeature* pocket, const MergedList& sides,
                                                 ZQVBridgeStampData* data) {
  if (!pocket || !data) return;
  FaceList sideFaces;
  GetConstituentFaces(sides, sideFaces);
  FilletList atShared, atCreated;
  ZQVStampUtil::ArePocketFilletsAtEnds(pocket, atShared, atCreated);
  FilletList sharedNamed, createdNamed;
  GetAttributedCflFeatures(atShared, sharedNamed);
  GetAttributedCflFeatures(atCreated, createdNamed);
  FilletList sharedEnd, createdEnd;
  // Support is asked of the attributed features, not of the pocket's own fillets, so this
  // selection has to follow the resolving step.
  SelectFilletsSupportedByFaces(sharedNamed, sideFaces, sharedEnd);
  SelectFilletsSupportedByFaces(createdNamed, sideFaces, createdEnd);
  SetSideFillets(sharedEnd, createdEnd, sides, data);
}

void ZQVBridgeStampRecognizer::GetAttributedCflFeatures(const FilletList& fillets,
                                                        FilletList& out) {
  zqv_stamp::GetAttributedCflFeatures(fillets, out);
}

void ZQVBridgeStampRecognizer::SelectFilletsSupportedByFaces(const FilletList& fillets,
                                                             const FaceList& faces,
                                                             FilletList& out) {
  zqv_stamp::SelectFilletsSupportedByFaces(fillets, faces, out);
}

void ZQVBridgeStampRecognizer::SetSideFillets(FilletList& sharedEnd, FilletList& createdEnd,
                                              const MergedList& sides, ZQVBridgeStampData* data) {
  if (!data) return;
  // The callback receives one side's two groups at a time. Side 0 goes to lists 1 and 2, the other
  // side to lists 3 and 4; AreSideFilletsAlike depends on this numbering.
  zqv_stamp::AssignFilletsPerSide(
      sharedEnd, createdEnd, sides,
      [data](int side, const FilletList& towardShared, const FilletList& towardCreated) {
        if (side == 0) {
          data->SetFilletFeatures1(zqv_stamp::CopiesOf(towardShared));
          data->SetFilletFeatures2(zqv_stamp::CopiesOf(towardCreated));
        } else {
          data->SetFilletFeatures3(zqv_stamp::CopiesOf(towardShared));
          data->SetFilletFeatures4(zqv_stamp::CopiesOf(towardCreated));
        }
      });
}

// SetSideFillets does not go through this member, so a change made only here leaves the stored
// lists as they are.
void ZQVBridgeStampRecognizer::CollectSideFillets(const FaceList& sideFaces,
                                                  const FilletList& fillets, FilletList& out) {
  zqv_stamp::CollectSideFillets(sideFaces, fillets, out);
}

void ZQVBridgeStampRecognizer::CollectFilletRun(CflFeature* fillet, FilletList& out) {
  zqv_stamp::CollectFilletRun(fillet, out);
}

// Both lists are taken by value, so changes made to them on the way do not reach the caller's
// lists.
void ZQVBridgeStampRecognizer::CollectSharpNeighbourFaces(FaceList a, FaceList b, FaceList& out) {
  zqv_stamp::CollectSharpNeighbourFaces(a, b, out);
}

int ZQVBridgeStampRecognizer::AreSideFilletsAlike(ZQVBridgeStampData* data, double tolerance) {
  if (!data) return 0;
  // Index 0 holds the fillets toward the shared end, index 1 those toward the created end. Like is
  // compared with like: 1 with 3, then 2 with 4, and the second pair is skipped when the first
  // fails.
  FilletList first[2], second[2];
  data->GetFilletFeatures1(first[0]);
  data->GetFilletFeatures2(first[1]);
  data->GetFilletFeatures3(second[0]);
  data->GetFilletFeatures4(second[1]);
  return MatchCflFeatureLists(first[0], second[0], 1, tolerance) &&
                 MatchCflFeatureLists(first[1], second[1], 1, tolerance)
             ? 1
             : 0;
}

int ZQVBridgeStampRecognizer::MatchCflFeatureLists(const FilletList& a, const FilletList& b,
                                                   int sameAngle, double tolerance) {
  return zqv_stamp::MatchFilletLists(a, b, sameAngle, tolerance);
}

int ZQVBridgeStampRecognizer::AreCflFeaturesAlike(CflFeature* a, CflFeature* b, int sameAngle,
                                                  double tolerance) {
  return zqv_stamp::AreFilletsAlike(a, b, sameAngle, tolerance);
}
