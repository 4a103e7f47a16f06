// Form2: the click handlers of the menu items. Each is connected to its item by the
// menu builder; an empty one is an item whose action is not built yet.
#include "modes/form2.h"
#include "modes/command_bar.h"
#include "data/book_kinds.h"
#include "library/book_library.h"
#include "platform/notice_box.h"
#include "video/video.h"
#include "playback/option_menus.h"
#include "playback/playback.h"
#include "playback/repeat_loop.h"
#include "playback/volume_dialog.h"
#include "app/form1.h"
#include "exercises/exercises.h"
#include "exercises/fill_in.h"
#include "exercises/form31.h"
#include "exercises/hint_box.h"
#include "exercises/ordering.h"
#include "exercises/recall_panel.h"
#include "exercises/reveal.h"
#include "fulltext/fulltext.h"
#include "fulltext/fulltext_mouse.h"
#include "notes/notes.h"
#include "reference/reference.h"
#include "window/mini_mode.h"
#include "window/view_fonts.h"
#include "window/window_chrome.h"
#include "playback/deferred_timers.h"
#include "fulltext/form32.h"
#include "scores/scores.h"
#include "selfbuilt/selfbuilt.h"
#include "speech/speech.h"
#include "window/fulltext_fonts.h"
#include "window/fulltext_theme.h"
#include "wordlist/word_list.h"
#include "words/words.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>


// RecordSet
void Form2::WordLate_Click(int Index) { main.words().WordLate_Click(Index); }
// OptionMenus is built for this one call and gone after it, so nothing a click must leave behind
// can be kept in that object itself.
void Form2::WordReadNumSet_Click(int Index) { OptionMenus(main).WordReadNumSet_Click(Index); }
void Form2::WordIntTimeSet_Click(int Index) { OptionMenus(main).WordIntTimeSet_Click(Index); }
// One read-count handler serves many menus, and the study mode passed here is what tells them
// apart. A new menu of this kind needs its own mode in this call and in the pause handler beside
// it, or its choice lands on another mode.
void Form2::RecordModeReadSet_Click(int Index) { OptionMenus(main).ReadCountSet_Click(StudyMode::WordBrowse, Index); }
void Form2::RecordReadTimeSet_Click(int Index) { OptionMenus(main).ReadTimeSet_Click(StudyMode::WordBrowse, Index); }
// Speed items pass their own array instead of a study mode. Some speed menus, such as PlaySpeedSet
// and VideoSpeedSet, have no read-count or pause set beside them.
void Form2::RecordSpeedSet_Click(int Index) { OptionMenus(main).SpeedSet_Click(RecordSpeedSet, Index); }
void Form2::WordToolColor_Click() { main.words().WordToolColor_Click(); }
void Form2::SelectPlayMode_Click(int Index)
{
    // Index 3 opens the results; for the other indexes this handler does nothing.
    if (Index == 3)
        main.scores().ShowResults();
}
void Form2::RecordModeSet_Click(int Index) { main.words().RecordModeSet_Click(Index); }

// MiniSet
void Form2::MiniBack_Click() { main.chrome().mini().MiniBack_Click(); }
void Form2::MiniNext_Click() { main.chrome().mini().MiniNext_Click(); }
void Form2::MiniPlay_Click() { main.chrome().mini().MiniPlay_Click(); }
void Form2::MiniPause_Click() { main.chrome().mini().MiniPause_Click(); }
void Form2::LessonReturnSet_Click(int Index) { main.chrome().mini().LessonReturnSet_Click(Index); }
// The mini window counts as a study mode of its own here, so its read count and pause are passed
// on separately from those of the mode it was opened from.
void Form2::MiniModeReadSet_Click(int Index) { OptionMenus(main).ReadCountSet_Click(StudyMode::MiniWindow, Index); }
void Form2::MiniReadTimeSet_Click(int Index) { OptionMenus(main).ReadTimeSet_Click(StudyMode::MiniWindow, Index); }
void Form2::MiniSpeedSet_Click(int Index) { OptionMenus(main).SpeedSet_Click(MiniSpeedSet, Index); }
void Form2::MiniChinese_Click() { main.chrome().mini().MiniChinese_Click(); }
void Form2::MiniSize_Click(int Index) { main.chrome().mini().MiniSize_Click(Index); }
void Form2::MiniExit_Click(int Index) { main.chrome().mini().MiniExit_Click(Index); }

