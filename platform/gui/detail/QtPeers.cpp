#include "platform/gui/detail/QtPeers.h"

#include <algorithm>
#include <utility>

#include <QAbstractListModel>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QEventLoop>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QStyleOption>
#include <QStylePainter>
#include <QWindow>
#include <qdrawutil.h>

#include "platform/gui/DialogTemplate.h"
#include "platform/gui/QtText.h"
#include "platform/gui/Wnd.h"
#include "platform/gui/detail/DropField.h"
#include "platform/gui/detail/DropTargetGuard.h"
#include "platform/gui/detail/TabbedText.h"

namespace platform::gui::detail {

bool HaveGui() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

QFont DialogFont()
{
    QFont f("Liberation Sans");
    f.setPixelSize(11);
    return f;
}

namespace {

// Statics show "&" as a mnemonic mark: drop single ones, "&&" is one "&".
QString StaticText(const CString& text)
{
    QString in = ToQString(text), out;
    for (int i = 0; i < in.size(); ++i) {
        if (in[i] == '&') {
            if (i + 1 < in.size() && in[i + 1] == '&') {
                out += '&';
                ++i;
            }
            continue;
        }
        out += in[i];
    }
    return out;
}

class ListModel : public QAbstractListModel {
public:
    explicit ListModel(WndState* s) : m_s(s) {}
    int rowCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(m_s->items.size());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= static_cast<int>(m_s->items.size()))
            return {};
        if (role == Qt::DisplayRole)
            return ToQString(m_s->items[static_cast<std::size_t>(index.row())]);
        return {};
    }
    void Reset()
    {
        beginResetModel();
        endResetModel();
    }

private:
    WndState* m_s;
};

// The width of the control's widest row, to the end of its last mark.
int WidestRow(const WndState* s, const QFont& font)
{
    RowMeasure measure(font);
    int widest = 0;
    for (const CString& item : s->items)
        widest = std::max(widest, measure.Width(item, s->tabStops));
    return widest;
}

// Draws rows with the control's tab stops. A list box keeps its own
// selection, which the model holds; a drop-down list's pop-up highlights the
// row that the mouse or the keys are on.
class TabDelegate : public QStyledItemDelegate {
public:
    explicit TabDelegate(WndState* s, QObject* parent) : QStyledItemDelegate(parent), m_s(s) {}
    // Rows are as wide as the widest: a list's view scrolls to its end.
    void SetRowWidth(int width) { m_rowWidth = width; }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        if (m_rowWidth > 0)
            size.setWidth(m_rowWidth);
        return size;
    }
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const int row = index.row();
        const bool multi = (m_s->style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
        bool sel = false;
        if (m_s->kind == CtlKind::ComboBox)
            sel = (option.state & QStyle::State_Selected) != 0;
        else if (multi)
            sel = row < static_cast<int>(m_s->selected.size()) && m_s->selected[static_cast<std::size_t>(row)];
        else
            sel = row == m_s->curSel;
        p->save();
        QPalette pal = option.palette;
        if (!m_s->enabled)
            pal.setCurrentColorGroup(QPalette::Disabled);
        if (sel)
            p->fillRect(option.rect, pal.highlight());
        p->setPen(sel ? pal.highlightedText().color() : pal.text().color());
        p->setFont(option.font);
        DrawTabbedText(*p, option.rect, index.data().toString(), m_s->tabStops);
        if (multi && row == m_s->caret)
            p->drawRect(option.rect.adjusted(0, 0, -1, -1));
        p->restore();
    }

private:
    WndState* m_s;
    int m_rowWidth = 0;
};

// Common part of control peers: a guard so that synchronising never notifies.
// The widget is watched: a modeless dialog's widgets may go with their Qt
// parent window before the dialog object destroys its own window.
class ControlPeer : public Peer, public QObject {
public:
    ControlPeer(WndState* s, QWidget* w) : m_s(s), m_w(w)
    {
        w->setFont(DialogFont());
        w->installEventFilter(this);
        SyncEnabled();
        SyncVisible();
    }
    ~ControlPeer() override
    {
        if (m_w) {
            m_w->removeEventFilter(this);
            QObject::disconnect(m_w, nullptr, nullptr, nullptr);
        }
    }
    QWidget* Widget() override { return m_w; }
    void SyncEnabled() override
    {
        if (m_w)
            m_w->setEnabled(m_s->enabled);
    }
    void SyncVisible() override
    {
        if (m_w)
            m_w->setVisible(m_s->visible);
    }
    void SyncFocus() override
    {
        Guard g(this);
        if (m_w && m_w->focusPolicy() != Qt::NoFocus && m_w->isVisible())
            m_w->setFocus(Qt::OtherFocusReason);
    }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // A mnemonic comes to its button or label without a key reaching
        // the dialog's window.
        if (o == m_w && e->type() == QEvent::Shortcut)
            BeginUserAction();
        if (o == m_w && e->type() == QEvent::FocusIn && !m_sync) {
            UserFocus(m_s);
            // A refusal, or a handler, put the focus elsewhere before the
            // widget saw it come: it would blink a caret with no keys to take.
            if (m_w && !m_w->hasFocus())
                return true;
        }
        return QObject::eventFilter(o, e);
    }

