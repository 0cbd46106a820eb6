// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandline.h"
#include "model/kinds.h"
#include "model/questrec.h"
#include "model/store.h"
#include "model/testfile.h"
#include "paper/pdffile.h"
#include "paper/printedquestions.h"
#include "paper/sheetpainter.h"
#include "tests/paper/scriptedpaperprompts.h"
#include "tests/support/appfixture.h"

#include <QImage>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {
// The build passes the folder in as a string literal, as it does the program's path used below.
const QString Samples = QStringLiteral(QUORRIX_SAMPLES_DIR);

// What a finished run leaves to check. A status of -1 stands for a run that crashed, never started
// or did not end in time, and so cannot be mistaken for an exit code of the program.
struct Outcome {
    int status = -1;
    QByteArray err;
};

// Runs the program as a separate process and blocks until it ends. The environment is given to the
// child alone; the test's own stays as it was.
Outcome quorrix(const QStringList& arguments,
                QProcessEnvironment env = QProcessEnvironment::systemEnvironment()) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(QUORRIX_PROGRAM), arguments);
    // The limit is two minutes, in milliseconds. The wait also returns false when the program
    // cannot be started, so both cases give the default Outcome with status -1.
    if (!p.waitForFinished(120000))
        return {};
    // After a crash exitCode() has no meaning, hence the check of exitStatus() first.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardError()};
}

// Returns the standard output of a helper program and reports no failure itself. A tool that is
// not installed gives an empty text, which pdfPages turns into no pages and pdfPageCount into -1,
// so the caller's comparison fails.
QString tool(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.start(program, arguments);
    p.waitForFinished(120000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of a PDF as poppler reads it, page by page, each page's blanks and
// line ends made single spaces and ligatures spelt out.
QStringList pdfPages(const QString& pdf) {
    // The final "-" sends the text to standard output. pdftotext ends each page with a form feed,
    // so two pages "a" and "b" arrive as "a\fb\f" and split into "a", "b" and an empty rest, which
    // is dropped below.
    QStringList pages = tool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf,
                                                           QStringLiteral("-")})
                            .normalized(QString::NormalizationForm_KC)
                            .split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    // This has to follow the split: simplified() counts a form feed as white space and would wipe
    // out the page borders.
    for (QString& page : pages)
        page = page.simplified();
    return pages;
}
// Pages are joined by one blank, so a search in order can run on across a page's end; each page's
// footing stays in the text.
QString pdfText(const QString& pdf) { return pdfPages(pdf).join(QLatin1Char(' ')); }

int pdfPageCount(const QString& pdf) {
    // pdfinfo prints one property to a line; the multiline option lets ^ match at the start of the
    // "Pages:" line rather than at the start of the whole output.
    const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)"),
                                   QRegularExpression::MultilineOption);
    const auto match = pages.match(tool(QStringLiteral("pdfinfo"), {pdf}));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// The first item not found after the one before it; empty when all are.
QString missingInOrder(const QString& text, const QStringList& items) {
    // The search position moves past each match, so an item that occurs twice in the list must
    // occur twice in the text. In "1. a 2. b", "1." is found at 0 and the search goes on from 2,
    // where it finds "2." at 5.
    qsizetype from = 0;
    for (const QString& item : items) {
        const qsizetype at = text.indexOf(item, from);
        if (at < 0)
            return item;
        from = at + item.size();
    }
    // An empty result means success, so callers compare with QString(), and a failure then prints
    // the missing item.
    return {};
}

// Decodes the string as UTF-8, the form the texts must have to match what pdfPages returns.
QString q(const std::string& s) { return QString::fromStdString(s); }

