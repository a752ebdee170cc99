// Fields checked as the focus leaves them, in Qt's own windows in an X server
// with a window manager, acted on with the real mouse and keyboard: whatever
// way the user leaves a refused field (a row, a radio button, a drop-down
// list, a field or a button clicked, a mnemonic, Tab, Shift+Tab, Enter), the
// refusal is said once, and the dialog stays as it was, the field keeping its
// text and the focus; each later action says it once again. Escape says
// nothing, and nothing is stored. Text dropped from another program is such
// an action too; but while the field holds the text refused, a drag onto
// another field is refused at once, with nothing said. However a drag ends,
// Qt is left holding no field as the drag's target, also where the program
// dragged from is a Qt text editor, which drags again after a copy.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QAbstractButton>
#include <QComboBox>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QProcess>
#include <QWidget>
#include <QtGui/private/qdnd_p.h>

#include "ScreenControls.h"
#include "ScreenDriver.h"
#include "WindowManager.h"
#include "app/QelDoc.h"
#include "observations/dialogs/EditTimingDlg.h"
#include "observations/dialogs/ObservationDialogIds.h"
#include "platform/gui/Afx.h"
#include "platform/gui/FieldLeave.h"
#include "platform/gui/WinApp.h"
#include "platform/gui/detail/WndState.h"
#include "registry/Eyepiece.h"
#include "registry/dialogs/telescopes/EyepiecesDlg.h"
#include "registry/dialogs/telescopes/TelescopeDialogIds.h"
#include "registry/dialogs/telescopes/TelescopeDlg.h"
#include "shared/SharedConstants.h"
#include "tests/registry/RegistryTestSupport.h"
#include "tests/support/DocumentFixture.h"

