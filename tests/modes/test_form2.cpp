// Form2, the popup-menu host, on the offscreen platform over a temporary program folder:
// the items the start-up reads, the radio groups and their places in the menus, the
// notebook names of the set-up, and the option-menu reset.
#include "app/form1.h"
#include "exercises/exercises.h"
#include "modes/form2.h"
#include "modes/form2_builder.h"
#include "platform/file_io.h"
#include "platform/program_folder.h"
#include "platform/text_codec.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QAccessible>
#include <QActionGroup>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QStyleOptionMenuItem>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <memory>
#include <optional>
#include <set>

using namespace Qt::StringLiterals;

namespace {

// The place in this list is the index within each control array, so "20次" is element 7 of each
// menu in readCountMenus. WordReadNumSet has seven choices and is checked on its own.
const QStringList readCounts{u"不朗读"_s, u"1次"_s, u"2次"_s, u"3次"_s, u"5次"_s, u"8次"_s, u"10次"_s, u"20次"_s};
// Elements 0 to 8 are fixed times and 9 to 13 are multiples of the sentence's length. The reset
// test depends on this split: it expects only 0 to 8 to be cleared, so a new fixed time put in the
// middle shifts both ranges.
const QStringList pauses{u"无间隔"_s,  u"1秒"_s,     u"2秒"_s,     u"3秒"_s,     u"5秒"_s,
                         u"10秒"_s,    u"20秒"_s,    u"30秒"_s,    u"60秒"_s,    u"0.5句长"_s,
                         u"1.0句长"_s, u"1.5句长"_s, u"2.0句长"_s, u"3.0句长"_s};
// RecordModeReadSet has the same eight captions as the others, but the option reset leaves it
// alone, so the reset test takes it out again by name.
const QStringList readCountMenus{u"SenModeReadSet"_s, u"WriteModeReadSet"_s, u"AllModeReadSet"_s,
                                 u"ClickModeReadSet"_s, u"PenModeReadSet"_s,  u"OrderModeReadSet"_s,
                                 u"BackModeReadSet"_s, u"MiniModeReadSet"_s,  u"RecordModeReadSet"_s};
// RecordReadTimeSet shares the captions and is likewise the one menu here that the option reset
// does not touch.
const QStringList pauseMenus{u"SenReadTimeSet"_s, u"WriteReadTimeSet"_s, u"AllReadTimeSet"_s,
                             u"ClickReadTimeSet"_s, u"PenReadTimeSet"_s, u"OrderReadTimeSet"_s,
                             u"BackReadTimeSet"_s, u"MiniReadTimeSet"_s, u"RecordReadTimeSet"_s};
// In each of these arrays element 0 is "常速" and element 1 is "慢速"; the caption, reset and bullet
// checks rely on that order.
const QStringList speedMenus{u"AllSpeedSet"_s,   u"PlaySpeedSet"_s, u"RecordSpeedSet"_s, u"BackSpeedSet"_s,
                             u"OrderSpeedSet"_s, u"MiniSpeedSet"_s, u"ClickSpeedSet"_s,  u"PenSpeedSet"_s,
                             u"WriteSpeedSet"_s, u"CurrentWordSpeedSet"_s, u"YlSpeedSet"_s, u"SenSpeedSet"_s,
                             u"VideoSpeedSet"_s};

// Builds the object name that an element of a control array carries, which is how findChild
// reaches it: element("SenReadSet", 1) gives "SenReadSet(1)".
QString element(const QString &array, int index)
{
    return array + u'(' + QString::number(index) + u')';
}

// Whether the menu that holds the item draws its check mark as a bullet.
bool drawsBullet(const QAction *action)
{
    // An action lists the objects it was added to. The first OptionMenu among them decides; a
    // plain QMenu or any other holder is passed over.
    for (QObject *holder : action->associatedObjects())
        if (const auto *menu = dynamic_cast<const OptionMenu *>(holder))
            return menu->drawsBullet(action);
    // An item that sits in no OptionMenu counts as drawing no bullet, so a radio item put into a
    // plain QMenu fails its row in the group test.
    return false;
}

// The entries a menu shows, in order: hidden ones take no place.
QList<QAction *> shownEntries(const QMenu *menu)
{
    // The index in this list is the position that the path table of the group test counts in.
    // Visible separators are kept and take a number, so hiding or adding one entry shifts all
    // those after it.
    QList<QAction *> shown;
    for (QAction *action : menu->actions())
        if (action->isVisible())
            shown.append(action);
    return shown;
}

} // namespace

// Each test has its own empty program folder and its own Form1. Form2 is built only on the first
// call of form2(), so that a test can put a names file in the folder beforehand.
class Form2Test : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so no test goes on with a program
        // folder that could not be made.
        ASSERT_TRUE(m_tmp.isValid());
        // Form1 is a member and already exists at this point; Form2 is built after the root is set
        // and so finds the temporary folder.
        ProgramFolder::setRoot(m_tmp.path());
    }
    void TearDown() override
    {
        // Form2 goes first, while its root and the Form1 it was given still exist. The root
        // outlives the fixture and is emptied afterwards, because the temporary folder is deleted
        // with m_tmp.
        m_form2.reset();
        ProgramFolder::setRoot(QString());
    }

    // Takes raw bytes so that the caller chooses the encoding. It has an effect only before Form2
    // is built. A failed assertion in here returns from this helper alone; the calling test runs
    // on with the failure recorded.
    void writeNames(const QByteArray &bytes)
    {
        const QString path = m_tmp.path() + u"/SETTING/BookList/我的笔记本.dat"_s;
        // The temporary folder starts empty, and opening a QFile for writing does not create
        // missing directories.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The bytes are flushed when `file` goes out of scope, thus before the caller can build
        // Form2 and have it read them.
        file.write(bytes);
    }

    // The first call builds Form2 from the folder as it is then. Later calls return the same
    // object until m_form2 is reset, which is how one test can go through several names files.
    Form2 &form2()
    {
        if (!m_form2)
            m_form2 = std::make_unique<Form2>(m_form1);
        return *m_form2;
    }

    // Searches all descendants of Form2 by object name, so it also finds items that no shown menu
    // leads to. The result is null when the name does not exist.
    QAction *item(const QString &name) { return form2().findChild<QAction *>(name); }

    // Builds Form2 if there is none yet, so the names file has to be in place before this is
    // called.
    QStringList notebookCaptions()
    {
        QStringList captions;
        for (int i = 0; i < 20; ++i)
            captions << form2().CurrentNoteIndex(i).text();
        return captions;
    }

    // Members are destroyed in reverse order: Form2 before the Form1 it was given, and the folder
    // last.
    QTemporaryDir m_tmp;
    Form1 m_form1;
    std::unique_ptr<Form2> m_form2;
};

