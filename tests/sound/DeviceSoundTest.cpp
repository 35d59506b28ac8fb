// SPDX-License-Identifier: GPL-3.0-or-later
// The sound player on the device, through its module: synchronous cues,
// missing files, a missing or wrong module, and the waits a close or a quit
// signal ends.
#include "platform/GameFolders.h"
#include "platform/QuitSignals.h"
#include "sound/DeviceSound.h"
#include "sound/SoundDevice.h"
#include "support/Placeholder.h"
#include "support/StandInScreens.h"
#include "support/Warnings.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <csignal>
#include <thread>

#ifdef VARKOTH_QT_PRIVATE
#include <qpa/qwindowsysteminterface.h>
#endif

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
namespace {
// A folder of its own as the working directory, for as long as it lives,
// with the cues a test copies there from the game folder.
class SoundFolder {
public:
    SoundFolder() { QDir::setCurrent(m_dir.path()); }
    ~SoundFolder() { QDir::setCurrent(m_game.path()); }
    SoundFolder(const SoundFolder&) = delete;
    SoundFolder& operator=(const SoundFolder&) = delete;

    QString GameFile(const QString& name) const { return m_game.filePath(name); }
    QString File(SoundCue cue) const { return m_dir.filePath(QString::fromLatin1(SoundCues::File(cue))); }
    bool Copy(SoundCue cue) const { return QFile::copy(GameFile(QString::fromLatin1(SoundCues::File(cue))), File(cue)); }
    // Silence in the cues' own format: mono, 16 bits, 22.05 kHz.
    bool Silence(SoundCue cue, int seconds) const
    {
        const quint32 bytes = quint32(22050 * 2 * seconds);
        QByteArray wave;
        const auto le = [&wave](quint32 value, int size) {
            for (int i = 0; i < size; ++i)
                wave.append(char(value >> (8 * i) & 0xff));
        };
        wave.append("RIFF");
        le(36 + bytes, 4);
        wave.append("WAVEfmt ");
        le(16, 4), le(1, 2), le(1, 2), le(22050, 4), le(44100, 4), le(2, 2), le(16, 2);
        wave.append("data");
        le(bytes, 4);
        wave.append(QByteArray(int(bytes), '\0'));
        QFile out(File(cue));
        return out.open(QIODevice::WriteOnly) && out.write(wave) == wave.size();
    }
    // A copied cue's length, from its size: mono, 16 bits, 22.05 kHz.
    qint64 LengthMs(SoundCue cue) const { return (QFileInfo(File(cue)).size() - 44) * 1000 / (22050 * 2); }

private:
    QDir m_game = QDir::current();
    QTemporaryDir m_dir;
};

// A copy of the sound module at `to` with one name in it changed to another
// of the same length: the entry point of another version, or the SDL2 it
// needs.
bool CopyModuleWith(const QString& to, const QByteArray& name, const QByteArray& other)
{
    QFile in(SoundModuleFile());
    if (name.size() != other.size() || !in.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = in.readAll();
    if (!bytes.contains(name))
        return false;
    bytes.replace(name, other);
    QFile out(to);
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
}
}

class DeviceSoundTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The real sound player on SDL's dummy audio driver, in a folder where
    // one cue is missing and one is no wave. Before any window has painted
    // the device is not open: an asynchronous cue waits for it, a
    // synchronous one opens it and waits.
    void soundPlayerPlaysSynchronouslyAndSurvivesMissingFiles()
    {
        qputenv("SDL_AUDIODRIVER", "dummy");
        SoundFolder folder;
        QVERIFY(folder.Copy(SoundCue::OpeningMusic) && folder.Copy(SoundCue::CommonFound));
        QVERIFY(QFile::copy(folder.GameFile(QStringLiteral("desert.jpg")), folder.File(SoundCue::RareFound)));
        {
            // Ends without ever opening the device.
            std::unique_ptr<Sound> unused = CreateDeviceSound();
            unused->Play(SoundCue::OpeningMusic, SoundMode::Async);
        }
        std::unique_ptr<Sound> sound = CreateDeviceSound(SoundModuleFile(), std::chrono::seconds(60));
        sound->Play(SoundCue::OpeningMusic, SoundMode::Async);
        sound->Play(SoundCue::UncommonFound, SoundMode::Sync);
        sound->Play(SoundCue::RareFound, SoundMode::Sync);
        QElapsedTimer clock;
        clock.start();
        sound->Play(SoundCue::CommonFound, SoundMode::Sync);
        // A synchronous cue returns once it has played, not at once.
        QVERIFY(clock.elapsed() >= 20);
    }

    // A window the player closes while a synchronous sound holds the game
    // ends the sound's wait, as a quit signal does, and no synchronous sound
    // plays until the event loop has handled the close; the screen then
    // closes as its close box closes it, and hands over to no other.
    void aCloseAskedForDuringASoundEndsItsWaitAndTheHandOver()
    {
#ifdef VARKOTH_QT_PRIVATE
        qputenv("SDL_AUDIODRIVER", "dummy");
        SoundFolder folder;
        QVERIFY(folder.Copy(SoundCue::UncommonFound) && folder.Silence(SoundCue::CommonFound, 10));
        std::unique_ptr<Sound> sound = CreateDeviceSound(SoundModuleFile(), std::chrono::seconds(60));
        // The device opens for the first.
        sound->Play(SoundCue::UncommonFound, SoundMode::Sync);

        StandInScreens f;
        f.Screens.Open(ScreenId::intro);
        Screen* page = f.Screens.Open(ScreenId::mainbrd1);
        QWidget* window = page->window();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QWindowSystemInterface::handleCloseEvent(window->windowHandle());
        QElapsedTimer clock;
        clock.start();
        sound->Play(SoundCue::CommonFound, SoundMode::Sync);
        sound->Play(SoundCue::CommonFound, SoundMode::Sync);
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QStringLiteral("held %1 ms").arg(clock.elapsed())));
        // The handler goes on: its hand-over closes the page instead.
        QTest::mouseClick(page->Label(PlaceholderScreen::BackButton), Qt::LeftButton);
        QVERIFY(!f.Screens.Find(ScreenId::mainbrd1));
        QVERIFY(!window->isVisible());
        QCOMPARE(f.Endings, 0);

        // Handled by the event loop, the close holds nothing any more.
        QTRY_COMPARE(QWindowSystemInterface::windowSystemEventsQueued(), 0);
        clock.restart();
        sound->Play(SoundCue::UncommonFound, SoundMode::Sync);
        QVERIFY(clock.elapsed() >= 20);
