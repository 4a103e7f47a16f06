// Form2: the settings menus of word browse, mini mode, the dictations, ordering, recall and
// sentence study, and the speed menu of the play buttons, as designed.
#include "modes/form2.h"
#include "modes/form2_builder.h"

#include <QAction>
#include <QMenu>

using namespace Qt::StringLiterals;

namespace {
// Index 0 is practice and index 1 is test. Both the reverse dictation and the dictation test menus
// use this list, so the order must suit BackTestSet_Click and PenStudySet_Click alike.
const QStringList practiceOrTest{u"练习模式（不计分/可用鼠标代替键盘输入）"_s,
                                 u"测试模式（计分/只能使用键盘输入）"_s};
// Shared by the cue order submenus of the same two dictation menus; a third order added here would
// appear in both, and both handlers would have to know it.
const QStringList cueOrders{u"词义-字母-读音-音标-单词"_s, u"读音-字母-音标-词义-单词"_s};
// The mark rises by ten with each index from 60 at index 0, so index 2 is 80 and index 4 is 100.
// Any new mark put between two others would break that relation for both pass mark submenus.
const QStringList passMarks{u"60分"_s, u"70分"_s, u"80分"_s, u"90分"_s, u"100分"_s};
} // namespace

// Builds nine popup menus, one per block, in the same way as buildOtherMenus. Most blocks repeat
// one pattern: submenus for read count, pause and speed, filled from shared caption functions but
// stored in members of their own, so each study mode has its own choice. An options call makes a
// group in which one entry at most is checked, while an items call adds plain commands. The
// members must be filled here before other code uses the actions.
void Form2::buildStudyMenus()
{
    {
        MenuBuilder m = MenuBuilder::topMenu(*this, RecordSet, "RecordSet", u"跟读对比"_s);
        m.options(WordLate, 0, {u"浏览模式"_s, u"点出词义"_s, u"词义选择"_s}, &Form2::WordLate_Click);
        m.separator(mds, "mds");
        // mid(1) drops the first caption, so the indexes here are one lower than in the sentence
        // submenu below: WordReadNumSet(0) carries the caption that RecordModeReadSet(1) has.
        // WordReadNumSet_Click must not treat its index like the one of the sentence handler.
        m.submenu(WordReadNum, "WordReadNum", u"单词朗读次数"_s)
            .options(WordReadNumSet, 0, readCountCaptions().mid(1), &Form2::WordReadNumSet_Click);
        // mid(0, 9) keeps at most the first nine captions. Because the list is cut at its end and
        // not at its start, an index here still carries the same caption as in the sentence
        // submenu.
        m.submenu(WordIntTime, "WordIntTime", u"单词间隔时间"_s)
            .options(WordIntTimeSet, 0, pauseCaptions().mid(0, 9), &Form2::WordIntTimeSet_Click);
        m.separator(vju, "vju");
        m.submenu(RecordModeRead, "RecordModeRead", u"句子朗读次数"_s)
            .options(RecordModeReadSet, 0, readCountCaptions(), &Form2::RecordModeReadSet_Click);
        m.submenu(RecordReadTime, "RecordReadTime", u"句子间隔时间"_s)
            .options(RecordReadTimeSet, 0, pauseCaptions(), &Form2::RecordReadTimeSet_Click);
        m.separator(mbn, "mbn");
        m.submenu(RecordPlayRate, "RecordPlayRate", u"播放速度"_s)
            .options(RecordSpeedSet, 0, speedCaptions(), &Form2::RecordSpeedSet_Click);
        m.item(WordToolColor, "WordToolColor", u"单词标注色"_s, &Form2::WordToolColor_Click);
        // The family SelectPlayMode mixes kinds: 0 and 2 are separators, 1 is the submenu and 3 is
        // the scores entry.
        m.separator(SelectPlayMode, 0);
        m.submenu(SelectPlayMode, 1, u"播放模式"_s)
            .options(RecordModeSet, 0, {u"手动进入下一词"_s, u"自动进入下一词"_s}, &Form2::RecordModeSet_Click);
        m.separator(SelectPlayMode, 2);
        // Of the four indexes, only 3 is connected to SelectPlayMode_Click. The choices within
        // submenu 1 go to RecordModeSet_Click instead.
        m.item(SelectPlayMode, 3, u"查看成绩"_s, &Form2::SelectPlayMode_Click);
    }
    {
        MenuBuilder m = MenuBuilder::topMenu(*this, MiniSet, "MiniSet", u"迷你模式设置"_s);
        m.item(MiniBack, "MiniBack", u"上一句"_s, &Form2::MiniBack_Click);
        m.item(MiniNext, "MiniNext", u"下一句"_s, &Form2::MiniNext_Click);
        m.item(MiniPlay, "MiniPlay", u"朗读"_s, &Form2::MiniPlay_Click);
        m.separator(qty, "qty");
        m.item(MiniPause, "MiniPause", u"暂停"_s, &Form2::MiniPause_Click);
        // These options are stored in LessonReturnSet although the submenu itself is MiniPlayMode.
        // Index 0 repeats within the lesson and index 1 within the whole course book.
        m.submenu(MiniPlayMode, "MiniPlayMode", u"播放模式"_s)
            .options(LessonReturnSet, 0, {u"当前课程内循环播放"_s, u"当前教材内循环播放"_s},
                     &Form2::LessonReturnSet_Click);
        m.separator(uvq, "uvq");
        m.submenu(MiniModeRead, "MiniModeRead", u"朗读次数"_s)
            .options(MiniModeReadSet, 0, readCountCaptions(), &Form2::MiniModeReadSet_Click);
        m.submenu(MiniReadTime, "MiniReadTime", u"间隔时间"_s)
            .options(MiniReadTimeSet, 0, pauseCaptions(), &Form2::MiniReadTimeSet_Click);
        m.submenu(MiniPlayRate, "MiniPlayRate", u"播放速度"_s)
            .options(MiniSpeedSet, 0, speedCaptions(), &Form2::MiniSpeedSet_Click);
        m.separator(tsn, "tsn");
        m.item(MiniChinese, "MiniChinese", u"隐藏中文"_s, &Form2::MiniChinese_Click);
        // The dash is index 2, so restoring the defaults is MiniSize(3). VideoSize in the video
        // menu has the same layout.
        m.submenu(MinFont, "MinFont", u"字体设置"_s)
            .items(MiniSize, 0, {u"英文字体"_s, u"中文字体"_s, u"-"_s, u"恢复默认"_s}, &Form2::MiniSize_Click);
        // The separator is part of the family, which makes the exit command MiniExit(1), not
        // MiniExit(0).
        m.items(MiniExit, 0, {u"-"_s, u"退出"_s}, &Form2::MiniExit_Click);
    }
    {
        MenuBuilder m = MenuBuilder::topMenu(*this, BackSet, "BackSet", u"逆向听写设置"_s);
        m.options(BackWriteModeSet, 0, dictationVariantCaptions(), &Form2::BackWriteModeSet_Click);
        m.separator();
        m.submenu(BackTestCase, "BackTestCase", u"模式选择"_s)
            .options(BackTestSet, 0, practiceOrTest, &Form2::BackTestSet_Click);
        m.submenu(BackCueOrder, "BackCueOrder", u"提示顺序"_s)
            .options(BackOrderNum, 0, cueOrders, &Form2::BackOrderNum_Click);
        // Index 0 is the separator and 1 the pass mark submenu, so the commands that follow have
        // to start at 2.
        m.separator(SetBackPass, 0);
        m.submenu(SetBackPass, 1, u"设置过关分数"_s).options(SetPass, 0, passMarks, &Form2::SetPass_Click);
        // Counting from 2, the marking standard is 2, the dictation scores 3, the wrong word
        // statistics 4 and the closing dash 5. The dictation test menu offers the same commands in
        // WriteSetList, but from 0, so the two handlers cannot share index values.
        m.items(SetBackPass, 2, {u"查看评分标准"_s, u"查看听写成绩"_s, u"错词统计"_s, u"-"_s},
                &Form2::SetBackPass_Click);
        m.submenu(BackModeRead, "BackModeRead", u"朗读次数"_s)
            .options(BackModeReadSet, 0, readCountCaptions(), &Form2::BackModeReadSet_Click);
        m.submenu(BackReadTime, "BackReadTime", u"间隔时间"_s)
            .options(BackReadTimeSet, 0, pauseCaptions(), &Form2::BackReadTimeSet_Click);
        m.submenu(BackPlayRate, "BackPlayRate", u"播放速度"_s)
            .options(BackSpeedSet, 0, speedCaptions(), &Form2::BackSpeedSet_Click);
        m.separator(BackSetNum, 0);
        // Reading the word after it is spelled starts switched on, while the word level cue at
        // index 2 starts off. Both are independent ticks that share one handler, which needs the
        // index to know which was clicked.
        checkable(m.item(BackSetNum, 1, u"拼写后读词"_s, &Form2::BackSetNum_Click), true);
        checkable(m.item(BackSetNum, 2, u"提示单词级别"_s, &Form2::BackSetNum_Click));
        m.separator(BackSetNum, 3);
        m.item(BackSetChinese, "BackSetChinese", u"隐藏中文"_s, &Form2::BackSetChinese_Click);
    }
    {
        MenuBuilder m = MenuBuilder::topMenu(*this, OrderSet, "OrderSet", u"句子排序设置"_s);
        m.submenu(OrderModeRead, "OrderModeRead", u"朗读次数"_s)
            .options(OrderModeReadSet, 0, readCountCaptions(), &Form2::OrderModeReadSet_Click);
        m.submenu(OrderReadTime, "OrderReadTime", u"间隔时间"_s)
            .options(OrderReadTimeSet, 0, pauseCaptions(), &Form2::OrderReadTimeSet_Click);
        m.submenu(OrderPlayRate, "OrderPlayRate", u"播放速度"_s)
            .options(OrderSpeedSet, 0, speedCaptions(), &Form2::OrderSpeedSet_Click);
        m.separator(pbc, "pbc");
        m.submenu(WordOrderSet, "WordOrderSet", u"单词顺序"_s)
            .options(WordOrderTab, 0, {u"按单词首字母排列"_s, u"按单词长度排列"_s}, &Form2::WordOrderTab_Click);
        m.item(OrderSetChinese, "OrderSetChinese", u"隐藏中文"_s, &Form2::OrderSetChinese_Click);
        m.separator(OrderRightSet, 0);
        // The builder of this submenu is kept in a variable because its entry is hidden before the
        // options are added.
        MenuBuilder standard = m.submenu(OrderRightSet, 1, u"句子完成标准"_s);
        // The entry can be hidden only now, as the line above creates it. The options below are
        // still built, so the RightNum actions exist and can be read or set although the user
        // cannot reach them from this menu.
        hidden(&OrderRightSet(1));
        // The required share falls as the index rises: index 0 asks for 100 percent, index 1 for
        // more than 90 and index 5 for more than 50.
        standard.options(RightNum, 0,
                         {u"正确率100%"_s, u"正确率>90%"_s, u"正确率>80%"_s, u"正确率>70%"_s,
                          u"正确率>60%"_s, u"正确率>50%"_s},
                         &Form2::RightNum_Click);
        // Restarting is index 2 and the scores are index 3, after the separator at 0 and the
        // hidden submenu at 1.
        m.items(OrderRightSet, 2, {u"重新开始"_s, u"查看成绩"_s}, &Form2::OrderRightSet_Click);
    }
    {
        MenuBuilder m = MenuBuilder::topMenu(*this, RightMenu, "RightMenu", u"右键菜单"_s);
        // Here the speeds are the whole menu and not a submenu.
        m.options(PlaySpeedSet, 0, speedCaptions(), &Form2::PlaySpeedSet_Click);
        // Designed with both items checked; a group holds one, and the reset leaves "常速".
        PlaySpeedSet(0).setChecked(true);
    }
    {
        MenuBuilder m = MenuBuilder::topMenu(*this, Yl, "Yl", u"英汉互译设置"_s);
        m.options(RSW, 0, {u"看中文点出英文"_s, u"看英文点出中文"_s, u"听读音点出中英文"_s}, &Form2::RSW_Click);
        m.separator(tyh, "tyh");
        m.submenu(YlPlayRate, "YlPlayRate", u"播放速度"_s)
            .options(YlSpeedSet, 0, speedCaptions(), &Form2::YlSpeedSet_Click);
        m.submenu(FaceSel, "FaceSel", u"界面设置"_s)
            .items(FaceColor, 0, {u"英文遮挡色"_s, u"中文遮挡色"_s}, &Form2::FaceColor_Click);
    }
    {
        MenuBuilder m = MenuBuilder::topMenu(*this, WriteSet, "WriteSet", u"听写测试设置"_s);
        m.options(LookWriteModeSet, 0, dictationVariantCaptions(), &Form2::LookWriteModeSet_Click);
        m.separator();
        MenuBuilder spelling = m.submenu(ModeSelect, "ModeSelect", u"选择拼写方式"_s);
        // Unlike their counterparts in the free spelling menu, these two entries can carry a tick.
        // Neither is ticked here, and since they are added one by one and not through options,
        // nothing in this function makes them exclude each other.
        checkable(spelling.item(WordMode2, "WordMode2", u"单词拼写"_s, &Form2::WordMode2_Click));
        checkable(spelling.item(WordMode1, "WordMode1", u"句子拼写"_s, &Form2::WordMode1_Click));
        // The submenu and the separator after it are hidden together, as in the free spelling
        // menu; the two actions stay available to code.
        hidden(ModeSelect);
        hidden(m.separator());
        m.submenu(ToTestMode, "ToTestMode", u"模式选择"_s)
            .options(PenStudySet, 0, practiceOrTest, &Form2::PenStudySet_Click);
        m.separator(rvt, "rvt");
        m.submenu(SetCueOrder, "SetCueOrder", u"提示顺序"_s)
            .options(CueOrderNum, 0, cueOrders, &Form2::CueOrderNum_Click);
        m.item(OpenAutoCue, "OpenAutoCue", u"开启自动提示"_s, &Form2::OpenAutoCue_Click);
        MenuBuilder cues = m.submenu(CueOption, "CueOption", u"自动提示选项"_s);
        // All five automatic cues start without a tick, in contrast to the sentence fill-in menu,
        // where four of the five start ticked. Each cue has its own action and handler, so any mix
        // of them can be on.
        checkable(cues.item(CueChinese, "CueChinese", u"提示词义"_s, &Form2::CueChinese_Click));
        checkable(cues.item(CueFrist, "CueFrist", u"提示字母"_s, &Form2::CueFrist_Click));
        checkable(cues.item(CueRead, "CueRead", u"提示读音"_s, &Form2::CueRead_Click));
        checkable(cues.item(CuePron, "CuePron", u"提示音标"_s, &Form2::CuePron_Click));
        checkable(cues.item(CueWord, "CueWord", u"提示单词"_s, &Form2::CueWord_Click));
        m.separator(ms7, "ms7");
        // Designed with all five pass marks checked; the start-up clears them, and a group
        // holds one at most, so none is checked here.
        m.submenu(WriteSet0, "WriteSet0", u"设置过关分数"_s)
            .options(WriteFraSet, 0, passMarks, &Form2::WriteFraSet_Click);
        // This family starts at 0 because the pass mark submenu above is a member of its own and
        // takes no index from it.
        m.items(WriteSetList, 0, {u"查看评分标准"_s, u"查看听写成绩"_s, u"错词统计"_s, u"-"_s},
                &Form2::WriteSetList_Click);
        m.submenu(WriteModeRead, "WriteModeRead", u"朗读次数"_s)
            .options(WriteModeReadSet, 0, readCountCaptions(), &Form2::WriteModeReadSet_Click);
        m.submenu(WriteReadTime, "WriteReadTime", u"间隔时间"_s)
            .options(WriteReadTimeSet, 0, pauseCaptions(), &Form2::WriteReadTimeSet_Click);
        m.submenu(WritePlayRate, "WritePlayRate", u"播放速度"_s)
            .options(WriteSpeedSet, 0, speedCaptions(), &Form2::WriteSpeedSet_Click);
        m.separator();
        checkable(m.item(WriteReadWord, "WriteReadWord", u"拼写后读词"_s, &Form2::WriteReadWord_Click), true);
        // The level cue is index 0 here, whereas in the reverse dictation menu it is
        // BackSetNum(2).
        checkable(m.item(WriteSetNum, 0, u"提示单词级别"_s, &Form2::WriteSetNum_Click));
        m.separator(WriteSetNum, 1);
        // The submenu takes index 2 after the separator at 1. Its third way of filling in, which
        // also jumps to the next word, has no counterpart in the sentence fill-in menu, so the two
        // lists are kept apart.
        m.submenu(WriteSetNum, 2, u"填写设置"_s)
            .options(FillWordMode, 0,
                     {u"逐字母填写（适用于记忆单词拼写）"_s, u"单词填写（适用于快速记忆单词）"_s,
                      u"填写并跳转下一词（适用于快速记忆整句）"_s},
                     &Form2::FillWordMode_Click);
        m.item(SenSetChinese, "SenSetChinese", u"显示中文"_s, &Form2::SenSetChinese_Click);
    }
    {
        MenuBuilder m = MenuBuilder::topMenu(*this, ClickSet, "ClickSet", u"句子回想设置"_s);
        m.submenu(ClickModeRead, "ClickModeRead", u"朗读次数"_s)
            .options(ClickModeReadSet, 0, readCountCaptions(), &Form2::ClickModeReadSet_Click);
        m.submenu(ClickReadTime, "ClickReadTime", u"间隔时间"_s)
            .options(ClickReadTimeSet, 0, pauseCaptions(), &Form2::ClickReadTimeSet_Click);
        m.submenu(ClickPlayRate, "ClickPlayRate", u"播放速度"_s)
            .options(ClickSpeedSet, 0, speedCaptions(), &Form2::ClickSpeedSet_Click);
        m.separator(CurrentClickMode, 0);
        // The order of these captions fixes the meaning of the ClickModeNum index: 0 starts from
        // the sound of a word, 1 from cues about the sentence and 2 is listening and choosing the
        // translation.
        m.submenu(CurrentClickMode, 1, u"模式选择"_s)
            .options(ClickModeNum, 0,
                     {u"听单词读音点出单词和词义（鼠标悬停读词，点击显示单词，再点击显示词义）"_s,
                      u"根据句子读音、译文、词义等提示点出单词（单击显示单词，双击显示整句，左键单词提示）"_s,
                      u"听译练习（听句子读音选择正确的译文）"_s},
                     &Form2::ClickModeNum_Click);
        // Index 0 is the separator and 1 the mode submenu, so CurrentClickMode_Click is connected
        // for index 2 alone.
        m.item(CurrentClickMode, 2, u"查看成绩"_s, &Form2::CurrentClickMode_Click);
        m.item(ClickSetChinese, "ClickSetChinese", u"显示中文"_s, &Form2::ClickSetChinese_Click);
        checkable(m.item(CueWordLevel, "CueWordLevel", u"提示单词级别"_s, &Form2::CueWordLevel_Click));
        checkable(m.item(CueWordPlay, "CueWordPlay", u"循环复读单词"_s, &Form2::CueWordPlay_Click));
        // The steps are uneven, so a handler cannot compute the pause from the index: index 2 is
        // 0.8 seconds, index 3 is 1 second and index 6 is 5 seconds. A change to the list has to
        // be matched wherever the index is turned into a time.
        m.submenu(SetReadInt, "SetReadInt", u"复读间隔"_s)
            .options(CueReadInt, 0,
                     {u"0.3秒"_s, u"0.5秒"_s, u"0.8秒"_s, u"1秒"_s, u"2秒"_s, u"3秒"_s, u"5秒"_s},
                     &Form2::CueReadInt_Click);
    }
    {
        MenuBuilder m = MenuBuilder::topMenu(*this, SenModeSet, "SenModeSet", u"句子浏览设置"_s);
        m.submenu(SenModeRead, "SenModeRead", u"朗读次数"_s)
            .options(SenModeReadSet, 0, readCountCaptions(), &Form2::SenModeReadSet_Click);
        m.submenu(SenReadTime, "SenReadTime", u"间隔时间"_s)
            .options(SenReadTimeSet, 0, pauseCaptions(), &Form2::SenReadTimeSet_Click);
        m.submenu(SenPlayRate, "SenPlayRate", u"播放速度"_s)
            .options(SenSpeedSet, 0, speedCaptions(), &Form2::SenSpeedSet_Click);
        m.separator();
        m.item(SenModeChinese, "SenModeChinese", u"显示中文"_s, &Form2::SenModeChinese_Click);
        m.item(CopySen, "CopySen", u"复制文本到剪切板"_s, &Form2::CopySen_Click);
        m.separator();
        // Index 0 waits for the user and index 1 goes on by itself, the same order as
        // RecordModeSet in the word browse menu.
        m.submenu(SetPlayMode, "SetPlayMode", u"播放模式"_s)
            .options(SenReadSet, 0, {u"手动进入下一句"_s, u"自动进入下一句"_s}, &Form2::SenReadSet_Click);
        m.submenu(SenRecordMain, "SenRecordMain", u"录音引擎"_s)
            .options(SenRecSet, 0, {u"录音引擎1"_s, u"录音引擎2"_s}, &Form2::SenRecSet_Click);
        m.separator();
        // Starts ticked, like the entry with the same caption in the video menu. They are two
        // separate actions, and nothing here keeps their ticks equal.
        checkable(m.item(AutoNextLesson, "AutoNextLesson", u"自动跳转下一课"_s, &Form2::AutoNextLesson_Click), true);
    }
}
