// What a window resize does to the rows of the current sentence, on a real main window
// over a copied demo program folder: the sentence rows close up to 30 twips, the Chinese
// overlays and tip boxes follow their lines, a line keeps the height the sentence show
// gave it, the dictation rows are placed for practice and test, the title links take the
// interface font's corrections, the start-up's deferred pass places what waits for the
// window, and a lesson opening or a sentence show lays each part out once.
#include "app/form1.h"
#include "exercises/exercises.h"
#include "exercises/fill_in.h"
#include "exercises/hint_box.h"
#include "exercises/typing_box_size.h"
#include "data/sentence_record.h"
#include "lesson/panel_design.h"
#include "notes/notes.h"
#include "modes/form2.h"
#include "modes/mode_switch.h"
#include "playback/deferred_timers.h"
#include "words/words.h"
#include "fulltext/fulltext.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "lesson/sentence_show.h"
#include "lesson/sentence_split.h"
#include "lesson/study_panels.h"
#include "platform/image_button.h"
#include "window/panel_mouse.h"
#include "window/window_chrome.h"
#include "window/window_frame_design.h"
#include "window/window_layout.h"

#include "demo_form.h"
#include "layout_checks.h"

#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

namespace {

using LayoutChecks::bottom;
using LayoutChecks::longEnglish;
using LayoutChecks::rectText;
using LayoutChecks::right;
using LayoutChecks::Size;
using LayoutChecks::sizes;

class RelayoutRowsTest : public DemoFormTest
{
protected:
    void SetUp() override { useDemo(); }

    void start() { DemoFormTest::start({.show = true, .quiet = true}); }

    StudyPanels &p() { return m().lesson().panels(); }
    WindowLayout &layout() { return m().chrome().layout(); }
    SentenceShow &show() { return m().lesson().show(); }
    int px(double twips) { return m().tw(twips * m().DpiRatio); }

    // The window resized as its grip leaves it: the new size, then the full re-layout.
    void resizeTo(const Size &size)
    {
        m().resize(px(size.width), px(size.height));
        m().chrome().tnk();
    }

    void replaceSentence(const QString &english, const QString &chinese)
    {
        ASSERT_TRUE(LayoutChecks::replaceSentence(m(), english, chinese));
    }

    ImageButton &button(const char *name)
    {
        return p().button(QString::fromLatin1(name));
    }

