// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/prompts.h"

// Prompts shown as Qt's modal message and input boxes.
class QtPrompts : public Prompts {
public:
    void message(QWidget* owner, const QString& text, const QString& title) override;
    QString input(QWidget* owner, const QString& prompt, const QString& title) override;
};
