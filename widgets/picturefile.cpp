// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/picturefile.h"

#include "model/regularfile.h"

#include <QFile>
#include <QImageReader>
#include <QPixmapCache>
#include <QString>

#include <sys/stat.h>

namespace picturefile {

QPixmap load(const QString& fileName) {
    if (fileName.isEmpty())
        return {};
    RegularFile file;
    if (!file.open(QFile::encodeName(fileName).toStdString()))
        return {};
    // Read from the file already opened, so that nothing can be swapped in
    // since it was checked. The picture is taken at its own size whatever
    // its name, as label places are measured on it.
    // A run shows the same diagram again and again: a picture once decoded
    // is kept in Qt's pixmap cache, as QPixmap's own loading keeps it, under
    // the file as it is now (its name, device, inode, size and change
    // times), so that a file changed or replaced since is read anew.
    struct stat info {};
    if (::fstat(file.descriptor(), &info) != 0)
        return {};
    const QString key = QStringLiteral("quorrix-picture %1 %2 %3 %4 %5.%6 %7.%8")
                            .arg(fileName)
                            .arg(info.st_dev)
                            .arg(info.st_ino)
                            .arg(info.st_size)
                            .arg(info.st_mtim.tv_sec)
                            .arg(info.st_mtim.tv_nsec)
                            .arg(info.st_ctim.tv_sec)
                            .arg(info.st_ctim.tv_nsec);
    QPixmap picture;
    if (QPixmapCache::find(key, &picture))
        return picture;
    QFile device;
    if (!device.open(file.descriptor(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return {};
    QImageReader reader(&device);
    picture = QPixmap::fromImage(reader.read());
    if (!picture.isNull())
        QPixmapCache::insert(key, picture);
    return picture;
}

} // namespace picturefile