namespace {

using platform::gui::detail::CtlKind;
using platform::gui::detail::WndState;
using qel_test::Active;
using qel_test::ClickOn;
using qel_test::Control;
using qel_test::Focused;
using qel_test::FocusId;
using qel_test::RealInput;
using qel_test::ScreenDriver;
using qel_test::Widget;
using qel_test::WindowManager;

const CString kNumber = "Please enter a number.";

CString Refused(const char* field, const CString& rule) { return CString("\"") + field + "\": " + rule; }

void ClickRow(CDialog& d, UINT list, int row)
{
    auto* view = qobject_cast<QListView*>(Widget(d, list));
    RealInput::ClickAt(view->viewport()->mapToGlobal(view->visualRect(view->model()->index(row, 0)).center()));
}

// What the user sees of each control: its text, mark and row, in the
// program's state and in Qt's widget.
struct Shown {
    UINT id;
    CString text;
    int check;
    int row;
    int widgetRow;  // the list's current row in Qt's view
    bool widgetChecked;
    bool operator==(const Shown&) const = default;
};

std::vector<Shown> WhatIsShown(CDialog& d)
{
    std::vector<Shown> shown;
    for (const auto& c : d.GetState()->children) {
        Shown s{c->id, c->text, c->check, c->curSel, -1, false};
        QWidget* w = c->peer ? c->peer->Widget() : nullptr;
        if (auto* view = qobject_cast<QListView*>(w))
            s.widgetRow = view->currentIndex().row();
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            s.widgetChecked = button->isChecked();
        shown.push_back(s);
    }
    return shown;
}

// A drop-down list that opened, closed again so that the test goes on.
bool ClosedOpenDropDown(CDialog& d)
{
    bool open = false;
    for (const auto& c : d.GetState()->children)
        if (auto* combo = qobject_cast<QComboBox*>(c->peer ? c->peer->Widget() : nullptr);
            combo != nullptr && combo->view()->isVisible()) {
            combo->hidePopup();
            open = true;
        }
    return open;
}

// Handles events for a while.
void Pause(int milliseconds)
{
    QElapsedTimer waited;
    waited.start();
    ScreenDriver::WaitFor([&] { return waited.elapsed() >= milliseconds; });
}

// What the field's widget shows: a line edit, a multi-line edit or an
// editable combo box.
CString ShownText(CDialog& d, UINT id)
{
    QWidget* w = Widget(d, id);
    QString text;
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        text = edit->text();
    else if (auto* notes = qobject_cast<QPlainTextEdit*>(w))
        text = notes->toPlainText();
    else if (auto* box = qobject_cast<QComboBox*>(w))
        text = box->currentText();
    return CString(text.toLatin1().constData());
}

// Where the pointer rests on no window, so that no widget shows it hovering.
const QPoint kAway(4, 4);

// The widget of the field that shows the text and its caret: a combo box's
// line edit, a multi-line edit's viewport.
QWidget* TextArea(CDialog& d, UINT id)
{
    QWidget* w = Widget(d, id);
    if (auto* box = qobject_cast<QComboBox*>(w))
        return box->lineEdit();
    if (auto* notes = qobject_cast<QPlainTextEdit*>(w))
        return notes->viewport();
    return w;
}

// Where text dropped on the field goes to the end of its text.
QPoint EndOf(CDialog& d, UINT id)
{
    QWidget* w = TextArea(d, id);
    return w->mapToGlobal(QPoint(w->width() - 6, w->height() / 2));
}

// Whether the widget blinks a caret: its look changes while nothing happens.
bool Blinks(QWidget* w)
{
    const QImage first = w->grab().toImage();
    for (int i = 0; i < 15; ++i) {
        Pause(100);
        if (w->grab().toImage() != first)
            return true;
    }
    return false;
}

// How a drag ended for the program the text was dragged from: the action it
// was told of, and the text it still holds (a move takes it away).
struct DragEnd {
    int action = -1;
    QByteArray holds;
};

// The program text is dragged from: a window that drags its text at the
// press, or a Qt text editor that drags its selection once the pressed
// pointer moves, as an ordinary editor does.
enum class DragFrom { Label, Editor };

// The widget Qt sends the drag to, from its entry until it leaves or drops,
// which Qt's drag manager keeps as a plain pointer: outside a drag, none.
QObject* HeldDropTarget() { return QDragManager::self()->currentTarget(); }

// Lets Qt forget a target a failed test left it, which would take the later
// tests down with it once its dialog is gone.
void ForgetDropTarget() { QDragManager::self()->setCurrentTarget(nullptr, true); }

// Text dragged from another program, a process of its own, with the real
// mouse: pressed on that program's window, moved in steps that both
// programs see onto points of the screen, released. The drop comes by XDND,
// with no key or button at the dialog's window. The program goes once the
// drag is released, whatever it is doing then.
class TextDrag {
public:
    TextDrag(const char* text, DragFrom kind)
    {
        m_source.start(QEL_TEXT_DRAG_SOURCE,
                       kind == DragFrom::Editor ? QStringList{"--editor", text} : QStringList{text});
        EXPECT_TRUE(ScreenDriver::WaitFor([&] {
            Read();
            return !m_from.isNull();
        })) << "the program to drag from never showed";
        m_at = m_from;
    }
    ~TextDrag()
    {
        m_source.terminate();
        if (!m_source.waitForFinished(5000)) {
            m_source.kill();
            m_source.waitForFinished(5000);
        }
    }
    // The first move presses on the program's window.
    void MoveTo(QPoint to)
    {
        if (m_from.isNull())
            return;
        if (!m_pressed) {
            RealInput::MoveTo(m_from);
            RealInput::Press();
            m_pressed = true;
            Pause(100);
        }
        const QPoint from = m_at;
        const int steps = 8;
        for (int step = 1; step <= steps; ++step) {
            RealInput::MoveTo(from + (to - from) * step / steps);
            Pause(step == steps ? 300 : 60);
        }
        m_at = to;
    }
    // Released where the pointer is: how the drag ended for the program.
    DragEnd Release()
    {
        if (!m_pressed)
            return m_end;
        RealInput::Release();
        m_pressed = false;
        EXPECT_TRUE(ScreenDriver::WaitFor([&] {
            Read();
            return m_dropped;
        })) << "the drag never ended";
        return m_end;
    }

private:
    void Read()
    {
        while (m_source.canReadLine()) {
            const QList<QByteArray> words = m_source.readLine().trimmed().split(' ');
            if (words.size() == 3 && words[0] == "ready")
                m_from = QPoint(words[1].toInt(), words[2].toInt());
            if (words.size() >= 2 && words[0] == "dropped" && !m_dropped) {
                m_dropped = true;
                m_end = {words[1].toInt(), words.value(2)};
            }
        }
    }

