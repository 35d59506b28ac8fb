// The baseline: the least a Qt Widgets program does to put a black window
// of the title screen's size on screen.
#include "BenchSupport.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Bench::OnFirstWindowPaint([] { Bench::ReportAndExit(); });
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.setFixedSize(774, 575);
    window.setAutoFillBackground(true);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, Qt::black);
    window.setPalette(palette);
    window.showMaximized();
    return app.exec();
}
