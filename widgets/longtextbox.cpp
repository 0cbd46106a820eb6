// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/longtextbox.h"

#include "widgets/longtext.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <QtMath>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {
// Characters laid out on each side of the cursor, at first; four times as
// many while they do not fill the box on that side, up to MaxRadius.
constexpr qsizetype Radius = 512, MaxRadius = Radius << 8;
// An edit of up to this many characters goes through QLineEdit's own insert
// and delete, which keep screen readers told of it in small steps; a larger
// one, which Qt would record for undo character by character, sets the text
// whole.
constexpr qsizetype SmallEdit = 4096;
// Characters on each side of the cursor offered to an input method.
constexpr qsizetype Surrounding = 256;
// QLineEdit's margins around its line of text, in pixels.
constexpr int HorizontalMargin = 2, VerticalMargin = 1;

// A text as QLineEdit draws it: the controls that would draw as boxes are
// shown as spaces.
QString displayed(QString text) {
    for (QChar& c : text) {
        if ((c.unicode() < 0x20 && c != QLatin1Char('\t')) || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    }
    return text;
}

// Word moves step as QLineEdit's do: over a run of punctuation or a run of
// other characters, then over the white space after it.
bool isSpace(QChar c) {
    return c.unicode() < 0x20 || c.isSpace();
}
bool isSeparator(QChar c) {
    static constexpr QStringView separators = u".,?!@#$:;-<>[](){}=/+%&^*'\"`~|\\";
    return separators.contains(c);
}

// A key that types its text, as QLineEdit takes it: a printable character,
// a formatting one, or one of the private use area, but not with Control
// alone (AltGr is Control with Alt).
bool types(const QKeyEvent* event) {
    const QString typed = event->text();
    if (typed.isEmpty())
        return false;
    const QChar c = typed.at(0);
    if (c.category() == QChar::Other_Format)
        return true;
    const Qt::KeyboardModifiers m = event->modifiers();
    if (m == Qt::ControlModifier || m == (Qt::ControlModifier | Qt::ShiftModifier))
        return false;
    return c.isPrint() || c.category() == QChar::Other_PrivateUse ||
           (c.isHighSurrogate() && typed.size() > 1 && typed.at(1).isLowSurrogate());
}

// Whether Left or Right on a selection steps from the cursor (the Windows
// keyboard scheme) rather than going to the selection's edge (X11, macOS).
// Qt keeps the platform's scheme to itself: a plain box, asked once, tells.
bool arrowsStepFromCursor() {
    static const bool steps = [] {
        QLineEdit probe;
        probe.setText(QStringLiteral("ab"));
        probe.setSelection(0, 1);
        QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
        QCoreApplication::sendEvent(&probe, &right);
        return probe.cursorPosition() == 2;
    }();
    return steps;
}

QClipboard* clipboard() {
    return QGuiApplication::clipboard();
}
} // namespace

LongTextBox::LongTextBox(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textEdited, this, [this] { userEdited_ = true; });
    connect(this, &QLineEdit::textChanged, this, &LongTextBox::textChangedHere);
    // QLineEdit repaints what its own layout says has changed, which is
    // nothing while the box draws the text itself.
    connect(this, &QLineEdit::cursorPositionChanged, this, [this] {
        if (!editing_)
            joinable_ = false;
        if (windowed_)
            update();
    });
    connect(this, &QLineEdit::selectionChanged, this, [this] {
        if (windowed_)
            update();
    });
}

LongTextBox::~LongTextBox() = default;

void LongTextBox::setText(const QString& text) {
    // Windowed before the text is set, so that Qt never lays a long text out.
    if (text.size() > longtext::ShownWhole)
        enterWindowed();
    scrollAnchor_ = -1;
    QLineEdit::setText(text);
    edits_.clear();
    done_ = 0;
}

void LongTextBox::clear() {
    // QLineEdit's clear() records every character for undo.
    if (windowed_)
        setText(QString());
    else
        QLineEdit::clear();
}