    QProcess m_source;
    QPoint m_from, m_at;
    bool m_pressed = false;
    bool m_dropped = false;
    DragEnd m_end;
};

// A way of leaving the field: real input to the dialog.
struct Way {
    const char* name;
    std::function<void(CDialog&)> leave;
};

Way Click(const char* name, UINT id)
{
    return {name, [id](CDialog& d) { ClickOn(d, id); }};
}

Way Keys(const char* keys)
{
    return {keys, [keys](CDialog& d) { RealInput::Key(keys); }};
}

Way Row(const char* name, UINT list, int row)
{
    return {name, [list, row](CDialog& d) { ClickRow(d, list, row); }};
}

constexpr UINT kDropsDialog = 9870;
constexpr UINT kChecked = 9871;  // checked as it is left
constexpr UINT kNotes = 9872;
constexpr UINT kChoice = 9873;
constexpr UINT kReadOnly = 9874;

// A checked field beside the other kinds of field text is dropped on: a
// multi-line edit, an editable combo box and a read-only field.
class CDropsDlg : public CDialog {
public:
    CDropsDlg() : CDialog(kDropsDialog) { MapNotify(kChecked, EN_KILLFOCUS, &CDropsDlg::OnKillfocusChecked); }

protected:
    void OnBuildTemplate(CDialogTemplate& t) override
    {
        t.Caption("Drops").Size(200, 110);
        t.LText("Number:", IDC_STATIC, 7, 9, 40, 8);
        t.EditText(kChecked, 50, 7, 40, 12);
        t.EditText(kNotes, 50, 25, 100, 30, ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL);
        t.ComboBox(kChoice, 50, 61, 100, 60, CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP);
        t.EditText(kReadOnly, 50, 78, 95, 12, ES_AUTOHSCROLL | ES_READONLY);
        t.PushButton("Cancel", IDCANCEL, 148, 92, 45, 14);
    }
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Text(pDX, kChecked, m_number);
        DDX_Text(pDX, kNotes, m_notes);
        DDX_CBString(pDX, kChoice, m_choice);
        DDX_Text(pDX, kReadOnly, m_readOnly);
    }

private:
    void OnKillfocusChecked() { m_leave.Take(*this); }
    double m_number = 1;
    CString m_notes = "notes";
    CString m_choice = "choice";
    CString m_readOnly = "read only";
    CFieldLeave m_leave;
};

class FieldLeaveScreenTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        platform::gui::EnsureApplication();
        windowManager = new WindowManager;
    }
    static void TearDownTestSuite()
    {
        delete windowManager;
        windowManager = nullptr;
    }

    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "real windows in an X server only";
        ASSERT_TRUE(windowManager->Ready()) << "openbox did not start";
        platform::gui::SetUiDriver(&screen);
        setup = doc_fixture::AddSetup(doc);
        doc_fixture::AddTelescope(doc, setup.observer, "30 cm Newton", "Newton", 30.0f);
        doc_fixture::AddTimingMethod(doc, setup.observer, g_strCCD);
        doc_fixture::RebuildCombinations(doc);
        for (double focal : {25.0, 9.0}) {
            auto* e = new CEyepiece;
            e->m_strType = "Ortho";
            e->m_dFocalLength = focal;
            e->m_dFieldOfView = 40.0;
            e->m_strBarrel = "1.25\"";
            e->m_strLine = focal == 25.0 ? "Ortho\t25 mm" : "Ortho\t9 mm";
            setup.telescope->m_eyepieces.AddTail(e);
        }
        CObservation* o = doc_fixture::AddObservation(doc, setup);
        doc.m_observations.m_pCurrent = o;
        doc.m_observations.m_nCurrent = 0;
    }
    void TearDown() override
    {
        platform::gui::SetUiDriver(nullptr);
        if (HeldDropTarget() != nullptr) {
            ADD_FAILURE() << "Qt still holds a drop target";
            ForgetDropTarget();
        }
    }

    std::vector<BYTE> Saved()
    {
        return registry_test::Store([this](CArchive& ar) { doc.Serialize(ar); });
    }

    // Types the text into the field as the user does: a click into it, all
    // of it selected, the keys.
    static void EnterText(CDialog& d, UINT field, const char* text)
    {
        ClickOn(d, field);
        ASSERT_TRUE(ScreenDriver::WaitFor([&] { return Focused(d, field); })) << "the field never got the focus";
        RealInput::Key("ctrl+a");
        RealInput::Type(text);
        ASSERT_TRUE(ScreenDriver::WaitFor([&] { return Control(d, field)->text == text; })) << text;
    }

    // Each way of leaving the field that `toLeave` puts the focus on (after
    // the field holding the refused text has got it): the message once, the
    // dialog as it was with the focus on the refused field. Escape ends.
    void LeaveEachWay(CDialog& d, UINT refused, const std::function<void(CDialog&)>& toLeave,
                      const CString& message, const std::vector<Way>& ways)
    {
        for (const Way& way : ways) {
            SCOPED_TRACE(way.name);
            toLeave(d);
            ASSERT_TRUE(ScreenDriver::WaitFor([&] { return Active(d); }));
            const std::vector<Shown> before = WhatIsShown(d);
            const std::size_t said = screen.Said().size();
            way.leave(d);
            ASSERT_TRUE(ScreenDriver::WaitFor([&] { return screen.Said().size() > said; })) << "no refusal";
            screen.Settle();
            EXPECT_FALSE(ClosedOpenDropDown(d)) << "a drop-down list opened";
            EXPECT_EQ(screen.Said().size(), said + 1) << "the refusal once";
            EXPECT_EQ(screen.Said().back(), message);
            EXPECT_TRUE(ScreenDriver::WaitFor([&] { return Focused(d, refused); }))
                << "the focus is on " << FocusId(d);
            EXPECT_TRUE(WhatIsShown(d) == before) << "the dialog changed";
            ASSERT_FALSE(d.IsEnded());
        }
        const std::size_t said = screen.Said().size();
        RealInput::Key("Escape");
        EXPECT_TRUE(ScreenDriver::WaitFor([&] { return d.IsEnded() != FALSE; })) << "Escape did not close";
        screen.Settle();
        EXPECT_EQ(screen.Said().size(), said) << "Escape checks nothing";
    }

    static void Nothing(CDialog&) {}

    // The field clicked, which the field with the text refused leaves: the
    // refusal said.
    void ClickForRefusal(CDialog& d, UINT field)
    {
        const std::size_t said = screen.Said().size();
        ClickOn(d, field);
        ASSERT_TRUE(ScreenDriver::WaitFor([&] { return screen.Said().size() > said; })) << "no refusal";
        screen.Settle();
    }

    // Empties the field with the keys, as EnterText types into it.
    static void Empty(CDialog& d, UINT field)
    {
        ClickOn(d, field);
        ASSERT_TRUE(ScreenDriver::WaitFor([&] { return Focused(d, field); })) << "the field never got the focus";
        RealInput::Key("ctrl+a");
        RealInput::Key("BackSpace");
        ASSERT_TRUE(ScreenDriver::WaitFor([&] { return Control(d, field)->text.IsEmpty(); }));
    }

    // Text dragged onto the point of the screen and dropped there (see
    // TextDrag).
    DragEnd DropText(const char* text, QPoint at, DragFrom kind = DragFrom::Label)
    {
        TextDrag drag(text, kind);
        drag.MoveTo(at);
        const DragEnd end = drag.Release();
        screen.Settle();
        return end;
    }

    static inline WindowManager* windowManager = nullptr;
    ScreenDriver screen;
    CQelDoc doc;
    doc_fixture::ObserverSetup setup{};
};

