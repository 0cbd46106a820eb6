// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QString>

class QPagedPaintDevice;
class Store;

// The test on paper, painted page by page on a printer or a PDF: the sheet
// the students fill in (the heading, lines for the name and the date, then
// each question the run would ask with room for its answer), or the answer
// key (the same numbering with the right answers). A question is never split
// between pages; a labelling question's picture is made smaller to fit one.
// The page's size and margins are the device's.
class SheetPainter {
    Q_DECLARE_TR_FUNCTIONS(SheetPainter)
public:
    enum class Sheet { Questions, AnswerKey };

    // The store's questions with the heading given (none when empty); the
    // pictures of labelling questions are found in pictureFolder, as a run
    // finds them in the working folder.
    SheetPainter(const Store& store, const QString& heading, const QDir& pictureFolder,
                 Sheet sheet);

    // Paints every page on device; the pages painted, 0 when the device
    // could not be painted on.
    int paint(QPagedPaintDevice& device) const;

private:
    const Store& store_;
    QString heading_;
    QDir pictureFolder_;
    Sheet sheet_;
};
