#pragma once
// Helpers of the loader tests: a scratch folder and counts of what a body holds.
#include <TopAbs_ShapeEnum.hxx>
#include <TopoDS_Shape.hxx>
#include <filesystem>
#include <string>

#include "framework/mil/QVHandles.h"

namespace hosttest {

// A fresh folder removed with the object.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  // The path of a file in the folder.
  std::string File(const std::string& name) const;

 private:
  std::filesystem::path dir_;
};

// Number of sub-shapes of that kind in the body's shape.
int CountIn(const QVBODY& body, TopAbs_ShapeEnum kind);
int CountIn(const TopoDS_Shape& shape, TopAbs_ShapeEnum kind);
void WriteText(const std::string& path, const std::string& text);
void WriteBrep(const TopoDS_Shape& shape, const std::string& path);

}  // namespace hosttest