#else
        QSKIP("built without Qt's platform headers");
#endif
    }

    // No module, a broken one, one of another version, one whose SDL2 is
    // missing, or no device: one line says so, and every cue after it is
    // silence that holds nothing up.
    void soundWithoutItsModuleIsOneLineAndSilence_data()
    {
        QTest::addColumn<QString>("module"); // how the module is made, in a folder of its own
        QTest::addColumn<QString>("said");
        QTest::newRow("missing") << "missing" << "is missing";
        QTest::newRow("not a library") << "text" << "libvarkoth_sound";
        QTest::newRow("another version") << "version" << "is not a sound module of this version";
        QTest::newRow("SDL2 missing") << "no SDL2" << "libSDL2-2.0.so.X";
        QTest::newRow("no audio device") << "no device" << "no audio";
    }
    void soundWithoutItsModuleIsOneLineAndSilence()
    {
        QFETCH(QString, module);
        QTemporaryDir dir;
        QString file = dir.filePath(QFileInfo(SoundModuleFile()).fileName());
        if (module == QLatin1String("text")) {
            QFile text(file);
            QVERIFY(text.open(QIODevice::WriteOnly) && text.write(QByteArray(4096, 'x')) == 4096);
        } else if (module == QLatin1String("version")) {
            QVERIFY(CopyModuleWith(file, OpenSoundDeviceName, QByteArray(OpenSoundDeviceName).replace("Device1", "Device0")));
        } else if (module == QLatin1String("no SDL2")) {
            QVERIFY(CopyModuleWith(file, "libSDL2-2.0.so.0", "libSDL2-2.0.so.X"));
        } else if (module == QLatin1String("no device")) {
            file = SoundModuleFile();
            qputenv("SDL_AUDIODRIVER", "no-such-driver");
        }
        SoundFolder folder;
        QVERIFY(folder.Copy(SoundCue::CommonFound));
        const Warnings warnings;
        std::unique_ptr<Sound> sound = CreateDeviceSound(file, std::chrono::seconds(60));
        sound->Play(SoundCue::OpeningMusic, SoundMode::Async);
        // Waits for the opening, which fails.
        sound->Play(SoundCue::CommonFound, SoundMode::Sync);
        qputenv("SDL_AUDIODRIVER", "dummy");
        // Five cues together take less than one of them would to play.
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < 5; ++i)
            sound->Play(SoundCue::CommonFound, SoundMode::Sync);
        QVERIFY2(clock.elapsed() < folder.LengthMs(SoundCue::CommonFound), "a silent cue held the game");
        const QStringList lines = warnings.Lines();
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines[0].startsWith(QLatin1String("No sound: ")) && lines[0].endsWith(QLatin1String(". The game plays on in silence.")),
                 qPrintable(lines[0]));
        QFETCH(QString, said);
        QVERIFY2(lines[0].contains(said), qPrintable(lines[0]));
    }

    // A synchronous cue waiting for a device that a silent sound server
    // keeps opening returns on a quit signal, long before its bound. Last:
    // the signal cannot be taken back.
    void aQuitSignalEndsTheWaitForTheDevice()
    {
        QTemporaryDir dir;
        const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("silent")));
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        QVERIFY(size_t(path.size()) < sizeof address.sun_path);
        std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
        const int server = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        QVERIFY(server >= 0);
        QVERIFY(::bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && ::listen(server, 4) == 0);
        qputenv("SDL_AUDIODRIVER", "pulseaudio");
        qputenv("PULSE_SERVER", "unix:" + path);
        // The signal comes once the device is talking to the server, and the
        // connection is held, unanswered, until the program ends.
        int connection = -1;
        std::thread quit([&] {
            connection = ::accept4(server, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection >= 0)
                ::kill(::getpid(), SIGTERM);
        });
        const QuitSignals signals([] { });
        SoundFolder folder;
        QVERIFY(folder.Copy(SoundCue::CommonFound));
        std::unique_ptr<Sound> sound = CreateDeviceSound(SoundModuleFile(), std::chrono::seconds(300));
        QElapsedTimer clock;
        clock.start();
        sound->Play(SoundCue::CommonFound, SoundMode::Sync);
        const qint64 waited = clock.elapsed();
        // Ends the wait for a connection that never came.
        ::shutdown(server, SHUT_RDWR);
        quit.join();
        QVERIFY2(connection >= 0, "the device never reached the silent server");
        QVERIFY(QuitSignals::Requested());
        // The server never answers: without the signal the cue would wait
        // for its bound, or for the sound library to give up.
        QVERIFY2(waited < 10000, qPrintable(QStringLiteral("waited %1 ms").arg(waited)));
        sound.reset();
        qunsetenv("PULSE_SERVER");
        qputenv("SDL_AUDIODRIVER", "dummy");
    }
};

QTEST_MAIN(DeviceSoundTest)
#include "DeviceSoundTest.moc"
