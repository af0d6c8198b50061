/*
 * Keeps what a clue finder learned about a possible stamp until the clue is read. The base
 * constructor stores the top faces, stamp type and direction, and each derived constructor adds
 * its own bottom faces or top coedges. GetClueKind tells the classes apart for code that holds
 * only base pointers.
 */
#include "stamps/ZQVStampClue.h"

ZQVStampClue::ZQVStampClue(const LumoEntList<QVFACE>& topFaces, const int& stampType,
                           const int& direction)
    : topFaces_(topFaces), stampType_(stampType), direction_(direction) {}

ZQVStampClue::~ZQVStampClue() = default;

int ZQVStampClue::GetClueKind() const { return 0; }

ZQVBlindStampClue::ZQVBlindStampClue(const LumoEntList<QVFACE>& bottomFaces,
                                     const LumoEntList<QVFACE>& topFaces, const int& stampType,
                                     const int& direction)
    : ZQVStampClue(topFaces, stampType, direction), bottomFaces_(bottomFaces) {}

int ZQVBlindStampClue::GetClueKind() const { return kBlindClue; }

ZQVThroughStampClue::ZQVThroughStampClue(const LumoEntList<QVCOEDGE>& topCoedges,
                                         const LumoEntList<QVFACE>& topFaces, const int& stampType,
                                         const int& direction)
    : ZQVStampClue(topFaces, stampType, direction), topCoedges_(topCoedges) {}

int ZQVThroughStampClue::GetClueKind() const { return kThroughClue; }
