#pragma once
// How far a run of zqv-recognize has come, on stderr: one stage at a time ("read" for the
// load of the file, "recognise" for the recognition), as a line "progress STAGE P%". On a
// terminal the line is rewritten in place at each whole percent and wiped when the stage ends;
// elsewhere (--progress into a file or a pipe) a line is written at the start of each pass and
// at each tenth reached. Nothing goes to stdout.
class ProgressDisplay {
 public:
  // Shown when forced or when stderr is a terminal; silent otherwise.
  explicit ProgressDisplay(bool forced);
  // Ends the stage shown and stops following the recognition.
  ~ProgressDisplay();
  ProgressDisplay(const ProgressDisplay&) = delete;
  ProgressDisplay& operator=(const ProgressDisplay&) = delete;

  // Ends the stage shown and shows the named one (a static text) at 0 %.
  void Start(const char* stage);
  // The stage has reached percent. A percentage lower than the last starts a new pass of the
  // stage: the recognition counts from 0 again in each region of the body.
  void Show(int percent);
  // Wipes the line of the stage on a terminal; no stage is shown afterwards.
  void End();
  // Starts the stage "recognise", shown from the library's progress reports (which never ask
  // the recognition to stop) until the stage ends.
  void FollowRecognition();

 private:
  void Write(int percent);

  bool shown_;
  bool terminal_;
  const char* stage_ = nullptr;
  int percent_ = -1;
};
