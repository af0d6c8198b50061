// Loads the exchange modules on first use.
#include <dlfcn.h>

#include <vector>

#include "framework/host/QVExchange_occt.h"

namespace qv {
namespace {

// A module: its file, the path the build gave it and its entry point.
struct ModuleFile {
  const char* name;
  const char* built;
  const char* entry;
};

const ModuleFile kStep{"libzqv_step.so", ZQV_STEP_MODULE, "zqv_step_module"};
const ModuleFile kIges{"libzqv_iges.so", ZQV_IGES_MODULE, "zqv_iges_module"};

// The folder, with its final '/', of the object (shared library or program) that holds this
// code; empty when unknown.
std::string OwnFolder() {
  Dl_info self;
  if (!dladdr(reinterpret_cast<void*>(&Exchange), &self) || !self.dli_fname) return {};
  const std::string file = self.dli_fname;
  const size_t slash = file.rfind('/');
  return slash == std::string::npos ? std::string() : file.substr(0, slash + 1);
}

const ExchangeModule* Load(const ModuleFile& file, std::string& why) {
  const std::string own = OwnFolder();
  std::vector<std::string> places;
  if (!own.empty()) places.push_back(own + file.name);
  places.push_back(file.built);
  for (const std::string& place : places) {
    void* handle = dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
      why = dlerror();
      continue;
    }
    using Entry = const ExchangeModule* (*)();
    if (const auto entry = reinterpret_cast<Entry>(dlsym(handle, file.entry))) return entry();
    why = place + " has no entry point " + file.entry;
    dlclose(handle);
  }
  return nullptr;
}

// The module of the file, loaded on the first call.
template <const ModuleFile& file>
const ExchangeModule* Loaded(std::string& why) {
  static std::string failure;
  static const ExchangeModule* const module = Load(file, failure);
  why = failure;
  return module;
}

}  // namespace

const ExchangeModule* Exchange(ExchangeFormat format, std::string& why) {
  return format == ExchangeFormat::Step ? Loaded<kStep>(why) : Loaded<kIges>(why);
}

}  // namespace qv
