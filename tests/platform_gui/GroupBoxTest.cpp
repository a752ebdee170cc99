#include <cstdlib>

#include <QImage>
#include <QWidget>

#include "GuiTestSupport.h"
#include "platform/gui/Afx.h"
#include "platform/gui/detail/WndState.h"

using platform::gui::DialogDriver;

namespace {

constexpr UINT kBox = 980;
constexpr UINT kFirst = 981;
constexpr UINT kSecond = 982;

// The Station dialog's "Station Type" box, or one with a control placed
// over its title or past its bottom line.
class CGroupDlg : public CDialog {
public:
    explicit CGroupDlg(int firstTop = 16, int secondTop = 28)
        : CDialog(kBox), m_nFirstTop(firstTop), m_nSecondTop(secondTop)
    {
    }

protected:
    void OnBuildTemplate(CDialogTemplate& t) override
    {
        t.Caption("Group").Size(180, 70);
        t.GroupBox("Station Type:", IDC_STATIC, 10, 6, 160, 36);
        t.RadioButton("Permanent", kFirst, 16, m_nFirstTop, 100, 10, WS_GROUP | WS_TABSTOP);
        t.RadioButton("Temporary/Graze Site", kSecond, 16, m_nSecondTop, 100, 10);
        t.DefPushButton("&OK", IDOK, 125, 50, 45, 14);
    }

private:
    int m_nFirstTop, m_nSecondTop;
};

QWidget* Widget(CDialog& dlg, platform::gui::detail::CtlKind kind, UINT id = 0)
{
    for (auto& c : dlg.GetState()->children)
        if (c->kind == kind && (id == 0 || c->id == id))
            return c->peer ? c->peer->Widget() : nullptr;
    return nullptr;
}

bool Ink(const QImage& image, int x, int y, QRgb background)
{
    const QRgb p = image.pixel(x, y);
    return std::abs(qGray(p) - qGray(background)) > 24;
}

// What the user sees: the frame's top line runs through the title's letters,
// and the radio buttons stand below it and above its bottom line.
TEST_F(GuiTest, GroupBoxFrameRunsThroughItsTitleAroundItsControls)
{
    CGroupDlg dlg;
    ui.ExpectDialog(kBox, [&dlg](DialogDriver& d) {
        using platform::gui::detail::CtlKind;
        QWidget* box = Widget(dlg, CtlKind::GroupBox);
        QWidget* first = Widget(dlg, CtlKind::Radio, kFirst);
        QWidget* second = Widget(dlg, CtlKind::Radio, kSecond);
        ASSERT_TRUE(box && first && second);
        const QImage image = box->grab().toImage();
        const QRgb background = box->palette().color(QPalette::Window).rgb();
        const int scale = static_cast<int>(image.devicePixelRatio());
        // The top line, at a column right of the title.
        int line = -1;
        for (int y = 0; y < image.height() && line < 0; ++y)
            if (Ink(image, image.width() - 20 * scale, y, background))
                line = y / scale;
        // The title's letters: in the top half, clear of the left line.
        int textTop = -1, textBottom = -1;
        for (int y = 0; y < image.height() / 2; ++y)
            for (int x = 3 * scale; x < image.width() / 3; ++x)
                if (Ink(image, x, y, background) && y / scale != line) {
                    if (textTop < 0)
                        textTop = y / scale;
                    textBottom = y / scale;
                }
        ASSERT_GE(line, 0);
        ASSERT_GE(textTop, 0);
        EXPECT_GT(line, textTop);
        EXPECT_LT(line, textBottom);
        EXPECT_GT(first->y(), box->y() + textBottom);
        EXPECT_LT(second->geometry().bottom(), box->geometry().bottom());
        d.Click(IDOK);
    });
    dlg.DoModal();
}

// Every dialog a test opens is checked: a control over the title or out of
// the frame is an error of the run.
TEST_F(GuiTest, ControlsOutsideAGroupBoxFrameAreErrors)
{
    struct Case {
        int firstTop, secondTop;
        size_t errors;
    };
    for (const Case& c : {Case{16, 28, 0}, Case{8, 28, 1}, Case{16, 36, 1}, Case{8, 36, 2}}) {
        platform::gui::ScriptedUiDriver local;
        CGroupDlg dlg(c.firstTop, c.secondTop);
        local.ExpectDialog(kBox, [](DialogDriver& d) { d.Click(IDOK); });
        dlg.DoModal();
        const std::vector<CString> errors = local.Errors();
        EXPECT_EQ(errors.size(), c.errors) << c.firstTop << " " << c.secondTop;
        for (const CString& e : errors)
            EXPECT_NE(e.Find("is not inside the frame of group box \"Station Type:\""), -1) << e.c_str();
    }
}

}  // namespace
