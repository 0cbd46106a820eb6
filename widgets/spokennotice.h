// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// A notice for screen readers alone: it takes no room and draws nothing, and
// it reports itself as a notification, which a screen reader speaks, with
// its name, as soon as it shows. Its text is its accessible name.
class SpokenNotice : public QWidget {
    Q_OBJECT
public:
    explicit SpokenNotice(QWidget* parent = nullptr);

    // Shows the notice with that text, shown afresh when it was already
    // shown, so that it is spoken again.
    void tell(const QString& text);
    // Hides it, its text gone.
    void clear();
};