// Items the start-up restores or reads back, found as the learner finds them: by their
// caption, in the menus the host pops up, through shown entries only. Where one caption
// stands in several places, the item is one of them. `check` marks the items whose check
// mark the start-up sets or reads as a setting: they show a mark to the learner.
TEST_F(Form2Test, ItemsOfTheStartUpAreWhereTheLearnerFindsThem)
{
    // One expected item: the object name the program uses for it and the caption under which the
    // learner finds it.
    struct Row
    {
        const char *name;
        QString caption;
        // True demands a checkable action. False demands nothing, so such a row also passes if the
        // action is checkable.
        bool check;
        // Left out in most rows, which then means the item must be reachable. With true the item
        // must exist and must not be reachable.
        bool hidden = false;
    };
    // Several captions occur more than once, such as "提示词义" for both CurrentWordChinese and
    // CueChinese, so a row is settled by caption and object name together.
    const Row rows[] = {
        {"SenReadSet(0)", u"手动进入下一句"_s, true},
        {"SenReadSet(1)", u"自动进入下一句"_s, true},
        {"WordMode1", u"句子拼写"_s, true, true},
        {"WordMode2", u"单词拼写"_s, true, true},
        {"CurrentWordChinese", u"提示词义"_s, true},
        {"CurrentWordFrist", u"提示字母"_s, true},
        {"CurrentWordRead", u"提示读音"_s, true},
        {"CurrentWordPron", u"提示音标"_s, true},
        {"CurrentWordEnglish", u"提示单词"_s, true},
        {"CueChinese", u"提示词义"_s, true},
        {"CueFrist", u"提示字母"_s, true},
        {"CueRead", u"提示读音"_s, true},
        {"CuePron", u"提示音标"_s, true},
        {"CueWord", u"提示单词"_s, true},
        {"CueOption", u"自动提示选项"_s, false},
        {"OpenAutoCue", u"开启自动提示"_s, false},
        {"WriteReadWord", u"拼写后读词"_s, true},
        {"BackSetNum(1)", u"拼写后读词"_s, true},
        {"BackSetNum(2)", u"提示单词级别"_s, true},
        {"WriteSetNum(0)", u"提示单词级别"_s, true},
        {"WriteSetNum(2)", u"填写设置"_s, false},
        {"AutoNextLesson", u"自动跳转下一课"_s, true},
        {"htm(1)", u"自动跳转下一课"_s, true},
        {"WordOrderTab(0)", u"按单词首字母排列"_s, true},
        {"WordOrderTab(1)", u"按单词长度排列"_s, true},
        {"ReadWordSen", u"读词后朗读句子"_s, true},
        {"ReadAfterWrite", u"拼写后读词"_s, true},
        {"SetTheWord(2)", u"填写设置"_s, false},
        {"SetTheWord(5)", u"查看成绩"_s, false},
        {"SetTheMode(0)", u"练习模式（不计分/可用鼠标代替键盘输入）"_s, true},
        {"SetTheMode(1)", u"测试模式（计分/只能使用键盘输入）"_s, true},
        {"SetTheFill(0)", u"逐字母填写（适用于记忆单词拼写）"_s, true},
        {"SetTheFill(1)", u"单词填写（适用于快速记忆单词）"_s, true},
        {"FillWordMode(0)", u"逐字母填写（适用于记忆单词拼写）"_s, true},
        {"FillWordMode(1)", u"单词填写（适用于快速记忆单词）"_s, true},
        {"FillWordMode(2)", u"填写并跳转下一词（适用于快速记忆整句）"_s, true},
        {"CueReadInt(0)", u"0.3秒"_s, true},
        {"CueReadInt(3)", u"1秒"_s, true},
        {"CueReadInt(6)", u"5秒"_s, true},
        {"CueWordLevel", u"提示单词级别"_s, true},
        {"CueWordPlay", u"循环复读单词"_s, true},
        {"SetReadInt", u"复读间隔"_s, false},
        {"ClickSetChinese", u"显示中文"_s, false},
        {"CurrentClickMode(2)", u"查看成绩"_s, false},
        {"ClickModeNum(0)", u"听单词读音点出单词和词义（鼠标悬停读词，点击显示单词，再点击显示词义）"_s, true},
        {"ClickModeNum(2)", u"听译练习（听句子读音选择正确的译文）"_s, true},
        {"ShowNumForm", u"显示句子学习次数"_s, false},
        {"ShowIndex", u"显示句子序号"_s, false},
        {"ReadEnd(0)", u"停止播放"_s, true},
        {"ReadEnd(1)", u"返回首句重新播放"_s, true},
        {"ReadEnd(2)", u"跳转下一课"_s, true},
        {"bjk(2)", u"启用中文朗读"_s, false},
        {"bjk(5)", u"句子连续播放"_s, true},
        {"bjk(6)", u"连续播放完成后"_s, false},
        {"KeySenMode(0)", u"重点句加标记符"_s, true},
        {"KeySenMode(1)", u"重点句高亮显示"_s, true},
        {"KeySenMode(2)", u"不显示重点句"_s, true},
        {"KeySenMode(4)", u"设置重点句高亮色"_s, false},
        {"ShowTextMode(0)", u"显示全文"_s, true},
        {"ShowTextMode(1)", u"只显示重点句"_s, true},
        {"RightNum(0)", u"正确率100%"_s, true, true},
        {"RightNum(1)", u"正确率>90%"_s, true, true},
        {"RightNum(5)", u"正确率>50%"_s, true, true},
        {"nlf(3)", u"生词加标记符"_s, true},
        {"nlf(4)", u"生词高亮显示"_s, true},
        {"nlf(5)", u"不显示生词"_s, true},
        {"WordDic(0)", u"词霸"_s, true},
        {"WordDic(3)", u"必应"_s, true},
        {"LessonOrder(0)", u"课文顺序"_s, true},
        {"LessonOrder(1)", u"字母顺序"_s, true},
        {"LessonOrder(3)", u"长度顺序"_s, true},
        {"LessonOrder(4)", u"长度逆序"_s, true},
        {"LessonOrder(6)", u"难度顺序"_s, true},
        {"LessonOrder(7)", u"难度逆序"_s, true},
        {"TextStyle(0)", u"中英对照"_s, true},
        {"TextStyle(1)", u"英文模式"_s, true},
        {"BackColorSet(0)", u"默认"_s, true},
        {"BackColorSet(1)", u"护眼色（浅灰）"_s, true},
        {"BackColorSet(2)", u"护眼色（标准）"_s, true},
        {"WriteFraSet(0)", u"60分"_s, true},
        {"WriteFraSet(4)", u"100分"_s, true},
        {"SetPass(0)", u"60分"_s, true},
        {"SetPass(4)", u"100分"_s, true},
        {"RSW(0)", u"看中文点出英文"_s, true},
        {"RSW(1)", u"看英文点出中文"_s, true},
        {"RSW(2)", u"听读音点出中英文"_s, true},
        {"WordLate(0)", u"浏览模式"_s, true},
        {"WordLate(1)", u"点出词义"_s, true},
        {"WordLate(2)", u"词义选择"_s, true},
        {"SenModeChinese", u"显示中文"_s, false},
        {"MiniChinese", u"隐藏中文"_s, false},
        {"SenSetChinese", u"显示中文"_s, false},
        {"GetChinese", u"隐藏中文"_s, false},
        {"OrderSetChinese", u"隐藏中文"_s, false},
        {"BackSetChinese", u"隐藏中文"_s, false},
        {"VideoSetEnglish", u"显示中文字幕"_s, false},
        {"VideoSetChinese", u"显示英文字幕"_s, false},
        {"PlayRate", u"播放速度"_s, false},
        {"WordPoint(0)", u"浏览模式"_s, true},
        {"WordPoint(3)", u"听发音点出单词和词义"_s, true},
        {"ClickListWord(0)", u"浏览模式"_s, true},
        {"ClickListWord(3)", u"听发音点出单词和词义"_s, true},
        {"CloseWordList", u"隐藏生词列表"_s, false},
        {"WordStudyMode", u"生词列表设置"_s, false},
        {"PenStudySet(0)", u"练习模式（不计分/可用鼠标代替键盘输入）"_s, true},
        {"PenStudySet(1)", u"测试模式（计分/只能使用键盘输入）"_s, true},
        {"BackTestSet(0)", u"练习模式（不计分/可用鼠标代替键盘输入）"_s, true},
        {"BackTestSet(1)", u"测试模式（计分/只能使用键盘输入）"_s, true},
        {"BackWriteModeSet(1)", u"听出哪词写哪词"_s, true},
        {"BackWriteModeSet(2)", u"句子自由拼写"_s, true},
        {"LookWriteModeSet(1)", u"听出哪词写哪词"_s, true},
        {"LookWriteModeSet(2)", u"句子自由拼写"_s, true},
        {"PenWriteModeSet(1)", u"听出哪词写哪词"_s, true},
        {"PenWriteModeSet(2)", u"句子自由拼写"_s, true},
        {"WriteSet0", u"设置过关分数"_s, false},
        {"WriteSetList(0)", u"查看评分标准"_s, false},
        {"WriteSetList(1)", u"查看听写成绩"_s, false},
        {"SetBackPass(1)", u"设置过关分数"_s, false},
        {"SetBackPass(2)", u"查看评分标准"_s, false},
        {"SetBackPass(3)", u"查看听写成绩"_s, false},
        {"SetBackPass(4)", u"错词统计"_s, false},
        {"RecordModeSet(0)", u"手动进入下一词"_s, true},
        {"RecordModeSet(1)", u"自动进入下一词"_s, true},
        {"SenRecSet(0)", u"录音引擎1"_s, true},
        {"SenRecSet(1)", u"录音引擎2"_s, true},
        {"WordReadNumSet(0)", u"1次"_s, true},
        {"WordReadNumSet(6)", u"20次"_s, true},
        {"WordIntTimeSet(0)", u"无间隔"_s, true},
        {"WordIntTimeSet(8)", u"60秒"_s, true},
        {"LessonReturnSet(0)", u"当前课程内循环播放"_s, true},
        {"LessonReturnSet(1)", u"当前教材内循环播放"_s, true},
        {"SelectPlayMode(1)", u"播放模式"_s, false},
        {"SelectPlayMode(3)", u"查看成绩"_s, false},
        {"FaceColor(0)", u"英文遮挡色"_s, false},
        {"FaceColor(1)", u"中文遮挡色"_s, false},
        {"CurrentNoteIndex(0)", u"第1笔记本"_s, true},
        {"CurrentNoteIndex(19)", u"第20笔记本"_s, true},
        {"irk(0)", u"重命名笔记本"_s, false},
        {"SelectNote", u"选择笔记本"_s, false},
        {"ToNote", u"将当前句导入笔记本"_s, false},
        {"ytm(7)", u"课程编辑"_s, false},
        {"ytm(13)", u"删除整篇课文"_s, false},
        {"LessonFace(3)", u"考试中心"_s, false},
        {"SetEnglishText", u"隐藏英文"_s, false},
        {"MiniNext", u"下一句"_s, false},
        {"MiniBack", u"上一句"_s, false},
    };
    // Every entry the learner can reach, by caption.
    std::multimap<QString, QAction *> reachable;
    // A depth-first walk with its own stack, starting from the top menus. A submenu is pushed only
    // from a visible entry, so whatever lies below a hidden entry is left out, even if that item's
    // own visible flag is set.
    std::vector<const QMenu *> pending;
    for (const QMenu *menu : form2().menus())
        pending.push_back(menu);
    while (!pending.empty()) {
        const QMenu *menu = pending.back();
        pending.pop_back();
        for (QAction *entry : shownEntries(menu)) {
            if (entry->isSeparator())
                continue;
            // An entry that opens a submenu is recorded too, not just followed, so a row may name
            // either a choice or the entry above it.
            reachable.emplace(entry->text(), entry);
            if (const QMenu *sub = entry->menu<QMenu *>())
                pending.push_back(sub);
        }
    }
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        QAction *found = nullptr;
        // This range holds all entries with the row's caption; the loop below picks the one with
        // the right object name. A right name under a wrong caption is therefore not found and
        // fails the row.
        const auto [first, last] = reachable.equal_range(row.caption);
        for (auto it = first; it != last; ++it)
            if (it->second->objectName() == QLatin1String(row.name))
                found = it->second;
        if (row.hidden) {
            // Under a submenu the learner does not see yet; the start-up still sets it.
            ASSERT_EQ(found, nullptr) << "shown to the learner";
            // The walk cannot deliver this item, so it is fetched by name. Without this second
            // look-up a deleted item would pass as a hidden one.
            found = item(QString::fromLatin1(row.name));
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(found->text(), row.caption);
        }
        // Not an ASSERT, so that one run reports all missing entries. The check for null after it
        // skips the row before the pointer is used.
        EXPECT_NE(found, nullptr) << "no shown entry " << row.caption.toStdString();
        if (!found)
            continue;
        if (row.check) {
            EXPECT_TRUE(found->isCheckable());
        }
    }

    // The three recurring sets in every menu that has them.
    for (const QString &menu : readCountMenus)
        for (int i = 0; i < readCounts.size(); ++i) {
            // Nine menus with eight choices each make 72 items. They are looked up by name, so
            // this part proves that they exist with the right caption, not that the learner can
            // reach them; the group test covers their places.
            QAction *action = item(element(menu, i));
            ASSERT_NE(action, nullptr) << element(menu, i).toStdString();
            EXPECT_EQ(action->text(), readCounts[i]) << element(menu, i).toStdString();
            EXPECT_TRUE(action->isCheckable()) << element(menu, i).toStdString();
        }
    for (const QString &menu : pauseMenus)
        for (int i = 0; i < pauses.size(); ++i) {
            // Nine menus with fourteen pauses each. Only the caption is compared here; the bullet
            // in front of each is checked by the group test.
            QAction *action = item(element(menu, i));
            ASSERT_NE(action, nullptr) << element(menu, i).toStdString();
            EXPECT_EQ(action->text(), pauses[i]) << element(menu, i).toStdString();
        }
    for (const QString &menu : speedMenus) {
        // Both elements are asserted before their captions are read through the pointer.
        ASSERT_NE(item(element(menu, 0)), nullptr) << menu.toStdString();
        ASSERT_NE(item(element(menu, 1)), nullptr) << menu.toStdString();
        EXPECT_EQ(item(element(menu, 0))->text(), u"常速"_s);
        EXPECT_EQ(item(element(menu, 1))->text(), u"慢速"_s);
    }

    // Separators the start-up shows and hides by name.
    for (const char *name : {"ms7", "rvt", "vju", "mbn", "KeySenMode(3)", "SelectPlayMode(0)", "WebListWord(6)"}) {
        // Some separators are elements of arrays that otherwise hold options: KeySenMode(3) is a
        // line between the choices KeySenMode(0) to (2) and the command KeySenMode(4). Code that
        // loops over such an array meets the separator as well.
        QAction *action = item(QString::fromLatin1(name));
        ASSERT_NE(action, nullptr) << name;
        EXPECT_TRUE(action->isSeparator()) << name;
    }
}

