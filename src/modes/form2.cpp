// Form2: the popup-menu host; its set-up and the option-menu reset.
#include "modes/form2.h"
#include "modes/command_bar.h"
#include "modes/hint_keys.h"
#include "modes/key_focus.h"
#include "modes/key_shortcuts.h"
#include "modes/link_labels.h"
#include "modes/mode_switch.h"

#include "data/book_kinds.h"
#include "data/book_list.h"
#include "platform/file_io.h"
#include "platform/program_folder.h"

#include <QAction>
#include <QMenu>

#include <initializer_list>

using namespace Qt::StringLiterals;

Form2::Form2(Form1 &main)
    : QWidget(nullptr)
    , main(main)
{
    setObjectName(u"Form2"_s);
    setWindowTitle(u"Form2"_s);
    buildStudyMenus();
    buildFullTextMenu();
    buildOtherMenus();
    Form_Load();
    modeSwitch();
    m_focus = std::make_unique<KeyFocus>(main);
    m_hints = std::make_unique<HintKeys>(main);
    m_keys = std::make_unique<KeyShortcuts>(main);
    m_commandBar = std::make_unique<CommandBar>(main);
    m_links = std::make_unique<LinkLabels>(main);
}

Form2::~Form2() = default;

void Form2::SetFoc()
{
    if (m_focus)
        m_focus->SetFoc();
}

QList<QMenu *> Form2::menus() const
{
    return {RecordSet,  MiniSet,    BackSet,    OrderSet,           RightMenu,
            Yl,         WriteSet,   ClickSet,   SenModeSet,         AllModeSet,
            PenModeSet, CurrentWordModeSet,     WordMenu,           VideoModeSet, WordListSet};
}

void Form2::Form_Load()
{
    nameNotebooks();
    applyRadioLook();
}

// The notebook names are the lesson titles of the notebook book: "^" before each name and
// one more "^" after the last. Name k becomes the caption of CurrentNoteIndex(k - 1); items
// after the last name keep "第<n>笔记本". Reading stops at a missing file, at a name
// without its closing "^" (that name is not taken) and after the twentieth name.
void Form2::nameNotebooks()
{
    bool ok = false;
    const QString text = FileIo::readText(BookList::location(BookKinds::Notebook.toString()).path(), &ok);
    if (!ok)
        return;
    const qsizetype length = text.size();
    // The first character stands for the opening "^", whatever it is.
    qsizetype start = 1;
    for (int k = 0; k < CurrentNoteIndex.count(); ++k) {
        const qsizetype caret = text.indexOf(u'^', start);
        if (caret < 0)
            return;
        CurrentNoteIndex(k).setText(text.mid(start, caret - start));
        start = caret + 1;
        if (start >= length)
            return;
    }
}

// The option groups with the radio look, menu by menu.
void Form2::applyRadioLook()
{
    struct Group
    {
        MenuArray *array;
        std::initializer_list<int> only; // empty: every item of the array
    };
    const Group groups[] = {
        // RecordSet
        {&WordLate, {}}, {&WordReadNumSet, {}}, {&WordIntTimeSet, {}}, {&RecordModeReadSet, {}},
        {&RecordReadTimeSet, {}}, {&RecordSpeedSet, {}}, {&RecordModeSet, {}},
        // MiniSet
        {&LessonReturnSet, {}}, {&MiniModeReadSet, {}}, {&MiniReadTimeSet, {}}, {&MiniSpeedSet, {}},
        // BackSet
        {&BackWriteModeSet, {}}, {&BackTestSet, {}}, {&BackOrderNum, {}}, {&SetPass, {}},
        {&BackModeReadSet, {}}, {&BackReadTimeSet, {}}, {&BackSpeedSet, {}},
        // OrderSet (RightNum keeps the plain look)
        {&OrderModeReadSet, {}}, {&OrderReadTimeSet, {}}, {&OrderSpeedSet, {}}, {&WordOrderTab, {}},
        // RightMenu, Yl
        {&PlaySpeedSet, {}}, {&RSW, {}}, {&YlSpeedSet, {}},
        // WriteSet
        {&LookWriteModeSet, {}}, {&PenStudySet, {}}, {&CueOrderNum, {}}, {&WriteFraSet, {}},
        {&WriteModeReadSet, {}}, {&WriteReadTimeSet, {}}, {&WriteSpeedSet, {}}, {&FillWordMode, {}},
        // ClickSet
        {&ClickModeReadSet, {}}, {&ClickReadTimeSet, {}}, {&ClickSpeedSet, {}}, {&ClickModeNum, {}},
        {&CueReadInt, {}},
        // SenModeSet
        {&SenModeReadSet, {}}, {&SenReadTimeSet, {}}, {&SenSpeedSet, {}}, {&SenReadSet, {}}, {&SenRecSet, {}},
        // AllModeSet
        {&TextStyle, {0, 1}}, {&nlf, {3, 4, 5}}, {&KeySenMode, {0, 1, 2}}, {&ShowTextMode, {0, 1}},
        {&CurrentNoteIndex, {}}, {&BackColorSet, {0, 1, 2}}, {&LessonOrder, {0, 1, 3, 4, 6, 7}},
        {&WordPoint, {}}, {&AllModeReadSet, {}}, {&AllReadTimeSet, {}}, {&AllSpeedSet, {}}, {&ReadEnd, {}},
        // PenModeSet
        {&PenWriteModeSet, {}}, {&PenModeReadSet, {}}, {&PenReadTimeSet, {}}, {&PenSpeedSet, {}},
        // CurrentWordModeSet
        {&CurrentWordSpeedSet, {}}, {&SetTheMode, {}}, {&SetTheFill, {}},
        // WordMenu, VideoModeSet, WordListSet
        {&WordDic, {}}, {&VideoSpeedSet, {}}, {&ClickListWord, {}},
    };
    for (const Group &group : groups) {
        if (group.only.size() == 0)
            group.array->forEach([&](int, QAction &item) { SetMenuRadioStyle(group.array->name(), item); });
        else
            for (int index : group.only)
                SetMenuRadioStyle(group.array->name(), (*group.array)(index));
    }
}

