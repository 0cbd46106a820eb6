#include "app/quorrixapp.h"
#include "mainwin/form1.h"
#include "mainwin/panelstatusbar.h"
#include "tests/support/scriptedprompts.h"

#include <QTemporaryDir>
#include <QTest>

class TestApp : public QObject {
    Q_OBJECT
private slots:
    void startsMaximisedAndUnnamed() {
        QTemporaryDir dir;
        ScriptedPrompts prompts;
        QuorrixApp app(prompts, QDir(dir.path()));
        app.show();
        QVERIFY(app.form1().isVisible());
        QVERIFY(app.form1().windowState() & Qt::WindowMaximized);
        QCOMPARE(app.form1().windowTitle(), QStringLiteral("Quorrix - UnNamed"));
        QCOMPARE(app.form1().statusBar1()->panelText(4), QStringLiteral("Questions: 0"));
        QCOMPARE(app.form1().statusBar1()->panelText(5), QStringLiteral("Marks: 0"));
        QVERIFY(prompts.messages.isEmpty());
    }
};

QTEST_MAIN(TestApp)
#include "tst_app.moc"
