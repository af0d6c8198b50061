/*
 * Checks how message modules number their messages and how a bare code leads back to its text,
 * then how a string object appends, compares and treats null. A module takes a name and a message
 * table and gets a base that is a multiple of 1000; the module built next gets the following
 * thousand. Message codes count up from base + 1, so the static lookup can work from the code
 * alone.
 */
#include "framework/lib/QVMessageModule.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/lib/QVString.h"

namespace {

// The null pair ends the table and is not counted: this one holds two messages, and index 2 is
// already outside it.
const QVMessage kFirst[] = {{"A", "first a"}, {"B", "first b"}, {nullptr, nullptr}};
const QVMessage kSecond[] = {{"C", "second c"}, {nullptr, nullptr}};

TEST(QVMessageModule, CodesFollowTheConstructionSerial) {
  QVMessageModule first("first", kFirst);
  QVMessageModule second("second", kSecond);
  EXPECT_EQ(first.base() % 1000, 0);
  EXPECT_GE(first.base(), 1000);
  EXPECT_EQ(second.base(), first.base() + 1000);
  EXPECT_EQ(first.MessageCount(), 2);
  EXPECT_EQ(first.MessageCode(0), first.base() + 1);
  EXPECT_EQ(first.MessageCode(1), first.base() + 2);
  // Indexes past the end and negative ones share the code base + 999.
  EXPECT_EQ(first.MessageCode(2), first.base() + 999);
  EXPECT_EQ(first.MessageCode(-1), first.base() + 999);
  EXPECT_STREQ(first.name(), "first");
  EXPECT_STREQ(first.MessageId(1), "B");
  EXPECT_EQ(first.MessageText(2), nullptr);
}

TEST(QVMessageModule, TextOfACodeNamesItsModuleMessage) {
  QVMessageModule first("first", kFirst);
  QVMessageModule second("second", kSecond);
  EXPECT_STREQ(QVMessageModule::TextOfCode(first.MessageCode(1)), "first b");
  EXPECT_STREQ(QVMessageModule::TextOfCode(second.MessageCode(0)), "second c");
  // Index 5 is outside the table, so the code looked up is base + 999, which has no text.
  EXPECT_EQ(QVMessageModule::TextOfCode(second.MessageCode(5)), nullptr);
  EXPECT_EQ(QVMessageModule::TextOfCode(0), nullptr);
}

TEST(QVMessageModule, EmptyTable) {
  QVMessageModule none("none", nullptr);
  EXPECT_EQ(none.MessageCount(), 0);
  EXPECT_EQ(none.MessageCode(0), none.base() + 999);
}

TEST(QVString, AppendsAndCompares) {
  QVString s("face ");
  s += "12";
  s += QVString(" ok");
  // Appending null changes nothing: the length stays 5 + 2 + 3 = 10.
  s += nullptr;
  EXPECT_EQ(std::string(s.c_str()), "face 12 ok");
  EXPECT_EQ(s.length(), 10);
  EXPECT_TRUE(s == QVString("face 12 ok"));
  EXPECT_FALSE(s == QVString());
  EXPECT_EQ(QVString(nullptr).length(), 0);
}

} // namespace