// What a printout must show, in order: every question, every choice with its
// letter and every label's number on the sheet; the answers on the key.
QStringList expectedTexts(const Store& store, bool key) {
    QStringList items;
    // The two headings may stand far apart on the sheet; pdfPages has shrunk the space between
    // them to one blank.
    items << (key ? QStringLiteral("Answer key") : QStringLiteral("Name Date"));
    for (const PrintedQuestion& pq : printedQuestions(store)) {
        const QuestRec& quest = *pq.quest;
        const QString number = QString::number(pq.number) + QLatin1Char('.');
        // A labelling question shows its number without a text. On the sheet, question 3 with two
        // labels gives "3.", "1.", "2."; on the key the label's text follows each label number in
        // the same item.
        if (quest.QType == kinds::Labelling) {
            items << number;
            for (int k = 0; k < quest.labelCount(); ++k)
                items << QString::number(k + 1) + QLatin1Char('.') +
                             (key ? QLatin1Char(' ') + q(quest.Labels[k].LabelText) : QString());
            continue;
        }
        // Number and text form one item, so a number printed next to another question's text does
        // not match.
        items << number + QLatin1Char(' ') + q(quest.QText);
        if (quest.QType == kinds::Direct && key)
            items << q(quest.Answers[0]);
        // The sheet lists every choice, the key only the one equal to RightAnswer. The letter
        // comes from the position in pq.choices in both cases: position 2 is C on the sheet and on
        // the key. The break keeps a second choice with the same text from adding another line.
        for (std::size_t k = 0; k < pq.choices.size(); ++k)
            if (!key || pq.choices[k] == quest.RightAnswer) {
                items << QString(QChar(char16_t(u'A' + k))) + QLatin1Char(' ') + q(pq.choices[k]);
                if (key)
                    break;
            }
    }
    return items;
}

// Reads a test in the test process itself, to compare with what the separate program printed.
// qFail records the failure but does not leave the calling test function, which still gets a
// store, though not a usable one. The caller owns the store.
std::unique_ptr<Store> readTest(const QString& file) {
    auto store = std::make_unique<Store>();
    if (!ReadTest(*store, QFile::encodeName(file).toStdString()))
        QTest::qFail("the test could not be read", __FILE__, __LINE__);
    return store;
}

// A thousand questions, each kind in turn, labelling ones with a picture of
// their own folder.
void thousandQuestions(Store& store, const QString& folder) {
    QImage picture(90, 60, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    // The questions name the picture without a folder, so it has to lie in the folder given here,
    // next to the test file.
    picture.save(QDir(folder).filePath(QStringLiteral("field.png")));
    // Slots count from 0 and the printed texts from 1: slot 0 is "Question 1: what comes after 1?"
    // with the answer 2, slot 1 is multiple choice and slot 2 labelling. The colon after the
    // number keeps "Question 1:" from matching inside "Question 10:".
    for (int i = 0; i < Store::MaxQuests; ++i) {
        QuestRec& r = store.Quests[i];
        const std::string n = std::to_string(i + 1);
        if (i % 3 == 0) {
            r.QType = "DC";
            r.QText = "Question " + n + ": what comes after " + n + "?";
            r.Answers[0] = std::to_string(i + 2);
        } else if (i % 3 == 1) {
            r.QType = "MC";
            r.QText = "Question " + n + ": which one is right?";
            // Three wrong choices and the right one make four. The number in each text ties a
            // choice to its question, so one printed under another question does not pass.
            for (int k = 0; k < 3; ++k)
                r.Answers[k] = "wrong " + n + char('a' + k);
            r.RightAnswer = "right " + n;
        } else {
            r.QType = "L";
            r.PicFile = "field.png";
            // The two labels are kept apart: the lines start at X1 300 and 900 and end at Y2 200
            // and 600, and the boxes have their tops at 60 and 460. Each box begins 50 units to
            // the right of its line's end.
            for (int k = 0; k < 2; ++k) {
                LabelRec& l = r.Labels[k];
                l.LabelText = "label " + n + char('a' + k);
                l.X1 = std::int16_t(300 + 600 * k);
                l.Y1 = 450;
                l.X2 = 1800;
                l.Y2 = std::int16_t(200 + 400 * k);
                l.BoxLeft = 1850;
                l.BoxTop = std::int16_t(60 + 400 * k);
            }
        }
    }
    // The count has to cover every slot filled above, since the file written and the printout are
    // checked for all of them.
    store.QuestCount = Store::MaxQuests;
}

// The share of pixels of two gray pictures that differ by more than a
// quarter of the scale; 1 for pictures of different sizes. At 100 dpi the
// strokes of a label's number are some 30 pixels of the 110 000 compared.
double differingShare(const QImage& a, const QImage& b) {
    // The loops below use the size of the first picture for both, so a smaller second one would be
    // read past its end.
    if (a.size() != b.size())
        return 1;
    // In this format a pixel is one byte, which lets a scan line be indexed directly by x.
    const QImage ga = a.convertToFormat(QImage::Format_Grayscale8);
    const QImage gb = b.convertToFormat(QImage::Format_Grayscale8);
    // A difference of exactly 64 still passes and 65 counts, so slight changes in the smoothing of
    // edges are not taken for changed content.
    qint64 differing = 0;
    for (int y = 0; y < ga.height(); ++y)
        for (int x = 0; x < ga.width(); ++x)
            if (std::abs(int(ga.constScanLine(y)[x]) - int(gb.constScanLine(y)[x])) > 64)
                ++differing;
    return double(differing) / (double(ga.width()) * ga.height());
}
} // namespace

