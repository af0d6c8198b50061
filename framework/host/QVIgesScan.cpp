// The IGES scan: every integer of the parameter data against what the file can hold. A count,
// a pointer or a code of a real file is at most the number of parameters and entries of the
// file; a larger one makes the reader allocate for entries that are not there.
#include <cctype>
#include <cstdlib>
#include <string>

#include "framework/host/QVFileScan.h"

namespace qv {
namespace {

constexpr long kAlwaysAllowed = 1000000;  // allocations of that many entries are harmless

struct Section {
  std::string parameters;  // the parameter fields of the P lines, one after another
  long entryLines = 0;     // D lines
};

Section ReadSections(const std::string& text) {
  Section s;
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    if (line.size() >= 73 && line[72] == 'D') ++s.entryLines;
    if (line.size() >= 73 && line[72] == 'P') s.parameters += line.substr(0, 64);
    start = end + 1;
  }
  return s;
}

// The integer the trimmed token spells, when it is one (digits, at most a sign before them).
bool IntegerToken(const std::string& token, long& value) {
  const size_t from = token.find_first_not_of(' ');
  if (from == std::string::npos) return false;
  const size_t to = token.find_last_not_of(' ') + 1;
  size_t digits = token[from] == '-' || token[from] == '+' ? from + 1 : from;
  if (digits == to || to - digits > 18) return false;
  for (size_t i = digits; i < to; ++i)
    if (!std::isdigit(static_cast<unsigned char>(token[i]))) return false;
  value = std::strtol(token.c_str() + from, nullptr, 10);
  return true;
}

}  // namespace

std::string IgesHazard(const std::string& text) {
  const Section s = ReadSections(text);
  long parameters = 0;
  long largest = 0;
  std::string token;
  for (size_t i = 0; i <= s.parameters.size(); ++i) {
    const char c = i < s.parameters.size() ? s.parameters[i] : ';';
    if (c != ',' && c != ';') {
      token += c;
      long length = 0;  // a Hollerith string nH...: its n characters are text
      if (c == 'H' && IntegerToken(token.substr(0, token.size() - 1), length) && length > 0) {
        i += static_cast<size_t>(length);
        token.clear();
      }
      continue;
    }
    long value = 0;
    if (IntegerToken(token, value) && std::labs(value) > largest) largest = std::labs(value);
    token.clear();
    ++parameters;
  }
  const long holds = 2 * (parameters + s.entryLines);
  if (largest <= kAlwaysAllowed || largest <= holds) return {};
  return "a count of " + std::to_string(largest) +
         " in the parameter data, more than the file holds";
}

}  // namespace qv
