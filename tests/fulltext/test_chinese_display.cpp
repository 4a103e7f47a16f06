// The full text's Chinese switch and the menus "中英对照" / "英文模式", the automatic Chinese
// while the Chinese voice reads a sentence, the note panel of the current sentence and the
// notes written back from it, and the option items of the full-text menu; on a real main
// window over a copy of the demo folder.
#include "app/form1.h"
#include "data/lesson_file.h"
#include "data/record_fields.h"
#include "data/sentence_record.h"
#include "data/settings_fields.h"
#include "data/slot_names.h"
#include "exercises/exercises.h"
#include "fulltext/fulltext.h"
#include "fulltext/text_recall.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/command_bar.h"
#include "modes/form2.h"
#include "notes/notes.h"
#include "platform/image_button.h"
#include "playback/playback.h"
#include "speech/speech.h"
#include "words/words.h"

#include "lesson_builders.h"
#include "playback/repeat_loop_fixture.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTextEdit>

namespace {

const QString DefaultBook = QStringLiteral("日常口语入门");

QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

QString record(const QStringList &words, const char *chinese, const char *start, const char *end, bool key = false)
{
    const QString r = LessonBuilders::record(LessonBuilders::english(words), u8(chinese), QString::fromLatin1(start),
                                             QString::fromLatin1(end));
    return key ? SentenceRecord::withKeyMark(r) : r;
}

// Sentences 2 and 4 share their Chinese, start and end; 3 and 4 are key sentences.
QStringList lesson()
{
    return {
        record({u8("Where"), u8("are"), u8("you"), u8("from")}, "你从哪里来？", "0.300", "0.700"),
        record({u8("Hi"), u8("there")}, "你好。", "1.000", "1.400"),
        record({u8("I"), u8("am"), u8("from"), u8("London")}, "我来自伦敦。", "1.700", "2.100", true),
        record({u8("Hello"), u8("there")}, "你好。", "1.000", "1.400", true),
        record({u8("Good"), u8("morning")}, "早上好。", "3.000", "3.400"),
    };
}

class ChineseDisplayTest : public DemoFolderTest
{
protected:
    Form1 &startOn(StudyMode mode = StudyMode::FullText)
    {
        editLesson(DefaultBook, 1, [](QString &text) { text = u'*' + lesson().join(u'*') + u'*'; });
        DemoFormTest::start({.show = true, .quiet = true});
        enter(mode);
        return m();
    }

    void enter(StudyMode mode)
    {
        m().setMode(mode);
        m().form2().ModeSelectProc();
        quiet();
        QCoreApplication::processEvents();
    }

    void quiet()
    {
        m().playback().ReadTimer.setEnabled(false);
        m().playback().VoicePause();
    }

    LessonRows &rows() { return m().lesson().opener().rows(); }
    StudyPanels &panels() { return m().lesson().panels(); }
    Form2 &menus() { return m().form2(); }

    QStringList lessonFile() const
    {
        return LessonFile::split(LessonFile::read(QStringLiteral("%1/Book/%2/1.dat").arg(home, DefaultBook)));
    }

    // The closing label of sentence n in the full text (0 for none).
    int closing(int n)
    {
        int count = 0;
        for (int k = 1; k <= m().lesson().opener().AllWordCount; ++k)
            if (rows().AllWordTextLabel(k).caption().startsWith(u'#') && ++count == n)
                return k;
        return 0;
    }
    RowLabel &lastWord(int n) { return rows().AllWordTextLabel(closing(n) - 1); }
    RowLabel &firstWord(int n) { return rows().AllWordTextLabel(closing(n - 1) + 1); }

    // A widget's place in the full text's content.
    QPoint inContent(const QWidget &w)
    {
        return panels().AllWordMainPicture->mapFromGlobal(w.mapToGlobal(QPoint(0, 0)));
    }

