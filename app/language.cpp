// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace {
// "de_DE.UTF-8", "de-AT" and "DE" all name German.
QString languagePart(const QString& code) {
    QString language = code.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    language = language.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0);
    return language.toLower();
}
} // namespace

QStringList Language::translated() {
    return {QStringLiteral("de"),   QStringLiteral("es"), QStringLiteral("fr"),
            QStringLiteral("it"),   QStringLiteral("nl"), QStringLiteral("pl"),
            QStringLiteral("pt_BR")};
}

QString Language::forCode(const QString& code) {
    const QString language = languagePart(code);
    // The C and POSIX locales are the program as it always was.
    if (language == QLatin1String("en") || language == QLatin1String("c") ||
        language == QLatin1String("posix"))
        return QStringLiteral("en");
    // Portuguese is spoken in its Brazilian form, whatever the country.
    if (language == QLatin1String("pt"))
        return QStringLiteral("pt_BR");
    return translated().contains(language) ? language : QString();
}

QString Language::forDesktop(const QStringList& uiLanguages) {
    // The desktop lists the user's languages by preference: the first that
    // Quorrix speaks wins, English among them.
    for (const QString& code : uiLanguages) {
        const QString language = forCode(code);
        if (!language.isEmpty())
            return language;
    }
    return QStringLiteral("en");
}

Language::Language(const QString& code) : code_(forCode(code)) {
    if (code_.isEmpty() || code_ == QLatin1String("en")) {
        code_ = QStringLiteral("en");
        return;
    }
    if (own_.load(QStringLiteral(":/i18n/quorrix_%1.qm").arg(code_)))
        QCoreApplication::installTranslator(&own_);
    // The buttons of Qt's input box (Cancel) come from Qt's own
    // translation, where the system has it.
    if (qt_.load(QStringLiteral("qtbase_%1").arg(code_),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt_);
}

Language::~Language() {
    QCoreApplication::removeTranslator(&qt_);
    QCoreApplication::removeTranslator(&own_);
}
