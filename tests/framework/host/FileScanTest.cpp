// The scan of STEP and IGES text for what their readers cannot survive: it finds each hazard at
// its limit and each break of the exchange structure's grammar, and takes nothing in strings,
// comments or Hollerith texts for one.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "framework/host/QVFileScan.h"

namespace {

std::string Step(const std::string& records) {
  return "ISO-10303-21;\nHEADER;\nFILE_NAME('#1=(((',*);\nENDSEC;\nDATA;\n" + records +
         "ENDSEC;\nEND-ISO-10303-21;\n";
}

std::string References(int n) {
  // Starts with one reference and adds n - 1 more, so the list holds exactly n for n of at least
  // 1.
  std::string list = "#2";
  for (int i = 1; i < n; ++i) list += ",#2";
  return list;
}

// Cut short after a whole record, a file lost nothing the reader needs; inside one, it did.
TEST(FileScan, TakesAFileCutAfterAWholeRecord) {
  const std::string file = Step("#1=A(#2);\n#2=B('x');\n");
  // The search text includes END-ISO because the header has an ENDSEC of its own that would be
  // found first.
  EXPECT_EQ(qv::StepHazard(file.substr(0, file.find("ENDSEC;\nEND-ISO"))), "");
  // Adding 3 keeps the bracket, the quote and the x, so the file ends just before the closing
  // quote.
  EXPECT_NE(qv::StepHazard(file.substr(0, file.find("('x')") + 3)).find("a string is not closed"),
            std::string::npos);
}

TEST(FileScan, FindsEachStepHazardAtItsLimit) {
  const struct {
    std::string records;
    const char* hazard;  // part of the answer; empty: none
  } cases[] = {
      {"#1=ORIENTED_EDGE('',*,*,#2,.T.);\n#2=VERTEX_POINT('',#3);\n", ""},
      {"#1=ORIENTED_EDGE('',*,*,#1,.T.);\n", "entity #1 refers to itself"},
      {"#1=A(#2);\n#2=B(#3);\n#3=C((#4,#1));\n#4=D();\n", "the references of entity #1 lead back"},
      {"#1=A(#2);\n#2=B(#3);\n#3=C(#4);\n#4=D();\n#5=E(#2,#4);\n", ""},
      {"#1=A('it''s #1 (((' /* #1 ((( */,#2);\n", ""},
      {"#1=A" + std::string(64, '(') + std::string(64, ')') + ";\n", ""},
      {"#1=A" + std::string(65, '(') + std::string(65, ')') + ";\n",
       "entity #1 nests more than 64"},
      {"#1=A((" + References(20000) + "));\n", ""},
      {"#1=A((" + References(20001) + "));\n", "entity #1 holds more than 20000 references"},
      {"#1=(B(1.5E-3,-2.,.T.,$,*,\"0F\")C(D(1.)));\n#0=E(#1);\n", ""},
      {"#1=A(1.E100);\n", ""},
      {"#1=A(1.E101);\n", "entity #1 holds a number beyond 1e100"},
      {"#1=A(#2#3);\n", "a parameter is not followed by ',' or ')' (line 6)"},
      {"#1=A(142inf);\n", "a parameter is not followed by ',' or ')'"},
      {"#1=A(nan);\n", "an entity name is not followed by '('"},
      {"#1=A('open);\n", "a string is not closed"},
      {"#1=A(.T,.F.);\n", "an enumeration holds ','"},
      {"#1=A(.T);\n", "an enumeration is not closed"},
      {"#1=A(#2));\n", "a record does not end with ';'"},
      {"#1=A(#2);\n#2147483648=B();\n", "a record does not start with an id"},
      {"#1=A(#2)\n#2=B();\n", "a record does not end with ';'"},
  };
  for (const auto& c : cases) {
    const std::string hazard = qv::StepHazard(Step(c.records));
    // An empty expectation needs its own branch: find("") succeeds on any text, so the search
    // below would accept every hazard.
    if (*c.hazard == '\0')
      EXPECT_EQ(hazard, "") << c.records.substr(0, 80);
    else
      EXPECT_NE(hazard.find(c.hazard), std::string::npos) << c.records.substr(0, 80) << hazard;
  }
}

// A number is refused as strtod reads it, whatever its spelling: beyond 1e100, or not a value.
TEST(FileScan, JudgesNumbersAsStrtodReadsThem) {
  // Several spellings sit around the limit: 0.001E103 equals 1e100 and is taken, 0.001E104 is ten
  // times that and is refused, and 0.0E500 is zero despite its exponent.
  const char* const numbers[] = {
      "0.",      "-0.0E+5", "-.5",       "+5.",      "1.E100",   "-1.E100",  "1.0000001E100",
      "9.9E99",  "1E101",   "0.001E103", "0.001E104", "00012E98", "12E98",   "0.0E500",
      "1.E-500", "1.E",     "1.E+",      "0x1A",     "-.",       "-inf",     "1.5.5",
      "99999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999.",
      "0.00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000001E200"};
  for (const char* number : numbers) {
    char* end = nullptr;
    // The expected answer is computed here instead of being listed: value gives the size, and end
    // shows how much of the text strtod took.
    const double value = std::strtod(number, &end);
    const std::string hazard = qv::StepHazard(Step(std::string("#1=A(") + number + ");\n"));
    // strtod also takes hexadecimal numbers, inf and nan, which are no values in STEP; their
    // letters x, n or i give them away. For "-." it takes nothing and end stays at the start.
    const bool value_read = end != number && std::string(number, static_cast<size_t>(end - number)).find_first_of("xXnNiI") ==
                                                 std::string::npos;
    const bool beyond = !std::isfinite(value) || std::fabs(value) > 1e100;
    const bool whole = *end == '\0';
    // The order of the branches matters, since size is judged before what follows the number.
    // "1.5.5" and "1.E" are read as 1.5 and 1, pass the size check and fail only on the rest.
    if (!value_read)
      EXPECT_NE(hazard.find("a parameter is not a value"), std::string::npos) << number;
    else if (beyond)
      EXPECT_NE(hazard.find("entity #1 holds a number beyond 1e100"), std::string::npos) << number;
    else if (whole)
      EXPECT_EQ(hazard, "") << number;
    else
      EXPECT_NE(hazard.find("a parameter is not followed by"), std::string::npos) << number;
  }
}

// A line of the IGES section: the 72 columns of text, the section letter and its number.
std::string IgesLine(const std::string& text, char section, int number) {
  // The text may have at most 72 characters; with more, the unsigned subtraction would wrap to a
  // huge length. With the letter and seven columns for the number a line has 80.
  std::string line = text + std::string(72 - text.size(), ' ') + section;
  const std::string n = std::to_string(number);
  return line + std::string(7 - n.size(), ' ') + n + "\n";
}

// An IGES file of one loop entry with the parameters; `entry` replaces its first directory line.
std::string Iges(const std::string& parameters,
                 const std::string& entry =
                     "     508       1       0       0       0       0       0       000000000") {
  // The parameters may take 64 columns at most; the eight after them point back to directory entry
  // 1 and fill the 72. The global line names the comma and the semicolon as delimiters, each as a
  // Hollerith text of one character.
  return IgesLine("", 'S', 1) + IgesLine("1H,,1H;;", 'G', 1) + IgesLine(entry, 'D', 1) +
         IgesLine("     508       0       0       1       0                               0", 'D',
                  2) +
         IgesLine(parameters + std::string(64 - parameters.size(), ' ') + "       1", 'P', 1);
}

TEST(FileScan, RefusesAnIgesCountBeyondWhatTheFileHolds) {
  EXPECT_EQ(qv::IgesHazard(Iges("508,2,1,3,5,1,0,7,9,1,0;")), "");
  // A count of 1000000 passes although only five values follow it, while 2147483647 is refused
  // below.
  EXPECT_EQ(qv::IgesHazard(Iges("508,1000000,1,3,5,1,0;")), "");
  // The same large number is harmless inside a Hollerith text, whose 30 characters are skipped as
  // a whole.
  EXPECT_EQ(qv::IgesHazard(Iges("406,1,30H2147483647 in a Hollerith text;")), "");
  EXPECT_NE(qv::IgesHazard(Iges("508,2147483647,1,3,5,1,0;")).find("a count of 2147483647"),
            std::string::npos);
}

TEST(FileScan, RefusesBrokenIgesEntriesAndParameters) {
  const std::string params = "508,2,1,3,5,1,0,7,9,1,0;";
  const struct {
    std::string file;
    const char* hazard;
  } cases[] = {
      {Iges(params, "     508       1       0       0      0.       0       0       000000000"),
       "D1 has a field that is not a number"},
      {Iges(params, "     510       1       0       0       0       0       0       000000000"),
       "D1 has two different entity types"},
      {Iges(params, "     508       2       0       0       0       0       0       000000000"),
       "D1 has parameter lines outside the parameter section"},
      {Iges("508,2,(,3,5,1,0;"), "a parameter that is not a value: '('"},
      {Iges("508,2,1.5.5,3;"), "a parameter that is not a value: '1.5.5'"},
  };
  for (const auto& c : cases)
    EXPECT_NE(qv::IgesHazard(c.file).find(c.hazard), std::string::npos)
        << c.hazard << ": " << qv::IgesHazard(c.file);
}

}  // namespace
