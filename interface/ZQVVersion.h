#pragma once
// The version text of the library: "ZQV/20.0.0.3", a blank and the host tag. The tag is empty
// unless the environment variable NUVQV_ENV is exactly "1" (read at each call); then it is
// "KALMO/E7X" followed by the host's release level without its leading "B".
#include "framework/lib/QVOutcome.h"
#include "framework/lib/QVString.h"

class ZQVVersion {
 public:
  // Appends the version text to text. Fails with "ZQV_ERROR_api_failed", text unchanged, when
  // the host tag was asked for and cannot be made.
  static QVOutcome GetVersionString(QVString& text);
  // Appends "KALMO/E7X" and the host release level without its first character to tag. Fails
  // with "ZQV_ERROR_api_failed", tag unchanged, when the host gives no level or one that does
  // not begin with "B".
  static QVOutcome GetHostReleaseTag(QVString& tag);
  // Copies the version text and its terminating zero into buffer, zeroing the rest of its first
  // size bytes. Fails with "ZQV_ERROR_api_failed", buffer untouched, when size is below the
  // text's length plus one, buffer is null or the host tag fails.
  static QVOutcome CopyVersion(char* buffer, int size);
};