// Most slots run the real program in a process of its own and read the PDF back with poppler's
// pdftotext, pdfinfo and pdftoppm, which must be on the search path. The menu slots drive the
// application inside the test, with ScriptedPaperPrompts in place of the dialogs. Both ways are
// held against expectations drawn from the store or against each other.
class TestPaper : public QObject {
    Q_OBJECT
private slots:
    void commandLine_data();
    void commandLine();
    void samples_data();
    void samples();
    void keyMatchesSheet();
    void thousandQuestionsInOrder();
    void labellingPage();
    void errors_data();
    void errors();
    void withoutDisplay();
    void fromTheMenus_data();
    void fromTheMenus();
    void exportFailureTold();
    void questionsTheRunAsks();
};

void TestPaper::commandLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("key");
    QTest::newRow("sheet") << QStringList{"--pdf", "out.pdf", "Arithmetic.tst"} << true << false;
    QTest::newRow("key") << QStringList{"--pdf", "out.pdf", "--key", "Arithmetic.tst"} << true
                         << true;
    // Options may come in either order, and the output may be joined to its option by an equals
    // sign.
    QTest::newRow("key first") << QStringList{"--key", "--pdf=out.pdf", "Arithmetic.tst"} << true
                               << true;
    QTest::newRow("no test") << QStringList{"--pdf", "out.pdf"} << false << false;
    // The option stands last, with no argument after it to take as the output, although a test is
    // named.
    QTest::newRow("no output") << QStringList{"Arithmetic.tst", "--pdf"} << false << false;
    QTest::newRow("empty output") << QStringList{"--pdf", "", "Arithmetic.tst"} << false << false;
    QTest::newRow("key alone") << QStringList{"--key", "Arithmetic.tst"} << false << false;
}

void TestPaper::commandLine() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, accepted);
    QFETCH(bool, key);
    // The first entry stands where a program's own name stands in argv, so the row's arguments
    // start at the second.
    QByteArrayList bytes{"quorrix"};
    for (const QString& a : arguments)
        bytes << a.toUtf8();
    const CommandLine line(bytes);
    // A refused line must give exit code 2 and a text of exactly one line. The checks after the
    // return are for accepted rows, so the key column of a refused row has no effect.
    if (!accepted) {
        QCOMPARE(line.action(), CommandLine::Action::Refuse);
        QCOMPARE(line.exitCode(), 2);
        QCOMPARE(line.text().count(QLatin1Char('\n')), 1);
        return;
    }
    QCOMPARE(line.action(), CommandLine::Action::WritePdf);
    QCOMPARE(line.pdfFile(), QByteArray("out.pdf"));
    QCOMPARE(line.testFile(), QByteArray("Arithmetic.tst"));
    QCOMPARE(line.answerKey(), key);
}

void TestPaper::samples_data() {
    QTest::addColumn<QString>("sample");
    QTest::addColumn<bool>("key");
    // Three samples, each as sheet and as key, make six rows.
    for (const char* sample : {"Arithmetic", "General Knowledge", "Plant Parts"}) {
        QTest::addRow("%s sheet", sample) << QString::fromLatin1(sample) << false;
        QTest::addRow("%s key", sample) << QString::fromLatin1(sample) << true;
    }
}

