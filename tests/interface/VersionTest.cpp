// The version text: buffer sizes, the host tag asked for through NUVQV_ENV and the host's
// release level.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "foundation/ZQVError.h"
#include "framework/host/QVHost.h"
#include "interface/ZQVRecogManager3.h"
#include "interface/ZQVVersion.h"
#include "tests/interface/SessionFixture.h"

namespace {

// Release-level providers for the tests; both ignore their argument. B28 leads to a host tag,
// while A28 is refused.
const char* levelB28(int) { return "B28"; }
const char* levelA28(int) { return "A28"; }

class VersionTest : public PlateTest {
 protected:
  // The variable and the provider belong to the whole process and would otherwise carry over into
  // later tests.
  void TearDown() override {
    unsetenv("NUVQV_ENV");
    QVHostSetReleaseLevelProvider(nullptr);
  }
  // GetZQVVersion of a manager into a buffer of size bytes prefilled with 'x'.
  QVOutcome Version(int size, std::string& buffer) {
    // The filler shows afterwards which bytes the call has written.
    buffer.assign(static_cast<size_t>(size), 'x');
    ZQVRecogManager3 manager(body.get(), faces[0]);
    const QVOutcome outcome = manager.GetZQVVersion(&buffer[0], size);
    manager.Terminate(body.get());
    return outcome;
  }
};

int ApiFailed() { return ZQVError.MessageCode(ZQV_ERROR_api_failed); }

TEST_F(VersionTest, WithoutTheVariableTheTextIsTheVersionAndABlank) {
  unsetenv("NUVQV_ENV");
  std::string buffer;
  // The text has 13 characters and needs one more for the terminator, so 13 bytes fail and 14 are
  // just enough.
  EXPECT_EQ(Version(13, buffer).code(), ApiFailed());
  EXPECT_EQ(buffer, std::string(13, 'x'));
  ASSERT_TRUE(Version(14, buffer).IsSuccess());
  EXPECT_EQ(buffer, std::string("ZQV/20.0.0.3 ") + '\0');
  ASSERT_TRUE(Version(40, buffer).IsSuccess());
  // The rest of the buffer is filled with zeros: 13 characters and 27 zeros make 40.
  EXPECT_EQ(buffer, "ZQV/20.0.0.3 " + std::string(27, '\0'));
}

TEST_F(VersionTest, TheHostTagIsAskedForOnlyWhenTheVariableIsExactlyOne) {
  // With a valid level available, only the value of the variable can keep the tag out.
  QVHostSetReleaseLevelProvider(&levelB28);
  for (const char* value : {"01", "1 ", "yes", ""}) {
    setenv("NUVQV_ENV", value, 1);
    QVString text;
    ASSERT_TRUE(ZQVVersion::GetVersionString(text).IsSuccess()) << '"' << value << '"';
    EXPECT_STREQ(text.c_str(), "ZQV/20.0.0.3 ") << '"' << value << '"';
  }
  setenv("NUVQV_ENV", "1", 1);
  std::string buffer;
  ASSERT_TRUE(Version(40, buffer).IsSuccess());
  EXPECT_STREQ(buffer.c_str(), "ZQV/20.0.0.3 KALMO/E7X28");
}

TEST_F(VersionTest, AMissingOrForeignReleaseLevelFailsAndWritesNothing) {
  setenv("NUVQV_ENV", "1", 1);
  // The cast gives the null pointer the type of &levelA28, since the braced list needs one element
  // type.
  for (const char* (*provider)(int) : {&levelA28, static_cast<const char* (*)(int)>(nullptr)}) {
    QVHostSetReleaseLevelProvider(provider);
    std::string buffer;
    EXPECT_EQ(Version(40, buffer).code(), ApiFailed());
    EXPECT_EQ(buffer, std::string(40, 'x'));
    // The earlier content must survive the failure.
    QVString text("kept");
    EXPECT_EQ(ZQVVersion::GetVersionString(text).code(), ApiFailed());
    EXPECT_STREQ(text.c_str(), "kept");
  }
}

TEST(Version, ANullBufferFails) {
  // Without the variable no host level is needed, and 100 bytes are ample, so the null buffer is
  // the only reason left to fail.
  unsetenv("NUVQV_ENV");
  EXPECT_EQ(ZQVVersion::CopyVersion(nullptr, 100).code(), ApiFailed());
}

}  // namespace
