// Next and previous lesson, the lesson-end captions and adding the open lesson to the
// favourites.
#include "library/book_library.h"

#include "app/form1.h"
#include "fulltext/fulltext.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "library/book_tree_view.h"
#include "library/favourites.h"
#include "modes/form2.h"
#include "platform/image_button.h"
#include "video/video.h"
#include "words/words.h"

#include <QAction>
#include <QLabel>

namespace {

// The lesson nodes of the book that node n belongs to, in lesson order.
QList<int> lessonNodes(const BookTreeModel &tree, int n)
{
    const int book = tree.bookOf(n);
    return book ? tree.node(book).children : QList<int>();
}

// The steps of next and previous lesson once the node is selected: the lesson's numbers
// from the node, sentence 1, and the lesson loaded, in word fill-in under the cover that
// hides the panel until its new word is shown. Returns the cover, still shown then.
QWidget &loadSteppedLesson(Form1 &main)
{
    main.bookTree().TreeToNum();
    main.SavedSen = 1;
    main.StartSen = 1;
    QWidget &cover = main.Picture7(14);
    if (main.mode() == StudyMode::SentenceFillIn)
        cover.show();
    main.LoadData();
    return cover;
}

} // namespace

void BookLibrary::IntoNextLesson()
{
    if (examMode()) {
        showMessage(QStringLiteral("考试模式中不能进入下一课"), false, main.windowTitle());
        return;
    }
    // A note still being typed goes to its own lesson before another one opens.
    main.fulltext().keepTypedNote();
    ++main.LessonIndex;
    msr();
}

void BookLibrary::msr()
{
    // The book's own lesson nodes decide the wrap: past the last one the step goes back
    // to lesson 1 of the same book, whatever the book list holds beyond them.
    const QList<int> lessons = lessonNodes(main.bookTree(), main.NodeIndex);
    if (main.LessonIndex >= 1 && main.LessonIndex <= lessons.size())
        main.NodeIndex = lessons.at(main.LessonIndex - 1);
    else if (!lessons.isEmpty())
        main.NodeIndex = lessons.first();
    selectNode(main.NodeIndex);
    QWidget &cover = loadSteppedLesson(main);
    main.SetFocusTimer.setEnabled(true);
    if (main.mode() == StudyMode::WordBrowse || main.mode() == StudyMode::SentenceFillIn) {
        Words &words = main.words();
        if (words.CurrentWordIndex == 0 && words.WordCountLabel > 0) {
            cover.show();
            words.Command1_Click();
        }
    }
    // The fill-in panel is uncovered once the new lesson (and its first word) is shown.
    cover.hide();
    if (main.mode() == StudyMode::WriteWhatYouHear) {
        if (QWidget *panel = main.lesson().panels().WriteModePicture)
            panel->setFocus();
        main.form2().SetFoc();
    }
}

void BookLibrary::IntoBackLesson()
{
    main.fulltext().keepTypedNote();
    --main.LessonIndex;
    if (main.LessonIndex <= 0) {
        main.LessonIndex = 1;
        showMessage(QStringLiteral("当前已经是第1课"), true, QStringLiteral("提示"));
        return;
    }
    const QList<int> lessons = lessonNodes(main.bookTree(), main.NodeIndex);
    main.NodeIndex = main.LessonIndex <= lessons.size() ? lessons.at(main.LessonIndex - 1)
                                                        : main.NodeIndex - 1;
    selectNode(main.NodeIndex);
    loadSteppedLesson(main).hide();
    main.SetFocusTimer.setEnabled(true);
}

bool BookLibrary::autoNextLesson() const
{
    const QAction *item = main.form2().AutoNextLesson;
    return item && item->isChecked();
}

namespace {

// The lesson-end buttons of the panels, by their names in the panels' design; the last
// one is word browse's, which names the first word.
constexpr const char *LessonEndButtons[] = {"SenBegainCommand",    "WriteCommand(0)",     "WriteModeCommand(3)",
                                            "WordBegainCommand",   "OrderModeCommand(0)", "BackModeCommand(0)",
                                            "VoiceModeCommand(0)"};

} // namespace

