// The Moon view of the running program in a real X server (Xvfb): a document
// with one prediction, its Moon view grabbed from the screen into the build
// folder (qel_moon_view.png).

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include "MoonTestSupport.h"
#include "QelAppTestSupport.h"
#include "app/Resource.h"
#include "output/MoonView.h"
#include "platform/gui/DrawRecorder.h"
#include "platform/gui/detail/WndState.h"

namespace {

void Wait(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

TEST_F(QelAppTest, MoonViewOfOnePredictionShowsTheStarAndThePanelOnScreen)
{
    Start();
    CQelDoc* doc = ActiveDocument();
    ASSERT_NE(doc, nullptr);
    auto* p = new CPrediction;
    p->m_nXZNumber = moon_test::StarOfClass('K');  // a red star
    p->m_fWattsAngle = 0.0f;                       // at the top of the Normal picture
    p->m_nElongation = 115;
    p->m_strElongation = "115E";
    p->m_fMagnitude = 5.3f;
    p->m_strDate = "12-03-2026";
    p->m_strTime = "21:14:05";
    p->m_strPhenomenon = "Disappearence";
    p->m_strPhase = "71+";
    p->m_nMinAperture = 5;
    doc->m_predictions.m_list.AddTail(p);
    doc->m_predictions.m_nCount = 1;
    doc->m_predictions.m_nCurrent = 0;
    doc->m_predictions.SelectPrediction(0);

    ASSERT_TRUE(frame->ExecuteCommand(ID_VIEW_MOON));
    CMDIChildWnd* child = frame->MDIGetActive();
    ASSERT_NE(child, nullptr);
    auto* view = dynamic_cast<CMoonView*>(child->GetActiveView());
    ASSERT_NE(view, nullptr);
    CDrawRecorder recorder;
    view->SetDrawRecorder(&recorder);
    QWidget* widget = view->GetState()->peer->Widget();
    Wait(1500);
    // The window opens large enough for the picture and the panel.
    EXPECT_GE(widget->width(), 810);
    EXPECT_GE(widget->height(), 410);

    QScreen* screen = widget->screen();
    ASSERT_NE(screen, nullptr);
    const QImage shot = screen->grabWindow(0).toImage();
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(QEL_BUILD_DIR "/qel_moon_view.png", "PNG"));
    const QPoint origin = widget->mapToGlobal(QPoint(0, 0)) - screen->geometry().topLeft();
    const QRgb star = shot.pixel(origin + QPoint(201, 15));
    EXPECT_EQ(qRed(star), 255);
    EXPECT_EQ(qGreen(star), 0);
    EXPECT_EQ(qBlue(star), 0);

    const DrawRecord* first = recorder.FindText("Prediction nr 1 of 1");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->x1, 410);
    EXPECT_EQ(first->y1, 10);
    int ink = 0;  // dark pixels of that line's text on the white panel
    for (int y = 10; y < 26; ++y)
        for (int x = 410; x < 560; ++x)
            ink += qGray(shot.pixel(origin + QPoint(x, y))) < 128;
    EXPECT_GT(ink, 40);
}

}  // namespace