TEST_F(FieldLeaveScreenTest, TelescopeApertureRefusedOnceHoweverItIsLeft)
{
    const std::vector<BYTE> before = Saved();
    screen.ExpectDialog(IDD_TELESCOPE, [&](CDialog& d) {
        ASSERT_TRUE(ScreenDriver::WaitFor([&] { return Active(d); })) << "the dialog never got the focus";
        EnterText(d, IDC_TEL_APERTURE, "1O");
        LeaveEachWay(d, IDC_TEL_APERTURE, Nothing, Refused("Aperture", kNumber),
                     {Row("another row clicked", IDC_TEL_LIST, 1), Click("Guidescope clicked", IDC_TEL_GUIDESCOPE),
                      Keys("alt+g"), Keys("alt+t"), Click("Type clicked", IDC_TEL_TYPE),
                      Click("Focal Length clicked", IDC_TEL_FOCAL_LENGTH), Click("Add clicked", IDC_LIST_ADD),
                      Keys("alt+u"), Click("OK clicked", IDOK), Keys("Tab"), Keys("shift+Tab"), Keys("Return")});
    });
    EditTelescopesInDialog(doc);
    EXPECT_TRUE(Saved() == before);
}

TEST_F(FieldLeaveScreenTest, EyepieceFocalLengthRefusedOnceHoweverItIsLeft)
{
    const std::vector<BYTE> before = Saved();
    screen.ExpectDialog(IDD_EYEPIECES, [&](CDialog& d) {
        ASSERT_TRUE(ScreenDriver::WaitFor([&] { return Active(d); })) << "the dialog never got the focus";
        EnterText(d, IDC_EYE_FOCAL_LENGTH, "abc");
        LeaveEachWay(d, IDC_EYE_FOCAL_LENGTH, Nothing, Refused("Focal Length", kNumber),
                     {Row("the other row clicked", IDC_EYE_LIST, 1), Click("Type clicked", IDC_EYE_TYPE),
                      Click("Barrel Diameter clicked", IDC_PART_BARREL), Click("Update clicked", IDC_LIST_UPDATE),
                      Keys("Tab"), Keys("Return")});
    });
    CTelescope* telescope = setup.telescope;
    CEyepiecesDlg dlg;
    dlg.m_pEyepieces = &telescope->m_eyepieces;
    dlg.m_pDoc = &doc;
    dlg.m_pTelescope = telescope;
    dlg.m_strTelescope = telescope->m_strDescription;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(Saved() == before);
}

