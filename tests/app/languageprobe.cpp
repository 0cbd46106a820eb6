// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the language Quorrix shows when started without --lang, chosen
// from the environment exactly as the program chooses it, for the install
// check to hold the launcher's choice of samples against.
#include "app/language.h"

#include <QLocale>

#include <cstdio>

int main() {
    const QString language = Language::forDesktop(QLocale::system().uiLanguages());
    std::printf("%s\n", language.toUtf8().constData());
    return 0;
}
