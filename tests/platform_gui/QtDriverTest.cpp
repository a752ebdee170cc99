#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "GuiTestSupport.h"
#include "platform/gui/Afx.h"
#include "platform/gui/QtUiDriver.h"
#include "platform/gui/demo/DemoDlg.h"
#include "platform/gui/demo/DemoResources.h"
#include "tests/support/ModalAnswer.h"

namespace {

class QtDriverTest : public QtDriverGuiTest {
protected:
    template <class W>
    static W* Find()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* x = qobject_cast<W*>(w); x && x->isVisible())
                return x;
        return nullptr;
    }
};

class CTickWnd : public CWnd {
public:
    void Create() { CreateOwnState(); }
    void OnTimer(UINT_PTR) override
    {
        ++m_ticks;
        if (m_bShow) {
            m_bShow = false;  // cleared before the box, as the console does
            m_nAnswer = AfxMessageBox("An occultation is about to occur. Get ready to time the event!");
            m_nTicksWhileOpen = m_ticks - 1;
        }
    }
    int m_ticks = 0;
    int m_nTicksWhileOpen = 0;
    int m_nAnswer = 0;
    bool m_bShow = true;
};

TEST_F(QtDriverTest, TimerKeepsTickingWhileARealMessageBoxIsOpen)
{
    CTickWnd wnd;
    wnd.Create();
    wnd.SetTimer(1, 20);
    // The box is answered once the timer has ticked a few times under it.
    qel_test::ModalAnswer closer(Find<QMessageBox>, [&wnd](QWidget& w) {
        auto& box = static_cast<QMessageBox&>(w);
        if (wnd.m_ticks >= 4) {
            EXPECT_EQ(box.windowTitle(), "Selvarin");
            box.button(QMessageBox::Ok)->click();
        }
    });
    while (wnd.m_nAnswer == 0 && closer.Watching())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_EQ(wnd.m_nAnswer, IDOK);
    EXPECT_GE(wnd.m_nTicksWhileOpen, 3);
    wnd.DestroyWindow();
}

TEST_F(QtDriverTest, ModalDialogAnswersKeysAndClicksThroughItsWidgets)
{
    {
        CDemoDlg dlg;
        qel_test::ModalAnswer answer(Find<QDialog>, [](QWidget& d) {
            EXPECT_EQ(d.windowTitle(), "Demonstration");
            // Type into the first field as a user would, then press Enter.
            auto* edit = d.findChildren<QLineEdit*>().value(0);
            ASSERT_NE(edit, nullptr);
            edit->setFocus();
            edit->selectAll();
            QKeyEvent press(QEvent::KeyPress, Qt::Key_8, Qt::NoModifier, "8");
            QApplication::sendEvent(edit, &press);
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(edit, &enter);
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(dlg.m_nCount, 8);
    }
    {
        CDemoDlg cancelled;
        qel_test::ModalAnswer answer(Find<QDialog>, [](QWidget& d) {
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&d, &esc);
        });
        EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
    }
}

// The window of type W that is shown, if any.
template <class W>
W* Shown()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* x = qobject_cast<W*>(w); x && x->isVisible())
            return x;
    return nullptr;
}

// Qt's own file dialog, answered as its user answers it: the name it
// proposed is noted, the chosen file selected and the dialog accepted.
qel_test::ModalAnswer::Answer AnswerFileDialog(const QString& chosen, QString& proposed)
{
    return [chosen, &proposed, noted = false](QWidget& w) mutable {
        auto& d = static_cast<QFileDialog&>(w);
        if (!noted)
            proposed = d.selectedFiles().value(0);
        noted = true;
        d.selectFile(chosen);
        // Qt leaves the name field as it is while the field has the focus.
        auto* name = d.findChild<QLineEdit*>("fileNameEdit");
        if (name && name->text() != QFileInfo(chosen).fileName())
            name->setText(chosen);
        static_cast<QDialog&>(d).accept();  // as the dialog's own button does
    };
}

