// The lesson word list on a real main window over a copy of the demo program folder: the
// rows built from a lesson with new-word marks and a dictionary of our own, shown below the
// full text; clicks on the rows through the mouse; the study sub-modes through both menus;
// the removal of a word writing the lesson file, also from the key-sentence view; the tip
// panel with the word's sentence.
#include "app/form1.h"
#include "data/lesson_file.h"
#include "data/settings_fields.h"
#include "data/settings_file.h"
#include "data/sentence_record.h"
#include "exercises/exercises.h"
#include "exercises/fill_in.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/menu_array.h"
#include "modes/mode_switch.h"
#include "platform/file_io.h"
#include "platform/program_folder.h"
#include "platform/text_codec.h"
#include "playback/playback.h"
#include "wordlist/word_list.h"
#include "words/words.h"

#include "file_size_limit.h"
#include "lesson_builders.h"
#include "playback/repeat_loop_fixture.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTest>

namespace {

const QString DefaultBook = QStringLiteral("日常口语入门");

QString rec(const char *english, const char *chinese)
{
    return LessonBuilders::record(QString::fromUtf8(english), QString::fromUtf8(chinese));
}

// "good" marked in sentence 1; "go" marked in sentence 2 (as "went") and in sentence 3,
// "home" marked in sentence 2 only.
QStringList lesson()
{
    return {
        rec("^Good$good$◆$$$$^ ^morning$morning$$$$$^.^", "早上好。"),
        rec("^We$we$$$$$^ ^went$go$◆$$$$^ ^home$home$◆$$$$^.^", "我们回家了。"),
        rec("^I$i$$$$$^ ^go$go$◆$$$$^ ^home$home$$$$$^ ^early$early$$$$$^.^", "我早回家。"),
    };
}

class WordListTest : public DemoFolderTest
{
protected:
    // The program started on `records` as lesson 1, in the stored study mode `mode` (the
    // full text when empty), then in the full text.
    Form1 &startWith(const QStringList &records, const QString &mode = QString())
    {
        editLesson(DefaultBook, 1, [&](QString &text) { text = u'*' + records.join(u'*') + u'*'; });
        if (!mode.isEmpty()) {
            SettingsText settings = SettingsText::read(setFile());
            settings.setField(SettingsField::ModeIndex, mode);
            EXPECT_TRUE(settings.save(setFile()));
        }
        writeFile(QStringLiteral("SETTING/lib.dll"),
                  TextCodec::encodeCp936(QStringLiteral("$good[ɡʊd]adj. 好的$Go[ɡəʊ]v. 去$home[]n. 家$")));
        Form1 &main = start();
        main.resize(1000, 700);
        main.show();
        startedIn = main.mode();
        main.form2().modeSwitch().TabImage_Click(1);
        main.playback().ReadTimer.setEnabled(false);
        main.playback().VoicePause();
        main.StartCount = 5;
        return main;
    }

    WordList &list() { return m().words().wordList(); }
    StudyMode startedIn = StudyMode::None;
    QStringList column(ControlArray<RowLabel> &labels)
    {
        QStringList out;
        for (int n = 1; n <= list().WordListCount; ++n)
            out.append(labels(n).caption());
        return out;
    }
    QStringList lessonFile() const
    {
        return LessonFile::split(LessonFile::read(QStringLiteral("%1/Book/%2/1.dat").arg(home, DefaultBook)));
    }
    QColor page() { return m().lesson().panels().AllWordTextPicture->palette().color(QPalette::Window); }
    bool hidden(RowLabel &label) { return label.foreColor() == page(); }

    static void click(QWidget &w, Qt::MouseButton button = Qt::LeftButton)
    {
        const QPoint at = w.rect().center();
        QTest::mousePress(&w, button, {}, at);
        QTest::mouseRelease(&w, button, {}, at);
    }
};

} // namespace