void Form2::SetMenuRadioStyle(const QString &group, QAction &item)
{
    QList<QAction *> &members = m_radioGroups[group];
    if (members.contains(&item))
        return;
    members.append(&item);
    // The menus draw a bullet for an item of a group (form2_builder.cpp); joining the
    // group changes neither the caption nor the check mark.
    m_groupOf.insert(&item, group);
}

QList<QAction *> Form2::radioGroup(const QString &group) const
{
    return m_radioGroups.value(group);
}

void Form2::optionClicked(QAction &item)
{
    const QString group = m_groupOf.value(&item);
    if (group.isEmpty())
        return;
    for (QAction *member : m_radioGroups.value(group))
        member->setChecked(member == &item);
}

void Form2::clearOptionChecks()
{
    const auto clear = [](MenuArray &array, int first, int last) {
        for (int i = first; i <= last; ++i)
            array(i).setChecked(false);
    };
    clear(SenReadSet, 0, 1);
    clear(SenModeReadSet, 0, 7);
    clear(SenReadTimeSet, 0, 8);
    WordMode1->setChecked(false);
    WordMode2->setChecked(false);
    clear(WriteModeReadSet, 0, 7);
    clear(WriteReadTimeSet, 0, 8);
    clear(AllModeReadSet, 0, 7);
    clear(AllReadTimeSet, 0, 8);
    clear(ClickModeReadSet, 0, 7);
    clear(ClickReadTimeSet, 0, 8);
    clear(PenModeReadSet, 0, 7);
    clear(PenReadTimeSet, 0, 8);
    clear(OrderModeReadSet, 0, 7);
    clear(OrderReadTimeSet, 0, 8);
    clear(BackModeReadSet, 0, 7);
    clear(BackReadTimeSet, 0, 8);
    clear(MiniModeReadSet, 0, 7);
    clear(MiniReadTimeSet, 0, 8);
    CurrentWordChinese->setChecked(false);
    CurrentWordFrist->setChecked(false);
    CurrentWordEnglish->setChecked(false);
    CurrentWordRead->setChecked(false);
    CurrentWordPron->setChecked(false);

    // Every start plays at normal speed. The first two menus were designed with both items
    // checked and lose "慢速"; the others, designed with none, gain "常速".
    for (MenuArray *speeds : {&AllSpeedSet, &PlaySpeedSet}) {
        (*speeds)(1).setChecked(false);
        (*speeds)(0).setChecked(true);
    }
    for (MenuArray *speeds : {&RecordSpeedSet, &BackSpeedSet, &OrderSpeedSet, &MiniSpeedSet, &ClickSpeedSet,
                              &PenSpeedSet, &WriteSpeedSet, &CurrentWordSpeedSet, &YlSpeedSet, &SenSpeedSet,
                              &VideoSpeedSet})
        (*speeds)(0).setChecked(true);
}
