/*
 * Writes a region record or a region input to the log as an indented block under a title line,
 * with single faces shown by their persistent tag.
 */
#include "interface/ZQVRegionData.h"

#include "foundation/CZQVLog.h"
#include "foundation/ZQVDump.h"

namespace {
// "<label> : <tag>" for a face, "<label> is NULL " for a null face.
void LogFace(int level, const char* label, const MOD_FACE& face) {
  if (face.IsNull())
    ZQVLogLine(level, label, " is NULL ");
  else
    ZQVLogLine(level, label, " : ", face.GetPersistentTag());
}
}  // namespace

void ZQVRegionData::Dump(int level, int flag) const {
  ZQVLogLine(level, "Dumping the RegionData data structure ");
  CZQVLog::IndentStreams(1);
  LogFace(level, "Region Reference face", referenceFace_);
  ZQVLogLine(level, "Region Thickness : ", thickness_);
  ZQVDump::ShowFacesLabelled("Wall Clue Faces", wallClues_, level, flag);
  ZQVDump::ShowFacesLabelled("Bend Clue Faces", bendClues_, level, flag);
  ZQVDump::ShowFacesLabelled("Flange Clue Faces", flangeClues_, level, flag);
  // Only a flag of exactly 1 prints TRUE; any other stored value, such as 2, prints FALSE.
  ZQVLogLine(level, "Region Recognition flag : ", recognise_ == 1 ? "TRUE " : "FALSE ");
  // Takes back the one indent step made above; a return added between the two would leave later
  // log lines shifted.
  CZQVLog::UnindentStreams(1);
}

void ZQVRegionInput::Dump(int level) const {
  ZQVLogLine(level, "Dumping the RegionInput data structure ");
  CZQVLog::IndentStreams(1);
  LogFace(level, "Lump Identifier", lumpFace);
  LogFace(level, "Reference face", referenceFace);
  ZQVLogLine(level, "Lump thickness : ", thickness);
  CZQVLog::UnindentStreams(1);
}
