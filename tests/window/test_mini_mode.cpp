// The mini window over a copied demo program folder with its lesson sound, on the null
// outputs: entering shrinks the main window to the strip and plays the lesson sentence by
// sentence; leaving gives back the mode and the normal or maximised window; the strip's
// word rows flow under the screen-width limit; the mini menu steps, pauses, hides the
// Chinese, changes the fonts and stores its settings; an empty lesson does not break it; a
// program that ended in the mini window starts in it again.
#include "app/form1.h"
#include "data/settings_fields.h"
#include "exercises/exercises.h"
#include "lesson/lesson_view.h"
#include "lesson/sentence_show.h"
#include "lesson/study_panels.h"
#include "modes/command_bar.h"
#include "modes/form2.h"
#include "modes/mode_switch.h"
#include "modes/mode_tabs.h"
#include "platform/image_button.h"
#include "playback/playback.h"
#include "video/video.h"
#include "window/mini_mode.h"
#include "window/mini_window.h"
#include "window/view_fonts.h"
#include "window/window_chrome.h"
#include "words/words.h"

#include "menu_press.h"
#include "playback/repeat_loop_fixture.h"
#include "video/video_book_node.h"

#include <QAction>
#include <QApplication>
#include <QFontDatabase>
#include <QFontDialog>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>

#include <iostream>

namespace {

namespace F = SettingsField;

constexpr char VideoBook[] = "情景英语视频教程";

class MiniModeTest : public DemoFolderTest
{
protected:
    void SetUp() override
    {
        DemoFolderTest::SetUp();
        if (HasFatalFailure())
            return;
        begin();
    }

    void begin()
    {
        Form1 &main = start();
        m = &main;
        main.show();
        main.setMode(StudyMode::SentenceStudy);
        main.lesson().panels().showMode(StudyMode::SentenceStudy);
        main.Slots.setTM(Slot::ChineseReadOut, QStringLiteral("0")); // no Chinese read-out between sentences
        // One play per sentence and the shortest pause, chosen in the mini menu.
        menus().MiniModeReadSet(1).trigger();
        menus().MiniReadTimeSet(0).trigger();
        ASSERT_EQ(main.playback().MiniReadCount, 1);
    }

    Form1 &main() { return *m; }
    MiniMode &mini() { return m->chrome().mini(); }
    MiniWindow &strip() { return mini().window(); }
    Form2 &menus() { return m->form2(); }
    int px(double twips) const { return m->tw(twips * m->DpiRatio); }
    int screenWidth() const { return m->screen()->geometry().width(); }

    // The word labels shown in the strip, in order.
    std::vector<QLabel *> words()
    {
        std::vector<QLabel *> shown;
        strip().MiniEnglishTextLabel.forEach([&](int i, QLabel &label) {
            if (i > 0 && !label.isHidden())
                shown.push_back(&label);
        });
        return shown;
    }
    QStringList captions()
    {
        QStringList list;
        for (QLabel *label : words())
            list << label->text();
        return list;
    }
    // The sentence panel's tokens of the sentence shown.
    QStringList sentenceTokens()
    {
        QStringList list;
        StudyPanels &p = m->lesson().panels();
        for (int i = 1; i <= m->lesson().show().SenWordCount; ++i)
            list << p.SenWordLabel(i).text();
        return list;
    }

    void setEnglishSize(double points)
    {
        m->fonts().MiniEnglishTextLabel0 = {QStringLiteral("Times New Roman"), points};
    }

    // Mini mode entered at the first sentence with the English at `points`, the play stopped.
    void enterQuietly(double points)
    {
        setEnglishSize(points);
        m->setSentence(1);
        m->lesson().ShowCurrentSentence();
        mini().EnterMiniMode();
        m->playback().ReadTimer.setEnabled(false);
        m->playback().VoicePause();
    }

    // Runs the font dialog that opens next: picks `font` and accepts, or cancels.
    void answerFontDialog(const QFont &font, bool accept)
    {
        auto *poll = new QTimer(m);
        QObject::connect(poll, &QTimer::timeout, poll, [poll, font, accept] {
            auto *dialog = qobject_cast<QFontDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            poll->stop();
            poll->deleteLater();
            dialog->setCurrentFont(font);
            accept ? dialog->accept() : dialog->reject();
        });
        poll->start(20);
    }

    static void sendMouse(QWidget *widget, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons,
                          QPoint at)
    {
        QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }

