#include "dialogs/form3.h"

#include "mainwin/textbox.h"
#include "mainwin/twips.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

Form3::Form3(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Save As"));
    // A fixed border, a caption and nothing else on the title bar; as a
    // dialog of the main window it has no entry of its own in the task bar.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(twips::toPx(4815), twips::toPx(1350));
    move(twips::toPx(2655), twips::toPx(2550));

    Label1 = new QLabel(QStringLiteral("Give a Heading for your Test:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    twips::setGeometry(Label1, 120, 120, 2175, 255);
    // The caption stays whole in larger fonts.
    twips::setWidth(Label1, std::max(2175.0, twips::fromPx(Label1->sizeHint().width())));

    Text1 = textbox::make(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setAccessibleName(Label1->text());
    Label1->setBuddy(Text1);
    twips::setGeometry(Text1, 120, 480, 4575, 285);

    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    twips::setGeometry(Command1, 120, 840, 1575, 495);

    Command2 = new QPushButton(QStringLiteral("Cancel"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setAutoDefault(false);
    twips::setGeometry(Command2, 3120, 840, 1575, 495);
}

void Form3::showAs(bool modal) {
    if (!isVisible())
        setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
    show();
    raise();
    activateWindow();
    Text1->setFocus();
}

void Form3::reject() { Command2->click(); }

void Form3::closeEvent(QCloseEvent* event) {
    event->ignore();
    Command2->click();
}
