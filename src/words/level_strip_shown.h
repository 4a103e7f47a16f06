// Whether the word-level tag strip Form26 is shown. The exercise panels set it as a flag;
// once the strip exists, setting it shows or hides the window and reading it asks the
// window, so a click that hid the strip reads as hidden.
#pragma once

#include <QPointer>
#include <QWidget>

class LevelStripShown
{
public:
    LevelStripShown &operator=(bool shown)
    {
        m_shown = shown;
        if (m_window)
            m_window->setVisible(shown);
        return *this;
    }
    operator bool() const { return m_window ? m_window->isVisible() : m_shown; }

    // The strip the flag drives from now on; it takes the flag's state.
    void attach(QWidget *window)
    {
        m_window = window;
        if (m_window)
            m_window->setVisible(m_shown);
    }

private:
    bool m_shown = false;
    QPointer<QWidget> m_window;
};
