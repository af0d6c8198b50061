// The classification over the real parts of the corpus: every readable part whose thickness is
// found classifies without a crash. For the thelio parts the test
// prints the share of planar faces away from the sheet's edge that found an opposite face.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "analysis/ZQVThicknessRecognizer.h"
#include "framework/mil/MODEdge.h"
#include "tests/analysis/classification/ClassificationSupport.h"
#include "tests/fixtures/FaceLists.h"

namespace {

namespace fs = std::filesystem;
using cls::FaceList;

std::vector<std::string> CorpusParts() {
  std::vector<std::string> parts;
  const fs::path dir(ZQV_CORPUS_DIR);
  if (!fs::is_directory(dir)) return parts;
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string ext = entry.path().extension().string();
    if (ext == ".step" || ext == ".stp" || ext == ".brep") parts.push_back(entry.path().string());
  }
  std::sort(parts.begin(), parts.end());
  return parts;
}


// A face of the sheet's edge is a strip about one thickness wide: twice its area over its
// perimeter stays below the thickness, while a face of at least two thicknesses each way
// reaches it.
bool IsEdgeStrip(const MOD_FACE& face, double thickness) {
  LumoEntList<QVEDGE> edges;
  face.all_edges(edges);
  double perimeter = 0.0;
  for (int i = 0; i < edges.Count(); ++i) perimeter += MILEdge(edges[i]).GetLength();
  return perimeter <= 0.0 || 2.0 * face.area() / perimeter < thickness;
}

TEST(CorpusClassification, EveryPartClassifies) {
  const std::vector<std::string> parts = CorpusParts();
  if (parts.empty()) GTEST_SKIP() << "no corpus at " << ZQV_CORPUS_DIR;
  for (const std::string& path : parts) {
    SCOPED_TRACE(path);
    const QVHostBody holder(path.c_str());
    if (!holder) {
      std::printf("%-45s unreadable\n", fs::path(path).filename().c_str());
      continue;
    }
    const FaceList faces = cls::FacesOf(holder.get());
    const QVFACE reference = fx::LargestPlanarFace(faces);
    FaceList opposite;
    double thickness = 0.0;
    if (reference.IsNull() || !ZQVThicknessRecognizer::ComputeThickness(
                                  MOD_BODY(holder.get()), reference, opposite, thickness)) {
      std::printf("%-45s no thickness\n", fs::path(path).filename().c_str());
      continue;
    }
    cls::Region region(holder.get(), reference, thickness);
    ASSERT_NE(region.operator->(), nullptr);
    int planar = 0;
    int paired = 0;
    for (int i = 0; i < faces.Count(); ++i) {
      const MOD_FACE face(faces[i]);
      if (face.IsPlanar() != 1 || IsEdgeStrip(face, thickness)) continue;
      ++planar;
      if (!region.Opposites(faces[i]).empty()) ++paired;
    }
    FaceList tops;
    region->GetTopFaces(tops);
    std::printf("%-45s t=%.3f faces=%d tops=%d planar away from edges=%d paired=%d (%.1f%%)\n",
                fs::path(path).filename().c_str(), thickness, faces.Count(), tops.Count(), planar,
                paired, planar ? 100.0 * paired / planar : 0.0);
  }
}

}  // namespace
