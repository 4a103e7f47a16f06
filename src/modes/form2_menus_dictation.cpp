// Form2: the items of the three dictation settings menus: the variant selectors, the pass
// mark, the show and hide items of the Chinese and English lines, the read-after-spelling
// and word-level options, the fill mode, and the score, rules and wrong-word items.
#include "modes/form2.h"

#include "app/form1.h"
#include "data/slot_names.h"
#include "exercises/exercises.h"
#include "exercises/form31.h"
#include "exercises/write_hear.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/mode_switch.h"
#include "modes/mode_tabs.h"
#include "platform/image_button.h"
#include "platform/notice_box.h"
#include "playback/playback.h"
#include "scores/scores.h"
#include "words/words.h"

#include <QAction>
#include <QTextEdit>

using namespace Qt::StringLiterals;

namespace {

const QString ScoringRules = u"听写中使用词义、音标等提示一次扣除1-3分，使用单词提示一次扣除5-15分，使用整句提示一次扣除30-70分，错误一次扣除3-10分（所扣除分数均根据句长而定）。"_s;

QString chineseCaption(bool shown)
{
    return shown ? u"隐藏中文"_s : u"显示中文"_s;
}

} // namespace

void Form2::LookWriteModeSet_Click(int Index) { PenWriteModeSet_Click(Index); }
void Form2::BackWriteModeSet_Click(int Index) { PenWriteModeSet_Click(Index); }

void Form2::PenWriteModeSet_Click(int Index)
{
    if (Index < 0 || Index > 2)
        return;
    checkWriteModeRow(Index);
    WriteModeChoice = Index;
    // A row the learner picks is their variant, also during the exam: the stand-in the
    // exam's lock put in place of the unscored one is no longer to be given back.
    main.scores().LearnerWriteMode.clear();
    WriteModeLoad();
}

void Form2::checkWriteModeRow(int row)
{
    for (MenuArray *rows : {&LookWriteModeSet, &PenWriteModeSet, &BackWriteModeSet})
        for (int i = 0; i <= 2; ++i)
            (*rows)(i).setChecked(i == row);
}

void Form2::WriteModeLoad()
{
    // Row by row: the variant's panel; its study mode and WriteMode code are the table's.
    QWidget *StudyPanels::*const panels[] = {&StudyPanels::WriteWordModePicture, &StudyPanels::BackModePicture,
                                             &StudyPanels::WriteModePicture};
    if (WriteModeChoice < 0 || WriteModeChoice > 2)
        return;
    const DictationVariant &chosen = DictationVariants[WriteModeChoice];
    StudyPanels &p = main.lesson().panels();
    QTextEdit &box = *p.WriteText();
    if (chosen.mode == StudyMode::WordOrderDictation) {
        p.WriteWordChineseLabel()->move(p.WriteWordChineseLabel()->x(), p.SenChineseLabel()->y() + p.px(30));
        main.playback().loop().Timer18.setEnabled(true);
    } else if (chosen.mode == StudyMode::WriteWhatYouHear) {
        box.move(box.x(), p.WriteSenChineseLabel()->y() + p.WriteSenChineseLabel()->height() + p.px(110));
    }
    for (int row = 0; row <= 2; ++row)
        (p.*panels[row])->setVisible(DictationVariants[row].mode == chosen.mode);
    modeSwitch().tabs().showDictationTab(chosen.mode);
    main.setMode(chosen.mode);
    main.exercises().WriteMode = QString::fromLatin1(chosen.code);
    ModeSelectProc();
    if (chosen.mode == StudyMode::WriteWhatYouHear)
        main.exercises().writeHear().sizeTypingBox();
    // The chosen variant's typing box takes the keys at once: a key typed before the
    // deferred focus ticked was lost. The timer still does the rest of its work.
    SetFoc();
    main.SetFocusTimer.setEnabled(true);
}

// The pass mark of the scored dictation sentences: 60 to 100 by tens.
void Form2::WriteFraSet_Click(int Index)
{
    if (Index < 0 || Index > 4)
        return;
    main.exercises().SetFraction = 60 + 10 * Index;
    WriteFraSet(Index).setChecked(true);
}

void Form2::SetPass_Click(int Index)
{
    if (Index < 0 || Index > 4)
        return;
    main.exercises().SetFraction = 60 + 10 * Index;
    SetPass(Index).setChecked(true);
}

// "查看评分标准", "查看听写成绩" and "错词统计" of the word-order menu (items 0 to 2) and
// of the free-spelling menu (items 2 to 4).
void Form2::WriteSetList_Click(int Index)
{
    switch (Index) {
    case 0:
        main.playback().VoicePause();
        NoticeBox::titled(&main, u"评分标准"_s, ScoringRules);
        break;
    case 1: main.scores().ShowResults(); break;
    case 2: main.form31().open(); break;
    default: break;
    }
}

void Form2::SetBackPass_Click(int Index)
{
    if (Index >= 2 && Index <= 4)
        WriteSetList_Click(Index - 2);
}

// The item has toggled its own check mark; the dictation reads it when a word is done.
void Form2::WriteReadWord_Click() {}

void Form2::WriteSetNum_Click(int Index)
{
    if (Index != 0)
        return;
    const bool on = WriteSetNum(0).isChecked();
    main.exercises().Form26Shown = on;
    if (QWidget *tip = main.words().Form26)
        tip->setVisible(on);
    main.Slots.setTM(Slot::DictationWordLevel, on ? u"1"_s : u"0"_s);
}

void Form2::BackSetNum_Click(int Index)
{
    // Item 1 "拼写后读词" has toggled its own mark and does nothing more.
    if (Index == 2)
        main.Slots.setTM(Slot::SpellingWordLevel, BackSetNum(2).isChecked() ? u"1"_s : u"0"_s);
}

void Form2::FillWordMode_Click(int Index)
{
    if (Index < 0 || Index > 2)
        return;
    for (int i = 0; i <= 2; ++i)
        FillWordMode(i).setChecked(i == Index);
    main.exercises().FillModeIndex = Index;
}

void Form2::SenSetChinese_Click()
{
    Exercises &ex = main.exercises();
    StudyPanels &p = main.lesson().panels();
    ex.WordChineseCheck = ex.WordChineseCheck == 0 ? 1 : 0;
    const bool shown = ex.WordChineseCheck == 1;
    SenSetChinese->setText(chineseCaption(shown));
    if (!shown)
        p.WriteWordChineseLabel()->setCursor(Qt::PointingHandCursor);
    p.WriteWordChineseLabel()->setVisible(shown);
    main.Label1(115).setVisible(!shown);
}

void Form2::BackSetChinese_Click()
{
    Exercises &ex = main.exercises();
    ex.BackChineseCheck = ex.BackChineseCheck == 0 ? 1 : 0;
    const bool shown = ex.BackChineseCheck == 1;
    BackSetChinese->setText(chineseCaption(shown));
    if (!shown)
        main.Label1(116).setCursor(Qt::PointingHandCursor);
    main.Label1(116).setVisible(shown);
    main.Label1(117).setVisible(!shown);
}

void Form2::SetChineseText_Click() { main.exercises().writeHear().ChineseCheckImage_Click(); }
void Form2::SetEnglishText_Click() { main.exercises().writeHear().SetEnglishText_Click(); }
