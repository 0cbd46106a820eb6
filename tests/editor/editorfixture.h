#pragma once

#include "editor/form2.h"
#include "mainwin/form1.h"
#include "mainwin/panelstatusbar.h"
#include "model/randomsource.h"
#include "model/store.h"
#include "tests/support/pipefeeder.h"
#include "tests/support/scriptedprompts.h"

#include <QBuffer>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// A fresh store, main window and editor per test, as start-up leaves them.
struct EditorFixture {
    std::unique_ptr<Store> store = std::make_unique<Store>();
    RandomSource random;
    ScriptedPrompts prompts;
    Form1 form1{*store, random};
    Form2 form2{*store, form1, prompts};
    QTemporaryDir dir;

    QString panel(int n) const { return form1.statusBar1()->panelText(n); }

    // A small picture on disk, for the picture check and label placement.
    QString picture(const QString& name = QStringLiteral("heart.bmp")) const {
        const QString file = dir.filePath(name);
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::red);
        image.save(file);
        return file;
    }

    // A named pipe in place of a picture. Its writer hands a picture to a
    // reader that waits on the pipe, so one that should have refused it is
    // seen to load it instead of hanging the test.
    std::unique_ptr<PipeFeeder> picturePipe(const QString& name) const {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::red);
        QByteArray bmp;
        QBuffer buffer(&bmp);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "BMP");
        return std::make_unique<PipeFeeder>(QFile::encodeName(dir.filePath(name)).toStdString(),
                                            bmp.toStdString());
    }

    // Picks a kind in the list from the keyboard, as the user does: Home and
    // End reach the first and last entries at once, the arrows the middle one.
    void pick(int kind) {
        QComboBox* list = form2.Combo1;
        if (kind == Form2::DirectQuestion)
            QTest::keyClick(list, Qt::Key_Home);
        else if (kind == Form2::Labelling)
            QTest::keyClick(list, Qt::Key_End);
        else if (list->currentIndex() < kind)
            QTest::keyClick(list, Qt::Key_Down);
        else if (list->currentIndex() > kind)
            QTest::keyClick(list, Qt::Key_Up);
    }

    // Types into box k of the editor, replacing what it held.
    void type(int k, const QString& text) {
        QTest::keyClick(form2.Text1[k], Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty())
            QTest::keyClick(form2.Text1[k], Qt::Key_Delete);
        else
            QTest::keyClicks(form2.Text1[k], text);
    }

    QStringList boxes() const {
        QStringList out;
        for (const QLineEdit* box : form2.Text1)
            out << box->text();
        return out;
    }
};