// The personal equation reads every field as it is left: the seconds are
// refused, and get the focus.
TEST_F(FieldLeaveScreenTest, EditTimingPersonalEquationLeftWithRefusedSecondsSaysItOnce)
{
    const std::vector<BYTE> before = Saved();
    screen.ExpectDialog(IDD_EDIT_TIMING, [&](CDialog& d) {
        ASSERT_TRUE(ScreenDriver::WaitFor([&] { return Active(d); })) << "the dialog never got the focus";
        EnterText(d, IDC_ET_SECONDS, "abc");
        // From the seconds over the time zone to the personal equation.
        const auto toPersonalEquation = [](CDialog& d) {
            RealInput::Key("Tab");
            RealInput::Key("Tab");
            ASSERT_TRUE(ScreenDriver::WaitFor([&] { return Focused(d, IDC_ET_PERSONAL_EQUATION); }));
        };
        LeaveEachWay(d, IDC_ET_SECONDS, toPersonalEquation, Refused("Time (hh mm ss.s)", kNumber),
                     {Row("a Timing Methods row clicked", IDC_ET_METHODS, 1),
                      Click("Certainty clicked", IDC_ET_CERTAINTY), Keys("Tab")});
    });
    CEditTimingDlg dlg;
    dlg.m_pDoc = &doc;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(Saved() == before);
}

// A drop after a refusal is an action of its own, as a key is: the refused
// field mended by a drop, text dropped on another field goes in there.
TEST_F(FieldLeaveScreenTest, TextDroppedAfterARefusalIsTakenAsTypedKeysAre)
{
    screen.ExpectDialog(IDD_TELESCOPE, [&](CDialog& d) {
        ASSERT_TRUE(ScreenDriver::WaitFor([&] { return Active(d); })) << "the dialog never got the focus";
        Empty(d, IDC_TEL_APERTURE);
        const std::size_t said = screen.Said().size();
        ClickOn(d, IDC_TEL_FOCAL_LENGTH);
        ASSERT_TRUE(ScreenDriver::WaitFor([&] { return screen.Said().size() > said; })) << "no refusal";
        screen.Settle();
        ASSERT_TRUE(ScreenDriver::WaitFor([&] { return Focused(d, IDC_TEL_APERTURE); }));

        // On the field with the focus the text moves, as Qt moves it.
        const DragEnd mended = DropText("150", EndOf(d, IDC_TEL_APERTURE));
        EXPECT_EQ(mended.action, Qt::MoveAction);
        EXPECT_EQ(mended.holds, QByteArray());
        EXPECT_EQ(Control(d, IDC_TEL_APERTURE)->text, CString("150"));
        const DragEnd taken = DropText("2", EndOf(d, IDC_TEL_FOCAL_LENGTH));
        EXPECT_EQ(taken.action, Qt::CopyAction);
        EXPECT_EQ(taken.holds, QByteArray("2"));
        EXPECT_EQ(Control(d, IDC_TEL_FOCAL_LENGTH)->text, CString("1202"));
        EXPECT_EQ(ShownText(d, IDC_TEL_FOCAL_LENGTH), CString("1202"));
        EXPECT_EQ(FocusId(d), IDC_TEL_FOCAL_LENGTH);
        EXPECT_EQ(screen.Said().size(), said + 1) << "the first refusal only";
        d.EndDialog(IDCANCEL);
    });
    EditTelescopesInDialog(doc);
}

// Text dropped on a field that has not the focus goes in as typed keys do
// after a click there: the focused field is left first, and what the field
// then holds is what it shows. A refusal as it is left drops nothing. Either
// way the text is only copied: whether the drop is taken is not known until
// the drop, and the other program has taken its answer from the drag before.
TEST_F(FieldLeaveScreenTest, TextDroppedOnAnotherFieldIsWhatTheFieldShows)
{
    struct Case {
        const char* name;
        bool apertureEmptied;
        const char* focalLength;  // the field's text after the drop
        UINT focus;
        std::size_t refusals;
    };
    for (const Case& c : {Case{"aperture kept", false, "1202", IDC_TEL_FOCAL_LENGTH, 0},
                          Case{"aperture emptied", true, "120", IDC_TEL_APERTURE, 1}}) {
        SCOPED_TRACE(c.name);
        screen.ExpectDialog(IDD_TELESCOPE, [&](CDialog& d) {
            ASSERT_TRUE(ScreenDriver::WaitFor([&] { return Active(d); })) << "the dialog never got the focus";
            if (c.apertureEmptied) {
                Empty(d, IDC_TEL_APERTURE);
            } else {
                ClickOn(d, IDC_TEL_APERTURE);
                ASSERT_TRUE(ScreenDriver::WaitFor([&] { return Focused(d, IDC_TEL_APERTURE); }));
            }
            const std::size_t said = screen.Said().size();
            const DragEnd end = DropText("2", EndOf(d, IDC_TEL_FOCAL_LENGTH));
            EXPECT_EQ(end.action, Qt::CopyAction);
            EXPECT_EQ(end.holds, QByteArray("2"));
            EXPECT_EQ(Control(d, IDC_TEL_FOCAL_LENGTH)->text, CString(c.focalLength));
            EXPECT_EQ(ShownText(d, IDC_TEL_FOCAL_LENGTH), CString(c.focalLength));
            EXPECT_EQ(FocusId(d), c.focus);
            EXPECT_EQ(screen.Said().size(), said + c.refusals);
            d.EndDialog(IDCANCEL);
        });
        EditTelescopesInDialog(doc);
    }
}