protected:
    struct Guard {
        explicit Guard(ControlPeer* p) : peer(p), was(p->m_sync) { p->m_sync = true; }
        ~Guard() { peer->m_sync = was; }
        ControlPeer* peer;
        bool was;
    };
    // The user's own edit: `bytes` is what the program gets of the text
    // Qt shows, `typed` the text itself, whose letters without a
    // Windows-1252 form the state keeps for the data exchange to refuse.
    void TakeTyped(const CString& bytes, const QString& typed)
    {
        m_typed = &bytes;
        m_typedGone = false;
        UserSetText(m_s, bytes, WithoutForm(typed));
        m_typed = nullptr;
    }
    // The control shows the user's own edit as it is: its letters as typed,
    // its caret where it was; a text the program changed is shown anew, and
    // so is the edit once the program showed another text over it (a
    // handler of the field left, as the edit took the focus).
    bool ShowsTyped() const { return m_typed != nullptr && !m_typedGone && m_s->text == *m_typed; }
    // Before the program's text is shown during the user's edit.
    void TypedGone()
    {
        if (m_typed != nullptr)
            m_typedGone = true;
    }
    // A text the program sets shows from its start, as Windows shows it; Qt
    // leaves the caret, and the view, at the end.
    void ShowFromStart(QLineEdit* edit) const
    {
        if (m_typed == nullptr)
            edit->setCursorPosition(0);
    }
    WndState* m_s;
    QPointer<QWidget> m_w;
    bool m_sync = false;
    const CString* m_typed = nullptr;  // during the user's own edit
    bool m_typedGone = false;          // the edit no longer shows in the widget
};

class LabelPeer : public ControlPeer {
public:
    LabelPeer(WndState* s, QLabel* w) : ControlPeer(s, w), m_label(w)
    {
        Qt::Alignment a = Qt::AlignLeft;
        if ((s->style & 0x3) == SS_CENTER)
            a = Qt::AlignHCenter;
        else if ((s->style & 0x3) == SS_RIGHT)
            a = Qt::AlignRight;
        w->setAlignment(a | Qt::AlignTop);
        w->setWordWrap(true);
        if (s->style & SS_SUNKEN)
            w->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        SyncText();
    }
    void SyncText() override { m_label->setText(m_buddy ? ToQString(m_s->text) : StaticText(m_s->text)); }
    // With a buddy Qt shows the mnemonic itself, and Alt+letter focuses it.
    void SetBuddy(QWidget* w)
    {
        m_buddy = true;
        m_label->setBuddy(w);
        SyncText();
    }

private:
    QLabel* m_label;
    bool m_buddy = false;
};

// Drawn as Windows draws a group box: the top line of the frame runs
// through the middle of the title, so controls the table places below the
// title stand inside the frame.
class GroupFrame : public QGroupBox {
public:
    using QGroupBox::QGroupBox;
    QRect FrameRect() const { return rect().adjusted(0, fontMetrics().height() / 2, 0, 0); }
    QRect TitleRect() const
    {
        if (title().isEmpty())
            return QRect();
        const int pad = 2;
        const int width = fontMetrics().size(Qt::TextHideMnemonic, title()).width() + 2 * pad;
        return QRect(platform::gui::DluToPixelsX(4), 0, width, fontMetrics().height()).intersected(rect());
    }
    // Inside the frame's lines.
    QRect Inside() const { return FrameRect().adjusted(2, 2, -2, -2); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter p(this);
        const QRect title = TitleRect();
        p.save();
        p.setClipRegion(QRegion(rect()) - title);
        qDrawShadeRect(&p, FrameRect(), palette(), true, 1, 0);  // etched, as Windows draws it
        p.restore();
        if (!title.isEmpty())
            p.drawItemText(title, Qt::AlignCenter | Qt::TextHideMnemonic, palette(), isEnabled(), this->title(),
                           QPalette::WindowText);
    }
};

