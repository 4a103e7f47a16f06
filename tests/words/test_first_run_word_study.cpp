// A fresh copy of the demo program folder started as a first run: the lesson it opens has
// new words and key sentences of its own, so word browse steps through the marked words,
// the fill-in has blanks, the full text's word list lists the words and the key-sentence
// view shows the key sentences, each reached through the control a user touches.
#include "app/form1.h"
#include "data/lesson_file.h"
#include "data/settings_fields.h"
#include "data/settings_file.h"
#include "data/record_fields.h"
#include "data/sentence_record.h"
#include "exercises/exercises.h"
#include "exercises/fill_in.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "lesson/sentence_show.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/mode_switch.h"
#include "modes/mode_tabs.h"
#include "platform/file_io.h"
#include "platform/image_button.h"
#include "playback/playback.h"
#include "wordlist/word_list.h"
#include "words/new_word_mark.h"
#include "words/word_dictionary.h"
#include "words/words.h"

#include "demo_form.h"
#include "exercises/panel_messages.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

// The lesson file as the demo ships it: the headwords of its marked words in text order,
// with the sentence of each, and its key sentences' Chinese.
struct ShippedLesson
{
    QStringList words;
    QList<int> sentences;
    QStringList keyChinese;
};

ShippedLesson shipped(const QStringList &records)
{
    ShippedLesson lesson;
    for (int n = 1; n <= records.size(); ++n) {
        const QString &record = records.at(n - 1);
        const QStringList tokens = RecordFields::field(record, SentenceRecord::English).split(u'^');
        for (const QString &token : tokens)
            if (token.section(u'$', 2, 2).startsWith(NewWordMark::Mark)) {
                lesson.words << token.section(u'$', 1, 1);
                lesson.sentences << n;
            }
        if (SentenceRecord::isKeySentence(record))
            lesson.keyChinese << RecordFields::field(record, SentenceRecord::Chinese);
    }
    return lesson;
}

class FirstRunWordStudy : public DemoFormTest
{
protected:
    void SetUp() override
    {
        DemoFormTest::SetUp();
        // With the lesson sound, so that no notice of a missing sound stands open.
        ASSERT_NO_FATAL_FAILURE(useDemo(DemoFolder::Sound::Link));
        start({.show = true, .quiet = true});
        m().resize(1000, 700);
        m().form2().AutoNextLesson->setChecked(false);
        bool ok = false;
        lesson = shipped(LessonFile::split(
            LessonFile::read(LessonFile::location(m().LastBook, m().LastLessonIndex).path(), &ok)));
        ASSERT_TRUE(ok);
        // Each view below has something to show only when the demo marks words and sentences.
        ASSERT_GE(lesson.words.size(), 2);
        ASSERT_GE(lesson.keyChinese.size(), 1);
    }

    void tab(StudyMode mode)
    {
        ImageButton *button = m().form2().modeSwitch().tabs().TabImage(int(mode));
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        quiet();
    }
    void click(ImageButton &button)
    {
        ASSERT_TRUE(button.isVisible() && button.isEnabled()) << button.objectName().toStdString();
        QTest::mouseClick(&button, Qt::LeftButton, {}, button.rect().center());
        quiet();
    }
    // Word browse reads the word and its sentence; the test steps by itself.
    void quiet()
    {
        m().Timer25(6).setEnabled(false);
        m().playback().ReadTimer.setEnabled(false);
        m().playback().VoicePause();
    }

    void TearDown() override
    {
        closeMessages();
        DemoFormTest::TearDown();
    }

    Words &w() { return m().words(); }
    ImageButton &panelButton(const QString &name) { return m().lesson().panels().button(name); }

    ShippedLesson lesson;
};

} // namespace

TEST_F(FirstRunWordStudy, TheOpenedDemoLessonHasWordsAndKeySentences)
{
    EXPECT_EQ(m().CurrentBook, QStringLiteral("日常口语入门"));
    EXPECT_GT(lesson.sentences.last(), lesson.sentences.first()) << "the words stand in more than one sentence";
    EXPECT_EQ(m().lesson().opener().WordCountLabel, lesson.words.size()) << "the lesson's new-word count";
}

