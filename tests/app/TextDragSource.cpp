// Another program on the screen to drag text from, as a user drags it from a
// browser or an editor, with Qt's own drag and drop (XDND under X). Two
// kinds of source:
//   text_drag_source TEXT           a window showing the text, which a press
//                                   of the left button drags at once;
//   text_drag_source --editor TEXT  a Qt plain-text editor holding the text
//                                   selected, which the editor's own code
//                                   drags from the selection once the
//                                   pressed pointer has moved.
// Either offers to copy or move the text, moving by default as a Qt text
// editor does, and a move takes the text away from it. Once the window is on
// the screen it writes "ready X Y", the point of the screen to press on;
// after each drag, "dropped N TEXT": the action it was told of, and the text
// it holds.

#include <cstdio>
#include <cstring>

#include <QApplication>
#include <QChildEvent>
#include <QDrag>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>
#include <QWindow>

namespace {

void SayDropped(Qt::DropAction action, const QString& holds)
{
    std::printf("dropped %d %s\n", static_cast<int>(action), holds.toUtf8().constData());
    std::fflush(stdout);
}

class Source : public QLabel {
public:
    explicit Source(const QString& text) : QLabel(text) { setAlignment(Qt::AlignCenter); }
    QPoint PressAt() const { return rect().center(); }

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
        SayDropped(action, text());
    }
};

// The editor drags with its own code; the action it was told of is the last
// one the drag answered with, which is what Qt's drag returns for a drop on
// another program's window.
class EditorSource : public QPlainTextEdit {
public:
    explicit EditorSource(const QString& text) : QPlainTextEdit(text)
    {
        selectAll();
        viewport()->installEventFilter(this);
    }
    // Within the selection, on its first letter.
    QPoint PressAt() const
    {
        QTextCursor first = textCursor();
        first.setPosition(0);
        const QRect letter = cursorRect(first);
        return viewport()->mapTo(this, QPoint(letter.left() + 3, letter.center().y()));
    }

protected:
    // The editor's drag is a child of its viewport; it is not yet a QDrag
    // as it is added, so it is looked at once the drag runs.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == viewport() && e->type() == QEvent::ChildAdded) {
            QPointer<QObject> child = static_cast<QChildEvent*>(e)->child();
            QTimer::singleShot(0, this, [this, child] {
                if (auto* drag = qobject_cast<QDrag*>(child.data())) {
                    m_dragging = true;
                    m_action = Qt::IgnoreAction;
                    QObject::connect(drag, &QDrag::actionChanged, this, [this](Qt::DropAction a) { m_action = a; });
                }
            });
        }
        return QPlainTextEdit::eventFilter(o, e);
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        const QString before = toPlainText();
        QPlainTextEdit::mouseMoveEvent(e);  // the whole drag, once it starts
        if (!m_dragging)
            return;
        m_dragging = false;
        if (toPlainText() != before)
            m_action = Qt::MoveAction;
        else if (m_action == Qt::MoveAction)
            m_action = Qt::IgnoreAction;  // a move would have taken the text
        SayDropped(m_action, toPlainText());
        selectAll();
    }

private:
    bool m_dragging = false;
    Qt::DropAction m_action = Qt::IgnoreAction;
};

template <class W>
int Show(QApplication& app, W& source)
{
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
        const QPoint at = source.mapToGlobal(source.PressAt());
        std::printf("ready %d %d\n", at.x(), at.y());
        std::fflush(stdout);
    });
    poll.start(20);
    return app.exec();
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const bool editor = argc == 3 && std::strcmp(argv[1], "--editor") == 0;
    if (argc != 2 && !editor) {
        std::fprintf(stderr, "usage: %s [--editor] TEXT\n", argv[0]);
        return 2;
    }
    const QString text = QString::fromUtf8(argv[argc - 1]);
    if (editor) {
        EditorSource source(text);
        return Show(app, source);
    }
    Source source(text);
    return Show(app, source);
}