// BackSet
void Form2::BackTestSet_Click(int Index) { Index == 1 ? hsk() : hst(); }
// Shares its target with CueOrderNum_Click of the dictation menu, and the bare index is all that
// is passed. The two arrays must therefore keep the same items at the same indexes.
void Form2::BackOrderNum_Click(int Index) { main.exercises().hints().CueOrderNum_Click(Index); }
// The three dictation menus map to three modes: BackSet to FreeSentenceSpelling, WriteSet to
// WordOrderDictation and PenModeSet to WriteWhatYouHear. The menu names do not show this, so check
// the mode when copying a line between them.
void Form2::BackModeReadSet_Click(int Index) { OptionMenus(main).ReadCountSet_Click(StudyMode::FreeSentenceSpelling, Index); }
void Form2::BackReadTimeSet_Click(int Index) { OptionMenus(main).ReadTimeSet_Click(StudyMode::FreeSentenceSpelling, Index); }
void Form2::BackSpeedSet_Click(int Index) { OptionMenus(main).SpeedSet_Click(BackSpeedSet, Index); }

// OrderSet
void Form2::OrderModeReadSet_Click(int Index) { OptionMenus(main).ReadCountSet_Click(StudyMode::Ordering, Index); }
void Form2::OrderReadTimeSet_Click(int Index) { OptionMenus(main).ReadTimeSet_Click(StudyMode::Ordering, Index); }
void Form2::OrderSpeedSet_Click(int Index) { OptionMenus(main).SpeedSet_Click(OrderSpeedSet, Index); }
void Form2::WordOrderTab_Click(int Index) { main.exercises().ordering().WordOrderTab_Click(Index); }
void Form2::OrderSetChinese_Click() { main.exercises().ordering().OrderSetChinese_Click(); }
void Form2::OrderRightSet_Click(int Index) { main.exercises().ordering().OrderRightSet_Click(Index); }
void Form2::RightNum_Click(int Index)
{
    // The completion standard of the ordering: 100, 90, 80, 70, 60 or 50 percent.
    static constexpr double standards[] = {100, 90, 80, 70, 60, 50};
    // Must stay ahead of the table access: the table has six entries, so 0 to 5 are the valid
    // indexes. A rejected index leaves both the standard and the marks as they were.
    if (Index < 0 || Index > 5)
        return;
    // Index 2, for example, stores 80, and the loop below then checks RightNum(2) and clears the
    // other five. The loop bound, the guard and the table must change together if a percentage is
    // added.
    main.exercises().OrderRightRes = standards[Index];
    for (int i = 0; i <= 5; ++i)
        RightNum(i).setChecked(i == Index);
}

// RightMenu
void Form2::PlaySpeedSet_Click(int Index) { OptionMenus(main).SpeedSet_Click(PlaySpeedSet, Index); }

// Yl
void Form2::YlSpeedSet_Click(int Index) { OptionMenus(main).SpeedSet_Click(YlSpeedSet, Index); }
void Form2::FaceColor_Click(int Index) { main.exercises().reveal().FaceColor_Click(Index); }

// WriteSet
void Form2::WordMode2_Click() {}
void Form2::WordMode1_Click() {}
// Index 1 starts the test and any other index the practice, as in BackTestSet_Click, which calls
// the BackSet pair of procedures.
void Form2::PenStudySet_Click(int Index) { Index == 1 ? wpk() : wpt(); }
void Form2::CueOrderNum_Click(int Index) { main.exercises().hints().CueOrderNum_Click(Index); }
void Form2::OpenAutoCue_Click() { main.exercises().hints().OpenAutoCue_Click(); }
// The five hint items share one handler and differ by a number: 1 Chinese, 2 CueFrist, 3 CueRead,
// 4 CuePron, 5 CueWord. The numbers are fixed here and do not follow from the items' places in the
// menu.
void Form2::CueChinese_Click() { main.exercises().hints().CueKind_Click(1); }
void Form2::CueFrist_Click() { main.exercises().hints().CueKind_Click(2); }
void Form2::CueRead_Click() { main.exercises().hints().CueKind_Click(3); }
void Form2::CuePron_Click() { main.exercises().hints().CueKind_Click(4); }
void Form2::CueWord_Click() { main.exercises().hints().CueKind_Click(5); }
void Form2::WriteModeReadSet_Click(int Index) { OptionMenus(main).ReadCountSet_Click(StudyMode::WordOrderDictation, Index); }
void Form2::WriteReadTimeSet_Click(int Index) { OptionMenus(main).ReadTimeSet_Click(StudyMode::WordOrderDictation, Index); }
void Form2::WriteSpeedSet_Click(int Index) { OptionMenus(main).SpeedSet_Click(WriteSpeedSet, Index); }

