// The texts of the "更多" help links and of the word-type explanation.
#include "modes/link_labels.h"

#include <QStringList>

#include <initializer_list>

namespace {

// Lines joined by CR LF; an empty line gives two CR LF in a row.
QString lines(std::initializer_list<const char *> text)
{
    // The separator goes between lines only: {"a", "", "b"} becomes a, CR LF, CR LF, b, with
    // nothing after the last line. An empty string in a list is therefore a deliberate blank line
    // and must not be dropped.
    QStringList joined;
    // The literals are plain char arrays holding Chinese text, so they are decoded as UTF-8
    // explicitly; the source has to be compiled with UTF-8 literals for the texts to come out
    // right.
    for (const char *line : text)
        joined << QString::fromUtf8(line);
    return joined.join(QStringLiteral("\r\n"));
}

// The texts of a mode's practice and test differ by a few lines: each line says which of
// the two it belongs to.
enum Variant { Both, Practice, Test };

// One line of a text that has two variants. The pointer refers to a string literal, so nothing has
// to be freed or copied until lines() converts it.
struct HelpLine
{
    Variant variant;
    const char *text;
};

// The practice or the test text (`test`) of a mode: the lines of both and of that one.
QString lines(bool test, std::initializer_list<HelpLine> text)
{
    QStringList joined;
    for (const HelpLine &line : text) {
        // A Both line passes at once. For the others the two booleans must agree: with test false,
        // a Practice line gives false == false and is kept, while a Test line gives true == false
        // and is dropped; with test true it is the other way round.
        if (line.variant == Both || (line.variant == Test) == test)
            joined << QString::fromUtf8(line.text);
    }
    return joined.join(QStringLiteral("\r\n"));
}

QString pointReading()
{
    // The single braced argument selects the overload for plain strings. This text has no practice
    // and test variants, so no line carries a tag.
    return lines({
        "【主要快捷键】",
        "",
        "点击句子：选择并朗读句子",
        "点击标题右侧的气球图标：打开动画课件",
        "右键点击句中单词（或Alt键+左键点击单词）：查词并朗读",
        "双击英文句子：显示中文句子",
        "",
        "【辅助快捷键】",
        "",
        "鼠标按住句中单词（或查词窗口中的单词）：查看单词详解",
        "Alt键+鼠标按住句中单词（或查词窗口中的文本图标）：单词填空",
        "Ctrl键+鼠标右键点击句中单词：添加或取消生词",
        "Ctrl键+鼠标点击句子：添加或取消重点句",
        "Ctrl键+鼠标点击查词窗口中的单词：网络查词",
        "Shift键+鼠标点击句子：将当前句子导入笔记本",
    });
}

QString fullText()
{
    return lines({
        "【主要快捷键/操作方法】",
        "",
        "点击句子：选择并朗读句子",
        "点击页面空白处：暂停朗读，右键点击弹出功能菜单",
        "右键点击句中单词（或Alt键+左键点击单词）：查词并朗读",
        "双击英文句子：英文模式中显示中文句子",
        "",
        "【辅助快捷键/操作方法】",
        "",
        "鼠标按住句中单词（或查词窗口中的单词）：查看单词详解",
        "Alt键+鼠标按住句中单词（或查词窗口中的文本图标）：单词填空",
        "Ctrl键+鼠标右键点击句中单词：添加或取消生词",
        "Ctrl键+鼠标点击句子：添加或取消重点句",
        "Ctrl键+鼠标点击查词窗口中的单词：网络查词",
        "Shift键+鼠标点击句子：将当前句子导入笔记本",
        "F1：生词选择器",
        "F2：重点句选择器",
        "F3：查看/添加当前句注释",
        "F4：查看/添加当前课程笔记",
        "F5：查看课文统计",
        "F6：查看教材简介",
        "F7：查看课文学习进度",
        "F8：查看生词学习进度",
        "",
        "【生词列表快捷键/操作方法】",
        "",
        "点击生词列表中的单词：朗读单词，右键点击弹出功能菜单",
        "双击生词列表中的单词：查看并朗读单词所在句",
        "按住生词列表中的单词：查看单词详解",
        "Alt键+按住生词列表中的单词（或按住右侧文本图标）：单词填空",
        "Ctrl键+鼠标点击生词列表中的单词：网络查词",
    });
}

QString wordOrder(bool test)
{
    // Practice keeps 19 of the 21 lines and the test 13. The A-B repeat line is listed twice with
    // different tags because it stands before the Ctrl+F9 line in practice and after it in the
    // test; each variant still shows it once.
    return lines(test, {
        {Practice, "鼠标点击光标处的单词：逐字母填写该单词，右键点击可提示"},
        {Test, "鼠标右键点击光标处的单词：弹出提示菜单，点击相应选项可提示；连续点击顺序提示。"},
        {Both, "鼠标点击句中已拼写的单词：查词并朗读"},
        {Practice, "鼠标按住“删除”按钮：快速删除单词/重置当前句子"},
        {Practice, "鼠标按住“填写”按钮：快速填写单词/显示整条句子"},
        {Both, "鼠标按住“提示”按钮：提示整条句子"},
        {Both, "F6：单词词义、字母、读音等顺序提示（连续按下）"},
        {Practice, "F7或左方向键：删除单词"},
        {Practice, "F8或右方向键：填写并跳转下一词"},
        {Both, "F9： 朗读句子"},
        {Both, "F10：英文句子提示"},
        {Both, "F11：中文句子提示"},
        {Both, "F12：重做当前句子"},
        {Both, "PageUp或上方向键：上一句"},
        {Both, "PageDown或下方向键：下一句"},
        {Practice, "Alt键：A-B复读（朗读时连续按下选择AB点并复读）"},
        {Both, "Ctrl+F9：常速朗读-慢速朗读切换"},
        {Test, "Alt键：A-B复读（朗读时连续按下选择AB点并复读）"},
        {Practice, "“\\”键：逐字母填写单词"},
        {Practice, "“=”键：填写单词"},
        {Both, "Pause Break键：暂停朗读"},
    });
}

QString fillIn(bool test)
{
    // No line is tagged Test here: the test text is just the four shared lines, F9, F11 and the
    // two for moving between words, while practice shows all ten.
    return lines(test, {
        {Practice, "鼠标点击填空词：逐字母填写当前单词，填写后继续点击进入下一词；右键点击弹出提示菜单，点击相应选项可以提示"},
        {Practice, "鼠标点击句中其它单词：指定填空词"},
        {Practice, "鼠标点击单词提示文本：查词并朗读"},
        {Practice, "F7或左方向键：删除当前单词"},
        {Practice, "F8或右方向键：填写当前单词"},
        {Both, "F9： 朗读句子"},
        {Both, "F11：中文句子提示"},
        {Both, "PageUp或上方向键：上一词"},
        {Both, "PageDown或下方向键：下一词"},
        {Practice, "“\\”键：逐字母填写单词"},
    });
}

QString freeSpelling(bool test)
{
    // The test drops three lines, the click on the spelling box and the "\" and "=" keys, which
    // leaves 15 of 18. The doubled backslash in the source is an escape and shows as one
    // character.
    return lines(test, {
        {Both, "鼠标点击句中隐藏的单词：指定需要拼写的单词，连续点击顺序提示，点击空白处可以关闭提示窗口"},
        {Both, "鼠标点击句中显示的单词：查词并朗读，右键点击可以将单词重新设为隐藏状态"},
        {Practice, "鼠标点击拼写框：逐字母填写当前单词，右键点击可提示"},
        {Both, "鼠标按住“提示”按钮：提示整条句子"},
        {Both, "F6：单词词义、字母、读音等顺序提示（连续按下）"},
        {Both, "F7或左方向键：前移需要拼写的单词"},
        {Both, "F8或右方向键：后移需要拼写的单词"},
        {Both, "F9： 朗读句子"},
        {Both, "F10：英文句子提示"},
        {Both, "F11：中文句子提示"},
        {Both, "F12：重做当前句子"},
        {Both, "PageUp或上方向键：上一句"},
        {Both, "PageDown或下方向键：下一句"},
        {Both, "Ctrl+F9：常速朗读-慢速朗读切换"},
        {Both, "Alt键：A-B复读（朗读时连续按下选择AB点并复读）"},
        {Practice, "“\\”键：逐字母填写单词"},
        {Practice, "“=”键：填写单词"},
        {Both, "Pause Break键：暂停朗读"},
    });
}

QString writeWhatYouHear()
{
    return lines({
        "鼠标点击隐藏状态的英文：显示英文句子",
        "鼠标点击隐藏状态的中文：显示中文句子",
        "鼠标右键点击显示的英文句子：查词并朗读",
        "回车键：检查句子",
        "F7：向前删除句子",
        "F8：向后填写句子",
        "F9： 朗读句子",
        "F10：英文句子提示",
        "F11：中文句子提示",
        "F12：重做当前句子",
        "PageUp或上方向键：上一句",
        "PageDown或下方向键：下一句",
        "Ctrl+F9：常速朗读-慢速朗读切换",
        "Alt键：A-B复读（朗读时连续按下选择AB点并复读）",
        "Pause Break键：暂停朗读",
    });
}

} // namespace

