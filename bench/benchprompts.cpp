#include "benchprompts.h"

void BenchPrompts::message(const QString& text, const QString& title) {
    if (firstShown.isEmpty())
        firstShown = title + QStringLiteral(": ") + text;
}

QString BenchPrompts::input(const QString& prompt, const QString& title) {
    message(prompt, title);
    return {};
}