// Design states the start-up relies on where a field cannot be read.
TEST_F(Form2Test, DesignCheckMarksAndHiddenItems)
{
    for (const char *name : {"AutoNextLesson", "htm(1)", "ReadWordSen", "WriteReadWord", "BackSetNum(1)",
                             "AllSpeedSet(0)", "PlaySpeedSet(0)", "WordPoint(0)"})
        EXPECT_TRUE(item(QString::fromLatin1(name))->isChecked()) << name;
    // Both items of WordOrderTab are unchecked here, so a radio group may start with no mark at
    // all until the start-up sets one.
    for (const char *name : {"WordOrderTab(0)", "WordOrderTab(1)", "AllSpeedSet(1)", "CurrentNoteIndex(0)",
                             "LessonReturnSet(0)", "RecordModeReadSet(0)", "MiniModeReadSet(0)"})
        EXPECT_FALSE(item(QString::fromLatin1(name))->isChecked()) << name;
    for (const char *name : {"OrderRightSet(1)", "ModeSelect", "ModeSelect2", "HelpTool(6)", "HelpTool(7)",
                             "EditSet(3)", "LookThisSen"})
        EXPECT_FALSE(item(QString::fromLatin1(name))->isVisible()) << name;
    // A caption the user never sees before it is set: the items under a hidden submenu are
    // still there to be checked by the start-up.
    EXPECT_TRUE(item(u"RightNum(1)"_s)->isCheckable());
}