void LongTextBox::enterWindowed() {
    if (windowed_)
        return;
    windowed_ = true;
    scrollAnchor_ = -1;
    const Qt::InputMethodHints hints = inputMethodHints();
    setEchoMode(QLineEdit::NoEcho);
    // No echo tells an input method that the text is secret, which it is not.
    setInputMethodHints(hints);
    update();
}

void LongTextBox::settle() {
    const bool isLong = text().size() > longtext::ShownWhole;
    if (isLong == windowed_)
        return;
    if (isLong) {
        enterWindowed();
        return;
    }
    windowed_ = false;
    preedit_.clear();
    const Qt::InputMethodHints hints = inputMethodHints();
    setEchoMode(QLineEdit::Normal);
    setInputMethodHints(hints);
    update();
}

void LongTextBox::textChangedHere() {
    const bool user = std::exchange(userEdited_, false);
    if (editing_)
        return;
    // A change the box did not record: the text was set, or QLineEdit took
    // a key. In a short text Qt's own history has that key, and the box's
    // history stays below it; but nothing is left to redo.
    if (windowed_ || !user) {
        edits_.clear();
        done_ = 0;
    } else {
        edits_.resize(done_);
    }
    joinable_ = false;
    settle();
    if (windowed_)
        update();
}

bool LongTextBox::becomesLong(qsizetype inserted) const {
    return text().size() - selectionLength() + inserted > longtext::ShownWhole;
}

void LongTextBox::apply(qsizetype at, qsizetype length, const QString& with) {
    if (text().size() - length + with.size() > longtext::ShownWhole)
        enterWindowed();
    // The character at the left edge stays there unless the edit took it.
    if (scrollAnchor_ > at)
        scrollAnchor_ = at + length <= scrollAnchor_ ? scrollAnchor_ + with.size() - length : -1;
    editing_ = true;
    if (length + with.size() <= SmallEdit) {
        if (length > 0)
            setSelection(int(at), int(length));
        else
            setCursorPosition(int(at));
        insert(with);
    } else {
        QString changed = text();
        changed.replace(at, length, with);
        QLineEdit::setText(changed);
        setModified(true);
        emit textEdited(changed);
    }
    setCursorPosition(int(at + with.size()));
    settle();
    if (!windowed_) {
        // Qt's history of a short text must not hold what the box's own
        // history holds, or undo would take the same edit back twice.
        const bool modified = isModified();
        QLineEdit::setText(text());
        setModified(modified);
        setCursorPosition(int(at + with.size()));
    }
    editing_ = false;
    userEdited_ = false;
}

void LongTextBox::replace(qsizetype at, qsizetype length, const QString& with, Edit::Kind kind) {
    if (length == 0 && with.isEmpty())
        return;
    // In a short text, Qt's history holds the edits before this one, which
    // the box cannot take back: its own history starts here.
    if (!windowed_) {
        edits_.clear();
        done_ = 0;
    }
    Edit edit{at, text().mid(at, length), with, cursorPosition(), anchor(), kind};
    const bool join = joinable_ && done_ > 0;
    apply(at, length, with);
    edits_.resize(done_);
    // Typing, Backspace and Delete each make one step of undo while they go
    // on in one place, as in QLineEdit.
    Edit* last = join ? &edits_[done_ - 1] : nullptr;
    if (last && kind == Edit::Typing && last->kind == Edit::Typing && edit.removed.isEmpty() &&
        last->at + last->inserted.size() == at) {
        last->inserted += with;
    } else if (last && kind == Edit::Erasing && last->kind == Edit::Erasing && with.isEmpty() &&
               at + length == last->at) {
        last->removed.prepend(edit.removed);
        last->at = at;
    } else if (last && kind == Edit::Deleting && last->kind == Edit::Deleting && with.isEmpty() &&
               at == last->at) {
        last->removed += edit.removed;
    } else {
        edits_.push_back(std::move(edit));
        ++done_;
    }
    joinable_ = kind != Edit::Other;
}

