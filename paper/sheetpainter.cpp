// SPDX-License-Identifier: GPL-3.0-or-later
#include "paper/sheetpainter.h"

#include "model/kinds.h"
#include "model/questrec.h"
#include "model/store.h"
#include "paper/printedquestions.h"
#include "widgets/picturefile.h"

#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <functional>
#include <vector>

namespace {
// A label's answer box as a run shows it, in twips.
constexpr double BoxHeight = 285;
// A picture is never printed larger than its pixels at this many to the inch.
constexpr double SharpestDpi = 300;
// With 15 twips to a pixel, 1440 to the inch means 96 screen pixels to the inch.
constexpr double TwipsPerInch = 1440;
constexpr double TwipsPerPixel = 15;

// One question, or the heading, as it stands on a page: never split.
struct Block {
    // The room taken from top downwards, which paint uses to place the next block, so draw has to
    // stay within it.
    qreal height = 0;
    // Runs after all blocks are measured and placed. It reaches back into the SheetBuilder and its
    // Layout, so both must outlive the block.
    std::function<void(QPainter&, qreal top)> draw;
};

// The bytes are read as UTF-8.
QString text(const std::string& bytes) { return QString::fromStdString(bytes); }

// Everything measured for the device painted on, in its pixels.
class Layout {
public:
    // Millimetres are turned into pixels by the vertical resolution. Just the size of the paint
    // rectangle is used later, as positions count from the painter's origin. The indent comes last
    // because measuring it needs bold_ and device_ to be set.
    explicit Layout(QPagedPaintDevice& device)
        : dpi_(device.logicalDpiY()), device_(device),
          area_(device.pageLayout().paintRectPixels(device.logicalDpiX())) {
        body_ = QGuiApplication::font();
        body_.setPointSizeF(11);
        bold_ = body_;
        bold_.setBold(true);
        title_ = bold_;
        title_.setPointSizeF(18);
        subtitle_ = bold_;
        subtitle_.setPointSizeF(14);
        small_ = body_;
        small_.setPointSizeF(9);
        smallBold_ = small_;
        smallBold_.setBold(true);
        indent_ = metrics(bold_).horizontalAdvance(QStringLiteral("1000.")) + mm(2);
    }

    // At 600 dots to the inch, 25.4 mm gives 600 pixels and 10 mm about 236.
    qreal mm(qreal millimetres) const { return millimetres * dpi_ / 25.4; }
    int dpi() const { return dpi_; }
    qreal width() const { return area_.width(); }
    qreal height() const { return area_.height(); }
    qreal indent() const { return indent_; }
    // Passing the device makes the font measure at the device's resolution; with screen metrics
    // the heights worked out here would not match what is painted.
    QFontMetricsF metrics(const QFont& font) const { return QFontMetricsF(font, &device_); }

    // The height of text wrapped into width.
    qreal textHeight(const QFont& font, const QString& s, qreal width) const {
        // An empty text still takes one line, so that an empty choice or answer keeps its row.
        if (s.isEmpty())
            return metrics(font).height();
        return metrics(font).boundingRect(QRectF(0, 0, width, 1e9), Flags, s).height();
    }
    // The height of r is ignored, and callers pass 0: text runs down as far as it needs. It must
    // wrap with the same Flags, font and width as in textHeight, or the lines would overrun the
    // height measured for them.
    static void drawText(QPainter& p, const QFont& font, const QRectF& r, const QString& s) {
        p.setFont(font);
        p.drawText(QRectF(r.left(), r.top(), r.width(), 1e9), Flags, s);
    }

