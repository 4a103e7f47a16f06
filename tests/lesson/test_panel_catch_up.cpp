// The study panels made and filled when they are reached: a panel left behind by the lesson
// opening, the re-layout, the fonts and the sentence shows, once reached, shows exactly
// what the same panel shows when every step fills every panel, shown or not. Each case
// runs twice over fresh copies of the demo program folder, once as the program runs and
// once with every panel filled at every step, and compares what every control of the
// panel shows (text, place, look, state) and the panel's picture.
#include "app/form1.h"
#include "exercises/exercises.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "lesson/sentence_show.h"
#include "lesson/study_panels.h"
#include "library/book_library.h"
#include "library/book_tree_model.h"
#include "modes/form2.h"
#include "modes/menu_array.h"
#include "modes/mode_switch.h"
#include "platform/image_button.h"
#include "platform/random_draw.h"
#include "playback/playback.h"
#include "playback/repeat_loop.h"
#include "scores/modal_answer.h"
#include "scores/scores.h"
#include "selfbuilt/form13.h"
#include "selfbuilt/form6.h"
#include "selfbuilt/selfbuilt.h"
#include "window/view_fonts.h"
#include "window/window_chrome.h"
#include "words/words.h"

#include "demo_form.h"
#include "exercises/panel_messages.h"
#include "video/video_book_node.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>

#include <functional>
#include <set>
#include <vector>

namespace {

// The word rows' elements past the sentence's last token: hidden, kept from an earlier
// sentence, and written again before they show. A row's line template (element 0) is
// never shown: it is made when a line is first needed. The hidden lines of the full
// text's pool of underlines.
bool leftOver(const QWidget &w, int tokens, int words, int sentences)
{
    // The video panel's sentence markers past the lesson's last sentence: hidden, kept from
    // a longer lesson, and laid out again before they show.
    static const QRegularExpression marker(QStringLiteral("^Label3\\((\\d+)\\)$"));
    if (const QRegularExpressionMatch m = marker.match(w.objectName()); m.hasMatch())
        return w.isHidden() && m.captured(1).toInt() > sentences;
    static const QRegularExpression row(QStringLiteral(
        "^(SenWordLabel|ClickWordLabel|RecordWordLabel|OrderLabel|ShowClickLabel|BackLabel|WriteWordLabel|"
        "CurrentWordSenLabel|ClickWordLine|WriteWordLine|CurrentWordSenLine|OrderLine|BackLine)\\((\\d+)\\)$"));
    const QRegularExpressionMatch m = row.match(w.objectName());
    // The ordering's chips are one per word, the other rows one per token.
    const int last = m.captured(1) == u"ShowClickLabel" ? words : tokens;
    const bool lineTemplate = m.captured(1).endsWith(u"Line") && m.captured(2) == u"0";
    if (m.hasMatch())
        return w.isHidden() && (m.captured(2).toInt() > last || lineTemplate);
    // The full text's underlines are a pool: a line hidden waits to be placed again under
    // the sentence it next marks, and a fill that marked more sentences left more of them.
    static const QRegularExpression pool(QStringLiteral("^AllWordLine\\(\\d+\\)$"));
    return w.isHidden() && pool.match(w.objectName()).hasMatch();
}

// The choice options stand in an order drawn at random, where each run draws at its own
// time: their places are left out, their captions compared.
bool drawnPlace(const QWidget &w)
{
    static const QRegularExpression option(QStringLiteral("^(Label8|Image7|Label5|Image4)\\(\\d+\\)$"));
    return option.match(w.objectName()).hasMatch();
}

// One line per control of the panel: its path of names, then what it shows.
QStringList describe(QWidget &root, int tokens, int words, int sentences)
{
    QStringList lines;
    const std::function<void(QWidget &, const QString &)> walk = [&](QWidget &w, const QString &path) {
        if (leftOver(w, tokens, words, sentences))
            return;
        // As it is drawn: a style sheet's colours are in the palette once polished.
        w.ensurePolished();
        QString line = path + QStringLiteral(" %1").arg(QString::fromLatin1(w.metaObject()->className()));
        const QRect g = w.geometry();
        if (!drawnPlace(w))
            line += QStringLiteral(" [%1,%2 %3x%4]").arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height());
        line += w.isHidden() ? QStringLiteral(" hidden") : QStringLiteral(" shown");
        if (!w.isEnabled())
            line += QStringLiteral(" disabled");
        const QFont f = w.font();
        line += QStringLiteral(" font(%1 %2 %3)").arg(f.family()).arg(f.pointSizeF()).arg(f.bold());
        const QPalette pal = w.palette();
        line += QStringLiteral(" colours(%1 %2 %3)")
                    .arg(pal.color(QPalette::WindowText).name(), pal.color(QPalette::Window).name(),
                         pal.color(QPalette::Base).name());
        if (w.autoFillBackground())
            line += QStringLiteral(" filled");
        if (!w.styleSheet().isEmpty())
            line += QStringLiteral(" style{%1}").arg(w.styleSheet());
        if (!w.accessibleName().isEmpty())
            line += QStringLiteral(" name{%1}").arg(w.accessibleName());
        if (!w.toolTip().isEmpty())
            line += QStringLiteral(" tip{%1}").arg(w.toolTip());
        line += QStringLiteral(" cursor%1").arg(int(w.cursor().shape()));
        if (const auto *label = qobject_cast<const QLabel *>(&w))
            line += QStringLiteral(" text{%1}%2").arg(label->text(), label->wordWrap() ? QStringLiteral(" wrap") : QString());
        else if (const auto *button = qobject_cast<const QAbstractButton *>(&w))
            line += QStringLiteral(" text{%1}").arg(button->text());
        else if (const auto *edit = qobject_cast<const QLineEdit *>(&w))
            line += QStringLiteral(" text{%1}").arg(edit->text());
        else if (const auto *area = qobject_cast<const QTextEdit *>(&w))
            line += QStringLiteral(" text{%1}").arg(area->toPlainText());
        lines << line;
        // Children by name; unnamed ones by their class and order among their kind.
        QHash<QString, int> unnamed;
        for (QObject *child : w.children()) {
            auto *widget = qobject_cast<QWidget *>(child);
            if (!widget || widget->isWindow())
                continue;
            QString name = widget->objectName();
            if (name.isEmpty()) {
                const QString kind = QString::fromLatin1(widget->metaObject()->className());
                name = QStringLiteral("%1#%2").arg(kind).arg(unnamed[kind]++);
            }
            walk(*widget, path + u'/' + name);
        }
    };
    walk(root, root.objectName());
    lines.sort();
    return lines;
}

