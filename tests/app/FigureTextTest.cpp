// Figures as people read them: digit grouping, binary units and their rounding, the tray's tip.
#include <gtest/gtest.h>

#include <limits>

#include "app/FigureText.h"

namespace qv::test {
namespace {

// The first member is the grouping mark and the second the decimal mark, so kGerman is the same
// pair swapped: 1,000 becomes 1.000 and 1.5 becomes 1,5.
const NumberFormat kEnglish{",", "."};
const NumberFormat kGerman{".", ","};
const NumberFormat kFrench{"\u202f", ","};  // a narrow no-break space groups the digits

// The 64-bit type matters once it is multiplied: 23 * GiB is 24,696,061,952, far beyond a 32-bit
// int.
constexpr int64_t GiB = int64_t{1} << 30;

// The smallest int64_t is the hard row: its magnitude, 9,223,372,036,854,775,808, has no positive
// int64_t, so a plain negation before grouping would overflow.
TEST(FigureText, GroupedNumbers) {
  struct Case {
    int64_t value;
    const NumberFormat& format;
    const char* text;
  } cases[] = {
      {0, kEnglish, "0"},
      {999, kEnglish, "999"},
      {1000, kEnglish, "1,000"},
      {-1234567, kEnglish, "-1,234,567"},
      {int64_t{1} << 47, kEnglish, "140,737,488,355,328"},
      {std::numeric_limits<int64_t>::min(), kEnglish, "-9,223,372,036,854,775,808"},
      {1234567, kGerman, "1.234.567"},
      {1234567, kFrench, "1\u202f234\u202f567"},
  };
  for (const Case& c : cases) EXPECT_EQ(groupedNumber(c.value, c.format), c.text) << c.value;
}

TEST(FigureText, BinaryAmounts) {
  struct Case {
    int64_t bytes;
    const NumberFormat& format;
    const char* text;
  } cases[] = {
      {0, kEnglish, "0 B"},
      {1023, kEnglish, "1,023 B"},
      {1024, kEnglish, "1.0 KiB"},
      {1536, kGerman, "1,5 KiB"},
      {1280, kEnglish, "1.2 KiB"},           // 1.25: half to even
      {1792, kEnglish, "1.8 KiB"},           // 1.75: half to even
      {102400, kEnglish, "100 KiB"},          // whole numbers from 100
      {1048575, kEnglish, "1.0 MiB"},         // 1023.999 KiB would read 1024 KiB
      {7730941133, kEnglish, "7.2 GiB"},
      {int64_t{1} << 47, kEnglish, "128 TiB"},
      {-1536, kEnglish, "-1.5 KiB"},
      {std::numeric_limits<int64_t>::max(), kEnglish, "8.0 EiB"},  // no unit above EiB
  };
  for (const Case& c : cases) EXPECT_EQ(binaryAmount(c.bytes, c.format), c.text) << c.bytes;
}

// The total picks the unit for both figures. 512 << 20 is 536,870,912 bytes, 512 MiB by itself,
// yet it reads 0.5 beside a total of 23.5 GiB. A zero total stays in bytes, without a decimal.
TEST(FigureText, AmountsOfATotalShareItsUnit) {
  const int64_t total = 23 * GiB + GiB / 2;
  EXPECT_EQ(amountOfTotal(7730941133, total, kEnglish), "7.2 of 23.5 GiB");
  EXPECT_EQ(amountOfTotal(512 << 20, total, kEnglish), "0.5 of 23.5 GiB");
  EXPECT_EQ(amountOfTotal(7730941133, total, kGerman), "7,2 of 23,5 GiB");
  EXPECT_EQ(amountOfTotal(0, 0, kEnglish), "0 of 0 B");
}

TEST(FigureText, ByteFigures) {
  EXPECT_EQ(byteFigureText(int64_t{1} << 47, kEnglish), "140,737,488,355,328 bytes = 128 TiB");
  EXPECT_EQ(byteFigureText(1, kEnglish), "1 byte = 1 B");
  EXPECT_EQ(byteFigureText(25165824, kGerman), "25.165.824 bytes = 24,0 MiB");
}

// The entries not set here stay zero. The four loads differ from one another, so a swapped index
// would show in the text. They are printed as given, not worked out from the amounts: 7.2 free of
// 23.5 would be a load of about 69, while the tip must say 70.
TEST(FigureText, TrayTipHoldsTheLoadsAndPhysicalMemory) {
  std::array<int64_t, 13> stats{};
  stats[0] = 23 * GiB + GiB / 2;
  stats[1] = 7730941133;
  stats[6] = 69;
  stats[7] = 70;
  stats[8] = 1;
  stats[9] = 100;
  EXPECT_EQ(trayTipText(stats, kEnglish),
            "Quorvane 95 Pro\nTotal load: 69 %\nPhysical load: 70 %\nVirtual load: 1 %\nPaging load: 100 %\n"
            "Physical: 7.2 of 23.5 GiB free");
}

}  // namespace
}  // namespace qv::test