    QFont body_, bold_, title_, subtitle_, small_, smallBold_;

private:
    static constexpr int Flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    int dpi_;
    QPagedPaintDevice& device_;
    QRectF area_;
    qreal indent_ = 0;
};

// 0 gives A and 3 gives D. The index is the choice's place in the printed order.
QString letter(std::size_t k) { return QString(QChar(char16_t(u'A' + k))); }

// The place of a labelling question's figure: the picture at the display's
// top-left corner, the label lines and their numbered boxes, all in twips as
// a run places them, scaled alike.
class Figure {
public:
    // Fixes the bounds and the scale once, so that height and draw agree. The question is held by
    // reference and must outlive the figure.
    Figure(const Layout& layout, const QuestRec& q, const QPixmap& picture, qreal maxHeight)
        : q_(q), picture_(picture) {
        count_ = q.labelCount();
        const QFontMetricsF fm = layout.metrics(layout.smallBold_);
        // The box's paper size follows the font and not the scale, so its number stays readable
        // however small the figure gets. It has room for two digits.
        boxSize_ = QSizeF(fm.horizontalAdvance(QStringLiteral("12")) + layout.mm(1.6),
                          fm.height() + layout.mm(0.4));
        QRectF bounds;
        if (!picture.isNull()) {
            // At a device pixel ratio of 1, a picture of 640 by 480 pixels measures 9600 by 7200
            // twips; at a ratio of 2 it measures half that each way.
            const QSizeF size = picture.deviceIndependentSize() * TwipsPerPixel;
            bounds = QRectF(QPointF(0, 0), size);
        }
        // A point counts as a rectangle of one twip, since united passes over a null one. The
        // first point replaces null bounds, so a figure without its picture does not stretch to
        // the origin.
        auto take = [&bounds](QPointF p) {
            bounds = bounds.isNull() ? QRectF(p, QSizeF(1, 1)) : bounds.united(QRectF(p, QSizeF(1, 1)));
        };
        // Labels may lie outside the picture and then widen the bounds. A box adds its left edge
        // alone, because its printed width is not scaled; byWidth sets that width aside.
        for (int k = 0; k < count_; ++k) {
            const LabelRec& l = q.Labels[k];
            take(QPointF(l.X1, l.Y1));
            take(QPointF(l.X2, l.Y2));
            take(QPointF(l.BoxLeft, l.BoxTop));
            take(QPointF(l.BoxLeft, l.BoxTop + BoxHeight));
        }
        bounds_ = bounds;
        // As wide as the page allows, never sharper than the picture's pixels
        // at SharpestDpi (a figure without its picture at the size shown),
        // and never taller than maxHeight.
        const qreal byWidth = (layout.width() - layout.indent() - boxSize_.width()) / bounds.width();
        // Pixels per twip. At 600 dots to the inch, a figure without its picture gets 600 / 1440,
        // about 0.417. With a picture of ratio 1 it is 600 / 300 / 15, about 0.133, so one picture
        // pixel of 15 twips covers 2 device pixels. The ratio is multiplied in because a picture
        // of ratio 2 has pixels of 7.5 twips.
        const qreal bySharpness = picture.isNull()
                                      ? layout.dpi() / TwipsPerInch
                                      : layout.dpi() / SharpestDpi / TwipsPerPixel *
                                            picture.devicePixelRatio();
        // One box height is set aside because a box centred at the upper or lower edge sticks out
        // by up to half its height.
        const qreal byHeight = (maxHeight - boxSize_.height()) / bounds.height();
        // The smallest limit wins. Label rows that fill the page can make maxHeight negative, and
        // a scale below zero would turn the figure over, so it stops at 0.
        scale_ = std::max(0.0, std::min({byWidth, bySharpness, byHeight}));
    }

    qreal height() const { return bounds_.height() * scale_ + boxSize_.height(); }

    void draw(QPainter& p, const Layout& layout, QPointF origin) const {
        // Maps twips to the page. Taking off the bounds' corner puts the leftmost and topmost
        // parts at origin even when a label has negative coordinates.
        auto at = [&](double x, double y) {
            return origin + (QPointF(x, y) - bounds_.topLeft()) * scale_;
        };
        if (!picture_.isNull()) {
            const QSizeF size = picture_.deviceIndependentSize() * TwipsPerPixel * scale_;
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawPixmap(QRectF(at(0, 0), size), picture_, QRectF(picture_.rect()));
        }
        p.setPen(QPen(Qt::black, layout.mm(0.3)));
        for (int k = 0; k < count_; ++k) {
            const LabelRec& l = q_.Labels[k];
            p.drawLine(at(l.X1, l.Y1), at(l.X2, l.Y2));
        }
        p.setFont(layout.smallBold_);
        // A second pass after the lines, so that no line is drawn across a box; the white fill
        // hides the line ends and the picture beneath.
        for (int k = 0; k < count_; ++k) {
            const LabelRec& l = q_.Labels[k];
            // The left edge and the middle height stay where the run has them, and the box grows
            // from there to its paper size.
            const QPointF middle = at(l.BoxLeft, l.BoxTop + BoxHeight / 2);
            const QRectF box(QPointF(middle.x(), middle.y() - boxSize_.height() / 2), boxSize_);
            p.setPen(QPen(Qt::black, layout.mm(0.3)));
            p.setBrush(Qt::white);
            p.drawRect(box);
            p.drawText(box, Qt::AlignCenter, QString::number(k + 1));
        }
        // Rectangles drawn later with this painter, such as the squares before choices, are
        // outlines again.
        p.setBrush(Qt::NoBrush);
    }

private:
    const QuestRec& q_;
    QPixmap picture_;
    int count_ = 0;
    QSizeF boxSize_;
    QRectF bounds_;
    qreal scale_ = 0;
};

// Makes the blocks in two steps: a method measures its texts at once, and the draw function it
// returns places them by those same numbers. Those functions keep a pointer to this builder, so it
// must stay in place until the pages are painted.
class SheetBuilder {
public:
    SheetBuilder(const Layout& layout, const QDir& pictures, bool key)
        : l_(layout), pictures_(pictures), key_(key) {}

