#include "tests/support/scriptedprompts.h"

void ScriptedPrompts::message(const QString& text, const QString& title) {
    messages.append({text, title});
    if (onMessage)
        onMessage(messages.last());
}

QString ScriptedPrompts::input(const QString& prompt, const QString& title) {
    inputs.append({prompt, title});
    return replies.isEmpty() ? QString() : replies.takeFirst();
}
