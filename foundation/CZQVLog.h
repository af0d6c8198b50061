#pragma once
// The trace log. When the environment variable NUVQV_ZQV_TRACE_LEVEL is exactly "1", "2" or "3"
// at load time, the log file "ZQVLog.log" in the current directory is created (or emptied) and
// one output stream per level up to that one writes into it: level 1 carries the function entry
// and exit lines and the top-level messages, level 2 the per-region messages, level 3 the
// detailed dumps. Any other value, or none, leaves every stream null and touches no file.
//
// Writing a message: take the stream of its level, write only when it is not null, end the line
// with std::endl:
//   if (ZQVLogStream* s = CZQVLog::GetStream(2)) *s << "Thickness : " << t << std::endl;
// Every line of a stream starts with one TAB per indentation step of that stream.
#include <fstream>
#include <memory>
#include <ostream>
#include <streambuf>
#include <string>

#include "foundation/ZQVExport.h"

class ZQVLogStream;

// Stream buffer of a log stream: it keeps no characters and hands each one to its stream's
// PutChar; it is output only.
class ZQVLogStreamBuf : public std::basic_streambuf<char> {
public:
  explicit ZQVLogStreamBuf(ZQVLogStream* owner) : owner_(owner) {}

protected:
  int_type overflow(int_type c) override;
  int_type underflow() override { return traits_type::eof(); }

private:
  ZQVLogStream* owner_;
};

// One level's output stream: prefixes every line with its indentation and passes the
// characters on to the sink (the log file's buffer).
class ZQV_API ZQVLogStream : public std::ostream {
public:
  explicit ZQVLogStream(std::streambuf* sink);
  ZQVLogStream(const ZQVLogStream&) = delete;
  ZQVLogStream& operator=(const ZQVLogStream&) = delete;

  // Writes c to the sink, preceded by the indentation TABs when c begins a line; answers the
  // sink's answer.
  virtual int PutChar(int c);
  ~ZQVLogStream() override;

  // Indentation in steps (one TAB each): the new value is answered; it never drops below 0.
  int IncreaseIndent(int n);
  int DecreaseIndent(int n);
  int GetIndent() const { return indent_; }

private:
  int indent_ = 0;
  ZQVLogStreamBuf buffer_;
  std::streambuf* sink_;
  bool atLineStart_ = true;
};

// The process-wide log (one instance, ZQVLog, built at load and destroyed at unload).
class ZQV_API CZQVLog {
public:
  // Reads the trace level and, when it is on, creates or empties the file, reopens it for
  // appending and makes the streams of levels 1 to the trace level.
  CZQVLog();
  // Closes the file; the streams and the file object are deleted.
  ~CZQVLog();
  // One object owns the file and the streams: the log is neither copied nor assigned.
  CZQVLog(const CZQVLog&) = delete;
  CZQVLog& operator=(const CZQVLog&) = delete;

  // Stream of a level: 0 and 1 give stream 1, 2 and 3 their own; null for a level whose
  // stream does not exist and for any other level.
  static ZQVLogStream* GetStream(const int& level);
  // Indents, or un-indents, every existing stream by `steps`.
  static void IndentStreams(int steps);
  static void UnindentStreams(int steps);

protected:
  // 1, 2 or 3 when NUVQV_ZQV_TRACE_LEVEL is exactly that text; 0 otherwise (also unset).
  int GetTraceLevel() const;

private:
  static constexpr int kLevels = 3;
  std::unique_ptr<ZQVLogStream> streams_[kLevels];
  int traceLevel_ = 0;
  char fileName_[12] = "ZQVLog.log";
  std::unique_ptr<std::ofstream> file_;
};

// The log of the library (foundation/ZQVStatics.cpp).
extern CZQVLog ZQVLog;

// Function tracing: a traced function makes a scope named "Class::Method" with step 1 and calls
// Enter; Enter writes "Entered  <name>" on stream 1 and indents every stream by the step, and
// the scope's end (also by an exception) un-indents them and writes "Exited   <name>". Without
// stream 1, Enter does nothing and neither does the end of the scope.
class ZQV_API ZQVTraceScope {
public:
  ZQVTraceScope(const char* name, int step);
  ~ZQVTraceScope();
  ZQVTraceScope(const ZQVTraceScope&) = delete;
  ZQVTraceScope& operator=(const ZQVTraceScope&) = delete;

  void Enter();

private:
  std::string name_;
  int step_;
  int entered_ = 0;
};

// Writes the parts, then an end of line, on the stream of level when that stream exists:
//   ZQVLogLine(3, "Thickness recognized : ", thickness);
template <class... Parts>
void ZQVLogLine(int level, const Parts&... parts) {
  if (ZQVLogStream* stream = CZQVLog::GetStream(level)) {
    (*stream << ... << parts);
    *stream << std::endl;
  }
}
