// ChoiceOptionRows: option labels and marks of the choice panels.
#include "exercises/choice_option_rows.h"

#include "app/form1.h"
#include "exercises/choice_rules.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "platform/program_folder.h"
#include "playback/deferred_widgets.h"

#include <QLabel>
#include <QPixmap>

namespace ChoiceOptionRows {

namespace {

int tw(Form1 &main, double twips)
{
    return main.tw(twips * main.DpiRatio);
}

} // namespace

void make(Form1 &main, QWidget &area, const QString &labels, const QString &marks, const char *property,
          QObject *filter)
{
    const QFont chinese = main.lesson().panels().chineseFont();
    for (int k = 1; k <= 4; ++k) {
        auto *option = new QLabel(QString(QChar(u'a' + k - 1)), &area);
        option->setObjectName(QStringLiteral("%1(%2)").arg(labels).arg(k));
        option->setFont(chinese);
        auto *mark = new QLabel(&area);
        mark->setObjectName(QStringLiteral("%1(%2)").arg(marks).arg(k));
        mark->setAccessibleName(QStringLiteral("选项%1").arg(QChar(u'a' + k - 1)));
        for (QLabel *w : {option, mark}) {
            w->setCursor(Qt::PointingHandCursor);
            w->setProperty(property, k);
            w->setMouseTracking(true);
            w->installEventFilter(filter);
        }
        option->move(tw(main, 780), tw(main, 30 + 400 * (k - 1)));
        option->adjustSize();
        setMark(*mark, false);
        mark->move(tw(main, 390), option->y());
    }
}

QLabel &at(QWidget &area, const QString &array, int k)
{
    QLabel *label = area.findChild<QLabel *>(QStringLiteral("%1(%2)").arg(array).arg(k));
    Q_ASSERT(label);
    return *label;
}

void setMark(QLabel &mark, bool chosen)
{
    const QPixmap pixmap(ProgramPath(chosen ? u"\\Bitmap\\option_1.bmp" : u"\\Bitmap\\option_0.bmp").path());
    if (pixmap.isNull()) {
        mark.setPixmap(QPixmap());
        mark.setText(chosen ? QStringLiteral("●") : QStringLiteral("○"));
    } else {
        mark.setPixmap(pixmap);
    }
    mark.adjustSize();
}

void placeRows(Form1 &main, QWidget &area, const QString &labels, const QString &marks, int firstTop, int markDrop)
{
    const std::array<int, 4> rows = ChoiceRules::rowOrder(ChoiceRules::drawRow());
    for (int row = 0; row < 4; ++row) {
        const int k = rows[std::size_t(row)];
        QLabel &option = at(area, labels, k);
        QLabel &mark = at(area, marks, k);
        option.move(option.x(), tw(main, firstTop + 400 * row));
        setMark(mark, false);
        // The designed drop where a panel gives one; else the mark stands level with the
        // middle of its text, which the substitute fonts make taller than the mark.
        mark.move(mark.x(), markDrop != 0 ? option.y() + tw(main, markDrop)
                                          : option.y() + (option.height() - mark.height()) / 2);
    }
}

void highlight(QWidget &area, const QString &labels, int k)
{
    for (int j = 1; j <= 4; ++j)
        setForeColor(at(area, labels, j), j == k ? QColor(Qt::blue) : QColor(Qt::black));
}

} // namespace ChoiceOptionRows
