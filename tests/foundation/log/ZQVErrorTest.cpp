// The message module of the library and the failure outcomes built from it.
#include <gtest/gtest.h>

#include "foundation/ZQVError.h"

TEST(ZQVError, FiveMessagesInTableOrder) {
  struct Message {
    ZQVErrorIndex index;
    const char* id;
    const char* text;
  };
  const Message messages[] = {
      {ZQV_ERROR_exception, "ZQV_ERROR_exception",
       "An unknown exception occured in Sheetmetal Module"},
      {ZQV_ERROR_termination, "ZQV_ERROR_termination", "Process has been Terminated/Abort by User"},
      {ZQV_ERROR_wrong_input, "ZQV_ERROR_wrong_input", "The Input Given by the user is Incorrect"},
      {ZQV_ERROR_api_not_impl, "ZQV_ERROR_api_not_impl", "The Api is not implemented"},
      {ZQV_ERROR_api_failed, "ZQV_ERROR_api_failed", "API Failed"},
  };
  EXPECT_STREQ(ZQVError.name(), "ZQV");
  // This value ties the test to load order, since it holds only while no other module takes the
  // first code.
  EXPECT_EQ(ZQVError.MessageCode(0), 1001) << "ZQVError is the first module built at load";
  // Stops the test here on a wrong count, before the loop asks for messages by index.
  ASSERT_EQ(ZQVError.MessageCount(), 5);
  for (const Message& m : messages) {
    EXPECT_STREQ(ZQVError.MessageId(m.index), m.id);
    EXPECT_STREQ(ZQVError.MessageText(m.index), m.text);
    const QVOutcome failure = ZQVFailure(m.index);
    EXPECT_FALSE(failure.IsSuccess()) << m.id;
    EXPECT_EQ(failure.code(), ZQVError.MessageCode(m.index)) << m.id;
    EXPECT_EQ(failure.info(), nullptr) << m.id;
    // Closes the circle from index to code and back to text, so a failure's code alone is enough
    // to find its message.
    EXPECT_STREQ(QVMessageModule::TextOfCode(failure.code()), m.text);
  }
}

TEST(ZQVError, CodesAreDistinctAndNeverSuccess) {
  for (int i = 0; i < 5; ++i) {
    EXPECT_NE(ZQVError.MessageCode(i), 0);
    // Starting at i + 1 compares each pair once, which makes ten comparisons for five codes, and
    // never a code with itself.
    for (int j = i + 1; j < 5; ++j) EXPECT_NE(ZQVError.MessageCode(i), ZQVError.MessageCode(j));
  }
}
