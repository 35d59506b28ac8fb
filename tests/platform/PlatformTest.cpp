// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/GameStart.h"
#include "ui/InputGate.h"
#include "forms/Pictures.h"
#include "platform/QuitSignals.h"
#include "sound/DeviceSound.h"
#include "sound/SoundDevice.h"
#include "support/GameFixture.h"
#include "support/Placeholder.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <mutex>
#include <thread>
#include <utility>

#ifdef VARKOTH_QT_PRIVATE
#include <qpa/qwindowsysteminterface.h>
#endif

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
// Stand-ins for the title, board page 1 and the camp: the screen manager
// under test, not the screens.
struct Fixture : GameFixture {
    Fixture()
    {
        for (ScreenId id : { ScreenId::intro, ScreenId::mainbrd1, ScreenId::camp })
            StandIn(id, ScreenName(id));
    }
};
void Settle() { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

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

// Every warning said while it lives, from any thread.
class Warnings {
public:
    Warnings() { s_previous = qInstallMessageHandler(Collect); }
    ~Warnings() { qInstallMessageHandler(s_previous); }
    Warnings(const Warnings&) = delete;
    Warnings& operator=(const Warnings&) = delete;

    QStringList Lines() const
    {
        std::lock_guard lock(s_mutex);
        return std::exchange(s_lines, {});
    }

private:
    static void Collect(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        std::lock_guard lock(s_mutex);
        if (type == QtWarningMsg)
            s_lines << message;
    }
    static inline std::mutex s_mutex;
    static inline QStringList s_lines;
    static inline QtMessageHandler s_previous = nullptr;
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

class PlatformTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A press after a new screen is dropped only as the second press of a
    // double-click, as the toolkit tells one: 400 ms, 5 pixels.
    void secondPressOfADoubleClick_data()
    {
        QTest::addColumn<uint>("firstTime");
        QTest::addColumn<uint>("secondTime");
        QTest::addColumn<QPoint>("moved");
        QTest::addColumn<bool>("second");
        QTest::newRow("120 ms, same place") << 1000u << 1120u << QPoint(0, 0) << true;
        QTest::newRow("just inside the interval") << 1000u << 1399u << QPoint(0, 0) << true;
        QTest::newRow("at the interval") << 1000u << 1400u << QPoint(0, 0) << false;
        QTest::newRow("5 px on both axes") << 1000u << 1120u << QPoint(5, -5) << true;
        QTest::newRow("6 px across") << 1000u << 1120u << QPoint(6, 0) << false;
        QTest::newRow("6 px down") << 1000u << 1120u << QPoint(0, 6) << false;
        QTest::newRow("across the clock's wrap") << 0xffffff00u << 0x50u << QPoint(0, 0) << true;
        QTest::newRow("stamped before the first") << 1000u << 990u << QPoint(0, 0) << false;
    }
    void secondPressOfADoubleClick()
    {
        QFETCH(uint, firstTime);
        QFETCH(uint, secondTime);
        QFETCH(QPoint, moved);
        const InputGate::Press first { firstTime, 300, 200 };
        const InputGate::Press second { secondTime, 300 + moved.x(), 200 + moved.y() };
        QTEST(InputGate::SecondOfDoubleClick(first, second, 400, 5), "second");
    }

    void openingTwiceBuildsAFreshScreen()
    {
        Fixture f;
        QPointer<Screen> first = f.Screens.Open(ScreenId::camp);
        first->Label(PlaceholderScreen::BackButton)->setText(QStringLiteral("changed"));
        f.Screens.Close(ScreenId::camp);
        QVERIFY(!f.Screens.Find(ScreenId::camp));
        QVERIFY(first); // alive until the running handler returns
        Settle();
        QVERIFY(!first);
        Screen* second = f.Screens.Open(ScreenId::camp);
        QCOMPARE(second->Label(PlaceholderScreen::BackButton)->text(), QStringLiteral("Back to the kingdom"));
        QVERIFY(second->isVisible());
    }

    void handlerMayCloseItsOwnScreenAndOpenTheSameClass()
    {
        Fixture f;
        Screen* page = f.Screens.Open(ScreenId::mainbrd1);
        QTest::mouseClick(page->Label(PlaceholderScreen::BackButton), Qt::LeftButton);
        Settle();
        Screen* again = f.Screens.Find(ScreenId::mainbrd1);
        QVERIFY(again && again != page);
    }

    // The title is a window of its own; every other screen opens anew in
    // the one game window, whose close box closes the screen it shows.
    void screensAfterTheTitleFollowOneAnotherInOneWindow()
    {
        Fixture f;
        Screen* title = f.Screens.Open(ScreenId::intro);
        Screen* page = f.Screens.Open(ScreenId::mainbrd1);
        QWidget* window = page->window();
        QVERIFY(title->isWindow());
        QVERIFY(window != title && window->isVisible());
        // The window takes the screen's caption with its first frame.
        QTRY_COMPARE(window->windowTitle(), QStringLiteral("mainbrd1"));
        QCOMPARE(page->geometry(), window->rect());

        QTest::mouseClick(page->Label(PlaceholderScreen::BackButton), Qt::LeftButton);
        Settle();
        Screen* again = f.Screens.Find(ScreenId::mainbrd1);
        QVERIFY(again && again != page);
        QCOMPARE(again->window(), window);
        f.Screens.Close(ScreenId::mainbrd1);
        Screen* camp = f.Screens.Open(ScreenId::camp);
        QCOMPARE(camp->window(), window);
        QCOMPARE(window->windowTitle(), QStringLiteral("camp"));
        QVERIFY(camp->isVisible());

        window->close();
        QTRY_VERIFY(!f.Screens.Find(ScreenId::camp));
        QTRY_VERIFY(!window->isVisible());
        QTest::qWait(20);
        QCOMPARE(f.Endings, 0);
        title->close();
        QTRY_COMPARE(f.Endings, 1);
    }

    // The title sent behind leaves the screen once the game window has its
    // frame, and comes back when that window is closed. Either order: a
    // compositor that configures a window at once has it painted before the
    // title is sent behind.
    void titleSentBehindIsOffTheScreenWhileTheGameWindowShows_data()
    {
        QTest::addColumn<bool>("paintedFirst");
        QTest::newRow("sent behind, then painted") << false;
        QTest::newRow("painted, then sent behind") << true;
    }
    void titleSentBehindIsOffTheScreenWhileTheGameWindowShows()
    {
        QFETCH(bool, paintedFirst);
        Fixture f;
        Screen* title = f.Screens.Open(ScreenId::intro);
        Screen* page = f.Screens.Open(ScreenId::mainbrd1);
        QWidget* window = page->window();
        if (paintedFirst)
            QTRY_COMPARE(window->windowTitle(), QStringLiteral("mainbrd1"));
        f.Screens.SendToBack(title);
        QTRY_VERIFY(!title->isVisible());
        QVERIFY(window->isVisible());
        window->close();
        QTRY_VERIFY(title->isVisible());
        QCOMPARE(f.Endings, 0);
    }

    void programEndsWhenTheLastWindowIsClosedByItsBox()
    {
        Fixture f;
        Screen* title = f.Screens.Open(ScreenId::intro);
        Screen* page = f.Screens.Open(ScreenId::mainbrd1);
        title->close();
        QTest::qWait(20);
        QCOMPARE(f.Endings, 0);
        QVERIFY(f.Screens.Find(ScreenId::mainbrd1));
        page->close();
        QTRY_COMPARE(f.Endings, 1);
    }

    // A window destroyed by anything but the screen manager counts as closed.
    void programEndsWhenTheLastWindowIsDestroyedFromOutside()
    {
        Fixture f;
        Screen* title = f.Screens.Open(ScreenId::intro);
        delete f.Screens.Open(ScreenId::mainbrd1);
        QTest::qWait(20);
        QCOMPARE(f.Endings, 0);
        QVERIFY(!f.Screens.Find(ScreenId::mainbrd1));
        delete title;
        QTRY_COMPARE(f.Endings, 1);
        QVERIFY(!f.Screens.AnyOpen());
    }

    void endingClosesEverythingWithoutClosingHandlersAndRefusesNewScreens()
    {
        Fixture f;
        f.Screens.Open(ScreenId::intro);
        f.Screens.Open(ScreenId::camp);
        f.Screens.EndProgram();
        QCOMPARE(f.Endings, 1);
        QVERIFY(!f.Screens.AnyOpen());
        QVERIFY(!f.Screens.Open(ScreenId::mainbrd1));
        f.Screens.EndProgram();
        QCOMPARE(f.Endings, 1);
    }

    void disabledControlsTakeNoClicks()
    {
        Fixture f;
        Screen* page = f.Screens.Open(ScreenId::mainbrd1);
        FormLabel* label = page->Label(PlaceholderScreen::BackButton);
        label->setEnabled(false);
        QTest::mouseClick(label, Qt::LeftButton);
        Settle();
        QCOMPARE(f.Screens.Find(ScreenId::mainbrd1), page);
        QCOMPARE(label->cursor().shape(), Qt::ArrowCursor);
    }

    // What a player types, a lord's name, is drawn as typed: markup is
    // letters like any other, on one line and wrapped alike.
    void labelsDrawMarkupAsLetters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("wrapped");
        for (const bool wrapped : { false, true }) {
            const char* how = wrapped ? "wrapped" : "one line";
            QTest::addRow("bold tags, %s", how) << QStringLiteral("<b>Bran</b>") << wrapped;
            QTest::addRow("an entity, %s", how) << QStringLiteral("&amp;&amp;&amp;") << wrapped;
            QTest::addRow("a line break, %s", how) << QStringLiteral("Br<br>an") << wrapped;
        }
    }
    void labelsDrawMarkupAsLetters()
    {
        QFETCH(QString, text);
        QFETCH(bool, wrapped);
        FormLabel label(nullptr);
        label.SetDesignFont(QFont(QStringLiteral("DejaVu Sans"), 14));
        label.setWordWrap(wrapped);
        label.resize(600, 60);
        label.setText(text);
        const QImage shown = label.grab().toImage();
        // The columns the text lights, against the label's own background.
        const QRgb background = shown.pixel(shown.width() - 1, shown.height() - 1);
        int left = shown.width(), right = -1, top = shown.height(), bottom = -1;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (shown.pixel(x, y) != background) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        QVERIFY2(right >= 0, "the label drew nothing");
        // Every letter of the markup is drawn, on one line: as wide as the
        // text set plainly, and no taller than a line of it.
        const QFontMetrics metrics(label.font());
        const QRect plain = metrics.tightBoundingRect(text);
        QVERIFY2(std::abs((right - left + 1) - plain.width()) <= 2,
                 qPrintable(QStringLiteral("drawn %1 px wide, the text plainly %2 px").arg(right - left + 1).arg(plain.width())));
        QVERIFY(bottom - top + 1 <= metrics.height());
    }

    void missingPictureLeavesTheBoxEmpty()
    {
        FormImage image(nullptr);
        QVERIFY(image.LoadPicture(QStringLiteral("desert.jpg")));
        QVERIFY(!image.LoadPicture(QStringLiteral("no-such-picture.jpg")));
        QVERIFY(!image.HasPicture());
        QVERIFY(!image.LoadPicture(QStringLiteral("opmus.wav")));
    }

    // Pictures are kept scaled between displays, but a file changed on disk,
    // in place or replaced, shows at its next display, in every box.
    void pictureChangedOnDiskShowsAtItsNextDisplay()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("cell.png"));
        const auto write = [](const QString& path, QColor colour, int width) {
            QImage image(width, 10, QImage::Format_RGB32);
            image.fill(colour);
            return image.save(path, "PNG");
        };
        const auto shown = [](FormImage& box) { return box.grab().toImage().pixelColor(box.width() / 2, box.height() / 2); };
        FormImage first(nullptr), second(nullptr);
        first.resize(40, 20);
        second.resize(40, 20);

        QVERIFY(write(file, Qt::red, 20));
        QVERIFY(first.LoadPicture(file));
        QCOMPARE(shown(first), QColor(Qt::red));
        QVERIFY(second.LoadPicture(file));
        QCOMPARE(shown(second), QColor(Qt::red));

        // Rewritten in place.
        QVERIFY(write(file, Qt::blue, 30));
        QVERIFY(first.LoadPicture(file));
        QCOMPARE(shown(first), QColor(Qt::blue));
        // Replaced by another file of the same size.
        const QString other = dir.filePath(QStringLiteral("other.png"));
        QVERIFY(write(other, Qt::green, 30));
        QVERIFY(QFile::remove(file) && QFile::rename(other, file));
        QVERIFY(first.LoadPicture(file));
        QVERIFY(second.LoadPicture(file));
        QCOMPARE(shown(first), QColor(Qt::green));
        QCOMPARE(shown(second), QColor(Qt::green));

        QVERIFY(QFile::remove(file));
        QVERIFY(!first.LoadPicture(file));
        QVERIFY(!first.HasPicture());
    }

    // Pictures decoded ahead on the prefetch's thread are taken by the
    // file they came from, once per decoding asked for; the boxes show
    // them as if decoded in place, a missing one included.
    void prefetchedPicturesShowAsDecodedInPlace()
    {
        QTemporaryDir dir;
        const auto save = [&](const char* name, const QImage& image) {
            const QString path = dir.filePath(QString::fromLatin1(name));
            return image.save(path, "PNG") ? path : QString();
        };
        const auto write = [&](const char* name, QColor colour) {
            QImage image(8, 8, QImage::Format_RGB32);
            image.fill(colour);
            return save(name, image);
        };
        // Every pixel its own colour, so that any other scaling shows.
        QImage pattern(9, 7, QImage::Format_RGB32);
        for (int y = 0; y < pattern.height(); ++y)
            for (int x = 0; x < pattern.width(); ++x)
                pattern.setPixel(x, y, qRgb(x * 28, y * 36, (x * 7 + y * 13) % 256));
        const QString red = write("red.png", Qt::red), green = write("green.png", Qt::green), blue = write("blue.png", Qt::blue);
        // Two files, so that the box scaling for itself keeps nothing the
        // prefetched one could show.
        const QString patterned = save("pattern.png", pattern), patternCopy = save("pattern-copy.png", pattern);
        const QString missing = dir.filePath(QStringLiteral("missing.png"));
        QVERIFY(!red.isEmpty() && !green.isEmpty() && !blue.isEmpty() && !patterned.isEmpty() && !patternCopy.isEmpty());
        const auto colour = [](const std::optional<QImage>& image) { return image ? image->pixelColor(4, 4) : QColor(); };
        const QSize box(16, 16), odd(23, 12);
        const auto boxed = [](const QString& file, QSize size) { return PicturePrefetch::Picture { file, size }; };
        QImage selfScaled;
        {
            FormImage unprefetched(nullptr);
            unprefetched.resize(odd);
            QVERIFY(unprefetched.LoadPicture(patternCopy));
            selfScaled = unprefetched.grab().toImage();
        }
        {
            const PicturePrefetch prefetch({ boxed(red, {}), boxed(green, {}), boxed(red, {}), boxed(missing, box), boxed(blue, box),
                                             boxed(patterned, odd) });
            QCOMPARE(colour(PicturePrefetch::Take(green)), QColor(Qt::green));
            QCOMPARE(colour(PicturePrefetch::Take(red)), QColor(Qt::red));
            QCOMPARE(colour(PicturePrefetch::Take(red)), QColor(Qt::red));
            QVERIFY(!PicturePrefetch::Take(red));
            const std::optional<QImage> failed = PicturePrefetch::Take(missing);
            QVERIFY(failed && failed->isNull());
            QVERIFY(!PicturePrefetch::Take(dir.filePath(QStringLiteral("never-asked.png"))));
            // Scaled only to the box it was listed for.
            QVERIFY(!PicturePrefetch::TakeScaled(red, box));
            QVERIFY(!PicturePrefetch::TakeScaled(blue, odd));
            const std::optional<QImage> unscalable = PicturePrefetch::TakeScaled(missing, box);
            QVERIFY(unscalable && unscalable->isNull());

            // A box takes the prefetched decoding, and its scaling once it
            // paints; one not prefetched decodes for itself; a missing one
            // stays empty with its line.
            const Warnings warnings;
            const auto shown = [](FormImage& image) { return image.grab().toImage().pixelColor(image.width() / 2, image.height() / 2); };
            FormImage prefetched(nullptr), itself(nullptr), absent(nullptr), scaled(nullptr);
            for (FormImage* image : { &prefetched, &itself, &absent })
                image->resize(box);
            scaled.resize(odd);
            QVERIFY(prefetched.LoadPicture(blue));
            QVERIFY(!PicturePrefetch::Take(blue));
            QCOMPARE(shown(prefetched), QColor(Qt::blue));
            QVERIFY(!PicturePrefetch::TakeScaled(blue, box));
            QVERIFY(itself.LoadPicture(green));
            QCOMPARE(shown(itself), QColor(Qt::green));
            QVERIFY(!absent.LoadPicture(missing));
            QVERIFY(!absent.HasPicture());
            QCOMPARE(warnings.Lines().filter(QStringLiteral("missing.png")).size(), 1);
            // Scaled on the prefetch's thread, exactly as the box scales.
            QVERIFY(scaled.LoadPicture(patterned));
            QCOMPARE(scaled.grab().toImage(), selfScaled);
            QVERIFY(!PicturePrefetch::TakeScaled(patterned, odd));
        }
        // Gone with the prefetch.
        QVERIFY(!PicturePrefetch::Take(red));
    }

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

        Fixture f;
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

QTEST_MAIN(PlatformTest)
#include "PlatformTest.moc"
