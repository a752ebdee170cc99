#pragma once

#include <map>
#include <vector>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QRegularExpression>
#include <QListView>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QScrollBar>
#include <QString>
#include <QTextItem>
#include <QTransform>
#include <QWidget>

#include "platform/gui/detail/WndState.h"

// A piece of text that a widget drew: its baseline and where it starts and
// ends, in the widget's pixels, and where its last mark ends (trailing blanks
// aside).
struct DrawnText {
    int y = 0;
    int left = 0;
    int right = 0;
    int inkRight = 0;
    QString text;
};

// Paints a widget on a device that keeps only the texts drawn, in order.
class TextRecorder : public QPaintDevice {
public:
    static std::vector<DrawnText> Texts(QWidget* widget)
    {
        TextRecorder recorder(widget->size());
        widget->render(&recorder);
        return recorder.m_engine.texts;
    }
    QPaintEngine* paintEngine() const override { return &m_engine; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return m_size.width();
        case PdmHeight: return m_size.height();
        case PdmWidthMM: return m_size.width() * 254 / 960;
        case PdmHeightMM: return m_size.height() * 254 / 960;
        case PdmNumColors: return 0x7fffffff;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
        default: return QPaintDevice::metric(metric);
        }
    }

private:
    explicit TextRecorder(QSize size) : m_size(size) {}

    class Engine : public QPaintEngine {
    public:
        Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState& state) override
        {
            if (state.state() & QPaintEngine::DirtyTransform)
                m_transform = state.transform();
        }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPath(const QPainterPath&) override {}
        void drawTextItem(const QPointF& p, const QTextItem& item) override
        {
            const QPointF at = m_transform.map(p);
            const int left = qRound(at.x());
            const QFontMetrics metrics(item.font());
            QString ink = item.text();
            while (ink.endsWith(' '))
                ink.chop(1);
            texts.push_back({qRound(at.y()), left, left + metrics.horizontalAdvance(item.text()),
                             left + metrics.horizontalAdvance(ink), item.text()});
        }
        Type type() const override { return QPaintEngine::User; }
        std::vector<DrawnText> texts;

    private:
        QTransform m_transform;
    };

    QSize m_size;
    mutable Engine m_engine;
};

// The texts drawn, one row per baseline, top to bottom.
inline std::vector<std::vector<DrawnText>> TextRows(const std::vector<DrawnText>& texts)
{
    std::map<int, std::vector<DrawnText>> byLine;
    for (const DrawnText& t : texts)
        byLine[t.y].push_back(t);
    std::vector<std::vector<DrawnText>> rows;
    for (auto& [y, row] : byLine)
        rows.push_back(row);
    return rows;
}

// Where a row's pieces start, from where its first starts.
inline std::vector<int> ColumnLefts(const std::vector<DrawnText>& row)
{
    std::vector<int> lefts;
    for (const DrawnText& t : row)
        lefts.push_back(t.left - row.front().left);
    return lefts;
}

// A row's pieces without their surrounding blanks.
inline std::vector<QString> ColumnWords(const std::vector<DrawnText>& row)
{
    std::vector<QString> words;
    for (const DrawnText& t : row)
        words.push_back(t.text.trimmed());
    return words;
}

// The rows a list draws scrolled as far right as its horizontal scroll bar
// goes, once it has taken its rows, laid them out and shown or hidden its
// scroll bars as showing it would (a hidden view is not told that a scroll
// bar narrowed it: it is laid out again).
inline std::vector<std::vector<DrawnText>> RowsScrolledRight(QListView* view)
{
    QCoreApplication::processEvents();
    for (int pass = 0; pass < 2; ++pass) {
        view->doItemsLayout();
        QCoreApplication::processEvents();
    }
    QScrollBar* bar = view->horizontalScrollBar();
    bar->setValue(bar->maximum());
    return TextRows(TextRecorder::Texts(view->viewport()));
}

// Where each word of a one-line label starts, in the pixels of the widget
// `in`: the words part at two or more blanks, or, when `words` are given,
// are those, found in turn.
inline std::vector<int> WordLefts(QLabel* label, QWidget* in, const std::vector<QString>& words = {})
{
    const std::vector<DrawnText> drawn = TextRecorder::Texts(label);
    std::vector<int> lefts;
    if (drawn.empty())
        return lefts;
    const QString text = drawn.front().text;
    std::vector<qsizetype> starts;
    if (words.empty()) {
        static const QRegularExpression word("\\S+(?: \\S+)*");
        for (auto it = word.globalMatch(text); it.hasNext();)
            starts.push_back(it.next().capturedStart());
    } else {
        qsizetype from = 0;
        for (const QString& word : words) {
            from = text.indexOf(word, from);
            if (from < 0)
                break;
            starts.push_back(from);
            from += word.size();
        }
    }
    const QFontMetrics metrics(label->font());
    const int origin = label->mapTo(in, QPoint(drawn.front().left, 0)).x();
    for (qsizetype at : starts)
        lefts.push_back(origin + metrics.horizontalAdvance(text.left(at)));
    return lefts;
}

// The rows a list shows, their pieces placed in the pixels of the widget `in`.
inline std::vector<std::vector<DrawnText>> RowsIn(QListView* view, QWidget* in)
{
    QCoreApplication::processEvents();
    view->doItemsLayout();
    auto rows = TextRows(TextRecorder::Texts(view->viewport()));
    const int dx = view->viewport()->mapTo(in, QPoint(0, 0)).x();
    for (auto& row : rows)
        for (DrawnText& t : row) {
            t.left += dx;
            t.right += dx;
            t.inkRight += dx;
        }
    return rows;
}

// Where a row's columns start: each piece between tabs, and within a piece
// each word after two or more blanks.
inline std::vector<int> ColumnStarts(const std::vector<DrawnText>& row, const QFont& font)
{
    const QFontMetrics metrics(font);
    static const QRegularExpression word("\\S+(?: \\S+)*");
    std::vector<int> lefts;
    for (const DrawnText& piece : row) {
        bool first = true;
        for (auto it = word.globalMatch(piece.text); it.hasNext(); first = false) {
            const qsizetype at = it.next().capturedStart();
            lefts.push_back(first ? piece.left : piece.left + metrics.horizontalAdvance(piece.text.left(at)));
        }
    }
    return lefts;
}

// The dialog's label whose text starts so.
inline QLabel* LabelStarting(QWidget* dialog, const QString& start)
{
    for (QLabel* label : dialog->findChildren<QLabel*>())
        if (label->text().startsWith(start))
            return label;
    return nullptr;
}