class GroupPeer : public ControlPeer {
public:
    GroupPeer(WndState* s, QGroupBox* w) : ControlPeer(s, w), m_box(w) { SyncText(); }
    void SyncText() override { m_box->setTitle(StaticText(m_s->text)); }

private:
    QGroupBox* m_box;
};

class LineEditPeer : public ControlPeer {
public:
    LineEditPeer(WndState* s, QLineEdit* w) : ControlPeer(s, w), m_edit(w)
    {
        if ((s->style & 0x3) == ES_RIGHT)
            w->setAlignment(Qt::AlignRight);
        else if ((s->style & 0x3) == ES_CENTER)
            w->setAlignment(Qt::AlignHCenter);
        if (s->style & ES_PASSWORD)
            w->setEchoMode(QLineEdit::Password);
        QObject::connect(w, &QLineEdit::textEdited, this, [this](const QString& t) {
            if (m_sync)
                return;
            // A file name is bytes of any script: nothing in it lacks a form.
            if (HoldsPath())
                TakeTyped(t == m_shownPath ? m_pathBytes : PathFromQString(t), QString());
            else
                TakeTyped(FromQString(t), t);
        });
        SyncText();
        SyncReadOnly();
    }
    void SyncText() override
    {
        Guard g(this);
        if (ShowsTyped())
            return;
        TypedGone();
        if (HoldsPath()) {
            // A name Qt cannot show as it is comes back as its bytes while
            // the user leaves it as the program set it.
            m_pathBytes = m_s->text;
            m_shownPath = PathToQString(m_pathBytes);
            m_edit->setText(m_shownPath);
        } else {
            m_edit->setText(ToQString(m_s->text));
        }
        ShowFromStart(m_edit);
    }
    void SyncEditSel() override
    {
        Guard g(this);
        m_edit->setSelection(m_s->selStart, m_s->selEnd - m_s->selStart);
    }
    void SyncReadOnly() override
    {
        m_edit->setReadOnly(m_s->readOnly);
        m_edit->setMaxLength(m_s->limit > 0 ? m_s->limit : 32767);
    }

private:
    bool HoldsPath() const { return (m_s->style & ES_OEMCONVERT) != 0; }
    QLineEdit* m_edit;
    CString m_pathBytes;
    QString m_shownPath;
};

class TextEditPeer : public ControlPeer {
public:
    TextEditPeer(WndState* s, QPlainTextEdit* w) : ControlPeer(s, w), m_edit(w)
    {
        QObject::connect(w, &QPlainTextEdit::textChanged, this, [this]() {
            if (m_sync)
                return;
            const QString typed = m_edit->toPlainText().replace("\n", "\r\n");
            TakeTyped(FromQString(typed), typed);
        });
        SyncText();
        SyncReadOnly();
    }
    void SyncText() override
    {
        Guard g(this);
        if (ShowsTyped())
            return;
        QString t = ToQString(m_s->text);
        t.remove('\r');
        if (m_edit->toPlainText() != t) {
            TypedGone();
            m_edit->setPlainText(t);
        }
    }
    void SyncReadOnly() override { m_edit->setReadOnly(m_s->readOnly); }

private:
    QPlainTextEdit* m_edit;
};

