#include "stamps/ZQVStampClue.h"

ZQVStampClue::ZQVStampClue(const LumoEntList<QVFACE>& topFaces) : topFaces_(topFaces) {}

ZQVStampClue::~ZQVStampClue() = default;

int ZQVStampClue::GetClueKind() const { return 0; }

ZQVBlindStampClue::ZQVBlindStampClue(const LumoEntList<QVFACE>& topFaces,
                                     const LumoEntList<QVFACE>& bottomFaces)
    : ZQVStampClue(topFaces), bottomFaces_(bottomFaces) {}

int ZQVBlindStampClue::GetClueKind() const { return 1; }

ZQVThroughStampClue::ZQVThroughStampClue(const LumoEntList<QVFACE>& topFaces,
                                         const LumoEntList<QVCOEDGE>& topCoedges)
    : ZQVStampClue(topFaces), topCoedges_(topCoedges) {}

int ZQVThroughStampClue::GetClueKind() const { return 2; }