    Block heading(const QString& title) const {
        const qreal w = l_.width();
        // An empty title takes no room, and the line below it moves up to the block's top.
        const qreal titleH = title.isEmpty() ? 0 : l_.textHeight(l_.title_, title, w) + l_.mm(3);
        const QString keyText = SheetPainter::tr("Answer key");
        const qreal lineH = key_ ? l_.textHeight(l_.subtitle_, keyText, w)
                                 : l_.metrics(l_.body_).height() + l_.mm(2);
        Block b;
        b.height = titleH + lineH + l_.mm(6);
        b.draw = [this, title, titleH, keyText, w](QPainter& p, qreal top) {
            if (!title.isEmpty())
                Layout::drawText(p, l_.title_, QRectF(0, top, w, 0), title);
            const qreal y = top + titleH;
            if (key_) {
                Layout::drawText(p, l_.subtitle_, QRectF(0, y, w, 0), keyText);
                return;
            }
            // Two ruled fields side by side: the name's twice the date's.
            writeField(p, SheetPainter::tr("Name"), 0, w * 0.62 - l_.mm(6), y);
            writeField(p, SheetPainter::tr("Date"), w * 0.62, w, y);
        };
        return b;
    }

    // The order of a question's parts depends on its type; whatever is neither multiple choice nor
    // labelling is laid out as a direct question. The quest pointer must be set.
    Block question(const PrintedQuestion& pq) const {
        const QuestRec& q = *pq.quest;
        if (q.QType == kinds::Multiple)
            return multiple(pq);
        if (q.QType == kinds::Labelling)
            return labelling(pq);
        return direct(pq);
    }

private:
    qreal textWidth() const { return l_.width() - l_.indent(); }

    // The question's number, in the margin beside its first line.
    void drawNumber(QPainter& p, int number, qreal top) const {
        Layout::drawText(p, l_.bold_, QRectF(0, top, l_.indent(), 0),
                         QString::number(number) + QLatin1Char('.'));
    }

    // Here y is the top of the line, while drawText at a point wants the baseline, hence the
    // ascent. The rule runs 0.8 mm below the baseline, from 2 mm after the caption to right.
    void writeField(QPainter& p, const QString& caption, qreal left, qreal right, qreal y) const {
        const QFontMetricsF fm = l_.metrics(l_.body_);
        p.setFont(l_.body_);
        p.setPen(Qt::black);
        p.drawText(QPointF(left, y + fm.ascent()), caption);
        const qreal from = left + fm.horizontalAdvance(caption) + l_.mm(2);
        p.setPen(QPen(Qt::black, l_.mm(0.25)));
        p.drawLine(QPointF(from, y + fm.ascent() + l_.mm(0.8)),
                   QPointF(right, y + fm.ascent() + l_.mm(0.8)));
    }

    // A line to write on, across the text column from left.
    void ruledLine(QPainter& p, qreal left, qreal y) const {
        p.setPen(QPen(Qt::black, l_.mm(0.25)));
        p.drawLine(QPointF(left, y), QPointF(l_.width(), y));
    }

    Block direct(const PrintedQuestion& pq) const {
        const QString question = text(pq.quest->QText);
        const QString answer = text(pq.quest->Answers[0]);
        const qreal qh = l_.textHeight(l_.body_, question, textWidth());
        // The key needs the answer's wrapped height and a gap. The sheet takes a fixed 10 mm, with
        // the rule drawn at 9 mm so that it stays inside the block.
        const qreal rest = key_ ? l_.mm(1.5) + l_.textHeight(l_.bold_, answer, textWidth())
                                : l_.mm(10);
        Block b;
        b.height = qh + rest;
        // The draw function takes its own copy of pq, because the list paint loops over is gone by
        // the time the pages are drawn.
        b.draw = [this, pq, question, answer, qh](QPainter& p, qreal top) {
            drawNumber(p, pq.number, top);
            Layout::drawText(p, l_.body_, QRectF(l_.indent(), top, textWidth(), 0), question);
            if (key_)
                Layout::drawText(p, l_.bold_,
                                 QRectF(l_.indent(), top + qh + l_.mm(1.5), textWidth(), 0),
                                 answer);
            else
                ruledLine(p, l_.indent(), top + qh + l_.mm(9));
        };
        return b;
    }

