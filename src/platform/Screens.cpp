// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Screens.h"

#include "platform/InputGate.h"
#include "platform/ScreenWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QTimer>

const char* ScreenName(ScreenId id)
{
    static constexpr const char* Names[ScreenCount] = {
        "intro", "entnam", "mainbrd1", "mainbrd2", "mainbrd3", "camp", "recru",
        "combt", "cascom", "comdisp", "comres", "vict", "pded",
    };
    return Names[int(id)];
}

Screen::Screen(GameContext& game, ScreenId id, const FormDesign& design, std::span<const ControlDesign> controls)
    : Form(design, controls, game.Screens.WindowFor(id)), m_game(game), m_id(id)
{
}

void Screen::HandOverTo(ScreenId next)
{
    m_game.Screens.Close(m_id);
    m_game.Screens.Open(next);
}

void Screen::closeEvent(QCloseEvent* event)
{
    event->accept();
    m_game.Screens.ClosedByUser(this);
}

void Screens::Register(ScreenId id, Factory factory)
{
    m_factories[size_t(id)] = std::move(factory);
}

Screen* Screens::Open(ScreenId id)
{
    if (m_ended || !m_game)
        return nullptr;
    QPointer<Screen>& slot = m_open[size_t(id)];
    Q_ASSERT_X(!slot, "Screens::Open", ScreenName(id));
    if (slot)
        Close(id);
    const Factory& factory = m_factories[size_t(id)];
    if (!factory) {
        qWarning("No screen is registered for %s.", ScreenName(id));
        return nullptr;
    }
    Screen* screen = factory(*m_game);
    const bool inGameWindow = screen->parentWidget() != nullptr;
    slot = screen;
    // A window destroyed by anything but the manager counts as closed.
    m_watches[size_t(id)] = QObject::connect(screen, &QObject::destroyed, [self = std::weak_ptr<Screens*>(m_self)] {
        if (const auto screens = self.lock())
            (*screens)->QueueEndCheck();
    });
    screen->Load();
    // The loading may have ended the program or closed the screen again.
    if (m_ended || slot != screen)
        return slot;
    if (m_showWindows) {
        if (inGameWindow) {
            Window().Present(screen);
        } else {
            screen->ShowMaximized();
            screen->raise();
            screen->activateWindow();
        }
        // What the player clicked or typed while the screen was being made
        // was meant for the one before: it is dropped. The title is the
        // first screen, with nothing before it.
        if (id != ScreenId::intro)
            InputGate::DropInputMadeSoFar();
    }
    return screen;
}

Screens::~Screens()
{
    delete m_window;
}

QWidget* Screens::WindowFor(ScreenId id)
{
    return id == ScreenId::intro ? nullptr : &Window();
}

ScreenWindow& Screens::Window()
{
    if (!m_window)
        m_window = new ScreenWindow;
    return *m_window;
}

void Screens::QueueWindowCheck()
{
    QTimer::singleShot(0, [self = std::weak_ptr<Screens*>(m_self)] {
        const auto screens = self.lock();
        if (!screens)
            return;
        ScreenWindow* window = (*screens)->m_window;
        bool holdsOne = false;
        for (int id = 0; id < ScreenCount; ++id)
            holdsOne = holdsOne || (ScreenId(id) != ScreenId::intro && (*screens)->m_open[size_t(id)]);
        if (window && !holdsOne)
            window->hide();
    });
}

Screen* Screens::Forget(ScreenId id)
{
    Screen* screen = m_open[size_t(id)];
    m_open[size_t(id)] = nullptr;
    QObject::disconnect(m_watches[size_t(id)]);
    return screen;
}

void Screens::Close(ScreenId id)
{
    Screen* screen = Forget(id);
    if (!screen)
        return;
    screen->Release();
    screen->hide();
    // Its window, or its place in the game's window, is given back at once.
    // The object is destroyed only once the running handler has returned.
    screen->ReleaseWindow();
    screen->deleteLater();
    QueueWindowCheck();
}

Screen* Screens::Find(ScreenId id) const
{
    return m_open[size_t(id)];
}

void Screens::SendToBack(QWidget* window)
{
    if (window)
        window->lower();
}

void Screens::EndProgram()
{
    if (m_ended)
        return;
    m_ended = true;
    for (int id = 0; id < ScreenCount; ++id) {
        if (Screen* screen = Forget(ScreenId(id))) {
            screen->hide();
            screen->deleteLater();
        }
    }
    if (m_window) {
        m_window->hide();
        m_window->deleteLater();
    }
    if (m_ender)
        m_ender();
    else
        QCoreApplication::exit(0);
}

void Screens::ClosedByUser(Screen* screen)
{
    if (m_ended)
        return;
    if (m_open[size_t(screen->Id())] == screen) {
        Forget(screen->Id());
        screen->Release();
        screen->deleteLater();
    }
    QueueWindowCheck();
    QueueEndCheck();
}

void Screens::QueueEndCheck()
{
    if (m_ended)
        return;
    // The program ends once no window is left and no handler runs.
    QTimer::singleShot(0, [self = std::weak_ptr<Screens*>(m_self)] {
        if (const auto screens = self.lock())
            (*screens)->EndIfNoWindowLeft();
    });
}

bool Screens::AnyOpen() const
{
    for (const QPointer<Screen>& slot : m_open)
        if (slot)
            return true;
    return false;
}

void Screens::EndIfNoWindowLeft()
{
    if (!m_ended && !AnyOpen())
        EndProgram();
}