// Every option group of the radio table, found by its menu path through the shown entries
// (hidden items take no place, separators do); exactly these items draw a bullet.
TEST_F(Form2Test, RadioGroupsStandWhereTheMenusPutThem)
{
    struct Row
    {
        // The first number is an index into Form2::menus(). Each further number is a position
        // among the shown entries of the menu reached so far, counted from 0 with separators
        // included.
        std::vector<int> path;
        QStringList captions; // along the path
        const char *array;
        // The array indexes and the menu positions are paired one to one. They often agree, but
        // need not: KeySenMode(0) to (2) stand at positions 12 to 14.
        std::vector<int> indexes;
        std::vector<int> positions;
    };
    // Both ends are included: range(12, 14) gives 12, 13 and 14.
    const auto range = [](int first, int last) {
        std::vector<int> v;
        for (int i = first; i <= last; ++i)
            v.push_back(i);
        return v;
    };
    // To read a row, take {9, 22, 0}: in menus()[9], "全文模式设置", shown entry 22 is "界面设置", and entry
    // 0 of its submenu is "设置背景颜色", whose first three entries are BackColorSet(0) to (2). A path
    // of one number means that the group lies directly in the top menu. LessonOrder lists its
    // indexes singly because 2 and 5 are not options.
    const std::vector<Row> rows = {
        {{0}, {u"跟读对比"_s}, "WordLate", range(0, 2), range(0, 2)},
        {{0, 4}, {u"跟读对比"_s, u"单词朗读次数"_s}, "WordReadNumSet", range(0, 6), range(0, 6)},
        {{0, 5}, {u"跟读对比"_s, u"单词间隔时间"_s}, "WordIntTimeSet", range(0, 8), range(0, 8)},
        {{0, 7}, {u"跟读对比"_s, u"句子朗读次数"_s}, "RecordModeReadSet", range(0, 7), range(0, 7)},
        {{0, 8}, {u"跟读对比"_s, u"句子间隔时间"_s}, "RecordReadTimeSet", range(0, 13), range(0, 13)},
        {{0, 10}, {u"跟读对比"_s, u"播放速度"_s}, "RecordSpeedSet", range(0, 1), range(0, 1)},
        {{0, 13}, {u"跟读对比"_s, u"播放模式"_s}, "RecordModeSet", range(0, 1), range(0, 1)},
        {{1, 5}, {u"迷你模式设置"_s, u"播放模式"_s}, "LessonReturnSet", range(0, 1), range(0, 1)},
        {{1, 7}, {u"迷你模式设置"_s, u"朗读次数"_s}, "MiniModeReadSet", range(0, 7), range(0, 7)},
        {{1, 8}, {u"迷你模式设置"_s, u"间隔时间"_s}, "MiniReadTimeSet", range(0, 13), range(0, 13)},
        {{1, 9}, {u"迷你模式设置"_s, u"播放速度"_s}, "MiniSpeedSet", range(0, 1), range(0, 1)},
        {{2}, {u"逆向听写设置"_s}, "BackWriteModeSet", range(0, 2), range(0, 2)},
        {{2, 4}, {u"逆向听写设置"_s, u"模式选择"_s}, "BackTestSet", range(0, 1), range(0, 1)},
        {{2, 5}, {u"逆向听写设置"_s, u"提示顺序"_s}, "BackOrderNum", range(0, 1), range(0, 1)},
        {{2, 7}, {u"逆向听写设置"_s, u"设置过关分数"_s}, "SetPass", range(0, 4), range(0, 4)},
        {{2, 12}, {u"逆向听写设置"_s, u"朗读次数"_s}, "BackModeReadSet", range(0, 7), range(0, 7)},
        {{2, 13}, {u"逆向听写设置"_s, u"间隔时间"_s}, "BackReadTimeSet", range(0, 13), range(0, 13)},
        {{2, 14}, {u"逆向听写设置"_s, u"播放速度"_s}, "BackSpeedSet", range(0, 1), range(0, 1)},
        {{3, 0}, {u"句子排序设置"_s, u"朗读次数"_s}, "OrderModeReadSet", range(0, 7), range(0, 7)},
        {{3, 1}, {u"句子排序设置"_s, u"间隔时间"_s}, "OrderReadTimeSet", range(0, 13), range(0, 13)},
        {{3, 2}, {u"句子排序设置"_s, u"播放速度"_s}, "OrderSpeedSet", range(0, 1), range(0, 1)},
        {{3, 4}, {u"句子排序设置"_s, u"单词顺序"_s}, "WordOrderTab", range(0, 1), range(0, 1)},
        {{4}, {u"右键菜单"_s}, "PlaySpeedSet", range(0, 1), range(0, 1)},
        {{5}, {u"英汉互译设置"_s}, "RSW", range(0, 2), range(0, 2)},
        {{5, 4}, {u"英汉互译设置"_s, u"播放速度"_s}, "YlSpeedSet", range(0, 1), range(0, 1)},
        {{6}, {u"听写测试设置"_s}, "LookWriteModeSet", range(0, 2), range(0, 2)},
        {{6, 4}, {u"听写测试设置"_s, u"模式选择"_s}, "PenStudySet", range(0, 1), range(0, 1)},
        {{6, 6}, {u"听写测试设置"_s, u"提示顺序"_s}, "CueOrderNum", range(0, 1), range(0, 1)},
        {{6, 10}, {u"听写测试设置"_s, u"设置过关分数"_s}, "WriteFraSet", range(0, 4), range(0, 4)},
        {{6, 15}, {u"听写测试设置"_s, u"朗读次数"_s}, "WriteModeReadSet", range(0, 7), range(0, 7)},
        {{6, 16}, {u"听写测试设置"_s, u"间隔时间"_s}, "WriteReadTimeSet", range(0, 13), range(0, 13)},
        {{6, 17}, {u"听写测试设置"_s, u"播放速度"_s}, "WriteSpeedSet", range(0, 1), range(0, 1)},
        {{6, 22}, {u"听写测试设置"_s, u"填写设置"_s}, "FillWordMode", range(0, 2), range(0, 2)},
        {{7, 0}, {u"句子回想设置"_s, u"朗读次数"_s}, "ClickModeReadSet", range(0, 7), range(0, 7)},
        {{7, 1}, {u"句子回想设置"_s, u"间隔时间"_s}, "ClickReadTimeSet", range(0, 13), range(0, 13)},
        {{7, 2}, {u"句子回想设置"_s, u"播放速度"_s}, "ClickSpeedSet", range(0, 1), range(0, 1)},
        {{7, 4}, {u"句子回想设置"_s, u"模式选择"_s}, "ClickModeNum", range(0, 2), range(0, 2)},
        {{7, 9}, {u"句子回想设置"_s, u"复读间隔"_s}, "CueReadInt", range(0, 6), range(0, 6)},
        {{8, 0}, {u"句子浏览设置"_s, u"朗读次数"_s}, "SenModeReadSet", range(0, 7), range(0, 7)},
        {{8, 1}, {u"句子浏览设置"_s, u"间隔时间"_s}, "SenReadTimeSet", range(0, 13), range(0, 13)},
        {{8, 2}, {u"句子浏览设置"_s, u"播放速度"_s}, "SenSpeedSet", range(0, 1), range(0, 1)},
        {{8, 7}, {u"句子浏览设置"_s, u"播放模式"_s}, "SenReadSet", range(0, 1), range(0, 1)},
        {{8, 8}, {u"句子浏览设置"_s, u"录音引擎"_s}, "SenRecSet", range(0, 1), range(0, 1)},
        {{9}, {u"全文模式设置"_s}, "TextStyle", range(0, 1), range(0, 1)},
        {{9, 3}, {u"全文模式设置"_s, u"生词设置"_s}, "nlf", range(3, 5), range(3, 5)},
        {{9, 4}, {u"全文模式设置"_s, u"重点句设置"_s}, "KeySenMode", range(0, 2), range(12, 14)},
        {{9, 4}, {u"全文模式设置"_s, u"重点句设置"_s}, "ShowTextMode", range(0, 1), range(0, 1)},
        {{9, 7}, {u"全文模式设置"_s, u"选择笔记本"_s}, "CurrentNoteIndex", range(0, 19), range(0, 19)},
        {{9, 22, 0}, {u"全文模式设置"_s, u"界面设置"_s, u"设置背景颜色"_s}, "BackColorSet", range(0, 2), range(0, 2)},
        {{9, 24}, {u"全文模式设置"_s, u"句子排序"_s}, "LessonOrder", {0, 1, 3, 4, 6, 7}, {0, 1, 3, 4, 6, 7}},
        {{9, 26}, {u"全文模式设置"_s, u"生词列表设置"_s}, "WordPoint", range(0, 3), range(0, 3)},
        {{9, 33, 0}, {u"全文模式设置"_s, u"语音选项"_s, u"朗读次数"_s}, "AllModeReadSet", range(0, 7), range(0, 7)},
        {{9, 33, 1}, {u"全文模式设置"_s, u"语音选项"_s, u"间隔时间"_s}, "AllReadTimeSet", range(0, 13), range(0, 13)},
        {{9, 33, 2}, {u"全文模式设置"_s, u"语音选项"_s, u"播放速度"_s}, "AllSpeedSet", range(0, 1), range(0, 1)},
        {{9, 33, 8}, {u"全文模式设置"_s, u"语音选项"_s, u"连续播放完成后"_s}, "ReadEnd", range(0, 2), range(0, 2)},
        {{10}, {u"自由拼写设置"_s}, "PenWriteModeSet", range(0, 2), range(0, 2)},
        {{10, 4}, {u"自由拼写设置"_s, u"朗读次数"_s}, "PenModeReadSet", range(0, 7), range(0, 7)},
        {{10, 5}, {u"自由拼写设置"_s, u"间隔时间"_s}, "PenReadTimeSet", range(0, 13), range(0, 13)},
        {{10, 6}, {u"自由拼写设置"_s, u"播放速度"_s}, "PenSpeedSet", range(0, 1), range(0, 1)},
        {{11, 1}, {u"单词填空设置"_s, u"播放速度"_s}, "CurrentWordSpeedSet", range(0, 1), range(0, 1)},
        {{11, 7}, {u"单词填空设置"_s, u"模式选择"_s}, "SetTheMode", range(0, 1), range(0, 1)},
        {{11, 8}, {u"单词填空设置"_s, u"填写设置"_s}, "SetTheFill", range(0, 1), range(0, 1)},
        {{12, 7, 6}, {u"单词菜单"_s, u"网络查词"_s, u"选择词典"_s}, "WordDic", range(0, 3), range(0, 3)},
        {{13, 8}, {u"视频播放设置"_s, u"播放速度"_s}, "VideoSpeedSet", range(0, 1), range(0, 1)},
        {{14}, {u"单词列表"_s}, "ClickListWord", range(0, 3), range(14, 17)},
    };

    const QList<QMenu *> menus = form2().menus();
    // The first numbers of the paths run from 0 to 14, so the size must be right before a row
    // indexes this list. The order of menus() is part of what the table fixes.
    ASSERT_EQ(menus.size(), 15);
    // Collects the entries that the rows confirm, for the reverse check after the loop. A group
    // missing from the table therefore shows up there as unexpected bullets.
    std::set<QAction *> radio;
    for (const Row &row : rows) {
        SCOPED_TRACE(row.array);
        QMenu *menu = menus[row.path[0]];
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->title(), row.captions[0]);
        // Step 0 was used to choose the top menu, so the descent begins with the second number of
        // the path.
        for (size_t step = 1; step < row.path.size(); ++step) {
            const QList<QAction *> shown = shownEntries(menu);
            // Stops before indexing past the end when a menu has become shorter than the table
            // expects.
            ASSERT_LT(row.path[step], shown.size());
            // Null when the entry opens no submenu, which is what a shifted position usually leads
            // to.
            menu = shown[row.path[step]]->menu<QMenu *>();
            ASSERT_NE(menu, nullptr) << "no submenu at step " << step;
            EXPECT_EQ(menu->title(), row.captions[int(step)]);
        }
        const QList<QAction *> shown = shownEntries(menu);
        for (size_t i = 0; i < row.indexes.size(); ++i) {
            ASSERT_LT(row.positions[i], shown.size());
            QAction *entry = shown[row.positions[i]];
            // The position gives the entry and its object name proves which one it is, so an item
            // inserted, hidden or moved above a group is noticed even if the count stays right.
            EXPECT_EQ(entry->objectName(), element(QString::fromLatin1(row.array), row.indexes[i]));
            EXPECT_TRUE(drawsBullet(entry)) << entry->objectName().toStdString();
            radio.insert(entry);
        }
    }

    // No other item of any menu draws a bullet.
    for (QAction *action : form2().findChildren<QAction *>()) {
        // findChildren also returns items in hidden places, so RightNum must draw no bullet
        // either. The same holds for elements of a listed array outside its options, such as
        // KeySenMode(4), which opens a setting and is not a choice.
        if (!radio.count(action)) {
            EXPECT_FALSE(drawsBullet(action)) << action->objectName().toStdString();
        }
    }
}

