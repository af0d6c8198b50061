#pragma once
// The host side of the framework: bodies read from files, and the host's release level.
#include <functional>
#include <string>

#include "framework/lib/QVOutcome.h"
#include "framework/mil/QVHandles.h"

struct QVHostLoadOptions {
  bool fixShape = false;   // run shape healing on the imported shape
  bool fullCheck = false;  // check the wires of each face against each other too (costly)
  // Called, when set, with the whole percentage of the load done (0 to 100) each time it
  // grows: the reading of the file and the transfer of its shapes take most of it, the checks
  // of the body the rest. Called on the loading thread; the last call gives 100, also when the
  // load is refused part way.
  std::function<void(int percent)> progress;
};

// Reads a body from a STEP (.step, .stp), IGES (.iges, .igs) or BREP (.brep, text or binary)
// file. Answers a null body when the file is missing, not a regular file, unreadable, empty,
// hostile to the reader (self-references, deep nesting, absurd counts), damaged where its
// shapes need it, holds no face, or holds unsound values or an invalid body (also after the
// repair asked for); then status (when given) carries a non-zero code and QVHostLastMessage()
// names the file and what was found. Never throws: kernel failures and a lack of memory are
// refusals. Several solids stay one body. A closed shell outside any solid becomes a solid;
// open shells stay sheet bodies. The caller releases the body with QVHostReleaseBody.
QVBODY QVHostLoadBody(const char* path, QVOutcome* status = nullptr,
                      const QVHostLoadOptions& options = {});
// The message of the last failed load (empty after a successful one).
const std::string& QVHostLastMessage();
// Drops the host's reference on a body.
void QVHostReleaseBody(const QVBODY& body);

// Owns a loaded body: releases it when it leaves scope. Move-only.
class QVHostBody {
public:
  QVHostBody() = default;
  explicit QVHostBody(const QVBODY& body) : body_(body) {}
  explicit QVHostBody(const char* path, QVOutcome* status = nullptr, const QVHostLoadOptions& o = {})
      : body_(QVHostLoadBody(path, status, o)) {}
  ~QVHostBody() { reset(); }
  QVHostBody(QVHostBody&& o) noexcept : body_(o.body_) { o.body_ = QVBODY(); }
  QVHostBody& operator=(QVHostBody&& o) noexcept {
    if (this != &o) {
      reset();
      body_ = o.body_;
      o.body_ = QVBODY();
    }
    return *this;
  }
  QVHostBody(const QVHostBody&) = delete;
  QVHostBody& operator=(const QVHostBody&) = delete;
  const QVBODY& get() const { return body_; }
  explicit operator bool() const { return !body_.IsNull(); }
  void reset() {
    if (!body_.IsNull()) QVHostReleaseBody(body_);
    body_ = QVBODY();
  }

private:
  QVBODY body_;
};

// The host's release level, as the installed provider answers it; null when none is known
// (the default).
const char* KalGetGALevel(int which);
// Installs the provider of the release level (null restores the default).
void QVHostSetReleaseLevelProvider(const char* (*provider)(int));