class ButtonPeer : public ControlPeer {
public:
    ButtonPeer(WndState* s, QAbstractButton* w) : ControlPeer(s, w), m_button(w)
    {
        if (auto* pb = qobject_cast<QPushButton*>(w)) {
            pb->setAutoDefault(false);
            pb->setDefault((s->style & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
        }
        if (auto* cb = qobject_cast<QCheckBox*>(w))
            cb->setTristate((s->style & BS_TYPEMASK) == BS_AUTO3STATE || (s->style & BS_TYPEMASK) == BS_3STATE);
        if (auto* rb = qobject_cast<QRadioButton*>(w))
            rb->setAutoExclusive(false);
        // A push button reports going down at once (a click comes only with
        // the release, or 100 ms after a mnemonic). Going down where a
        // refusal stopped the action, it comes up again without a click.
        QObject::connect(w, &QAbstractButton::pressed, this, [this]() {
            if (m_sync)
                return;
            m_pressAction = UserActions();
            if (StoppedFor(m_s)) {
                Guard g(this);
                m_button->setDown(false);
                return;
            }
            UserPress(m_s);
        });
        // The state decides checking; Qt's own toggle is undone by SyncCheck.
        // The click belongs to the action its press began, which a refusal
        // may have stopped before a mnemonic's delayed click.
        QObject::connect(w, &QAbstractButton::clicked, this, [this]() {
            if (m_sync)
                return;
            SyncCheck();
            if (m_s->parent && m_s->parent->focus != m_s && UserActionStopped(m_s->parent, m_pressAction))
                return;
            UserClick(m_s);
        });
        SyncText();
        SyncCheck();
    }
    void SyncText() override { m_button->setText(ToQString(m_s->text)); }
    void SyncCheck() override
    {
        Guard g(this);
        if (auto* cb = qobject_cast<QCheckBox*>(m_button))
            cb->setCheckState(m_s->check == BST_CHECKED ? Qt::Checked
                              : m_s->check == BST_INDETERMINATE ? Qt::PartiallyChecked
                                                                : Qt::Unchecked);
        else if (m_button->isCheckable())
            m_button->setChecked(m_s->check != BST_UNCHECKED);
    }

private:
    QAbstractButton* m_button;
    unsigned long long m_pressAction = 0;  // the user action the last press came in
};

class ListPeer : public ControlPeer {
public:
    ListPeer(WndState* s, QListView* w)
        : ControlPeer(s, w), m_view(w), m_model(new ListModel(s)), m_delegate(new TabDelegate(s, w)),
          m_focusPolicy(w->focusPolicy())
    {
        m_model->setParent(w);
        w->setModel(m_model);
        // Every row has the widest row's size: a list of thousands lays out
        // at once, and a row wider than the list scrolls into view.
        w->setUniformItemSizes(true);
        w->setSelectionMode(QAbstractItemView::NoSelection);
        w->setEditTriggers(QAbstractItemView::NoEditTriggers);
        w->setItemDelegate(m_delegate);
        MeasureRows();
        SyncEnabled();
        QObject::connect(w, &QListView::pressed, this, [this](const QModelIndex& i) {
            if (!m_sync && i.isValid())
                UserSelect(m_s, i.row());
        });
        QObject::connect(w, &QListView::doubleClicked, this, [this](const QModelIndex& i) {
            if (!m_sync && i.isValid())
                UserDoubleClick(m_s, i.row());
        });
        QObject::connect(w->selectionModel(), &QItemSelectionModel::currentChanged, this,
                         [this](const QModelIndex& i) {
                             // Arrow keys move the selection of a single-selection list.
                             const bool multi = (m_s->style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
                             if (!m_sync && i.isValid() && !multi && i.row() != m_s->curSel &&
                                 QApplication::mouseButtons() == Qt::NoButton)
                                 UserSelect(m_s, i.row());
                         });
    }
    // A disabled list keeps its scroll bars: its rows cannot be chosen, but
    // every one can still be read.
    void SyncEnabled() override
    {
        if (!m_w)
            return;
        m_view->setEnabled(true);
        m_view->viewport()->setEnabled(m_s->enabled);
        m_view->setFocusPolicy(m_s->enabled ? m_focusPolicy : Qt::NoFocus);
        if (!m_s->enabled && m_view->hasFocus())
            m_view->clearFocus();
        m_view->viewport()->update();
    }
    // Rows change one at a time while a list fills; the view is told once,
    // when control returns to the event loop.
    void SyncItems() override
    {
        if (m_resetPending)
            return;
        m_resetPending = true;
        QMetaObject::invokeMethod(this, [this]() {
            m_resetPending = false;
            Guard g(this);
            MeasureRows();
            m_model->Reset();
            SyncSelection();
        }, Qt::QueuedConnection);
    }
    void SyncSelection() override
    {
        if (m_resetPending)
            return;  // the reset shows the selection too
        Guard g(this);
        const int count = static_cast<int>(m_s->items.size());
        if (m_s->curSel >= 0 && m_s->curSel < count) {
            m_view->setCurrentIndex(m_model->index(m_s->curSel));
        }
        if (m_s->topIndex > 0 && m_s->topIndex < count)
            m_view->scrollTo(m_model->index(m_s->topIndex), QAbstractItemView::PositionAtTop);
        m_view->viewport()->update();
    }

private:
    // A few pixels right of the widest text, as left of it.
    void MeasureRows() { m_delegate->SetRowWidth(WidestRow(m_s, m_view->font()) + 2); }

    QListView* m_view;
    ListModel* m_model;
    TabDelegate* m_delegate;
    Qt::FocusPolicy m_focusPolicy;
    bool m_resetPending = false;
};

// A drop-down list shows its rows in columns, closed and open, as a list
// box does, and opens wide enough for its widest row.
class Combo : public QComboBox {
public:
    explicit Combo(WndState* s, QWidget* parent) : QComboBox(parent), m_s(s) {}
    void showPopup() override
    {
        // Not for the click that took the focus from a refused field.
        if (StoppedFor(m_s))
            return;
        SendCloseUp();
        m_s->dropped = true;
        Notify(m_s, CBN_DROPDOWN);
        view()->setMinimumWidth(PopupWidth());
        QComboBox::showPopup();
    }
    // Qt hides the list before it reports the row chosen in it, at once
    // (Enter, F4, a click on a row). The close-up waits for that choice,
    // whose handlers read the chosen row, or else for the event loop
    // (Escape, a click outside).
    void hidePopup() override
    {
        QComboBox::hidePopup();
        if (!m_s->dropped)
            return;
        m_s->dropped = false;
        m_closeUpDue = true;
        QMetaObject::invokeMethod(this, [this]() { SendCloseUp(); }, Qt::QueuedConnection);
    }
    // Once for each time the list closed: true when the close-up is left to
    // the caller.
    bool TakeCloseUp() { return std::exchange(m_closeUpDue, false); }
    void SendCloseUp()
    {
        if (TakeCloseUp())
            Notify(m_s, CBN_CLOSEUP);
    }
    // Where the closed list shows its row, which it clips to.
    QRect TextField() const
    {
        QStyleOptionComboBox option;
        initStyleOption(&option);
        return TextField(option);
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        if (isEditable()) {
            QComboBox::paintEvent(e);
            return;
        }
        QStylePainter painter(this);
        QStyleOptionComboBox option;
        initStyleOption(&option);
        const QString text = option.currentText;
        option.currentText.clear();
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        painter.drawControl(QStyle::CE_ComboBoxLabel, option);
        const QRect field = TextField(option);
        painter.setClipRect(field);
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        // The style puts the text one pixel into the field, the rows put it
        // two: the first column stands where the style's text would.
        DrawTabbedText(painter, field.adjusted(-1, 0, 0, 0), text, m_s->tabStops);
    }

private:
    QRect TextField(const QStyleOptionComboBox& option) const
    {
        return style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    }
    int PopupWidth() const
    {
        const int widest = WidestRow(m_s, view()->font());
        const int scrollBar = count() > maxVisibleItems() ? style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
        // A few pixels right of the text, as left of it.
        return std::max(width(), widest + 4 + 2 * view()->frameWidth() + scrollBar);
    }
    WndState* m_s;
    bool m_closeUpDue = false;  // the list closed, its CBN_CLOSEUP not sent yet
};

class ComboPeer : public ControlPeer {
public:
    ComboPeer(WndState* s, Combo* w) : ControlPeer(s, w), m_combo(w)
    {
        const bool editable = (s->style & 0x3) != CBS_DROPDOWNLIST;
        w->setEditable(editable);
        if (editable) {
            auto* edit = new DropField<QLineEdit>(s, w);
            edit->setPalette(w->palette());
            w->setLineEdit(edit);
        }
        w->setInsertPolicy(QComboBox::NoInsert);
        w->setMaxVisibleItems(10);
        w->setItemDelegate(new TabDelegate(s, w));
        // A row chosen in the open list is the selection when the list is
        // said to be closed.
        QObject::connect(w, QOverload<int>::of(&QComboBox::activated), this, [this](int i) {
            if (m_sync)
                return;
            const bool closed = m_combo->TakeCloseUp();
            if (StoppedFor(m_s)) {
                SyncSelection();
            } else {
                m_s->curSel = i;
                m_s->text = i >= 0 ? m_s->items[static_cast<std::size_t>(i)] : CString();
                Notify(m_s, CBN_SELCHANGE);
                Notify(m_s, CBN_SELENDOK);
            }
            if (closed)
                Notify(m_s, CBN_CLOSEUP);
        });
        if (editable) {
            QObject::connect(w->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& t) {
                if (!m_sync)
                    TakeTyped(FromQString(t), t);
            });
        }
        SyncItems();
    }
    void SyncItems() override
    {
        Guard g(this);
        m_combo->clear();
        QStringList list;
        list.reserve(static_cast<qsizetype>(m_s->items.size()));
        for (const CString& item : m_s->items)
            list.append(ToQString(item));
        m_combo->addItems(list);
        SyncSelection();
    }
    void SyncSelection() override
    {
        Guard g(this);
        m_combo->setCurrentIndex(m_s->curSel);
        if (m_combo->isEditable())
            SetEditText();
    }
    void SyncText() override
    {
        Guard g(this);
        if (m_combo->isEditable())
            SetEditText();
        else
            m_combo->setCurrentIndex(m_s->curSel);
    }

private:
    void SetEditText()
    {
        if (ShowsTyped())
            return;
        TypedGone();
        m_combo->setEditText(ToQString(m_s->text));
        ShowFromStart(m_combo->lineEdit());
    }
    Combo* m_combo;
};

class ProgressPeer : public ControlPeer {
public:
    ProgressPeer(WndState* s, QProgressBar* w) : ControlPeer(s, w), m_bar(w)
    {
        w->setTextVisible(false);
        SyncProgress();
    }
    void SyncProgress() override
    {
        m_bar->setRange(std::min(m_s->lower, m_s->upper), std::max(m_s->lower, m_s->upper));
        m_bar->setValue(m_s->pos);
    }

private:
    QProgressBar* m_bar;
};

class DialogWidget : public QDialog {
public:
    DialogWidget(WndState* s, QWidget* parent) : QDialog(parent), m_s(s) {}
    // The user's input comes to the dialog's window before any of its
    // widgets, or Qt's focus handling, sees it: each key, button or wheel
    // going down, and each drop (dragged from another program, it brings
    // no key or button here), begins a user action there.
    void WatchInput()
    {
        if (QWindow* window = windowHandle())
            window->installEventFilter(this);
    }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == windowHandle()) {
            switch (e->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
            case QEvent::KeyPress:
            case QEvent::Wheel:
            case QEvent::Drop: BeginUserAction(); break;
            default: break;
            }
        }
        return QDialog::eventFilter(o, e);
    }
    void keyPressEvent(QKeyEvent* e) override
    {
        if (e->key() == Qt::Key_Escape) {
            UserEscape(m_s);
            return;
        }
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
            UserEnter(m_s);
            return;
        }
        QDialog::keyPressEvent(e);
    }
    void closeEvent(QCloseEvent* e) override
    {
        e->ignore();
        if (!m_closing)
            UserClose(m_s);
    }
    void reject() override { UserEscape(m_s); }
    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() != Qt::LeftButton) {
            QDialog::mousePressEvent(e);
            return;
        }
        UINT flags = MK_LBUTTON;
        if (e->modifiers() & Qt::ShiftModifier)
            flags |= MK_SHIFT;
        if (e->modifiers() & Qt::ControlModifier)
            flags |= MK_CONTROL;
        UserLButtonDown(m_s, CPoint(static_cast<int>(e->position().x()), static_cast<int>(e->position().y())), flags);
    }
    void paintEvent(QPaintEvent* e) override
    {
        QDialog::paintEvent(e);
        if (!m_s->canvas.isNull()) {
            QPainter p(this);
            p.drawImage(0, 0, m_s->canvas);
        }
    }
    bool m_closing = false;
    QEventLoop* m_loop = nullptr;

