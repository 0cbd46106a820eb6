// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/shownnumber.h"

#include <QCoreApplication>

namespace shownnumber {

QString decimalSign() {
    // Without a translation, translate() hands back its source text, so the sign is ".".
    const QString sign = QCoreApplication::translate(
        "ShownNumber", ".", "the decimal sign of this language, one character");
    // A translation that gives anything but one character keeps the point.
    return sign.size() == 1 ? sign : QStringLiteral(".");
}

QString decimal(const std::string& plain) {
    QString shown = QString::fromStdString(plain);
    const QString sign = decimalSign();
    if (sign != QLatin1String("."))
        shown.replace(QLatin1Char('.'), sign);
    return shown;
}

// The number goes in as it stands, so it must have been through decimal() first.
QString percent(const QString& number) {
    return QCoreApplication::translate("ShownNumber", "%1%",
                                       "a percentage; French and German set a no-break space")
        .arg(number);
}

// Undoes decimal(): where the sign is ",", "12,5" becomes "12.5". Nothing here checks that the
// reply is a number: "abc" comes back unchanged, so the caller must parse it.
std::string typed(const QString& reply) {
    QString plain = reply;
    const QString sign = decimalSign();
    if (sign != QLatin1String("."))
        plain.replace(sign, QStringLiteral("."));
    return plain.toStdString();
}

} // namespace shownnumber