    Block multiple(const PrintedQuestion& pq) const {
        const QString question = text(pq.quest->QText);
        const qreal qh = l_.textHeight(l_.body_, question, textWidth());
        const QFontMetricsF fm = l_.metrics(l_.body_);
        const qreal tick = fm.height() * 0.8;
        // Columns from the left: the square, 2 mm, the letter with the width of an M, 2 mm, then
        // the choice. Wrapped lines of a choice stay in the last column.
        const qreal choiceLeft = l_.indent() + tick + l_.mm(2) +
                                 l_.metrics(l_.bold_).horizontalAdvance(QStringLiteral("M")) +
                                 l_.mm(2);
        const qreal choiceWidth = l_.width() - choiceLeft;
        // The key names the first choice that is marked right, as a run
        // marks any choice of the right answer's text.
        std::vector<std::size_t> shown;
        // Keeps the index in the full list, so the key's letter is the one on the sheet: with
        // choices Rome, Paris, Oslo and Paris right, the key shows just k = 1, letter B. When no
        // choice equals the right answer, the key shows the question alone.
        for (std::size_t k = 0; k < pq.choices.size(); ++k) {
            if (!key_ || pq.choices[k] == pq.quest->RightAnswer) {
                shown.push_back(k);
                if (key_)
                    break;
            }
        }
        std::vector<qreal> heights;
        qreal total = qh + l_.mm(1.5);
        for (const std::size_t k : shown) {
            // The font must be the one used in drawing, as bold text may wrap to more lines.
            heights.push_back(l_.textHeight(key_ ? l_.bold_ : l_.body_, text(pq.choices[k]),
                                            choiceWidth));
            total += heights.back() + l_.mm(1.5);
        }
        Block b;
        b.height = total;
        // Captured by value, since shown, heights and the choices are gone when this runs; the
        // builder itself is captured by pointer.
        b.draw = [=, this](QPainter& p, qreal top) {
            drawNumber(p, pq.number, top);
            Layout::drawText(p, l_.body_, QRectF(l_.indent(), top, textWidth(), 0), question);
            qreal y = top + qh + l_.mm(1.5);
            for (std::size_t i = 0; i < shown.size(); ++i) {
                const std::size_t k = shown[i];
                if (!key_) {
                    p.setPen(QPen(Qt::black, l_.mm(0.25)));
                    // Centred on the choice's first line, as the square is 0.8 of a line high. The
                    // key leaves this column empty and keeps the letters where the sheet has them.
                    p.drawRect(QRectF(l_.indent(), y + (fm.height() - tick) / 2, tick, tick));
                }
                Layout::drawText(p, l_.bold_,
                                 QRectF(l_.indent() + tick + l_.mm(2), y, choiceLeft, 0),
                                 letter(k));
                Layout::drawText(p, key_ ? l_.bold_ : l_.body_,
                                 QRectF(choiceLeft, y, choiceWidth, 0), text(pq.choices[k]));
                y += heights[i] + l_.mm(1.5);
            }
        };
        return b;
    }

