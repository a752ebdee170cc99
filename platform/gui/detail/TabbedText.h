#pragma once

#include <vector>

#include <QString>

class QFontMetrics;
class QPainter;
class QRect;

namespace platform::gui::detail {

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
// Where the row's last piece ends, in pixels from the row's left edge.
int TabbedWidth(const QString& row, const std::vector<int>& stops, const QFontMetrics& metrics);
// Draws the row inside rect, vertically centred, with the painter's pen and font.
void DrawTabbedText(QPainter& painter, const QRect& rect, const QString& row, const std::vector<int>& stops);

}  // namespace platform::gui::detail