TEST_F(WordListTest, OneRowPerMarkedWordInTextOrderBelowTheFullText)
{
    Form1 &main = startWith(lesson());
    WordList &l = list();
    ASSERT_EQ(l.WordListCount, 4);
    EXPECT_EQ(column(l.WordEnglishLabel), (QStringList{"good", "go", "home", "go"}));
    EXPECT_EQ(column(l.WordPronLabel), (QStringList{"[ɡʊd]", "[ɡəʊ]", "[]   ", "[ɡəʊ]"}));
    EXPECT_EQ(column(l.WordChineseLabel), (QStringList{"adj. 好的", "v. 去", "n. 家", "v. 去"}));

    // Rows stack downwards, the columns line up and the click areas cover their row.
    for (int n = 2; n <= 4; ++n) {
        EXPECT_GT(l.WordEnglishLabel(n).y(), l.WordEnglishLabel(n - 1).y());
        EXPECT_EQ(l.WordPronLabel(n).x(), l.WordPronLabel(1).x());
        EXPECT_EQ(l.WordChineseLabel(n).x(), l.WordChineseLabel(1).x());
    }
    EXPECT_GT(l.WordChineseLabel(1).x(), l.WordPronLabel(1).x() + l.WordPronLabel(1).width() - 1);
    EXPECT_TRUE(l.EnglishClickLabel(1).geometry().intersects(l.WordEnglishLabel(1).geometry()));
    EXPECT_TRUE(l.ChineseClickLabel(1).geometry().contains(l.WordChineseLabel(1).geometry().center()));

    // Shown under the last Chinese line, inside the content picture.
    ASSERT_TRUE(l.WordListPicture->isVisible());
    LessonRows &r = main.lesson().opener().rows();
    const RowLabel &lastLine = r.AllChineseLabel(main.AllSenCount);
    EXPECT_GT(l.WordListPicture->y(), lastLine.y() + lastLine.height());
    QWidget &content = *main.lesson().panels().AllWordMainPicture;
    EXPECT_GE(content.height(), l.WordListPicture->y());

    // A dictionary edit shows at the next build, with no stale copy in between.
    main.words().WordData.setText(QStringLiteral("$good[ɡʊd]adj. 好的$Go[ɡəʊ]v. 走$home[]n. 家$"));
    main.words().LoadWordList();
    EXPECT_EQ(l.WordChineseLabel(2).caption(), QStringLiteral("v. 走"));
    // Every text is shown whole: longer ones in the rows kept from the list before, and
    // short ones all narrower than the column's placeholder, the first the shortest.
    for (const QString &dictionary : {QStringLiteral("$good[ɡʊd]adj. 好的$Go[ɡəʊ ɡəʊɪŋ]v. 去；走开，离开$home[]n. 家$"),
                                     QStringLiteral("$good[a]a$Go[ab]ab$home[a]a$")}) {
        main.words().WordData.setText(dictionary);
        main.words().LoadWordList();
        for (int n = 1; n <= l.WordListCount; ++n) {
            EXPECT_GE(l.WordPronLabel(n).width(), l.WordPronLabel(n).sizeHint().width()) << n;
            EXPECT_GE(l.WordChineseLabel(n).width(), l.WordChineseLabel(n).sizeHint().width()) << n;
            EXPECT_EQ(l.WordPronLabel(n).x(), l.WordPronLabel(1).x());
        }
    }
    EXPECT_EQ(l.WordPronLabel(2).caption(), QStringLiteral("[ab]"));

    // The list switched off leaves the content ending below the text.
    main.words().CloseWord = 1;
    main.words().SetWordTop();
    EXPECT_FALSE(l.WordListPicture->isVisible());
    EXPECT_LT(content.height(), l.WordListPicture->y());
}

