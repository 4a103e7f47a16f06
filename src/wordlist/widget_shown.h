// WidgetShown: a shown-or-hidden flag that other components set and read, tied to the
// widget it stands for once that widget exists.
#pragma once

#include <QPointer>
#include <QWidget>

class WidgetShown
{
public:
    WidgetShown &operator=(bool on)
    {
        m_on = on;
        if (m_widget)
            m_widget->setVisible(on);
        return *this;
    }
    operator bool() const { return m_on; }
    // From now on the flag shows and hides `widget`, which takes the flag's state at once.
    void bind(QWidget *widget)
    {
        m_widget = widget;
        if (m_widget)
            m_widget->setVisible(m_on);
    }

private:
    bool m_on = false;
    QPointer<QWidget> m_widget;
};