private:
    WndState* m_s;
};

class DialogPeer : public Peer {
public:
    DialogPeer(WndState* s, QWidget* parent) : m_s(s), m_dlg(new DialogWidget(s, parent))
    {
        m_dlg->setFont(DialogFont());
        m_dlg->setFixedSize(s->rect.Width(), s->rect.Height());
        m_dlg->setWindowFlag(Qt::WindowContextHelpButtonHint, false);
        SyncText();
    }
    ~DialogPeer() override
    {
        if (m_dlg) {
            m_dlg->m_closing = true;
            delete m_dlg.data();
        }
    }
    QWidget* Widget() override { return m_dlg; }
    DialogWidget* Dialog() { return m_dlg; }
    void SyncText() override
    {
        if (m_dlg)
            m_dlg->setWindowTitle(ToQString(m_s->text));
    }
    void SyncEnabled() override
    {
        if (m_dlg)
            m_dlg->setEnabled(m_s->enabled);
    }
    void SyncVisible() override
    {
        if (m_dlg)
            m_dlg->setVisible(m_s->visible);
    }
    void Repaint() override
    {
        if (m_dlg)
            m_dlg->update();
    }
    void Raise() override
    {
        if (m_dlg) {
            m_dlg->raise();
            m_dlg->activateWindow();
        }
    }

private:
    WndState* m_s;
    // Watched: a modeless dialog goes with the Qt window that is its parent.
    QPointer<DialogWidget> m_dlg;
};