TEST_F(WordListTest, APressOnARowMakesItsWordsFirstMarkedSentenceCurrentAndAClickReadsIt)
{
    Form1 &main = startWith(lesson());
    WordList &l = list();
    ASSERT_EQ(l.WordListCount, 4);
    main.Timer25(6).setEnabled(false);
    main.setSentence(1);

    // The second "go" row leads to sentence 2, the first that holds "go" marked.
    click(l.EnglishClickLabel(4));
    EXPECT_EQ(main.words().WordRowIndex, 4);
    EXPECT_EQ(main.f, 2);
    EXPECT_EQ(main.words().ChosenWordIndex, 3) << "the sentence's word label \"went\"";
    EXPECT_EQ(main.playback().CurrentReadCount, -100);
    EXPECT_EQ(main.words().SeeMode, 2);
    EXPECT_TRUE(main.Timer25(6).enabled()) << "browse mode reads the word";
    EXPECT_FALSE(main.Timer25(40).enabled()) << "a short click starts no hold";
    EXPECT_TRUE(main.Picture7(71).isVisible()) << "the study-count tag beside the row";

    // A right press pops the row menu with the word's items and arms no hold.
    const QPoint at = l.ChineseClickLabel(1).rect().center();
    QTest::mousePress(&l.ChineseClickLabel(1), Qt::RightButton, {}, at);
    EXPECT_EQ(main.f, 1);
    EXPECT_FALSE(main.Timer25(40).enabled());
    Form2 &menus = main.form2();
    EXPECT_TRUE(menus.WordListSet->isVisible());
    EXPECT_FALSE(menus.LookThisSen->isVisible());
    EXPECT_TRUE(menus.ClickListWord(3).isVisible()) << "the sub-modes in the full text";
    EXPECT_EQ(menus.WebListWord(4).text(), QStringLiteral("将单词所在句设为重点句"));
    QTest::mouseRelease(&l.ChineseClickLabel(1), Qt::RightButton, {}, at);
    menus.WordListSet->hide();
}

TEST_F(WordListTest, SubModesHideTheirPartsAndClicksRevealThem)
{
    Form1 &main = startWith(lesson());
    WordList &l = list();
    Form2 &menus = main.form2();
    const struct
    {
        int index;
        bool headword, meaning;
    } modes[] = {{1, false, true}, {2, true, false}, {3, true, true}, {0, false, false}};
    for (const auto &mode : modes) {
        SCOPED_TRACE(mode.index);
        // The full-text submenu and the row menu both move their check mark.
        (mode.index % 2 ? menus.WordPoint(mode.index) : menus.ClickListWord(mode.index)).trigger();
        EXPECT_EQ(main.words().WordStudyIndex, mode.index);
        for (int i = 0; i <= 3; ++i) {
            EXPECT_EQ(menus.WordPoint(i).isChecked(), i == mode.index);
            EXPECT_EQ(menus.ClickListWord(i).isChecked(), i == mode.index);
        }
        for (int n = 1; n <= l.WordListCount; ++n) {
            EXPECT_EQ(hidden(l.WordEnglishLabel(n)), mode.headword);
            EXPECT_EQ(hidden(l.WordPronLabel(n)), mode.headword);
            EXPECT_EQ(hidden(l.WordChineseLabel(n)), mode.meaning);
        }
        EXPECT_EQ(main.Picture7(45).isVisible(), mode.index != 0) << "the reset panel";
    }

    // Sub-mode 1: the meaning shows on a click and hides on the next; the headword reads.
    menus.WordPoint(1).trigger();
    main.Timer25(6).setEnabled(false);
    click(l.ChineseClickLabel(2));
    EXPECT_FALSE(hidden(l.WordChineseLabel(2)));
    EXPECT_EQ(l.WordChineseLabel(2).foreColor(), l.WordChineseLabel(0).foreColor());
    EXPECT_FALSE(main.Timer25(6).enabled());
    QTest::qWait(400); // past the double-click time
    click(l.ChineseClickLabel(2));
    EXPECT_TRUE(hidden(l.WordChineseLabel(2)));
    click(l.EnglishClickLabel(2));
    EXPECT_TRUE(main.Timer25(6).enabled());

    // Sub-mode 2: the headword side reveals headword and phonetic; "重置" hides them again.
    menus.ClickListWord(2).trigger();
    click(l.EnglishClickLabel(3));
    EXPECT_FALSE(hidden(l.WordEnglishLabel(3)));
    EXPECT_FALSE(hidden(l.WordPronLabel(3)));
    click(main.Label1(166));
    EXPECT_TRUE(hidden(l.WordEnglishLabel(3)));
    EXPECT_TRUE(hidden(l.WordPronLabel(3)));

    // Sub-mode 3: moving onto a hidden row arms the read-out once, with the hover frame.
    menus.WordPoint(3).trigger();
    main.words().WordListHoverRow = 0;
    QTest::mouseMove(&l.EnglishClickLabel(2));
    EXPECT_TRUE(main.Timer25(14).enabled());
    EXPECT_EQ(main.words().WordRowIndex, 2);
    EXPECT_TRUE(main.words().ModeShape29Visible);
    EXPECT_TRUE(l.ModeShape29->isVisible());
    main.Timer25(14).setEnabled(false);
    QTest::mouseMove(&l.EnglishClickLabel(2), l.EnglishClickLabel(2).rect().topLeft() + QPoint(2, 2));
    EXPECT_FALSE(main.Timer25(14).enabled()) << "moving within the row reads nothing again";
}

