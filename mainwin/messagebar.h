// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>

class QLabel;
class QPushButton;

// A bar across the top of the main window that tells something without
// stopping the user: a coloured frame with an icon, a line of text and its
// buttons. It offers a test that was not saved (Open it, Discard) or tells
// a fault (Close); it says which button was pressed and is hidden by its
// owner.
class MessageBar : public QFrame {
    Q_OBJECT
public:
    explicit MessageBar(QWidget* parent = nullptr);

    void showOffer(const QString& text);
    void showNotice(const QString& text);

signals:
    void openChosen();
    void discardChosen();
    void closeChosen();

private:
    void showWith(const QString& text, bool offer);

    QLabel* icon_ = nullptr;
    QLabel* text_ = nullptr;
    QPushButton* open_ = nullptr;
    QPushButton* discard_ = nullptr;
    QPushButton* close_ = nullptr;
};
