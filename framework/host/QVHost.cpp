// Bodies from files and shapes: the host reads the file, prepares the shape and hands a new
// body context, holding one host reference, to the caller.
#include "framework/host/QVHost.h"

#include <Message_ProgressScope.hxx>
#include <Standard_Failure.hxx>
#include <new>
#include <stdexcept>

#include "framework/host/QVBodyCheck_occt.h"
#include "framework/host/QVHost_occt.h"
#include "framework/host/QVLoadProgress_occt.h"
#include "framework/host/QVShapePrep_occt.h"
#include "framework/host/QVShapeReader_occt.h"
#include "framework/mil/BodyContext_occt.h"
#include "framework/mil/QVHandles_occt.h"

namespace {

// Codes of a failed load.
enum HostCode {
  kLoaded = 0,
  kUnreadable = 1,
  kNoFace = 2,
  kNoContext = 3,
  kUnsound = 4,
  kInvalid = 5,
  kNoMemory = 6
};

std::string& LastMessage() {
  static std::string message;
  return message;
}

QVBODY Refuse(HostCode code, const std::string& message, QVOutcome* status) {
  LastMessage() = message;
  if (status) *status = QVOutcome(code, nullptr);
  return QVBODY();
}

std::string Quoted(const char* path) { return std::string("'") + path + "'"; }

}  // namespace

namespace qv {
QVBODY MakeBody(const TopoDS_Shape& shape) {
  if (shape.IsNull()) return QVBODY();
  try {
    auto* ctx = new BodyContext(shape);
    ctx->AddHostReference();
    return QVBODY(ctx->Body());
  } catch (const Standard_Failure&) {
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const std::exception&) {
  }
  return QVBODY();
}
}  // namespace qv

namespace {

// Reads, checks and prepares the shape of the file, and builds its body. Values are checked
// before anything else runs on the shape, repair included; validity after the repair. Of the
// progress, the read takes 80 percent (on thelio-major-internal.step the read and transfer
// take about four fifths of the load), the steps after it the rest.
QVBODY Load(const char* path, QVOutcome* status, const QVHostLoadOptions& options) {
  // The reader is freed beside the checks and the body; the load ends when it is gone.
  struct Settled {
    ~Settled() { qv::SettleRead(); }
  } settled;
  Handle(Message_ProgressIndicator) indicator;
  Message_ProgressScope steps(qv::LoadRange(options.progress, indicator), "load", 100);
  TopoDS_Shape shape;
  std::string why;
  if (!qv::ReadShapeFile(path, shape, why, steps.Next(80)))
    return Refuse(kUnreadable, "cannot read " + Quoted(path) + ": " + why, status);
  why = qv::FirstUnsoundValue(shape);
  if (!why.empty())
    return Refuse(kUnsound, Quoted(path) + " holds an unsound body (" + why + ")", status);
  steps.Next(5);
  if (options.fixShape) shape = qv::HealShape(shape);
  shape = qv::CloseFreeShells(shape);
  if (qv::CountFaces(shape) == 0)
    return Refuse(kNoFace,
                  Quoted(path) + " holds no face (found: " + qv::DescribeContents(shape) + ")",
                  status);
  why = qv::FirstInvalidity(shape, options.fullCheck);
  if (!why.empty())
    return Refuse(kInvalid,
                  Quoted(path) + " holds an invalid body" +
                      (options.fixShape ? ", also after repair" : "") + " (" + why + ")",
                  status);
  steps.Next(10);
  const QVBODY body = qv::MakeBody(shape);
  if (body.IsNull()) return Refuse(kNoContext, "cannot build a body from " + Quoted(path), status);
  LastMessage().clear();
  if (status) *status = QVOutcome();
  return body;
}

}  // namespace

QVBODY QVHostLoadBody(const char* path, QVOutcome* status, const QVHostLoadOptions& options) {
  if (!path || !*path) return Refuse(kUnreadable, "cannot read a file without a name", status);
  try {
    return Load(path, status, options);
  } catch (const std::bad_alloc&) {
    return Refuse(kNoMemory, "not enough memory to load " + Quoted(path), status);
  } catch (const Standard_Failure& f) {
    return Refuse(kNoContext,
                  "cannot load " + Quoted(path) + " (" + f.DynamicType()->Name() + ": " +
                      f.GetMessageString() + ")",
                  status);
  }
}

const std::string& QVHostLastMessage() { return LastMessage(); }

void QVHostReleaseBody(const QVBODY& body) {
  if (qv::BodyRec* rec = qv::BodyRecOf(body))
    if (rec->ctx) rec->ctx->ReleaseHostReference();
}