QRect PixelRect(const CRect& r)
{
    return QRect(platform::gui::DluToPixelsX(r.left), platform::gui::DluToPixelsY(r.top),
                 platform::gui::DluToPixelsX(r.Width()), platform::gui::DluToPixelsY(r.Height()));
}

}  // namespace

void CreateDialogPeer(WndState* dialog, QWidget* parent)
{
    if (!parent)
        parent = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow();
    WatchDropTargets();
    auto peer = std::make_unique<DialogPeer>(dialog, parent);
    QWidget* host = peer->Widget();
    LabelPeer* pendingLabel = nullptr;  // a label with a mnemonic leads to the next control
    for (auto& c : dialog->children) {
        WndState* s = c.get();
        QRect r = PixelRect(s->rect);
        switch (s->kind) {
        case CtlKind::Static: {
            auto* w = new QLabel(host);
            w->setGeometry(r);
            auto label = std::make_unique<LabelPeer>(s, w);
            pendingLabel = s->text.Find('&') >= 0 ? label.get() : nullptr;
            s->peer = std::move(label);
            continue;
        }
        case CtlKind::GroupBox: {
            auto* w = new GroupFrame(host);
            w->setGeometry(r);
            w->lower();
            s->peer = std::make_unique<GroupPeer>(s, w);
            break;
        }
        case CtlKind::Edit:
            if (s->style & ES_MULTILINE) {
                auto* w = new DropField<QPlainTextEdit>(s, host);
                w->setGeometry(r);
                s->peer = std::make_unique<TextEditPeer>(s, w);
            } else {
                auto* w = new DropField<QLineEdit>(s, host);
                w->setGeometry(r);
                s->peer = std::make_unique<LineEditPeer>(s, w);
            }
            break;
        case CtlKind::PushButton: {
            auto* w = new QPushButton(host);
            w->setGeometry(r);
            s->peer = std::make_unique<ButtonPeer>(s, w);
            break;
        }
        case CtlKind::CheckBox: {
            auto* w = new QCheckBox(host);
            w->setGeometry(r);
            s->peer = std::make_unique<ButtonPeer>(s, w);
            break;
        }
        case CtlKind::Radio: {
            auto* w = new QRadioButton(host);
            w->setGeometry(r);
            s->peer = std::make_unique<ButtonPeer>(s, w);
            break;
        }
        case CtlKind::ListBox: {
            auto* w = new QListView(host);
            w->setGeometry(r);
            s->peer = std::make_unique<ListPeer>(s, w);
            break;
        }
        case CtlKind::ComboBox: {
            auto* w = new Combo(s, host);
            // A combo's height in the table includes its drop-down list.
            r.setHeight(std::min(r.height(), platform::gui::DluToPixelsY(14)));
            w->setGeometry(r);
            s->peer = std::make_unique<ComboPeer>(s, w);
            break;
        }
        case CtlKind::Progress: {
            auto* w = new QProgressBar(host);
            w->setGeometry(r);
            s->peer = std::make_unique<ProgressPeer>(s, w);
            break;
        }
        case CtlKind::Window: break;
        }
        if (pendingLabel && s->peer && CanTakeFocus(s))
            pendingLabel->SetBuddy(s->peer->Widget());
        pendingLabel = nullptr;
    }
    dialog->peer = std::move(peer);
}