TEST_F(WordListTest, RemovingAWordTakesOffItsFirstMarkAndSavesTheLesson)
{
    Form1 &main = startWith(lesson());
    WordList &l = list();
    Form2 &menus = main.form2();
    menus.WordPoint(1).trigger();
    // From the row of the second "go": the press makes sentence 2 current, whose mark goes.
    click(l.WordAddImage(4));
    menus.WordListSet->hide();
    menus.ListDelWord->trigger();

    const QStringList saved = lessonFile();
    ASSERT_EQ(saved.size(), 3);
    EXPECT_TRUE(saved.at(1).startsWith(QStringLiteral("^We$we$$$$$^ ^went$go$$$$$^ ^home$home$◆$$$$^.^#")));
    EXPECT_TRUE(saved.at(2).startsWith(QStringLiteral("^I$i$$$$$^ ^go$go$◆$$$$^")));
    EXPECT_EQ(column(l.WordEnglishLabel), (QStringList{"good", "home", "go"}));
    for (int n = 1; n <= l.WordListCount; ++n)
        EXPECT_TRUE(hidden(l.WordChineseLabel(n))) << "the sub-mode holds after the rebuild";
}

// A lesson file that cannot be written keeps the mark in memory, in the views and in the
// list too, and the learner is told why.
TEST_F(WordListTest, RemovalThatCannotBeSavedKeepsTheMark)
{
    Form1 &main = startWith(lesson());
    WordList &l = list();
    Form2 &menus = main.form2();
    const QByteArray before = FileIo::readWhole(QStringLiteral("%1/Book/%2/1.dat").arg(home, DefaultBook));
    click(l.WordAddImage(1));
    menus.WordListSet->hide();
    QStringList told;
    {
        const FileSizeLimit full(64);
        ASSERT_TRUE(full.set());
        menus.ListDelWord->trigger();
        QTest::qWait(20);
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *box = qobject_cast<QMessageBox *>(top); box && box->isVisible()) {
                told.append(box->text());
                box->close();
            }
    }
    EXPECT_EQ(FileIo::readWhole(QStringLiteral("%1/Book/%2/1.dat").arg(home, DefaultBook)), before);
    EXPECT_TRUE(told.contains(QStringLiteral("课文文件无法保存，“Good”仍标为生词：Book\\%1\\1.dat").arg(DefaultBook)))
        << told.join(u'|').toStdString();
    EXPECT_TRUE(main.BasicLabel.record(1).startsWith(QStringLiteral("^Good$good$◆$")));
    EXPECT_TRUE(main.lesson().LessonData.contains(QStringLiteral("^Good$good$◆$")));
    EXPECT_EQ(column(l.WordEnglishLabel), (QStringList{"good", "go", "home", "go"}));
    EXPECT_EQ(main.lesson().opener().WordCountLabel, 4);
}

