// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// The pictures the first screen shows, decoded on a thread of their own
// while the screen's boxes and texts are built, so that the player waits
// for the longer of the two rather than for both. One at a time; made on
// the GUI thread once the application exists, and gone before it is.
class PicturePrefetch {
public:
    // Decodes `files` in their order, a file named twice twice.
    explicit PicturePrefetch(QStringList files);
    ~PicturePrefetch();
    PicturePrefetch(const PicturePrefetch&) = delete;
    PicturePrefetch& operator=(const PicturePrefetch&) = delete;

    // The next decoding of `file` still to be taken, waited for if it is
    // not done yet (a null image where it failed); nullopt where none is
    // due, or no prefetch runs.
    static std::optional<QImage> Take(const QString& file);

    struct State;

private:
    std::unique_ptr<State> m_state;
};