TEST_F(FirstRunWordStudy, WordBrowseStepsThroughTheMarkedWords)
{
    tab(StudyMode::WordBrowse);
    ASSERT_EQ(m().mode(), StudyMode::WordBrowse);
    ImageButton &next = panelButton(QStringLiteral("VoiceModeCommand(2)"));
    const QString count = QString::number(lesson.words.size());

    // "下一词" from the start of the lesson to its last new word, the card showing each.
    QStringList seen;
    QList<int> sentences;
    for (int step = 0; step < lesson.words.size() + 2 && next.isVisible() && next.isEnabled(); ++step) {
        click(next);
        if (seen.isEmpty() || seen.last() != w().TokenHeadword) {
            seen << w().TokenHeadword;
            sentences << m().f;
            QLabel &card = m().Label1(142);
            EXPECT_EQ(card.text(), w().TokenHeadword);
            EXPECT_TRUE(card.isVisible());
            EXPECT_GT(card.width(), 10);
            EXPECT_EQ(m().Label1(147).text(), QStringLiteral("%1 / %2").arg(seen.size()).arg(count));
            EXPECT_FALSE(w().WordChineseText.trimmed().isEmpty()) << w().TokenHeadword.toStdString();
        }
    }
    EXPECT_EQ(seen, lesson.words);
    EXPECT_EQ(sentences, lesson.sentences);
    EXPECT_FALSE(next.isEnabled()) << "the last new word ends the steps";
    // At the last word the tip towards the end button stands beside the word, not over it
    // (it is put off the window while the end button does not lead to the next lesson).
    const QWidget &tip = m().Picture7(17);
    if (tip.isVisible() && tip.y() >= 0) {
        const QWidget &panel = *m().lesson().panels().VoiceModePicture;
        const QRect tipRect(tip.mapTo(&m(), QPoint(0, 0)), tip.size());
        const QLabel &head = m().Label1(142);
        EXPECT_FALSE(tipRect.intersects(QRect(head.mapTo(&m(), QPoint(0, 0)), head.size())));
        EXPECT_TRUE(QRect(panel.mapTo(&m(), QPoint(0, 0)), panel.size()).contains(tipRect));
    }
    EXPECT_TRUE(openMessages().isEmpty());
}

TEST_F(FirstRunWordStudy, TheFillInHasABlankForEachMarkedWord)
{
    tab(StudyMode::SentenceFillIn);
    ASSERT_EQ(m().mode(), StudyMode::SentenceFillIn);
    FillIn &fill = m().exercises().fillIn();
    QLineEdit &box = fill.CurrentWordWriteText();
    const QString count = QString::number(lesson.words.size());
    for (int n = 1; n <= lesson.words.size(); ++n) {
        SCOPED_TRACE(n);
        if (n > 1 || m().Label1(49).text().startsWith(u"0 /"))
            click(fill.button(QStringLiteral("Command1"))); // "下一词"
        EXPECT_EQ(m().Label1(49).text(), QStringLiteral("%1 / %2").arg(n).arg(count));
        EXPECT_EQ(m().f, lesson.sentences.at(n - 1));
        // The blank: the typing box in the word's place, the word itself out of sight.
        const QLabel &word = m().lesson().panels().CurrentWordSenLabel(m().words().CurrentWriteIndex);
        EXPECT_EQ(word.text().toLower(), lesson.words.at(n - 1).toLower());
        EXPECT_FALSE(word.isVisible());
        ASSERT_TRUE(box.isVisible());
        EXPECT_GT(box.width(), 10);
        EXPECT_TRUE(box.text().isEmpty());
    }
    // The word typed into the blank is taken.
    box.setFocus();
    QTest::keyClicks(&box, m().lesson().panels().CurrentWordSenLabel(m().words().CurrentWriteIndex).text());
    EXPECT_TRUE(m().Label1(46).text().startsWith(QStringLiteral("拼写正确"))) << m().Label1(46).text().toStdString();
    EXPECT_TRUE(openMessages().isEmpty());
}

TEST_F(FirstRunWordStudy, TheFullTextListsTheWordsAndShowsTheKeySentencesOnly)
{
    tab(StudyMode::FullText);
    ASSERT_EQ(m().mode(), StudyMode::FullText);
    WordList &list = w().wordList();
    ASSERT_EQ(list.WordListCount, lesson.words.size());
    ASSERT_TRUE(list.WordListPicture->isVisible());
    EXPECT_GT(list.WordListPicture->height(), 20);
    for (int n = 1; n <= list.WordListCount; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(list.WordEnglishLabel(n).caption().toLower(), lesson.words.at(n - 1).toLower());
        EXPECT_FALSE(list.WordChineseLabel(n).caption().trimmed().isEmpty());
        EXPECT_GT(list.WordEnglishLabel(n).width(), 10);
    }

    // "只显示重点句": the full text holds the key sentences alone, no notice that there are none.
    m().form2().ShowTextMode(1).trigger();
    quiet();
    EXPECT_TRUE(openMessages().isEmpty());
    ASSERT_EQ(m().BasicLabel.count(), lesson.keyChinese.size());
    LessonRows &rows = m().lesson().opener().rows();
    for (int n = 1; n <= lesson.keyChinese.size(); ++n) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(SentenceRecord::isKeySentence(m().BasicLabel.record(n)));
        EXPECT_EQ(rows.AllChineseLabel(n).caption(), lesson.keyChinese.at(n - 1));
        EXPECT_GT(rows.AllChineseLabel(n).width(), 10);
    }
}

TEST_F(FirstRunWordStudy, TheShippedSettingsNameTheLessonTheFirstRunOpens)
{
    // The first-start settings store the node of the default book's first lesson, so the
    // start opens it itself rather than falling back to it.
    const SettingsText shipped = SettingsText::read(home + QStringLiteral("/SETTING/SetFileDefault.dat"));
    ASSERT_GT(m().fallbackNode(), 0);
    EXPECT_EQ(shipped.field(SettingsField::NodeIndex), QString::number(m().fallbackNode()));
    EXPECT_EQ(m().NodeIndex, m().fallbackNode());
    EXPECT_EQ(m().LessonIndex, 1);
}