TEST_F(WordListTest, RemovalInTheKeySentenceViewWritesTheShownSentencesOwnRecord)
{
    QStringList records = lesson();
    records[2] = SentenceRecord::withKeyMark(records[2]);
    Form1 &main = startWith(records);
    Form2 &menus = main.form2();
    menus.ShowTextMode(1).trigger(); // "只显示重点句"
    ASSERT_EQ(main.SenCountLabel, 1);
    WordList &l = list();
    ASSERT_EQ(column(l.WordEnglishLabel), QStringList{"go"});

    click(l.WordAddImage(1));
    menus.WordListSet->hide();
    menus.ListDelWord->trigger();
    const QStringList saved = lessonFile();
    ASSERT_EQ(saved.size(), 3);
    EXPECT_TRUE(saved.at(1).startsWith(QStringLiteral("^We$we$$$$$^ ^went$go$◆$$$$^"))) << "not the hidden sentence";
    EXPECT_TRUE(saved.at(2).startsWith(QStringLiteral("^I$i$$$$$^ ^go$go$$$$$^")));
    EXPECT_TRUE(SentenceRecord::isKeySentence(saved.at(2)));
    EXPECT_EQ(l.WordListCount, 0);
}

TEST_F(WordListTest, ADoubleClickOpensTheTipPanelWithTheWordsSentence)
{
    Form1 &main = startWith(lesson());
    WordList &l = list();
    QWidget &tip = main.Picture7(49);
    click(l.EnglishClickLabel(3));
    ASSERT_EQ(main.f, 2);
    ASSERT_EQ(main.words().CurrentWriteIndex, 5) << "the row's word \"home\" is current";
    QTest::mouseDClick(&l.EnglishClickLabel(3), Qt::LeftButton);
    main.playback().ReadTimer.setEnabled(false);
    main.playback().VoicePause();
    ASSERT_TRUE(tip.isVisible());
    QStringList words;
    for (int k = 1; k <= 6; ++k)
        words.append(l.SenTipLabel(k).caption());
    EXPECT_EQ(words.join(QString()), QStringLiteral("We went home."));
    EXPECT_NE(l.SenTipLabel(5).foreColor(), l.SenTipLabel(0).foreColor()) << "the word highlighted";
    EXPECT_EQ(l.SenTipLabel(3).foreColor(), l.SenTipLabel(0).foreColor());
    EXPECT_EQ(main.Label1(227).text(), QStringLiteral("我们回家了。"));
    EXPECT_LE(tip.y() + tip.height(), main.height());

    // From the row menu it sits under the row's headword; a click on the background hides it.
    l.MenuWordSen = true;
    l.hdw();
    const QPoint row = l.EnglishClickLabel(3).mapTo(&main, QPoint(0, 0));
    EXPECT_EQ(tip.x(), row.x() + l.WordEnglishLabel(3).width());
    click(*l.WordListPicture);
    EXPECT_FALSE(tip.isVisible());
    EXPECT_FALSE(l.MenuWordSen);
}

TEST_F(WordListTest, HoldingTheMenuIconStartsTheFillInWithItsBoxUnderTheReturnTip)
{
    Form1 &main = startWith(lesson());
    Form2 &menus = main.form2();
    menus.SetTheMode(1).trigger(); // the fill-in's test mode, which shows its statistics box
    WordList &l = list();
    QWidget &icon = l.WordAddImage(3);
    QTest::mousePress(&icon, Qt::LeftButton, {}, icon.rect().center());
    QTest::qWait(450);
    QTest::mouseRelease(&icon, Qt::LeftButton, {}, icon.rect().center());
    main.playback().ReadTimer.setEnabled(false);
    main.playback().VoicePause();
    ASSERT_EQ(main.mode(), StudyMode::SentenceFillIn);
    EXPECT_FALSE(menus.WordListSet->isVisible()) << "no menu after the hold";
    EXPECT_EQ(main.words().CurrentWord, QStringLiteral("home"));

    QWidget &tip = main.Picture7(59);
    QWidget &box = main.Picture7(72);
    ASSERT_TRUE(tip.isVisible());
    ASSERT_TRUE(box.isVisible());
    const QLabel &meaning = main.exercises().fillIn().CurrentWordTextLabel(1);
    EXPECT_EQ(box.y(), meaning.y() + meaning.height() + main.tw(620 * main.DpiRatio));
    // "当前单词：" and the return tip stand apart, each whole on screen.
    const QLabel *caption = nullptr;
    for (const QLabel *label : box.findChildren<QLabel *>())
        if (label->text() == QStringLiteral("当前单词："))
            caption = label;
    ASSERT_NE(caption, nullptr);
    const QRect captionRect(caption->mapTo(&main, QPoint(0, 0)), caption->size());
    const QRect tipRect(tip.mapTo(&main, QPoint(0, 0)), tip.size());
    EXPECT_GT(tipRect.width(), 100);
    EXPECT_FALSE(captionRect.intersects(tipRect));
}

