/*
 * Checks how records are written as JSON and filled from it, using a small nested sample. Writing
 * must give one exact text, filling must touch only the keys present, and a refused text must
 * leave the record as it was.
 */
#include "platform/json/json.h"

#include "platform/core/math.h"
#include "platform/json/fields.h"

namespace tevra {
namespace {

TEVRA_ENUM(Side, Left, Right)

struct Spot {
  Vec3 at;
  Side side{};
  TEVRA_JSON_FIELDS(at, side)
};

struct Sample {
  int _count = 7;
  bool on = false;
  double clock = 0;
  std::string text;
  std::optional<std::string> maybe;
  std::vector<Spot> spots;
  TEVRA_JSON_FIELDS(_count, on, clock, text, maybe, spots)
};

TEST(Json, WritesMembersInOrderAsAsciiAndReadsThemBack) {
  // The double needs 17 digits to survive, while the float is written as plain 0.1. NAN becomes
  // 0.0 and the missing optional an empty string, so the round trip is compared as text.
  const Sample sample{-3, true, 0.1 + 0.2, "é\"😀", std::nullopt, {{{0.1f, NAN, -2}, Side::Right}}};
  const std::string text = ToJson(sample);
  EXPECT_EQ(text,
            R"({"_count":-3,"on":true,"clock":0.30000000000000004,"text":"\u00e9\"\ud83d\ude00","maybe":"",)"
            R"("spots":[{"at":{"x":0.1,"y":0.0,"z":-2.0},"side":1}]})");
  EXPECT_EQ(ToJson(FromJson<Sample>(ToJson(sample, JsonStyle::Indented))), text);
}

TEST(Json, FillingReplacesOnlyTheKeysPresent) {
  Sample sample{.text = "kept", .spots = {{{1, 2, 3}, Side::Right}, {}}};
  // Keys are matched by case, unknown ones are ignored and null changes nothing. The array is
  // replaced as a whole, so two spots become one with default values.
  FillFromJson(R"({"on": true, "ON": false, "extra": [1], "text": null, "spots": [{}]})", sample);
  EXPECT_TRUE(sample.on);
  EXPECT_EQ(sample.text, "kept");
  EXPECT_FALSE(sample.maybe);
  ASSERT_EQ(sample.spots.size(), 1u);
  EXPECT_EQ(sample.spots[0].side, Side::Left);
}

TEST(Json, RefusesWhatDoesNotFitAndLeavesTheRecordAlone) {
  for (const std::string member :
       {R"("on": 1)", R"("clock": "1")", R"("text": 5)", R"("spots": {})", R"("spots": [null])",
        R"("_count": 1.5)", R"("_count": 4000000000)", R"("clock": 1e999)", R"("spots": [{"side": 2}])",
        R"("spots": [{"side": -1}])", R"("spots": [{"at": {"x": 1e60}}])", R"("text": "cut)"}) {
    // The valid _count comes before the bad member, so a count still at 7 proves that nothing was
    // written before the refusal. 4000000000 is too large for an int, and 1e60 fits a double but
    // not a float.
    Sample sample;
    EXPECT_THROW(FillFromJson(R"({"_count": 1, )" + member + "}", sample), JsonError) << member;
    EXPECT_EQ(sample._count, 7);
  }
  // The deep nesting must end in an error rather than exhaust the stack.
  for (const std::string& text : {std::string(), std::string("[]"), std::string(200000, '[')}) {
    EXPECT_THROW(FromJson<Sample>(text), JsonError);
  }
  EXPECT_THAT([] { FromJson<Sample>(R"({"spots": [{}, {"at": {"y": true}}]})"); },
              testing::ThrowsMessage<JsonError>("$.spots[1].at.y is not a number"));
}

}  // namespace
}  // namespace tevra
