// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The game's X11 layer, shared by its two files: the events and captions
// (X11WindowSystem.cpp) and the placing of windows (X11Placing.cpp). Only
// those two include it.
#include "platform/DisplayGuard.h"
#include "platform/WindowSystem.h"

// Every header of Qt's that either file needs comes before Xlib's, whose
// macros (Status, Bool, None) would break them.
#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QExposeEvent>
#include <QGuiApplication>
#include <QHash>
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QScreen>
#include <QSet>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <qguiapplication_platform.h>
#ifdef VARKOTH_QT_PRIVATE
#include <QtGui/private/qtx11extras_p.h>
#endif

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include <X11/Xlib.h>
#include <xcb/xcb.h>
// Xlib names an event type as Qt names one of its own.
#undef Expose

class X11WindowSystem final : public WindowSystem, private QAbstractNativeEventFilter {
public:
    X11WindowSystem(Display* display, xcb_connection_t* connection);
    ~X11WindowSystem() override;

    void ShowMaximized(QWidget* window) override;
    void ClearCaption(QWidget* window) override;
    void SendCaption(QWidget* window) override;
    // The frame waits in the connection's buffer until the event loop runs
    // again, which a synchronous sound holds off: send it and wait until the
    // server has drawn it.
    void Sync() override { XSync(m_display, False); }
    std::optional<uint32_t> InputClock() override;
    // The toolkit's reader thread keeps taking in the server's events while
    // the event loop is held; they wait in its queue.
    void TakeInEvents() override { DisplayGuard::EndIfDisplayLost(); }
    bool CloseRequested() override;

protected:
    // Fixed already where the frame was known by the time it was exposed.
    void FixSize(QWidget* window) override
    {
        if (!m_windows.contains(Window(window->winId())))
            WindowSystem::FixSize(window);
    }

private:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;
    std::optional<QMargins> Frame(QWidget* window);
    std::optional<QMargins> ExtentsOf(Window window);
    std::optional<QMargins> FrameAround(Window window);
    std::optional<QMargins> FrameOf(Window window);
    void Place(QWidget* window, const QMargins& frame);
    void PlaceFramed(Window window);
    void AwaitSize(Window window, const QSize& size);
    void RefuseMoves(Window window);
    void ClaimMaximized(Window window);

    Display* m_display;
    const Atom m_extentsAtom;
    const Atom m_stateAtom;
    const Atom m_protocolsAtom;
    const Atom m_deleteAtom;
    bool m_frameAsked = false;
    bool m_extentsTold = false; // the window manager sets _NET_FRAME_EXTENTS
    std::optional<QMargins> m_frame;
    // Shown maximized by the toolkit, the frame not known beforehand: fixed
    // by the game once the window manager has framed them.
    QHash<Window, QPointer<QWidget>> m_unplaced;
    // The game's windows by their X window; those mapped, and how often
    // they were called maximized since; those destroyed from outside.
    QHash<Window, QPointer<QWidget>> m_windows;
    QSet<Window> m_mapped;
    QHash<Window, int> m_claims;
    // Of each window, the sequence of a request sent just before the last
    // picture of it whole, or the one due for its map: what the server
    // exposed before that is drawn.
    QHash<Window, uint32_t> m_paintedWholeAt;
    QSet<Window> m_painting; // the windows whose pictures are followed
    QSet<Window> m_mapPaintDue; // mapped, the toolkit's whole picture yet to come
    QSet<Window> m_fullyObscured; // nothing of it on the screen
    // Sees the game's windows paint.
    class PaintWatch final : public QObject {
    public:
        explicit PaintWatch(X11WindowSystem& system) : m_system(system) { }

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override;

    private:
        X11WindowSystem& m_system;
    };
    PaintWatch m_paintWatch { *this };
    QSet<Window> m_gone;
    // A connection of the game's own, where the events the game waits for
    // come to it: those on the toolkit's connection belong to the toolkit,
    // which reads them on a thread of its own. The server's clock reads
    // there too.
    struct Own {
        Display* display = nullptr;
        Window clockWindow = 0;
        Atom clockAtom = None;
        ~Own()
        {
            if (display)
                XCloseDisplay(display);
        }
    };
    Own* OwnConnection();
    // Waits until `done` holds, looking again whenever the server reports
    // an event of `mask` on `window`, until the deadline; whether it held.
    bool AwaitEvents(Window window, long mask, const std::function<bool()>& done, std::chrono::steady_clock::time_point deadline);
    std::unique_ptr<Own> m_own;
    bool m_ownFailed = false;
};
