// Writes bodies with the Open CASCADE STEP writer or the BREP text writer, through a file
// beside the target that replaces it only once complete.
#include "framework/host/QVHostWriter.h"

#include <BRepTools.hxx>
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "framework/host/QVExchange_occt.h"
#include "framework/mil/BodyContext_occt.h"
#include "framework/mil/QVGuard_occt.h"
#include "framework/mil/QVHandles_occt.h"

namespace {
enum class Format { Step, Brep, Unknown };

Format FormatOfPath(const std::string& path) {
  std::string ext = std::filesystem::path(path).extension().string();
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (ext == ".step" || ext == ".stp") return Format::Step;
  if (ext == ".brep") return Format::Brep;
  return Format::Unknown;
}

// STEP through the exchange module.
bool WriteStep(const TopoDS_Shape& shape, const std::string& path) {
  std::string why;
  const qv::ExchangeModule* module = qv::Exchange(qv::ExchangeFormat::Step, why);
  return module && module->write(shape, path);
}

bool WriteFile(const TopoDS_Shape& shape, Format format, const std::string& path) {
  return qv::Guarded(false, [&]() {
    return format == Format::Step ? WriteStep(shape, path) : BRepTools::Write(shape, path.c_str());
  });
}

bool Fail(std::string* error, const std::string& why) {
  if (error) *error = why;
  return false;
}
}  // namespace

bool QVHostWriteBody(const QVBODY& body, const char* path, std::string* error) {
  if (body.IsNull()) return Fail(error, "no body to write");
  const std::string target = path ? path : "";
  const Format format = FormatOfPath(target);
  if (format == Format::Unknown)
    return Fail(error, "'" + target + "': write a .step, .stp or .brep file");
  // Written as the shape came, without the curves on planes its context keeps in the edges.
  if (qv::BodyRec* rec = qv::BodyRecOf(body))
    if (rec->ctx) rec->ctx->ReleasePlaneCurves();
  const std::string partial = target + ".part";
  std::error_code ec;
  if (!WriteFile(qv::ShapeOf(body), format, partial)) {
    std::filesystem::remove(partial, ec);
    return Fail(error, "'" + target + "' could not be written");
  }
  std::error_code moved;
  std::filesystem::rename(partial, target, moved);
  if (!moved) return true;
  std::filesystem::remove(partial, ec);
  return Fail(error, "'" + target + "' could not be written (" + moved.message() + ")");
}