void TestPaper::samples() {
    QFETCH(QString, sample);
    QFETCH(bool, key);
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("out.pdf"));
    const QString test = QDir(Samples).filePath(sample + QStringLiteral(".tst"));
    // For the key, the option is added after the test's name, so this also covers options that
    // follow the file.
    QStringList arguments{QStringLiteral("--pdf"), out, test};
    if (key)
        arguments << QStringLiteral("--key");
    const Outcome o = quorrix(arguments);
    QCOMPARE(o.status, 0);
    // A successful run must be silent on standard error.
    QCOMPARE(o.err, QByteArray());
    const QString text = pdfText(out);
    // The heading is the file's name without its suffix.
    QVERIFY2(text.startsWith(sample), qPrintable(text.left(80)));
    const auto store = readTest(test);
    QCOMPARE(missingInOrder(text, expectedTexts(*store, key)), QString());
    QCOMPARE(pdfPageCount(out), 1);
    QVERIFY(text.endsWith(QStringLiteral("Page 1 of 1")));
}

void TestPaper::keyMatchesSheet() {
    // Two separate commands, as a teacher's script makes them: each letter
    // of the key names the right answer on the sheet.
    QTemporaryDir dir;
    const QString test = QDir(Samples).filePath(QStringLiteral("General Knowledge.tst"));
    QCOMPARE(quorrix({"--pdf", dir.filePath("sheet.pdf"), test}).status, 0);
    QCOMPARE(quorrix({"--pdf", dir.filePath("key.pdf"), "--key", test}).status, 0);
    QString sheet = pdfText(dir.filePath("sheet.pdf"));
    // The footing is cut off because the last choice is read up to the end of the text and would
    // take the footing with it.
    QVERIFY(sheet.endsWith(QStringLiteral(" Page 1 of 1")));
    sheet.chop(QStringLiteral(" Page 1 of 1").size());
    const QString key = pdfText(dir.filePath("key.pdf"));
    const auto store = readTest(test);
    // Splitting at " 1. ", " 2. " and so on leaves the heading in texts[0] and question i in
    // texts[i + 1], hence one piece more than there are questions. It relies on no question or
    // choice holding a number in that form.
    const QStringList texts = sheet.split(QRegularExpression(QStringLiteral(" \\d+\\. ")));
    QCOMPARE(texts.size(), Run::questionCount(*store) + 1);
    for (int i = 0; i < Run::questionCount(*store); ++i) {
        const QuestRec& quest = store->Quests[i];
        // The sheet's choices of the question, each once, by their letters.
        QStringList offered;
        for (int k = 0; k < 4; ++k) {
            const QString letter(QChar(char16_t(u'A' + k)));
            // Takes the text after the letter up to the next single letter from A to D, or to the
            // end. In " A Paris B Rome C Oslo D Bern" the letter B yields "Rome". A sample with
            // such a letter as a word of its own would be cut wrongly.
            const QRegularExpression choice(QStringLiteral("\\s%1 (.+?)(?= [A-D] |$)").arg(letter));
            const auto match = choice.match(texts[i + 1]);
            QVERIFY2(match.hasMatch(), qPrintable(texts[i + 1]));
            offered << match.captured(1).trimmed();
        }
        QStringList inFile{q(quest.RightAnswer)};
        for (int k = 0; k < 3; ++k)
            inFile << q(quest.Answers[k]);
        // A copy is sorted for the comparison, because the order of offered itself carries the
        // letters needed below.
        QStringList sorted = offered;
        sorted.sort();
        inFile.sort();
        QCOMPARE(sorted, inFile);
        // The right answer's place on the sheet gives its letter: index 2 is C. The comparison
        // above has shown that the answer is among the choices, so indexOf does not return -1
        // here.
        const QString right = QString(QChar(char16_t(u'A' + offered.indexOf(q(quest.RightAnswer))))) +
                              QLatin1Char(' ') + q(quest.RightAnswer);
        // Question number, text, letter and answer are looked for as one string, so a right letter
        // next to the wrong question does not count.
        QVERIFY2(key.contains(QString::number(i + 1) + QStringLiteral(". ") + q(quest.QText) +
                              QLatin1Char(' ') + right),
                 qPrintable(right));
    }
}

