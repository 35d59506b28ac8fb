// SPDX-License-Identifier: GPL-3.0-or-later
// The baseline: the least a Qt Widgets program does to put a black window
// of the title screen's size on screen: maximized and fixed, as the game's
// windows are, with the window system set up as the game sets it.
//   varkoth_bare_window          stays open, for timing from outside;
//   varkoth_bare_window report   reports its first paint and ends.
#include "BenchSupport.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

#include <cstring>

int main(int argc, char** argv)
{
    const bool report = argc > 1 && std::strcmp(argv[1], "report") == 0;
    QApplication app(argc, argv);
    if (report)
        Bench::OnFirstWindowPaint([] { Bench::ReportAndExit(); });
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.setFixedSize(window.screen()->availableGeometry().size());
    window.setAutoFillBackground(true);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, Qt::black);
    window.setPalette(palette);
    window.showMaximized();
    return app.exec();
}