    static bool shown(const QWidget *w) { return w && !w->isHidden(); }
};

TEST_F(ChineseDisplayTest, SwitchAndTextStyleItemsLayTheChineseLinesOutAndStoreTheChoice)
{
    Form1 &main = startOn();
    FullText &text = main.fulltext();
    ASSERT_EQ(text.AllChineseCheck, u8("1"));
    ASSERT_TRUE(shown(&rows().AllChineseLabel(1)));
    const QPoint secondLine = firstWord(2).pos();

    // "英文模式" ends English only, also when chosen twice.
    for (int round = 0; round < 2; ++round) {
        menus().TextStyle(1).trigger();
        quiet();
        EXPECT_EQ(text.AllChineseCheck, u8("0"));
        EXPECT_TRUE(rows().AllChineseLabel(1).isHidden());
        EXPECT_TRUE(shown(&main.Picture7(8)));
        EXPECT_TRUE(menus().TextStyle(1).isChecked());
        EXPECT_FALSE(menus().TextStyle(0).isChecked());
    }
    // Without the Chinese lines the second sentence moves up.
    EXPECT_LT(firstWord(2).y(), secondLine.y());
    main.SetDat();
    EXPECT_EQ(savedSettings().field(SettingsField::AllChineseCheck), u8("0"));

    // "中英对照" brings them back to the first layout.
    menus().TextStyle(0).trigger();
    quiet();
    EXPECT_EQ(text.AllChineseCheck, u8("1"));
    EXPECT_TRUE(shown(&rows().AllChineseLabel(1)));
    EXPECT_TRUE(main.Picture7(8).isHidden());
    EXPECT_EQ(firstWord(2).pos(), secondLine);

    // The switch twice returns to where it started; each run covers the recall rows again.
    text.PointChinese();
    RecallCovers::setChinese(main, 2, false, false);
    text.AllChineseCheckLabel_Click();
    EXPECT_EQ(text.AllChineseCheck, u8("0"));
    EXPECT_FALSE(RecallCovers::chineseShown(main, 2));
    RecallCovers::setChinese(main, 2, false, false);
    text.kmb();
    EXPECT_EQ(text.AllChineseCheck, u8("1"));
    EXPECT_FALSE(RecallCovers::chineseShown(main, 2));
    EXPECT_EQ(firstWord(2).pos(), secondLine);
    EXPECT_TRUE(main.Picture7(8).isHidden());
    main.SetDat();
    EXPECT_EQ(savedSettings().field(SettingsField::AllChineseCheck), u8("1"));
}

TEST_F(ChineseDisplayTest, ChineseShowsWhileTheVoiceReadsAfterThePlays)
{
    Form1 &main = startOn(StudyMode::TextRecall);
    main.Slots.setTM(Slot::ChineseReadOut, QStringLiteral("1"));
    main.Slots.setTM(Slot::AutoShowChinese, QStringLiteral("1"));
    FullText &text = main.fulltext();
    text.PointChinese();
    ASSERT_FALSE(RecallCovers::chineseShown(main, 2));

    // A click on the English plays the row; once it has played, the Chinese voice reads
    // its Chinese and the row's Chinese is uncovered, the others stay covered.
    QLineEdit &box = rows().Text2(2);
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(4, box.height() / 2));
    EXPECT_FALSE(RecallCovers::chineseShown(main, 2));
    EXPECT_TRUE(waitFor([&] { return RecallCovers::chineseShown(main, 2); }, 10000));
    EXPECT_FALSE(RecallCovers::chineseShown(main, 1));
    EXPECT_FALSE(RecallCovers::chineseShown(main, 3));
    // The sentence panel shows its Chinese too; its own setting stays.
    EXPECT_TRUE(shown(panels().SenChineseLabel()));
    quiet();

    // In the full text with its Chinese lines hidden: the tip box under the sentence.
    menus().TextStyle(1).trigger();
    enter(StudyMode::FullText);
    main.setSentence(3);
    main.lesson().ShowCurrentSentence();
    QWidget &tip = main.Picture7(16);
    tip.hide();
    main.speech().Form16_Command1_Click();
    ASSERT_TRUE(shown(&tip));
    EXPECT_EQ(main.Label1(129).text(), u8("我来自伦敦。"));
    EXPECT_GT(inContent(tip).y(), lastWord(3).y());
    EXPECT_LE(inContent(tip).x() + tip.width(), panels().AllWordTextPicture->width());
    quiet();

    // Not while the Chinese lines are shown, and not with the option off.
    tip.hide();
    menus().TextStyle(0).trigger();
    enter(StudyMode::FullText);
    main.speech().Form16_Command1_Click();
    EXPECT_TRUE(tip.isHidden());
    menus().TextStyle(1).trigger();
    enter(StudyMode::FullText);
    main.Slots.setTM(Slot::AutoShowChinese, QStringLiteral("0"));
    main.speech().Form16_Command1_Click();
    EXPECT_TRUE(tip.isHidden());
    quiet();
}

