// The text format reader: the forms a value and a label take, what is passed over, and each way a
// line can be malformed, by line number; a whole recorded scrape read through.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "remote/Exposition.h"
#include "tests/remote/ScrapeFixture.h"

namespace qv::exposition {
namespace {

std::vector<Sample> samplesOf(std::string_view text, std::optional<ParseError>* error = nullptr) {
  std::vector<Sample> out;
  const auto e = parse(text, [&](const Sample& s) { out.push_back(s); });
  if (error) *error = e;
  return out;
}

TEST(Exposition, ValuesInEveryFormTheFormatAllows) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* text;
    double value;
  } cases[] = {
      {"m 2.4370651136e+10", 24370651136.0}, {"m 1.6777216e+07", 16777216.0}, {"m 0", 0.0},
      {"m -3.5", -3.5},                      {"m +Inf", inf},                 {"m -Inf", -inf},
      {"m 1e400", inf},                      {"m 7E-3", 0.007},               {"m +12", 12.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto s = samplesOf(c.text);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].name, "m");
    EXPECT_EQ(s[0].value, c.value);
    EXPECT_FALSE(s[0].timestamp);
  }
  const auto nan = samplesOf("m NaN");
  ASSERT_EQ(nan.size(), 1u);
  EXPECT_TRUE(std::isnan(nan[0].value));
}

TEST(Exposition, LabelsTimestampsCommentsAndBlanks) {
  const std::string text =
      "# HELP node_uname_info Labeled system information as provided by the uname system call.\n"
      "# TYPE node_uname_info gauge\n"
      "\n"
      "# any other comment\n"
      "node_uname_info{nodename=\"box\",version=\"#1 SMP \\\"x\\\" a\\\\b\\nc\",empty=\"\",} 1\n"
      "   \t\n"
      "http_requests_total{ code = \"200\" , method=\"get\" } 1027 1395066363000\r\n"
      "no_labels{} 3\n"
      "last 4";
  const auto s = samplesOf(text);
  ASSERT_EQ(s.size(), 4u);
  EXPECT_EQ(s[0].name, "node_uname_info");
  EXPECT_EQ(s[0].label("nodename"), "box");
  EXPECT_EQ(s[0].label("version"), "#1 SMP \"x\" a\\b\nc");
  EXPECT_EQ(s[0].label("empty"), "");
  EXPECT_FALSE(s[0].label("missing"));
  EXPECT_FALSE(s[0].label("node"));  // a name that only starts another
  EXPECT_EQ(s[1].label("code"), "200");
  EXPECT_EQ(s[1].label("method"), "get");
  EXPECT_EQ(s[1].value, 1027.0);
  EXPECT_EQ(s[1].timestamp, 1395066363000);
  EXPECT_EQ(s[2].name, "no_labels");
  EXPECT_TRUE(s[2].labels.empty());
  EXPECT_EQ(s[3].value, 4.0);
}

TEST(Exposition, AMalformedLineStopsTheWalkAndIsNamed) {
  struct Case {
    const char* line;
    const char* message;
  } cases[] = {
      {"m", "a space and a value were expected after the name"},
      {"m abc", "the value is not a number"},
      {"m 1.2.3", "the value is not a number"},
      {"m ++1", "the value is not a number"},
      {"9m 1", "a metric name was expected"},
      {"{a=\"b\"} 1", "a metric name was expected"},
      {"m{a=b} 1", "a label value is not a properly quoted string"},
      {"m{a=\"b} 1", "a label value is not a properly quoted string"},
      {"m{a=\"\\x\"} 1", "a label value is not a properly quoted string"},
      {"m{a \"b\"} 1", "'=' was expected after a label name"},
      {"m{a=\"b\" c=\"d\"} 1", "',' or '}' was expected after a label"},
      {"m{=\"b\"} 1", "a label name was expected"},
      {"m 1 12.5", "the timestamp is not a whole number"},
      {"m 1 12 extra", "text after the timestamp"},
      {"m{a=\"b\"}1", "a space and a value were expected after the name"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const std::string text = std::string("# TYPE m gauge\ngood 1\n") + c.line + "\nafter 2\n";
    std::optional<ParseError> error;
    const auto s = samplesOf(text, &error);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->line, 3u);
    EXPECT_EQ(error->message, c.message);
    ASSERT_EQ(s.size(), 1u);  // what came before, nothing after
    EXPECT_EQ(s[0].name, "good");
  }
}

TEST(Exposition, ARecordedScrapeReadsWhole) {
  const std::string text = test::recordedScrape(QV_SCRAPE_FIXTURE);
  ASSERT_GT(text.size(), 60000u);
  // Every line that is neither a comment nor blank is one sample, in order.
  std::vector<std::string_view> sampleLines;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string_view line(text.data() + at, end - at);
    if (!line.empty() && line.front() != '#') sampleLines.push_back(line);
    at = end + 1;
  }
  std::optional<ParseError> error;
  const auto s = samplesOf(text, &error);
  ASSERT_FALSE(error) << error->line << ": " << error->message;
  ASSERT_EQ(s.size(), sampleLines.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    ASSERT_TRUE(sampleLines[i].starts_with(s[i].name)) << sampleLines[i];
    // The value is the line's last field, read back by the standard library.
    const std::string last(sampleLines[i].substr(sampleLines[i].rfind(' ') + 1));
    if (last != "NaN") {
      EXPECT_EQ(s[i].value, std::stod(last)) << sampleLines[i];
    }
  }
}

}  // namespace
}  // namespace qv::exposition
