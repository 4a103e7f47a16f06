// Form4: its menus and its load.
#include "words/form4.h"

#include "video/video.h"

#include "app/form1.h"
#include "words/words.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace {

// Builds three popup menus and registers their actions in menu arrays by index, so that other code
// can reach an item by its number. The two score menus share the captions returned here, and their
// items become radio items when Form_Load passes each one through its setter to makeRadio. The
// video items instead forward their index to the video object. The constructor must fill the menus
// before it calls Form_Load, which looks the items up by index and position.
const QStringList &displayModeCaptions()
{
    static const QStringList captions = {
        QStringLiteral("显示模式1：分数列表（本册每课和每次成绩）"),
        QStringLiteral("显示模式2：柱形图（本册每课最近一次成绩）"),
        QStringLiteral("显示模式3：柱形图（当前课每一次成绩）"),
    };
    return captions;
}

QAction *addItem(QMenu *menu, MenuArray &array, int index, const QString &caption, bool checkable)
{
    QAction *item = menu->addAction(caption);
    item->setObjectName(QStringLiteral("%1(%2)").arg(array.name()).arg(index));
    item->setCheckable(checkable);
    array.add(index, item);
    return item;
}

// The radio look: one exclusive group per submenu, which may also have none checked.
void makeRadio(QMenu *menu, QAction &item)
{
    // The group is a child of the menu, so the first item creates it and the later ones find it
    // and join.
    auto *group = menu->findChild<QActionGroup *>();
    if (!group) {
        group = new QActionGroup(menu);
        group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    }
    group->addAction(&item);
}

} // namespace

Form4::Form4(Form1 &main)
    : main(main)
{
    setObjectName(QStringLiteral("Form4"));
    ModeWin = new QMenu(QStringLiteral("单项成绩"), this);
    ModeWin->setObjectName(QStringLiteral("ModeWin"));
    TestList = new QMenu(QStringLiteral("考试成绩"), this);
    TestList->setObjectName(QStringLiteral("TestList"));
    VideoWin = new QMenu(QStringLiteral("视频窗口"), this);
    VideoWin->setObjectName(QStringLiteral("VideoWin"));
    for (int i = 0; i < 3; ++i) {
        addItem(ModeWin, StudyWin, i, displayModeCaptions()[i], true);
        addItem(TestList, BookStudyList, i, displayModeCaptions()[i], true);
    }
    addItem(VideoWin, VideoSize, 0, QStringLiteral("放大视频"), false);
    addItem(VideoWin, VideoSize, 1, QStringLiteral("缩小视频"), false);
    // The separator takes index 2 in the array, which keeps the closing item at 3, equal to its
    // place in the menu.
    QAction *separator = VideoWin->addSeparator();
    separator->setObjectName(QStringLiteral("VideoSize(2)"));
    VideoSize.add(2, separator);
    addItem(VideoWin, VideoSize, 3, QStringLiteral("关闭视频"), false);
    // Index 2 is left out because a separator is not clicked. Inside the lambda this->main names
    // the member, as the constructor's parameter has the same name and is not captured.
    for (int i : {0, 1, 3})
        connect(&VideoSize(i), &QAction::triggered, this, [this, i] { this->main.video().VideoSize_Click(i); });
    Form_Load();
}

Form4::~Form4() = default;

void Form4::Form_Load()
{
    lists = WordLists::read();
    // The dictionary (megabytes of text) is decoded and indexed beside the rest of the
    // start-up; the first look-up, at the first sentence shown, takes it over.
    main.words().WordData.loadInBackground(WordLists::dictionaryPath());
    for (int i = 0; i < 3; ++i)
        SetTestListRadio(BookStudyList(i), i);
    for (int i = 0; i < 3; ++i)
        SetModeWinRadio(StudyWin(i), i);
}

void Form4::SetModeWinRadio(QAction &item, int position)
{
    // Only the item that really stands at this position is grouped. A position outside the menu
    // gives a null pointer from value(), so the call then does nothing.
    if (ModeWin->actions().value(position) == &item)
        makeRadio(ModeWin, item);
}

void Form4::SetTestListRadio(QAction &item, int position)
{
    // The same position check as in SetModeWinRadio, on the other menu and therefore with a group
    // of its own.
    if (TestList->actions().value(position) == &item)
        makeRadio(TestList, item);
}
