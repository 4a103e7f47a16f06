// Form2's menus are made the first time they are reached, long after the program has set
// captions, marks, visibility and enabled states on their entries. A menu made late must
// show what a menu made with the window shows after the same changes: every menu, entry by
// entry, down to the deepest submenu, and on the screen when it pops up.
#include "app/form1.h"
#include "../data/data_folder_fixture.h"
#include "modes/form2.h"
#include "modes/form2_builder.h"
#include "platform/program_folder.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// What the program does to the entries before any menu is opened, as its start-up and
// handlers do: captions of items and submenu entries, marks (also by a click, which moves
// the mark of an option group), hidden items, separators and submenus, disabled entries,
// at every depth.
struct Change
{
    const char *name;
    std::function<void(QAction &)> apply;
};
const std::vector<Change> &changes()
{
    static const std::vector<Change> table = {
        {"CurrentNoteIndex(0)", [](QAction &a) { a.setText(u"我的单词"_s); }},
        {"CurrentNoteIndex(2)", [](QAction &a) { a.setChecked(true); }},
        {"SetKeySen", [](QAction &a) { a.setText(u"取消当前句为重点句"_s); }},
        {"wmd", [](QAction &a) { a.setText(u"重点句选项"_s); }},
        {"KeySenMode(0)", [](QAction &a) { a.setVisible(false); }},
        {"KeySenMode(2)", [](QAction &a) { a.setVisible(false); }},
        {"KeySenMode(3)", [](QAction &a) { a.setVisible(false); }},
        {"WordStudyMode", [](QAction &a) { a.setEnabled(false); }},
        {"CloseWordList", [](QAction &a) { a.setText(u"显示生词列表"_s); }},
        {"PlayRate", [](QAction &a) { a.setVisible(false); }},
        {"AllSpeedSet(0)", [](QAction &a) { a.setChecked(false); }},
        {"AllSpeedSet(1)", [](QAction &a) { a.setChecked(true); }},
        {"LessonOrder(3)", [](QAction &a) { a.setChecked(true); }},
        {"TwoSen(1)", [](QAction &a) { a.setEnabled(false); }},
        {"SelfBook", [](QAction &a) { a.setVisible(false); }},
        {"ytg(5)", [](QAction &a) { a.setVisible(false); }},
        {"ModeSelect", [](QAction &a) { a.setVisible(true); }},
        {"WordMode1", [](QAction &a) { a.setChecked(true); }},
        {"WriteSetList(0)", [](QAction &a) { a.setVisible(false); }},
        {"OrderRightSet(2)", [](QAction &a) { a.setVisible(false); }},
        {"SenModeReadSet(3)", [](QAction &a) { a.trigger(); }},
        {"SenModeReadSet(5)", [](QAction &a) { a.trigger(); }},
        {"CueChinese", [](QAction &a) { a.trigger(); }},
        {"WordDic(2)", [](QAction &a) { a.setChecked(true); }},
        {"VideoSetEnglish", [](QAction &a) { a.setText(u"隐藏中文字幕"_s); }},
        {"ListDelWord", [](QAction &a) { a.setEnabled(false); }},
    };
    return table;
}

bool drawsBullet(const QMenu &menu, const QAction *action)
{
    const auto *options = dynamic_cast<const OptionMenu *>(&menu);
    return options && options->drawsBullet(action);
}

// A menu as the learner and the screen readers meet it, one line per entry, submenus
// indented under their entry.
QStringList describe(const QMenu &menu, const QString &indent = QString())
{
    QStringList lines{indent + menu.objectName() + u" \""_s + menu.title() + u'"'};
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(const_cast<QMenu *>(&menu));
    const QList<QAction *> entries = menu.actions();
    if (!face || face->childCount() != entries.size())
        lines << indent + u"  accessible children do not match the entries"_s;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QAction *a = entries[i];
        QString line = indent + u"  "_s + a->objectName() + u" \""_s + a->text() + u'"';
        line += a->isSeparator() ? u" separator"_s : QString();
        line += a->isVisible() ? QString() : u" hidden"_s;
        line += a->isEnabled() ? QString() : u" disabled"_s;
        line += a->isCheckable() ? (a->isChecked() ? u" [x]"_s : u" [ ]"_s) : QString();
        line += drawsBullet(menu, a) ? u" bullet"_s : QString();
        if (face && i < face->childCount() && !a->isSeparator())
            line += u" announced \""_s + face->child(int(i))->text(QAccessible::Name) + u'"';
        lines << line;
        if (const QMenu *sub = a->menu<QMenu *>()) {
            if (sub->menuAction() != a)
                lines << indent + u"  the submenu stands for another entry"_s;
            lines << describe(*sub, indent + u"    "_s);
        }
    }
    return lines;
}

QStringList describe(const Form2 &menus)
{
    QStringList lines;
    for (const QMenu *menu : menus.menus())
        lines << describe(*menu);
    return lines;
}

void applyChanges(Form2 &menus)
{
    for (const Change &change : changes()) {
        QAction *action = menus.findChild<QAction *>(QString::fromLatin1(change.name));
        ASSERT_NE(action, nullptr) << change.name;
        change.apply(*action);
    }
}

} // namespace

class Form2LateMenusTest : public DataFolderTest
{
protected:
    Form1 m_form1;
};

// The same changes before and after the menus are made give the same menus; the first
// reach of a menu may be its popup, a walk over its entries, or the list of all menus.
TEST_F(Form2LateMenusTest, AMenuMadeLateShowsWhatTheProgramSetBefore)
{
    QStringList early;
    {
        Form2 menus(m_form1);
        describe(menus); // every menu made before the changes
        applyChanges(menus);
        early = describe(menus);
    }

    // The window makes no menu: the changes below meet entries only.
    Form2 menus(m_form1);
    EXPECT_FALSE(menus.AllModeSet.isMade());
    EXPECT_FALSE(menus.WriteSet.isMade());
    applyChanges(menus);
    ASSERT_FALSE(menus.AllModeSet.isMade()) << "a change reached the menu itself";

    // The full-text menu first reached by its popup, then its notebook submenu opened from
    // the keyboard: the changed caption and mark are on the screen.
    QMenu *full = menus.AllModeSet;
    full->popup(QPoint(100, 100));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(full));
    QAction *notes = menus.SelectNote;
    ASSERT_TRUE(full->actionGeometry(notes).isValid());
    EXPECT_FALSE(full->actionGeometry(menus.SelfBook).isValid()) << "a hidden submenu takes no place";
    full->setActiveAction(notes);
    QTest::keyClick(full, Qt::Key_Right);
    QMenu *notebooks = notes->menu<QMenu *>();
    ASSERT_NE(notebooks, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([notebooks] { return notebooks->isVisible(); }));
    EXPECT_TRUE(notebooks->actionGeometry(&menus.CurrentNoteIndex(0)).isValid());
    EXPECT_EQ(notebooks->title(), u"选择笔记本"_s);
    EXPECT_EQ(menus.CurrentNoteIndex(0).text(), u"我的单词"_s);
    EXPECT_TRUE(menus.CurrentNoteIndex(2).isChecked());
    notebooks->hide();
    full->hide();

    // The dictation menu first reached by a walk over its entries, without a popup.
    EXPECT_FALSE(menus.WriteSet->actions().isEmpty());

    // Compared as text, so that a difference is shown line by line.
    EXPECT_EQ(describe(menus).join(u'\n').toStdString(), early.join(u'\n').toStdString());
}
