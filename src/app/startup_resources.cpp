// The start-up's first steps: resources, start values, the settings file, the sentence
// order, the start counter, the score-display menus and the font search.
#include "app/file_problems.h"
#include "app/form1.h"
#include "app/settings_reads.h"
#include "app/startup_dates.h"
#include "app/startup_steps.h"
#include "app/window_icon.h"
#include "exercises/exercises.h"
#include "exercises/free_spelling.h"
#include "fulltext/fulltext.h"
#include "fulltext/sentence_order_keys.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "library/book_tree_view.h"
#include "platform/file_io.h"
#include "platform/program_folder.h"
#include "reference/reference.h"
#include "video/video.h"
#include "words/form4.h"

#include <QAction>
#include <QIcon>
#include <QLabel>

namespace {

// The film books of the built-in library, as the video-book test looks them up.
const char16_t *const FilmTitles[] = {
    u"海边的灯塔", u"开往午夜的列车", u"追风的少年", u"星际归途", u"雨中的约定",
    u"小镇面包师", u"冰原奇遇记", u"最后的舞会", u"老爷车之旅", u"远山来信",
    u"河畔的书店", u"纸飞机之夏", u"沙漠里的玫瑰", u"霓虹灯下的街角", u"北方的初雪",
    u"蓝色的港湾", u"时间旅人日记", u"森林守护者", u"归乡之路", u"夏日大冒险",
    u"琴声悠扬的夜", u"机器人朋友", u"屋顶上的花园", u"第七个夏天", u"寻找北极星",
    u"高塔上的灯", u"港口的早晨", u"风中的风筝", u"勇敢的小熊", u"星光剧院",
};

QString movieNames()
{
    QString names;
    for (const char16_t *title : FilmTitles)
        names += QStringLiteral("[电影]") + QString::fromUtf16(title) + u' ';
    return names;
}

} // namespace

QString Startup::iconPath()
{
    return ProgramPath(u"\\Bitmap\\logo.ico").path();
}

void Startup::loadResources(Form1 &main)
{
    // 1. Wheel messages reach the widget under the pointer in Qt; the views that scroll by
    //    the wheel take them there (nothing to hook).
    // 2. Window icon, picture zoom, today's date, the film titles.
    // The icon's pictures were read while the window was built (Form1's constructor).
    if (const QIcon logo = WindowIcon::take(Startup::iconPath()); !logo.isNull())
        main.setWindowIcon(logo);
    main.reference().PictureZoomIndex = 1;
    main.CurrentTime = StartupDates::today();
    main.video().MovieName = movieNames();
    main.LastDate = StartupDates::lastDateText(main.CurrentTime);
    // The icon pictures are loaded where their controls are made: the word list's, the
    // sentence rows' speaker and word browse's reading icon with them; the pointers of
    // word browse and free spelling here, into their panels once those are made.
    const std::pair<int, QWidget *StudyPanels::*> pointers[] = {{31, &StudyPanels::VoiceModePicture},
                                                                 {14, &StudyPanels::BackModePicture}};
    for (const auto &[index, panel] : pointers)
        main.lesson().panels().whenIconMade(index, [&main, panel](QLabel &icon) {
            icon.setParent(main.lesson().panels().*panel);
            const QPixmap picture(ProgramFolder::path(u"\\Bitmap\\Point.gif"));
            if (!picture.isNull()) {
                icon.setPixmap(picture);
                icon.adjustSize();
            }
        });
    // 3. The scale was measured when the window was made; Qt keeps the controls at their
    //    size in pixels on any resolution.
    // 4. Start values and the study tallies.
    main.NoteReadSen = true;
    main.LastWordCount = 0;
    main.LastSenCount = 0;
    main.OpenData();
}

