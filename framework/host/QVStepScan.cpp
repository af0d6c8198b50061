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

// The records of the DATA section: their ids, and their references one after the other in one
// list, those of record r from begin[r] to begin[r + 1].
struct Records {
  std::vector<long> ids;
  std::vector<size_t> begin{0};
  std::vector<long> references;
};

// The record of each id, the first one given it: a table by id where the ids are about as
// many as the records (as exports number them), a hash map otherwise.
class RecordIndex {
 public:
  static constexpr size_t kNone = static_cast<size_t>(-1);

  explicit RecordIndex(const std::vector<long>& ids) {
    const long largest = ids.empty() ? 0 : *std::max_element(ids.begin(), ids.end());
    if (static_cast<size_t>(largest) <= 4 * ids.size() + 1024) {
      table_.assign(static_cast<size_t>(largest) + 1, kNone);
      for (size_t r = ids.size(); r-- > 0;) table_[static_cast<size_t>(ids[r])] = r;
      return;
    }
    sparse_.reserve(ids.size());
    for (size_t r = 0; r < ids.size(); ++r) sparse_.emplace(ids[r], r);
  }

  size_t Find(long id) const {
    if (!table_.empty()) return id >= 0 && static_cast<size_t>(id) < table_.size() ? table_[id] : kNone;
    const auto at = sparse_.find(id);
    return at == sparse_.end() ? kNone : at->second;
  }

