// The IGES scan: the directory entries and parameter lines as the reader indexes them, each
// parameter a value of the format, and every integer of the parameter data against what the
// file can hold. The reader dereferences what a broken entry or parameter leaves null, and
// allocates for whatever a count asks.
#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

#include "framework/host/QVFileScan.h"

namespace qv {
namespace {

constexpr long kAlwaysAllowed = 1000000;  // allocations of that many entries are harmless

struct Sections {
  std::vector<std::string> entries;     // D lines, 72 columns
  std::vector<std::string> parameters;  // P lines, 72 columns
};

Sections ReadSections(const std::string& text) {
  Sections s;
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() >= 73 && line[72] == 'D') s.entries.push_back(line.substr(0, 72));
    if (line.size() >= 73 && line[72] == 'P') s.parameters.push_back(line.substr(0, 72));
    start = end + 1;
  }
  return s;
}

std::string Trimmed(const std::string& text) {
  const size_t from = text.find_first_not_of(' ');
  if (from == std::string::npos) return {};
  return text.substr(from, text.find_last_not_of(' ') + 1 - from);
}

// The integer the trimmed token spells, when it is one (digits, at most a sign before them).
bool Integer(const std::string& token, long& value) {
  const std::string t = Trimmed(token);
  const size_t digits = !t.empty() && (t[0] == '-' || t[0] == '+') ? 1 : 0;
  if (t.size() == digits || t.size() - digits > 18) return false;
  for (size_t i = digits; i < t.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(t[i]))) return false;
  value = std::strtol(t.c_str(), nullptr, 10);
  return true;
}

// An integer, a real (digits with a point and an E or D exponent) or nothing (the default).
bool Value(const std::string& token) {
  const std::string t = Trimmed(token);
  long integer = 0;
  if (t.empty() || Integer(t, integer)) return true;
  std::string real = t;
  for (char& c : real)
    if (c == 'D' || c == 'd') c = 'E';
  char* end = nullptr;
  std::strtod(real.c_str(), &end);
  return *end == '\0' && real.find_first_of("xXnNiI") == std::string::npos &&
         real.find('.') != std::string::npos;
}

// Field `f` (from 0) of a directory line: eight columns.
std::string Field(const std::string& line, int f) { return line.substr(8 * f, 8); }

// What is wrong with the directory entry starting at line `d` (from 0), or empty.
std::string EntryProblem(const Sections& s, size_t d) {
  const std::string& first = s.entries[d];
  const std::string& second = s.entries[d + 1];
  long value = 0, type = 0, pointer = 0, lines = 0;
  for (int f = 0; f < 9; ++f)
    if (!Trimmed(Field(first, f)).empty() && !Integer(Field(first, f), value))
      return "a field that is not a number";
  for (int f : {0, 1, 2, 3, 4, 8})
    if (!Trimmed(Field(second, f)).empty() && !Integer(Field(second, f), value))
      return "a field that is not a number";
  if (!Integer(Field(first, 0), type) || !Integer(Field(second, 0), value) || type != value)
    return "two different entity types";
  if (!Integer(Field(first, 1), pointer) || !Integer(Field(second, 3), lines) || pointer < 1 ||
      lines < 1 || pointer + lines - 1 > static_cast<long>(s.parameters.size()))
    return "parameter lines outside the parameter section";
  for (long p = pointer; p < pointer + lines; ++p)
    if (!Integer(s.parameters[p - 1].substr(64, 8), value) || value != static_cast<long>(d) + 1)
      return "parameter lines of another entry";
  return {};
}

// What is wrong with the parameters, or empty: a token that is no value, or an integer beyond
// what the file holds.
std::string ParameterProblem(const Sections& s) {
  std::string data;
  for (const std::string& line : s.parameters) data += line.substr(0, 64);
  long parameters = 0, largest = 0;
  std::string token;
  for (size_t i = 0; i <= data.size(); ++i) {
    const char c = i < data.size() ? data[i] : ';';
    if (c != ',' && c != ';') {
      token += c;
      long length = 0;  // a Hollerith string nH...: its n characters are text
      if (c == 'H' && Integer(token.substr(0, token.size() - 1), length) && length > 0) {
        i += static_cast<size_t>(length);
        token = "0";
      }
      continue;
    }
    long value = 0;
    if (!Value(token)) return "a parameter that is not a value: '" + Trimmed(token) + "'";
    if (Integer(token, value) && std::labs(value) > largest) largest = std::labs(value);
    token.clear();
    ++parameters;
  }
  const long holds = 2 * (parameters + static_cast<long>(s.entries.size()));
  if (largest <= kAlwaysAllowed || largest <= holds) return {};
  return "a count of " + std::to_string(largest) +
         " in the parameter data, more than the file holds";
}

}  // namespace

std::string IgesHazard(const std::string& text) {
  const Sections s = ReadSections(text);
  if (s.entries.size() % 2 != 0) return "a directory entry cut in half";
  for (size_t d = 0; d < s.entries.size(); d += 2) {
    const std::string problem = EntryProblem(s, d);
    if (!problem.empty())
      return "the directory entry at D" + std::to_string(d + 1) + " has " + problem;
  }
  return ParameterProblem(s);
}

}  // namespace qv
