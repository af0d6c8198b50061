#include "tests/framework/host/HostTestUtil.h"

#include <unistd.h>

#include <BRepTools.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <fstream>

#include "framework/mil/QVHandles_occt.h"

namespace hosttest {

ScratchDir::ScratchDir() {
  static int serial = 0;
  dir_ = std::filesystem::temp_directory_path() /
         ("zqv-host-test-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
  std::filesystem::remove_all(dir_);
  std::filesystem::create_directories(dir_);
}

ScratchDir::~ScratchDir() {
  std::error_code ec;
  std::filesystem::remove_all(dir_, ec);
}

std::string ScratchDir::File(const std::string& name) const { return (dir_ / name).string(); }

int CountIn(const TopoDS_Shape& shape, TopAbs_ShapeEnum kind) {
  TopTools_IndexedMapOfShape map;
  TopExp::MapShapes(shape, kind, map);
  return map.Extent();
}

int CountIn(const QVBODY& body, TopAbs_ShapeEnum kind) { return CountIn(qv::ShapeOf(body), kind); }

void WriteText(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

void WriteBrep(const TopoDS_Shape& shape, const std::string& path) {
  BRepTools::Write(shape, path.c_str());
}

}  // namespace hosttest
