// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

// The language of the program's texts. English is built in; each other
// language is a translation of Quorrix's texts (and of Qt's own dialogs)
// installed into the application for as long as this object lives.
class Language {
public:
    // The languages with a translation, by their ISO 639 codes (with the
    // country where one form of a language is meant: "pt_BR").
    static QStringList translated();
    // The language to show for a code the user gave ("de", "de_AT",
    // "fr-CA"), or for the first of the desktop's languages that Quorrix
    // speaks; "en" where none has a translation, an empty text for a code
    // given that none fits.
    static QString forCode(const QString& code);
    static QString forDesktop(const QStringList& uiLanguages);

    // Installs the translation of the language named ("en": none).
    explicit Language(const QString& code);
    ~Language();
    Language(const Language&) = delete;
    Language& operator=(const Language&) = delete;

    QString code() const { return code_; }

private:
    QString code_;
    QTranslator own_;
    QTranslator qt_;
};