// Depends on its arguments alone, so the caller works out `test` first, as helpLink() does. The
// flag is ignored for 155, 267 and 416, which have one text each. A new help link needs a case
// here as well as in Label1_Click().
QString LinkLabels::helpText(int index, bool test)
{
    switch (index) {
    case 74:
        return wordOrder(test);
    case 85:
        return fillIn(test);
    case 109:
        return freeSpelling(test);
    case 155:
        return writeWhatYouHear();
    case 267:
        return fullText();
    case 416:
        return pointReading();
    default:
        return {};
    }
}

QString LinkLabels::wordHelpText()
{
    // Blank lines separate the three word types, each given as a heading, a description and how
    // the word comes to be shown.
    return lines({
        "“单词浏览”和“句子填空”界面中所选单词的类型：",
        "",
        "【生词】",
        "课文中加标记符或高亮显示的单词为默认生词（与课文下方生词列表中的单词相同），如需添加生词请在“全文浏览”界面中Ctrl+鼠标右键点击设置。",
        "显示方式：通过“上一词”、“下一词”按钮切换显示。",
        "",
        "【用户指定】",
        "正在进行点击操作的单词，例如：当前界面（“单词浏览”或“句子填空”）中点击指定的单词；“全文浏览”或“听辨句子”等界面中正在查词或点击的单词。",
        "显示方式：当前界面中直接点击指定，或在其他界面进行了单词点击操作后，进入当前界面时将会显示所点击的单词。",
        "",
        "【系统指定】",
        "如果当前句子中既没有生词，也没有进行查词或点击操作，系统会自动指定一个单词为当前单词。",
        "显示方式：进入“单词浏览”或“句子填空”界面时自动显示。",
    });
}
