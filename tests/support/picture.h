// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QDir>
#include <QImage>
#include <QSize>
#include <QString>

// A plain picture of one colour written into the folder, for the picture
// check, label placement and runs: its path, or nothing when it could not be
// written. The file's extension chooses its format.
inline QString writePicture(const QDir& folder, const QString& name, QSize size = QSize(40, 30),
                            const QColor& colour = Qt::white) {
    const QString path = folder.filePath(name);
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image.save(path) ? path : QString();
}
