// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/quorrixapp.h"
#include "dialogs/helpwindow.h"
#include "dialogs/loadtestdialog.h"
#include "dialogs/saveasdialog.h"
#include "editor/questioneditor.h"
#include "mainwin/mainwindow.h"
#include "tests/support/appfixture.h"
#include "tests/support/scriptedprompts.h"

#include <QAccessible>
#include <QAction>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// Every window of the program tells a screen reader that it is a window, of
// the kind it is, under its caption: a screen reader announces a window that
// opens by its name and that role.
class TestWindowRoles : public QObject {
    Q_OBJECT
public:
    enum Window { MainWindow, Editor, SaveAs, LoadTest, Help };
    Q_ENUM(Window)

private:
    // Opens the window with its menu command, as a user does.
    static QWidget* open(QuorrixApp& app, Window which) {
        ::MainWindow& window = app.mainWindow();
        switch (which) {
        case MainWindow:
            return &window;
        case Editor:
            controls::action(window, "editTestAction")->trigger();
            return &app.editor();
        case SaveAs:
            controls::action(window, "saveAsAction")->trigger();
            return &app.saveAsDialog();
        case LoadTest:
            controls::action(window, "openTestAction")->trigger();
            return &app.loadTestDialog();
        case Help:
            controls::action(window, "helpAction")->trigger();
            return &app.helpWindow();
        }
        return nullptr;
    }

private slots:
    void windowsReportTheirRoleAndCaption_data() {
        QTest::addColumn<Window>("which");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::addColumn<QString>("caption");
        struct Row {
            const char* name;
            Window which;
            QAccessible::Role role;
            const char* caption;
        };
        const Row rows[] = {
            {"main window", MainWindow, QAccessible::Window, "Quorrix - UnNamed"},
            {"editor", Editor, QAccessible::Dialog, "Question 1"},
            {"Save As", SaveAs, QAccessible::Dialog, "Save As"},
            {"Load Test", LoadTest, QAccessible::Dialog, "Load Test"},
            {"Help", Help, QAccessible::Window, "Help"},
        };
        for (const Row& r : rows)
            QTest::newRow(r.name) << r.which << r.role << QString::fromLatin1(r.caption);
    }

    void windowsReportTheirRoleAndCaption() {
        QFETCH(Window, which);
        QFETCH(QAccessible::Role, role);
        QFETCH(QString, caption);

        AppFixture a;
        QWidget* window = open(*a.app, which);
        QVERIFY(window->isVisible());
        QCOMPARE(window->windowTitle(), caption);

        QAccessibleInterface* described = QAccessible::queryAccessibleInterface(window);
        QVERIFY(described);
        QCOMPARE(described->role(), role);
        QCOMPARE(described->text(QAccessible::Name), caption);
        QVERIFY(described->isValid());
        QCOMPARE(described->object(), window);
    }

    // A control is read as a part of its window: the controls keep the roles
    // Qt gives them, inside the window's own.
    void controlsAreReadInsideTheirWindow() {
        AppFixture a;
        controls::action(a.app->mainWindow(), "openTestAction")->trigger();
        QAccessibleInterface* ok = QAccessible::queryAccessibleInterface(
            controls::button(a.app->loadTestDialog(), "okButton"));
        QVERIFY(ok);
        QCOMPARE(ok->role(), QAccessible::Button);
        QCOMPARE(ok->text(QAccessible::Name), QStringLiteral("OK"));
        QCOMPARE(ok->parent()->object(), &a.app->loadTestDialog());
        QCOMPARE(ok->parent()->role(), QAccessible::Dialog);
    }
};

QTEST_MAIN(TestWindowRoles)
#include "tst_windowroles.moc"
