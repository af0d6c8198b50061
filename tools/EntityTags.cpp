/*
 * Builds the tag text of the listing: both Tags overloads walk their list in order and append
 * through Join.
 */
#include "tools/EntityTags.h"

#include "framework/mil/MODEdge.h"
#include "framework/mil/MODFace.h"

namespace {
// A face record as its tag, an edge record as e<tag>, anything else as nothing.
std::string TagOf(const ZQVEntity& e) {
  if (e.type == 1) return std::to_string(MOD_FACE(QVFACE(e.entity)).GetPersistentTag());
  if (e.type == 2) return "e" + std::to_string(MOD_EDGE(QVEDGE(e.entity)).GetPersistentTag());
  return "";
}
}  // namespace

void Join(std::string& text, const std::string& item) {
  if (!text.empty()) text += ',';
  text += item;
}

std::string Tags(const LumoEntList<QVFACE>& faces) {
  std::string text;
  for (int i = 0; i < faces.Count(); ++i)
    Join(text, std::to_string(MOD_FACE(faces[i]).GetPersistentTag()));
  return text.empty() ? "-" : text;
}

std::string Tags(const LumoList<ZQVEntity*>& entities) {
  std::string text;
  // Null pointers and records of other types are skipped before Join, so they leave no empty place
  // between commas: a face 5, a null and an edge 8 give 5,e8.
  for (int i = 0; i < entities.Count(); ++i)
    if (entities[i] && !TagOf(*entities[i]).empty()) Join(text, TagOf(*entities[i]));
  return text.empty() ? "-" : text;
}
