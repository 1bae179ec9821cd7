#pragma once
// The areas of one widget that a timer handler drew on, kept as a few rectangles until the handler
// ends. A handler draws many small shapes that touch each other (a meter's ring, its clear, its
// blocks and its figure): those are kept as the one rectangle around them, which is cheaper to
// collect and to paint than Qt's exact region of every piece. Shapes apart stay apart, so a repaint
// never spreads over the widgets between them.
#include <QRect>
#include <QRegion>
#include <vector>

namespace qv {

class AreaList {
 public:
  // Past this many separate rectangles the rest go into an exact region, so that a handler that
  // scatters many shapes still checks each new one against a short list only.
  static constexpr size_t kMostRects = 16;

  void add(QRect area) {
    if (area.isEmpty()) return;
    // Merge with every rectangle it overlaps or touches, and again with what the merged one reaches.
    for (size_t i = 0; i < m_rects.size();) {
      if (m_rects[i].adjusted(-1, -1, 1, 1).intersects(area)) {
        area |= m_rects[i];
        m_rects[i] = m_rects.back();
        m_rects.pop_back();
        i = 0;
      } else {
        ++i;
      }
    }
    if (m_rects.size() < kMostRects)
      m_rects.push_back(area);
    else
      m_rest += area;
  }

  bool empty() const { return m_rects.empty() && m_rest.isEmpty(); }
  const std::vector<QRect>& rects() const { return m_rects; }
  const QRegion& rest() const { return m_rest; }

 private:
  std::vector<QRect> m_rects;
  QRegion m_rest;
};

}  // namespace qv
