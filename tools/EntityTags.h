#pragma once
// Faces, edges and entity records of zqv-recognize's output as comma-separated tags.
#include <string>

#include "features/ZQVEntity.h"
#include "foundation/LumoList.h"

// Appends item to the comma-separated text in place, so that a long list costs its length.
void Join(std::string& text, const std::string& item);
// The faces' persistent tags, "-" for none.
std::string Tags(const LumoEntList<QVFACE>& faces);
// The records' tags, a face as its tag and an edge as e<tag> (other records left out); "-" for
// none.
std::string Tags(const LumoList<ZQVEntity*>& entities);
