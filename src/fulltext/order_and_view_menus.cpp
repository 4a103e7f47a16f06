// The full-text menu items of this view: the sentence order ("句子排序"), the two views
// ("显示全文", "只显示重点句") and the key-sentence display ("重点句设置").
#include "fulltext/fulltext.h"

#include "app/form1.h"
#include "fulltext/sentence_order_keys.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "modes/form2.h"
#include "notes/notes.h"

#include <QAction>
#include <QColorDialog>

namespace {

// The items of the order menu (2 and 5 are separators).
constexpr int OrderItems[] = {0, 1, 3, 4, 6, 7};

// Every opaque full-text word label, and the template new ones copy, in colour `c`.
void colourKeyLabels(Form1 &main, const QColor &c)
{
    LessonOpener &opener = main.lesson().opener();
    LessonRows &r = opener.rows();
    for (int k = 1; k <= opener.AllWordCount; ++k)
        if (RowLabel *label = r.AllWordTextLabel.at(k); label && label->opaque())
            label->setBackColor(c);
    RowLabel &model = r.AllWordTextLabel(0);
    model.setOpaque(true);
    model.setBackColor(c);
    model.setOpaque(false);
}

// SenColor holds an RGB value as the settings store it: red in the low byte.
double colourValue(const QColor &c)
{
    return double(c.red() + 256 * c.green() + 65536 * c.blue());
}

} // namespace

void Form2::LessonOrder_Click(int Index)
{
    const std::optional<int> order = SentenceOrder::orderOfMenuItem(Index);
    if (!order)
        return;
    FullText &text = main.fulltext();
    for (int item : OrderItems)
        LessonOrder(item).setChecked(false);
    if (*order == SentenceOrder::LessonOrder) {
        text.SelectOrder(); // under the order still in force
        text.om = SentenceOrder::LessonOrder;
    } else {
        text.om = *order;
    }
    main.Slots.setTM(Slot::SentenceOrder, QString::number(Index));
    // The renderer applies the order (building the difficulty rows for orders 5 and 6).
    main.LoadData();
    // Exactly the chosen item carries the check mark.
    if (text.CheckedOrderItem >= 0 && text.CheckedOrderItem != Index)
        LessonOrder(text.CheckedOrderItem).setChecked(false);
    LessonOrder(Index).setChecked(true);
    text.CheckedOrderItem = Index;
}

void Form2::ShowTextMode_Click(int Index)
{
    // The check marks have already moved to the clicked item; the view says which one
    // was in force.
    FullText &text = main.fulltext();
    Notes &notes = main.notes();
    if (Index == 0 && notes.ShowLessonMode != 0) {
        notes.ShowLessonMode = 0;
        text.ShowAllSen();
        const QString display = main.Slots.TM(Slot::KeySentenceDisplay);
        for (int i = 0; i <= 2; ++i)
            KeySenMode(i).setVisible(true);
        const bool highlighted = display != u"0" && display != u"2";
        KeySenMode(3).setVisible(highlighted);
        KeySenMode(4).setVisible(highlighted);
    } else if (Index == 1 && notes.ShowLessonMode != 1) {
        notes.ShowLessonMode = 1;
        text.ShowKeySen();
        for (int i = 0; i <= 2; ++i)
            KeySenMode(i).setVisible(false);
    }
    ShowTextMode(Index).setChecked(true);
    ShowTextMode(Index == 0 ? 1 : 0).setChecked(false);
}

void Form2::KeySenMode_Click(int Index)
{
    LessonOpener &opener = main.lesson().opener();
    if (Index == 4) {
        // A cancelled choice changes nothing.
        const QColor chosen = QColorDialog::getColor(opener.senColor(), &main);
        if (!chosen.isValid())
            return;
        main.notes().SenColor = colourValue(chosen);
        colourKeyLabels(main, chosen);
        return;
    }
    if (Index < 0 || Index > 2)
        return;
    for (int i = 0; i <= 2; ++i)
        KeySenMode(i).setChecked(i == Index);
    KeySenMode(3).setVisible(Index == 1);
    KeySenMode(4).setVisible(Index == 1);
    colourKeyLabels(main, Index == 1 ? opener.senColor() : opener.fullTextBackColor());
    main.Slots.setTM(Slot::KeySentenceDisplay, QString::number(Index));
    main.fulltext().SetKeyImage();
}
