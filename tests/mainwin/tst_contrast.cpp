// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwin/mainwindow.h"
#include "model/run.h"
#include "model/store.h"
#include "widgets/backcolour.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <cmath>
#include <memory>

namespace {
// Measures how readable the coloured controls of a real main window are. Each row names a control
// and may give it a back colour; the test then reads the text and back colours and turns them into
// a contrast ratio through luminance().
double luminance(const QColor& c) {
    auto channel = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// The contrast ratio of two colours, 1 to 21.
double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    // White on black gives (1 + 0.05) / (0 + 0.05) = 21, and two equal colours give 1. Taking the
    // larger luminance first makes the order of the arguments irrelevant.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A line edit draws its text in the palette's Text role, which its foregroundRole() need not name.
QColor textColour(const QWidget* w) {
    return w->palette().color(qobject_cast<const QLineEdit*>(w) ? QPalette::Text
                                                                : w->foregroundRole());
}
} // namespace

// Every coloured control of a run keeps its text readable: a contrast of at
// least 4.5 to 1 between the text and its back colour.
class TestContrast : public QObject {
    Q_OBJECT
private slots:
    void colouredTextIsReadable_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QColor>("colour"); // invalid: the colour it is made with
        QTest::newRow("right answer") << "rightAnswerBar" << QColor();
        QTest::newRow("right label revealed") << "revealLabel0" << QColor();
        QTest::newRow("label box right") << "labelBox0" << backcolour::green();
        QTest::newRow("label box wrong") << "labelBox0" << backcolour::red();
        QTest::newRow("right choice") << "choiceButton0" << backcolour::green();
    }
    void colouredTextIsReadable() {
        QFETCH(QString, control);
        QFETCH(QColor, colour);
        std::unique_ptr<Store> store = std::make_unique<Store>();
        Run run;
        MainWindow window(*store, run);
        auto* w = window.findChild<QWidget*>(control);
        QVERIFY(w);
        if (colour.isValid())
            backcolour::set(w, colour);
        // Both colours are read after the back colour is set, so a text colour changed along with
        // it is the one measured.
        const double ratio = contrast(textColour(w), backcolour::of(w));
        QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("contrast %1").arg(ratio)));
    }
};

QTEST_MAIN(TestContrast)
#include "tst_contrast.moc"