// Screen readers announce every menu entry by its caption, also after a caption changes.
TEST_F(Form2Test, EntriesAreAnnouncedByTheirCaptions)
{
    Form2 &menus = form2();
    // Changed before any accessible text is read, so the comparison in the walk runs against the
    // new caption and not the one from the set-up.
    menus.CurrentNoteIndex(0).setText(u"我的单词"_s);
    const QList<QMenu *> top = menus.menus();
    std::vector<QMenu *> pending(top.begin(), top.end());
    std::set<QString> announced;
    while (!pending.empty()) {
        QMenu *menu = pending.back();
        pending.pop_back();
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(menu);
        ASSERT_NE(face, nullptr) << menu->objectName().toStdString();
        // All actions are taken here, hidden ones and separators too, because accessible child i
        // has to belong to action i. The list from shownEntries would move the numbers apart.
        const QList<QAction *> entries = menu->actions();
        // Equal counts also guarantee that child(i) is asked only for indexes that exist.
        ASSERT_EQ(face->childCount(), entries.size()) << menu->objectName().toStdString();
        for (int i = 0; i < entries.size(); ++i) {
            if (entries[i]->isSeparator())
                continue;
            EXPECT_EQ(face->child(i)->text(QAccessible::Name), entries[i]->text())
                << entries[i]->objectName().toStdString();
            // Kept so that the end of the test can prove that the walk got down to the deep
            // submenus; a walk that stopped early would otherwise pass with nothing compared.
            announced.insert(entries[i]->objectName());
            if (QMenu *sub = entries[i]->menu<QMenu *>())
                pending.push_back(sub);
        }
    }
    for (const char *deep : {"TwoSen(1)", "WordDic(3)", "CurrentNoteIndex(0)", "ReadEnd(2)", "BackColorSet(4)"})
        EXPECT_TRUE(announced.count(QString::fromLatin1(deep))) << deep;
    // The menu itself is announced by its title, which is separate from the captions of its
    // entries.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(menus.AllModeSet)->text(QAccessible::Name), u"全文模式设置"_s);
}

