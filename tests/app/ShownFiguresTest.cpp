// What the window shows for the machine's figures, as the local source samples them: the nine
// readouts and four meters (MemStats) and the graph's figure for each choice, at the edges where
// rounding and saturation decide: a figure a double cannot hold (2^53 + 1), figures at and above
// 2^63, which the window's 64-bit signed figures saturate, and loads that fall on exact halves.
#include <array>
#include <cctype>
#include <optional>
#include <string>
#include <limits>

#include "AppTestSupport.h"
#include "runtime/linux/LocalMemorySource.h"

namespace qv::test {
namespace {

constexpr uint64_t two53 = uint64_t{1} << 53, two62 = uint64_t{1} << 62, two63 = uint64_t{1} << 63;
constexpr uint64_t u64max = std::numeric_limits<uint64_t>::max();
constexpr int64_t i64max = std::numeric_limits<int64_t>::max();

struct Row {
  const char* name;
  // The machine: MemTotal, MemAvailable, SwapTotal, SwapFree, address space, mapped size.
  std::optional<uint64_t> memTotal, memAvailable, swapTotal, swapFree;
  uint64_t addressSpace;
  std::optional<uint64_t> mapped;
  // MemStats: total, free phys; total, free virtual; total, free paging; the four loads; three used.
  std::array<int64_t, mem::SlotCount> shown;
};

const Row kRows[] = {
    {"2^53 + 1 bytes, one free", two53 + 1, 1, 0, 0, 400, 100,
     {int64_t(two53 + 1), 1, 400, 300, 0, 0, 100, 100, 25, 0, int64_t(two53), 100, 0}},
    {"2^53 + 1 free of 2^54", 2 * two53, two53 + 1, two53 + 1, two53, 2 * two53, two53 + 1,
     {int64_t(2 * two53), int64_t(two53 + 1), int64_t(2 * two53), int64_t(two53 - 1), int64_t(two53 + 1),
      int64_t(two53), 50, 50, 50, 0, int64_t(two53 - 1), int64_t(two53 + 1), 1}},
    {"2^63 total, 2^62 free", two63, two62, two63, two63, two63, two62,
     {i64max, int64_t(two62), i64max, int64_t(two62), i64max, i64max, 50, 50, 50, 0, i64max - int64_t(two62),
      i64max - int64_t(two62), 0}},
    {"above 2^63: both saturate", u64max, u64max - two62, u64max, two62, u64max, 0,
     {i64max, i64max, i64max, i64max, i64max, int64_t(two62), 25, 0, 0, 50, 0, 0, i64max - int64_t(two62)}},
    {"72.5, 42.5 and 73.5 percent", 400, 110, 400, 106, 40, 17,
     {400, 110, 40, 23, 400, 106, 72, 72, 42, 74, 290, 17, 294}},
    {"57.5, 54.5 and 45.5 percent", 40, 17, 200, 109, 200, 109,
     {40, 17, 200, 91, 200, 109, 58, 58, 54, 46, 23, 109, 91}},
    {"no free figure, no statm", 1000, std::nullopt, std::nullopt, std::nullopt, 4096, std::nullopt,
     {1000, 0, 4096, 0, 0, 0, 100, 100, 100, 0, 1000, 4096, 0}},
    {"more free than total", 1000, 2000, 100, 200, 4096, 8192,
     {1000, 1000, 4096, 0, 100, 100, 0, 0, 100, 0, 0, 4096, 0}},
};

class ShownFigures : public AppTest, public ::testing::WithParamInterface<Row> {};

TEST_P(ShownFigures, MetersReadoutsAndGraph) {
  const Row& row = GetParam();
  // The figures as the local machine's source makes a sample of them.
  memory.figures =
      sampleOf({row.memTotal, row.memAvailable, row.swapTotal, row.swapFree, row.mapped, row.addressSpace});
  Main& form = start();
  EXPECT_EQ(state().MemStats, row.shown);
  // The graph draws the load its meter shows, whichever figure it is given.
  OptionButton* options[] = {&form.Option1, &form.Option2, &form.Option3, &form.Option4};
  const char* names[] = {"Total Memory Load", "Physical Memory Load", "Virtual Memory Load", "Paging Memory Load"};
  for (size_t i = 0; i < 4; ++i) {
    options[i]->userSelect();
    advance(100);
    EXPECT_EQ(form.picGraph1.AccessibleValue(), std::string(names[i]) + ": " + std::to_string(row.shown[6 + i]) + " %");
  }
}

INSTANTIATE_TEST_SUITE_P(Edges, ShownFigures, ::testing::ValuesIn(kRows), [](const auto& info) {
  std::string name;
  for (const char* c = info.param.name; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  return name;
});

}  // namespace
}  // namespace qv::test