bool LongTextBox::canUndo() const {
    return (!windowed_ && isUndoAvailable()) || done_ > 0;
}
bool LongTextBox::canRedo() const {
    return (!windowed_ && isRedoAvailable()) || done_ < edits_.size();
}

void LongTextBox::undoEdit() {
    // Qt's history of a short text is newer than the box's own.
    if (!windowed_ && isUndoAvailable()) {
        QLineEdit::undo();
        return;
    }
    if (done_ == 0)
        return;
    const Edit& edit = edits_[--done_];
    apply(edit.at, edit.inserted.size(), edit.removed);
    if (edit.anchorBefore != edit.cursorBefore)
        setSelection(int(edit.anchorBefore), int(edit.cursorBefore - edit.anchorBefore));
    else
        setCursorPosition(int(edit.cursorBefore));
    joinable_ = false;
}

void LongTextBox::redoEdit() {
    if (!windowed_ && isRedoAvailable()) {
        QLineEdit::redo();
        return;
    }
    if (done_ == edits_.size())
        return;
    const Edit& edit = edits_[done_++];
    apply(edit.at, edit.removed.size(), edit.inserted);
    joinable_ = false;
}

qsizetype LongTextBox::anchor() const {
    if (!hasSelectedText())
        return cursorPosition();
    return cursorPosition() == selectionStart() ? selectionEnd() : selectionStart();
}

void LongTextBox::moveTo(qsizetype pos, bool mark) {
    if (!mark) {
        setCursorPosition(int(pos));
        return;
    }
    const qsizetype from = anchor();
    setSelection(int(from), int(pos - from));
}

qsizetype LongTextBox::nextCharacter(qsizetype pos) const {
    const QString t = text();
    // A character may be several code points; the boundary is looked for
    // in a stretch after pos, longer while it holds none.
    for (qsizetype span = 32; pos < t.size(); span *= 4) {
        const qsizetype end = std::min(t.size(), pos + span);
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, t.constData() + pos, end - pos);
        const qsizetype next = finder.toNextBoundary();
        if ((next > 0 && pos + next < end) || end == t.size())
            return next > 0 ? pos + next : end;
    }
    return t.size();
}

qsizetype LongTextBox::previousCharacter(qsizetype pos) const {
    const QString t = text();
    for (qsizetype span = 32; pos > 0; span *= 4) {
        const qsizetype start = std::max<qsizetype>(0, pos - span);
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, t.constData() + start,
                                   pos - start);
        finder.toEnd();
        const qsizetype previous = finder.toPreviousBoundary();
        if (previous > 0 || start == 0)
            return start + std::max<qsizetype>(previous, 0);
    }
    return 0;
}

qsizetype LongTextBox::nextWord(qsizetype pos) const {
    const QString t = text();
    const qsizetype n = t.size();
    if (pos < n && isSeparator(t.at(pos))) {
        while (pos < n && isSeparator(t.at(pos)))
            ++pos;
    } else {
        while (pos < n && !isSpace(t.at(pos)) && !isSeparator(t.at(pos)))
            ++pos;
    }
    while (pos < n && isSpace(t.at(pos)))
        ++pos;
    return pos;
}

qsizetype LongTextBox::previousWord(qsizetype pos) const {
    const QString t = text();
    while (pos > 0 && isSpace(t.at(pos - 1)))
        --pos;
    if (pos > 0 && isSeparator(t.at(pos - 1))) {
        while (pos > 0 && isSeparator(t.at(pos - 1)))
            --pos;
    } else {
        while (pos > 0 && !isSpace(t.at(pos - 1)) && !isSeparator(t.at(pos - 1)))
            --pos;
    }
    return pos;
}

void LongTextBox::selectWordAt(qsizetype pos) {
    const QString t = text();
    const qsizetype start = previousWord(std::min(pos + 1, t.size()));
    qsizetype end = nextWord(start);
    while (end > pos && t.at(end - 1).isSpace())
        --end;
    moveTo(start, false);
    moveTo(end, true);
}

