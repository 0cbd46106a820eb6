// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/picturecopy.h"

#include "model/regularfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <string>

namespace {
// Far above any picture a question shows; a larger file is refused rather
// than read whole into memory.
constexpr std::size_t MaxBytes = std::size_t(512) << 20;

bool readWhole(const QString& path, std::string& bytes) {
    RegularFile file;
    return file.open(QFile::encodeName(path).toStdString()) && file.readAll(bytes, MaxBytes);
}

// "heart.bmp" as "heart (2).bmp"; the first of them is the name itself.
QString numbered(const QString& name, int n) {
    if (n == 1)
        return name;
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const qsizetype stem = dot > 0 ? dot : name.size();
    return name.left(stem) + QStringLiteral(" (%1)").arg(n) + name.mid(stem);
}
} // namespace

namespace picturecopy {

QString adopt(const QString& chosen, const QDir& folder) {
    const QFileInfo info(chosen);
    const QString home = folder.canonicalPath();
    if (!home.isEmpty() && QDir(info.absolutePath()).canonicalPath() == home)
        return info.fileName();

    std::string bytes;
    if (!readWhole(chosen, bytes))
        return {};
    for (int n = 1; n < 10000; ++n) {
        const QString name = numbered(info.fileName(), n);
        const QString target = folder.filePath(name);
        QFile out(target);
        // Created only when no file of that name is there, so nothing is
        // ever written over.
        if (out.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            const bool written =
                out.write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size()) &&
                out.flush();
            out.close();
            if (written && out.error() == QFileDevice::NoError)
                return name;
            out.remove();
            return {};
        }
        if (!QFileInfo::exists(target) && !QFileInfo(target).isSymLink())
            return {}; // the folder itself refuses the file
        std::string there;
        if (readWhole(target, there) && there == bytes)
            return name;
    }
    return {};
}

} // namespace picturecopy
