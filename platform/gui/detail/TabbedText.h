#pragma once

#include <array>
#include <vector>

#include <QFontMetricsF>
#include <QString>

#include "platform/core/CString.h"

class QFontMetrics;
class QPainter;
class QRect;

namespace platform::gui::detail {

// Pixels from a row's left edge to its first column.
inline constexpr int kLeftMargin = 2;

// One piece of a row between tabs and where it starts, in pixels from the
// row's left edge.
struct TabColumn {
    int x = 0;
    QString text;
};

// Rows with tab stops, as list boxes and drop-down lists show them: each tab
// moves on to the next stop. Stops are dialog units; none means every 32
// units, a single negative value -n every n units.
std::vector<TabColumn> TabColumns(const QString& row, const std::vector<int>& stops, const QFontMetrics& metrics);
// Measures rows as they are drawn: where a row's last mark ends (trailing
// blanks and tabs aside), in pixels from its left edge. A piece is taken as
// wide as its characters' advances together, quick enough for lists of tens
// of thousands of rows; the drawn text is kerned, which narrows it, mostly
// by a pixel or two.
class RowMeasure {
public:
    explicit RowMeasure(const QFont& font);
    int Width(const CString& row, const std::vector<int>& stops);

private:
    qreal Advance(unsigned char byte);
    QFontMetricsF m_metrics;
    std::array<qreal, 256> m_advances;  // of each byte's character, < 0 until asked
};

// Draws the row inside rect, vertically centred, with the painter's pen and font.
void DrawTabbedText(QPainter& painter, const QRect& rect, const QString& row, const std::vector<int>& stops);

}  // namespace platform::gui::detail
