// AfterFirstPaint: a step that waits until the user sees the window.
#include "platform/after_first_paint.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

const char WatchName[] = "AfterFirstPaint";

// Watches the window for its first paint; runs the step once and then goes.
class FirstPaintWatch final : public QObject
{
public:
    FirstPaintWatch(QWidget &window, std::function<void()> step, int latestMs)
        : QObject(&window)
        , m_window(&window)
        , m_step(std::move(step))
    {
        setObjectName(QLatin1String(WatchName));
        window.installEventFilter(this);
        // Whether the window was shown is known once the start-up has handed over to the
        // event loop.
        QTimer::singleShot(0, this, [this] {
            if (!m_window->isVisible())
                finish();
        });
        QTimer::singleShot(latestMs, this, [this] { finish(); });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The paint itself and the flush of the picture to the screen come first.
        if (watched == m_window && event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            QTimer::singleShot(0, this, [this] { finish(); });
        }
        return false;
    }

private:
    void finish()
    {
        if (!m_step)
            return;
        const std::function<void()> step = std::move(m_step);
        m_step = nullptr;
        setObjectName(QString());
        m_window->removeEventFilter(this);
        deleteLater();
        step();
    }

    QPointer<QWidget> m_window;
    std::function<void()> m_step;
    bool m_painted = false;
};

} // namespace

namespace AfterFirstPaint {

void run(QWidget &window, std::function<void()> step, int latestMs)
{
    new FirstPaintWatch(window, std::move(step), latestMs);
}

bool pending(const QWidget &window)
{
    return window.findChild<QObject *>(QLatin1String(WatchName), Qt::FindDirectChildrenOnly);
}

} // namespace AfterFirstPaint
