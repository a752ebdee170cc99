// Another program on the screen to drag text from, as a user drags it from a
// browser or an editor: a window showing the text given, which a press of
// the left button drags with Qt's own drag and drop (XDND under X). As a Qt
// text editor does, it offers to copy or move the text, moving by default,
// and a move takes the text away from it. Once the window is on the screen
// it writes "ready X Y", the point of the screen to press on; after each
// drag, "dropped N TEXT": the action it was told of, and the text it holds.

#include <cstdio>

#include <QApplication>
#include <QDrag>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>

namespace {

class Source : public QLabel {
public:
    explicit Source(const QString& text) : QLabel(text) { setAlignment(Qt::AlignCenter); }

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() != Qt::LeftButton)
            return;
        auto* drag = new QDrag(this);
        auto* data = new QMimeData;
        data->setText(text());
        drag->setMimeData(data);
        const Qt::DropAction action = drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
        if (action == Qt::MoveAction)
            setText(QString());
        std::printf("dropped %d %s\n", static_cast<int>(action), text().toUtf8().constData());
        std::fflush(stdout);
    }
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s TEXT\n", argv[0]);
        return 2;
    }
    Source source(QString::fromUtf8(argv[1]));
    source.setWindowTitle("Text to drag");
    source.resize(160, 60);
    // Below the dialogs, which open in the middle of the screen.
    source.move(40, 760);
    source.show();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (source.windowHandle() == nullptr || !source.windowHandle()->isExposed())
            return;
        poll.stop();
        const QPoint centre = source.mapToGlobal(source.rect().center());
        std::printf("ready %d %d\n", centre.x(), centre.y());
        std::fflush(stdout);
    });
    poll.start(20);
    return app.exec();
}
