#include "runtime/qt/AreaList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace qv {
namespace {

QRegion covered(const AreaList& list) {
  QRegion all = list.rest();
  for (const QRect& r : list.rects()) all += r;
  return all;
}

// Shapes that overlap or touch become the one rectangle around them; shapes apart, even by one
// pixel, stay apart, so that nothing between them is repainted.
TEST(AreaList, MergesWhatTouchesAndKeepsWhatIsApart) {
  struct Case {
    const char* name;
    std::vector<QRect> added;
    std::vector<QRect> expected;  // in any order
  } cases[] = {
      {"overlapping", {{0, 0, 4, 4}, {2, 2, 4, 4}}, {{0, 0, 6, 6}}},
      {"side by side", {{0, 0, 3, 1}, {3, 0, 2, 1}}, {{0, 0, 5, 1}}},
      {"corner to corner", {{0, 0, 2, 2}, {2, 2, 2, 2}}, {{0, 0, 4, 4}}},
      {"one pixel apart", {{0, 0, 3, 1}, {4, 0, 2, 1}}, {{0, 0, 3, 1}, {4, 0, 2, 1}}},
      {"a bridge joins two", {{0, 0, 2, 2}, {10, 0, 2, 2}, {2, 0, 8, 1}}, {{0, 0, 12, 2}}},
      {"a merge reaches a third", {{0, 0, 2, 2}, {6, 6, 2, 2}, {1, 1, 5, 5}}, {{0, 0, 8, 8}}},
      {"a ring and its inside", {{9, 9, 12, 1}, {20, 9, 1, 8}, {9, 16, 12, 1}, {9, 9, 1, 8}, {11, 11, 8, 4}},
       {{9, 9, 12, 8}}},
      {"empty areas", {{0, 0, 0, 5}, {3, 3, 2, 2}, {1, 1, -2, 3}}, {{3, 3, 2, 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AreaList list;
    for (const QRect& r : c.added) list.add(r);
    EXPECT_TRUE(list.rest().isEmpty());
    ASSERT_EQ(list.rects().size(), c.expected.size());
    for (const QRect& e : c.expected)
      EXPECT_NE(std::find(list.rects().begin(), list.rects().end(), e), list.rects().end())
          << e.x() << "," << e.y() << " " << e.width() << "x" << e.height();
  }
}

// Many scattered shapes: the rectangles stop at their bound and the rest is kept exactly, so every
// shape is still covered and nothing between them is.
TEST(AreaList, KeepsScatteredShapesExactlyPastItsBound) {
  AreaList list;
  QRegion drawn;
  for (int i = 0; i < 40; ++i) {
    const QRect r(i * 5, (i % 3) * 5, 2, 2);
    list.add(r);
    drawn += r;
  }
  EXPECT_EQ(list.rects().size(), AreaList::kMostRects);
  EXPECT_FALSE(list.rest().isEmpty());
  EXPECT_EQ(covered(list), drawn);
  EXPECT_FALSE(list.empty());
  EXPECT_TRUE(AreaList().empty());
}

}  // namespace
}  // namespace qv
