// The STEP scan: the records of the DATA section, their references, nesting and cycles.
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/host/QVFileScan.h"

namespace qv {
namespace {

constexpr int kMaxNesting = 64;           // real exports nest 3 or 4 levels
constexpr size_t kMaxReferences = 20000;  // real exports: a shell of its faces, about 1,000

struct Record {
  long id = 0;
  std::vector<long> references;
};

std::string Entity(long id) { return "entity #" + std::to_string(id); }

// Reads the number after a '#' at text[i], moving i past it.
long ReadId(const std::string& text, size_t& i) {
  long id = 0;
  while (i + 1 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '9' && id < 1000000000000L)
    id = id * 10 + (text[++i] - '0');
  return id;
}

// Moves i past the string or comment starting at text[i], if one does.
void SkipQuoted(const std::string& text, size_t& i) {
  if (text[i] == '\'') {
    while (++i < text.size())
      if (text[i] == '\'' && !(i + 1 < text.size() && text[i + 1] == '\'' && ++i)) return;
  } else if (text.compare(i, 2, "/*") == 0) {
    const size_t end = text.find("*/", i + 2);
    i = end == std::string::npos ? text.size() : end + 1;
  }
}

class Scanner {
 public:
  explicit Scanner(const std::string& text) : text_(text) {}

  // Reads the records; the first hazard of one record, or empty.
  std::string Records() {
    for (size_t i = text_.find("DATA;"); i < text_.size(); ++i) {
      SkipQuoted(text_, i);
      if (i >= text_.size()) break;
      const std::string hazard = Character(i);
      if (!hazard.empty()) return hazard;
    }
    return {};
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
        auto& [r, next] = path.back();
        if (next == records_[r].references.size()) {
          state[r] = 2;
          path.pop_back();
          continue;
        }
        const auto to = index.find(records_[r].references[next++]);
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
  std::string Character(size_t& i) {
    switch (text_[i]) {
      case '#':
        return Reference(ReadId(text_, i));
      case '(':
        if (++depth_ > kMaxNesting)
          return Entity(current_.id) + " nests more than " + std::to_string(kMaxNesting) +
                 " levels of parentheses";
        break;
      case ')':
        --depth_;
        break;
      case ';':
        if (depth_ <= 0) EndRecord();
        break;
    }
    return {};
  }

  std::string Reference(long id) {
    if (!inRecord_) {
      current_.id = id;
      inRecord_ = true;
      return {};
    }
    if (id == current_.id) return Entity(id) + " refers to itself";
    current_.references.push_back(id);
    if (current_.references.size() > kMaxReferences)
      return Entity(current_.id) + " holds more than " + std::to_string(kMaxReferences) +
             " references";
    return {};
  }

  void EndRecord() {
    if (inRecord_) records_.push_back(std::move(current_));
    current_ = Record();
    inRecord_ = false;
    depth_ = 0;
  }

  const std::string& text_;
  std::vector<Record> records_;
  Record current_;
  bool inRecord_ = false;
  int depth_ = 0;
};

}  // namespace

std::string StepHazard(const std::string& text) {
  Scanner scanner(text);
  const std::string hazard = scanner.Records();
  return hazard.empty() ? scanner.Cycle() : hazard;
}

}  // namespace qv