void LongTextBox::insertTyped(const QString& typed) {
    const qsizetype at = hasSelectedText() ? selectionStart() : cursorPosition();
    replace(at, selectionLength(), typed, Edit::Typing);
}

void LongTextBox::removeSelection(Edit::Kind kind) {
    if (hasSelectedText())
        replace(selectionStart(), selectionLength(), QString(), kind);
}

void LongTextBox::copyTo(QClipboard::Mode mode) const {
    if (hasSelectedText() && (mode == QClipboard::Clipboard || clipboard()->supportsSelection()))
        clipboard()->setText(selectedText(), mode);
}

void LongTextBox::pasteFrom(QClipboard::Mode mode) {
    const QString pasted = clipboard()->text(mode);
    if (pasted.isEmpty() && !hasSelectedText())
        return;
    if (!windowed_ && !becomesLong(pasted.size())) {
        if (mode == QClipboard::Clipboard)
            QLineEdit::paste();
        else
            insert(pasted);
        return;
    }
    replace(hasSelectedText() ? selectionStart() : cursorPosition(), selectionLength(), pasted,
            Edit::Other);
}

bool LongTextBox::windowedKey(QKeyEvent* event) {
    using Key = QKeySequence;
    const bool readOnly = isReadOnly();
    const bool leftToRight = layoutDirection() == Qt::LeftToRight;
    const qsizetype cursor = cursorPosition();
    const qsizetype length = text().size();
    auto forward = [&](bool word) {
        return word ? (leftToRight ? nextWord(cursor) : previousWord(cursor))
                    : (leftToRight ? nextCharacter(cursor) : previousCharacter(cursor));
    };
    auto backward = [&](bool word) {
        return word ? (leftToRight ? previousWord(cursor) : nextWord(cursor))
                    : (leftToRight ? previousCharacter(cursor) : nextCharacter(cursor));
    };

    if (event->key() == Qt::Key_Enter || event->key() == Qt::Key_Return) {
        return false;
    } else if (event->matches(Key::Undo)) {
        if (!readOnly)
            undoEdit();
    } else if (event->matches(Key::Redo)) {
        if (!readOnly)
            redoEdit();
    } else if (event->matches(Key::SelectAll)) {
        return false;
    } else if (event->matches(Key::Copy)) {
        copyTo(QClipboard::Clipboard);
    } else if (event->matches(Key::Paste)) {
        if (!readOnly) {
            const bool selection =
                event->key() == Qt::Key_Insert &&
                event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) &&
                clipboard()->supportsSelection();
            pasteFrom(selection ? QClipboard::Selection : QClipboard::Clipboard);
        }
    } else if (event->matches(Key::Cut)) {
        if (!readOnly && hasSelectedText()) {
            copyTo(QClipboard::Clipboard);
            removeSelection(Edit::Other);
        }
    } else if (event->matches(Key::DeleteEndOfLine)) {
        if (!readOnly) {
            setSelection(int(cursor), int(length - cursor));
            copyTo(QClipboard::Clipboard);
            removeSelection(Edit::Other);
        }
    } else if (event->matches(Key::MoveToStartOfLine) || event->matches(Key::MoveToStartOfBlock) ||
               event->matches(Key::MoveToEndOfLine) || event->matches(Key::MoveToEndOfBlock) ||
               event->matches(Key::SelectStartOfLine) || event->matches(Key::SelectStartOfBlock) ||
               event->matches(Key::SelectEndOfLine) || event->matches(Key::SelectEndOfBlock)) {
        return false;
    } else if (event->matches(Key::MoveToNextChar)) {
        if (hasSelectedText() && !arrowsStepFromCursor())
            moveTo(leftToRight ? selectionEnd() : selectionStart(), false);
        else
            moveTo(forward(false), false);
    } else if (event->matches(Key::SelectNextChar)) {
        moveTo(forward(false), true);
    } else if (event->matches(Key::MoveToPreviousChar)) {
        if (hasSelectedText() && !arrowsStepFromCursor())
            moveTo(leftToRight ? selectionStart() : selectionEnd(), false);
        else
            moveTo(backward(false), false);
    } else if (event->matches(Key::SelectPreviousChar)) {
        moveTo(backward(false), true);
    } else if (event->matches(Key::MoveToNextWord)) {
        moveTo(forward(true), false);
    } else if (event->matches(Key::MoveToPreviousWord)) {
        moveTo(backward(true), false);
    } else if (event->matches(Key::SelectNextWord)) {
        moveTo(forward(true), true);
    } else if (event->matches(Key::SelectPreviousWord)) {
        moveTo(backward(true), true);
    } else if (event->matches(Key::Delete)) {
        if (!readOnly) {
            if (hasSelectedText())
                removeSelection(Edit::Other);
            else
                replace(cursor, nextCharacter(cursor) - cursor, QString(), Edit::Deleting);
        }
    } else if (event->matches(Key::DeleteEndOfWord)) {
        if (!readOnly) {
            if (!hasSelectedText())
                moveTo(nextWord(cursor), true);
            removeSelection(Edit::Other);
        }
    } else if (event->matches(Key::DeleteStartOfWord)) {
        if (!readOnly) {
            if (!hasSelectedText())
                moveTo(previousWord(cursor), true);
            removeSelection(Edit::Other);
        }
    } else if (event->matches(Key::DeleteCompleteLine)) {
        if (!readOnly) {
            selectAll();
            copyTo(QClipboard::Clipboard);
            removeSelection(Edit::Other);
        }
    } else if (event->key() == Qt::Key_Backspace && !(event->modifiers() & Qt::ControlModifier)) {
        if (!readOnly) {
            if (hasSelectedText()) {
                removeSelection(Edit::Other);
            } else if (cursor > 0) {
                // Backspace takes one code point, as in QLineEdit.
                const QString t = text();
                qsizetype from = cursor - 1;
                if (from > 0 && t.at(from).isLowSurrogate() && t.at(from - 1).isHighSurrogate())
                    --from;
                replace(from, cursor - from, QString(), Edit::Erasing);
            }
        }
    } else if (!readOnly && types(event)) {
        insertTyped(event->text());
        event->accept();
        return true;
    } else {
        return false;
    }
    // As QLineEdit does after a key it knows: the selection is offered to
    // the middle button.
    copyTo(QClipboard::Selection);
    event->accept();
    return true;
}

