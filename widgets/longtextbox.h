// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPoint>
#include <QRect>

#include <memory>
#include <vector>

class QTextLayout;

// A one-line text box for a text of any length.
//
// Up to longtext::ShownWhole characters it is a QLineEdit, untouched. A
// QLineEdit lays out and shapes its whole text on every change, on every
// paint and on every step of a selection, which freezes the program for
// seconds to minutes once a text of a few megabytes is pasted or loaded.
// Past that length the box keeps the text whole in QLineEdit (text(), the
// cursor, the selection and the signals are QLineEdit's), turns Qt's own
// drawing of it off (no echo) and lays out and draws only a window of the
// text around the cursor, scrolled as QLineEdit scrolls; it carries out
// itself the keys and mouse actions that Qt carries out on its layout, with
// an undo history of its own.
//
// setText() and clear() hide QLineEdit's so that a long text never reaches
// Qt's layout: call them on the box, not through a QLineEdit pointer.
class LongTextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit LongTextBox(QWidget* parent = nullptr);
    ~LongTextBox() override;

    void setText(const QString& text);
    void clear();

    // Whether the box draws a window of its text rather than Qt the whole.
    bool windowed() const { return windowed_; }
    // Whether Ctrl+Z would undo some typing, in either history.
    bool canUndo() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // What a paint shows: the window [first, last) of the text laid out on
    // one line, and where that line is drawn.
    struct View {
        qsizetype first = 0, last = 0;
        std::unique_ptr<QTextLayout> layout;
        QRect contents;
        QPoint origin;
        int hscroll = 0;
    };
    // One change of the text, as undo and redo put it back.
    struct Edit {
        enum Kind { Typing, Erasing, Deleting, Other };
        qsizetype at;
        QString removed, inserted;
        qsizetype cursorBefore, anchorBefore;
        Kind kind;
    };

    void enterWindowed();
    void settle();
    void replace(qsizetype at, qsizetype length, const QString& with, Edit::Kind kind);
    void apply(qsizetype at, qsizetype length, const QString& with);
    void undoEdit();
    void redoEdit();
    bool canRedo() const;
    void textChangedHere();

    bool windowedKey(QKeyEvent* event);
    void insertTyped(const QString& typed);
    void removeSelection(Edit::Kind kind);
    void copyTo(QClipboard::Mode mode) const;
    void pasteFrom(QClipboard::Mode mode);
    bool becomesLong(qsizetype inserted) const;
    qsizetype anchor() const;
    void moveTo(qsizetype pos, bool mark);
    qsizetype nextCharacter(qsizetype pos) const;
    qsizetype previousCharacter(qsizetype pos) const;
    qsizetype nextWord(qsizetype pos) const;
    qsizetype previousWord(qsizetype pos) const;
    void selectWordAt(qsizetype pos);

    View view() const;
    void keepScroll(const View& view);
    qsizetype positionAt(int x);

    bool windowed_ = false;
    // A change the box makes itself, which its handler of textChanged knows.
    bool editing_ = false;
    bool userEdited_ = false;
    // The box's own undo history: edits_[0, done_) are applied.
    std::vector<Edit> edits_;
    std::size_t done_ = 0;
    bool joinable_ = false;
    // The horizontal scroll, kept as QLineEdit keeps its own: the character
    // at the left edge and how far left of the edge it starts (-1: none yet,
    // so that the cursor goes to the right edge, as after a jump right).
    qsizetype scrollAnchor_ = -1;
    int scrollAnchorX_ = 0;
    QString preedit_;
    QElapsedTimer tripleClickTimer_;
    QPoint tripleClickAt_;
};