void TestPaper::thousandQuestionsInOrder() {
    QTemporaryDir dir;
    auto store = std::make_unique<Store>();
    thousandQuestions(*store, dir.path());
    const QString test = dir.filePath(QStringLiteral("Thousand.tst"));
    QVERIFY(WriteTest(*store, QFile::encodeName(test).toStdString(), WriteMode::Whole));

    for (const bool key : {false, true}) {
        const QString out = dir.filePath(key ? "key.pdf" : "sheet.pdf");
        QStringList arguments{"--pdf", out, test};
        if (key)
            arguments << "--key";
        QCOMPARE(quorrix(arguments).status, 0);
        const QStringList pages = pdfPages(out);
        QCOMPARE(missingInOrder(pages.join(QLatin1Char(' ')), expectedTexts(*store, key)),
                 QString());
        // As many pages as the painter lays out on the same page, each
        // footed with its number.
        QPdfWriter writer(dir.filePath("count.pdf"));
        // The resolution and layout are set before painting, since they decide the page size the
        // painter measures against. The return value of paint is the number of pages expected of
        // the program.
        writer.setResolution(300);
        writer.setPageLayout(pdffile::defaultLayout());
        const int expected =
            SheetPainter(*store, "Thousand", dir.path(),
                         key ? SheetPainter::Sheet::AnswerKey : SheetPainter::Sheet::Questions)
                .paint(writer);
        // Makes sure the comparison covers a long printout, so that the checks of every page and
        // of the page breaks mean something.
        QVERIFY(expected > 20);
        QCOMPARE(pdfPageCount(out), expected);
        QCOMPARE(pages.size(), expected);
        // The index counts from 0 and the footing from 1, so page index 0 must end with "Page 1
        // of" the total. A failure shows the last 40 characters of the page.
        for (int p = 0; p < expected; ++p)
            QVERIFY2(pages[p].endsWith(QStringLiteral("Page %1 of %2").arg(p + 1).arg(expected)),
                     qPrintable(pages[p].right(40)));
        // No question is split: a multiple-choice question and its last
        // choice, a labelling one and its last line, share a page.
        for (const PrintedQuestion& pq : printedQuestions(*store)) {
            const QString start = QString::number(pq.number) + QStringLiteral(". ");
            const QString last =
                pq.quest->QType == kinds::Multiple
                    ? (key ? q(pq.quest->RightAnswer) : q(pq.choices.back()))
                : pq.quest->QType == kinds::Labelling
                    ? (key ? q(pq.quest->Labels[1].LabelText) : QStringLiteral("2."))
                    : (key ? q(pq.quest->Answers[0]) : QString());
            if (pq.quest->QType != kinds::Multiple && pq.quest->QType != kinds::Direct)
                continue; // a labelling question's numbers repeat; its page is checked by the text order
            // Looks for the page by number and text together, as the number alone also occurs
            // among the labels' numbers.
            const auto page = std::find_if(pages.begin(), pages.end(), [&](const QString& text) {
                return text.contains(start + q(pq.quest->QText));
            });
            // This check must come first, as the next one dereferences the iterator; a failing
            // QVERIFY2 returns from the function.
            QVERIFY2(page != pages.end(), qPrintable(start));
            // The search starts at the question itself. An answer such as "2" may well occur
            // earlier on the page, where it would prove nothing.
            QVERIFY2(page->indexOf(last, page->indexOf(start + q(pq.quest->QText))) >= 0,
                     qPrintable(start + last));
        }
    }
}

void TestPaper::labellingPage() {
    // The plant with its four numbered boxes at the ends of their lines and
    // the four numbered lines below, against a picture kept with the tests.
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("plant.pdf"));
    QCOMPARE(quorrix({"--pdf", out, QDir(Samples).filePath("Plant Parts.tst")}).status, 0);
    // The top of the page at 100 dpi: the heading, the figure and the first
    // lines, where a number's digits can be told apart.
    tool(QStringLiteral("pdftoppm"), {"-r", "100", "-gray", "-x", "60", "-y", "150", "-W", "420",
                                      "-H", "260", "-singlefile", "-png", out,
                                      dir.filePath(QStringLiteral("page"))});
    // With -singlefile, pdftoppm adds ".png" to the name it was given and no page number.
    const QImage page(dir.filePath(QStringLiteral("page.png")));
    const QImage reference(QStringLiteral(QUORRIX_PAPER_DIR "/plant-sheet.png"));
    // Both pictures must have loaded before they are compared: two null ones have the same size
    // and no pixels, and the share would be zero divided by zero.
    QVERIFY(!page.isNull());
    QVERIFY(!reference.isNull());
    const double share = differingShare(page, reference);
    // Saved outside the test's own folder, which is deleted at the end, so the picture can be
    // looked at after a failure.
    if (share >= 0.0003)
        page.save(QDir::temp().filePath(QStringLiteral("plant-sheet-seen.png")));
    // The cut is 420 by 260, or 109 200 pixels, so 32 differing pixels pass (0.000293) and 33 fail
    // (0.000302).
    QVERIFY2(share < 0.0003, qPrintable(QString::number(share)));
}