TEST_F(ChineseDisplayTest, NotePanelStandsUnderTheSentenceAndItsNoteIsSavedInTheLesson)
{
    Form1 &main = startOn();
    QWidget &box = main.Picture7(22);
    QTextEdit &note = main.fulltext().AllNoteText();

    // Under the first line of the current sentence, from the closing label before it.
    main.setSentence(2);
    main.lesson().ShowCurrentSentence();
    quiet();
    menus().irk(8).trigger(); // "查看/添加当前句注释"
    ASSERT_TRUE(shown(&box));
    const RowLabel &anchor = rows().AllWordTextLabel(closing(1));
    ASSERT_TRUE(anchor.caption().startsWith(u'#'));
    const QPoint anchorInWindow = anchor.mapTo(&main, QPoint(0, anchor.height()));
    EXPECT_EQ(box.y(), anchorInWindow.y() + main.tw(60 * main.DpiRatio));

    // A panel that would reach past the right edge ends inside it.
    box.resize(main.width() - 10, box.height());
    menus().irk(8).trigger();
    EXPECT_EQ(box.x(), main.width() - box.width() - main.tw(230 * main.DpiRatio));
    box.resize(box.width() / 4, box.height());

    // Typed with the lesson's separators, the note is written when the box loses the
    // focus, into sentence 2 alone; the separators are kept out of the record.
    QApplication::setActiveWindow(&main);
    note.setFocus();
    note.clear();
    QTest::keyClicks(&note, QStringLiteral("a#b*c^d"));
    EXPECT_EQ(panels().SenNoteText()->toPlainText(), u8("a#b*c^d"));
    QTest::mouseClick(main.form2().commandBar().button(12), Qt::LeftButton); // close
    EXPECT_TRUE(box.isHidden());
    if (note.hasFocus())
        note.clearFocus();
    QStringList saved = lessonFile();
    ASSERT_EQ(saved.size(), 5);
    EXPECT_EQ(RecordFields::field(saved.at(1), SentenceRecord::Note), u8("a＃b＊c＾d"));
    EXPECT_EQ(RecordFields::field(saved.at(1), SentenceRecord::Chinese), u8("你好。"));
    EXPECT_TRUE(RecordFields::field(saved.at(3), SentenceRecord::Note).isEmpty());
    EXPECT_TRUE(shown(&rows().NoteImage(2)));

    // In the key-sentence view the note lands in the shown sentence's own record (4),
    // not in sentence 2 with the same Chinese and times, and the lesson keeps all five.
    menus().ShowTextMode(1).trigger();
    quiet();
    ASSERT_EQ(main.SenCountLabel, 2);
    main.setSentence(2);
    main.lesson().ShowCurrentSentence();
    quiet();
    note.setFocus();
    QTest::keyClicks(&note, QStringLiteral("key"));
    note.clearFocus();
    saved = lessonFile();
    ASSERT_EQ(saved.size(), 5);
    EXPECT_EQ(RecordFields::field(saved.at(3), SentenceRecord::Note), u8("key"));
    EXPECT_EQ(RecordFields::field(saved.at(1), SentenceRecord::Note), u8("a＃b＊c＾d"));
    EXPECT_TRUE(SentenceRecord::isKeySentence(saved.at(3)));
}

TEST_F(ChineseDisplayTest, WordListAndKeySentenceItemsOfTheMenus)
{
    Form1 &main = startOn();
    Form2 &m2 = menus();

    // "隐藏生词列表" closes the list, disables its settings and is kept as field 64.
    ASSERT_EQ(m2.CloseWordList->text(), u8("隐藏生词列表"));
    m2.CloseWordList->trigger();
    quiet();
    EXPECT_EQ(main.words().CloseWord, 1);
    EXPECT_EQ(m2.CloseWordList->text(), u8("显示生词列表"));
    EXPECT_FALSE(m2.WordStudyMode->isEnabled());
    main.SetDat();
    EXPECT_EQ(savedSettings().field(SettingsField::CloseWord), u8("1"));
    m2.CloseWordList->trigger();
    quiet();
    EXPECT_EQ(m2.CloseWordList->text(), u8("隐藏生词列表"));
    EXPECT_TRUE(m2.WordStudyMode->isEnabled());

    // The key-sentence item of the word menu tells its shortcut once per run.
    const auto tips = [&main] {
        int n = 0;
        for (QMessageBox *box : main.findChildren<QMessageBox *>())
            if (box->isVisible() && box->text().contains(u8("快捷键：Ctrl+鼠标点击句子")))
                ++n;
        return n;
    };
    m2.WordSetSen->setText(u8("将当前句设为重点句"));
    m2.WordSetSen->trigger();
    EXPECT_EQ(tips(), 1);
    m2.WordSetSen->trigger();
    EXPECT_EQ(tips(), 1);
}

} // namespace