// After a refusal the keys go to the refused field, and only it shows a
// caret: not the field the click that left it was aimed at.
TEST_F(FieldLeaveScreenTest, OnlyTheRefusedFieldShowsACaret)
{
    screen.ExpectDialog(IDD_TELESCOPE, [&](CDialog& d) {
        ASSERT_TRUE(ScreenDriver::WaitFor([&] { return Active(d); })) << "the dialog never got the focus";
        EnterText(d, IDC_TEL_APERTURE, "1O");
        const std::size_t said = screen.Said().size();
        ClickOn(d, IDC_TEL_FOCAL_LENGTH);
        ASSERT_TRUE(ScreenDriver::WaitFor([&] { return screen.Said().size() > said; })) << "no refusal";
        screen.Settle();
        ASSERT_TRUE(ScreenDriver::WaitFor([&] { return Focused(d, IDC_TEL_APERTURE); }));
        EXPECT_TRUE(Blinks(Widget(d, IDC_TEL_APERTURE))) << "the refused field shows no caret";
        EXPECT_FALSE(Blinks(Widget(d, IDC_TEL_FOCAL_LENGTH))) << "the clicked field blinks a caret";
        d.EndDialog(IDCANCEL);
    });
    EditTelescopesInDialog(doc);
}

// A drop the check of the field left refuses leaves the text with the
// program it was dragged from, whatever field it was dropped on. Where the
// refusal was said before and the field still holds the text refused, the
// drag is refused at once: the program is told nothing was dropped, and
// nothing is said again. Where the refusal is first said at the drop, the
// program has been told of a copy. Either way the field dropped on shows
// no caret, while the refusal is up and after: only the refused field,
// which takes the keys, does.
TEST_F(FieldLeaveScreenTest, TextDroppedWhereTheFieldLeftRefusesStaysWithItsProgram)
{
    struct Target {
        const char* name;
        UINT dialog, refused, field;
        CString message;
        std::function<void()> open;
    };
    const auto drops = [] {
        CDropsDlg dlg;
        dlg.DoModal();
    };
    const Target targets[] = {
        {"a line edit", IDD_TELESCOPE, IDC_TEL_APERTURE, IDC_TEL_FOCAL_LENGTH, Refused("Aperture", kNumber),
         [this] { EditTelescopesInDialog(doc); }},
        {"a multi-line edit", kDropsDialog, kChecked, kNotes, Refused("Number", kNumber), drops},
        {"an editable combo box", kDropsDialog, kChecked, kChoice, Refused("Number", kNumber), drops},
    };
    for (const Target& t : targets) {
        for (const bool saidBefore : {true, false}) {
            SCOPED_TRACE(std::string(t.name) + (saidBefore ? ", refusal said before" : ", refusal said at the drop"));
            screen.ExpectDialog(t.dialog, [&](CDialog& d) {
                ASSERT_TRUE(ScreenDriver::WaitFor([&] { return Active(d); })) << "the dialog never got the focus";
                EnterText(d, t.refused, "1O");
                const std::size_t said = screen.Said().size();
                if (saidBefore) {
                    ClickOn(d, t.field);
                    ASSERT_TRUE(ScreenDriver::WaitFor([&] { return screen.Said().size() > said; })) << "no refusal";
                    screen.Settle();
                }
                RealInput::MoveTo(kAway);
                ASSERT_TRUE(ScreenDriver::WaitFor([&] { return Focused(d, t.refused); }));
                const CString text = Control(d, t.field)->text;
                const QImage look = TextArea(d, t.field)->grab().toImage();

                QImage behindBox = look;
                screen.BeforeEachBox([&] { behindBox = TextArea(d, t.field)->grab().toImage(); });
                const DragEnd end = DropText("2", EndOf(d, t.field));
                screen.BeforeEachBox(nullptr);
                EXPECT_TRUE(behindBox == look) << "the field dropped on shows a caret behind the refusal";
                EXPECT_EQ(end.action, saidBefore ? Qt::IgnoreAction : Qt::CopyAction);
                EXPECT_EQ(end.holds, QByteArray("2"));
                EXPECT_EQ(screen.Said().size(), said + 1) << "the refusal once";
                EXPECT_EQ(screen.Said().back(), t.message);
                EXPECT_EQ(Control(d, t.field)->text, text);
                EXPECT_EQ(ShownText(d, t.field), text);
                RealInput::MoveTo(kAway);
                EXPECT_TRUE(ScreenDriver::WaitFor([&] { return Focused(d, t.refused); }))
                    << "the focus is on " << FocusId(d);
                EXPECT_TRUE(Blinks(Widget(d, t.refused))) << "the refused field shows no caret";
                EXPECT_TRUE(TextArea(d, t.field)->grab().toImage() == look) << "the field dropped on shows a caret";
                d.EndDialog(IDCANCEL);
            });
            t.open();
        }
    }
}

