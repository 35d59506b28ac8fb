#include "screens/Marker.h"

#include "state/PlayerFiles.h"

#include <QFile>

bool SavedGameMarked(const QString& file)
{
    QFile marker;
    if (PlayerFiles::OpenForReading(file, marker) != PlayerFiles::Fault::None)
        return false;
    // One line is all the marker holds; a huge file is not read whole.
    const QByteArray line = marker.readLine(256);
    QByteArray item = line;
    const qsizetype comma = item.indexOf(',');
    if (comma >= 0)
        item.truncate(comma);
    item = item.trimmed();
    if (item.startsWith('"') && item.endsWith('"') && item.size() >= 2)
        item = item.mid(1, item.size() - 2).trimmed();
    bool isNumber = false;
    const double value = item.toDouble(&isNumber);
    return isNumber && value != 0.0;
}
