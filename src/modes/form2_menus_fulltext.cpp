// Form2: the full-text settings menu "全文模式设置" with the general tools, as designed.
#include "modes/form2.h"
#include "modes/form2_builder.h"

#include <QAction>
#include <QMenu>

using namespace Qt::StringLiterals;

// Builds the full-text settings menu, with nested builders filling the submenus and each clickable
// entry tied to a Form2 handler. Entries in a menu array are numbered from the start index given
// in the call, and a "-" separator uses up a number too. Handlers such as ymk_Click pick the
// action by that number, so adding, dropping or moving a caption here means changing the matching
// handler as well. Several arrays are filled by more than one call, and calls that check or hide
// an entry come after the one that creates it.
void Form2::buildFullTextMenu()
{
    MenuBuilder m = MenuBuilder::topMenu(*this, AllModeSet, "AllModeSet", u"全文模式设置"_s);
    m.options(TextStyle, 0, {u"中英对照"_s, u"英文模式"_s}, &Form2::TextStyle_Click);
    m.separator(TextStyle, 3);

    {
        MenuBuilder words = m.submenu(tsw, "tsw", u"生词设置"_s);
        words.items(nlf, 0, {u"添加/取消生词"_s, u"生词选择器"_s, u"-"_s}, &Form2::nlf_Click);
        // Continues nlf after items 0 to 2, where 2 is the separator: the three display choices
        // are 3 to 5, and the colour item below ends up at 7. All of them arrive at the same
        // nlf_Click, so the numbers must not overlap.
        words.options(nlf, 3, {u"生词加标记符"_s, u"生词高亮显示"_s, u"不显示生词"_s}, &Form2::nlf_Click);
        words.items(nlf, 6, {u"-"_s, u"设置生词高亮色"_s}, &Form2::nlf_Click);
    }
    {
        MenuBuilder keys = m.submenu(wmd, "wmd", u"重点句设置"_s);
        keys.options(ShowTextMode, 0, {u"显示全文"_s, u"只显示重点句"_s}, &Form2::ShowTextMode_Click);
        keys.separator(ShowTextMode, 3);
        keys.item(SetKeySen, "SetKeySen", u"设当前句为重点句"_s, &Form2::SetKeySen_Click);
        // With the separators counted, the selector is 0, the three whole-lesson commands are 2 to
        // 4 and the notebook import is 6, which are the cases ymk_Click handles; 1, 5 and 7 fall
        // to its default.
        keys.items(ymk, 0,
                   {u"重点句选择器"_s, u"-"_s, u"将本课所有带生词的句子设为重点句"_s,
                    u"将本课所有带注释的句子设为重点句"_s, u"取消本课所有重点句"_s, u"-"_s,
                    u"将本课所有重点句导入笔记本"_s, u"-"_s},
                   &Form2::ymk_Click);
        keys.options(KeySenMode, 0, {u"重点句加标记符"_s, u"重点句高亮显示"_s, u"不显示重点句"_s},
                     &Form2::KeySenMode_Click);
        keys.items(KeySenMode, 3, {u"-"_s, u"设置重点句高亮色"_s}, &Form2::KeySenMode_Click);
    }
    m.separator();
    m.item(ToNote, "ToNote", u"将当前句导入笔记本"_s, &Form2::ToNote_Click);
    {
        MenuBuilder notes = m.submenu(SelectNote, "SelectNote", u"选择笔记本"_s);
        // The index counts from 0 but the caption from 1, so index 0 reads "第1笔记本" and index 19
        // "第20笔记本".
        for (int i = 0; i < 20; ++i)
            checkable(notes.item(CurrentNoteIndex, i, u"第%1笔记本"_s.arg(i + 1), &Form2::CurrentNoteIndex_Click));
    }
    m.items(irk, 0, {u"重命名笔记本"_s, u"-"_s, u"将课文导入收藏夹"_s, u"打开收藏夹"_s}, &Form2::irk_Click);
    // The numbering jumps from 3 to 7 here. These ten entries take 7 to 16, so the submenus below
    // can follow as 17, 18 and 19 and the separator as 20.
    m.items(irk, 7,
            {u"-"_s, u"查看/添加当前句注释"_s, u"查看/添加当前课程笔记"_s, u"-"_s, u"复制句子文本到剪切板"_s,
             u"复制课文到剪切板"_s, u"-"_s, u"查看课文统计"_s, u"查看教材简介"_s, u"-"_s},
            &Form2::irk_Click);
    {
        MenuBuilder face = m.submenu(irk, 17, u"界面设置"_s);
        MenuBuilder colours = face.submenu(SetBackColor, "SetBackColor", u"设置背景颜色"_s);
        colours.options(BackColorSet, 0, {u"默认"_s, u"护眼色（浅灰）"_s, u"护眼色（标准）"_s},
                        &Form2::BackColorSet_Click);
        colours.items(BackColorSet, 3, {u"-"_s, u"自定义"_s}, &Form2::BackColorSet_Click);
        face.item(ShowNumForm, "ShowNumForm", u"显示句子学习次数"_s, &Form2::ShowNumForm_Click);
        face.item(ShowIndex, "ShowIndex", u"显示句子序号"_s, &Form2::ShowIndex_Click);
    }
    {
        // One list serves both font submenus, so an index means the same in both handlers: 0
        // English, 1 Chinese, 3 restore the default.
        const QStringList fontItems{u"英文字体"_s, u"中文字体"_s, u"-"_s, u"恢复默认"_s};
        MenuBuilder fonts = m.submenu(irk, 18, u"字体设置"_s);
        fonts.submenu(AllModeFont, "AllModeFont", u"全文模式字体设置"_s)
            .items(AllFontSize, 0, fontItems, &Form2::AllFontSize_Click);
        fonts.submenu(SenModeFont, "SenModeFont", u"单句模式字体设置"_s)
            .items(SenSize, 0, fontItems, &Form2::SenSize_Click);
    }
    m.submenu(irk, 19, u"句子排序"_s)
        .options(LessonOrder, 0,
                 {u"课文顺序"_s, u"字母顺序"_s, u"-"_s, u"长度顺序"_s, u"长度逆序"_s, u"-"_s, u"难度顺序"_s,
                  u"难度逆序"_s},
                 &Form2::LessonOrder_Click);
    m.separator(irk, 20);
    m.submenu(WordStudyMode, "WordStudyMode", u"生词列表设置"_s)
        .options(WordPoint, 0, {u"浏览模式"_s, u"看单词点出词义"_s, u"看词义点出单词"_s, u"听发音点出单词和词义"_s},
                 &Form2::WordPoint_Click);
    WordPoint(0).setChecked(true);
    // This caption fits a word list that is showing. CloseWordList_Click swaps it on each click
    // and disables the WordStudyMode submenu while the list is closed.
    m.item(CloseWordList, "CloseWordList", u"隐藏生词列表"_s, &Form2::CloseWordList_Click);

    m.separator(LessonFace, 0);
    m.submenu(LessonFace, 1, u"学习统计"_s)
        .items(OpenWin, 0, {u"课文学习进度"_s, u"生词学习进度"_s, u"学习概况"_s, u"每日积分"_s}, &Form2::OpenWin_Click);
    m.items(LessonFace, 2, {u"课程复习"_s, u"考试中心"_s, u"-"_s}, &Form2::LessonFace_Click);
    {
        MenuBuilder voice = m.submenu(LessonFace, 5, u"语音选项"_s);
        voice.submenu(AllModeRead, "AllModeRead", u"朗读次数"_s)
            .options(AllModeReadSet, 0, readCountCaptions(), &Form2::AllModeReadSet_Click);
        voice.submenu(AllReadTime, "AllReadTime", u"间隔时间"_s)
            .options(AllReadTimeSet, 0, pauseCaptions(), &Form2::AllReadTimeSet_Click);
        voice.submenu(PlayRate, "PlayRate", u"播放速度"_s)
            .options(AllSpeedSet, 0, speedCaptions(), &Form2::AllSpeedSet_Click);
        // Designed with both speeds checked; a group holds one, and the reset leaves "常速",
        // the item the lesson player reads its rate from.
        AllSpeedSet(0).setChecked(true);
        // bjk starts at 1 in this menu: this call takes 1 to 4, the checkable item 5, the submenu
        // 6 and the last call 7 to 10.
        voice.items(bjk, 1, {u"-"_s, u"启用中文朗读"_s, u"中文朗读设置"_s, u"-"_s}, &Form2::bjk_Click);
        checkable(voice.item(bjk, 5, u"句子连续播放"_s, &Form2::bjk_Click));
        voice.submenu(bjk, 6, u"连续播放完成后"_s)
            .options(ReadEnd, 0, {u"停止播放"_s, u"返回首句重新播放"_s, u"跳转下一课"_s}, &Form2::ReadEnd_Click);
        voice.items(bjk, 7, {u"-"_s, u"音量调节"_s, u"真人语音引擎"_s, u"电子语音引擎"_s}, &Form2::bjk_Click);
    }
    {
        MenuBuilder tools = m.submenu(ytg, 4, u"辅助功能"_s);
        {
            MenuBuilder edit = tools.submenu(HelpTool, 0, u"句子编辑"_s);
            edit.items(SenEdit, 0, {u"修改句子"_s, u"拆分句子"_s}, &Form2::SenEdit_Click);
            edit.submenu(SenEdit, 2, u"合并句子"_s)
                .items(TwoSen, 0, {u"将当前句与上一句合并"_s, u"将当前句与下一句合并"_s}, &Form2::TwoSen_Click);
            edit.item(SenEdit, 3, u"删除句子"_s, &Form2::SenEdit_Click);
        }
        tools.submenu(HelpTool, 1, u"词组设置"_s)
            .items(WordGroupSet, 0, {u"添加词组"_s, u"拆分词组"_s, u"-"_s, u"显示全文词组"_s, u"隐藏全文词组"_s},
                   &Form2::WordGroupSet_Click);
        tools.items(HelpTool, 2, {u"语音调整"_s, u"-"_s, u"音标教程"_s, u"语法教程"_s, u"统计信息"_s, u"自建课本"_s},
                    &Form2::HelpTool_Click);
        // Hides "统计信息" (6) and "自建课本" (7), the last two entries of the call above. They are still
        // created, so their indexes stay taken.
        hidden(&HelpTool(6));
        hidden(&HelpTool(7));
    }
    m.separator(ytg, 5);
    m.submenu(SelfBook, "SelfBook", u"自建课本"_s)
        .items(ytm, 6,
               {u"添加句子"_s, u"课程编辑"_s, u"-"_s, u"设置电子语音"_s, u"添加真人语音"_s, u"-"_s, u"删除当前句子"_s,
                u"删除整篇课文"_s},
               &Form2::ytm_Click);
}