// ClickSet
void Form2::ClickModeReadSet_Click(int Index) { OptionMenus(main).ReadCountSet_Click(StudyMode::ListeningRecall, Index); }
void Form2::ClickReadTimeSet_Click(int Index) { OptionMenus(main).ReadTimeSet_Click(StudyMode::ListeningRecall, Index); }
void Form2::ClickSpeedSet_Click(int Index) { OptionMenus(main).SpeedSet_Click(ClickSpeedSet, Index); }
void Form2::CurrentClickMode_Click(int Index) { main.exercises().recall().CurrentClickMode_Click(Index); }
void Form2::ClickModeNum_Click(int Index) { main.exercises().recall().ClickModeNum_Click(Index); }
void Form2::ClickSetChinese_Click() { main.exercises().recall().ClickSetChinese_Click(); }
void Form2::CueWordLevel_Click() { main.exercises().recall().CueWordLevel_Click(); }
void Form2::CueWordPlay_Click() { main.exercises().recall().CueWordPlay_Click(); }
// Belongs to the recall menu but goes to the option menus, unlike the neighbouring recall items,
// which go to the recall panel.
void Form2::CueReadInt_Click(int Index) { OptionMenus(main).CueReadInt_Click(Index); }

// SenModeSet
void Form2::SenModeReadSet_Click(int Index) { OptionMenus(main).ReadCountSet_Click(StudyMode::SentenceStudy, Index); }
void Form2::SenReadTimeSet_Click(int Index) { OptionMenus(main).ReadTimeSet_Click(StudyMode::SentenceStudy, Index); }
void Form2::SenSpeedSet_Click(int Index) { OptionMenus(main).SpeedSet_Click(SenSpeedSet, Index); }
void Form2::SenModeChinese_Click()
{
    // The same switch as the sentence panel's "中文" check box.
    main.playback().loop().SenChineseCheckImage_Click();
}
void Form2::CopySen_Click() { main.fulltext().SenCopyTo(); }
void Form2::SenReadSet_Click(int Index)
{
    // Sentence study: 0 the learner moves on, 1 the next sentence follows the last play.
    main.playback().PlayMode = Index == 1 ? 1 : 0;
    // Both marks come from the same test as PlayMode, so exactly one is set afterwards, also when
    // the handler is called directly and no menu click has settled the group.
    SenReadSet(0).setChecked(Index != 1);
    SenReadSet(1).setChecked(Index == 1);
}
void Form2::SenRecSet_Click(int Index) { main.speech().SenRecSet_Click(Index); }
// The copy is set with setChecked, which emits toggled and not triggered. The click handler of the
// video item therefore does not run, and the two items cannot call each other in a circle.
void Form2::AutoNextLesson_Click()
{
    // The item has toggled its own mark; the video menu's copy follows, then the captions.
    htm(1).setChecked(AutoNextLesson->isChecked());
    main.bookLibrary().CommandCaption();
}

