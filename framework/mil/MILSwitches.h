#pragma once
// Process switches of the chamfer suppression and its journal.
struct KalVrmJournalList;  // record of the last suppression, see KalVrmJournal_occt.h

extern int chamferSupressionThruSM;  // 0; selects nothing in this layer
extern int journalReleaseCtrl;       // 1: the layer deletes the previous journal
extern KalVrmJournalList* journal;   // null until a suppression succeeded

// Deletes a journal record that its caller owns (journalReleaseCtrl was 0 when it was made);
// nothing for null.
void QVDeleteJournal(KalVrmJournalList* record);
