// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPaintDevice>
#include <QString>

#include <memory>

class QWidget;

// What a widget's paint draws of its text: the widget is rendered onto a
// device whose engine keeps the text of every run of glyphs it is handed,
// in the order drawn, and draws nothing. Qt's text layout hands over only
// what it has laid out, so this is also what the paint laid out.
class DrawnText : public QPaintDevice {
public:
    explicit DrawnText(QWidget* widget);
    ~DrawnText() override;

    // Every run drawn, one after the other.
    const QString& text() const { return text_; }

    QPaintEngine* paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    class Recorder;
    std::unique_ptr<Recorder> recorder_;
    QString text_;
    int width_, height_;
};
