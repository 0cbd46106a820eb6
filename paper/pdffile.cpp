// SPDX-License-Identifier: GPL-3.0-or-later
#include "paper/pdffile.h"

#include "model/savefile.h"

#include <QBuffer>
#include <QLocale>
#include <QPdfWriter>

#include <string_view>

namespace pdffile {

QPageLayout defaultLayout() {
    // Only the US system gets Letter; the British imperial one gets A4 along with the metric ones.
    const QPageSize size(QLocale::system().measurementSystem() == QLocale::ImperialUSSystem
                             ? QPageSize::Letter
                             : QPageSize::A4);
    return QPageLayout(size, QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                       QPageLayout::Millimeter);
}

FileResult write(const Store& store, const QString& heading, const QDir& pictureFolder,
                 SheetPainter::Sheet sheet, const std::filesystem::path& target,
                 const QPageLayout& layout) {
    QByteArray pages;
    {
        // The writer is destroyed before the buffer it writes to, and both before pages is read,
        // so nothing is still held back when the bytes are saved.
        QBuffer buffer(&pages);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        // At 300 dots per inch a margin of 15 mm is about 177 dots.
        writer.setResolution(300);
        writer.setPageLayout(layout);
        writer.setCreator(QStringLiteral("Quorrix"));
        writer.setTitle(heading);
        // Returning here, before replace is reached, leaves the target untouched when nothing was
        // painted.
        if (SheetPainter(store, heading, pictureFolder, sheet).paint(writer) == 0)
            return FileResult::failure(FileReason::NoMemoryToWrite);
    }
    return SaveFile::replace(target, std::string_view(pages.constData(), std::size_t(pages.size())));
}

} // namespace pdffile