    // The gaps between the sentence row's lines, top to bottom.
    std::vector<int> rowGaps()
    {
        std::vector<int> gaps;
        for (int k = 2; k <= show().SenWordCount; ++k) {
            const QLabel &word = p().SenWordLabel(k);
            const QLabel &before = p().SenWordLabel(k - 1);
            if (word.y() > before.y())
                gaps.push_back(word.y() - bottom(before));
        }
        return gaps;
    }
};

// After a resize the sentence row's lines stand 30 twips apart (60 after the sentence
// show), the Chinese overlays lie on their panels' lines and the dictation tips follow.
TEST_F(RelayoutRowsTest, ResizeMovesRowsOverlaysAndTips)
{
    start();
    ASSERT_GT(m().BasicLabel.count(), 0);
    replaceSentence(longEnglish(40), QStringLiteral("这是一个很长的中文句子，").repeated(8));
    for (const int gap : rowGaps())
        EXPECT_EQ(gap, px(60)) << "the sentence show's rows";
    for (const Size &size : sizes) {
        SCOPED_TRACE(size.what);
        resizeTo(size);
        const std::vector<int> gaps = rowGaps();
        ASSERT_FALSE(gaps.empty()) << "forty words need more than one row";
        for (const int gap : gaps)
            EXPECT_EQ(gap, px(30));

        const QRect line = p().SenChineseLabel()->geometry();
        for (int n : {114, 116, 117, 118, 119, 122})
            EXPECT_EQ(m().Label1(n).geometry(), line) << n << rectText(m().Label1(n).geometry());
        EXPECT_EQ(m().Label1(115).geometry(),
                  QRect(line.x(), p().WriteWordChineseLabel()->y(), line.width(), line.height()));
        EXPECT_EQ(m().Label1(151).geometry(), p().VoiceChineseTextLabel()->geometry());
        const QLabel &lastChip = p().ShowClickLabel(show().WordTokenCount);
        const int orderTop = bottom(lastChip) + px(m().SenYaHei ? 90 : 150);
        for (int n : {120, 121})
            EXPECT_EQ(m().Label1(n).geometry(), QRect(line.x(), orderTop, line.width(), line.height())) << n;

        // A new learner (the demo's first start) sees the spelling-error tip under the
        // dictation's Chinese line; the other tip is parked above the panel.
        ASSERT_LT(m().StartCount, 5);
        EXPECT_EQ(m().Picture7(34).y(), bottom(*p().WriteWordChineseLabel()) + px(90));
        EXPECT_EQ(m().Picture7(33).y(), -px(880));
    }
    // Three wrong inputs in this run park the error tip at the next re-layout.
    m().exercises().SpellErrorCount = 3;
    resizeTo(sizes[1]);
    EXPECT_EQ(m().Picture7(34).y(), -px(880));
}

// The sentence show and the re-layout wrap a line by one rule: at every width the English
// and Chinese lines keep the size the show gave them through a re-layout.
TEST_F(RelayoutRowsTest, ShowAndRelayoutGiveALineOneSize)
{
    start();
    ASSERT_GT(m().BasicLabel.count(), 0);
    const struct
    {
        int words;
        int chineseRepeats;
    } texts[] = {{4, 1}, {40, 8}, {70, 14}};
    for (const auto &text : texts) {
        replaceSentence(longEnglish(text.words), QStringLiteral("这是一个很长的中文句子，").repeated(text.chineseRepeats));
        for (const Size &size : sizes) {
            SCOPED_TRACE(QStringLiteral("%1 words, %2").arg(text.words).arg(QString::fromUtf8(size.what)).toStdString());
            resizeTo(size);
            show().ShowCurrentSentence();
            const QSize english = p().SenEnglishTextLabel()->size();
            const QSize chinese = p().SenChineseLabel()->size();
            const QSize browse = p().VoiceChineseTextLabel()->size();
            const QSize written = p().WriteSenChineseLabel()->size();
            layout().WinMax();
            EXPECT_EQ(p().WriteSenChineseLabel()->size(), written);
            EXPECT_EQ(p().SenEnglishTextLabel()->size(), english);
            EXPECT_EQ(p().SenChineseLabel()->size(), chinese);
            EXPECT_EQ(p().VoiceChineseTextLabel()->size(), browse);
            EXPECT_LE(p().SenChineseLabel()->width(), show().SenTextMaxWidth);
            EXPECT_LE(p().SenEnglishTextLabel()->width(), show().SenTextMaxWidth);
        }
    }
}

// The dictation rows: the spelling row follows its replay button in practice and closes
// up by one place in test mode; the dictation row's test places; every button stays in its
// panel at each size and the new buttons reach their handlers.
TEST_F(RelayoutRowsTest, DictationRowsArePlaced)
{
    start();
    Exercises &ex = m().exercises();
    for (const int test : {0, 1, 0}) {
        SCOPED_TRACE(test);
        ex.WriteTestMode = test;
        m().chrome().SetModeCommand();
        m().chrome().SetModeCommand(); // twice in a mode is the same as once
        for (const Size &size : sizes) {
            SCOPED_TRACE(size.what);
            resizeTo(size);
            const ImageButton &replay = button("BackModeCommand(3)");
            const ImageButton &hint = button("BackModeCommand(7)");
            const ImageButton &next = button("BackModeCommand(4)");
            const ImageButton &again = button("BackModeCommand(5)");
            const int gap = px(15);
            EXPECT_NEAR(hint.x(), right(replay) + gap, 1);
            if (test == 0) {
                EXPECT_NEAR(next.x(), right(hint) + gap, 2);
                EXPECT_NEAR(again.x(), right(next) + gap, 3);
            } else {
                EXPECT_EQ(next.x(), hint.x());
                EXPECT_NEAR(again.x(), right(hint) + gap, 2);
            }
            EXPECT_EQ(replay.y(), button("BackModeCommand(1)").y());
            for (const char *name : {"WriteCommand(3)", "WriteCommand(7)", "WriteCommand(8)", "BackModeCommand(3)",
                                     "BackModeCommand(4)", "BackModeCommand(5)", "BackModeCommand(7)"}) {
                const ImageButton &b = button(name);
                EXPECT_TRUE(b.parentWidget()->rect().contains(b.geometry())) << name << rectText(b.geometry());
                EXPECT_FALSE(b.accessibleName().isEmpty() && b.caption().isEmpty()) << name;
            }
            // The dictation row: in test mode the hint and restart cover the previous-word
            // and go-on places.
            EXPECT_EQ(button("WriteCommand(7)").x(), test ? button("WriteCommand(6)").x() : m().tw(6000 * m().DpiRatio));
            EXPECT_EQ(button("WriteCommand(8)").x(), test ? button("WriteCommand(4)").x() : m().tw(7185 * m().DpiRatio));
            EXPECT_EQ(button("WriteCommand(3)").x(), m().tw(2445 * m().DpiRatio));
        }
    }
    // In test mode the next-word button of the free spelling refuses the mouse.
    ex.WriteTestMode = 1;
    m().setMode(StudyMode::FreeSentenceSpelling);
    p().showMode(StudyMode::FreeSentenceSpelling);
    m().chrome().SetModeCommand();
    ImageButton &fill = button("BackModeCommand(7)");
    fill.show();
    fill.raise();
    QTest::mouseClick(&fill, Qt::LeftButton, {}, fill.rect().center());
    auto *box = m().findChild<QMessageBox *>(QStringLiteral("PanelMessage"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), QStringLiteral("测试模式下请使用键盘进行输入"));
}

// The title links take the interface font's corrections: without "微软雅黑" they stand
// 30 twips lower, with it 30 higher and 15 further left.
TEST_F(RelayoutRowsTest, TitleLinksTakeTheFontCorrections)
{
    start();
    const double r = m().DpiRatio;
    WindowChrome &chrome = m().chrome();
    const double drop = m().WinOrder == 1 ? -30 * r : 30 * r;
    const double shift = m().WinOrder == 1 ? -15 * r : 0;
    EXPECT_EQ(chrome.MiniLabelDrop, drop);
    EXPECT_EQ(chrome.MiniLabelShift, shift);
    const QLabel &mini = chrome.mouse().MiniLabel();
    const QLabel &reg = chrome.mouse().RegLabel();
    EXPECT_EQ(mini.pos(), QPoint(m().tw(270 * r + shift), m().tw(90 * r + drop)));
    EXPECT_EQ(reg.pos(), QPoint(m().tw(720 * r + shift), m().tw(90 * r + drop)));
    // A re-layout keeps them there.
    resizeTo(sizes[2]);
    EXPECT_EQ(mini.pos(), QPoint(m().tw(270 * r + shift), m().tw(90 * r + drop)));
}

// The start-up's deferred pass, once the window is up: the voice-adjustment panel centred,
// the dictionary box to the word-browse panel's foot, the version label and the new-word
// marks under their words; the timer does not run it again.
TEST_F(RelayoutRowsTest, DeferredPassPlacesWhatWaitsForTheWindow)
{
    start();
    ASSERT_GT(m().BasicLabel.count(), 0);
    // The pass runs on the first tick of its timer once the window is up; a loaded
    // machine may take a while to get there.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m().WinTimer.enabled(); }, 5000));
    const int W = m().width();
    const int H = m().height();
    QWidget &adjust = m().Picture7(20);
    EXPECT_EQ(adjust.pos(), QPoint(W / 2 - adjust.width() / 2 + px(400), H / 2 - adjust.height() / 2));
    const double rise = m().WinOrder == 0 ? FrameDesign::VersionLabelRise : FrameDesign::VersionLabelRiseYaHei;
    EXPECT_EQ(m().Label1(52).y(), H - px(rise));
    EXPECT_EQ(m().Label1(160).x(), px(m().WinOrder == 0 ? 90 : 60));
    for (int i = 1; i <= show().SenWordCount; ++i) {
        const QLabel &word = p().SenWordLabel(i);
        const QLabel &mark = p().KeyWordPicture(i);
        EXPECT_EQ(mark.x() + mark.width() / 2, p().SenModePicture->x() + word.x() + word.width() / 2) << i;
        EXPECT_EQ(mark.y(), p().SenModePicture->y() + bottom(word) + (m().mode() == StudyMode::FreeSentenceSpelling ? 0 : px(15))) << i;
    }
    // The pass ran once: moving the panel stays.
    adjust.move(0, 0);
    QTest::qWait(50);
    EXPECT_EQ(adjust.pos(), QPoint(0, 0));
    // The dictionary box reaches down to the word-browse panel's frame when that panel shows.
    m().setMode(StudyMode::WordBrowse);
    m().form2().modeSwitch().ModeSelect();
    QWidget *dictionary = p().control(StudyMode::WordBrowse, QStringLiteral("RichTextBox5"));
    ASSERT_NE(dictionary, nullptr);
    EXPECT_EQ(bottom(*dictionary), p().VoiceModePicture->height() - px(PanelDesign::ContentFoot));
}

// A lesson opening lays the window out once, and a sentence show flows the word-browse
// row once, by the time that panel is reached.
TEST_F(RelayoutRowsTest, EachStepLaysOutOnce)
{
    start();
    ASSERT_GT(m().BasicLabel.count(), 1);
    WindowLayout &work = layout();
    int runs = work.WinMaxRuns;
    m().lesson().msx();
    EXPECT_EQ(work.WinMaxRuns - runs, 1) << "one lesson opening";
    p().ready(StudyMode::WordBrowse);
    for (int sentence : {2, 1}) {
        const int flows = work.BrowseRowFlows;
        m().setSentence(sentence);
        show().ShowCurrentSentence();
        p().ready(StudyMode::WordBrowse);
        EXPECT_EQ(work.BrowseRowFlows - flows, 1) << "one sentence show";
    }
    const int flows = work.BrowseRowFlows;
    runs = work.WinMaxRuns;
    resizeTo(sizes[1]);
    p().ready(StudyMode::WordBrowse);
    EXPECT_EQ(work.WinMaxRuns - runs, 1) << "one resize";
    EXPECT_EQ(work.BrowseRowFlows - flows, 1) << "one resize";
}

// After the window's own maximise, restore and grip drag, what hangs on the words and on
// the panels' edges stands where it belongs: the typing boxes on their words, the hint box
// under its word, the key-sentence mark after the last word, the legends on their rows,
// the counters and markers on their anchors, the border tiles along the edges and the
// frames round the panels.
TEST_F(RelayoutRowsTest, WindowStatesKeepBoxesLegendsAndFramesInPlace)
{
    start();
    ASSERT_GT(m().BasicLabel.count(), 0);
    replaceSentence(longEnglish(24), QStringLiteral("这是一个中文句子。"));
    Exercises &ex = m().exercises();
    WindowChrome &chrome = m().chrome();
    const int last = show().SenWordCount;
    ASSERT_GT(last, 5);

    const auto enter = [&](StudyMode mode) {
        m().setMode(mode);
        m().form2().modeSwitch().ModeSelect();
        m().playback().VoicePause();
    };
    const auto check = [&](const char *after, StudyMode mode) {
        SCOPED_TRACE(after);
        // Every panel as it is when shown: one left behind is brought up to date then.
        for (StudyMode shown : StudyModes)
            p().ready(shown);
        const int W = m().width();
        const int H = m().height();
        // The key-sentence mark 30 twips after the last token, centred on its row, 15
        // twips (unscaled) higher.
        const QLabel &lastWord = p().SenWordLabel(last);
        QLabel &mark = show().keySentenceIcon();
        EXPECT_EQ(mark.parentWidget(), p().SenModePicture);
        EXPECT_EQ(mark.x(), right(lastWord) + px(30));
        EXPECT_EQ(mark.y(), lastWord.y() + lastWord.height() / 2 - mark.height() / 2 - m().tw(15));
        EXPECT_GT(mark.width(), 0);

        if (mode == StudyMode::WordOrderDictation) {
            const QLabel &word = p().WriteWordLabel(ex.WriteWordIndex);
            // The typing box over its word, its foot on the word's (it is as high as its font needs).
            const QRect typing = p().WriteWordText()->geometry();
            EXPECT_EQ(typing.x() + TypingBoxSize::textLeft(*p().WriteWordText()), word.x()) << rectText(typing);
            EXPECT_EQ(typing.bottom(), word.geometry().bottom()) << rectText(typing);
            EXPECT_GE(typing.width(), word.width()) << rectText(typing);
            // The hint box under its word, pulled inside the window's right edge.
            const QWidget &box = *ex.hints().WordCuePicture;
            const QLabel &cue = p().ClickWordLabel(m().playback().deferred().CueWordIndex);
            EXPECT_EQ(box.y(), bottom(cue) + px(1700));
            const int left = p().BackModePicture->x() + cue.x();
            EXPECT_EQ(box.x(), left + box.width() > W - px(180) ? W - box.width() - px(180) : left);
            EXPECT_TRUE(m().Timer25(48).enabled());
        }
        if (mode == StudyMode::SentenceFillIn) {
            const QLabel &word = p().SenWordLabel(m().words().CurrentWriteIndex);
            const QLineEdit &box = ex.fillIn().CurrentWordWriteText();
            // On its word, its text where the word's starts, as wide as it (a letter at
            // least), as high as its font needs, its foot on the word's.
            EXPECT_EQ(box.x() + TypingBoxSize::textLeft(box), word.x());
            EXPECT_EQ(box.geometry().right(), word.x() + std::max(word.width(), m().Label1(60).width()) - 1);
            EXPECT_GE(box.height(), std::max(word.height(), box.sizeHint().height()));
            EXPECT_EQ(box.geometry().bottom(), word.geometry().bottom());
            EXPECT_EQ(p().CurrentWordSenLine(m().words().CurrentWriteIndex).geometry(),
                      p().WriteWordLine(m().words().CurrentWriteIndex).geometry());
        }

        // The legends and help lines on their panels' hint row (the dictation's "设置" on
        // its legend's), whole inside the panel and its frame.
        const struct
        {
            QWidget *panel;
            int frame; // ModeShape(frame)
            const QLabel *label;
            const char *text;
            const QLabel *row; // the line of the row it stands on
        } legends[] = {
            {p().WriteWordModePicture, 5, &m().Label1(42), "F1词义，F2字母，F3读词，F4音标，F5单词，F6顺序提示", &m().Label1(42)},
            {p().CurrentWordModePicture, 0, &m().Label1(48), "F1词义，F2字母，F3读词，F4音标，F5单词，F6顺序提示", &m().Label1(48)},
            {p().ClickWordModePicture, 8, &m().Label1(41), nullptr, &m().Label1(41)},
            {p().WriteWordModePicture, 5, p().label(StudyMode::WordOrderDictation, QStringLiteral("WriteSetLabel")), "设置",
             &m().Label1(42)},
        };
        for (const auto &legend : legends) {
            ASSERT_NE(legend.label, nullptr);
            SCOPED_TRACE(legend.label->objectName().toStdString());
            EXPECT_EQ(legend.label->parentWidget(), legend.panel);
            if (legend.text) {
                EXPECT_EQ(legend.label->text(), QString::fromUtf8(legend.text));
            }
            EXPECT_EQ(legend.label->y(), p().hintRowTop(*legend.panel, *legend.row));
            const QRect frame = m().chrome().layout().ModeShape(legend.frame, *legend.panel).geometry();
            EXPECT_TRUE(frame.contains(legend.label->geometry())) << "inside the frame, not across its border";
            if (legend.text) {
                EXPECT_GE(legend.label->width(), legend.label->fontMetrics().horizontalAdvance(legend.label->text()));
                EXPECT_GT(legend.label->height(), 0);
                EXPECT_LE(right(*legend.label), legend.panel->width());
            }
        }
        EXPECT_EQ(p().label(StudyMode::WordOrderDictation, QStringLiteral("WriteSetLabel"))->x(),
                  p().WriteWordModePicture->width() - px(820));
        const QLabel &hint = m().Label1(38);
        EXPECT_EQ(hint.parentWidget(), p().SenModePicture);
        EXPECT_EQ(hint.text(), QStringLiteral("点击句中单词可以查词并朗读"));
        EXPECT_GT(hint.width(), px(2000));
        EXPECT_LE(right(hint), m().Label1(9).x());
        // The fill-in's ordinal at the right of its top line, like the counters.
        const QLabel &ordinal = m().Label1(49);
        EXPECT_EQ(ordinal.y(), m().Label1(43).y());
        EXPECT_EQ(right(ordinal), p().CurrentWordModePicture->width() - px(PanelDesign::CounterRightGap));
        // The free spelling's slot marker under its slot.
        const QLabel &slot = p().BackLabel(ex.BackWordIndex);
        const QWidget &marker = m().Picture7(24);
        EXPECT_EQ(marker.pos(), QPoint(p().BackModePicture->x() + slot.x() + slot.width() / 2 - px(30),
                                       p().BackModePicture->y() + bottom(slot) + px(15)));

        // The border tiles along the edges; the separator down to 400 twips above the foot.
        const QLabel &leftEdge = chrome.Image8(0);
        EXPECT_EQ(leftEdge.x(), 0);
        EXPECT_EQ(bottom(leftEdge), H);
        EXPECT_EQ(chrome.Image9(0).geometry().bottomLeft(), QPoint(0, H - 1));
        EXPECT_EQ(right(chrome.Image14(0)), W);
        EXPECT_EQ(bottom(chrome.Image5(0)), H);
        const QLabel &separator = chrome.Image6(0);
        EXPECT_EQ(separator.y(), p().AllWordModePicture->y());
        EXPECT_EQ(bottom(separator), H - px(FrameDesign::SeparatorFoot));
        // The frames round the panels' contents.
        const QRect model(px(45), 0, p().SenModePicture->width() - px(90), p().SenModePicture->height() - px(960));
        for (const auto &[n, panel] : {std::pair{3, p().SenModePicture}, std::pair{5, p().WriteWordModePicture},
                                      std::pair{0, p().CurrentWordModePicture}, std::pair{13, p().BackModePicture}}) {
            const QFrame &frame = layout().ModeShape(n, *panel);
            EXPECT_EQ(frame.parentWidget(), panel) << n;
            EXPECT_EQ(frame.geometry(), model) << n;
        }
        const QWidget &view = *p().TextPicture;
        EXPECT_EQ(layout().ModeShape(9, *p().TextModePicture).geometry(),
                  view.geometry().adjusted(-px(15), -px(15), px(15), px(15)));
    };

    for (StudyMode mode : {StudyMode::WordOrderDictation, StudyMode::SentenceFillIn}) {
        SCOPED_TRACE(int(mode));
        enter(mode);
        if (mode == StudyMode::WordOrderDictation)
            m().playback().deferred().CueWordIndex = std::max(1, ex.WriteWordIndex);
        if (m().words().CurrentWriteIndex < 1)
            m().words().setCurrentWord(3);
        ex.BackWordIndex = 2;
        if (chrome.MaxCommand->isHidden())
            QTest::mouseClick(chrome.NormalCommand, Qt::LeftButton);
        const QSize normal = m().size();
        QTest::mouseClick(chrome.MaxCommand, Qt::LeftButton);
        ASSERT_NE(m().size(), normal);
        check("最大化", mode);
        QTest::mouseClick(chrome.NormalCommand, Qt::LeftButton);
        ASSERT_FALSE(chrome.MaxCommand->isHidden());
        check("还原", mode);
        const QSize restored = m().size();
        QLabel &grip = chrome.Image9(1);
        QTest::mousePress(&grip, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseMove(&grip, QPoint(65, 45));
        QTest::mouseRelease(&grip, Qt::LeftButton, {}, QPoint(65, 45));
        // Each step adds the pointer's place in the grip.
        ASSERT_EQ(m().size(), restored + QSize(65, 45));
        check("grip", mode);
    }
}

// The key-sentence mark follows each sentence shown: it shows for a key sentence and goes
// for the next one; a sentence shown takes the word card down.
TEST_F(RelayoutRowsTest, KeySentenceMarkAndWordCardFollowTheSentence)
{
    start();
    ASSERT_GT(m().BasicLabel.count(), 2);
    m().setSentence(1);
    show().ShowCurrentSentence();
    // Ctrl with a click on a word of the full text marks the sentence.
    m().notes().ShowLessonMode = 0;
    m().AllSetWord = true;
    m().notes().SetAllKeySen();
    m().AllSetWord = false;
    ASSERT_TRUE(SentenceRecord::isKeySentence(m().BasicLabel.record(1)));
    // The demo marks key sentences of its own: the mark must follow each sentence's record.
    ASSERT_FALSE(SentenceRecord::isKeySentence(m().BasicLabel.record(2)));
    for (const int sentence : {2, 1, 3}) {
        SCOPED_TRACE(sentence);
        const bool key = SentenceRecord::isKeySentence(m().BasicLabel.record(sentence));
        m().words().WordCardShown = true;
        m().setSentence(sentence);
        show().ShowCurrentSentence();
        QLabel &mark = show().keySentenceIcon();
        EXPECT_EQ(!mark.isHidden(), key);
        const QLabel &lastWord = p().SenWordLabel(show().SenWordCount);
        EXPECT_EQ(mark.x(), right(lastWord) + px(30));
        EXPECT_FALSE(m().words().WordCardShown);
    }
}

} // namespace
