// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/drawntext.h"

#include <QPaintEngine>
#include <QTextItem>
#include <QWidget>

#include <limits>

// Renders a widget once, in the DrawnText constructor, through a paint engine that appends the
// text of each text item to a string and drops pixmaps, polygons and paths. QPainter takes that
// engine from paintEngine() and the size and resolution from metric(), so the recorder, width and
// height have to be set before render() runs. The recorder holds only a reference to the string,
// which belongs to the DrawnText.
class DrawnText::Recorder : public QPaintEngine {
public:
    explicit Recorder(QString& text) : QPaintEngine(AllFeatures), text_(text) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath&) override {}
    void drawTextItem(const QPointF&, const QTextItem& item) override { text_ += item.text(); }
    Type type() const override { return User; }

private:
    QString& text_;
};

DrawnText::DrawnText(QWidget* widget)
    : recorder_(std::make_unique<Recorder>(text_)), width_(widget->width()),
      height_(widget->height()) {
    widget->render(this);
}

DrawnText::~DrawnText() = default;

QPaintEngine* DrawnText::paintEngine() const {
    return recorder_.get();
}

int DrawnText::metric(PaintDeviceMetric metric) const {
    switch (metric) {
    case PdmWidth:
        return width_;
    case PdmHeight:
        return height_;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return 96;
    case PdmDepth:
        return 32;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        // Qt divides this value by the same scale, so the ratio comes out as 1.
        return int(devicePixelRatioFScale());
    case PdmWidthMM:
        // An inch is 25.4 mm and 96 pixels, kept in whole numbers: 960 pixels give 254 mm, 100
        // give 26.
        return width_ * 254 / 960;
    case PdmHeightMM:
        return height_ * 254 / 960;
    case PdmNumColors:
        return std::numeric_limits<int>::max();
    }
    return 0;
}