// A click on a group item leaves it the only checked item of its group, a click on the
// checked item keeps it checked; marks the program sets itself are not exclusive; check
// items outside the groups keep their own marks.
TEST_F(Form2Test, RadioGroupsAreExclusiveOnlyForClicks)
{
    Form2 &menus = form2();
    const QList<QAction *> group = menus.radioGroup(u"SenModeReadSet"_s);
    ASSERT_EQ(group.size(), 8);
    // Returns all marked items of the group in order. Comparing it with a list of one shows at
    // once that this item is on and that the other seven are off.
    const auto checked = [&group] {
        QList<QAction *> on;
        for (QAction *item : group)
            if (item->isChecked())
                on.append(item);
        return on;
    };

    // trigger() emits triggered() as a learner's click does, while setChecked() does not. The
    // groups are told apart by exactly this, so the two calls cannot be swapped in this test.
    menus.SenModeReadSet(3).trigger();
    EXPECT_EQ(checked(), QList<QAction *>{&menus.SenModeReadSet(3)});
    menus.SenModeReadSet(5).trigger();
    EXPECT_EQ(checked(), QList<QAction *>{&menus.SenModeReadSet(5)});
    // A plain checkable action would switch itself off at this second click; a group item has to
    // end up checked again.
    menus.SenModeReadSet(5).trigger();
    EXPECT_EQ(checked(), QList<QAction *>{&menus.SenModeReadSet(5)});

    // The program's own marks: checking one item clears no other, clearing leaves none.
    menus.SenModeReadSet(1).setChecked(true);
    // An exclusive QActionGroup would have cleared item 5 when item 1 was checked. Here both stay
    // on, so code that sets marks itself has to clear the old one.
    EXPECT_TRUE(menus.SenModeReadSet(5).isChecked());
    EXPECT_TRUE(menus.SenModeReadSet(1).isChecked());
    menus.SenModeReadSet(1).setChecked(false);
    menus.SenModeReadSet(5).setChecked(false);
    // Having no mark is a valid state, and the option reset relies on it: it clears all eight
    // items of this group.
    EXPECT_TRUE(checked().isEmpty());
    // Puts the mark back so that the check on the other mode's menu has something that could be
    // lost.
    menus.SenModeReadSet(5).trigger();

    // Groups are separate: the same choice in another mode's menu leaves this one alone.
    menus.WriteModeReadSet(1).trigger();
    EXPECT_TRUE(menus.SenModeReadSet(5).isChecked());

    // The hidden ordering standards are no radio group: their handler sets the standard and
    // leaves only the chosen item checked.
    menus.RightNum(0).trigger();
    // Item 0 is triggered first, so that its cleared mark afterwards is the work of the handler
    // and not just its starting state.
    menus.RightNum(2).trigger();
    EXPECT_FALSE(menus.RightNum(0).isChecked());
    EXPECT_TRUE(menus.RightNum(2).isChecked());
    // The captions fall in steps from 100% for item 0 and >90% for item 1 to >50% for item 5, so
    // item 2 sets the standard to 80.
    EXPECT_EQ(m_form1.exercises().OrderRightRes, 80);
    // The plain check items are not exclusive.
    menus.CueChinese->trigger();
    menus.CueWord->trigger();
    EXPECT_TRUE(menus.CueChinese->isChecked());
    EXPECT_TRUE(menus.CueWord->isChecked());
    // A second click takes the mark away, unlike in a radio group, where the clicked item keeps
    // it.
    menus.CueChinese->trigger();
    EXPECT_FALSE(menus.CueChinese->isChecked());
}