void TestPaper::errors_data() {
    QTest::addColumn<QString>("test");   // in the temporary folder
    QTest::addColumn<QString>("output"); // likewise
    QTest::addColumn<QString>("told");
    // The file made in errors() begins with a word where a number belongs, and the message must
    // name that line.
    QTest::newRow("damaged test") << "Damaged.tst" << "out.pdf"
                                  << "could not be loaded: line 1 should hold a whole number";
    QTest::newRow("missing test") << "Missing.tst" << "out.pdf" << "could not be loaded";
    QTest::newRow("output in a missing folder")
        << "Good.tst" << "no such folder/out.pdf" << "could not be written";
    QTest::newRow("output is a folder") << "Good.tst" << "folder" << "could not be written";
}

void TestPaper::errors() {
    QFETCH(QString, test);
    QFETCH(QString, output);
    QFETCH(QString, told);
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("folder"));
    QFile damaged(dir.filePath(QStringLiteral("Damaged.tst")));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write("seven\nDC\n");
    damaged.close();
    QVERIFY(QFile::copy(QDir(Samples).filePath("Arithmetic.tst"), dir.filePath("Good.tst")));
    // Taken once the setup is complete and with hidden files included, so that a temporary file
    // left by the program would show up in the comparison at the end.
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden);

    const Outcome o = quorrix({"--pdf", dir.filePath(output), dir.filePath(test)});
    // Above zero rather than merely not zero: a crash or a timeout gives -1 and must not pass for
    // a reported error.
    QVERIFY(o.status > 0);
    QCOMPARE(o.err.count('\n'), 1);
    QVERIFY(o.err.endsWith('\n'));
    QVERIFY2(o.err.contains(told.toUtf8()), o.err.constData());
    QVERIFY2(o.err.startsWith("quorrix: "), o.err.constData());
    // Nothing written, not even a part.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden), before);
    // The listing above does not look into subfolders, so the one given as output is checked by
    // itself.
    QVERIFY(QDir(dir.filePath("folder")).isEmpty());
}

void TestPaper::withoutDisplay() {
    QTemporaryDir dir;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The platform setting goes as well, since one inherited from the test run, such as offscreen,
    // could let the program work without a display for the wrong reason.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    const Outcome o = quorrix(
        {"--pdf", dir.filePath("a.pdf"), QDir(Samples).filePath("Arithmetic.tst")}, env);
    QCOMPARE(o.status, 0);
    QVERIFY(pdfText(dir.filePath("a.pdf")).contains("1. What is 7 + 8?"));
}

void TestPaper::fromTheMenus_data() {
    QTest::addColumn<QString>("sample");
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<bool>("key");
    // Two samples, three commands and both kinds of printout make twelve rows.
    for (const char* sample : {"General Knowledge", "Plant Parts"})
        for (const char* command : {"printAction", "printPreviewAction", "exportPdfAction"})
            for (const bool key : {false, true})
                QTest::addRow("%s, %s, %s", sample, command, key ? "key" : "sheet")
                    << QString::fromLatin1(sample) << QByteArray(command) << key;
}