class PanelCatchUpTest : public DemoFormTest
{
protected:
    struct Seen
    {
        QStringList controls;
        QImage picture;
        bool drawn = false; // options in a drawn order show: the pictures differ by the draw
    };

    // Starts the demo (fresh folder), runs `steps`, then shows `mode` as its tab does and
    // describes its panel.
    Seen run(bool fillHidden, const std::function<void(Form1 &)> &steps, int tab)
    {
        form.reset();
        m_dirs.push_back(std::make_unique<QTemporaryDir>());
        home = m_dirs.back()->path();
        useDemo();
        RandomDraw::seed(43);
        Form1 &main = make();
        main.lesson().panels().steps().setFillHidden(fillHidden);
        main.Form_Load();
        main.show();
        main.playback().ReadTimer.setEnabled(false);
        main.playback().VoicePause();
        steps(main);
        ModeSwitch &modes = main.form2().modeSwitch();
        modes.TabImage_Click(tab);
        main.playback().ReadTimer.setEnabled(false);
        main.playback().VoicePause();
        QWidget *panel = main.lesson().panels().modePanel(main.mode());
        Seen seen;
        seen.controls = describe(*panel, main.lesson().show().SenWordCount, main.lesson().show().WordTokenCount,
                                 main.SenCountLabel);
        // Drawn without the typing cursor: which box holds the focus, and whether its cursor
        // is in the drawn phase of its blink, follow the timers of each run.
        if (QWidget *focus = QApplication::focusWidget())
            focus->clearFocus();
        seen.picture = panel->grab().toImage();
        for (const QWidget *w : panel->findChildren<QWidget *>())
            seen.drawn = seen.drawn || (drawnPlace(*w) && w->isVisible());
        return seen;
    }

