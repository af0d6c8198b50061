#pragma once
// Progress of the recognition of one region. The recognisers report named stages with a done
// and a total count; each report becomes one overall percentage, weighted by fixed stage
// tables (chosen by sheet body or volume body, stamps on or off), and is sent to the
// application's function (ZQVCallBack.h). An answer of 0 clears the process-wide continue flag,
// which every reporting loop tests before each step. All state is process-wide: one
// recognition runs at a time.
#include "interface/ZQVCallBack.h"

class ZQVProgress {
 public:
  // Starts a region: this reporter's percentage and the process-wide one restart at 0, the
  // stage weights are chosen for the body kind (sheetBody != 0) and the stamp recognition mode
  // (3: stamps off), and the continue flag is set.
  void Init(int sheetBody, int stampMode);
  // Sets the continue flag and chooses the stage weights from the last Init's arguments.
  void SetStageWeights();
  // Reports done of total steps of a stage: local = done * 100 / total; a stage of the tables
  // gives the weights of the stages before it plus its weight times local / 100,
  // "MainRecognizerOver" gives 100 and any other name local. Sends the highest percentage sent
  // since Init and answers this reporter's highest percentage. A total of 0 counts as complete.
  int Update(int total, int done, const char* stageName);
  // The continue flag: 1 until the application answers a report with 0.
  int ShouldContinue() const;

 private:
  int percent_ = 0;
};

// The process-wide side of the reports.
class ZQVProgressNotifier {
 public:
  // The percentage sent restarts at 0; the body kind and stamp mode are stored.
  static void Reset(int sheetBody, int stampMode);
  static int IsSheetBody();
  static int GetStampRecogMode();
  // Raises the percentage sent to percent when higher, sends it (code 0, no info) to the
  // application and answers the application's answer.
  static int Notify(int percent);
};
