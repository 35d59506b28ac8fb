// SPDX-License-Identifier: GPL-3.0-or-later
// The display guard while the application object is made: what the toolkit
// says and does as it fails, with the display server still there and gone.
#include "platform/DisplayGuard.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdint>
#include <cstdlib>

#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// What the toolkit does, in the child, once the guard is in place.
enum class Toolkit {
    // A warning naming what failed, then its fatal message.
    Fails,
    // Its warning that the connection broke, then Xlib's exit.
    WarnsAndExits,
    // The same once the server has closed its connection, though the
    // server's socket, as the server dies, still takes connections.
    LosesItsConnection,
    // The same after it has written to its closed connection.
    WritesToItsClosedConnection,
    // A crash on an answer the server never sent.
    Crashes,
};

struct Ending {
    int Status = 0;
    QByteArray Said;
};

// The game's start in a child: a display server of the test's own (a
// Wayland socket that takes connections), the guard, the server gone or
// not, then the toolkit.
Ending Start(Toolkit toolkit, bool serverGone)
{
    QTemporaryDir folder;
    const QByteArray path = (folder.path() + QStringLiteral("/display")).toLocal8Bit();
    const QByteArray said = (folder.path() + QStringLiteral("/said")).toLocal8Bit();
    const int server = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    qstrncpy(address.sun_path, path.constData(), sizeof address.sun_path);
    if (server < 0 || ::bind(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || ::listen(server, 8) != 0)
        return { -1, "no server" };

    int connected[2];
    if (::pipe(connected) != 0)
        return { -1, "no pipe" };
    const pid_t child = ::fork();
    if (child == 0) {
        std::freopen(said.constData(), "w", stderr);
        // A signal ends it as it would end the game, not through Qt Test's
        // handlers, and a crash leaves no core.
        ::signal(SIGSEGV, SIG_DFL);
        ::signal(SIGPIPE, SIG_DFL);
        const rlimit noCore { 0, 0 };
        ::setrlimit(RLIMIT_CORE, &noCore);
        ::setenv("WAYLAND_DISPLAY", path.constData(), 1);
        ::unsetenv("DISPLAY");
        DisplayGuard guard;
        if (serverGone)
            ::unlink(path.constData());
        switch (toolkit) {
        case Toolkit::Fails:
            QMessageLogger(nullptr, 0, nullptr, "qt.qpa.xcb").warning("failed to get core keyboard device info");
            qFatal("This application failed to start because no Qt platform plugin could be initialized.");
        case Toolkit::LosesItsConnection:
        case Toolkit::WritesToItsClosedConnection: {
            const int connection = ::socket(AF_UNIX, SOCK_STREAM, 0);
            if (::connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
                ::_exit(2);
            [[maybe_unused]] const ssize_t told = ::write(connected[1], "c", 1);
            pollfd closed { connection, POLLIN, 0 };
            ::poll(&closed, 1, 5000);
            if (toolkit == Toolkit::WritesToItsClosedConnection)
                [[maybe_unused]] const ssize_t written = ::write(connection, "request", 7);
            [[fallthrough]];
        }
        case Toolkit::WarnsAndExits:
            qWarning("The X11 connection broke: I/O error (code 1)");
            std::exit(1);
        case Toolkit::Crashes: {
            volatile uintptr_t nowhere = 8;
            *reinterpret_cast<volatile int*>(nowhere) = 1;
            break;
        }
        }
        ::_exit(0);
    }
    ::close(connected[1]);
    char told = 0;
    // The server closes what the child has opened by then, the guard's own
    // looks at it included.
    const bool closes = toolkit == Toolkit::LosesItsConnection || toolkit == Toolkit::WritesToItsClosedConnection;
    if (closes && ::read(connected[0], &told, 1) == 1)
        for (int taken; (taken = ::accept4(server, nullptr, nullptr, SOCK_NONBLOCK)) >= 0;)
            ::close(taken);
    ::close(connected[0]);
    Ending ending;
    ::waitpid(child, &ending.Status, 0);
    ::close(server);
    QFile file(QString::fromLocal8Bit(said));
    if (file.open(QIODevice::ReadOnly))
        ending.Said = file.readAll();
    return ending;
}

const QByteArray LostLine = "varkoth: the connection to the display was lost; the game ends.\n";

}

class DisplayGuardTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The server gone, whatever the toolkit does then is the display lost;
    // with the server there, the toolkit's failure is its own.
    void whileTheToolkitStarts_data()
    {
        QTest::addColumn<Toolkit>("toolkit");
        QTest::addColumn<bool>("serverGone");
        QTest::addColumn<QByteArray>("said");
        QTest::newRow("fails, server there") << Toolkit::Fails << false
                                             << QByteArray("varkoth: cannot open the game's windows: failed to get core keyboard device info\n");
        QTest::newRow("fails, server gone") << Toolkit::Fails << true << LostLine;
        QTest::newRow("warns and exits, server gone") << Toolkit::WarnsAndExits << true << LostLine;
        QTest::newRow("loses its connection, server's socket there") << Toolkit::LosesItsConnection << false << LostLine;
        QTest::newRow("writes to its closed connection") << Toolkit::WritesToItsClosedConnection << false << LostLine;
        QTest::newRow("crashes, server gone") << Toolkit::Crashes << true << LostLine;
    }
    void whileTheToolkitStarts()
    {
        QFETCH(Toolkit, toolkit);
        QFETCH(bool, serverGone);
        const Ending ending = Start(toolkit, serverGone);
        QTEST(ending.Said, "said");
        QVERIFY(WIFEXITED(ending.Status));
        QCOMPARE(WEXITSTATUS(ending.Status), 1);
    }
    // A crash with the server there is left to the handler there was before
    // the guard.
    void crashWithTheServerThere()
    {
        const Ending ending = Start(Toolkit::Crashes, false);
        QCOMPARE(ending.Said, QByteArray());
        QVERIFY(WIFSIGNALED(ending.Status));
        QCOMPARE(WTERMSIG(ending.Status), SIGSEGV);
    }
};

QTEST_GUILESS_MAIN(DisplayGuardTest)
#include "DisplayGuardTest.moc"
