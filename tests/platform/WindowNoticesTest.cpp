// SPDX-License-Identifier: GPL-3.0-or-later
// What the window manager tells a game window of itself once it is shown
// (notices.sh runs this on an Xvfb with openbox). Its own notice of where a
// window lies (a synthetic ConfigureNotify) can name the size the window had
// before it was fixed: openbox sends one as it reckons a new window's frame.
// The toolkit takes in only the last notice of a window it finds queued, and
// on a loaded machine took that one in as the window mapped: the screen was
// laid out and painted at the old size, then again at its own. A notice of
// a size the window has not leaves it as it is; one of its own size still
// tells where it lies.
#include "platform/WindowSystem.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <X11/Xlib.h>

namespace {

struct PaintCount : QObject {
    int paints = 0;

    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

} // namespace

class WindowNoticesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aNoticeMovesTheWindowAndNeverResizesIt_data()
    {
        QTest::addColumn<QSize>("grown");
        QTest::addColumn<QPoint>("moved");
        QTest::addColumn<int>("paints");
        // The screen's whole size, as openbox names it before the frame.
        QTest::newRow("the size it had") << QSize(2, 23) << QPoint(0, 0) << 0;
        QTest::newRow("a size it never had") << QSize(-100, 40) << QPoint(0, 0) << 0;
        QTest::newRow("its own size, elsewhere") << QSize(0, 0) << QPoint(5, 7) << 0;
    }

    void aNoticeMovesTheWindowAndNeverResizesIt()
    {
        QFETCH(QSize, grown);
        QFETCH(QPoint, moved);
        QFETCH(int, paints);
        QWidget window;
        WindowSystem::Current().ShowMaximized(&window);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The window manager's answers to the map have come.
        QTest::qWait(300);
        const QSize fixed = window.size();
        const QPoint placed = window.windowHandle()->position();
        PaintCount count;
        window.installEventFilter(&count);

        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        QVERIFY(x11);
        XEvent notice {};
        notice.xconfigure.type = ConfigureNotify;
        notice.xconfigure.send_event = True;
        notice.xconfigure.event = notice.xconfigure.window = Window(window.winId());
        notice.xconfigure.x = placed.x() + moved.x();
        notice.xconfigure.y = placed.y() + moved.y();
        notice.xconfigure.width = fixed.width() + grown.width();
        notice.xconfigure.height = fixed.height() + grown.height();
        XSendEvent(x11->display(), Window(window.winId()), False, StructureNotifyMask, &notice);
        XSync(x11->display(), False);
        QTest::qWait(300);

        QCOMPARE(window.size(), fixed);
        QCOMPARE(window.windowHandle()->size(), fixed);
        QCOMPARE(count.paints, paints);
        QCOMPARE(window.windowHandle()->position(), placed + moved);
    }
};

QTEST_MAIN(WindowNoticesTest)
#include "WindowNoticesTest.moc"
