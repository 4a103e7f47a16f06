// Form2: the settings menus of write-what-you-hear, sentence fill-in and video, the word
// card's menu and the word list's menu, as designed.
#include "modes/form2.h"
#include "modes/form2_builder.h"

#include <QAction>
#include <QMenu>

using namespace Qt::StringLiterals;

// Fills five popup menus, one brace block per menu, so that each block can reuse the name m. The
// builder is called in the order the entries appear on screen. Entries are stored in Form2
// members, either one by one or in an indexed family, and the clickable ones are tied to a _Click
// method that does the work. The number passed with an indexed family is the first index to fill.
// Inserting a caption in the middle therefore shifts the later indexes, and code that uses them
// has to follow.
void Form2::buildOtherMenus()
{
    {
        MenuBuilder m = MenuBuilder::topMenu(*this, PenModeSet, "PenModeSet", u"自由拼写设置"_s);
        // The captions come from a shared function that also feeds the two dictation menus in
        // buildStudyMenus, so a change to that list shows in all three.
        m.options(PenWriteModeSet, 0, dictationVariantCaptions(), &Form2::PenWriteModeSet_Click);
        m.separator();
        MenuBuilder spelling = m.submenu(ModeSelect2, "ModeSelect2", u"选择拼写方式"_s);
        spelling.item(PenMode2, "PenMode2", u"单词拼写"_s, &Form2::PenMode2_Click);
        spelling.item(PenMode1, "PenMode1", u"句子拼写"_s, &Form2::PenMode1_Click);
        // The submenu is built in full and then hidden, so PenMode2 and PenMode1 still exist as
        // actions. The separator added next serves only this submenu and is hidden with it.
        hidden(ModeSelect2);
        hidden(m.separator());
        m.submenu(PenModeRead, "PenModeRead", u"朗读次数"_s)
            .options(PenModeReadSet, 0, readCountCaptions(), &Form2::PenModeReadSet_Click);
        m.submenu(PenReadTime, "PenReadTime", u"间隔时间"_s)
            .options(PenReadTimeSet, 0, pauseCaptions(), &Form2::PenReadTimeSet_Click);
        m.submenu(PenPlayRate, "PenPlayRate", u"播放速度"_s)
            .options(PenSpeedSet, 0, speedCaptions(), &Form2::PenSpeedSet_Click);
        m.separator();
        m.item(SetEnglishText, "SetEnglishText", u"隐藏英文"_s, &Form2::SetEnglishText_Click);
        m.item(SetChineseText, "SetChineseText", u"隐藏中文"_s, &Form2::SetChineseText_Click);
    }
    {
        MenuBuilder m = MenuBuilder::topMenu(*this, CurrentWordModeSet, "CurrentWordModeSet", u"单词填空设置"_s);
        MenuBuilder cues = m.submenu(ModeCue, "ModeCue", u"提示选项"_s);
        // The second argument of checkable is the starting state. Four of the five cues start
        // ticked; the letters cue does not, and the F2 hint of sentence fill-in reads that tick to
        // decide how many letters to show first.
        checkable(cues.item(CurrentWordChinese, "CurrentWordChinese", u"提示词义"_s, &Form2::CurrentWordChinese_Click), true);
        checkable(cues.item(CurrentWordFrist, "CurrentWordFrist", u"提示字母"_s, &Form2::CurrentWordFrist_Click));
        checkable(cues.item(CurrentWordRead, "CurrentWordRead", u"提示读音"_s, &Form2::CurrentWordRead_Click), true);
        checkable(cues.item(CurrentWordPron, "CurrentWordPron", u"提示音标"_s, &Form2::CurrentWordPron_Click), true);
        checkable(cues.item(CurrentWordEnglish, "CurrentWordEnglish", u"提示单词"_s, &Form2::CurrentWordEnglish_Click), true);
        m.submenu(CurrentWordPlayRate, "CurrentWordPlayRate", u"播放速度"_s)
            .options(CurrentWordSpeedSet, 0, speedCaptions(), &Form2::CurrentWordSpeedSet_Click);
        m.separator();
        checkable(m.item(ReadAfterWrite, "ReadAfterWrite", u"拼写后读词"_s, &Form2::ReadAfterWrite_Click));
        checkable(m.item(ReadWordSen, "ReadWordSen", u"读词后朗读句子"_s, &Form2::ReadWordSen_Click), true);
        m.item(GetChinese, "GetChinese", u"隐藏中文"_s, &Form2::GetChinese_Click);
        // Separators take an index too. This one is 0 and the two submenus are 1 and 2, which is
        // why the plain items further down start at 3.
        m.separator(SetTheWord, 0);
        m.submenu(SetTheWord, 1, u"模式选择"_s)
            .options(SetTheMode, 0,
                     {u"练习模式（不计分/可用鼠标代替键盘输入）"_s, u"测试模式（计分/只能使用键盘输入）"_s},
                     &Form2::SetTheMode_Click);
        m.submenu(SetTheWord, 2, u"填写设置"_s)
            .options(SetTheFill, 0, {u"逐字母填写（适用于记忆单词拼写）"_s, u"单词填写（适用于快速记忆单词）"_s},
                     &Form2::SetTheFill_Click);
        // Starting at 3, the dash takes index 3, the word type entry is 4 and the scores entry is
        // 5. Those last two are what SetTheWord_Click has to tell apart.
        m.items(SetTheWord, 3, {u"-"_s, u"填空词类型"_s, u"查看成绩"_s}, &Form2::SetTheWord_Click);
    }
    {
        MenuBuilder m = MenuBuilder::topMenu(*this, WordMenu, "WordMenu", u"单词菜单"_s);
        m.items(WordAction, 0, {u"复读单词"_s, u"设重点词"_s, u"查看单词详解"_s, u"用该单词做填空"_s, u"-"_s},
                &Form2::WordAction_Click);
        m.item(CutThisWord, "CutThisWord", u"拆分词组"_s, &Form2::CutThisWord_Click);
        m.submenu(EditWord, "EditWord", u"编辑当前单词"_s)
            .items(EditSet, 0, {u"修改词义"_s, u"修改音标"_s, u"修改单词"_s, u"修改语音"_s, u"-"_s, u"添加词组"_s},
                   &Form2::EditSet_Click);
        // Index 3 is the fourth caption, the one for editing the sound. Hiding it instead of
        // removing it keeps the dash at 4 and the add phrase entry at 5.
        hidden(&EditSet(3));
        {
            MenuBuilder web = m.submenu(WebWord, "WebWord", u"网络查词"_s);
            // Five entries start with the same caption, so only their indexes 0 to 4 distinguish
            // them here. The dash is index 5.
            web.items(WebFindWord, 0, {u"查询单词"_s, u"查询单词"_s, u"查询单词"_s, u"查询单词"_s, u"查询单词"_s, u"-"_s},
                      &Form2::WebFindWord_Click);
            // Continues the same family at index 6, directly after the dash. The dictionaries
            // inside it are a separate family, WordDic, counted from 0 again.
            web.submenu(WebFindWord, 6, u"选择词典"_s)
                .options(WordDic, 0, {u"词霸"_s, u"有道"_s, u"海词"_s, u"必应"_s}, &Form2::WordDic_Click);
        }
        m.separator(rmn, "rmn");
        m.item(WordSetSen, "WordSetSen", u"将当前句设为重点句"_s, &Form2::WordSetSen_Click);
        m.item(WordSetNote, "WordSetNote", u"将当前句导入笔记本"_s, &Form2::WordSetNote_Click);
        m.item(WordSetAll, "WordSetAll", u"查看/添加当前句注释"_s, &Form2::WordSetAll_Click);
    }
    {
        MenuBuilder m = MenuBuilder::topMenu(*this, VideoModeSet, "VideoModeSet", u"视频播放设置"_s);
        m.item(VideoSetEnglish, "VideoSetEnglish", u"显示中文字幕"_s, &Form2::VideoSetEnglish_Click);
        m.item(VideoSetChinese, "VideoSetChinese", u"显示英文字幕"_s, &Form2::VideoSetChinese_Click);
        m.separator(htm, 0);
        // Index 1 lies between two separators of the same family, at 0 and 2, and is the only one
        // of the three with a handler.
        checkable(m.item(htm, 1, u"自动跳转下一课"_s, &Form2::htm_Click), true);
        m.separator(htm, 2);
        m.item(AllScreen, "AllScreen", u"全屏播放"_s, &Form2::AllScreen_Click);
        m.submenu(VideoFont, "VideoFont", u"字体设置"_s)
            .items(VideoSize, 0, {u"英文"_s, u"中文"_s, u"-"_s, u"恢复默认"_s}, &Form2::VideoSize_Click);
        m.separator();
        m.submenu(VideoPlayRate, "VideoPlayRate", u"播放速度"_s)
            .options(VideoSpeedSet, 0, speedCaptions(), &Form2::VideoSpeedSet_Click);
    }
    {
        MenuBuilder m = MenuBuilder::topMenu(*this, WordListSet, "WordListSet", u"单词列表"_s);
        m.item(ListAddWord, "ListAddWord", u"添加单词至列表"_s, &Form2::ListAddWord_Click);
        m.item(ListDelWord, "ListDelWord", u"删除当前单词"_s, &Form2::ListDelWord_Click);
        m.separator(smu, "smu");
        m.item(ToRecordMode, "ToRecordMode", u"查看单词详解"_s, &Form2::ToRecordMode_Click);
        hidden(m.item(LookThisSen, "LookThisSen", u"查看单词所在句"_s, &Form2::LookThisSen_Click));
        m.item(ListToWrite, "ListToWrite", u"用当前单词做填空"_s, &Form2::ListToWrite_Click);
        m.item(LookWordFind, "LookWordFind", u"词组单词解释"_s, &Form2::LookWordFind_Click);
        m.item(CutListWord, "CutListWord", u"拆分词组"_s, &Form2::CutListWord_Click);
        // The two dashes count: they are indexes 2 and 6, so the three sentence entries are 3, 4
        // and 5.
        m.items(WebListWord, 0,
                {u"编辑当前单词"_s, u"网络查词"_s, u"-"_s, u"查看并朗读单词所在句"_s, u"将单词所在句设为重点句"_s,
                 u"将单词所在句导入笔记本"_s, u"-"_s},
                &Form2::WebListWord_Click);
        // These four modes are added straight to the top menu, not to a submenu. The dash that
        // ended the list above sets them apart.
        m.options(ClickListWord, 0, {u"浏览模式"_s, u"看单词点出词义"_s, u"看词义点出单词"_s, u"听发音点出单词和词义"_s},
                  &Form2::ClickListWord_Click);
    }
}
