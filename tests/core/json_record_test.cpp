/*
 * Checks the JSON text of the coin record, written and read, and the reading of the folder list.
 * Both readers return nullopt for text they refuse, which keeps a refusal apart from a valid but
 * empty result.
 */
#include "core/json_record.h"

#include <gtest/gtest.h>

namespace vajeh {
namespace {

const std::string kHash = "x9u5lCUbe1h2KH0ifT9SSlxQlfvn3YnzMcs96kBYvo0=";

TEST(CoinRecord, WritesCompactMembersInOrder) {
  EXPECT_EQ(WriteCoinRecord(500, kHash), "{\"coins\":500,\"hash\":\"" + kHash + "\"}");
  EXPECT_EQ(WriteCoinRecord(-3, ""), R"({"coins":-3,"hash":""})");
}

TEST(CoinRecord, ReadsAnyObject) {
  struct Case {
    std::string json;
    int coins;
    std::string hash;
  };
  const Case cases[] = {
      {WriteCoinRecord(500, kHash), 500, kHash},
      {R"( { "hash" : "a\/b\u0041", "other": {"x": [1]}, "coins" : 7 } )", 7, "a/bA"},
      {R"({"hash":"h"})", 0, "h"},
      {R"({"coins":12})", 12, ""},
      {"{}", 0, ""},
      {R"({"coins":-2147483648,"hash":""})", -2147483647 - 1, ""},
      {R"({"coins":2147483647,"hash":""})", 2147483647, ""},
  };
  for (const auto& c : cases) {
    const auto record = ReadCoinRecord(c.json);
    ASSERT_TRUE(record.has_value()) << c.json;
    EXPECT_EQ(record->coins, c.coins) << c.json;
    EXPECT_EQ(record->hash, c.hash) << c.json;
  }
}

TEST(CoinRecord, RefusesWhatIsNotACoinRecord) {
  const char* cases[] = {
      "",
      "coins",
      "[500]",
      "500",
      "null",
      R"({"coins":500,"hash":"x"} trailing)",
      R"({"coins":500,)",
      R"({"coins":2147483648})",
      R"({"coins":-2147483649})",
      R"({"coins":18446744073709551616})",
      R"({"coins":500.0})",
      R"({"coins":"500"})",
      R"({"coins":null})",
      R"({"coins":1,"hash":5})",
  };
  // A member that is present must have the right type, though it may be absent. 500.0 is refused
  // even though it is whole, and 2147483648 is refused rather than wrapped to a negative count.
  for (const char* json : cases) EXPECT_EQ(ReadCoinRecord(json), std::nullopt) << json;
}

TEST(FolderList, ReadsFoldersInOrder) {
  EXPECT_EQ(ReadFolderList(R"({"folders":["07-forest","1","12-sea"],"v":2})"),
            (std::vector<std::string>{"07-forest", "1", "12-sea"}));
  // An empty array is a valid list of no folders, not a refusal.
  EXPECT_EQ(ReadFolderList(R"({"folders":[]})"), std::vector<std::string>{});
}

TEST(FolderList, RefusesTextWithoutAFolderArray) {
  // One entry that is not text, the 3 in the last case, refuses the whole list; it is not skipped
  // as in the index list.
  for (const char* json : {"", "{", "[]", "{}", R"({"folders":"07"})", R"({"folders":null})",
                           R"({"folders":["a",3]})"})
    EXPECT_EQ(ReadFolderList(json), std::nullopt) << json;
}

}  // namespace
}  // namespace vajeh