bool GroupBoxFrame(WndState* box, CRect& inside, CRect& title)
{
    auto* w = box && box->peer ? dynamic_cast<GroupFrame*>(box->peer->Widget()) : nullptr;
    if (!w)
        return false;
    auto toCRect = [w](const QRect& r) {
        if (r.isEmpty())
            return CRect();
        const QRect d = r.translated(w->pos());
        return CRect(d.left(), d.top(), d.left() + d.width(), d.top() + d.height());
    };
    inside = toCRect(w->Inside());
    title = toCRect(w->TitleRect());
    return true;
}

bool ControlPixelRect(WndState* control, CRect& r)
{
    QWidget* w = control && control->peer ? control->peer->Widget() : nullptr;
    if (!w)
        return false;
    const QRect g = w->geometry();
    r = CRect(g.left(), g.top(), g.left() + g.width(), g.top() + g.height());
    return true;
}

namespace {
// The area a label draws its text in: inside its frame and, for a framed
// label, half an "x" in from the sides its text is aligned to, as QLabel
// lays it out.
QRect LabelTextArea(const QLabel* label)
{
    QRect area = label->contentsRect();
    int indent = label->indent();
    if (indent < 0 && label->frameWidth() > 0)
        indent = label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
    if (indent > 0) {
        const Qt::Alignment a = label->alignment();
        if (a & Qt::AlignLeft)
            area.setLeft(area.left() + indent);
        if (a & Qt::AlignRight)
            area.setRight(area.right() - indent);
        if (a & Qt::AlignTop)
            area.setTop(area.top() + indent);
        if (a & Qt::AlignBottom)
            area.setBottom(area.bottom() - indent);
    }
    return area;
}
}  // namespace

