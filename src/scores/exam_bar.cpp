// The exam bar "考试模式 ×" Picture7(89) at the top of the main window, and the tab shield
// that keeps the study mode in the exam's hands.
#include "scores/scores.h"

#include "app/form1.h"
#include "modes/form2.h"
#include "modes/mode_switch.h"
#include "modes/mode_tabs.h"
#include "platform/image_button.h"

#include <QEvent>
#include <QPalette>
#include <QLabel>
#include <QMouseEvent>

using namespace Qt::StringLiterals;

namespace {

// Keeps the bar centred on the main window and turns presses on the tabs into the
// shield's click while the exam runs.
class ExamBarFilter : public QObject
{
public:
    ExamBarFilter(Form1 &main, QObject *parent) : QObject(parent), main(main) {}

    // Moves the bar sideways and keeps its y. With a window 1000 wide and a bar 79 wide, x is 500
    // - 39 = 461.
    void centre()
    {
        QWidget &bar = main.Picture7(89);
        bar.move(main.width() / 2 - bar.width() / 2, bar.y());
    }

protected:
    // One filter object serves the main window, the tabs and the shield. The main window's events
    // are just observed and passed on; mouse presses, releases and double clicks on the others are
    // swallowed while ExamBarVisible is set.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &main) {
            if (event->type() == QEvent::Resize)
                centre();
            return false;
        }
        const QEvent::Type type = event->type();
        if (!main.scores().ExamBarVisible
            || (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonDblClick))
            return false;
        // Acts on the release, so one click calls Image1_Click once. Presses and other buttons are
        // swallowed without any effect.
        if (type == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            main.scores().Image1_Click();
        return true;
    }

private:
    Form1 &main;
};

} // namespace

// The first call builds the bar, the filter and the shield, even when `shown` is false; later
// calls just show or hide them.
void Scores::setExamBar(bool shown)
{
    Form1 &main = m_main;
    ExamBarVisible = shown;
    Image1Visible = shown;
    QWidget &bar = main.Picture7(89);
    // The property on the bar marks the building as done. Without it each call would create
    // another filter and another shield.
    if (!bar.property("built").toBool()) {
        bar.setProperty("built", true);
        bar.setAccessibleName(u"考试模式"_s);
        QPalette colours = bar.palette();
        colours.setColor(QPalette::Window, QColor(0xff, 0xf4, 0xd6));
        bar.setPalette(colours);
        bar.setAutoFillBackground(true);
        const double r = main.DpiRatio;
        // The x of 0 is provisional: centre() sets the real one once the filter exists.
        bar.setGeometry(0, main.tw(60 * r), main.tw(1185 * r), main.tw(345 * r));
        QLabel &title = main.Label1(377);
        title.setParent(&bar);
        title.setText(u"考试模式"_s);
        title.setAccessibleName(title.text());
        title.setGeometry(main.tw(120 * r), 0, main.tw(800 * r), bar.height());
        // setParent hides a widget, so the label must be shown again explicitly; the same goes for
        // the cross below.
        title.show();
        QLabel &cross = main.Label1(386);
        cross.setParent(&bar);
        cross.setText(u"×"_s);
        cross.setAccessibleName(u"退出考试"_s);
        cross.setToolTip(u"退出考试"_s);
        cross.setCursor(Qt::PointingHandCursor);
        cross.setAlignment(Qt::AlignCenter);
        cross.setGeometry(bar.width() - main.tw(300 * r), 0, main.tw(255 * r), bar.height());
        cross.show();

        // Owned by the bar, so it lives as long as the bar does.
        auto *filter = new ExamBarFilter(main, &bar);
        main.installEventFilter(filter);
        ModeTabs &tabs = main.form2().modeSwitch().tabs();
        // Tab numbers start at 1, and a number without a button is skipped.
        for (int n = 1; n <= 13; ++n)
            if (ImageButton *tab = tabs.TabImage(n))
                tab->installEventFilter(filter);
        // The shield itself: a clear cover over the tab row that reads as the exam's lock.
        if (tabs.IconImage16) {
            QWidget *strip = tabs.IconImage16->parentWidget();
            Image1 = new QWidget(strip);
            Image1->setObjectName(u"Image1"_s);
            Image1->setAccessibleName(u"考试模式中不能切换界面"_s);
            Image1->setGeometry(strip->rect());
            Image1->installEventFilter(filter);
            Image1->hide();
        }
        // Needed once by hand, as the filter otherwise centres the bar only when the main window
        // is resized.
        filter->centre();
    }
    bar.setVisible(shown);
    if (shown)
        bar.raise();
    // The shield exists only if the tab row had its icon when the bar was built. Its size is taken
    // from the strip anew on each call, because the strip may have changed size since.
    if (Image1) {
        Image1->setGeometry(Image1->parentWidget()->rect());
        Image1->setVisible(shown);
        if (shown)
            Image1->raise();
    }
}