// A file name is the file system's bytes both ways, whatever its script:
// what the dialog proposes is the document's name, what it gives back opens
// that very file.
TEST_F(QtDriverTest, FileDialogsCarryNamesInAnyScriptAsTheirBytes)
{
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("qel_file_dialog_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    for (const char* name : {"café.qel", "Łódź.qel", "日本.qel"}) {  // UTF-8 bytes
        const std::string bytes = (dir / name).string();
        const QString shown = QString::fromUtf8(bytes);
        std::ofstream(bytes) << "x";

        CString path;
        QString proposed;
        {
            qel_test::ModalAnswer answer(Shown<QFileDialog>, AnswerFileDialog(shown, proposed));
            ASSERT_TRUE(qt.FileDialog(TRUE, path, "Open")) << name;
        }
        EXPECT_EQ(std::string(path.c_str()), bytes);

        // Save As proposes the document's own name and keeps it.
        {
            qel_test::ModalAnswer answer(Shown<QFileDialog>, AnswerFileDialog(shown + ".new", proposed));
            ASSERT_TRUE(qt.FileDialog(FALSE, path, "Save As")) << name;
        }
        EXPECT_EQ(proposed, shown);
        EXPECT_EQ(std::string(path.c_str()), bytes + ".new");

        // A message box names the file as the title bar does.
        QString text;
        qel_test::ModalAnswer answer(Find<QMessageBox>, [&text](QWidget& w) {
            auto& box = static_cast<QMessageBox&>(w);
            text = box.text();
            box.button(QMessageBox::No)->click();
        });
        EXPECT_EQ(AfxMessageBox(CString("Save changes to ") + bytes.c_str() + "?", MB_YESNOCANCEL), IDNO);
        EXPECT_EQ(text, "Save changes to " + shown + "?");
    }
    std::filesystem::remove_all(dir);
}

// A document whose name is not UTF-8, saved by Save As and Enter, is saved
// under its own name, with the question Qt asks for any file that is there;
// no file of another name is made.
TEST_F(QtDriverTest, SaveAsKeepsANameThatIsNotUtf8)
{
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("qel_save_as_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string bytes = dir.string() + "/caf\xE9.qel";
    std::ofstream(bytes) << "x";

    QString proposed;
    QString question;
    const auto enter = [&proposed]() {
        auto* d = Shown<QFileDialog>();
        if (!d)
            return false;
        proposed = d->selectedFiles().value(0);
        static_cast<QDialog*>(d)->accept();  // Enter on the proposed name
        return true;
    };
    const auto answer = [&question](QMessageBox::StandardButton button) {
        return [&question, button]() {
            auto* box = Shown<QMessageBox>();
            if (!box)
                return false;
            question = box->text();
            box->button(button)->click();
            return true;
        };
    };
    const auto cancel = []() {
        auto* d = Shown<QFileDialog>();
        if (d)
            static_cast<QDialog*>(d)->reject();
        return d != nullptr;
    };

    // No: the dialog comes again with the same name.
    CString path = bytes.c_str();
    {
        qel_test::ModalSteps answers({enter, answer(QMessageBox::No), cancel});
        EXPECT_FALSE(qt.FileDialog(FALSE, path, "Save As"));
        EXPECT_TRUE(answers.AllDone());
    }
    EXPECT_EQ(proposed, QString::fromUtf8(dir.string() + "/caf\xEF\xBF\xBD.qel"));
    EXPECT_EQ(question, QString::fromUtf8("café.qel already exists.\nDo you want to replace it?"));

    // Yes: the very bytes it came with.
    {
        qel_test::ModalSteps answers({enter, answer(QMessageBox::Yes)});
        EXPECT_TRUE(qt.FileDialog(FALSE, path, "Save As"));
        EXPECT_TRUE(answers.AllDone());
    }
    EXPECT_EQ(std::string(path.c_str()), bytes);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);
    std::filesystem::remove_all(dir);
}

TEST_F(GuiTest, ModelessDialogLivesUntilDestroyed)
{
    CDemoDlg dlg;
    ASSERT_TRUE(dlg.Create(IDD_DEMO));
    platform::gui::DialogDriver d(dlg, &ui);
    d.Type(IDC_COUNT, "6");
    d.Click(IDC_APPLY);
    EXPECT_EQ(dlg.m_log.back(), "apply");
    d.Click(IDOK);  // ends it: hidden, still there
    EXPECT_TRUE(d.Ended());
    EXPECT_EQ(dlg.m_nCount, 6);
    EXPECT_TRUE(dlg.GetSafeHwnd());
    EXPECT_FALSE(dlg.IsWindowVisible());
    dlg.SetTimer(1, 100);
    EXPECT_TRUE(dlg.DestroyWindow());
    EXPECT_FALSE(platform::gui::HasTimer(dlg, 1));
    EXPECT_FALSE(dlg.GetSafeHwnd());
}

}  // namespace