    Form1 *m = nullptr;
};

// --- Entering, playing, leaving ---------------------------------------------------------------

TEST_F(MiniModeTest, EntersPlaysTwoSentencesAndLeavesForTheFormerModeAndWindow)
{
    const struct
    {
        const char *what;
        const char *windowsMode;
    } rows[] = {{"normal window", "0"}, {"maximised window", "1"}};
    // The least size the normal window keeps.
    main().resize(1, 1);
    const QSize least = main().size();
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        main().chrome().WindowsMode = QString::fromLatin1(row.windowsMode);
        // The normal rectangle in twips: 40, 30, 1100 × 750 pixels.
        main().Slots.setTM(Slot::WindowLeft, QStringLiteral("600"));
        main().Slots.setTM(Slot::WindowTop, QStringLiteral("450"));
        main().Slots.setTM(Slot::WindowWidth, QStringLiteral("16500"));
        main().Slots.setTM(Slot::WindowHeight, QStringLiteral("11250"));
        main().setSentence(1);
        main().lesson().ShowCurrentSentence();

        mini().EnterMiniMode();
        EXPECT_EQ(main().mode(), StudyMode::MiniWindow);
        EXPECT_EQ(mini().MiniLastMode, StudyMode::SentenceStudy);
        EXPECT_EQ(menus().modeSwitch().TabModeIndex, StudyMode::MiniWindow);
        EXPECT_TRUE(main().windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_TRUE(main().isVisible());
        QWidget *surface = strip().MiniModePicture();
        EXPECT_TRUE(surface->isVisible());
        EXPECT_EQ(surface->pos(), QPoint(0, 0));
        EXPECT_EQ(main().size(), surface->size());
        EXPECT_EQ(captions(), sentenceTokens());
        EXPECT_TRUE(main().playback().ReadTimer.enabled()) << "the sentence plays at once";

        // Dragging the strip by its title moves the window, not the stored rectangle.
        const QPoint before = main().pos();
        sendMouse(strip().Image15, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {10, 5});
        sendMouse(strip().Image15, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, {40, 25});
        sendMouse(strip().Image15, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {40, 25});
        EXPECT_EQ(main().pos(), before + QPoint(30, 20));
        EXPECT_FALSE(menus().MiniSet->isVisible()) << "a left press on the title opens no menu";

        // The lesson plays on by itself: the first sentence, then the second.
        ASSERT_TRUE(waitFor([&] { return main().f == 2; }, 15000));
        EXPECT_EQ(captions(), sentenceTokens()) << "the strip shows the second sentence";
        EXPECT_EQ(main().lesson().panels().MiniChineseTextLabel()->text(),
                  main().lesson().panels().SenChineseLabel()->text());
        ASSERT_TRUE(waitFor([&] { return main().f == 3; }, 15000));

        mini().MiniClose();
        EXPECT_EQ(main().mode(), StudyMode::SentenceStudy);
        EXPECT_FALSE(surface->isVisible());
        EXPECT_FALSE(main().windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_FALSE(main().playback().ReadTimer.enabled());
        EXPECT_FALSE(main().playback().loop().Timer12.enabled());
        EXPECT_TRUE(main().isVisible());
        // Back as the window states place it: the work area, or the stored rectangle
        // brought onto the screen (and never below the least size).
        const QRect area = main().screen()->availableGeometry();
        const QRect left = main().geometry();
        if (row.windowsMode[0] == '1') {
            EXPECT_EQ(left.topLeft(), area.topLeft());
            EXPECT_EQ(left.width(), std::max(least.width(), area.width()));
            EXPECT_EQ(left.height(), std::max(least.height(), area.height()));
        } else {
            EXPECT_TRUE(area.contains(left.topLeft()));
            EXPECT_EQ(left.width(), std::max(least.width(), std::min(1100, area.width())));
            EXPECT_EQ(left.height(), std::max(least.height(), std::min(750, area.height())));
            if (area.width() >= 1140 && area.height() >= 780) {
                EXPECT_EQ(left, QRect(40, 30, 1100, 750));
            }
        }
    }
}

TEST_F(MiniModeTest, MinimisingStopsTheSoundAndKeepsMiniMode)
{
    mini().EnterMiniMode();
    ImageButton *minimize = menus().commandBar().button(3);
    ASSERT_NE(minimize, nullptr);
    QTest::mouseClick(minimize, Qt::LeftButton, {}, minimize->rect().center());
    EXPECT_EQ(main().mode(), StudyMode::MiniWindow);
    EXPECT_TRUE(main().windowState() & Qt::WindowMinimized);
    EXPECT_FALSE(main().playback().ReadTimer.enabled());
    EXPECT_FALSE(main().playback().loop().Timer12.enabled());
    mini().MiniClose();
}

// The strip's close button is reachable at its place in the strip and leaves mini mode.
TEST_F(MiniModeTest, TheCloseButtonLeavesMiniMode)
{
    const double before = main().ModeIndex;
    mini().EnterMiniMode();
    ImageButton *close = menus().commandBar().button(2);
    ASSERT_NE(close, nullptr);
    const QPoint centre = close->mapTo(&main(), close->rect().center());
    EXPECT_EQ(main().childAt(centre), close) << "covered by " << qPrintable(main().childAt(centre)->objectName());
    QTest::mouseClick(close, Qt::LeftButton, {}, close->rect().center());
    EXPECT_EQ(main().ModeIndex, before);
}

// --- Layout ---------------------------------------------------------------------------------

// The title strip as the learner sees it: the product name whole on the 23-pixel strip,
// and the window buttons at the design's 645 and 465 x 315 twips at its right end, the
// strip showing through their pictures around the white glyphs, neither covered.
TEST_F(MiniModeTest, TheTitleStripHoldsTheNameAndTheTwoWindowButtons)
{
    enterQuietly(14.25);
    QWidget *surface = strip().MiniModePicture();
    const int stripHeight = strip().TitleStrip->height();
    ASSERT_EQ(stripHeight, 23);

    const QLabel &name = *strip().Label1_77;
    EXPECT_EQ(name.text(), main().windowTitle());
    EXPECT_GE(name.width(), name.fontMetrics().horizontalAdvance(name.text()));
    EXPECT_GE(name.y(), 0);
    EXPECT_LE(name.geometry().bottom(), stripHeight - 1) << "the letters' feet stay on the strip";
    // The middle of its line where the design font's has it: 105 twips down the strip,
    // lowered by 15 without "微软雅黑" at the start.
    const double lowered = main().WinOrder == 1 ? 0 : 15;
    EXPECT_NEAR(name.geometry().center().y() + 0.5, (105 + lowered + 90) / 15.0, 1);

    ImageButton *close = menus().commandBar().button(2);
    ImageButton *minimise = menus().commandBar().button(3);
    ASSERT_TRUE(close && minimise);
    EXPECT_EQ(close->geometry(), QRect(surface->width() - px(15) - px(645), -px(15), px(645), px(315)));
    EXPECT_EQ(minimise->geometry(), QRect(close->x() - px(465), -px(15), px(465), px(315)));
    EXPECT_GT(minimise->x(), name.geometry().right());
    EXPECT_TRUE(close->caption().isEmpty());
    EXPECT_TRUE(minimise->caption().isEmpty());
    EXPECT_EQ(close->accessibleName(), QStringLiteral("关闭"));
    EXPECT_EQ(minimise->accessibleName(), QStringLiteral("最小化"));

    const QImage image = surface->grab().toImage();
    const QRgb stripColour = image.pixel(1, 1);
    for (const ImageButton *button : {close, minimise}) {
        const QPoint centre = button->mapTo(&main(), button->rect().center());
        EXPECT_EQ(main().childAt(centre), button);
        EXPECT_EQ(image.pixel(button->x() + 2, 1), stripColour) << button->objectName().toStdString();
    }
    EXPECT_EQ(QColor(image.pixel(close->geometry().center())), QColor(Qt::white));
    mini().MiniClose();
}

TEST_F(MiniModeTest, WordRowsFlowUnderTheScreenLimitAndTheChineseFollows)
{
    const struct
    {
        const char *what;
        double points;
        bool wraps;
    } rows[] = {{"short sentence on one line", 9, false}, {"large font that wraps", 60, true}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        if (main().mode() == StudyMode::MiniWindow)
            mini().MiniClose();
        enterQuietly(row.points);

        const std::vector<QLabel *> labels = words();
        ASSERT_FALSE(labels.empty());
        const int limit = screenWidth() - px(150);
        EXPECT_EQ(mini().LineLimit, limit);
        EXPECT_EQ(labels.front()->x(), px(137));
        int lines = 1;
        for (size_t i = 1; i < labels.size(); ++i) {
            const QLabel &label = *labels[i];
            const QLabel &before = *labels[i - 1];
            const QString text = label.text();
            const bool word = text.back().toLower() >= u'a' && text.back().toLower() <= u'z';
            if (label.x() == px(137) && label.y() > before.y()) {
                ++lines;
                EXPECT_TRUE(word) << "only a word starts a line: " << text.toStdString();
                EXPECT_EQ(label.y(), before.y() + before.height());
                EXPECT_GT(before.x() + before.width() + label.width(), limit) << "it did not fit";
            } else {
                EXPECT_EQ(label.x(), before.x() + before.width()) << text.toStdString();
                EXPECT_EQ(label.y(), before.y());
                if (word) {
                    EXPECT_LE(label.x() + label.width(), limit) << text.toStdString();
                }
            }
            EXPECT_EQ(label.cursor().shape(), word ? Qt::PointingHandCursor : Qt::ArrowCursor) << text.toStdString();
        }
        EXPECT_EQ(lines > 1, row.wraps);
        const QLabel &last = *labels.back();
        QWidget *surface = strip().MiniModePicture();
        if (row.wraps) {
            EXPECT_EQ(surface->width(), limit);
            EXPECT_EQ(main().x(), px(60));
        } else {
            EXPECT_EQ(surface->width(), std::max(px(2990), last.x() + last.width() + px(180)));
            EXPECT_EQ(main().x(), px(90));
        }
        EXPECT_EQ(main().width(), surface->width());
        EXPECT_EQ(strip().Image15->width(), main().width());
        EXPECT_LE(main().x() + main().width(), screenWidth() - px(60) + 1);

        QLabel &chinese = *strip().MiniChineseTextLabel();
        EXPECT_TRUE(chinese.isVisible());
        EXPECT_EQ(chinese.x(), px(137) - px(15));
        EXPECT_EQ(chinese.y(), last.y() + last.height() + px(50));
        EXPECT_EQ(main().height(), chinese.y() + chinese.height() + px(90));

        ImageButton *close = menus().commandBar().button(2);
        ASSERT_NE(close, nullptr);
        EXPECT_EQ(close->x() + close->width(), surface->width() - px(15));

        // Laying the same sentence out again gives the same strip.
        const QSize size = main().size();
        const QStringList before = captions();
        mini().SetMiniMode();
        EXPECT_EQ(main().size(), size);
        EXPECT_EQ(captions(), before);
    }
}

// The work of one sentence in the mini window: the stored fonts are applied only when they
// changed, and the window takes its new size in one step.
TEST_F(MiniModeTest, EachSentenceResizesTheWindowOnceAndAppliesTheFontsOnlyWhenTheyChange)
{
    const struct
    {
        const char *what;
        double points;
    } rows[] = {{"one line", 9}, {"wrapping lines", 60}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        enterQuietly(row.points);
        const QFont english = strip().MiniEnglishTextLabel(1).font();
        EXPECT_EQ(english.pointSizeF(), row.points) << "entering applies the stored font";

        const WindowChrome::WorkCounts before = main().chrome().work;
        const int sentences = std::min(4, main().BasicLabel.count());
        for (int f = 1; f <= sentences; ++f) {
            main().setSentence(f);
            main().lesson().ShowCurrentSentence();
        }
        const WindowChrome::WorkCounts after = main().chrome().work;
        const int fontSets = after.miniFontSets - before.miniFontSets;
        const int resizes = after.resizeRuns - before.resizeRuns;
        std::cout << "[ work     ] " << row.what << ": " << sentences << " sentences, " << fontSets
                  << " mini font applications, " << resizes << " window resizes\n";
        EXPECT_EQ(fontSets, 0);
        EXPECT_LE(resizes, sentences);
        EXPECT_EQ(strip().MiniEnglishTextLabel(1).font(), english);
        EXPECT_EQ(main().size(), strip().MiniModePicture()->size());

        // A changed stored font reaches the strip at the next sentence, which changes both
        // the width and the height of the window, in one step.
        setEnglishSize(row.points * 2);
        main().lesson().ShowCurrentSentence();
        EXPECT_EQ(strip().MiniEnglishTextLabel(1).font().pointSizeF(), row.points * 2);
        const int changedResizes = main().chrome().work.resizeRuns - after.resizeRuns;
        std::cout << "[ work     ] " << row.what << ", font doubled: "
                  << main().chrome().work.miniFontSets - after.miniFontSets << " mini font applications, "
                  << changedResizes << " window resizes\n";
        EXPECT_EQ(main().chrome().work.miniFontSets - after.miniFontSets, 1);
        EXPECT_EQ(changedResizes, 1);
        EXPECT_EQ(main().size(), strip().MiniModePicture()->size());
        mini().MiniClose();
    }
}

TEST_F(MiniModeTest, LayoutDoesNothingOutsideMiniMode)
{
    const QSize size = main().size();
    main().lesson().ShowCurrentSentence();
    mini().SetMiniMode();
    EXPECT_EQ(main().size(), size);
    EXPECT_FALSE(strip().MiniModePicture()->isVisible());
    EXPECT_TRUE(words().empty());
}

// --- The mouse on the strip -------------------------------------------------------------------

TEST_F(MiniModeTest, RightClickOnAWordLooksItUpAndOnPunctuationDoesNothing)
{
    main().setSentence(1);
    main().lesson().ShowCurrentSentence();
    mini().EnterMiniMode();
    const std::vector<QLabel *> labels = words();
    int word = 0, punctuation = 0;
    for (size_t i = 0; i < labels.size(); ++i) {
        const QChar c = labels[i]->text().back().toLower();
        if (c >= u'a' && c <= u'z')
            word = word ? word : int(i) + 1;
        else if (labels[i]->text().trimmed().size() > 0)
            punctuation = punctuation ? punctuation : int(i) + 1;
    }
    ASSERT_GT(word, 0);
    ASSERT_GT(punctuation, 0);

    const struct
    {
        const char *what;
        int index;
        bool card;
    } rows[] = {{"punctuation", punctuation, false}, {"a word", word, true}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        main().words().WordCardShown = false;
        main().Timer25(26).setEnabled(true);
        QLabel &label = strip().MiniEnglishTextLabel(row.index);
        QTest::mouseClick(&label, Qt::RightButton, {}, QPoint(2, 2));
        EXPECT_EQ(main().playback().deferred().SenCurrentWord, row.index);
        EXPECT_EQ(main().words().WordCardShown, row.card);
        EXPECT_FALSE(main().Timer25(26).enabled()) << "the card is not hidden right after";
        EXPECT_FALSE(menus().MiniSet->isVisible());
    }

    // Moving onto another word arms the card's hiding; a left release opens the menu.
    main().Timer25(26).setEnabled(false);
    mini().HoverWordIndex = 0;
    QLabel &label = strip().MiniEnglishTextLabel(word);
    QTest::mouseMove(&label, QPoint(3, 3));
    EXPECT_TRUE(main().Timer25(26).enabled());
    EXPECT_EQ(mini().HoverWordIndex, word);
    QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_TRUE(menus().MiniSet->isVisible());
    menus().MiniSet->hide();
    mini().MiniClose();
}

// --- The mini menu ----------------------------------------------------------------------------

TEST_F(MiniModeTest, PauseAndContinue)
{
    mini().EnterMiniMode();
    QAction &pause = *menus().MiniPause;
    EXPECT_EQ(pause.text(), QStringLiteral("暂停"));
    pause.trigger();
    EXPECT_EQ(pause.text(), QStringLiteral("继续"));
    EXPECT_FALSE(main().playback().ReadTimer.enabled());
    EXPECT_FALSE(main().playback().loop().Timer12.enabled());
    pause.trigger();
    EXPECT_EQ(pause.text(), QStringLiteral("暂停"));
    EXPECT_TRUE(main().playback().ReadTimer.enabled()) << "playback goes on from where it stopped";
    mini().MiniClose();
}

TEST_F(MiniModeTest, NextAtTheLessonEndFollowsTheLoopScope)
{
    const struct
    {
        const char *what;
        int scope;
        const char *caption;
        bool nextLesson;
    } rows[] = {{"within the lesson", 0, "首句", false}, {"through the book", 1, "下一课", true}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        if (main().mode() == StudyMode::MiniWindow)
            mini().MiniClose();
        begin();
        mini().EnterMiniMode();
        menus().LessonReturnSet(row.scope).trigger();
        EXPECT_EQ(main().chrome().MiniNextLesson, row.scope);
        EXPECT_TRUE(menus().LessonReturnSet(row.scope).isChecked());
        EXPECT_FALSE(menus().LessonReturnSet(1 - row.scope).isChecked());
        const int lesson = main().LessonIndex;
        main().setSentence(main().SenCountLabel);
        main().lesson().ShowCurrentSentence();
        EXPECT_EQ(menus().MiniNext->text(), QString::fromUtf8(row.caption));
        menus().MiniNext->trigger();
        if (row.nextLesson) {
            EXPECT_EQ(main().LessonIndex, lesson + 1);
        } else {
            EXPECT_EQ(main().LessonIndex, lesson);
            EXPECT_EQ(main().f, 1);
        }
        EXPECT_EQ(main().mode(), StudyMode::MiniWindow);
        EXPECT_EQ(captions(), sentenceTokens());
    }
}

TEST_F(MiniModeTest, HidingTheChineseKeepsTheWidthAndEndsBelowTheEnglish)
{
    mini().EnterMiniMode();
    QAction &item = *menus().MiniChinese;
    ASSERT_EQ(item.text(), QStringLiteral("隐藏中文"));
    const int width = main().width();
    const QLabel &last = *words().back();
    item.trigger();
    EXPECT_EQ(item.text(), QStringLiteral("显示中文"));
    EXPECT_FALSE(strip().MiniChineseTextLabel()->isVisible());
    EXPECT_EQ(main().width(), width);
    EXPECT_EQ(main().height(), last.y() + last.height() + px(90));
    // The next sentence is laid out with the line still hidden.
    menus().MiniNext->trigger();
    EXPECT_FALSE(strip().MiniChineseTextLabel()->isVisible());
    EXPECT_EQ(main().height(), words().back()->y() + words().back()->height() + px(90));
    item.trigger();
    EXPECT_EQ(item.text(), QStringLiteral("隐藏中文"));
    const QLabel &chinese = *strip().MiniChineseTextLabel();
    EXPECT_TRUE(chinese.isVisible());
    EXPECT_EQ(main().height(), chinese.y() + chinese.height() + px(90));
    mini().MiniClose();
}

TEST_F(MiniModeTest, MenuSettingsAreStoredAndComeBackAtTheNextStart)
{
    const QStringList families = QFontDatabase::families();
    ASSERT_FALSE(families.isEmpty());
    const QString family = families.contains(QStringLiteral("DejaVu Serif")) ? QStringLiteral("DejaVu Serif")
                                                                              : families.first();
    mini().EnterMiniMode();
    menus().LessonReturnSet(1).trigger();
    menus().MiniChinese->trigger();
    // A cancelled dialog keeps the font.
    const StoredFont stored = main().fonts().MiniEnglishTextLabel0;
    answerFontDialog(QFont(family, 20), false);
    menus().MiniSize(0).trigger();
    EXPECT_EQ(main().fonts().MiniEnglishTextLabel0.size, stored.size);
    EXPECT_EQ(main().fonts().MiniEnglishTextLabel0.name, stored.name);
    // The English font from the dialog; the strip is laid out with it at once.
    answerFontDialog(QFont(family, 20), true);
    menus().MiniSize(0).trigger();
    EXPECT_EQ(main().fonts().MiniEnglishTextLabel0.name, family);
    EXPECT_EQ(main().fonts().MiniEnglishTextLabel0.size, 20);
    EXPECT_EQ(words().front()->font().family(), family);
    EXPECT_EQ(main().Label1(75).font().family(), family);
    EXPECT_EQ(main().mode(), StudyMode::MiniWindow);
    main().SetDat();

    const SettingsText saved = savedSettings();
    const struct
    {
        int field;
        QString value;
    } rows[] = {
        {F::MiniNextLesson, QStringLiteral("1")},
        {F::MiniShowChinese, QStringLiteral("1")},
        {F::MiniEnglishTextLabelFontSize, QStringLiteral("20")},
        {F::MiniEnglishTextLabelFontName, family},
        {F::MiniReadCount, QStringLiteral("1")},
        {F::Timer12Interval, QStringLiteral("10")},
    };
    for (const auto &row : rows)
        EXPECT_EQ(saved.field(int(row.field)), row.value) << int(row.field);

    mini().MiniClose();
    begin();
    EXPECT_EQ(menus().MiniChinese->text(), QStringLiteral("显示中文"));
    EXPECT_TRUE(menus().LessonReturnSet(1).isChecked());
    EXPECT_FALSE(menus().LessonReturnSet(0).isChecked());
    EXPECT_EQ(main().fonts().MiniEnglishTextLabel0.name, family);

    // "恢复默认" brings the design fonts back; with "微软雅黑" absent the Chinese is "新宋体".
    mini().EnterMiniMode();
    menus().MiniSize(3).trigger();
    EXPECT_EQ(main().fonts().MiniEnglishTextLabel0.name, QStringLiteral("Times New Roman"));
    EXPECT_EQ(main().fonts().MiniEnglishTextLabel0.size, 14.25);
    EXPECT_EQ(main().fonts().MiniChineseTextLabel.size, 10.5);
    EXPECT_EQ(main().fonts().MiniChineseTextLabel.name,
              main().WinOrder == 0 ? QStringLiteral("新宋体") : QStringLiteral("微软雅黑"));
    EXPECT_EQ(main().MiniYaHei, main().WinOrder != 0);
    mini().MiniClose();
}

// --- An empty lesson ---------------------------------------------------------------------------

TEST_F(MiniModeTest, AnEmptyLessonInMiniModeShowsAnEmptyStrip)
{
    const QString book = main().CurrentBook;
    const int lesson = main().LessonIndex;
    editLesson(book, lesson, [](QString &text) { text.clear(); });
    begin();
    ASSERT_EQ(main().BasicLabel.count(), 0);
    mini().EnterMiniMode();
    EXPECT_EQ(main().mode(), StudyMode::MiniWindow);
    EXPECT_TRUE(words().empty());
    EXPECT_EQ(main().width(), px(2990));
    for (QAction *item : {menus().MiniNext, menus().MiniBack, menus().MiniPlay, menus().MiniPause,
                          menus().MiniChinese, menus().MiniChinese})
        item->trigger();
    menus().MiniSize(3).trigger();
    EXPECT_TRUE(words().empty());
    menus().MiniExit(1).trigger();
    EXPECT_EQ(main().mode(), StudyMode::SentenceStudy);
}

// The fill-in opened for one word from the mini window: with its return prompt showing, a
// click on the panel's background goes back to the mini window; from another tab mode, to
// that mode.
TEST_F(MiniModeTest, TheFillInsReturnPromptLeadsBackToTheMiniWindow)
{
    const struct {
        const char *what;
        StudyMode tab;
        StudyMode after;
    } rows[] = {
        {"from the mini window", StudyMode::MiniWindow, StudyMode::MiniWindow},
        {"from sentence study", StudyMode::SentenceStudy, StudyMode::SentenceStudy},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        main().setMode(StudyMode::SentenceFillIn);
        menus().modeSwitch().ModeSelect();
        QWidget *panel = main().lesson().panels().CurrentWordModePicture;
        ASSERT_TRUE(panel->isVisible());
        menus().modeSwitch().TabModeIndex = row.tab;
        main().Picture7(59).show();
        const QPoint background(5, panel->height() - 5);
        ASSERT_EQ(panel->childAt(background), nullptr);
        QTest::mouseClick(panel, Qt::LeftButton, {}, background);
        EXPECT_EQ(main().mode(), row.after);
        if (row.after == StudyMode::MiniWindow) {
            EXPECT_TRUE(strip().MiniModePicture()->isVisible());
            EXPECT_EQ(main().size(), strip().MiniModePicture()->size());
            mini().MiniClose();
        }
    }
}

// --- A start in the mini window ---------------------------------------------------------------

// The program ended in the mini window (the mode stored is 12) starts in it again, on the
// stored lesson and sentence, over the full text laid out in the stored window state; the
// video lesson's picture and subtitle strip stay off the screen. Leaving by the close
// button or the menu's "退出" gives the full text with its tab chosen, at the normal
// rectangle or over the work area; the sentence stays, and the next start is in the full
// text.
TEST_F(MiniModeTest, AStartInTheMiniWindowComesBackInItOnTheStoredSentence)
{
    const struct
    {
        const char *what;
        const char *book;
        int sentence;
        const char *windowsMode;
        bool byMenu;
    } rows[] = {
        {"spoken lesson, normal window, left by the close button", "日常口语入门", 3, "0", false},
        {"video lesson, maximised window, left by the menu", VideoBook, 2, "1", true},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        const QString book = QString::fromUtf8(row.book);
        const int node = bookNode(main(), book) + 1;
        ASSERT_GT(node, 1);
        SettingsText text = savedSettings();
        text.setField(F::NodeIndex, QString::number(node));
        text.setField(F::SavedSen, QString::number(row.sentence));
        text.setField(F::ModeIndex, QStringLiteral("12"));
        text.setField(F::WindowsMode, QString::fromLatin1(row.windowsMode));
        // The normal rectangle 40, 30, 1100 × 750 pixels, in twips.
        const char *rectangle[] = {"600", "450", "16500", "11250"};
        const int slots[] = {F::TM19, F::TM20, F::TM21, F::TM22};
        for (int i = 0; i < 4; ++i)
            text.setField(slots[i], QString::fromLatin1(rectangle[i]));
        // Twenty plays of each sentence: it stays while the test looks.
        text.setField(F::MiniReadCount, QStringLiteral("20"));
        ASSERT_TRUE(FileIo::writePlainText(setFile(), text.toText()));

        m = &DemoFormTest::start({.show = true});
        ASSERT_EQ(main().CurrentBook, book);
        EXPECT_EQ(main().mode(), StudyMode::MiniWindow);
        EXPECT_EQ(mini().MiniLastMode, StudyMode::FullText);
        EXPECT_EQ(main().f, row.sentence);
        QWidget *surface = strip().MiniModePicture();
        EXPECT_TRUE(surface->isVisible());
        EXPECT_EQ(surface->pos(), QPoint(0, 0));
        EXPECT_EQ(main().size(), surface->size());
        EXPECT_FALSE(captions().isEmpty());
        EXPECT_EQ(captions(), sentenceTokens());
        EXPECT_TRUE(main().windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_TRUE(main().playback().ReadTimer.enabled()) << "the sentence plays at once";
        // Under the strip the full text stands ready.
        StudyPanels &panels = main().lesson().panels();
        EXPECT_FALSE(panels.AllWordModePicture->isHidden());

        // Once the start-up's deferred steps have run, still the strip alone on the screen.
        QTest::qWait(800);
        EXPECT_EQ(main().mode(), StudyMode::MiniWindow);
        EXPECT_EQ(main().size(), surface->size());
        EXPECT_EQ(main().f, row.sentence);
        Video &video = main().video();
        EXPECT_FALSE(video.VideoForm && video.VideoForm->isVisible()) << "the video window";
        EXPECT_FALSE(video.Form15 && video.Form15->isVisible()) << "the subtitle strip";

        if (row.byMenu) {
            ASSERT_NO_FATAL_FAILURE(
                MenuPress::chooseItem(*menus().MiniSet, QStringLiteral("退出"), main().mapToGlobal(QPoint(20, 20))));
        } else {
            ImageButton *close = menus().commandBar().button(2);
            ASSERT_NE(close, nullptr);
            const QPoint centre = close->mapTo(&main(), close->rect().center());
            ASSERT_EQ(main().childAt(centre), close);
            QTest::mouseClick(close, Qt::LeftButton, {}, close->rect().center());
        }
        EXPECT_EQ(main().mode(), StudyMode::FullText);
        EXPECT_FALSE(surface->isVisible());
        EXPECT_TRUE(panels.AllWordModePicture->isVisible());
        const ModeTabs &tabs = menus().modeSwitch().tabs();
        EXPECT_TRUE(tabs.IconImage16->isVisible());
        EXPECT_EQ(tabs.IconImage16->x(), tabs.TabImage(1)->x()) << "the tab chosen";
        EXPECT_FALSE(main().windowFlags() & Qt::WindowStaysOnTopHint);
        // The work area, or the normal rectangle brought onto the screen, never below the
        // least size.
        const QRect area = main().screen()->availableGeometry();
        const QRect wanted = row.windowsMode[0] == '1' ? area : QRect(40, 30, 1100, 750);
        EXPECT_TRUE(area.contains(main().pos()));
        EXPECT_EQ(main().width(), std::max(px(15090), std::min(wanted.width(), area.width())));
        EXPECT_EQ(main().height(), std::max(px(10440), std::min(wanted.height(), area.height())));
        const QRect raised(wanted.topLeft(),
                           QSize(std::max(px(15090), wanted.width()), std::max(px(10440), wanted.height())));
        if (area.contains(raised)) {
            EXPECT_EQ(main().geometry(), raised);
        }
        if (book == QString::fromUtf8(VideoBook)) {
            EXPECT_TRUE(waitFor([&] { return video.VideoForm->isVisible(); }, 3000))
                << "the video lesson's picture comes back beside the full text";
        }
        main().SetDat();
        const SettingsText saved = savedSettings();
        EXPECT_EQ(saved.field(F::SavedSen), QString::number(row.sentence));
        EXPECT_EQ(saved.field(F::ModeIndex), QStringLiteral("1"));

        m = &DemoFormTest::start({.show = true, .quiet = true});
        EXPECT_EQ(main().mode(), StudyMode::FullText);
        EXPECT_EQ(main().f, row.sentence);
        EXPECT_TRUE(main().lesson().panels().AllWordModePicture->isVisible());
        EXPECT_FALSE(main().windowFlags() & Qt::WindowStaysOnTopHint);
    }
}

} // namespace
