// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/fileresult.h"
#include "paper/sheetpainter.h"

#include <QPageLayout>

#include <filesystem>

class QDir;
class QString;
class Store;

// The test on paper as a PDF file, written whole or not at all: the pages
// are made in memory and the file replaced only once they are all there
// (model/savefile.h), so a failure leaves no part of a PDF behind, and an
// old file of that name as it was.
namespace pdffile {

// The page the PDF is laid out on when no printer says: A4, or Letter where
// the system's locale measures in inches, with margins of 15 mm.
QPageLayout defaultLayout();

FileResult write(const Store& store, const QString& heading, const QDir& pictureFolder,
                 SheetPainter::Sheet sheet, const std::filesystem::path& target,
                 const QPageLayout& layout = defaultLayout());

} // namespace pdffile