void LongTextBox::keyPressEvent(QKeyEvent* event) {
    if (windowed_) {
        if (windowedKey(event))
            return;
    } else if (!isReadOnly() && event->matches(QKeySequence::Paste) &&
               becomesLong(clipboard()->text().size())) {
        pasteFrom(QClipboard::Clipboard);
        event->accept();
        return;
    } else if (!isReadOnly() &&
               ((event->matches(QKeySequence::Undo) && !isUndoAvailable() && done_ > 0) ||
                (event->matches(QKeySequence::Redo) && !isRedoAvailable() &&
                 done_ < edits_.size()))) {
        // Back to a text the box changed while it was long.
        if (event->matches(QKeySequence::Undo))
            undoEdit();
        else
            redoEdit();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
    if (windowed_ && event->isAccepted())
        copyTo(QClipboard::Selection);
}

void LongTextBox::inputMethodEvent(QInputMethodEvent* event) {
    if (!windowed_ || isReadOnly()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    const QString& commit = event->commitString();
    const bool input =
        !commit.isEmpty() || event->preeditString() != preedit_ || event->replacementLength() > 0;
    if (input)
        removeSelection(Edit::Typing);
    const qsizetype cursor = cursorPosition();
    if (event->replacementLength() > 0) {
        const qsizetype at =
            std::clamp<qsizetype>(cursor + event->replacementStart(), 0, text().size());
        replace(at, std::min<qsizetype>(event->replacementLength(), text().size() - at), commit,
                Edit::Typing);
    } else if (!commit.isEmpty()) {
        replace(cursor, 0, commit, Edit::Typing);
    }
    preedit_ = event->preeditString();
    update();
    event->accept();
}

QVariant LongTextBox::inputMethodQuery(Qt::InputMethodQuery query) const {
    if (!windowed_)
        return QLineEdit::inputMethodQuery(query);
    // An input method is offered the text around the cursor, not all of it.
    const QString t = text();
    const qsizetype cursor = cursorPosition();
    const qsizetype start = std::max<qsizetype>(0, cursor - Surrounding);
    const qsizetype end = std::min(t.size(), cursor + Surrounding);
    const qsizetype from = std::clamp(anchor(), start, end);
    switch (query) {
    case Qt::ImCursorRectangle:
    case Qt::ImAnchorRectangle: {
        const View v = view();
        const QTextLine line = v.layout->lineAt(0);
        const int x = qRound(line.cursorToX(int(cursor - v.first + preedit_.size())));
        return QRect(v.origin.x() + x, v.origin.y(), 1, qCeil(line.height()));
    }
    case Qt::ImSurroundingText:
        return t.mid(start, end - start);
    case Qt::ImCursorPosition:
        return int(cursor - start);
    case Qt::ImAnchorPosition:
        return int(from - start);
    case Qt::ImTextBeforeCursor:
        return t.mid(start, cursor - start);
    case Qt::ImTextAfterCursor:
        return t.mid(cursor, end - cursor);
    case Qt::ImCurrentSelection:
        return t.mid(std::min(from, cursor), std::abs(cursor - from));
    default:
        return QLineEdit::inputMethodQuery(query);
    }
}

LongTextBox::View LongTextBox::view() const {
    View v;
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    v.contents = style()
                     ->subElementRect(QStyle::SE_LineEditContents, &panel, this)
                     .marginsRemoved(textMargins());
    const int width = v.contents.width() - 2 * HorizontalMargin;
    const QString t = text();
    const qsizetype length = t.size();
    const qsizetype cursor = cursorPosition();

    // The window: enough of the text on each side of the cursor to fill the
    // box however far it is scrolled, never half a surrogate pair.
    QTextLine line;
    qreal cursorX = 0;
    for (qsizetype radius = Radius;; radius *= 4) {
        v.first = std::max<qsizetype>(0, cursor - radius);
        if (v.first > 0 && t.at(v.first).isLowSurrogate())
            --v.first;
        v.last = std::min(length, cursor + radius);
        if (v.last < length && t.at(v.last - 1).isHighSurrogate())
            ++v.last;
        v.layout =
            std::make_unique<QTextLayout>(displayed(t.mid(v.first, v.last - v.first)), font());
        QTextOption option = v.layout->textOption();
        option.setTextDirection(layoutDirection());
        option.setFlags(QTextOption::IncludeTrailingSpaces);
        v.layout->setTextOption(option);
        v.layout->setCacheEnabled(true);
        if (!preedit_.isEmpty())
            v.layout->setPreeditArea(int(cursor - v.first), preedit_);
        v.layout->beginLayout();
        line = v.layout->createLine();
        v.layout->endLayout();
        cursorX = line.cursorToX(int(cursor - v.first + preedit_.size()));
        const bool leftFilled = v.first == 0 || cursorX >= width;
        const bool rightFilled = v.last == length || line.naturalTextWidth() - cursorX >= width;
        if ((leftFilled && rightFilled) || radius >= MaxRadius)
            break;
    }

    // The line's height and place, as QLineEdit has them.
    const QFontMetrics metrics = fontMetrics();
    const int height = std::max(metrics.boundingRect(v.layout->text()).height(), metrics.height());
    const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
    int top = v.contents.y() + (v.contents.height() - height + 1) / 2;
    if (align & Qt::AlignBottom)
        top = v.contents.y() + v.contents.height() - height - VerticalMargin;
    else if (align & Qt::AlignTop)
        top = v.contents.y() + VerticalMargin;

    // The scroll, by QLineEdit's rules: as little as keeps the cursor in
    // the box, and never past either end of the text.
    const int cix = qRound(cursorX);
    const int widthUsed = qRound(line.naturalTextWidth()) + 1;
    int hscroll;
    if (scrollAnchor_ >= v.first && scrollAnchor_ <= v.last)
        hscroll = qRound(line.cursorToX(int(scrollAnchor_ - v.first))) - scrollAnchorX_;
    else if (scrollAnchor_ >= 0 && cursor < scrollAnchor_)
        hscroll = cix;
    else
        hscroll = cix - width + 1;
    if (v.first == 0 && v.last == length && widthUsed <= width) {
        if (align & Qt::AlignRight)
            hscroll = widthUsed - width + 1;
        else if (align & Qt::AlignHCenter)
            hscroll = (widthUsed - width) / 2;
        else
            hscroll = 0;
    } else if (cix - hscroll >= width) {
        hscroll = cix - width + 1;
    } else if (cix - hscroll < 0 && (v.last < length || hscroll < widthUsed)) {
        hscroll = cix;
    } else if (v.last == length && widthUsed - hscroll < width) {
        hscroll = widthUsed - width + 1;
    } else if (v.first == 0) {
        hscroll = std::max(0, hscroll);
    }
    v.hscroll = hscroll;
    v.origin = QPoint(v.contents.x() + HorizontalMargin - hscroll,
                      top - (qRound(line.ascent()) - metrics.ascent()));
    return v;
}

void LongTextBox::paintEvent(QPaintEvent* event) {
    if (!windowed_) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    const View v = view();
    painter.setClipRect(v.contents);
    const QPalette colours = palette();
    painter.setPen(colours.text().color());

    QList<QTextLayout::FormatRange> selections;
    const qsizetype from = std::max<qsizetype>(selectionStart(), v.first);
    const qsizetype to = std::min<qsizetype>(selectionEnd(), v.last);
    if (hasSelectedText() && from < to) {
        QTextLayout::FormatRange selected;
        selected.start = int(from - v.first);
        selected.length = int(to - from);
        selected.format.setBackground(colours.brush(QPalette::Highlight));
        selected.format.setForeground(colours.brush(QPalette::HighlightedText));
        selections.append(selected);
    }
    v.layout->draw(&painter, v.origin, selections, v.contents);
    const bool cursorShown =
        !hasSelectedText() ||
        style()->styleHint(QStyle::SH_BlinkCursorWhenTextSelected, &panel, this);
    if (hasFocus() && !isReadOnly() && cursorShown)
        v.layout->drawCursor(&painter, v.origin, int(cursorPosition() - v.first + preedit_.size()),
                             style()->pixelMetric(QStyle::PM_TextCursorWidth, &panel, this));

    keepScroll(v);
}

void LongTextBox::keepScroll(const View& v) {
    // The character at the left edge, where the next view starts from.
    const QTextLine line = v.layout->lineAt(0);
    scrollAnchor_ = v.first + line.xToCursor(v.hscroll, QTextLine::CursorOnCharacter);
    scrollAnchorX_ = qRound(line.cursorToX(int(scrollAnchor_ - v.first))) - v.hscroll;
}

qsizetype LongTextBox::positionAt(int x) {
    // The mouse points at what is shown, which stays as it is shown.
    const View v = view();
    keepScroll(v);
    return v.first + v.layout->lineAt(0).xToCursor(x - v.origin.x());
}

void LongTextBox::mousePressEvent(QMouseEvent* event) {
    if (!windowed_) {
        QLineEdit::mousePressEvent(event);
        return;
    }
    if (event->button() == Qt::RightButton)
        return;
    const QPoint at = event->position().toPoint();
    if (tripleClickTimer_.isValid() &&
        !tripleClickTimer_.hasExpired(QApplication::doubleClickInterval()) &&
        (at - tripleClickAt_).manhattanLength() < QApplication::startDragDistance()) {
        selectAll();
        return;
    }
    moveTo(positionAt(at.x()), event->modifiers() & Qt::ShiftModifier);
}

void LongTextBox::mouseMoveEvent(QMouseEvent* event) {
    if (!windowed_) {
        QLineEdit::mouseMoveEvent(event);
        return;
    }
    if (event->buttons() & Qt::LeftButton)
        moveTo(positionAt(event->position().toPoint().x()), true);
}

void LongTextBox::mouseReleaseEvent(QMouseEvent* event) {
    // The middle button pastes the selection where the press put the cursor.
    if (event->button() == Qt::MiddleButton && !isReadOnly() && clipboard()->supportsSelection()) {
        const QString pasted = clipboard()->text(QClipboard::Selection);
        if (windowed_ || text().size() + pasted.size() > longtext::ShownWhole) {
            deselect();
            replace(cursorPosition(), 0, pasted, Edit::Other);
            return;
        }
    }
    QLineEdit::mouseReleaseEvent(event);
    if (windowed_ && event->button() == Qt::LeftButton)
        copyTo(QClipboard::Selection);
}

void LongTextBox::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!windowed_) {
        QLineEdit::mouseDoubleClickEvent(event);
        return;
    }
    if (event->button() == Qt::LeftButton) {
        tripleClickAt_ = event->position().toPoint();
        selectWordAt(positionAt(tripleClickAt_.x()));
        tripleClickTimer_.start();
    }
}