// AllModeSet
void Form2::SetKeySen_Click()
{
    // The item itself is passed because its caption decides between setting and cancelling.
    toggleKeySentence(SetKeySen);
}
void Form2::ToNote_Click() { main.notes().noteOrDeleteFromMenu(); }
void Form2::CurrentNoteIndex_Click(int Index) { main.notes().chooseNotebook(Index); }
void Form2::irk_Click(int Index)
{
    // The index is matched against fixed numbers, so an entry of this array without a branch, such
    // as 1, 7 or 10, passes through with no effect. The branches exclude one another, and their
    // order does not matter.
    if (Index == 0)
        commandBar().ShowRenamePanel();
    else if (Index == 2)
        main.bookLibrary().LessonSave();
    else if (Index == 3)
        main.bookLibrary().showFavourites();
    else if (Index == 8)
        main.fulltext().SetAnnoShow();
    else if (Index == 11)
        main.fulltext().AllSenCopyTo();
    else if (Index == 9)
        main.notes().wsv();
    else if (Index == 12)
        main.fulltext().CopyTo();
    else if (Index == 14)
        main.scores().showForm29();
    else if (Index == 15)
        main.reference().wsf();
}
void Form2::BackColorSet_Click(int Index) { FullTextTheme::BackColorSet_Click(main, Index); }
void Form2::ShowNumForm_Click()
{
    // The caption is the switch: "隐藏句子学习次数" while the badge is shown.
    const bool on = ShowNumForm->text() != u"隐藏句子学习次数";
    // The caption is both display and state, so it is read before it is replaced. With "隐藏句子学习次数"
    // showing, on is false: the caption becomes "显示句子学习次数" and the slot gets "0". The literal in
    // the test and the one set here must stay identical, or the switch no longer finds its way
    // back.
    ShowNumForm->setText(on ? QStringLiteral("隐藏句子学习次数") : QStringLiteral("显示句子学习次数"));
    main.Slots.setTM(Slot::ShowStudyCounts, on ? QStringLiteral("1") : QStringLiteral("0"));
    // Called last, when the caption and the stored slot already agree on the new state.
    main.fulltext().SetNumForm();
}
void Form2::ShowIndex_Click() { main.fulltext().TheSenIndex(); }
void Form2::AllFontSize_Click(int Index) { FullTextFonts::AllFontSize_Click(main, Index); }
void Form2::SenSize_Click(int Index) { main.fonts().SenSize_Click(Index); }
// ClickListWord_Click in the word list menu calls the same procedure with its own index, so a
// change to the numbering here has to be made there as well.
void Form2::WordPoint_Click(int Index) { main.words().wordList().WordPoint_Click(Index); }
void Form2::LessonFace_Click(int Index)
{
    // Item 2 "课程复习", item 3 "考试中心".
    if (Index == 2)
        main.scores().showForm24();
    else if (Index == 3)
        main.scores().openExamCentre();
}
void Form2::OpenWin_Click(int Index)
{
    // Indexes 0, 1 and 3 open a window of their own; 2 fills and shows a panel of the main window
    // instead.
    switch (Index) {
    case 0: main.scores().showForm3(); break;
    case 1: main.words().showForm21(); break;
    case 2:
        // "学习概况": filled, then shown over the study panel; the count badge steps aside.
        main.scores().StudyFace();
        // Showing a panel does not change its place among its siblings, so raise is needed to
        // bring it over panels that may cover it.
        main.Picture7(46).show();
        main.Picture7(46).raise();
        main.form32().hide();
        break;
    case 3: main.scores().showForm23(); break;
    default: break;
    }
}
void Form2::AllModeReadSet_Click(int Index) { OptionMenus(main).ReadCountSet_Click(StudyMode::FullText, Index); }
void Form2::AllReadTimeSet_Click(int Index) { OptionMenus(main).ReadTimeSet_Click(StudyMode::FullText, Index); }
void Form2::AllSpeedSet_Click(int Index) { OptionMenus(main).SpeedSet_Click(AllSpeedSet, Index); }
// Indexes 5, 2, 3, 10 and 9 are dealt with first and each returns, so the code from the test for 8
// onwards belongs to the volume item alone. A new index needs its branch above that test.
void Form2::bjk_Click(int Index)
{
    if (Index == 5) {
        // "句子连续播放": TM24 holds the state before the click (the item may already have
        // toggled its own mark). Switching on plays the current sentence again.
        const bool on = main.Slots.TM(Slot::ContinuousPlay) == QLatin1String("0");
        // Sets the mark from the stored state and so overrides whatever the click did to it. A
        // stored "0" gives on = true: the mark is set, "1" is stored and item 6 is enabled. A
        // stored "1" gives the reverse, and playback is not started.
        bjk(5).setChecked(on);
        // Stored before AllReadCom is called, so that the playback it starts already finds the new
        // state.
        main.Slots.setTM(Slot::ContinuousPlay, on ? QStringLiteral("1") : QStringLiteral("0"));
        // Item 6 follows this switch: it can be chosen after switching on and is greyed after
        // switching off.
        bjk(6).setEnabled(on);
        if (on)
            main.playback().AllReadCom();
        return;
    }
    // The index is passed on because the speech side has to tell these three items apart itself.
    if (Index == 2 || Index == 3 || Index == 10) {
        main.speech().voiceOptions_Click(Index);
        return;
    }
    if (Index == 9) {
        main.playback().showEnginePanel(); // "真人语音引擎"
        return;
    }
    if (Index != 8)
        return;
    // "音量调节": the backup engine has no volume of its own.
    if (main.playback().backupEngine()) {
        // The notice replaces the dialog: the return below keeps the volume window from opening
        // while the backup engine is in use.
        NoticeBox::open(&main, Playback::backupEngineLacks(QStringLiteral("音量调节功能")));
        return;
    }
    Form17::open(main, &main);
}
void Form2::ReadEnd_Click(int Index)
{
    // The marks are written one by one, so the result does not depend on what the click left.
    // Index 1 leaves the middle item checked and stores "1".
    for (int i = 0; i < 3; ++i)
        ReadEnd(i).setChecked(i == Index);
    // The slot holds text, so the index is stored as its decimal digits; 0 to 2 are the values
    // that match a mark.
    main.Slots.setTM(Slot::ContinuousPlayEnd, QString::number(Index));
}
void Form2::HelpTool_Click(int Index)
{
    // Indexes 2, 4 and 5 have an action here; the others end without effect.
    if (Index == 2)
        commandBar().ShowAdjustPanel();
    else if (Index == 4)
        main.reference().showForm19(); // "音标教程"
    else if (Index == 5)
        main.reference().showForm5(); // "语法教程"
}
void Form2::SenEdit_Click(int Index)
{
    SelfBuilt &self = main.selfbuilt();
    // Mode 1 is the view in which splitting and deleting are refused; the notices ask the learner
    // to go to the full-text view first. It is read once and used by cases 1 and 3, while editing
    // a sentence opens in either view.
    const bool keyView = main.notes().ShowLessonMode == 1;
    switch (Index) {
    case 0: self.showForm6(); break; // "修改句子"
    case 1: // "拆分句子"
        if (keyView)
            NoticeBox::open(&main, QStringLiteral("请在“显示全文”模式下进行句子拆分"));
        else
            self.showForm12();
        break;
    case 3: // "删除句子"
        if (keyView)
            NoticeBox::open(&main, QStringLiteral("请在“显示全文”模式下进行删除。"));
        else
            self.SenDel();
        break;
    default: break;
    }
}
void Form2::TwoSen_Click(int Index)
{
    // The order is tested first; the key-sentence refusal carries the program's title.
    if (main.fulltext().om != 1) {
        // Returning here means a learner who fails both conditions sees this notice alone, and the
        // other one at the next try, once the order is right.
        NoticeBox::open(&main, QStringLiteral("请在设置菜单“句子排序”中选择“课文顺序”后使用此功能"));
        return;
    }
    // The second of two conditions for merging. Both come before any call that changes the lesson,
    // so a refused click leaves the sentences untouched.
    if (main.notes().ShowLessonMode == 1) {
        NoticeBox::titled(&main, QApplication::applicationName(), QStringLiteral("请在“显示全文”模式中使用句子合并功能。"),
                          QMessageBox::NoIcon);
        return;
    }
    // Index 0 goes to LastSaveAdd and 1 to NextSaveAdd; any other index has passed the checks
    // above but changes nothing.
    if (Index == 0)
        main.selfbuilt().LastSaveAdd();
    else if (Index == 1)
        main.selfbuilt().NextSaveAdd();
}
void Form2::WordGroupSet_Click(int Index)
{
    // Case 1 explains and does nothing else: splitting a word group starts from the lookup window,
    // as its notice describes. Cases 3 and 4 are the opposite pair that shows and hides the groups
    // in the text.
    switch (Index) {
    case 0: main.selfbuilt().showForm13(); break; // "添加词组"
    case 1:
        NoticeBox::open(&main, QStringLiteral("拆分词组方法：右键点击课文中的词组，在查词窗口中点击文本图标，在弹出的菜单中选择“拆分词组”即可。"));
        break;
    case 3: main.fulltext().mouse().c21(); break; // "显示全文词组"
    case 4: main.fulltext().mouse().c22(); break; // "隐藏全文词组"
    default: break;
    }
}
void Form2::ytm_Click(int Index)
{
    // The array starts at 6, so the case numbers are element indexes and not places in the menu.
    // Indexes 8 and 11 have no action. The lesson view matters to case 12 alone, which refuses in
    // mode 1 as the deletion in SenEdit_Click does.
    SelfBuilt &self = main.selfbuilt();
    switch (Index) {
    case 6: self.showForm8(); break;  // "添加句子"
    case 7: self.showForm14(); break; // "课程编辑"
    case 9: main.speech().showForm7(); break; // "设置电子语音"
    case 10: self.showForm9(); break;         // "添加真人语音"
    case 12: // "删除当前句子"
        if (main.notes().ShowLessonMode == 1)
            NoticeBox::open(&main, QStringLiteral("请在“显示全文”模式下进行删除。"));
        else
            self.PickDel();
        break;
    case 13: self.DelAll(); break; // "删除整篇课文"
    default: break;
    }
}