// Through the real popup: a click on "慢速" of the play buttons' menu moves the bullet.
TEST_F(Form2Test, ClickInThePoppedUpMenuMovesTheCheck)
{
    Form2 &menus = form2();
    QMenu *menu = menus.RightMenu;
    // popup() returns at once. exec() would run a loop of its own and the test could not go on to
    // click.
    menu->popup(QPoint(100, 100));
    // The click needs a menu that has been laid out and shown, so the test waits for the window
    // before it asks for positions.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    // The rectangle is in the menu's own coordinates, which mouseClick expects too. It is invalid
    // when the action is not shown in this menu, hence the assertion before the click.
    const QRect slow = menu->actionGeometry(&menus.PlaySpeedSet(1));
    ASSERT_TRUE(slow.isValid());
    QTest::mouseClick(menu, Qt::LeftButton, {}, slow.center());
    // PlaySpeedSet(0) is the one checked by design, so the two expectations together show that the
    // mark has moved and was not merely added.
    EXPECT_TRUE(menus.PlaySpeedSet(1).isChecked());
    EXPECT_FALSE(menus.PlaySpeedSet(0).isChecked());
    // The menu may close a little after the click, so its hiding is waited for and not read at
    // once.
    EXPECT_TRUE(QTest::qWaitFor([menu] { return !menu->isVisible(); }));
}

// The notebook names file in its forms, plain code page 936 unless said otherwise; the
// set-up always ends with the notebook items in their radio group.
TEST_F(Form2Test, SetUpNamesTheNotebooks)
{
    // Five more than there are notebook items, so that one case can overflow the menu and another,
    // with mid(0, 20), can fill it exactly.
    QStringList names25;
    for (int i = 1; i <= 25; ++i)
        names25 << u"本%1"_s.arg(i);
    // The captions the set-up gives to notebooks without a name, from number `from` up to 20. Two
    // names followed by defaults(3) make 2 + 18 = 20 captions.
    const auto defaults = [](int from) {
        QStringList captions;
        for (int n = from; n <= 20; ++n)
            captions << u"第%1笔记本"_s.arg(n);
        return captions;
    };

    struct Case
    {
        const char *what;
        // nullopt leaves the folder without a names file, while an empty string writes a file of
        // zero bytes. Both have to end in the default captions.
        std::optional<QString> text; // none: no file
        // Chooses the writer: RTF or code page 936. The RTF row contains 𠀀, which code page 936
        // cannot hold.
        bool rtf;
        QStringList expected;
    };
    // The rows fix these rules. The first character is dropped whatever it is: "X英语^数学^" gives
    // "英语", and "A^数学^" leaves an empty first name. A name counts only if a caret ends it, so "物理"
    // at the end of "^英语^数学^物理" is ignored and notebook 3 keeps its default. The same goes for a
    // line break after the last caret. An empty name between two carets stays empty and is not
    // replaced by the default. Names after the twentieth are dropped.
    const std::vector<Case> cases = {
        {"no file", std::nullopt, false, defaults(1)},
        {"two names", u"^英语^数学^"_s, false, QStringList{u"英语"_s, u"数学"_s} + defaults(3)},
        {"twenty names", u"^"_s + names25.mid(0, 20).join(u'^') + u"^"_s, false, names25.mid(0, 20)},
        {"twenty-five names", u"^"_s + names25.join(u'^') + u"^"_s, false, names25.mid(0, 20)},
        {"no closing caret", u"^英语^数学^物理"_s, false, QStringList{u"英语"_s, u"数学"_s} + defaults(3)},
        {"line break after the last caret", u"^英语^数学^\r\n"_s, false, QStringList{u"英语"_s, u"数学"_s} + defaults(3)},
        {"two carets in a row", u"^^数学^"_s, false, QStringList{QString(), u"数学"_s} + defaults(3)},
        {"no opening caret", u"X英语^数学^"_s, false, QStringList{u"英语"_s, u"数学"_s} + defaults(3)},
        {"one-character first name without caret", u"A^数学^"_s, false, QStringList{QString(), u"数学"_s} + defaults(3)},
        {"a single caret", u"^"_s, false, defaults(1)},
        {"empty file", QString(), false, defaults(1)},
        {"rtf document", u"^英语^數學𠀀^"_s, true, QStringList{u"英语"_s, u"數學𠀀"_s} + defaults(3)},
    };

    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Forces the next call of form2() to build a new Form2; the old one would still show the
        // names of the case before.
        m_form2.reset();
        // Without this the cases that write no file would read the one left by the case before.
        // Removing a file that does not exist does no harm.
        QFile::remove(m_tmp.path() + u"/SETTING/BookList/我的笔记本.dat"_s);
        if (c.text) {
            if (c.rtf) {
                const QString path = m_tmp.path() + u"/SETTING/BookList/我的笔记本.dat"_s;
                QDir().mkpath(QFileInfo(path).absolutePath());
                ASSERT_TRUE(FileIo::writeRtfText(path, *c.text));
            } else {
                // An empty string encodes to no bytes, which makes the file of the "empty file"
                // case.
                writeNames(TextCodec::encodeCp936(*c.text));
            }
        }
        // This call builds Form2 and so reads the file just written; it must stay after the
        // writing.
        EXPECT_EQ(notebookCaptions(), c.expected);
        const QList<QAction *> group = form2().radioGroup(u"CurrentNoteIndex"_s);
        // The number of items is fixed at 20, whether the file gives no name, too few or too many.
        ASSERT_EQ(group.size(), 20);
        for (QAction *item : group)
            EXPECT_FALSE(item->isChecked()) << "the set-up checks no notebook";
    }
}

