// SPDX-License-Identifier: GPL-3.0-or-later
// KVTML vocabularies in, Moodle XML out: read as Qt's XML reader reads
// them, and the export checked against the structure Moodle imports.
#include "exchange/kvtmlformat.h"
#include "exchange/moodlexml.h"
#include "model/kinds.h"
#include "tests/exchange/questionstring.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// Checks two converters: vocabularies built in memory go through kvtml::read, and a list of
// questions goes through moodlexml::write and is parsed back with QXmlStreamReader. vocabulary()
// wraps what entry() makes in a whole document, so a data row needs little more than its words.
// Both directions are compared as short strings: resultString and questionStrings give them for
// reading, and moodleXml() puts together one line per exported question. The line breaks in
// vocabulary() count, because one row expects an error at a given line.
QByteArray vocabulary(const QByteArray& entries, const QByteArray& identifiers =
                                                     "<identifier id=\"0\"><name>English</name>"
                                                     "</identifier><identifier id=\"1\"><name>"
                                                     "German</name></identifier>") {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" "
           "\"http://edu.kde.org/kvtml/kvtml2.dtd\">\n<kvtml version=\"2.0\">\n"
           "<information><title>Animals</title></information>\n<identifiers>" +
           identifiers + "</identifiers>\n<entries>\n" + entries + "</entries>\n</kvtml>\n";
}

// A null word leaves its translation element out, while an empty one would still write the element
// with no text in it. The second word also carries a comment element, whose "x" must not reach the
// question: the rows expect plain "Hund".
QByteArray entry(int id, const QByteArray& first, const QByteArray& second) {
    QByteArray e = "<entry id=\"" + QByteArray::number(id) + "\">";
    if (!first.isNull())
        e += "<translation id=\"0\"><text>" + first + "</text></translation>";
    if (!second.isNull())
        e += "<translation id=\"1\"><text>" + second + "</text><comment>x</comment></translation>";
    return e + "</entry>\n";
}

// A direct question keeps its right answer in Answers[0]. The multiple choice question in
// moodleXml() differs: its right answer is in RightAnswer, and Answers holds the wrong ones.
QuestRec direct(const char* text, const char* answer) {
    QuestRec q;
    q.QType = kinds::Direct;
    q.QText = text;
    q.Answers[0] = answer;
    return q;
}

} // namespace