    struct Tab
    {
        int tab;
        const char *writeMode;
    };
    static inline const std::vector<Tab> EveryTab = {{1, "2"}, {2, "2"}, {3, "2"}, {4, "2"}, {4, "1"}, {4, "5"},
                                                     {6, "2"}, {8, "2"}, {9, "2"}, {10, "2"}, {13, "2"}};

    void compare(const char *what, const std::function<void(Form1 &)> &steps, const std::vector<Tab> &tabs = EveryTab)
    {
        for (const Tab &t : tabs) {
            SCOPED_TRACE(QStringLiteral("%1, then tab %2 (dictation %3)").arg(QString::fromUtf8(what)).arg(t.tab).arg(
                             QString::fromLatin1(t.writeMode)).toStdString());
            const auto withVariant = [&](Form1 &main) {
                steps(main);
                main.exercises().WriteMode = QString::fromLatin1(t.writeMode);
            };
            const Seen lazy = run(false, withVariant, t.tab);
            const Seen full = run(true, withVariant, t.tab);
            QStringList onlyLazy, onlyFull;
            for (const QString &line : lazy.controls)
                if (!full.controls.contains(line))
                    onlyLazy << line;
            for (const QString &line : full.controls)
                if (!lazy.controls.contains(line))
                    onlyFull << line;
            EXPECT_TRUE(onlyLazy.isEmpty() && onlyFull.isEmpty())
                << "reached:\n  " << onlyLazy.join(QStringLiteral("\n  ")).toStdString() << "\nfilled at every step:\n  "
                << onlyFull.join(QStringLiteral("\n  ")).toStdString();
            if (!lazy.drawn && !full.drawn) {
                EXPECT_TRUE(lazy.picture == full.picture) << "the panel's picture differs";
            }
        }
    }

    std::vector<std::unique_ptr<QTemporaryDir>> m_dirs;
};

void nextSentence(Form1 &main)
{
    main.playback().loop().SenNextCommand_Click();
    main.playback().ReadTimer.setEnabled(false);
    main.playback().VoicePause();
}

} // namespace

TEST_F(PanelCatchUpTest, APanelReachedAfterTheStartUpShowsWhatItShowsWhenFilledThroughout)
{
    compare("the start-up", [](Form1 &) {});
}

TEST_F(PanelCatchUpTest, APanelReachedAfterSentencesMovedOnShowsTheSentenceShown)
{
    compare("two sentences on in the full text", [](Form1 &main) {
        nextSentence(main);
        nextSentence(main);
    });
}

TEST_F(PanelCatchUpTest, APanelReachedAfterAnotherLessonAndAResizeShowsTheirState)
{
    compare("the next lesson and a smaller window", [](Form1 &main) {
        main.LessonIndex = 2;
        main.SavedSen = 2;
        main.lesson().msx();
        main.playback().ReadTimer.setEnabled(false);
        main.playback().VoicePause();
        main.resize(main.width() - 120, main.height() - 60);
        QCoreApplication::processEvents();
        nextSentence(main);
    });
}

TEST_F(PanelCatchUpTest, APanelReachedAfterSentencesMovedOnInAnotherPanelAndOthersShownShowsItsState)
{
    compare("two sentences on in the sentence panel, then four other panels", [](Form1 &main) {
        ModeSwitch &modes = main.form2().modeSwitch();
        modes.TabImage_Click(2);
        nextSentence(main);
        nextSentence(main);
        for (int tab : {1, 3, 8, 10})
            modes.TabImage_Click(tab);
        main.playback().ReadTimer.setEnabled(false);
        main.playback().VoicePause();
    });
}

