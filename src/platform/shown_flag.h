// ShownFlag: a shown-or-hidden flag that other components set and read before the widget
// it stands for exists; once attached, setting it shows or hides the widget and reading it
// asks the widget, so a widget hidden by its own click reads as hidden.
#pragma once

#include <QPointer>
#include <QWidget>

class ShownFlag
{
public:
    ShownFlag &operator=(bool shown)
    {
        m_shown = shown;
        if (m_widget)
            m_widget->setVisible(shown);
        return *this;
    }
    // The widget's own flag: a hidden parent (another mode's panel) does not count.
    operator bool() const { return m_widget ? !m_widget->isHidden() : m_shown; }

    // The widget the flag drives from now on; it takes the flag's state at once.
    void attach(QWidget *widget)
    {
        m_widget = widget;
        if (m_widget)
            m_widget->setVisible(m_shown);
    }

private:
    bool m_shown = false;
    QPointer<QWidget> m_widget;
};
