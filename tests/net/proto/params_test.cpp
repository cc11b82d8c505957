// Text parameters: the builder's text, length and capacity, and the reader's
// matching, cutting and range rules, as the players' programs rely on them.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "net/proto/Params.h"

namespace {

// The pointer looks into the caller's string and lives no longer than it does. A temporary string
// is fine inside a single call expression, as the checks below use it.
const uint8_t* Bytes(const std::string& s) { return reinterpret_cast<const uint8_t*>(s.data()); }

// 9 + 1 + 1 + 1 for the first pair with its separators, 5 + 1 + 1 for the second and the final NUL
// make 20: the length counts the NUL.
TEST(ParamBuilder, TwoPairsMakeTheTwentyByteText) {
  net::ParamBuilder b;
  b.AddInt("PLAYERNUM", 3);
  b.AddInt("COUNT", 1);
  // The literal is split after each \x01 because a hex escape swallows any hex digits that follow,
  // such as the 3 or the C. The explicit 20 keeps the NUL in the string.
  const std::string expected("PLAYERNUM\x01" "3\x01" "COUNT\x01" "1\0", 20);
  ASSERT_EQ(b.Length(), 20);
  EXPECT_EQ(std::string(b.Text(), 20), expected);
  const auto payload = b.Payload();
  EXPECT_EQ(std::string(payload.begin(), payload.end()), expected);
}

// Clear gives the capacity back as well. The payload is still one NUL, which IsParameterText
// accepts as a valid empty text.
TEST(ParamBuilder, EmptyBuilderSendsOneZeroByte) {
  net::ParamBuilder b;
  b.AddInt("X", 1);
  b.Clear();
  EXPECT_EQ(b.Length(), 0);
  EXPECT_EQ(b.Capacity(), 0);
  EXPECT_EQ(b.Payload(), std::vector<uint8_t>{0});
}

// Capacity is the length, NUL included, rounded up to a thousand: 1000 bytes still fit in 1000,
// and 1001 need 2000. One long pair may need several thousands in a single step.
TEST(ParamBuilder, CapacityGrowsInThousands) {
  struct Case {
    size_t pairBytes;
    int capacity;
  } cases[] = {{10, 1000}, {1000, 1000}, {1001, 2000}, {1500, 2000}, {2001, 3000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pairBytes);
    net::ParamBuilder b;
    const std::string value(c.pairBytes - 3, 'v');  // name "N" + two bytes
    ASSERT_TRUE(b.Add("N", value.c_str()));
    EXPECT_EQ(b.Length(), static_cast<int>(c.pairBytes));
    EXPECT_EQ(b.Capacity(), c.capacity);
  }
}

// Names and values are told apart by the separator alone, so a value "x\x01C" would put an extra
// token C into the text.
TEST(ParamBuilder, RefusesASeparatorInsideANameOrValue) {
  net::ParamBuilder b;
  ASSERT_TRUE(b.Add("A", "1"));
  EXPECT_FALSE(b.Add("B", "x\x01" "C"));
  EXPECT_FALSE(b.Add("B\x01" "C", "x"));
  // Still the four bytes of "A", separator, "1" and NUL: a refused pair leaves nothing half
  // written.
  EXPECT_EQ(b.Length(), 4);
  EXPECT_EQ(net::GetStringParameter(b.Payload().data(), b.Payload().size(), "C"), "");
}

// A number out of range becomes `min` and is not cut to the nearest bound: 9 in 0 to 8 reads as 0.
// A value without digits reads as 0 even where `min` is -5.
TEST(GetParameter, ReadsAsTheSessionMessagesNeed) {
  const std::string longValue(200, 'z');
  struct Case {
    const char* what;
    std::string text;
    const char* name;
    int min, max;
    int expectInt;
    std::string expectString;
  } cases[] = {
      {"plain", std::string("PLAYERNUM\x01" "3\x01" "COUNT\x01" "1", 19) + '\0', "COUNT", -100, 100, 1, "1"},
      {"prefix of a longer name matches", std::string("PLAYERNUMBER\x01" "5") + '\0', "PLAYERNUM", 0, 8, 5, "5"},
      {"first match wins", std::string("A\x01" "1\x01" "A\x01" "2") + '\0', "A", 0, 8, 1, "1"},
      {"case-sensitive", std::string("count\x01" "4") + '\0', "COUNT", 0, 8, 0, ""},
      {"missing reads as 0", std::string("X\x01" "4") + '\0', "COUNT", 0, 8, 0, ""},
      {"above range gives min", std::string("P\x01" "9") + '\0', "P", 0, 8, 0, "9"},
      {"minus one in range", std::string("P\x01-1") + '\0', "P", -1, 8, -1, "-1"},
      {"leading blanks and sign", std::string("V\x01  +42xyz") + '\0', "V", 0, 100, 42, "  +42xyz"},
      {"no digits", std::string("V\x01" "abc") + '\0', "V", -5, 5, 0, "abc"},
      {"huge number clamps", std::string("V\x01" "99999999999999") + '\0', "V", 0, 2147483647, 2147483647,
       "99999999999999"},
      {"long value cut at 127", "S\x01" + longValue + '\0', "S", 0, 0, 0, std::string(127, 'z')},
      {"empty text", std::string(1, '\0'), "A", 0, 8, 0, ""},
      {"no NUL at the end stays inside", std::string("A\x01" "12"), "A", 0, 100, 12, "12"},
  };
  // Both readers get the same text: for "  +42xyz" the number skips the blanks and stops at the x,
  // while the string keeps everything.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(net::GetIntParameter(Bytes(c.text), c.text.size(), c.name, c.min, c.max), c.expectInt);
    EXPECT_EQ(net::GetStringParameter(Bytes(c.text), c.text.size(), c.name), c.expectString);
  }
}