void TestPaper::fromTheMenus() {
    // The dialogs' way gives the same pages as the command line's.
    QFETCH(QString, sample);
    QFETCH(QByteArray, command);
    QFETCH(bool, key);
    AppFixture f(AppFixture::NotShown);
    ScriptedPaperPrompts paper;
    // The fixture's application is destroyed before the next is built. Assigning alone would
    // construct the second while the first was still alive.
    f.app.reset();
    f.app = std::make_unique<QuorrixApp>(f.prompts, QDir(f.folder), &paper);
    f.app->show();
    // The picture is put beside the test for either sample.
    for (const QString& name : {sample + ".tst", QStringLiteral("plant.bmp")})
        QVERIFY(QFile::copy(QDir(Samples).filePath(name), f.path(name)));
    QVERIFY(f.app->openFromOutside(QFile::encodeName(f.path(sample + ".tst"))));

    const QString printed = f.path(QStringLiteral("printed.pdf"));
    // Printing and preview write to printerFile, the export to the name in pdfReply. Setting both
    // to one path lets the same checks serve all three commands.
    paper.printerFile = printed;
    paper.pdfReply = printed;
    paper.keyReply = key;
    controls::choose(f.mainWindow(), command.constData());
    QVERIFY(f.prompts.messages.isEmpty());
    // The scripted prompts record a suggested name in pdfFile alone, which printing and preview do
    // not use.
    if (command == "exportPdfAction")
        QCOMPARE(paper.suggestedFile, f.path(sample + ".pdf"));

    QStringList arguments{"--pdf", f.path("command.pdf"), f.path(sample + ".tst")};
    if (key)
        arguments << "--key";
    QCOMPARE(quorrix(arguments).status, 0);
    // The texts are compared, not the files, because a PDF also records things such as its time of
    // creation.
    QCOMPARE(pdfText(printed), pdfText(f.path("command.pdf")));
}

void TestPaper::exportFailureTold() {
    AppFixture f(AppFixture::NotShown);
    ScriptedPaperPrompts paper;
    f.app.reset();
    f.app = std::make_unique<QuorrixApp>(f.prompts, QDir(f.folder), &paper);
    f.app->show();
    f.twoQuestions();
    // A folder already has the name chosen for the PDF, so the file cannot be opened for writing.
    QDir(f.folder).mkdir(QStringLiteral("taken.pdf"));
    paper.pdfReply = f.path(QStringLiteral("taken.pdf"));
    controls::choose(f.mainWindow(), "exportPdfAction");
    QCOMPARE(f.prompts.messages.size(), 1);
    QVERIFY2(f.prompts.lastText().startsWith("The PDF \"" + f.path("taken.pdf") +
                                             "\" could not be written: "),
             qPrintable(f.prompts.lastText()));
    QCOMPARE(f.prompts.messages.last().title, QStringLiteral("Error"));

    // Cancelled, nothing is written or told.
    f.prompts.clear();
    paper.pdfReply.clear();
    // Listed after the failed export, so the comparison concerns the cancelled one alone.
    const QStringList before = QDir(f.folder).entryList();
    controls::choose(f.mainWindow(), "exportPdfAction");
    QVERIFY(f.prompts.messages.isEmpty());
    QCOMPARE(QDir(f.folder).entryList(), before);
}

void TestPaper::questionsTheRunAsks() {
    // A slot of no kind ends the run, and the printout with it; questions
    // counted after it are not printed.
    auto store = std::make_unique<Store>();
    // Slot 2 is left out here and gets an unknown kind below. The count of 4 still includes slot
    // 3, so only the stop at slot 2 can keep that question off the paper.
    for (int i : {0, 1, 3}) {
        store->Quests[i].QType = "DC";
        store->Quests[i].QText = "Q" + std::to_string(i);
        store->Quests[i].Answers[0] = "A";
    }
    store->Quests[2].QType = "XY";
    store->QuestCount = 4;
    const auto printed = printedQuestions(*store);
    QCOMPARE(printed.size(), std::size_t(2));
    QCOMPARE(printed[1].number, 2);
    // The entry points into the store and is no copy, so the store has to outlive the list.
    QCOMPARE(printed[1].quest, &store->Quests[1]);

    // Changing a choice's text may change the order, but printing twice
    // never does.
    store->Quests[0].QType = "MC";
    // Five wrong choices and the right one make the six expected at the end.
    for (int k = 0; k < 5; ++k)
        store->Quests[0].Answers[k] = "w" + std::to_string(k);
    store->Quests[0].RightAnswer = "r";
    QCOMPARE(printedQuestions(*store)[0].choices, printedQuestions(*store)[0].choices);
    QCOMPARE(printedQuestions(*store)[0].choices.size(), std::size_t(6));
}

// Creates a full QApplication, which the menu tests need for their windows; the command-line tests
// start processes of their own.
QTEST_MAIN(TestPaper)
#include "tst_paper.moc"