void LongTextBox::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    if (!menu)
        return;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The menu's commands go through the box, which knows its history and
    // keeps a long text from Qt's layout.
    auto redirect = [this, menu](const char* name, bool enabled, auto command) {
        if (QAction* action = menu->findChild<QAction*>(QString::fromLatin1(name))) {
            QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, command);
            action->setEnabled(enabled);
        }
    };
    const bool editable = !isReadOnly();
    redirect("edit-undo", canUndo(), [this] { undoEdit(); });
    redirect("edit-redo", canRedo(), [this] { redoEdit(); });
    redirect("edit-paste", editable && !clipboard()->text().isEmpty(),
             [this] { pasteFrom(QClipboard::Clipboard); });
    if (windowed_) {
        const bool selected = hasSelectedText();
        redirect("edit-cut", editable && selected, [this] {
            copyTo(QClipboard::Clipboard);
            removeSelection(Edit::Other);
        });
        redirect("edit-copy", selected, [this] { copyTo(QClipboard::Clipboard); });
        redirect("edit-delete", editable && selected, [this] { removeSelection(Edit::Other); });
    }
    menu->popup(event->globalPos());
}

void LongTextBox::dragEnterEvent(QDragEnterEvent* event) {
    dragMoveEvent(event);
}

void LongTextBox::dragMoveEvent(QDragMoveEvent* event) {
    if (!windowed_) {
        QLineEdit::dragMoveEvent(event);
        return;
    }
    if (!isReadOnly() && event->mimeData()->hasFormat(QStringLiteral("text/plain"))) {
        event->acceptProposedAction();
        setCursorPosition(int(positionAt(event->position().toPoint().x())));
        update();
    }
}

void LongTextBox::dropEvent(QDropEvent* event) {
    const QString dropped = event->mimeData()->text();
    const bool long_ = text().size() + dropped.size() > longtext::ShownWhole;
    if (dropped.isNull() || isReadOnly() || (!windowed_ && (event->source() == this || !long_))) {
        QLineEdit::dropEvent(event);
        return;
    }
    const QPoint at = event->position().toPoint();
    const qsizetype pos = windowed_ ? positionAt(at.x()) : cursorPositionAt(at);
    event->acceptProposedAction();
    setCursorPosition(int(pos));
    replace(pos, 0, dropped, Edit::Other);
}