TEST(GetParameter, WithoutPayloadFindsNothingAndEmptiesTheBuffer) {
  char buffer[net::kTokenBufferSize];
  // The buffer and the flag start with wrong values, so the test passes only if the call
  // overwrites both.
  std::strcpy(buffer, "old");
  bool found = true;
  EXPECT_EQ(net::GetParameter(nullptr, 0, "A", buffer, &found), 0);
  EXPECT_FALSE(found);
  EXPECT_STREQ(buffer, "");
}

// The result is the position to read from next: 3 is just past the separator, and 5 is the NUL
// itself. A loop over tokens must stop there, since the position no longer advances.
TEST(ReadToken, StopsAfterTheSeparatorOrAtTheEnd) {
  const std::string t = std::string("AB\x01" "CD") + '\0';
  char out[net::kTokenBufferSize];
  EXPECT_EQ(net::ReadToken(Bytes(t), t.size(), 0, out), 3u);
  EXPECT_STREQ(out, "AB");
  EXPECT_EQ(net::ReadToken(Bytes(t), t.size(), 3, out), 5u);
  EXPECT_STREQ(out, "CD");
  EXPECT_EQ(net::ReadToken(Bytes(t), t.size(), 5, out), 5u) << "at the NUL it stays";
}

TEST(IsParameterText, WantsExactlyOneNulAtTheEnd) {
  EXPECT_TRUE(net::IsParameterText(Bytes(std::string(1, '\0')), 1));
  EXPECT_TRUE(net::IsParameterText(Bytes(std::string("A\x01" "1") + '\0'), 4));
  EXPECT_FALSE(net::IsParameterText(Bytes(std::string("A\x01" "1")), 3));
  // The final NUL is in place, but the one after A would end the text early, so it is refused.
  EXPECT_FALSE(net::IsParameterText(Bytes(std::string("A\0B\0", 4)), 4));
  EXPECT_FALSE(net::IsParameterText(nullptr, 0));
}

}  // namespace