bool TextIsCut(WndState* control, CSize& needed, CSize& room)
{
    QWidget* w = control && control->peer ? control->peer->Widget() : nullptr;
    if (!w || !control->visible)
        return false;
    const QFontMetrics fm(w->font());
    QSize need, have;
    if (auto* box = dynamic_cast<GroupFrame*>(w)) {
        if (box->title().isEmpty())
            return false;
        const QRect title = box->TitleRect();
        need = QSize(title.left() + fm.size(Qt::TextHideMnemonic, box->title()).width() + 4, fm.height());
        have = box->size();
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
        if (label->text().isEmpty())
            return false;
        const QRect area = LabelTextArea(label);
        const int flags = Qt::TextWordWrap | (label->buddy() ? Qt::TextShowMnemonic : 0);
        need = fm.boundingRect(QRect(0, 0, std::max(area.width(), 1), 1 << 20), flags, label->text()).size();
        have = area.size();
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        if (button->text().isEmpty())
            return false;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QStyle::SubElement contents = qobject_cast<QPushButton*>(w)  ? QStyle::SE_PushButtonContents
                                            : qobject_cast<QCheckBox*>(w) ? QStyle::SE_CheckBoxContents
                                                                           : QStyle::SE_RadioButtonContents;
        have = w->style()->subElementRect(contents, &option, w).size();
        need = fm.size(Qt::TextShowMnemonic, button->text());
    } else if (auto* combo = dynamic_cast<Combo*>(w); combo && !combo->isEditable()) {
        // A drop-down list draws its row as a list box does, from a pixel
        // left of its field (see Combo::paintEvent).
        if (control->text.IsEmpty())
            return false;
        const QRect field = combo->TextField();
        need = QSize(RowMeasure(w->font()).Width(control->text, control->tabStops), field.height());
        have = QSize(field.width() + 1, field.height());
    } else {
        return false;
    }
    needed = CSize(need.width(), need.height());
    room = CSize(have.width(), have.height());
    return need.width() > have.width() || need.height() > have.height();
}

void ShowDialogPeer(WndState* dialog, bool modal)
{
    auto* peer = static_cast<DialogPeer*>(dialog->peer.get());
    if (!peer)
        return;
    peer->Dialog()->setModal(modal);
    peer->Dialog()->show();
    peer->Dialog()->WatchInput();
    if (dialog->focus && dialog->focus->peer)
        dialog->focus->peer->SyncFocus();
}

void HideDialogPeer(WndState* dialog)
{
    if (auto* peer = static_cast<DialogPeer*>(dialog->peer.get()))
        peer->Dialog()->hide();
}

void RunDialogLoop(WndState* dialog, const std::function<bool()>& ended)
{
    auto* peer = static_cast<DialogPeer*>(dialog->peer.get());
    if (!peer || ended())
        return;
    QEventLoop loop;
    peer->Dialog()->m_loop = &loop;
    ShowDialogPeer(dialog, true);
    if (!ended())
        loop.exec(QEventLoop::DialogExec);
    if (dialog->peer)
        peer->Dialog()->m_loop = nullptr;
}

void QuitDialogLoop(WndState* dialog)
{
    auto* peer = static_cast<DialogPeer*>(dialog->peer.get());
    if (!peer)
        return;
    peer->Dialog()->hide();
    if (peer->Dialog()->m_loop)
        peer->Dialog()->m_loop->quit();
}

}  // namespace platform::gui::detail
