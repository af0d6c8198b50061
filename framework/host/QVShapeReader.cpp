// Reads STEP, IGES and BREP files with the Open CASCADE readers. The readers report through
// the default messenger, whose console printer is removed once so that nothing reaches stdout.
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BinTools.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_PrinterOStream.hxx>
#include <Message_ProgressScope.hxx>
#include <Standard_Failure.hxx>
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <new>
#include <stdexcept>

#include "framework/host/QVExchange_occt.h"
#include "framework/host/QVFileScan.h"
#include "framework/host/QVShapeReader_occt.h"
#include "framework/mil/QVGuard_occt.h"

namespace qv {
namespace {

enum class Format { Step, Iges, Brep, Unknown };

void SilenceReaders() {
  static const bool silenced = [] {
    Message::DefaultMessenger()->RemovePrinters(STANDARD_TYPE(Message_PrinterOStream));
    return true;
  }();
  (void)silenced;
}

// Some readers write to std::cout directly (the text BREP reader on a binary file): while one
// reads, std::cout writes nowhere.
class MutedCout {
 public:
  MutedCout() : saved_(std::cout.rdbuf(nullptr)) {}
  ~MutedCout() {
    std::cout.clear();
    std::cout.rdbuf(saved_);
  }
  MutedCout(const MutedCout&) = delete;
  MutedCout& operator=(const MutedCout&) = delete;

 private:
  std::streambuf* saved_;
};

std::string LowerExtension(const std::string& path) {
  std::string ext = std::filesystem::path(path).extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext;
}

Format FormatOfExtension(const std::string& ext) {
  if (ext == ".step" || ext == ".stp") return Format::Step;
  if (ext == ".iges" || ext == ".igs") return Format::Iges;
  if (ext == ".brep") return Format::Brep;
  return Format::Unknown;
}

// The format told by the first bytes: a STEP header, or the header of a text or binary BREP.
Format FormatOfContent(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string head(512, '\0');
  in.read(&head[0], static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<size_t>(in.gcount()));
  if (head.find("ISO-10303-21") != std::string::npos) return Format::Step;
  if (head.find("CASCADE Topology") != std::string::npos) return Format::Brep;
  return Format::Unknown;
}

// Why the file cannot be read at all, or empty when it can be opened and is not empty.
std::string FileProblem(const std::string& path) {
  std::error_code ec;
  const auto st = std::filesystem::status(path, ec);
  if (ec || !std::filesystem::exists(st)) return "no such file";
  if (std::filesystem::is_directory(st)) return "it is a folder";
  // A pipe or a device would block the open or never end: only regular files are read.
  if (!std::filesystem::is_regular_file(st)) return "it is not a regular file";
  if (!std::ifstream(path, std::ios::binary)) return "the file cannot be opened";
  if (std::filesystem::file_size(path, ec) == 0 && !ec) return "the file is empty";
  return {};
}

// The whole file, read in one piece (a file checked as regular by FileProblem).
std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  std::string text(static_cast<size_t>(std::max<std::streamoff>(in.tellg(), 0)), '\0');
  in.seekg(0);
  in.read(&text[0], static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<size_t>(in.gcount()));
  return text;
}

// Why the exchange reader must not see the file (see QVFileScan.h), or empty.
std::string Hazard(Format format, const std::string& path) {
  if (format != Format::Step && format != Format::Iges) return {};
  return format == Format::Step ? StepHazard(FileText(path)) : IgesHazard(FileText(path));
}

// Text first, then binary; a reader that throws on the other kind of file just fails. The text
// reader reads from a stream that throws on the first failed read: on a file cut short or
// garbled, the reader would otherwise go on reading from a failed stream, in some places
// without end. Each of the two reads has half of the progress.
bool ReadBrep(const std::string& path, TopoDS_Shape& shape, std::string& error,
              const Message_ProgressRange& range) {
  Message_ProgressScope steps(range, "read", 2);
  const bool text = Guarded(false, [&] {
    std::ifstream in(path, std::ios::binary);
    in.exceptions(std::ios::failbit | std::ios::badbit);
    BRep_Builder builder;
    BRepTools::Read(shape, in, builder, steps.Next());
    return !shape.IsNull();
  });
  if (text || Guarded(false, [&] {
        shape.Nullify();
        return BinTools::Read(shape, path.c_str(), steps.Next()) && !shape.IsNull();
      }))
    return true;
  shape.Nullify();
  error = "not a text or binary BREP file";
  return false;
}

// The module of the last STEP or IGES read, whose reader may still be being freed.
const ExchangeModule*& LastModule() {
  static const ExchangeModule* module = nullptr;
  return module;
}

// STEP and IGES through the exchange module.
bool ReadExchange(ExchangeFormat format, const std::string& path, TopoDS_Shape& shape,
                  std::string& error, const Message_ProgressRange& range) {
  std::string why;
  const ExchangeModule* module = Exchange(format, why);
  if (!module) {
    error = std::string("the ") + (format == ExchangeFormat::Step ? "STEP" : "IGES") +
            " reader cannot be loaded (" + why + ")";
    return false;
  }
  LastModule() = module;
  return module->read(path, shape, error, range);
}

bool ReadFormat(Format format, const std::string& path, TopoDS_Shape& shape, std::string& error,
                const Message_ProgressRange& range) {
  switch (format) {
    case Format::Step:
      return ReadExchange(ExchangeFormat::Step, path, shape, error, range);
    case Format::Iges:
      return ReadExchange(ExchangeFormat::Iges, path, shape, error, range);
    case Format::Brep:
      return ReadBrep(path, shape, error, range);
    case Format::Unknown:
      break;
  }
  return false;
}

const char* FormatName(Format format) {
  switch (format) {
    case Format::Step:
      return "STEP";
    case Format::Iges:
      return "IGES";
    case Format::Brep:
      return "BREP";
    case Format::Unknown:
      break;
  }
  return "unknown";
}

}  // namespace

bool ReadShapeFile(const std::string& path, TopoDS_Shape& shape, std::string& error,
                   const Message_ProgressRange& range) {
  shape.Nullify();
  error = FileProblem(path);
  if (!error.empty()) return false;
  const std::string ext = LowerExtension(path);
  Format format = FormatOfExtension(ext);
  if (format == Format::Unknown) format = FormatOfContent(path);
  if (format == Format::Unknown) {
    error = "unknown format (extension '" + ext + "', no STEP or BREP header)";
    return false;
  }
  const std::string hazard = Hazard(format, path);
  if (!hazard.empty()) {
    error = std::string("refused before reading: ") + hazard;
    return false;
  }
  SilenceReaders();
  const MutedCout muted;
  try {
    return ReadFormat(format, path, shape, error, range);
  } catch (const Standard_Failure& f) {
    error = std::string("the ") + FormatName(format) + " reader failed (" +
            f.DynamicType()->Name() + ": " + f.GetMessageString() + ")";
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const std::exception& e) {
    error = std::string("the ") + FormatName(format) + " reader failed (" + e.what() + ")";
  }
  shape.Nullify();
  return false;
}

void SettleRead() {
  if (LastModule() && LastModule()->settle) LastModule()->settle();
}

}  // namespace qv