    Block labelling(const PrintedQuestion& pq) const {
        const QuestRec& q = *pq.quest;
        const int count = q.labelCount();
        const QFontMetricsF fm = l_.metrics(l_.body_);
        const qreal numberWidth = l_.metrics(l_.bold_).horizontalAdvance(QStringLiteral("12.")) +
                                  l_.mm(2);
        // The sheet's rows are 5 mm taller than a line of text, to leave room for handwriting.
        const qreal rowHeight = key_ ? fm.height() + l_.mm(1.5) : fm.height() + l_.mm(5);
        std::vector<qreal> rows;
        qreal rowsHeight = 0;
        for (int k = 0; k < count; ++k) {
            // On the key a long label wraps and its row grows with it; a short one keeps
            // rowHeight.
            const qreal h = key_ ? std::max(rowHeight, l_.textHeight(l_.bold_,
                                                                     text(q.Labels[k].LabelText),
                                                                     textWidth() - numberWidth) +
                                                           l_.mm(1.5))
                                 : rowHeight;
            rows.push_back(h);
            rowsHeight += h;
        }
        // The key lists the labels by number; the sheet shows the figure
        // above the lines they are written on.
        std::shared_ptr<Figure> figure;
        // One line for the question's number. The key has no figure and keeps this height.
        qreal figureHeight = fm.height() + l_.mm(1);
        if (!key_) {
            // PicFile holds bytes in the file system's encoding, not a UTF-8 text, so it is
            // decoded as a file name. A relative name is looked up in the picture folder.
            const QPixmap picture =
                picturefile::load(pictures_.filePath(QFile::decodeName(QByteArray::fromStdString(q.PicFile))));
            // The figure gets what the label rows leave of 92 hundredths of the page. With a page
            // of 1000 pixels, rows of 300 and 4 mm making 20, it may be 600 high, and the whole
            // block comes to 920 at most.
            figure = std::make_shared<Figure>(l_, q, picture,
                                              l_.height() * 0.92 - rowsHeight - l_.mm(4));
            figureHeight = std::max(figureHeight, figure->height() + l_.mm(4));
        }
        Block b;
        b.height = figureHeight + rowsHeight;
        b.draw = [=, this](QPainter& p, qreal top) {
            drawNumber(p, pq.number, top);
            // Starting half a line down leaves room for a box that rises above the figure's upper
            // edge. The 4 mm added to the figure's height make up for the shift.
            if (figure)
                figure->draw(p, l_, QPointF(l_.indent(), top + fm.height() / 2));
            qreal y = top + figureHeight;
            for (int k = 0; k < count; ++k) {
                Layout::drawText(p, l_.bold_, QRectF(l_.indent(), y, numberWidth, 0),
                                 QString::number(k + 1) + QLatin1Char('.'));
                if (key_)
                    Layout::drawText(p, l_.bold_,
                                     QRectF(l_.indent() + numberWidth, y, textWidth() - numberWidth, 0),
                                     text(q.Labels[k].LabelText));
                else
                    ruledLine(p, l_.indent() + numberWidth, y + fm.ascent() + l_.mm(0.8));
                y += rows[k];
            }
        };
        return b;
    }

    const Layout& l_;
    QDir pictures_;
    bool key_;
};
} // namespace

// The store is held by reference and must outlive the painter; the heading and the folder are
// copied.
SheetPainter::SheetPainter(const Store& store, const QString& heading, const QDir& pictureFolder,
                           Sheet sheet)
    : store_(store), heading_(heading), pictureFolder_(pictureFolder), sheet_(sheet) {}

// Measures all blocks, then shares them out to pages, and paints last, because each footer names
// the number of pages.
int SheetPainter::paint(QPagedPaintDevice& device) const {
    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    const Layout layout(device);
    const SheetBuilder builder(layout, pictureFolder_, sheet_ == Sheet::AnswerKey);

    std::vector<Block> blocks;
    blocks.push_back(builder.heading(heading_));
    for (const PrintedQuestion& pq : printedQuestions(store_))
        blocks.push_back(builder.question(pq));

    // Pages of whole blocks, the footer's room kept free.
    const QFontMetricsF footer = layout.metrics(layout.small_);
    const qreal footerHeight = footer.height() + layout.mm(4);
    const qreal usable = layout.height() - footerHeight;
    const qreal gap = layout.mm(6);
    // Blocks are kept by pointer with their top on the page, so the blocks vector must not grow or
    // move from here on.
    std::vector<std::vector<std::pair<const Block*, qreal>>> pages(1);
    qreal y = 0;
    for (const Block& block : blocks) {
        // With 1000 usable and a gap of 50, blocks of 600 and 300 go at 0 and 650, and a third of
        // 200 at 1000 would overrun and opens a new page. The test on y keeps a block taller than
        // a page from leaving an empty page before it.
        if (y > 0 && y + block.height > usable) {
            pages.emplace_back();
            y = 0;
        }
        pages.back().emplace_back(&block, y);
        y += block.height + gap;
    }

    const int count = static_cast<int>(pages.size());
    for (int page = 0; page < count; ++page) {
        // The device has its first page open once painting begins, so a new one is asked for from
        // the second on.
        if (page > 0 && !device.newPage())
            return 0;
        painter.setPen(Qt::black);
        for (const auto& [block, top] : pages[page])
            block->draw(painter, top);
        painter.setPen(Qt::black);
        painter.setFont(layout.small_);
        painter.drawText(QRectF(0, layout.height() - footer.height(), layout.width(),
                                footer.height()),
                         Qt::AlignHCenter | Qt::AlignBottom,
                         tr("Page %1 of %2").arg(page + 1).arg(count));
    }
    // A device may fail as late as its closing, and then no page counts as painted.
    return painter.end() ? count : 0;
}