// The video panel reached after the steps of a video lesson taken in other modes: its
// sentences moved on, the subtitles switched from the video menu, "自动跳转下一课" turned
// off there, the lesson's end reached.
TEST_F(PanelCatchUpTest, TheVideoPanelReachedAfterItsLessonsStepsInOtherModesShowsTheirState)
{
    compare(
        "a video lesson's steps in the full text and the sentence panel",
        [](Form1 &main) {
            openBookLesson(main, QStringLiteral("情景英语视频教程"), 1);
            main.playback().ReadTimer.setEnabled(false);
            main.playback().VoicePause();
            nextSentence(main);
            Form2 &menus = main.form2();
            menus.VideoSetEnglish->trigger();
            menus.VideoSetChinese->trigger();
            menus.htm(1).trigger();
            menus.modeSwitch().TabImage_Click(2);
            main.setSentence(main.SenCountLabel);
            main.lesson().ShowCurrentSentence();
            main.playback().ReadTimer.setEnabled(false);
            main.playback().VoicePause();
        },
        {{5, "2"}});
}

TEST_F(PanelCatchUpTest, TheWordPanelsReachedAfterAWordClickedInTheFullTextShowThatWord)
{
    compare("a word of sentence 2 clicked in the full text", [](Form1 &main) {
        nextSentence(main);
        // The second word of sentence 2: the labels after the first sentence's closing "#".
        LessonRows &rows = main.lesson().opener().rows();
        int k = 1;
        while (!rows.AllWordTextLabel(k).caption().startsWith(u'#'))
            ++k;
        const auto isWord = [&rows](int n) {
            const QString caption = rows.AllWordTextLabel(n).caption();
            return !caption.isEmpty() && caption.front().isLetter();
        };
        for (int words = 0; words < 2;)
            words += isWord(++k) ? 1 : 0;
        RowLabel &word = rows.AllWordTextLabel(k);
        QTest::mouseClick(&word, Qt::LeftButton, {}, word.rect().center());
        main.playback().ReadTimer.setEnabled(false);
        main.playback().VoicePause();
        main.words().WordCardShown = false;
    }, {{6, "2"}, {9, "2"}});
}

TEST_F(PanelCatchUpTest, APanelReachedAfterASentenceWasEditedAndAPhraseMarkedShowsTheEditedSentence)
{
    compare("sentence 2 edited in 句子修改, then a phrase marked in 添加词组", [](Form1 &main) {
        nextSentence(main);
        main.form2().SenEdit(0).trigger(); // "修改句子"
        Form6 &edit = main.form6();
        edit.Text2->setPlainText(QStringLiteral("Good morning, Tom. I am Lucy Wang."));
        QTest::mouseClick(edit.Command1, Qt::LeftButton);
        main.form2().WordGroupSet(0).trigger(); // "添加词组"
        Form13 *phrase = main.selfbuilt().form13();
        ASSERT_NE(phrase, nullptr);
        phrase->Text4->setPlainText(QStringLiteral("[Good morning], Tom. I am Lucy Wang."));
        QTest::mouseClick(phrase->Command3, Qt::LeftButton);
        closeMessages();
        main.playback().ReadTimer.setEnabled(false);
        main.playback().VoicePause();
        ASSERT_TRUE(main.BasicLabel.record(2).startsWith(QStringLiteral("^Good morning$Good morning$")));
    });
}

TEST_F(PanelCatchUpTest, APanelReachedAfterASentenceWasClickedOnThePictureBooksPageShowsThatSentence)
{
    compare("the picture book opened from the full text and its second sentence clicked on the page", [](Form1 &main) {
        const BookTreeModel &tree = main.bookTree();
        int node = 0;
        for (int n = 1; n <= tree.count() && !node; ++n)
            if (tree.text(n) == QStringLiteral("小学英语看图说话"))
                node = n + 1;
        ASSERT_GT(node, 0);
        main.NodeIndex = node;
        ASSERT_TRUE(main.bookTree().TreeToNum());
        main.bookLibrary().IntoLoad();
        main.playback().ReadTimer.setEnabled(false);
        main.playback().VoicePause();
        ASSERT_EQ(main.mode(), StudyMode::PointReading);
        LessonRows &rows = main.lesson().opener().rows();
        int sentence = 1;
        int colour = 0;
        for (int k = 1; k <= main.lesson().opener().AllWordCount && !colour; ++k) {
            const QString caption = rows.AllWordTextLabel(k).caption();
            if (caption.startsWith(u'#'))
                ++sentence;
            else if (sentence == 2 && caption == u"colour")
                colour = k;
        }
        ASSERT_GT(colour, 0);
        RowLabel &region = rows.PictureClickLabel(colour);
        QTest::mouseClick(&region, Qt::LeftButton, {}, region.rect().center());
        main.playback().ReadTimer.setEnabled(false);
        main.playback().VoicePause();
        ASSERT_EQ(main.f, 2);
    });
}