// PenModeSet
void Form2::PenMode2_Click() {}
void Form2::PenMode1_Click() {}
void Form2::PenModeReadSet_Click(int Index) { OptionMenus(main).ReadCountSet_Click(StudyMode::WriteWhatYouHear, Index); }
void Form2::PenReadTimeSet_Click(int Index) { OptionMenus(main).ReadTimeSet_Click(StudyMode::WriteWhatYouHear, Index); }
void Form2::PenSpeedSet_Click(int Index) { OptionMenus(main).SpeedSet_Click(PenSpeedSet, Index); }

// CurrentWordModeSet
void Form2::CurrentWordChinese_Click() { main.exercises().fillIn().CurrentWordOption_Click(1); }
void Form2::CurrentWordFrist_Click() { main.exercises().fillIn().CurrentWordFrist_Click(); }
void Form2::CurrentWordRead_Click() { main.exercises().fillIn().CurrentWordRead_Click(); }
// These numbers are the fill-in panel's own: 0 English, 1 Chinese, 2 pronunciation. They differ
// from the hint kinds of the dictation menu, where pronunciation is 4, so the two sets of calls
// cannot be exchanged.
void Form2::CurrentWordPron_Click() { main.exercises().fillIn().CurrentWordOption_Click(2); }
void Form2::CurrentWordEnglish_Click() { main.exercises().fillIn().CurrentWordOption_Click(0); }
void Form2::CurrentWordSpeedSet_Click(int Index) { OptionMenus(main).SpeedSet_Click(CurrentWordSpeedSet, Index); }
void Form2::ReadAfterWrite_Click() { main.exercises().fillIn().ReadAfterWrite_Click(); }
void Form2::ReadWordSen_Click() { main.exercises().fillIn().ReadWordSen_Click(); }
void Form2::GetChinese_Click() { main.exercises().fillIn().GetChinese_Click(); }
void Form2::SetTheWord_Click(int Index) { main.exercises().fillIn().SetTheWord_Click(Index); }
void Form2::SetTheMode_Click(int Index) { main.exercises().fillIn().SetTheMode_Click(Index); }
void Form2::SetTheFill_Click(int Index) { main.exercises().fillIn().SetTheFill_Click(Index); }