// The reset clears exactly its list and puts every speed menu on "常速": each checkable
// item in turn is checked, the reset runs, and the item's mark is looked at.
TEST_F(Form2Test, OptionResetClearsExactlyItsList)
{
    // The object names whose marks the reset must take away. Whatever is checkable and in neither
    // this set nor `slow` must keep its mark, so a new item in the menus is tested without being
    // listed here.
    std::set<QString> cleared;
    const auto add = [&](const QString &array, int first, int last) {
        for (int i = first; i <= last; ++i)
            cleared.insert(element(array, i));
    };
    add(u"SenReadSet"_s, 0, 1);
    // Eight of the nine menus, with all eight of their choices, are cleared; the read counts of
    // the recording menu stay.
    for (const QString &menu : readCountMenus)
        if (menu != u"RecordModeReadSet")
            add(menu, 0, 7);
    // Only the fixed pauses 0 to 8 are listed. Items 9 to 13 depend on the sentence's length and
    // are thereby expected to survive in each of these menus.
    for (const QString &menu : pauseMenus)
        if (menu != u"RecordReadTimeSet")
            add(menu, 0, 8);
    for (const char *name : {"WordMode1", "WordMode2", "CurrentWordChinese", "CurrentWordFrist", "CurrentWordEnglish",
                             "CurrentWordRead", "CurrentWordPron"})
        cleared.insert(QString::fromLatin1(name));
    // Only the two menus designed with both speeds checked lose "慢速"; the others gain
    // "常速" and keep the rest of their marks.
    std::set<QString> slow, normal;
    for (const QString &menu : speedMenus)
        normal.insert(element(menu, 0));
    // In these two menus the reset takes the mark off "慢速"; in the other eleven it only adds the
    // one on "常速".
    for (const QString &menu : {u"AllSpeedSet"_s, u"PlaySpeedSet"_s})
        slow.insert(element(menu, 1));

    Form2 &menus = form2();
    bool lookedAtAny = false;
    // One reset is run for each checkable item. The item is checked immediately before it, so the
    // outcome does not hang on what earlier rounds did to it.
    for (QAction *action : menus.findChildren<QAction *>()) {
        if (!action->isCheckable())
            continue;
        const QString name = action->objectName();
        SCOPED_TRACE(name.toStdString());
        // setChecked() sets the mark without emitting triggered(), so it does not count as a
        // learner's click and leaves the other marks of a group alone.
        action->setChecked(true);
        menus.clearOptionChecks();
        // For example SenReadTimeSet(8) must be cleared and SenReadTimeSet(9) kept; AllSpeedSet(1)
        // must be cleared and BackSpeedSet(1) kept. "常速" items are in neither set and come out
        // checked.
        const bool expected = !(cleared.count(name) || slow.count(name));
        EXPECT_EQ(action->isChecked(), expected);
        // Without this flag the test would pass with nothing compared if the search found no
        // checkable item.
        lookedAtAny = true;
    }
    EXPECT_TRUE(lookedAtAny) << "no checkable item";
    for (const QString &menu : speedMenus) {
        EXPECT_TRUE(item(element(menu, 0))->isChecked()) << menu.toStdString();
        // Reads the marks that the loop above left behind: it checked each "慢速" once, so in eleven
        // menus both speeds are now marked together. This line has to come after the loop.
        EXPECT_EQ(item(element(menu, 1))->isChecked(), !slow.count(element(menu, 1))) << menu.toStdString();
    }
    // The pause items beyond "60秒" are not the reset's: a proportional pause stays.
    menus.SenReadTimeSet(10).setChecked(true);
    menus.clearOptionChecks();
    EXPECT_TRUE(menus.SenReadTimeSet(10).isChecked());
}

// An index that a control array does not have, as a stored setting may give, changes nothing.
TEST_F(Form2Test, MissingArrayIndexChangesNothing)
{
    Form2 &menus = form2();
    menus.WordDic(2).setChecked(true);
    // WordDic has the elements 0 to 3. Calling the array with 7 still has to return something that
    // can be written to, without the write reaching a real item.
    menus.WordDic(7).setChecked(true);
    // An index below the range is treated like one above it, and a caption may be written as well
    // as a mark.
    menus.WordDic(-1).setText(u"x"_s);
    // at() is the way to ask whether an element exists: it returns null for a missing one, where
    // the call operator hides the difference.
    EXPECT_EQ(menus.WordDic.at(7), nullptr);
    // The item checked first is still marked, so the write to index 7 did not act as a choice
    // within the group.
    EXPECT_TRUE(menus.WordDic(2).isChecked());
    // Neither the array nor its radio group has grown, so a missing index creates no element on
    // demand.
    EXPECT_EQ(menus.WordDic.count(), 4);
    EXPECT_EQ(menus.radioGroup(u"WordDic"_s).size(), 4);
}