// The exam writes into the panels of its subjects (the fill-in's test mode, the listen-
// translate box, the recall buttons) and its end or exit gives them back; the study
// overview and the ordering's completion standard change no panel but their own.
TEST_F(PanelCatchUpTest, APanelReachedAfterAnExamWasStartedAndLeftShowsItsState)
{
    compare("an exam started from the full text and left by its cross, the overview opened", [](Form1 &main) {
        main.form2().LessonFace(3).trigger();
        QWidget *begin = main.Picture7(84).findChild<QWidget *>(QStringLiteral("Command12(38)"));
        ASSERT_TRUE(begin);
        answering(QMessageBox::Ok, [&] { QTest::mouseClick(begin, Qt::LeftButton); });
        ASSERT_TRUE(main.scores().ExamBarVisible);
        answering(QMessageBox::Yes, [&] { QTest::mouseClick(&main.Label1(386), Qt::LeftButton); });
        ASSERT_FALSE(main.scores().ExamBarVisible);
        main.form2().RightNum(2).trigger();
        main.form2().OpenWin(2).trigger();
        main.Picture7(46).hide();
        // The next sentence shown, as the learner goes on: the panels compared show its
        // record, not the study count that came 10 ms after an earlier sentence's show.
        nextSentence(main);
    });
}

// The start-up builds the panels it shows: the full text shown and the sentence list laid
// out with it, the sentence-study panel, which the others copy their looks from, and the
// lesson's rows that other panels hold (the picture page's balloons, the video's subtitle
// strip). Every other panel and its labels wait until their mode is shown.
TEST_F(PanelCatchUpTest, TheStartUpBuildsOnlyThePanelsItShows)
{
    useDemo();
    Form1 &main = make();
    main.Form_Load();
    main.show();
    main.playback().ReadTimer.setEnabled(false);
    main.playback().VoicePause();
    QCoreApplication::processEvents();
    StudyPanels &panels = main.lesson().panels();
    ASSERT_EQ(main.mode(), StudyMode::FullText) << "the demo starts in the full text";
    const auto labelsIn = [&panels](StudyMode mode) { return panels.modePanel(mode)->findChildren<QLabel *>().size(); };
    const std::set<StudyMode> withTheLesson{StudyMode::FullText, StudyMode::TextRecall, StudyMode::SentenceStudy,
                                            StudyMode::VideoPlay, StudyMode::PointReading};
    for (StudyMode mode : StudyModes)
        if (!withTheLesson.count(mode)) {
            EXPECT_FALSE(panels.built(mode)) << "panel " << int(mode);
            EXPECT_EQ(labelsIn(mode), 0) << "panel " << int(mode);
        }

    ModeSwitch &modes = main.form2().modeSwitch();
    for (int tab : {2, 3, 4, 6, 8, 9, 10, 13})
        modes.TabImage_Click(tab);
    for (const char *writeMode : {"1", "5"}) {
        main.exercises().WriteMode = QString::fromLatin1(writeMode);
        modes.TabImage_Click(4);
    }
    main.playback().ReadTimer.setEnabled(false);
    main.playback().VoicePause();
    for (StudyMode mode : StudyModes)
        if (!withTheLesson.count(mode) && mode != StudyMode::MiniWindow) {
            EXPECT_TRUE(panels.built(mode)) << "panel " << int(mode);
            EXPECT_GT(labelsIn(mode), 0) << "panel " << int(mode);
        }
}
