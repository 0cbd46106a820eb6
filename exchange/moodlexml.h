// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/questrec.h"

#include <QByteArray>
#include <QDir>
#include <QStringList>

#include <vector>

// Moodle's own XML question format, one file that holds the pictures too.
namespace moodlexml {

struct Wording {
    // The question asked for a label: %1 its number, %2 the picture's name.
    QString labelQuestion;
};

// The test's questions as a Moodle <quiz>: direct questions as short-answer
// questions, multiple choice as such, and each label of a labelling
// question as a short-answer question that shows the picture with the
// labelled places numbered, embedded in base64. Pictures are found from
// the folder as a run finds them; the names of those that could not be
// read go to missing, and their questions name the picture only.
QByteArray write(const std::vector<QuestRec>& questions, const QDir& folder,
                 const Wording& wording, QStringList* missing = nullptr);

// The picture with each label's place marked by its number, as PNG; empty
// when the file cannot be read as a picture.
QByteArray markedPicture(const QuestRec& q, const QDir& folder);

} // namespace moodlexml