// WordMenu
void Form2::WordAction_Click(int Index)
{
    // Cases 2 and 3 go through WordModeEntry, which the word list menu also uses. The enum value
    // carries both where the word comes from, card or list, and where it goes, browsing or
    // fill-in.
    Words &words = main.words();
    switch (Index) {
    case 0: words.ReadWord(); break;
    case 1: words.ToggleNewWord(); break;
    case 2: words.WordModeEntry(Words::WordMenuEntry::CardToBrowse); break;
    case 3: words.WordModeEntry(Words::WordMenuEntry::CardToFillIn); break;
    default: break;
    }
}
void Form2::CutThisWord_Click() { main.words().CutWord(); }
void Form2::EditSet_Click(int Index) { main.words().EditSet_Click(Index); }
void Form2::WebFindWord_Click(int Index) { main.words().WebFindWord_Click(Index); }
void Form2::WordDic_Click(int Index) { main.words().WordDic_Click(Index); }
void Form2::WordSetNote_Click()
{
    // Taken before the call below, so the decision rests on the book that was open at the click,
    // whatever the call does. It is false when that book is a notebook, and the panel is then left
    // where it is.
    const bool copying = !BookKinds::isNotebook(main.CurrentBook);
    // The same procedure as ToNote_Click, run in every mode; the move that follows is extra work
    // for the mini window.
    main.notes().noteOrDeleteFromMenu();
    // Over the mini window the confirmation stays out of sight.
    if (copying && main.mode() == StudyMode::MiniWindow)
        main.Picture7(23).move(main.Picture7(23).x(), -main.tw(2999));
}
void Form2::WordSetAll_Click() { main.notes().WordSetAll(); }

