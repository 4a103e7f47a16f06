// The exam centre panel Picture7(84): its texts, its opening from "考试中心" and the
// scope options.
#include "scores/scores.h"

#include "app/form1.h"
#include "data/slot_names.h"
#include "fulltext/form32.h"
#include "lesson/lesson_view.h"
#include "modes/command_bar.h"
#include "modes/form2.h"
#include "notes/notes.h"
#include "platform/notice_box.h"
#include "platform/number_text.h"
#include "platform/twips.h"

#include <QLabel>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace {

// The texts of the panel in twips: fixed captions, and the Label1 elements that carry
// the book, the lesson and the exam's number.
struct Caption
{
    QRect twips;
    const char16_t *text;
};
constexpr Caption Captions[] = {
    {{300, 700, 700, 260}, u"书本："},
    {{300, 960, 700, 260}, u"课程："},
    {{3300, 700, 700, 260}, u"次数："},
    {{3900, 700, 200, 260}, u"第"},
    {{300, 1250, 700, 260}, u"内容："},
    {{300, 1900, 2700, 260}, u"1.词义选择（分值10%）"},
    {{3000, 1900, 2700, 260}, u"2.句子填空（分值10%）"},
    {{300, 2160, 2700, 260}, u"3.听译练习（分值20%）"},
    {{3000, 2160, 2700, 260}, u"4.排序练习（分值30%）"},
    {{300, 2420, 2700, 260}, u"5.听写测试（分值30%）"},
};
struct Field
{
    int label;
    QRect twips;
};
constexpr Field Fields[] = {
    {389, {900, 700, 2350, 260}},
    {379, {900, 960, 4800, 260}},
    {371, {4100, 700, 300, 260}},
    {391, {4400, 700, 900, 260}},
};

} // namespace

void Scores::fillExamCentre()
{
    Form1 &main = m_main;
    QWidget &panel = main.Picture7(84);
    const double r = main.DpiRatio;
    if (!panel.property("texts").toBool()) {
        panel.setProperty("texts", true);
        for (const Caption &c : Captions) {
            auto *label = new QLabel(QString::fromUtf16(c.text), &panel);
            label->setGeometry(main.tw(Twips::times(QRectF(c.twips), r)));
            label->show();
        }
        for (const Field &f : Fields) {
            QLabel &label = main.Label1(f.label);
            label.setParent(&panel);
            label.setGeometry(main.tw(Twips::times(QRectF(f.twips), r)));
            label.show();
        }
        main.Label1(391).setText(u"次考试"_s);
        CommandBar &bar = main.form2().commandBar();
        for (int i = 0; i <= 1; ++i)
            if (QRadioButton *option = bar.Option1(i))
                QObject::connect(option, &QRadioButton::released, option, [this] { Option1_MouseUp(); });
    }
    main.Label1(389).setText(main.CurrentBook);
    main.Label1(379).setText(main.Label1(13).text());
    main.Label1(379).setToolTip(main.Label1(13).text());
    // The number takes its text's width and keeps the row's height, so its text stands
    // on the line of "第" and "次考试" beside it.
    QLabel &number = main.Label1(371);
    number.resize(number.sizeHint().width(), main.tw(260 * r));
    main.Label1(391).move(number.x() + number.width(), main.Label1(391).y());
}

void Scores::openExamCentre(bool anyway)
{
    Form1 &main = m_main;
    // While an exam runs the panel stays shut: a second start would save the exam's
    // settings over the learner's.
    if (Image1Visible && !anyway)
        return;
    fillExamCentre();
    QWidget &panel = main.Picture7(84);
    panel.move(main.width() / 2 - panel.width() / 2, main.height() / 2 - panel.height() / 2);
    panel.show();
    panel.raise();
    main.form32().hide();
    CommandBar &bar = main.form2().commandBar();
    const bool keyOnly = main.notes().ShowLessonMode == 1;
    if (QRadioButton *whole = bar.Option1(0)) {
        whole->setEnabled(!keyOnly);
        if (!keyOnly)
            whole->setChecked(true);
    }
    if (QRadioButton *key = bar.Option1(1); key && keyOnly)
        key->setChecked(true);
    main.Slots.setTM(Slot::ExamScope, keyOnly ? u"1"_s : u"0"_s);
    main.Slots.setTM(Slot::ExamFullTextView, NumberText::str(main.notes().ShowLessonMode));
}

void Scores::Option1_MouseUp()
{
    Form1 &main = m_main;
    CommandBar &bar = main.form2().commandBar();
    QRadioButton *whole = bar.Option1(0);
    QRadioButton *key = bar.Option1(1);
    if (!whole || !key)
        return;
    if (key->isChecked() && !main.lesson().LessonData.contains(u'@')) {
        NoticeBox::open(&main, u"当前课文中没有重点句，请至少设置一个重点句后再进行考试"_s);
        main.notes().showForm20();
        whole->setChecked(true);
    }
    main.Slots.setTM(Slot::ExamScope, key->isChecked() ? u"1"_s : u"0"_s);
}
