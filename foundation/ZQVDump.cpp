/*
 * Writes edges, faces, points, features and stamp clues as text to the log. The edge and face
 * functions pick the wrapper class and the prefix and pass them to two templates: ShowLabelledTags
 * writes the label and lets ShowTags write the tags and end the line. No state is kept here
 * between calls, so each function asks CZQVLog for the stream of its level again and gives up on
 * null.
 */
#include "foundation/ZQVDump.h"

#include "features/ZQVFeatureData.h"
#include "foundation/CZQVLog.h"
#include "framework/mil/MODCoedge.h"
#include "framework/mil/MODEdge.h"
#include "framework/mil/MODFace.h"
#include "stamps/ZQVStampClue.h"

namespace {
constexpr const char* kFacePrefix = "VYX_SHOW_FACE ";
constexpr const char* kEdgePrefix = "VYX_SHOW_EDGE ";
// ShowStampFaces takes no level from its caller; it passes this one to the helpers too, so that
// all its lines go to the same stream.
constexpr int kStampLevel = 3;

// The tags of a non-empty list on the rest of the current line, after the prefix when one is
// given. W is the wrapper that knows the persistent tag of a handle of the list.
template <class W, class E>
void ShowTags(const LumoEntList<E>& list, int level, const char* prefix) {
  ZQVLogStream* s = CZQVLog::GetStream(level);
  // An empty list returns before the prefix, so a prefix never stands on a line without tags.
  if (!s || list.Count() == 0) return;
  if (prefix) *s << prefix;
  for (int i = 0; i < list.Count(); ++i) *s << W(list[i]).GetPersistentTag() << " , ";
  *s << std::endl;
}

// [prefix] label " : ", then the tags (tagPrefix before them) or the end of an empty line.
template <class W, class E>
void ShowLabelledTags(const char* label, const LumoEntList<E>& list, int level, const char* prefix,
                      const char* tagPrefix) {
  ZQVLogStream* s = CZQVLog::GetStream(level);
  if (!s) return;
  if (prefix) *s << prefix;
  *s << label << " : ";
  // ShowTags writes nothing for an empty list, not even the line end, so the line begun above has
  // to be ended here.
  if (list.Count() == 0)
    *s << std::endl;
  else
    ShowTags<W>(list, level, tagPrefix);
}

// Both templates take null to mean that no prefix is written.
const char* PrefixIf(int withPrefix, const char* prefix) { return withPrefix ? prefix : nullptr; }

// The edges of the coedges, each once, in coedge order.
LumoEntList<QVEDGE> EdgesOfCoedges(const LumoEntList<QVCOEDGE>& coedges) {
  LumoEntList<QVEDGE> edges;
  for (int i = 0; i < coedges.Count(); ++i) {
    const QVEDGE edge = MOD_COEDGE(coedges[i]).edge().entity();
    // Two coedges on one edge give that edge once, and a coedge without an edge gives nothing.
    if (!edge.IsNull()) edges.AddUnique(edge);
  }
  return edges;
}
}  // namespace

void ZQVDump::ShowEdges(const LumoEntList<QVEDGE>& edges, int level, int withPrefix) {
  ShowTags<MOD_EDGE>(edges, level, PrefixIf(withPrefix, kEdgePrefix));
}

void ZQVDump::ShowFaces(const LumoEntList<QVFACE>& faces, int level, int withPrefix) {
  ShowTags<MOD_FACE>(faces, level, PrefixIf(withPrefix, kFacePrefix));
}

void ZQVDump::ShowEdgesLabelled(const char* label, const LumoEntList<QVEDGE>& edges, int level,
                                int withPrefix) {
  const char* prefix = PrefixIf(withPrefix, kEdgePrefix);
  // With the prefix, label L and tags 12 and 15 give "VYX_SHOW_EDGE L : VYX_SHOW_EDGE 12 , 15 , ";
  // without it, "L : 12 , 15 , ".
  ShowLabelledTags<MOD_EDGE>(label, edges, level, prefix, prefix);
}

void ZQVDump::ShowFacesLabelled(const char* label, const LumoEntList<QVFACE>& faces, int level,
                                int withPrefix) {
  // Only the prefix before the label depends on withPrefix: when it is 0, label L and tag 7 give
  // "L : VYX_SHOW_FACE 7 , ".
  ShowLabelledTags<MOD_FACE>(label, faces, level, PrefixIf(withPrefix, kFacePrefix), kFacePrefix);
}

void ZQVDump::ShowPoint(const char* label, const double* point, int level) {
  ZQVLogStream* s = CZQVLog::GetStream(level);
  if (!s || !point) return;
  *s << label << " : " << point[0] << " , " << point[1] << " , " << point[2] << std::endl;
}

void ZQVDump::ShowFeatures(const char* title, const LumoList<ZQVFeatureData*>& features, int level,
                           int flag) {
  ZQVLogStream* s = CZQVLog::GetStream(level);
  if (!s) return;
  *s << title << std::endl;
  for (int i = 0; i < features.Count(); ++i) {
    ZQVFeatureData* feature = features[i];
    // A null entry still uses up its number: a list of a feature, null and a feature prints the
    // numbers 1 and 3.
    if (!feature) continue;
    *s << "Feature Number : " << i + 1 << std::endl;
    *s << "-----------------------------------------------" << std::endl;
    feature->Dump(level, flag);
  }
}

void ZQVDump::ShowSupportFeatures(const char* title, const LumoList<ZQVFeatureData*>& features,
                                  const LumoList<int*>& orientations, int level) {
  ZQVLogStream* s = CZQVLog::GetStream(level);
  // The loop reads both lists at the same position, so unequal counts are turned away before the
  // title is written.
  if (!s || features.Count() != orientations.Count()) return;
  *s << title << std::endl;
  *s << "Number of support features : " << features.Count() << std::endl;
  for (int i = 0; i < features.Count(); ++i) {
    ZQVFeatureData* feature = features[i];
    const int* orientation = orientations[i];
    // This skip comes before the indent, so each IndentStreams is matched by its UnindentStreams.
    if (!feature || !orientation) continue;
    *s << "Support Feature : " << i + 1 << std::endl;
    CZQVLog::IndentStreams(1);
    *s << "Feature Id : " << feature->GetFeatureId() << std::endl;
    if (*orientation == 1) *s << "ZQV_ORIENTATION_POSITIVE" << std::endl;
    CZQVLog::UnindentStreams(1);
  }
}

void ZQVDump::ShowStampFaces(const ZQVStampClue* clue) {
  ZQVLogStream* s = CZQVLog::GetStream(kStampLevel);
  if (!s || !clue) return;
  const int kind = clue->GetClueKind();
  // The kind code alone decides the static_cast, so it must agree with the clue's real class. A
  // clue of another kind goes straight to its top faces.
  if (kind == ZQVStampClue::kBlindClue) {
    const MOD_FACE bottom = static_cast<const ZQVBlindStampClue*>(clue)->GetBottomFace();
    *s << kFacePrefix << "BottomFace: " << bottom.GetPersistentTag() << std::endl;
  } else if (kind == ZQVStampClue::kThroughClue) {
    const auto* through = static_cast<const ZQVThroughStampClue*>(clue);
    ShowEdgesLabelled("TopEdges: ", EdgesOfCoedges(through->GetTopCoedges()), kStampLevel, 1);
  }
  ShowFacesLabelled("TopFaces: ", clue->GetTopFaces(), kStampLevel, 1);
}
