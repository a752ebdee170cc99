// Letters without a Windows-1252 form in a dialog's text field: 10,000
// distinct CJK letters pasted into it, and one key typed after them (with
// Backspace taking it away again, so the text stays the same). Every edit
// looks the whole text over for such letters.

#include <benchmark/benchmark.h>

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "platform/gui/Afx.h"
#include "platform/gui/detail/WndState.h"

namespace {

constexpr UINT kDialog = 991;
constexpr UINT kName = 100;

class CNameDlg : public CDialog {
public:
    CNameDlg() : CDialog(kDialog) {}

protected:
    void OnBuildTemplate(CDialogTemplate& t) override
    {
        t.Caption("Name").Size(300, 60);
        t.LText("Name:", IDC_STATIC, 5, 7, 40, 8);
        t.EditText(kName, 50, 5, 245, 12);
    }
};

QString CjkLetters(int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text.append(QChar(char16_t(0x4E00 + i)));
    return text;
}

// The dialog on screen with the letters on the clipboard.
class PastedLetters {
public:
    explicit PastedLetters(int count)
    {
        platform::gui::EnsureApplication();
        m_dlg.Create(kDialog);
        m_field = static_cast<QLineEdit*>(platform::gui::detail::FindChild(m_dlg.GetState(), kName)->peer->Widget());
        QGuiApplication::clipboard()->setText(CjkLetters(count));
    }
    ~PastedLetters() { m_dlg.DestroyWindow(); }
    void Paste()
    {
        m_field->selectAll();
        m_field->paste();
    }
    void Key(Qt::Key key, const QString& text)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(m_field, &press);
    }

private:
    CNameDlg m_dlg;
    QLineEdit* m_field = nullptr;
};

void BM_PasteCjkLetters(benchmark::State& state)
{
    PastedLetters letters(static_cast<int>(state.range(0)));
    for (auto _ : state)
        letters.Paste();
}
BENCHMARK(BM_PasteCjkLetters)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_KeyAfterCjkLetters(benchmark::State& state)
{
    PastedLetters letters(static_cast<int>(state.range(0)));
    letters.Paste();
    for (auto _ : state) {
        letters.Key(Qt::Key_A, "a");
        letters.Key(Qt::Key_Backspace, QString());
    }
    state.SetItemsProcessed(state.iterations() * 2);  // keys
}
BENCHMARK(BM_KeyAfterCjkLetters)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