void BookLibrary::setEndCaptions(StudyMode mode)
{
    if (LessonEndCaption.isEmpty())
        return; // before the setting is read the buttons keep their design captions
    StudyPanels &panels = main.lesson().panels();
    for (const char *name : LessonEndButtons) {
        const QString control = QString::fromLatin1(name);
        if (StudyPanels::panelOf(control) != mode)
            continue;
        const bool word = control == QLatin1String("VoiceModeCommand(0)");
        panels.button(control).setCaption(word ? WordLessonEndCaption : LessonEndCaption);
    }
}

void BookLibrary::wireEndCaptions()
{
    // A panel made later takes the captions as they stand then.
    StudyPanels &panels = main.lesson().panels();
    QList<StudyMode> modes;
    for (const char *name : LessonEndButtons) {
        const StudyMode mode = StudyPanels::panelOf(QString::fromLatin1(name));
        if (!modes.contains(mode) && !panels.built(mode))
            panels.onBuild(mode, [this, mode] { setEndCaptions(mode); });
        modes.append(mode);
    }
}

void BookLibrary::CommandCaption()
{
    const bool next = autoNextLesson();
    const QString nextLesson = QStringLiteral("进入下一课");
    SenEndText = next ? nextLesson : QStringLiteral("返回首句");
    WordEndText = next ? nextLesson : QStringLiteral("返回首词");
    LessonEndCaption = next ? QStringLiteral("下一课") : QStringLiteral("首句");
    WordLessonEndCaption = next ? QStringLiteral("下一课") : QStringLiteral("首词");
    // The panels made now; the others take the captions when they are made.
    StudyPanels &panels = main.lesson().panels();
    for (StudyMode mode : StudyModes)
        if (panels.built(mode))
            setEndCaptions(mode);

    // The tips that tell how to get back to the first sentence are on screen only while
    // the lesson-end buttons lead to the next lesson.
    const double r = main.DpiRatio;
    if (panels.fillsPicture7(17)) {
        QWidget &tip = main.Picture7(17);
        tip.move(tip.x(), main.tw((next ? 2085 : -3085) * r));
    }
    if (!panels.fillsPicture7(15))
        return;
    QWidget &videoTip = main.Picture7(15);
    if (next) {
        QLabel &hint = main.Label1(131);
        hint.setText(QStringLiteral("继续点击将进入下一课，点击“■”返回首句"));
        hint.adjustSize();
        // The video panel's first-sentence button (once the panel is wired), through its
        // bar and its panel.
        int left = 0;
        for (const QWidget *w : {static_cast<const QWidget *>(main.video().VideoBegainCommand),
                                 static_cast<const QWidget *>(panels.built(StudyMode::VideoPlay) ? panels.Picture4() : nullptr), static_cast<const QWidget *>(panels.VideoModePicture)})
            if (w)
                left += w->x();
        videoTip.move(left, videoTip.y());
        videoTip.resize(hint.width() + main.tw(140 * r), videoTip.height());
    } else {
        videoTip.move(main.tw(-4160 * r), videoTip.y());
    }
}

void BookLibrary::LessonSave()
{
    const QString title = main.Label1(13).text();
    QString error;
    const Favourites::AddResult result = Favourites::add(main.CurrentBook, title, main.NodeIndex, &error);
    if (result == Favourites::AddResult::AlreadyPresent)
        showMessage(QStringLiteral("当前课文在收藏夹中已存在"), true, QStringLiteral("提示"));
    else if (result == Favourites::AddResult::Added)
        showMessage(QStringLiteral("已将当前课文导入到收藏夹"), true, QStringLiteral("提示"));
    else
        showMessage(QStringLiteral("无法保存收藏夹：%1").arg(error), false, QStringLiteral("提示"));
}
