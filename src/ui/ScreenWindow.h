// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QWidget>

class Screen;

// The window the game's screens follow one another in. Each screen is built
// anew in it and the window itself stays: a hand-over sends the X server the
// new screen's picture through the memory the window already shares with
// it, where a whole new window the size of the screen would cost the server
// tens of milliseconds to take in.
class ScreenWindow : public QWidget {
    Q_OBJECT
public:
    ScreenWindow();

    // Shows the screen held, with its caption and icon, and the window
    // maximized in front.
    void Present(Screen* screen);
    // Takes the caption and icon of another window, until the screen's own.
    void TakeCaptionAndIconOf(const QWidget& other);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowCaptionAndIcon(const Screen& screen);

    QPointer<Screen> m_shown;
};
