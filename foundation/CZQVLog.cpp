/*
 * Writes trace output to one file through a stream per trace level, each with its own indentation.
 * An environment variable read at construction sets how many streams are made; with level 0 no
 * file is opened. Characters pass through a stream's buffer to PutChar, which adds tabs and writes
 * to the shared file buffer. ZQVTraceScope brackets a piece of work with Entered and Exited lines
 * on the first stream.
 */
#include "foundation/CZQVLog.h"

#include <cstdlib>
#include <cstring>

namespace {
constexpr const char* kTraceLevelVariable = "NUVQV_ZQV_TRACE_LEVEL";
}  // namespace

ZQVLogStreamBuf::int_type ZQVLogStreamBuf::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  return owner_->PutChar(c);
}

ZQVLogStream::ZQVLogStream(std::streambuf* sink)
    : std::ostream(nullptr), buffer_(this), sink_(sink) {
  // buffer_ does not exist yet when the base is built, so it is attached here, which also clears
  // the error state set by the null buffer.
  rdbuf(&buffer_);
}

ZQVLogStream::~ZQVLogStream() = default;

int ZQVLogStream::PutChar(int c) {
  if (!sink_) return std::char_traits<char>::eof();
  // Tabs wait for the first character of a line, so an indent changed after a newline already
  // applies to the next line.
  if (atLineStart_) {
    atLineStart_ = false;
    for (int i = 0; i < indent_; ++i) sink_->sputc('\t');
  }
  const int result = sink_->sputc(static_cast<char>(c));
  if (c == '\n') atLineStart_ = true;
  return result;
}

int ZQVLogStream::IncreaseIndent(int n) {
  indent_ += n;
  return indent_;
}

int ZQVLogStream::DecreaseIndent(int n) {
  indent_ -= n;
  if (indent_ < 0) indent_ = 0;
  return indent_;
}

CZQVLog::CZQVLog() : traceLevel_(GetTraceLevel()) {
  if (traceLevel_ == 0) return;
  file_ = std::make_unique<std::ofstream>();
  // This open empties the former log; the second one appends, so writes go to the end of the file.
  file_->open(fileName_, std::ios::out | std::ios::trunc);
  file_->close();
  file_->clear();
  file_->open(fileName_, std::ios::out | std::ios::app);
  for (int level = 0; level < traceLevel_; ++level)
    streams_[level] = std::make_unique<ZQVLogStream>(file_->rdbuf());
}

CZQVLog::~CZQVLog() {
  if (file_) file_->close();
  file_.reset();
  for (auto& stream : streams_) stream.reset();
}

int CZQVLog::GetTraceLevel() const {
  const char* value = std::getenv(kTraceLevelVariable);
  if (!value) return 0;
  // Only these exact strings count: "2" gives 2, while "02" or "4" gives 0.
  for (const char* level : {"1", "2", "3"})
    if (std::strcmp(value, level) == 0) return level[0] - '0';
  return 0;
}

ZQVLogStream* CZQVLog::GetStream(const int& level) {
  if (level < 0 || level > kLevels) return nullptr;
  // Levels 0 and 1 share the first stream, and level 2 uses streams_[1]; the result is null for a
  // stream above the trace level.
  return ZQVLog.streams_[level == 0 ? 0 : level - 1].get();
}

void CZQVLog::IndentStreams(int steps) {
  for (auto& stream : ZQVLog.streams_)
    if (stream) stream->IncreaseIndent(steps);
}

void CZQVLog::UnindentStreams(int steps) {
  for (auto& stream : ZQVLog.streams_)
    if (stream) stream->DecreaseIndent(steps);
}

ZQVTraceScope::ZQVTraceScope(const char* name, int step) : name_(name ? name : ""), step_(step) {}

void ZQVTraceScope::Enter() {
  ZQVLogStream* stream = CZQVLog::GetStream(1);
  if (!stream || entered_) return;
  *stream << "Entered  " << name_ << std::endl;
  // Indenting after the Entered line, and unindenting before the Exited line, puts both at the
  // same depth with the nested output further in.
  if (step_ != 0) CZQVLog::IndentStreams(step_);
  entered_ = 1;
}

ZQVTraceScope::~ZQVTraceScope() {
  // Without a written Entered line no indent was added, so none is taken back.
  if (!entered_) return;
  if (step_ != 0) CZQVLog::UnindentStreams(step_);
  if (ZQVLogStream* stream = CZQVLog::GetStream(1)) *stream << "Exited   " << name_ << std::endl;
}
