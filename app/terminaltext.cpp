// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/terminaltext.h"

#include <QStringList>

namespace {
constexpr qsizetype TerminalWidth = terminaltext::Width;

// The column where an option's description begins: after the first run of
// two blanks past the indentation; 0 for a line of no option.
qsizetype descriptionColumn(const QString& line) {
    if (!line.startsWith(QLatin1String("  ")) || line.size() < 3 || line[2] == QLatin1Char(' '))
        return 0;
    qsizetype column = line.indexOf(QLatin1String("  "), 2);
    if (column < 0)
        return 0;
    while (column < line.size() && line[column] == QLatin1Char(' '))
        ++column;
    return column < TerminalWidth / 2 ? column : 0;
}

// Fills the words into lines of the terminal's width, each after the
// first indented to the column given.
void fill(QStringList& fitted, QString line, qsizetype indent) {
    while (line.size() > TerminalWidth) {
        const qsizetype blank = line.lastIndexOf(QLatin1Char(' '), TerminalWidth);
        if (blank <= indent)
            break;
        fitted << line.left(blank);
        line = QString(indent, QLatin1Char(' ')) + line.mid(blank + 1);
    }
    fitted << line;
}

} // namespace

QString terminaltext::fit(const QString& text) {
    const QStringList lines = text.split(QLatin1Char('\n'));
    QStringList fitted;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const qsizetype column = descriptionColumn(lines[i]);
        // An option's lines: its own and those that go on under its
        // description.
        qsizetype end = i + 1;
        bool tooLong = lines[i].size() > TerminalWidth;
        if (column > 0) {
            const QString under(column, QLatin1Char(' '));
            while (end < lines.size() && lines[end].startsWith(under) &&
                   lines[end].size() > column && lines[end][column] != QLatin1Char(' ')) {
                tooLong = tooLong || lines[end].size() > TerminalWidth;
                ++end;
            }
        }
        if (!tooLong) {
            for (qsizetype j = i; j < end; ++j)
                fitted << lines[j];
        } else {
            QString option = lines[i];
            for (qsizetype j = i + 1; j < end; ++j)
                option += QLatin1Char(' ') + lines[j].mid(column);
            fill(fitted, option, column);
        }
        i = end - 1;
    }
    return fitted.join(QLatin1Char('\n'));
}