// Qt sends a drag to the widget that took its entry until the drag leaves
// it or drops, and keeps that widget as a plain pointer. However the drag
// ends, Qt holds no field after it. Dragged from a Qt text editor: told of a
// copy, or of nothing, it keeps its selection and drags it again at once,
// with no button held; that drag takes no field.
TEST_F(FieldLeaveScreenTest, EachDragLeavesQtHoldingNoField)
{
    const auto inList = [](CDialog& d) { ClickRow(d, IDC_TEL_LIST, 0); };
    const auto inFocalLength = [](CDialog& d) {
        ClickOn(d, IDC_TEL_FOCAL_LENGTH);
        ASSERT_TRUE(ScreenDriver::WaitFor([&] { return Focused(d, IDC_TEL_FOCAL_LENGTH); }));
    };
    const auto apertureEmptied = [](CDialog& d) { Empty(d, IDC_TEL_APERTURE); };
    const auto refusalStanding = [this](CDialog& d) {
        Empty(d, IDC_TEL_APERTURE);
        ClickForRefusal(d, IDC_TEL_FOCAL_LENGTH);
    };
    struct Case {
        const char* name;
        std::function<void(CDialog&)> before;
        bool releasedAway;  // dragged over Focal Length and on to no window
        int action;
        const char* holds;
        const char* focalLength;
        std::size_t refusals;  // said from the drag on
    };
    const Case cases[] = {
        {"a copied drop", inList, false, Qt::CopyAction, "2", "1202", 0},
        {"a drop on the field with the focus", inFocalLength, false, Qt::MoveAction, "", "1202", 0},
        {"a drop refused at the drop", apertureEmptied, false, Qt::CopyAction, "2", "120", 1},
        {"a drop refused while a refusal stands", refusalStanding, false, Qt::IgnoreAction, "2", "120", 0},
        {"a drag that passes over a field", inList, true, Qt::IgnoreAction, "2", "120", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        screen.ExpectDialog(IDD_TELESCOPE, [&](CDialog& d) {
            ASSERT_TRUE(ScreenDriver::WaitFor([&] { return Active(d); })) << "the dialog never got the focus";
            c.before(d);
            const std::size_t said = screen.Said().size();
            TextDrag drag("2", DragFrom::Editor);
            drag.MoveTo(EndOf(d, IDC_TEL_FOCAL_LENGTH));
            if (c.releasedAway)
                drag.MoveTo(kAway);
            const DragEnd end = drag.Release();
            screen.Settle();
            EXPECT_EQ(end.action, c.action);
            EXPECT_EQ(end.holds, QByteArray(c.holds));
            EXPECT_EQ(Control(d, IDC_TEL_FOCAL_LENGTH)->text, CString(c.focalLength));
            EXPECT_EQ(screen.Said().size(), said + c.refusals);
            EXPECT_EQ(HeldDropTarget(), nullptr) << "Qt holds a field after the drag";
            ForgetDropTarget();
            d.EndDialog(IDCANCEL);
        });
        EditTelescopesInDialog(doc);
    }
}

// The sequences that took a field of a closed dialog for the drop target:
// text copied from an editor into Telescope, Telescope cancelled, then a
// drag that no field takes, after a refusal or over a read-only field.
TEST_F(FieldLeaveScreenTest, ADragAfterACopiedDropInAClosedDialogReachesNoField)
{
    for (const bool overReadOnly : {false, true}) {
        SCOPED_TRACE(overReadOnly ? "over a read-only field" : "after a refusal");
        screen.ExpectDialog(IDD_TELESCOPE, [&](CDialog& d) {
            ASSERT_TRUE(ScreenDriver::WaitFor([&] { return Active(d); })) << "the dialog never got the focus";
            ClickRow(d, IDC_TEL_LIST, 0);
            EXPECT_EQ(DropText("2", EndOf(d, IDC_TEL_FOCAL_LENGTH), DragFrom::Editor).action, Qt::CopyAction);
            d.EndDialog(IDCANCEL);
        });
        EditTelescopesInDialog(doc);
        EXPECT_EQ(HeldDropTarget(), nullptr) << "Qt holds a field of the dialog gone";
        ForgetDropTarget();

        // Refused, the text stays with the editor; the field is as it was.
        const auto refusedOnto = [this](CDialog& d, UINT field, std::size_t said) {
            const CString text = Control(d, field)->text;
            const DragEnd end = DropText("7", EndOf(d, field), DragFrom::Editor);
            EXPECT_EQ(end.action, Qt::IgnoreAction);
            EXPECT_EQ(end.holds, QByteArray("7"));
            EXPECT_EQ(Control(d, field)->text, text);
            EXPECT_EQ(ShownText(d, field), text);
            EXPECT_EQ(screen.Said().size(), said);
            d.EndDialog(IDCANCEL);
        };
        if (overReadOnly) {
            screen.ExpectDialog(kDropsDialog, [&](CDialog& d) {
                ASSERT_TRUE(ScreenDriver::WaitFor([&] { return Active(d); })) << "the dialog never got the focus";
                refusedOnto(d, kReadOnly, screen.Said().size());
            });
            CDropsDlg dlg;
            dlg.DoModal();
        } else {
            screen.ExpectDialog(IDD_TELESCOPE, [&](CDialog& d) {
                ASSERT_TRUE(ScreenDriver::WaitFor([&] { return Active(d); })) << "the dialog never got the focus";
                EnterText(d, IDC_TEL_APERTURE, "abc");
                const std::size_t said = screen.Said().size();
                ClickForRefusal(d, IDC_TEL_FOCAL_LENGTH);
                refusedOnto(d, IDC_TEL_SECONDARY, said + 1);
            });
            EditTelescopesInDialog(doc);
        }
    }
}

// A dialog that closes while a drag is over one of its fields (the program
// dragged from may quit during a drag and never say it left): Qt is made to
// forget the field before it goes.
TEST_F(FieldLeaveScreenTest, ADialogClosedDuringADragLeavesQtHoldingNoField)
{
    std::unique_ptr<TextDrag> drag;
    screen.ExpectDialog(IDD_TELESCOPE, [&](CDialog& d) {
        ASSERT_TRUE(ScreenDriver::WaitFor([&] { return Active(d); })) << "the dialog never got the focus";
        ClickRow(d, IDC_TEL_LIST, 0);
        drag = std::make_unique<TextDrag>("2", DragFrom::Label);
        drag->MoveTo(EndOf(d, IDC_TEL_FOCAL_LENGTH));
        EXPECT_EQ(HeldDropTarget(), Widget(d, IDC_TEL_FOCAL_LENGTH)) << "the drag is not over Focal Length";
        d.EndDialog(IDCANCEL);
    });
    EditTelescopesInDialog(doc);
    EXPECT_EQ(HeldDropTarget(), nullptr) << "Qt holds a field of the dialog gone";
    ForgetDropTarget();
    ASSERT_TRUE(drag);
    drag->MoveTo(kAway);
    const DragEnd end = drag->Release();
    EXPECT_EQ(end.action, Qt::IgnoreAction);
    EXPECT_EQ(end.holds, QByteArray("2"));
}

// A multi-line field text was copied into shows no caret once the focus has
// left it, and with the focus again its own caret, which blinks where the
// keys go: no drop caret stays behind.
TEST_F(FieldLeaveScreenTest, AMultiLineFieldCopiedIntoKeepsNoDropCaret)
{
    screen.ExpectDialog(kDropsDialog, [&](CDialog& d) {
        ASSERT_TRUE(ScreenDriver::WaitFor([&] { return Active(d); })) << "the dialog never got the focus";
        ClickOn(d, kChecked);
        ASSERT_TRUE(ScreenDriver::WaitFor([&] { return Focused(d, kChecked); }));
        RealInput::MoveTo(kAway);
        const QImage unfocused = TextArea(d, kNotes)->grab().toImage();

        const DragEnd end = DropText("x", EndOf(d, kNotes), DragFrom::Editor);
        EXPECT_EQ(end.action, Qt::CopyAction);
        EXPECT_EQ(end.holds, QByteArray("x"));
        EXPECT_EQ(Control(d, kNotes)->text, CString("notesx"));
        ASSERT_TRUE(ScreenDriver::WaitFor([&] { return Focused(d, kNotes); }));
        ClickOn(d, kChecked);
        ASSERT_TRUE(ScreenDriver::WaitFor([&] { return Focused(d, kChecked); }));
        RealInput::MoveTo(kAway);
        d.SetDlgItemText(kNotes, "notes");
        EXPECT_TRUE(TextArea(d, kNotes)->grab().toImage() == unfocused) << "the field left shows a caret";

        ClickOn(d, kNotes);
        ASSERT_TRUE(ScreenDriver::WaitFor([&] { return Focused(d, kNotes); }));
        RealInput::MoveTo(kAway);
        EXPECT_TRUE(Blinks(TextArea(d, kNotes))) << "the field shows no caret of its own";
        d.EndDialog(IDCANCEL);
    });
    CDropsDlg dlg;
    dlg.DoModal();
}

}  // namespace