class TestXmlFormats : public QObject {
    Q_OBJECT

private slots:
    // The result is "ok" or a reason with a line number, which is 0 in the rows whose failure
    // belongs to no single line. In the expected questions the text asked stands before "=" and
    // the answer after it.
    void kvtml_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("reverse");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<int>("skipped");
        const QByteArray two = entry(0, "dog", "Hund") + entry(1, "cat &amp; kitten", "Katze");
        QTest::newRow("first to second") << vocabulary(two) << false << "ok"
                                         << QStringList{"DC:dog=Hund", "DC:cat & kitten=Katze"} << 0;
        QTest::newRow("other way round") << vocabulary(two) << true << "ok"
                                         << QStringList{"DC:Hund=dog", "DC:Katze=cat & kitten"} << 0;
        // The dog has no second word, so it makes no question and counts as the one skipped. The
        // cow is still read and the result stays "ok".
        QTest::newRow("entry without a word skipped")
            << vocabulary(entry(0, "dog", QByteArray()) + entry(1, "cow", "Kuh")) << false << "ok"
            << QStringList{"DC:cow=Kuh"} << 1;
        // The line break and the space after it become a single space.
        QTest::newRow("line break in a word")
            << vocabulary(entry(0, "big\n dog", "Hund")) << false << "ok"
            << QStringList{"DC:big dog=Hund"} << 0;
        QTest::newRow("no kvtml") << QByteArray("<quiz/>") << false << "NotKvtml at 0"
                                  << QStringList{} << 0;
        // The root element has the right name here, so the name alone must not be enough to accept
        // a file.
        QTest::newRow("version 1") << QByteArray("<kvtml version=\"1.0\"><e><o>a</o></e></kvtml>")
                                   << false << "NotKvtml at 0" << QStringList{} << 0;
        QTest::newRow("damaged") << vocabulary(entry(0, "dog", "Hund")).replace("</entries>", "")
                                 << false << "DamagedXml at 9" << QStringList{} << 0;
        // A well-formed vocabulary without entries is a failure, not a success with an empty list.
        QTest::newRow("no entries") << vocabulary("") << false << "NoQuestions at 0"
                                    << QStringList{} << 0;
    }
    void kvtml() {
        QFETCH(QByteArray, file);
        QFETCH(bool, reverse);
        QFETCH(QString, result);
        QFETCH(QStringList, questions);
        QFETCH(int, skipped);
        const ImportResult r = kvtml::read(file, reverse);
        QCOMPARE(resultString(r), result);
        QCOMPARE(questionStrings(r.questions), questions);
        // The skipped count is compared only after a successful read; the 0 in the failing rows is
        // just a filler.
        if (r)
            QCOMPARE(r.skipped, skipped);
    }

    void kvtmlLanguages() {
        QCOMPARE(kvtml::languages(vocabulary(entry(0, "a", "b"))),
                 (QStringList{"English", "German"}));
        // Input that cannot be parsed gives an empty list.
        QCOMPARE(kvtml::languages("not xml"), QStringList());
    }

    // Every question is there, with its kind and its right and wrong
    // answers, and the pictures decode.
    void moodleXml() {
        QTemporaryDir dir;
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(dir.filePath("heart.bmp")));

        std::vector<QuestRec> questions;
        questions.push_back(direct("Tom & <Jerry>?", "mouse"));
        QuestRec mc;
        mc.QType = kinds::Multiple;
        mc.QText = "Legs?";
        mc.RightAnswer = "eight";
        mc.Answers[0] = "six";
        mc.Answers[1] = "ten";
        questions.push_back(mc);
        QuestRec l;
        l.QType = kinds::Labelling;
        l.PicFile = "heart.bmp";
        l.Labels[0] = {150, 900, 150, 150, 0, 0, "aorta"};
        l.Labels[1] = {300, 900, 300, 600, 0, 0, "ventricle"};
        questions.push_back(l);
        QuestRec gone = l;
        gone.PicFile = "gone.bmp";
        // With its second label cleared this record makes one question, where the one it was
        // copied from makes two.
        gone.Labels[1] = {};
        questions.push_back(gone);

        QStringList missing;
        const QByteArray xmlBytes =
            moodlexml::write(questions, QDir(dir.path()), {QStringLiteral("Label %1 on %2")}, &missing);
        // A picture that cannot be found does not stop the export: its name is reported here and
        // its question is still written.
        QCOMPARE(missing, QStringList{"gone.bmp"});

        QXmlStreamReader xml(xmlBytes);
        QVERIFY(xml.readNextStartElement());
        QCOMPARE(xml.name(), QLatin1String("quiz"));
        QStringList seen;
        int pictures = 0;
        // readNextStartElement() returns false at the end tag of the current element. Each child
        // must therefore be read or skipped to its own end, or the loops would go on at the wrong
        // depth.
        while (xml.readNextStartElement()) {
            QCOMPARE(xml.name(), QLatin1String("question"));
            QString line = xml.attributes().value("type").toString() + QLatin1Char(':');
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("questiontext")) {
                    QCOMPARE(xml.attributes().value("format"), QLatin1String("html"));
                    while (xml.readNextStartElement()) {
                        if (xml.name() == QLatin1String("text")) {
                            line += xml.readElementText();
                        } else if (xml.name() == QLatin1String("file")) {
                            QCOMPARE(xml.attributes().value("encoding"), QLatin1String("base64"));
                            const QString name = xml.attributes().value("name").toString();
                            // This also fixes the order: the text that refers to the picture must
                            // come before the file element, as line holds only what has been read
                            // so far.
                            QVERIFY(line.contains("@@PLUGINFILE@@/" + name));
                            const QImage decoded = QImage::fromData(
                                QByteArray::fromBase64(xml.readElementText().toLatin1()), "PNG");
                            QVERIFY(!decoded.isNull());
                            // The picture, and the places beside it where the labels are numbered.
                            QVERIFY(decoded.width() >= 40 && decoded.height() >= 30);
                            // PNG keeps colours exactly, so the red can be compared without a
                            // tolerance. A pixel this near the corner also shows that the picture
                            // begins at the top left.
                            QCOMPARE(decoded.pixelColor(2, 2), QColor(Qt::red));
                            ++pictures;
                        } else {
                            xml.skipCurrentElement();
                        }
                    }
                } else if (xml.name() == QLatin1String("answer")) {
                    const QString fraction = xml.attributes().value("fraction").toString();
                    // The answer's first child is taken as its text; the skip after it passes over
                    // whatever else the answer holds, up to its end tag.
                    xml.readNextStartElement();
                    line += (fraction == "100" ? " =" : " ~") + xml.readElementText();
                    xml.skipCurrentElement();
                } else {
                    xml.skipCurrentElement();
                }
            }
            seen << line;
        }
        // A parse error ends the loops just as the end of the document does, so it has to be asked
        // for separately.
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        // Four records give five questions: one direct, one multiple choice, two from the labels
        // of heart.bmp and one from the single label of gone.bmp.
        QCOMPARE(seen.size(), 5);
        // The XML reader has already undone one level of escaping. What remains is HTML, in which
        // the question's own "&" and "<" must still be escaped.
        QCOMPARE(seen.at(0), QStringLiteral("shortanswer:<p>Tom &amp; &lt;Jerry&gt;?</p> =mouse"));
        QCOMPARE(seen.at(1), QStringLiteral("multichoice:<p>Legs?</p> =eight ~six ~ten"));
        QVERIFY(seen.at(2).startsWith("shortanswer:<p>Label 1 on heart.bmp</p><p><img src="));
        QVERIFY(seen.at(2).endsWith(" =aorta"));
        QVERIFY(seen.at(3).endsWith(" =ventricle"));
        QCOMPARE(seen.at(4), QStringLiteral("shortanswer:<p>Label 1 on gone.bmp</p> =aorta"));
        // Both label questions of heart.bmp carry the picture, each with its own copy.
        QCOMPARE(pictures, 2);
    }
};

QTEST_MAIN(TestXmlFormats)
#include "tst_xmlformats.moc"