void Startup::setStartValues(Form1 &main)
{
    // 5. The typing boxes have no standard context menu; they are made so when the
    //    panels are built.
    // 6. The flags of the new-word marking and of the dictation prompts.
    main.SenSetWord = false;
    main.AllSetWord = false;
    // 7. BackCaption with the given-words flag clear: the free spelling's panel takes it
    //    when it is made.
    // 8. The option menus start clear; Form2 loads here.
    main.mlt();
    // 9. Start size.
    main.resize(main.tw(12255 * main.DpiRatio), main.tw(9115 * main.DpiRatio));
    // 10. Display switches.
    main.exercises().WriteEnglishCheck = 0;
    main.exercises().WriteChineseCheck = 1;
    main.fulltext().AllChineseCheck = QStringLiteral("1");
    main.fulltext().SenChineseCheck = 1;
    // 11. The recorder opens its file when it records (nothing is held open at start).
    // 12. The panels' background colours come with the panels.
}

void Startup::loadSettings(Form1 &main)
{
    // 13. The settings file into SetRichTextBox, fields it lacks taken from a first start,
    //     then the slots.
    bool read = false;
    const QString text = FileIo::readText(ProgramFolder::path(u"\\SETTING\\SetFile.dat"), &read);
    const SettingsText defaults = SettingsText::readDefaults();
    if (read && FileProblems::hasBinaryJunk(text)) {
        main.SetRichTextBox = SettingsText::parse(QString(), defaults);
        main.addStartupProblem(FileProblems::settingsMessage());
    } else {
        main.SetRichTextBox = SettingsText::parse(read ? text : QString(), defaults);
        if (read && !main.SetRichTextBox.missingFields().isEmpty())
            main.addStartupProblem(FileProblems::settingsMessage());
    }
    main.wtl();
    main.Field48 = field(main, SettingsField::Reserved48);
    // The options an exam saved when it began stay with the exam across a restart.
    main.Label1(387).setText(main.Slots.TM(Slot::ExamSavedOptions));
}

void Form1::wtl()
{
    Slots.wtl(SetRichTextBox);
}

void Startup::restoreSentenceOrder(Form1 &main)
{
    // 14. om from the item of Form2.LessonOrder in TM57 (items 2 and 5 are separators).
    if (const std::optional<int> om = SentenceOrder::orderOfCode(main.Slots.TM(Slot::SentenceOrder)))
        main.fulltext().om = *om;
}

void Startup::countStart(Form1 &main)
{
    // 15. This start counts too.
    main.StartCount = SettingsRead::number(field(main, SettingsField::StartCount)) + 1;
}

void Startup::restoreScoreDisplayMenus(Form1 &main)
{
    // 16. The display modes of the two score tables; Form4 loads at the first of them.
    for (int i = 0; i < 3; ++i) {
        const QString index = QString::number(i);
        if (main.Slots.TM(Slot::ExamTableDisplay) == index)
            main.form4().BookStudyList(i).setChecked(true);
        if (main.Slots.TM(Slot::ScoreTableDisplay) == index)
            main.form4().StudyWin(i).setChecked(true);
    }
}

void Startup::searchFonts(Form1 &main)
{
    // 18. Whether "微软雅黑" is installed decides the interface font and, on the first
    //     start, the Chinese fonts of the views.
    main.WinOrder = 0;
    main.YaHeiFont = false;
    main.AllYaHei = main.SenYaHei = main.MiniYaHei = false;
    if (BookTreeView::yaheiInstalled()) {
        main.WinOrder = 1;
        main.YaHeiFont = true;
    }
    Startup::loadHiddenWindows(main);
    if (main.WinOrder == 1)
        main.TreeView1->setYaheiFont();
    const QString yahei = QStringLiteral("微软雅黑");
    main.AllYaHei = field(main, SettingsField::AllChineseLabelFontName) == yahei;
    main.SenYaHei = field(main, SettingsField::SenChineseLabelFontName) == yahei;
    main.MiniYaHei = field(main, SettingsField::MiniChineseTextLabelFontName) == yahei;
    if (main.WinOrder == 1 && main.StartCount == 1)
        main.AllYaHei = main.SenYaHei = main.MiniYaHei = true;
}
