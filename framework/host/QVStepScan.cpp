// The STEP scan: a parse of the exchange structure (ISO 10303-21) as strict as the reader's
// grammar, with the limits the reader needs, then a search for cycles among the references. The
// reader's own error recovery is what crashes on a record it cannot parse, so a file that does
// not parse is refused here.
#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/host/QVFileScan.h"

namespace qv {
namespace {

constexpr int kMaxNesting = 64;           // real exports nest 3 or 4 levels
constexpr size_t kMaxReferences = 20000;  // real exports: a shell of its faces, about 1,000
constexpr double kLargestNumber = 1e100;  // the kernel's infinity is 2e100

struct Record {
  long id = 0;
  std::vector<long> references;
};

std::string Entity(long id) { return "entity #" + std::to_string(id); }

bool IsKeywordStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsKeywordPart(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
}
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

class Parser {
 public:
  explicit Parser(const std::string& text) : text_(text) {}

  // Parses the file; the first hazard, or empty.
  std::string Parse() {
    at_ = 0;
    if (!Word("ISO-10303-21") || !Char(';')) return {};  // not for this scan: the reader decides
    while (hazard_.empty() && Word("HEADER")) Section(false);
    while (hazard_.empty() && Word("DATA")) {
      if (Char('(')) List(1);  // a DATA section may name its schema
      Section(true);
    }
    // A file that ends after its last whole record lost nothing the reader needs.
    if (hazard_.empty() && !AtEnd() && !Word("END-ISO-10303-21"))
      Fail("the file does not end its sections");
    return hazard_;
  }

  // The first record whose references lead back to it, or empty.
  std::string Cycle() const {
    std::unordered_map<long, size_t> index;
    for (size_t r = 0; r < records_.size(); ++r) index.emplace(records_[r].id, r);
    std::vector<char> state(records_.size(), 0);  // 0 new, 1 on the path, 2 done
    for (size_t start = 0; start < records_.size(); ++start) {
      std::vector<std::pair<size_t, size_t>> path;  // record, next reference
      if (state[start] == 0) path.emplace_back(start, 0), state[start] = 1;
      while (!path.empty()) {
        const size_t r = path.back().first, next = path.back().second++;
        if (next == records_[r].references.size()) {
          state[r] = 2;
          path.pop_back();
          continue;
        }
        const auto to = index.find(records_[r].references[next]);
        if (to == index.end() || state[to->second] == 2) continue;
        if (state[to->second] == 1)
          return "the references of " + Entity(records_[to->second].id) + " lead back to it";
        state[to->second] = 1;
        path.emplace_back(to->second, 0);
      }
    }
    return {};
  }

 private:
  // Records up to ENDSEC; those of the DATA section carry an id.
  void Section(bool data) {
    if (!Char(';')) return Fail("a section name is not followed by ';'");
    while (hazard_.empty() && !AtEnd() && !Word("ENDSEC")) {
      current_ = Record();
      if (data && !Id(current_.id)) return Fail("a record does not start with an id");
      if (data && !Char('=')) return Fail("'=' is missing after the id");
      if (Char('(')) {
        while (hazard_.empty() && !Char(')')) Instance(1);
      } else {
        Instance(0);
      }
      if (hazard_.empty() && !Char(';')) return Fail("a record does not end with ';'");
      if (data) records_.push_back(std::move(current_));
    }
    if (hazard_.empty() && !AtEnd() && !Char(';')) Fail("ENDSEC is not followed by ';'");
  }

  // KEYWORD(parameters)
  void Instance(int depth) {
    if (!Keyword()) return Fail("a record has no entity name");
    if (!Char('(')) return Fail("an entity name is not followed by '('");
    List(depth + 1);
  }

  // The parameters after '(' up to the closing ')'.
  void List(int depth) {
    if (depth > kMaxNesting)
      return Fail(Entity(current_.id) + " nests more than " + std::to_string(kMaxNesting) +
                  " levels of parentheses");
    if (Char(')')) return;
    do Parameter(depth);
    while (hazard_.empty() && Char(','));
    if (hazard_.empty() && !Char(')')) Fail("a parameter is not followed by ',' or ')'");
  }

