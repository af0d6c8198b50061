#include "framework/mil/MILSwitches.h"

int chamferSupressionThruSM = 0;
int journalReleaseCtrl = 1;
KalVrmJournalList* journal = nullptr;
