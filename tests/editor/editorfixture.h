// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/labelplacer.h"
#include "editor/newtestcommand.h"
#include "editor/questioneditor.h"
#include "mainwin/mainwindow.h"
#include "mainwin/panelstatusbar.h"
#include "model/run.h"
#include "model/store.h"
#include "tests/support/controls.h"
#include "tests/support/picture.h"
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
    Run run;
    ScriptedPrompts prompts;
    QTemporaryDir dir; // the working folder
    MainWindow window{*store, run};
    QuestionEditor editor{*store, run, prompts, &window, QDir(dir.path())};
    LabelPlacer placer{*store, window.display(), prompts};

    // The status bar follows the editor's and placement's changes, as the
    // program wires them.
    EditorFixture() {
        QObject::connect(&editor, &QuestionEditor::storeChanged, &window, [this] { refresh(); });
        // OK's click, which ends placement, refreshes the status bar.
        QObject::connect(&placer, &LabelPlacer::placementFinished, &window, [this] { refresh(); });
    }
    void refresh() { window.showStatus(); }

    // File > New Test, with the caption and the status bar following it.
    void newTest() {
        NewTestCommand command(*store, editor);
        QObject::connect(&command, &NewTestCommand::testEmptied, &window, [this] {
            window.showUnnamed();
            refresh();
        });
        command.run();
    }

    QString panel(PanelStatusBar::Panel n) const { return controls::panelText(window, n); }

    // A small picture on disk, for the picture check and label placement.
    QString picture(const QString& name = QStringLiteral("heart.bmp")) const {
        return writePicture(QDir(dir.path()), name, QSize(40, 30), Qt::red);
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
        QComboBox* list = controls::kindList(editor);
        if (kind == QuestionEditor::DirectQuestion)
            QTest::keyClick(list, Qt::Key_Home);
        else if (kind == QuestionEditor::Labelling)
            QTest::keyClick(list, Qt::Key_End);
        else if (list->currentIndex() < kind)
            QTest::keyClick(list, Qt::Key_Down);
        else if (list->currentIndex() > kind)
            QTest::keyClick(list, Qt::Key_Up);
    }

    // Types into box k of the editor, replacing what it held.
    void type(int k, const QString& text) {
        QTest::keyClick(controls::rowBox(editor, k), Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty())
            QTest::keyClick(controls::rowBox(editor, k), Qt::Key_Delete);
        else
            QTest::keyClicks(controls::rowBox(editor, k), text);
    }

    QStringList boxes() const {
        QStringList out;
        for (const QLineEdit* box : controls::rowBoxes(editor))
            out << box->text();
        return out;
    }
};
