// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/moodlexml.h"

#include "model/kinds.h"
#include "model/regularfile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QUrl>
#include <QXmlStreamWriter>

namespace moodlexml {

namespace {

// Twips on the test display, 15 to a pixel.
constexpr int TwipsPerPixel = 15;
// A picture is read at most this large, as pictures of questions are.
constexpr std::size_t MaxPictureBytes = std::size_t(64) << 20;
// In pixels. The number's font size (14), its box (22 wide) and the room kept for it on the canvas
// (26 wide) all follow from it, so a change here needs none elsewhere.
constexpr int MarkRadius = 11;

// The division drops the rest: 1000 twips give pixel 66, not 67.
QPoint pixels(int x, int y) {
    return QPoint(x / TwipsPerPixel, y / TwipsPerPixel);
}

// The number stands first, so questions of the same text still get different names. White space is
// collapsed before the cut to 60 characters, and a text of nothing but blanks gives the number
// alone.
QString nameOf(const QString& text, int number) {
    const QString simplified = text.simplified();
    if (simplified.isEmpty())
        return QString::number(number);
    return QStringLiteral("%1 %2").arg(number).arg(simplified.left(60));
}

void writeText(QXmlStreamWriter& xml, const QString& text) {
    xml.writeTextElement(QStringLiteral("text"), text);
}

// Leaves the question element open for the caller to fill; each caller must end it with a
// writeEndElement of its own.
void startQuestion(QXmlStreamWriter& xml, const QString& type, const QString& name) {
    xml.writeStartElement(QStringLiteral("question"));
    xml.writeAttribute(QStringLiteral("type"), type);
    xml.writeStartElement(QStringLiteral("name"));
    writeText(xml, name);
    xml.writeEndElement();
}

// The html goes in as character data, so the writer escapes its tags. The picture must follow
// inside the same element, under the plain name that the html refers to.
void questionText(QXmlStreamWriter& xml, const QString& html, const QString& fileName = {},
                  const QByteArray& png = {}) {
    xml.writeStartElement(QStringLiteral("questiontext"));
    xml.writeAttribute(QStringLiteral("format"), QStringLiteral("html"));
    writeText(xml, html);
    if (!png.isEmpty()) {
        xml.writeStartElement(QStringLiteral("file"));
        xml.writeAttribute(QStringLiteral("name"), fileName);
        xml.writeAttribute(QStringLiteral("path"), QStringLiteral("/"));
        xml.writeAttribute(QStringLiteral("encoding"), QStringLiteral("base64"));
        xml.writeCharacters(QString::fromLatin1(png.toBase64()));
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

// The fraction is a percentage of the mark: 100 for a right answer, 0 for a wrong one.
void answer(QXmlStreamWriter& xml, int fraction, const QString& text) {
    xml.writeStartElement(QStringLiteral("answer"));
    xml.writeAttribute(QStringLiteral("fraction"), QString::number(fraction));
    xml.writeAttribute(QStringLiteral("format"), QStringLiteral("plain_text"));
    writeText(xml, text);
    xml.writeEndElement();
}

// Escaped here for HTML and again by the writer for XML: "<" becomes "&lt;" and then "&amp;lt;" in
// the file. Without the first step a "<" in a question would be taken for a tag.
QString paragraph(const QString& text) {
    return QStringLiteral("<p>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

QString fromUtf8(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

QByteArray markedPicture(const QuestRec& q, const QDir& folder) {
    const QString path = folder.filePath(QString::fromStdString(q.PicFile));
    RegularFile file;
    std::string bytes;
    if (!file.open(QFile::encodeName(path).toStdString()) || !file.readAll(bytes, MaxPictureBytes))
        return {};
    QImage picture;
    if (!picture.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), int(bytes.size())))
        return {};
    // The boxes stand beside the picture, on the display: the canvas takes
    // them in too.
    QRect area(QPoint(0, 0), picture.size());
    const int n = q.labelCount();
    for (int k = 0; k < n; ++k) {
        const LabelRec& l = q.Labels[k];
        const QPoint end = pixels(l.X2, l.Y2);
        // Two pixels more than the circle on each side leave room for the pen's width. A label
        // ending at (100, 50) claims x 87 to 112 and y 37 to 62.
        area |= QRect(end - QPoint(MarkRadius + 2, MarkRadius + 2),
                      QSize(2 * MarkRadius + 4, 2 * MarkRadius + 4));
        // One pixel in size, since a rectangle of no size is null and uniting with it would add
        // nothing.
        area |= QRect(pixels(l.X1, l.Y1), QSize(1, 1));
    }
    // Bounds the memory whatever coordinates a label holds: at four bytes a pixel, 64 million
    // bytes at most.
    area &= QRect(0, 0, 4000, 4000);
    QImage canvas(area.size(), QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(-area.topLeft());
    painter.drawImage(0, 0, picture);
    QFont font = painter.font();
    font.setPixelSize(MarkRadius + 3);
    font.setBold(true);
    painter.setFont(font);
    // The order within a label matters: the circle covers the end of its line, and the number goes
    // on top of the circle.
    for (int k = 0; k < n; ++k) {
        const LabelRec& l = q.Labels[k];
        const QPoint anchor = pixels(l.X1, l.Y1);
        const QPoint end = pixels(l.X2, l.Y2);
        painter.setPen(QPen(Qt::black, 2));
        painter.drawLine(anchor, end);
        painter.setBrush(Qt::yellow);
        painter.drawEllipse(end, MarkRadius, MarkRadius);
        painter.drawText(QRect(end - QPoint(MarkRadius, MarkRadius),
                               QSize(2 * MarkRadius, 2 * MarkRadius)),
                         Qt::AlignCenter, QString::number(k + 1));
    }
    // The painter must let go of the canvas before it is saved.
    painter.end();
    QByteArray png;
    QBuffer out(&png);
    out.open(QIODevice::WriteOnly);
    canvas.save(&out, "PNG");
    return png;
}

QByteArray write(const std::vector<QuestRec>& questions, const QDir& folder,
                 const Wording& wording, QStringList* missing) {
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("quiz"));
    // Counts the questions written, not the slots: after one direct question, a labelling question
    // of three labels gives the numbers 2, 3 and 4. A question of none of the three kinds writes
    // nothing and uses up no number.
    int number = 0;
    for (std::size_t slot = 0; slot < questions.size(); ++slot) {
        const QuestRec& q = questions[slot];
        if (q.QType == kinds::Direct) {
            startQuestion(xml, QStringLiteral("shortanswer"), nameOf(fromUtf8(q.QText), ++number));
            questionText(xml, paragraph(fromUtf8(q.QText)));
            // With 0 Moodle takes the answer in upper or lower case alike.
            xml.writeTextElement(QStringLiteral("usecase"), QStringLiteral("0"));
            answer(xml, 100, fromUtf8(q.Answers[0]));
            xml.writeEndElement();
        } else if (q.QType == kinds::Multiple) {
            startQuestion(xml, QStringLiteral("multichoice"), nameOf(fromUtf8(q.QText), ++number));
            questionText(xml, paragraph(fromUtf8(q.QText)));
            xml.writeTextElement(QStringLiteral("single"), QStringLiteral("true"));
            // The right answer is written first below; shuffling keeps its place from giving it
            // away.
            xml.writeTextElement(QStringLiteral("shuffleanswers"), QStringLiteral("true"));
            xml.writeTextElement(QStringLiteral("answernumbering"), QStringLiteral("abc"));
            answer(xml, 100, fromUtf8(q.RightAnswer));
            // The first empty entry ends the list, and the bound stops a full one.
            for (int k = 0; k < QuestRec::MaxListEntries && !q.Answers[k].empty(); ++k)
                answer(xml, 0, fromUtf8(q.Answers[k]));
            xml.writeEndElement();
        } else if (q.QType == kinds::Labelling) {
            const QString picture = fromUtf8(q.PicFile);
            // Drawn once for the question and embedded again for each of its labels.
            const QByteArray png = markedPicture(q, folder);
            // A picture that several questions share is named once. The export goes on without it,
            // and a caller that passes no list is not told.
            if (png.isEmpty() && missing && !missing->contains(picture))
                missing->append(picture);
            // Each question carries its own copy: Moodle keeps a question's
            // files with it.
            const QString fileName = QStringLiteral("picture%1-%2.png")
                                         .arg(slot + 1)
                                         .arg(QFileInfo(picture).completeBaseName());
            for (int k = 0; k < q.labelCount(); ++k) {
                // Both values go in with one call, so a "%1" within a file name stays as it is.
                const QString asked =
                    wording.labelQuestion.arg(QString::number(k + 1), QFileInfo(picture).fileName());
                startQuestion(xml, QStringLiteral("shortanswer"), nameOf(asked, ++number));
                QString html = paragraph(asked);
                // The address is percent-encoded, while the file element keeps the plain name: "my
                // map" is "my%20map" here only.
                if (!png.isEmpty())
                    html += QStringLiteral("<p><img src=\"@@PLUGINFILE@@/%1\" alt=\"%2\"></p>")
                                .arg(QString::fromLatin1(QUrl::toPercentEncoding(fileName)),
                                     picture.toHtmlEscaped());
                questionText(xml, html, fileName, png);
                xml.writeTextElement(QStringLiteral("usecase"), QStringLiteral("0"));
                answer(xml, 100, fromUtf8(q.Labels[k].LabelText));
                xml.writeEndElement();
            }
        }
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

} // namespace moodlexml
