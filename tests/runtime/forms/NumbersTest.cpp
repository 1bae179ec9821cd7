#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include <unistd.h>

#include "runtime/forms/Numbers.h"
#include "runtime/forms/RuntimeError.h"

namespace qv {
namespace {

TEST(Numbers, RoundsHalvesToEven) {
  struct Case {
    double in;
    double out;
  } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, -0}, {-1.5, -2}, {-2.5, -2},
               {72.5, 72}, {73.5, 74}, {47.88, 48}, {2.4999, 2}, {2.5001, 3}, {-7.2, -7}};
  for (const auto& c : cases) EXPECT_EQ(roundHalfEven(c.in), c.out) << c.in;
}

TEST(Numbers, ValReadsTheLeadingDecimalNumber) {
  struct Case {
    const char* text;
    double value;
  } cases[] = {{"2010.5", 2010.5}, {"", 0},       {"-7", -7},     {"yes", 0},      {"  42abc", 42},
               {"+3", 3},          {"1e3", 1000}, {"1e", 1},      {".5", 0.5},     {"-", 0},
               {"12.", 12},        {"3.5.1", 3.5}, {"25165824", 25165824},
               {"-999999999999999", -999999999999999.0}, {"1234567890123456789", 1234567890123456789.0}};
  for (const auto& c : cases) EXPECT_EQ(Val(c.text), c.value) << '"' << c.text << '"';
}

TEST(Numbers, ValReadsNumbersPastTheRangeOfADouble) {
  EXPECT_EQ(Val("1e999"), std::numeric_limits<double>::infinity());
  EXPECT_EQ(Val("-1e+999"), -std::numeric_limits<double>::infinity());
  EXPECT_EQ(Val("1e-999"), 0.0);
  EXPECT_EQ(Val("0e999"), 0.0);
}

// Qt sets the process locale from the environment, so a desktop that writes decimal commas must
// not change how numbers are read or written. A locale with a comma point is made for the test.
TEST(Numbers, ReadingAndWritingIgnoreTheLocalesDecimalPoint) {
  const auto dir = std::filesystem::temp_directory_path() / ("qv-locale-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "comma.src") << "LC_NUMERIC\ndecimal_point \"<U002C>\"\nthousands_sep \"<U002E>\"\n"
                                      "grouping 3;3\nEND LC_NUMERIC\n";
  const std::string make = "localedef -c -i '" + (dir / "comma.src").string() + "' '" + (dir / "xx_COMMA").string() +
                           "' >/dev/null 2>&1";
  [[maybe_unused]] const int made = std::system(make.c_str());  // warns about the categories it lacks
  ::setenv("LOCPATH", dir.c_str(), 1);
  ASSERT_NE(std::setlocale(LC_NUMERIC, "xx_COMMA"), nullptr) << "localedef made no locale in " << dir;
  EXPECT_EQ(Val("2010.5"), 2010.5);
  EXPECT_EQ(Val(" -0.25e1x"), -2.5);
  EXPECT_EQ(parseNumberStrict("12.5"), 12.5);
  EXPECT_EQ(formatNumber(5115.5), "5115.5");
  EXPECT_EQ(formatNumber(1.0 / 3.0), "0.333333333333333");
  std::setlocale(LC_NUMERIC, "C");
  ::unsetenv("LOCPATH");
  std::filesystem::remove_all(dir);
}

TEST(Numbers, IntegerConversionsRoundAndRaiseOverflow) {
  EXPECT_EQ(CInt(2.5), 2);
  EXPECT_EQ(CInt(-32768.4), -32768);
  EXPECT_EQ(CLng(2147483647.4), 2147483647);
  EXPECT_EQ(CLngLng(25769803776.0), 25769803776LL);
  for (double tooBig : {32767.5, -32768.6, 1e10}) {
    try {
      CInt(tooBig);
      ADD_FAILURE() << tooBig << " did not overflow";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.Number(), errOverflow);
      EXPECT_EQ(e.Description(), "Overflow");
    }
  }
  EXPECT_THROW(CLng(2147483647.5), RuntimeError);
  EXPECT_THROW(checkedInt16(40000), RuntimeError);
  EXPECT_EQ(checkedInt16(-32768), -32768);
}

TEST(Numbers, GeneralFormatHasNoSeparatorsOrBlanks) {
  EXPECT_EQ(formatNumber(0.0), "0");
  EXPECT_EQ(formatNumber(int64_t{-25165824}), "-25165824");
  EXPECT_EQ(formatNumber(25769803776.0), "25769803776");
  EXPECT_EQ(formatNumber(5115.5), "5115.5");
  EXPECT_EQ(formatNumber(-0.25), "-0.25");
}

TEST(Numbers, StrictParseRejectsTrailingText) {
  EXPECT_EQ(parseNumberStrict(" 12 "), 12);
  EXPECT_THROW(parseNumberStrict("12a"), RuntimeError);
  EXPECT_THROW(parseNumberStrict(""), RuntimeError);
}

}  // namespace
}  // namespace qv
