/*
 * Defines the switches, and deletes journals where their record type is complete.
 */
#include "framework/mil/MILSwitches.h"

#include "framework/mil/KalVrmJournal_occt.h"

int chamferSupressionThruSM = 0;
int journalReleaseCtrl = 1;
KalVrmJournalList* journal = nullptr;

void QVDeleteJournal(KalVrmJournalList* record) { delete record; }
