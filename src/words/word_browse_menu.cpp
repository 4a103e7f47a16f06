// Words: the choices of word browse's settings menu "跟读对比": the view, manual or
// automatic stepping, and the marking colour of the current word.
#include "words/words.h"

#include "app/form1.h"
#include "exercises/exercises.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/menu_array.h"
#include "platform/notice_box.h"
#include "platform/number_text.h"
#include "playback/deferred_widgets.h"
#include "playback/playback.h"
#include "speech/speech.h"
#include "window/view_fonts.h"

#include <QAction>
#include <QColorDialog>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

// In automatic stepping "点出词义" uncovers the meaning by itself once the word's readings
// are over; say so where the readings leave no time for it or never come.
void warnAutomaticReveal(Form1 &main)
{
    Form2 &menus = main.form2();
    if (menus.WordReadNumSet(0).isChecked() && menus.WordIntTimeSet(0).isChecked())
        NoticeBox::open(&main, u"自动模式下“点出词义”将转为词义自动缓出功能，如需调整词义缓出时间，请增加单词的朗读次数或间隔时间"_s);
    if (menus.RecordModeReadSet(0).isChecked())
        NoticeBox::open(&main, u"自动模式下“点出词义”将转为词义自动缓出功能，使用词义自动缓出功能，句子朗读至少1次"_s);
}

} // namespace

void Words::WordLate_Click(int Index)
{
    if (Index < 0 || Index > 2)
        return;
    Form1 &main = m_main;
    main.playback().VoicePause();
    if (Index == 1 && WordAutoMode)
        warnAutomaticReveal(main);
    setWordView(Index + 1);
    main.speech().ViewIndex = QString::number(Index + 1);
    main.speech().WordChineseSet();
    ReadWord();
}

void Words::RecordModeSet_Click(int Index)
{
    if (Index < 0 || Index > 1)
        return;
    Form2 &menus = m_main.form2();
    if (Index == 1 && menus.WordLate(1).isChecked())
        warnAutomaticReveal(m_main);
    WordAutoMode = Index == 1;
    menus.RecordModeSet(0).setChecked(Index == 0);
    menus.RecordModeSet(1).setChecked(Index == 1);
}

void Words::WordToolColor_Click()
{
    Form1 &main = m_main;
    main.playback().VoicePause();
    const QColor now = ViewFonts::colour(qint64(NumberText::val(main.fonts().ToolColor)));
    auto *dialog = new QColorDialog(now, &main);
    dialog->setObjectName(u"CommonDialog1"_s);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // A cancelled dialog changes nothing.
    QObject::connect(dialog, &QColorDialog::colorSelected, dialog, [&main](const QColor &chosen) {
        if (!chosen.isValid())
            return;
        main.fonts().ToolColor = QString::number(chosen.red() + chosen.green() * 256 + chosen.blue() * 65536);
        const int current = main.words().CurrentWriteIndex;
        if (QLabel *word = main.lesson().panels().RecordWordLabel.at(current); word && current > 0)
            setForeColor(*word, chosen);
    });
    dialog->open();
}