// VideoModeSet
void Form2::VideoSetEnglish_Click() { main.video().VideoSetEnglish_Click(); }
void Form2::VideoSetChinese_Click() { main.video().VideoSetChinese_Click(); }
// Element 1 is the copy of the automatic next-lesson item. Its clicks are handled on the video
// side, while AutoNextLesson_Click sets its mark directly.
void Form2::htm_Click(int Index) { main.video().htm_Click(Index); }
void Form2::AllScreen_Click()
{
    // The engine is tested before anything is switched, so with the backup engine the click ends
    // in a notice and the display stays as it was.
    if (main.playback().backupEngine()) {
        NoticeBox::open(&main, Playback::backupEngineLacks(QStringLiteral("全屏播放")));
        return;
    }
    main.video().xxcc();
}
// The item array and the procedure it calls bear different names; the index passes through
// unchanged.
void Form2::VideoSize_Click(int Index) { main.video().VideoFont_Click(Index); }
void Form2::VideoSpeedSet_Click(int Index) { OptionMenus(main).SpeedSet_Click(VideoSpeedSet, Index); }

// WordListSet
void Form2::ListAddWord_Click() { main.words().showForm18(); }
void Form2::ListDelWord_Click()
{
    // The row menu shows only over the full text's list; elsewhere only the word is refreshed.
    if (main.mode() == StudyMode::FullText)
        main.words().wordList().DelKeyWord();
    // Runs in both cases and after the deletion, so in the full-text mode the word is fetched when
    // the row has already been dealt with.
    main.words().GetWord();
}
// The list counterpart of case 2 in WordAction_Click, with the list instead of the card as the
// source of the word; ListToWrite_Click is likewise the counterpart of case 3.
void Form2::ToRecordMode_Click() { main.words().WordModeEntry(Words::WordMenuEntry::ListToBrowse); }
void Form2::LookThisSen_Click()
{
    WordList &list = main.words().wordList();
    // Raised before the two calls so that both run with the flag already set. This handler does
    // not lower it again.
    list.MenuWordSen = true;
    list.WordSenTip();
    list.hdw();
}
void Form2::ListToWrite_Click() { main.words().WordModeEntry(Words::WordMenuEntry::ListToFillIn); }
void Form2::LookWordFind_Click()
{
    // Set before the lookup so that LookChinese and whatever it starts run with the edit mode
    // already on. The flag is kept with the deferred timers and outlasts this call.
    main.playback().deferred().WordEditMode = true;
    main.words().LookChinese();
}
void Form2::CutListWord_Click() { main.words().CutListSet(); }
void Form2::WebListWord_Click(int Index) { main.words().WebListWord_Click(Index); }
// Uses the procedure of WordPoint_Click in the full-text menu, so equal indexes in the two arrays
// must stand for the same choice.
void Form2::ClickListWord_Click(int Index) { main.words().wordList().WordPoint_Click(Index); }