 private:
  std::vector<size_t> table_;
  std::unordered_map<long, size_t> sparse_;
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
    const std::vector<long>& ids = records_.ids;
    const RecordIndex index(ids);
    std::vector<char> state(ids.size(), 0);       // 0 new, 1 on the path, 2 done
    std::vector<std::pair<size_t, size_t>> path;  // record, its next reference
    for (size_t start = 0; start < ids.size(); ++start) {
      if (state[start] == 0) path.emplace_back(start, records_.begin[start]), state[start] = 1;
      while (!path.empty()) {
        const size_t r = path.back().first, next = path.back().second++;
        if (next == records_.begin[r + 1]) {
          state[r] = 2;
          path.pop_back();
          continue;
        }
        const size_t to = index.Find(records_.references[next]);
        if (to == RecordIndex::kNone || state[to] == 2) continue;
        if (state[to] == 1) return "the references of " + Entity(ids[to]) + " lead back to it";
        state[to] = 1;
        path.emplace_back(to, records_.begin[to]);
      }
    }
    return {};
  }

 private:
  // Records up to ENDSEC; those of the DATA section carry an id.
  void Section(bool data) {
    if (!Char(';')) return Fail("a section name is not followed by ';'");
    while (hazard_.empty() && !AtEnd() && !Word("ENDSEC")) {
      id_ = 0;
      if (data && !Id(id_)) return Fail("a record does not start with an id");
      if (data && !Char('=')) return Fail("'=' is missing after the id");
      if (Char('(')) {
        while (hazard_.empty() && !Char(')')) Instance(1);
      } else {
        Instance(0);
      }
      if (hazard_.empty() && !Char(';')) return Fail("a record does not end with ';'");
      EndRecord(data);
    }
    if (hazard_.empty() && !AtEnd() && !Char(';')) Fail("ENDSEC is not followed by ';'");
  }

  // Keeps the references of a record of the DATA section, drops those of a header record.
  void EndRecord(bool data) {
    if (!data) {
      records_.references.resize(records_.begin.back());
      return;
    }
    records_.ids.push_back(id_);
    records_.begin.push_back(records_.references.size());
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
      return Fail(Entity(id_) + " nests more than " + std::to_string(kMaxNesting) +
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
    if (id == id_) return Fail(Entity(id) + " refers to itself");
    records_.references.push_back(id);
    if (records_.references.size() - records_.begin.back() > kMaxReferences)
      Fail(Entity(id_) + " holds more than " + std::to_string(kMaxReferences) + " references");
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
    if (PlainNumber()) return;
    const char* start = text_.c_str() + at_;
    char* end = nullptr;
    const double value = std::strtod(start, &end);
    const size_t length = static_cast<size_t>(end - start);
    // Hexadecimal numbers, infinities and NaNs are not STEP values.
    static const char kNotStep[] = "xXnNiI";
    if (length == 0 || std::find_first_of(start, start + length, kNotStep,
                                          kNotStep + sizeof kNotStep - 1) != start + length)
      return Fail("a parameter is not a value");
    at_ += length;
    if (!std::isfinite(value) || std::fabs(value) > kLargestNumber)
      Fail(Entity(id_) + " holds a number beyond 1e100");
  }

  // A decimal number, [sign] digits [. [digits]] [E [sign] digits] or [sign] . digits [E ...],
  // scanned as far as strtod would take it; whether it lies beyond 1e100 is told by the power
  // of ten of its first significant digit. False, with nothing consumed, for anything else
  // (hexadecimal, infinity, NaN, no digit) and for a number too near 1e100 to tell that way:
  // strtod decides those.
  bool PlainNumber() {
    size_t i = at_ + (text_[at_] == '+' || text_[at_] == '-' ? 1 : 0);
    if (At(i, "0x", 2) || At(i, "0X", 2)) return false;
    long lead = LONG_MIN;  // the power of ten of the first significant digit, once seen
    long integer = 0;
    for (; i < text_.size() && IsDigit(text_[i]); ++i, ++integer)
      if (lead == LONG_MIN && text_[i] != '0') lead = -integer;
    if (lead != LONG_MIN) lead += integer - 1;
    long place = -1;  // the power of ten of the fraction digit at i
    if (i < text_.size() && text_[i] == '.')
      for (++i; i < text_.size() && IsDigit(text_[i]); ++i, --place)
        if (lead == LONG_MIN && text_[i] != '0') lead = place;
    if (integer == 0 && place == -1) return false;
    const long exponent = Exponent(i);
    const long power = lead == LONG_MIN ? 0 : lead + exponent;
    if (power == 99 || power == 100) return false;
    at_ = i;
    if (power > 100) Fail(Entity(id_) + " holds a number beyond 1e100");
    return true;
  }

  // The exponent of a number at `i`, which then moves past it; 0, `i` unmoved, when none
  // follows. Capped far beyond any power of ten a file's digits can offset.
  long Exponent(size_t& i) const {
    constexpr long kCap = 1000000000000000L;
    if (i >= text_.size() || (text_[i] != 'e' && text_[i] != 'E')) return 0;
    size_t j = i + 1;
    const bool negative = j < text_.size() && text_[j] == '-';
    if (j < text_.size() && (text_[j] == '+' || text_[j] == '-')) ++j;
    if (j >= text_.size() || !IsDigit(text_[j])) return 0;
    long value = 0;
    for (; j < text_.size() && IsDigit(text_[j]); ++j)
      value = std::min(value * 10 + (text_[j] - '0'), kCap);
    i = j;
    return negative ? -value : value;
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

  // True when the text at `at` starts with the n characters of `word`.
  bool At(size_t at, const char* word, size_t n) const {
    return at <= text_.size() && text_.size() - at >= n &&
           std::memcmp(text_.data() + at, word, n) == 0;
  }

  // The word itself, whole, next.
  bool Word(const char* word) {
    Skip();
    const size_t n = std::strlen(word);
    if (!At(at_, word, n)) return false;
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
      } else if (At(at_, "/*", 2)) {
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
  Records records_;
  long id_ = 0;  // of the record being parsed
  std::string hazard_;
};

}  // namespace

std::string StepHazard(const std::string& text) {
  Parser parser(text);
  const std::string hazard = parser.Parse();
  return hazard.empty() ? parser.Cycle() : hazard;
}

}  // namespace qv
