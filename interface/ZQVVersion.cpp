/*
 * Joins a fixed version and an optional host tag into one text, appended to a string or copied
 * into a buffer; a failure in a lower step is returned as it came.
 */
#include "interface/ZQVVersion.h"

#include <cstdlib>
#include <cstring>

#include "foundation/ZQVError.h"
#include "framework/host/QVHost.h"

namespace {
const char* const kVersion = "ZQV/20.0.0.3";
const char* const kHostPrefix = "KALMO/E7X";

bool HostTagWanted() {
  const char* env = std::getenv("NUVQV_ENV");
  return env && std::strcmp(env, "1") == 0;
}
}  // namespace

QVOutcome ZQVVersion::GetHostReleaseTag(QVString& tag) {
  const char* level = KalGetGALevel(0);
  if (!level || level[0] != 'B') return ZQVFailure(ZQV_ERROR_api_failed);
  tag += kHostPrefix;
  // Skips the leading letter: level B12 gives KALMO/E7X12.
  tag += level + 1;
  return QVOutcome();
}

QVOutcome ZQVVersion::GetVersionString(QVString& text) {
  QVString tag;
  if (HostTagWanted()) {
    const QVOutcome outcome = GetHostReleaseTag(tag);
    if (!outcome.IsSuccess()) return outcome;
  }
  text += kVersion;
  // Added even when the tag is empty: the text is then 13 characters long and CopyVersion needs a
  // size of at least 14.
  text += " ";
  text += tag;
  return QVOutcome();
}

QVOutcome ZQVVersion::CopyVersion(char* buffer, int size) {
  QVString text;
  const QVOutcome outcome = GetVersionString(text);
  if (!outcome.IsSuccess()) return outcome;
  if (!buffer || size < text.length() + 1) return ZQVFailure(ZQV_ERROR_api_failed);
  std::memset(buffer, 0, static_cast<size_t>(size));
  // Copies the characters only; the terminating zero comes from the memset before it.
  std::memcpy(buffer, text.c_str(), static_cast<size_t>(text.length()));
  return QVOutcome();
}
