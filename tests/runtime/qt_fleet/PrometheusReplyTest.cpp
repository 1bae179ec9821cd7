// The instant query's JSON answer read into one value per machine, or its failure in words.
#include <gtest/gtest.h>

#include <QByteArray>
#include <cmath>

#include "runtime/qt_fleet/PrometheusReply.h"

namespace qv {
namespace {

QByteArray vectorOf(const char* series) {
  return QByteArray(R"({"status":"success","data":{"resultType":"vector","result":[)") + series + "]}}";
}

TEST(PrometheusReply, ReadsEverySeriesThatNamesTheKeyLabel) {
  const QByteArray body = vectorOf(
      R"({"metric":{"instance":"a:9100","job":"node"},"value":[1700000000.5,"2.4370651136e+10"]},)"
      R"({"metric":{"job":"node"},"value":[1700000000.5,"1"]},)"
      R"({"metric":{"instance":"b:9100"},"value":[1700000000.5,"NaN"]},)"
      R"({"metric":{"instance":"c:9100"},"value":[1700000000.5,"+Inf"]},)"
      R"({"metric":{"instance":"d:9100"},"value":[1700000000.5,"0.25"]})");
  const InstantReply r = parseInstantReply(body, "instance");
  ASSERT_TRUE(r.ok()) << r.error;
  ASSERT_EQ(r.points.size(), 4u);  // the series without an instance is left out
  EXPECT_EQ(r.points[0].first, "a:9100");
  EXPECT_DOUBLE_EQ(r.points[0].second, 2.4370651136e10);
  EXPECT_TRUE(std::isnan(r.points[1].second));
  EXPECT_TRUE(std::isinf(r.points[2].second) && r.points[2].second > 0);
  EXPECT_EQ(r.points[3].first, "d:9100");
  EXPECT_DOUBLE_EQ(r.points[3].second, 0.25);
}

TEST(PrometheusReply, KeepsTheServersWarnings) {
  const QByteArray body =
      R"({"status":"success","warnings":["partial response","slow store"],"data":{"resultType":"vector","result":[]}})";
  const InstantReply r = parseInstantReply(body, "instance");
  ASSERT_TRUE(r.ok());
  EXPECT_TRUE(r.points.empty());
  EXPECT_EQ(r.warnings, (std::vector<std::string>{"partial response", "slow store"}));
}

TEST(PrometheusReply, SaysWhyThereAreNoFigures) {
  struct Case {
    const char* name;
    QByteArray body;
    std::vector<const char*> said;  // each must be in the message
  } cases[] = {
      {"error reply", R"({"status":"error","errorType":"bad_data","error":"1:5: parse error: unexpected \")\""})",
       {"refused", "bad_data", "parse error: unexpected \")\""}},
      {"error without detail", R"({"status":"error"})", {"refused"}},
      {"garbage", "<html><body>502 Bad Gateway</body></html>", {"not JSON", "at byte"}},
      {"cut short", R"({"status":"success","data":{"resultType":"vec)", {"not JSON"}},
      {"empty", "", {"not JSON"}},
      {"JSON of another kind", R"([1,2,3])", {"not a query answer"}},
      {"no status", R"({"data":{}})", {"not a query answer"}},
      {"a scalar", R"({"status":"success","data":{"resultType":"scalar","result":[1,"3"]}})", {"a scalar"}},
      {"a matrix", R"({"status":"success","data":{"resultType":"matrix","result":[]}})", {"a matrix"}},
  };
  for (const Case& c : cases) {
    const InstantReply r = parseInstantReply(c.body, "instance");
    EXPECT_FALSE(r.ok()) << c.name;
    EXPECT_TRUE(r.points.empty()) << c.name;
    for (const char* words : c.said) EXPECT_NE(r.error.find(words), std::string::npos) << c.name << ": " << r.error;
  }
}

TEST(PrometheusReply, SkipsSeriesWhoseValueIsNotANumber) {
  const QByteArray body = vectorOf(R"({"metric":{"instance":"a"},"value":[1,"abc"]},)"
                                   R"({"metric":{"instance":"b"},"value":[1,5]},)"
                                   R"({"metric":{"instance":"c"},"value":[1]},)"
                                   R"({"metric":{"instance":"d"},"value":[1,"7"]})");
  const InstantReply r = parseInstantReply(body, "instance");
  ASSERT_TRUE(r.ok());
  ASSERT_EQ(r.points.size(), 1u);
  EXPECT_EQ(r.points[0].first, "d");
}

}  // namespace
}  // namespace qv
