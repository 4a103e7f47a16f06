// Members of the exercises that stand for a property of a hint-box control: the box's
// visibility, place and width and its rows' captions. Reading one reads the control,
// writing one changes it, so every panel that sets `WordCueVisible = false` hides the real
// box.
#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>

#include <functional>

// The control a binding acts on, made on first use.
template <typename W>
using ControlOf = std::function<W &()>;

// Whether a widget is shown.
class WidgetShown
{
public:
    explicit WidgetShown(ControlOf<QWidget> widget) : m_widget(std::move(widget)) {}
    WidgetShown(const WidgetShown &) = delete;
    WidgetShown &operator=(const WidgetShown &) = delete;

    WidgetShown &operator=(bool shown)
    {
        QWidget &w = m_widget();
        w.setVisible(shown);
        if (shown)
            w.raise(); // a floating box stays above the panels
        return *this;
    }
    // Shown as the box's own flag: hidden parents (another mode's panel) do not count.
    operator bool() const { return !m_widget().isHidden(); }

private:
    ControlOf<QWidget> m_widget;
};

// One of a widget's left, top or width, in pixels of the main window.
class WidgetMeasure
{
public:
    enum Kind { Left, Top, Width };
    WidgetMeasure(ControlOf<QWidget> widget, Kind kind) : m_widget(std::move(widget)), m_kind(kind) {}
    WidgetMeasure(const WidgetMeasure &) = delete;
    WidgetMeasure &operator=(const WidgetMeasure &) = delete;

    WidgetMeasure &operator=(int value)
    {
        QWidget &w = m_widget();
        switch (m_kind) {
        case Left: w.move(value, w.y()); break;
        case Top: w.move(w.x(), value); break;
        case Width: w.resize(value, w.height()); break;
        }
        return *this;
    }
    operator int() const
    {
        const QWidget &w = m_widget();
        return m_kind == Left ? w.x() : m_kind == Top ? w.y() : w.width();
    }

private:
    ControlOf<QWidget> m_widget;
    Kind m_kind;
};

// A label's caption; a new caption also gives the label the width of its text, which the
// box sizing reads.
class LabelCaption
{
public:
    explicit LabelCaption(ControlOf<QLabel> label) : m_label(std::move(label)) {}
    LabelCaption(const LabelCaption &) = delete;
    LabelCaption &operator=(const LabelCaption &) = delete;

    LabelCaption &operator=(const QString &caption)
    {
        QLabel &label = m_label();
        label.setText(caption);
        label.adjustSize();
        label.setAccessibleName(caption);
        return *this;
    }
    QString text() const { return m_label().text(); }
    operator QString() const { return text(); }
    bool isEmpty() const { return text().isEmpty(); }
    QLabel &label() const { return m_label(); }

    friend bool operator==(const LabelCaption &a, const QString &b) { return a.text() == b; }
    friend bool operator!=(const LabelCaption &a, const QString &b) { return a.text() != b; }
    friend bool operator==(const QString &a, const LabelCaption &b) { return a == b.text(); }
    friend bool operator!=(const QString &a, const LabelCaption &b) { return a != b.text(); }

private:
    ControlOf<QLabel> m_label;
};