namespace {

// Word browse entered on sentence 1, which has no new word, as a learner gets there.
class FirstSentenceWordBrowse : public DemoFormTest
{
protected:
    // The first start, in word browse when `stored` (the settings say so), else in the
    // full text whose tab row then leads to it.
    void enter(bool stored)
    {
        ASSERT_NO_FATAL_FAILURE(useDemo(DemoFolder::Sound::Link));
        if (stored) {
            const QString path = home + QStringLiteral("/SETTING/SetFile.dat");
            SettingsText text = SettingsText::read(path);
            text.setField(SettingsField::ModeIndex, QStringLiteral("6"));
            ASSERT_TRUE(FileIo::writePlainText(path, text.toText()));
        }
        start({.show = true, .quiet = true});
        m().resize(1000, 700);
        if (!stored) {
            ImageButton *button = m().form2().modeSwitch().tabs().TabImage(int(StudyMode::WordBrowse));
            ASSERT_NE(button, nullptr);
            QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        }
        QTest::qWait(50); // the deferred layout of the window
        m().Timer25(6).setEnabled(false);
        m().playback().ReadTimer.setEnabled(false);
        m().playback().VoicePause();
        ASSERT_EQ(m().mode(), StudyMode::WordBrowse);
        ASSERT_EQ(m().f, 1);
    }
};

} // namespace

TEST_F(FirstSentenceWordBrowse, TheCardAndTheHeadwordAreOneWord)
{
    for (const bool stored : {true, false}) {
        SCOPED_TRACE(stored ? "started in word browse" : "word browse from its tab");
        ASSERT_NO_FATAL_FAILURE(enter(stored));
        Words &w = m().words();
        const QString head = m().Label1(142).text();
        ASSERT_FALSE(head.isEmpty());
        EXPECT_GT(m().Label1(142).width(), 10);
        EXPECT_EQ(head, w.TokenHeadword);
        EXPECT_EQ(w.CurrentWord.toLower(), head.toLower());
        // The phonetic and the meaning are the headword's own dictionary entry.
        const qsizetype at = w.WordData.find(head);
        ASSERT_GT(at, 0) << head.toStdString();
        const WordDictionaryText::Parts entry =
            WordDictionaryText::split(w.WordData.mid(at, w.WordData.closingAfter(at)));
        EXPECT_EQ(m().Label1(143).text(), u'[' + entry.phonetic + u']');
        EXPECT_EQ(m().Label1(144).text(), entry.meaning);
        // The word painted as current in the sentence row is that word too.
        const QLabel &row = m().lesson().panels().RecordWordLabel(w.CurrentWriteIndex);
        EXPECT_EQ(row.text().toLower(), head.toLower());
        // The button row stands inside the panel, clear of its top edge and above the
        // headword; the row's out-of-sight element shows nowhere on the panel.
        StudyPanels &p = m().lesson().panels();
        const QRect panel = p.VoiceModePicture->rect();
        // The frame drawn round the panel's contents: the row stands inside it, off its lines.
        const QFrame *frame = p.VoiceModePicture->findChild<QFrame *>(QStringLiteral("ModeShape(4)"));
        ASSERT_NE(frame, nullptr);
        const QRect inside = frame->geometry().adjusted(1, 1, -1, -1);
        int shown = 0;
        for (const char *name : {"VoiceModeCommand(1)", "Command7(4)", "VoiceModeCommand(2)", "VoiceModeCommand(0)",
                                 "VoiceModeCommand(4)", "VoiceModeCommand(6)"}) {
            const ImageButton &button = p.button(QString::fromLatin1(name));
            if (!button.isVisible())
                continue;
            SCOPED_TRACE(name);
            ++shown;
            EXPECT_TRUE(panel.contains(button.geometry()));
            EXPECT_TRUE(inside.contains(button.geometry())) << "frame " << frame->geometry().x() << " button " << button.x();
            EXPECT_GE(button.y(), m().tw(60 * m().DpiRatio));
            EXPECT_LE(button.y() + button.height(), m().Label1(142).y());
        }
        EXPECT_EQ(shown, 4);
        // The row's out-of-sight element is nowhere to be seen: the button at its place is
        // one of the row's own.
        const ImageButton &hidden = p.button(QStringLiteral("VoiceModeCommand(5)"));
        if (hidden.isVisible()) {
            const QWidget *top = p.VoiceModePicture->childAt(hidden.geometry().center());
            while (top && top->parentWidget() != p.VoiceModePicture)
                top = top->parentWidget();
            EXPECT_NE(top, &hidden);
            EXPECT_TRUE(top == &p.button(QStringLiteral("VoiceModeCommand(1)")) || top == &p.button(QStringLiteral("Command7(4)")));
        }
        form.reset();
        home = m_dir.path() + (stored ? QStringLiteral("/tab") : QStringLiteral("/again"));
    }
}