// A lesson without marked words shows the empty table, also after a colour theme has
// rebuilt it: its headings stand apart, left to right, none across a column rule.
TEST_F(WordListTest, AnEmptyTableUnderAColourThemeShowsItsHeadingsApart)
{
    Form1 &main = startWith({rec("^Good$good$$$$$^ ^morning$morning$$$$$^.^", "早上好。")});
    main.form2().BackColorSet(2).trigger(); // "护眼色（标准）"
    WordList &l = list();
    ASSERT_EQ(l.WordListCount, 0);
    ASSERT_TRUE(l.WordListPicture->isVisible());
    const QLabel *headings[] = {&main.Label1(130), &main.Label1(132), &main.Label1(133), &main.Label1(141)};
    const char *texts[] = {"单词", "音标", "词义", "设置"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(texts[i]);
        const QLabel &heading = *headings[i];
        EXPECT_EQ(heading.text(), QString::fromUtf8(texts[i]));
        ASSERT_TRUE(heading.isVisible());
        EXPECT_TRUE(l.WordListPicture->rect().contains(heading.geometry()));
        if (i > 0) {
            EXPECT_GT(heading.x(), headings[i - 1]->x() + headings[i - 1]->width()) << "right of the heading before";
        }
        for (int rule = 136; rule <= 140; ++rule) {
            const QLabel &line = main.Label1(rule);
            if (line.isVisible()) {
                EXPECT_FALSE(line.geometry().intersects(heading.geometry())) << "rule " << rule;
            }
        }
    }
}

// Started in the sentence study, then in the full text: each row's settings icon, found at
// its place under the heading "设置", shows WordAdd.gif pixel for pixel, and a press there
// opens the row's menu.
TEST_F(WordListTest, TheRowsSettingsIconShowsTheWordAddPicture)
{
    Form1 &main = startWith(lesson(), QStringLiteral("2"));
    ASSERT_EQ(startedIn, StudyMode::SentenceStudy);
    WordList &l = list();
    ASSERT_EQ(l.WordListCount, 4);
    // Compared premultiplied: the colour of a see-through pixel does not count.
    const QImage gif = QImage(ProgramFolder::path(u"\\Bitmap\\WordAdd.gif")).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_FALSE(gif.isNull());
    const QPoint middle(gif.width() / 2, gif.height() / 2);
    ASSERT_EQ(qAlpha(gif.pixel(middle)), 255);
    for (int n = 1; n <= l.WordListCount; ++n) {
        SCOPED_TRACE(n);
        // Under the heading, level with the row's headword.
        const QLabel &heading = main.Label1(141);
        const QPoint at(heading.x() + main.tw(120 * main.DpiRatio), l.WordEnglishLabel(n).geometry().center().y());
        auto *icon = qobject_cast<QLabel *>(l.WordListPicture->childAt(at));
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon, &l.WordAddImage(n));
        EXPECT_TRUE(icon->text().isEmpty()) << "a picture, not a sign";
        EXPECT_EQ(icon->pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), gif);
        // On screen: the picture's opaque middle where the icon centres it.
        const QImage shown = l.WordListPicture->grab(icon->geometry()).toImage().convertToFormat(QImage::Format_ARGB32);
        const QPoint offset((shown.width() - gif.width()) / 2, (shown.height() - gif.height()) / 2);
        for (const QPoint p : {middle, middle + QPoint(0, 3), middle + QPoint(3, 0)})
            EXPECT_EQ(QColor(shown.pixel(p + offset)), QColor(gif.pixel(p)));
    }
    QLabel &first = l.WordAddImage(1);
    QTest::mouseClick(&first, Qt::LeftButton, {}, first.rect().center());
    EXPECT_TRUE(main.form2().WordListSet->isVisible());
    main.form2().WordListSet->hide();
}
