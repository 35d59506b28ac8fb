// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state/PlayerFiles.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Sets one environment variable for the holder's life, then puts back what
// was there, unset included.
class EnvironmentValue {
public:
    EnvironmentValue(const char* name, const QString& value)
        : m_name(name), m_previous(qgetenv(name)), m_hadPrevious(qEnvironmentVariableIsSet(name))
    {
        qputenv(name, QFile::encodeName(value));
    }
    ~EnvironmentValue()
    {
        if (m_hadPrevious)
            qputenv(m_name, m_previous);
        else
            qunsetenv(m_name);
    }
    EnvironmentValue(const EnvironmentValue&) = delete;
    EnvironmentValue& operator=(const EnvironmentValue&) = delete;

private:
    const char* m_name;
    QByteArray m_previous;
    bool m_hadPrevious;
};

// Gives the game a fresh per-user data folder for the fixture's life, by way
// of XDG_DATA_HOME, so no test reads or writes a real player's saved game.
// The player's folder inside it is made at the first save, as in the game.
class TemporaryPlayerFolder {
public:
    TemporaryPlayerFolder() : m_dataHome("XDG_DATA_HOME", m_home.path()) { QVERIFY(m_home.isValid()); }
    TemporaryPlayerFolder(const TemporaryPlayerFolder&) = delete;
    TemporaryPlayerFolder& operator=(const TemporaryPlayerFolder&) = delete;

    static QString Path() { return PlayerFiles::Folder(); }
    static QString FilePath(const QString& name) { return Path() + QLatin1Char('/') + name; }
    // Makes the player's folder, as a first save would.
    static void Make() { QVERIFY(QDir().mkpath(Path())); }
    static void Write(const QString& name, const QByteArray& contents)
    {
        Make();
        QFile file(FilePath(name));
        QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(file.fileName()));
        QCOMPARE(file.write(contents), contents.size());
    }
    static QByteArray Read(const QString& name)
    {
        QFile file(FilePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QTemporaryDir m_home;
    EnvironmentValue m_dataHome;
};