  void Parameter(int depth) {
    Skip();
    if (at_ >= text_.size()) return Fail("the file ends inside a record");
    const char c = text_[at_];
    long id = 0;
    if (c == '$' || c == '*') {
      ++at_;
    } else if (c == '(') {
      ++at_;
      List(depth + 1);
    } else if (c == '#') {
      if (!Id(id)) return Fail("a reference has no number");
      Reference(id);
    } else if (c == '\'' || c == '"') {
      Quoted(c);
    } else if (c == '.') {
      Enumeration();
    } else if (IsKeywordStart(c) || c == '!') {
      Instance(depth);
    } else {
      Number();
    }
  }

  void Reference(long id) {
    if (id == current_.id) return Fail(Entity(id) + " refers to itself");
    current_.references.push_back(id);
    if (current_.references.size() > kMaxReferences)
      Fail(Entity(current_.id) + " holds more than " + std::to_string(kMaxReferences) +
           " references");
  }

  void Quoted(char quote) {
    for (++at_; at_ < text_.size(); ++at_)
      if (text_[at_] == quote) {
        if (quote == '\'' && at_ + 1 < text_.size() && text_[at_ + 1] == '\'') {
          ++at_;
          continue;
        }
        ++at_;
        return;
      }
    Fail("a string is not closed");
  }

  void Enumeration() {
    const size_t end = text_.find('.', at_ + 1);
    if (end == std::string::npos || end == at_ + 1) return Fail("an enumeration is not closed");
    for (size_t i = at_ + 1; i < end; ++i)
      if (!IsKeywordPart(text_[i]))
        return Fail("an enumeration holds '" + text_.substr(i, 1) + "'");
    at_ = end + 1;
  }

  void Number() {
    const char* start = text_.c_str() + at_;
    char* end = nullptr;
    const double value = std::strtod(start, &end);
    const size_t length = static_cast<size_t>(end - start);
    if (length == 0 || std::strpbrk(std::string(start, length).c_str(), "xXnNiI"))
      return Fail("a parameter is not a value");
    at_ += length;
    if (!std::isfinite(value) || std::fabs(value) > kLargestNumber)
      Fail(Entity(current_.id) + " holds a number beyond 1e100");
  }

  bool Id(long& id) {
    Skip();
    if (at_ >= text_.size() || text_[at_] != '#') return false;
    size_t i = at_ + 1;
    id = 0;
    for (; i < text_.size() && IsDigit(text_[i]) && id <= INT_MAX; ++i)
      id = id * 10 + (text_[i] - '0');
    if (i == at_ + 1 || id > INT_MAX) return false;
    at_ = i;
    return true;
  }

  bool Keyword() {
    Skip();
    size_t i = at_ < text_.size() && text_[at_] == '!' ? at_ + 1 : at_;
    if (i >= text_.size() || !IsKeywordStart(text_[i])) return false;
    while (i < text_.size() &&
           (std::isalnum(static_cast<unsigned char>(text_[i])) || text_[i] == '_'))
      ++i;
    at_ = i;
    return true;
  }

  // The word itself, whole, next.
  bool Word(const char* word) {
    Skip();
    const size_t n = std::strlen(word);
    if (text_.compare(at_, n, word) != 0) return false;
    if (at_ + n < text_.size() && IsKeywordPart(text_[at_ + n])) return false;
    at_ += n;
    return true;
  }

  bool Char(char c) {
    Skip();
    if (at_ >= text_.size() || text_[at_] != c) return false;
    ++at_;
    return true;
  }

  bool AtEnd() {
    Skip();
    return at_ >= text_.size();
  }

  // Past white space and comments.
  void Skip() {
    while (at_ < text_.size()) {
      if (std::isspace(static_cast<unsigned char>(text_[at_]))) {
        ++at_;
      } else if (text_.compare(at_, 2, "/*") == 0) {
        const size_t end = text_.find("*/", at_ + 2);
        at_ = end == std::string::npos ? text_.size() : end + 2;
      } else {
        return;
      }
    }
  }

  void Fail(const std::string& why) {
    if (!hazard_.empty()) return;
    const long line =
        1 +
        static_cast<long>(std::count(
            text_.begin(), text_.begin() + static_cast<long>(std::min(at_, text_.size())), '\n'));
    hazard_ = why + " (line " + std::to_string(line) + ")";
  }

  const std::string& text_;
  size_t at_ = 0;
  std::vector<Record> records_;
  Record current_;
  std::string hazard_;
};

}  // namespace

std::string StepHazard(const std::string& text) {
  Parser parser(text);
  const std::string hazard = parser.Parse();
  return hazard.empty() ? parser.Cycle() : hazard;
}

}  // namespace qv
