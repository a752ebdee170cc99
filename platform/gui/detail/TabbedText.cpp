/*
 * Lays out rows whose pieces are split by tabs, as list boxes show them. TabColumns places each
 * piece at a pixel offset, DrawTabbedText paints the pieces there, and RowMeasure finds a row's
 * width from cached advances of single characters. All three go through NextStop, whose index
 * argument carries the walk over fixed stops from one tab to the next within a row. TabStopsToFit
 * picks dialog-unit stops that keep each column clear of the next.
 */
#include "platform/gui/detail/TabbedText.h"

#include <algorithm>
#include <optional>

#include <QFontMetrics>
#include <QPainter>
#include <QRect>
#include <QStringList>
#include <QtMath>

#include "platform/gui/DialogTemplate.h"
#include "platform/gui/QtText.h"
#include "platform/gui/detail/QtPeers.h"

namespace platform::gui::detail {
namespace {

// The first stop right of x; past the last fixed stop a tab still moves on.
int NextStop(int x, const std::vector<int>& stops, std::size_t& next)
{
    // An empty list or a negative first value means equal spacing: the result is the next multiple
    // strictly past x, so if each comes to 48 pixels, x = 70 gives 96 and x = 96 gives 144.
    if (stops.empty() || stops[0] < 0) {
        const int each = platform::gui::DluToPixelsX(stops.empty() ? 32 : -stops[0]);
        return (x / each + 1) * each;
    }
    // next carries over between the tabs of one row, so each fixed stop is used at most once and a
    // stop at or left of x is passed for good.
    while (next < stops.size()) {
        const int px = platform::gui::DluToPixelsX(stops[next++]);
        if (px > x)
            return px;
    }
    return x + platform::gui::DluToPixelsX(8);
}

}  // namespace

std::vector<TabColumn> TabColumns(const QString& row, const std::vector<int>& stops, const QFontMetrics& metrics)
{
    std::vector<TabColumn> columns;
    const QStringList parts = row.split('\t');
    // The first piece starts at the margin with no tab; each later one starts at the stop after
    // the previous piece's end, so a piece wider than its column moves the rest right.
    int x = kLeftMargin;
    std::size_t next = 0;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0)
            x = NextStop(x, stops, next);
        columns.push_back({x, parts[i]});
        x += metrics.horizontalAdvance(parts[i]);
    }
    return columns;
}

RowMeasure::RowMeasure(const QFont& font) : m_metrics(font) { m_advances.fill(-1.0); }

qreal RowMeasure::Advance(unsigned char byte)
{
    // A reference into the cache, so a byte's first measurement is kept for every later row.
    qreal& advance = m_advances[byte];
    if (advance < 0.0) {
        const char text[2] = {static_cast<char>(byte), '\0'};
        advance = m_metrics.horizontalAdvance(platform::gui::ToQString(text));
    }
    return advance;
}

// The columns of TabColumns, piece by piece, without making the pieces.
int RowMeasure::Width(const CString& row, const std::vector<int>& stops)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(row.c_str());
    int end = row.GetLength();
    // Trailing blanks and tabs leave no mark: a row ending in a tab measures to its last piece's
    // end, not to the stop after it.
    while (end > 0 && (bytes[end - 1] == ' ' || bytes[end - 1] == '\t'))
        --end;
    int x = kLeftMargin;
    std::size_t next = 0;
    qreal piece = 0.0;
    for (int i = 0; i < end; ++i) {
        if (bytes[i] != '\t') {
            piece += Advance(bytes[i]);
            continue;
        }
        // A piece is rounded up before the stop is sought: from x = 2 a piece of 30.2 pixels ends
        // at 33.
        x = NextStop(x + qCeil(piece), stops, next);
        piece = 0.0;
    }
    return x + qCeil(piece);
}

void DrawTabbedText(QPainter& painter, const QRect& rect, const QString& row, const std::vector<int>& stops)
{
    for (const TabColumn& column : TabColumns(row, stops, painter.fontMetrics())) {
        const int x = rect.left() + column.x;
        painter.drawText(QRect(x, rect.top(), rect.right() - x, rect.height()),
                         Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, column.text);
    }
}

}  // namespace platform::gui::detail

namespace platform::gui {

std::vector<int> TabStopsToFit(const std::vector<CString>& rows, int gap)
{
    // Without a GUI every character is the dialog font's average, 4 units.
    std::optional<QFontMetrics> metrics;
    if (detail::HaveGui())
        metrics.emplace(detail::DialogFont());
    auto width = [&](const QString& text) {
        // Without a GUI a character counts as 4 dialog units, converted to pixels.
        return metrics ? metrics->horizontalAdvance(text) : DluToPixelsX(4 * static_cast<int>(text.size()));
    };
    // Per column: the widest piece as drawn, padding blanks and all, and the
    // widest without them, which is to stay gap units clear of the next.
    std::vector<int> drawn, ink;
    for (const CString& row : rows) {
        const QStringList parts = ToQString(row).split('\t');
        // Rows may have different numbers of pieces; the arrays grow to the longest row, new
        // columns starting at zero width.
        if (drawn.size() < static_cast<std::size_t>(parts.size())) {
            drawn.resize(static_cast<std::size_t>(parts.size()), 0);
            ink.resize(drawn.size(), 0);
        }
        for (qsizetype i = 0; i < parts.size(); ++i) {
            QString piece = parts[i];
            const auto c = static_cast<std::size_t>(i);
            drawn[c] = std::max(drawn[c], width(piece));
            while (piece.endsWith(' '))
                piece.chop(1);
            ink[c] = std::max(ink[c], width(piece));
        }
    }
    std::vector<int> stops;
    int x = detail::kLeftMargin;
    // The last column needs no stop after it, so n columns give n - 1 stops.
    for (std::size_t i = 0; i + 1 < drawn.size(); ++i) {
        // The search climbs in whole units from the previous stop, so each stop lands strictly
        // right of the one before it.
        int stop = stops.empty() ? 0 : stops.back();
        while (DluToPixelsX(stop) <= x + drawn[i] || DluToPixelsX(stop) < x + ink[i] + DluToPixelsX(gap))
            ++stop;
        stops.push_back(stop);
        x = DluToPixelsX(stop);
    }
    return stops;
}

}  // namespace platform::gui
