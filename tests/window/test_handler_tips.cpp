// The tips and floating boxes the mouse handlers show, on the real window over a copy of
// the demo program folder with level lists of our own: each raised by the pointer moved onto
// its control's place on screen, or by the learner's own step (a hold, a double click, a
// click, a menu choice, a word or a lesson without new words shown), in a panel made after
// the lesson was shown, and read as the learner sees it: shown, not empty, its text whole
// inside it, over nothing that hides it, inside its window, where it belongs. The listening
// recall's buttons take the word's level tip away; the score bars' restart links and the
// notices' links are drawn as links.
#include "app/form1.h"
#include "data/slot_names.h"
#include "exercises/choice_meaning.h"
#include "exercises/exercises.h"
#include "exercises/hint_box.h"
#include "exercises/fill_in.h"
#include "fulltext/fulltext.h"
#include "fulltext/fulltext_labels.h"
#include "fulltext/fulltext_mouse.h"
#include "fulltext/scroll_bars.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_view.h"
#include "lesson/sentence_show.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/mode_switch.h"
#include "modes/mode_tabs.h"
#include "platform/image_button.h"
#include "platform/text_codec.h"
#include "playback/playback.h"
#include "wordcard/word_picture_form.h"
#include "wordlist/word_list.h"
#include "words/form26.h"
#include "words/selector_window.h"
#include "words/word_tip.h"
#include "window/link_look.h"
#include "words/words.h"

#include "exercises/dictation_form.h"
#include "screen_input.h"
#include "video/video_book_node.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <functional>

namespace {

QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

// "Good" and "morning" of the demo lesson's first sentence marked new: "good" a five-star
// word of 初中, "morning" a three-star word of 雅思.
constexpr MarkedWord NewWords[] = {{1, 1, "good"}, {1, 3, "morning"}};

class HandlerTipsTest : public DictationForm
{
protected:
    // The window started on sentence 1 of the demo lesson in the full text, the level lists
    // and the new-word marks in place; the word panels are made when first entered.
    void open(const std::function<QString(int, const QString &)> &edit = {})
    {
        make();
        const auto level = [&](const char *file, const char *words) {
            writeFile(QStringLiteral("SETTING/Level/%1").arg(QLatin1String(file)), TextCodec::encodeCp936(u8(words)));
        };
        level("5.dat", "$good$");
        level("3.dat", "$morning$");
        level("S1.dat", "$good$");
        level("S5.dat", "$morning$");
        ASSERT_NO_FATAL_FAILURE(editLesson(1, [&](int n, const QString &record) {
            const QString marked = withNewWords(n, record, NewWords);
            return edit ? edit(n, marked) : marked;
        }));
        form->Form_Load();
        form->show();
        form->playback().ReadTimer.setEnabled(false);
        form->playback().VoicePause();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        ASSERT_EQ(m().mode(), StudyMode::FullText);
    }

    StudyPanels &p() { return m().lesson().panels(); }
    int r(double twips) { return m().tw(twips * m().DpiRatio); }

    // The control found at `at` (its own coordinates) on screen: the one under the pointer
    // there.
    static QWidget *foundAt(QWidget &control, QPoint at)
    {
        QWidget *top = control.window();
        return top->childAt(control.mapTo(top, at));
    }

    // The pointer moved onto `control` at `at` as a person moves it: the move goes to the
    // control's window at that place, which hands it to the widget under the pointer.
    void moveOnto(QWidget &control, QPoint at)
    {
        ASSERT_TRUE(form);
        ASSERT_TRUE(control.isVisible()) << control.objectName().toStdString();
        QWidget *found = foundAt(control, at);
        ASSERT_TRUE(found == &control || control.isAncestorOf(found))
            << control.objectName().toStdString() << " is covered by "
            << (found ? found->metaObject()->className() + (" " + found->objectName().toStdString()) : std::string("nothing"));
        // The pointer of the screen there too over the main window.
        ScreenInput::moveOnto(control, at, control.window() == &m());
    }
    void moveOnto(QWidget &control) { moveOnto(control, control.rect().center()); }

    // A real click at the control's place: press and release there.
    void clickOn(QWidget &control)
    {
        ASSERT_TRUE(control.isVisible()) << control.objectName().toStdString();
        const QPoint at = control.rect().center();
        QWidget *found = foundAt(control, at);
        ASSERT_TRUE(found == &control || control.isAncestorOf(found)) << control.objectName().toStdString();
        QTest::mouseClick(found, Qt::LeftButton, {}, found->mapFrom(&control, at));
        QApplication::processEvents();
    }

    // A press held on the control at its place until `done` (a switch the hold makes), then
    // released there; with `modifiers` held on the keyboard meanwhile.
    void holdOn(QWidget &control, const std::function<bool()> &done, Qt::KeyboardModifiers modifiers = {})
    {
        ASSERT_TRUE(control.isVisible()) << control.objectName().toStdString();
        const QPoint at = control.rect().center();
        QWidget *found = foundAt(control, at);
        ASSERT_TRUE(found == &control || control.isAncestorOf(found)) << control.objectName().toStdString();
        const QPoint inFound = found->mapFrom(&control, at);
        QPointer<QWidget> pressed(found);
        QTest::mousePress(found, Qt::LeftButton, modifiers, inFound);
        EXPECT_TRUE(QTest::qWaitFor(done, 3000)) << "the hold switched";
        if (pressed)
            QTest::mouseRelease(pressed, Qt::LeftButton, modifiers, inFound);
        QApplication::processEvents();
    }

    // A double click at the control's place: a click, then the second press as a double
    // click and its release.
    void doubleClickOn(QWidget &control)
    {
        ASSERT_TRUE(control.isVisible()) << control.objectName().toStdString();
        const QPoint at = control.rect().center();
        QWidget *found = foundAt(control, at);
        ASSERT_TRUE(found == &control || control.isAncestorOf(found)) << control.objectName().toStdString();
        if (control.window() == &m()) {
            QCursor::setPos(found->mapToGlobal(found->mapFrom(&control, at)));
            QApplication::processEvents();
        }
        QTest::mouseClick(found, Qt::LeftButton, {}, found->mapFrom(&control, at));
        QTest::mouseDClick(found, Qt::LeftButton, {}, found->mapFrom(&control, at));
        QApplication::processEvents();
    }

    // The label of `row` whose text is `text`.
    template <class Label>
    static Label *labelWithText(ControlArray<Label> &row, const QString &text)
    {
        for (int i = 1; i <= row.UBound(); ++i)
            if (Label *label = row.at(i); label && label->text() == text && label->isVisible())
                return label;
        return nullptr;
    }

    // 词义选择's right meaning of the word shown, clicked where it stands.
    void chooseRightMeaning()
    {
        MeaningChoice &choice = m().exercises().meaningChoice();
        QLabel *right = nullptr;
        for (int k = 1; k <= 4; ++k)
            if (choice.Label5(k).text() == m().Label1(144).text())
                right = &choice.Label5(k);
        ASSERT_NE(right, nullptr);
        ASSERT_NO_FATAL_FAILURE(clickOn(*right));
    }

    // Study mode `mode` entered by a click on its tab.
    void enter(StudyMode mode)
    {
        ImageButton *tab = m().form2().modeSwitch().tabs().TabImage(int(mode));
        ASSERT_NE(tab, nullptr);
        clickOn(*tab);
        ASSERT_EQ(m().mode(), mode);
        m().playback().ReadTimer.setEnabled(false);
        m().playback().VoicePause();
    }

    // The text lines of a box: its labels, or the box itself where it is a label.
    static QList<QLabel *> linesOf(const QWidget &box)
    {
        QList<QLabel *> lines = box.findChildren<QLabel *>();
        if (auto *own = qobject_cast<QLabel *>(const_cast<QWidget *>(&box)); own && !own->text().isEmpty())
            lines.prepend(own);
        return lines;
    }

    // The lines of a box read as one text.
    static QString boxText(const QWidget &box)
    {
        QList<QLabel *> lines = linesOf(box);
        lines.removeIf([&](const QLabel *l) { return l->text().isEmpty() || !l->isVisibleTo(&box); });
        // Line by line from the top, each line from the left: two labels stand on one line
        // when their middles lie within half a line of each other.
        std::sort(lines.begin(), lines.end(), [&](const QLabel *a, const QLabel *b) {
            const QPoint pa = a->mapTo(&box, a->rect().center());
            const QPoint pb = b->mapTo(&box, b->rect().center());
            if (std::abs(pa.y() - pb.y()) * 2 >= std::min(a->height(), b->height()))
                return pa.y() < pb.y();
            return a->mapTo(&box, QPoint(0, 0)).x() < b->mapTo(&box, QPoint(0, 0)).x();
        });
        QString text;
        for (const QLabel *line : lines)
            text += line->text();
        return text;
    }

    // A box as the learner sees it: shown with `text`, with a size, each line whole inside
    // it and wide enough for its text, the box inside its window (a window of its own inside
    // the screen), its corner at `corner` (in its window's coordinates, on the screen for a
    // window of its own).
    static void expectSeen(const QWidget &box, const QString &text, QPoint corner)
    {
        ASSERT_TRUE(box.isVisible()) << box.objectName().toStdString();
        EXPECT_EQ(boxText(box), text);
        const bool own = box.isWindow();
        const QWidget &top = *box.window();
        const QRect place(own ? box.pos() : box.mapTo(&top, QPoint(0, 0)), box.size());
        const QRect area = own ? box.screen()->geometry() : top.rect();
        EXPECT_GT(place.width(), 0);
        EXPECT_GT(place.height(), 0);
        EXPECT_TRUE(area.contains(place)) << "inside its window: " << place.x() << "," << place.y() << " "
                                          << place.width() << "x" << place.height();
        expectLinesWhole(box);
        expectUncovered(box);
        EXPECT_EQ(place.topLeft(), corner);
    }

    // No other widget stands over the box where its lines are: the widget found on screen
    // at the middle of each line shown is that line or a part of the box.
    static void expectUncovered(const QWidget &box)
    {
        const QWidget &top = *box.window();
        for (const QLabel *line : linesOf(box)) {
            if (!line->isVisible() || line->text().isEmpty())
                continue;
            const QPoint middle = line->mapTo(&top, line->rect().center());
            const QWidget *found = top.childAt(middle);
            if (!found && &top == &box)
                found = &box;
            EXPECT_TRUE(found && (found == &box || box.isAncestorOf(found)))
                << line->text().toStdString() << " is covered by "
                << (found ? found->metaObject()->className() + (" " + found->objectName().toStdString()) : std::string("nothing"));
        }
    }

    // Every line shown in `box` whole inside it and inside each part of it it stands in,
    // and wide and tall enough for its text; there is one at least.
    static void expectLinesWhole(const QWidget &box)
    {
        bool anyLine = false;
        for (const QLabel *line : linesOf(box)) {
            // A line wholly beyond the box's edges is out of sight on purpose (the part of a
            // panel that opens on request); one that reaches over an edge is cut.
            const QRect inBox(line->mapTo(&box, QPoint(0, 0)), line->size());
            if (!line->isVisibleTo(&box) || line->text().isEmpty() || !box.rect().intersects(inBox))
                continue;
            anyLine = true;
            SCOPED_TRACE(line->objectName().toStdString() + " " + line->text().toStdString());
            EXPECT_TRUE(box.rect().contains(inBox)) << "the line stands whole inside the box: " << inBox.x() << ","
                                                    << inBox.y() << " " << inBox.width() << "x" << inBox.height()
                                                    << " in " << box.width() << "x" << box.height();
            // And its letters whole inside each part of the box it stands in (a part has the
            // box's back: only where it cuts the letters is it seen): the text's advance
            // across, its letters' ink from top to bottom.
            const QFontMetrics metrics = line->fontMetrics();
            const QRect ink = metrics.tightBoundingRect(line->text());
            const QRect letters(line->contentsRect().left(), line->contentsRect().top() + metrics.ascent() + ink.top(),
                                metrics.horizontalAdvance(line->text()), ink.height());
            for (const QWidget *part = line->parentWidget(); part && part != &box; part = part->parentWidget())
                EXPECT_TRUE(part->rect().contains(letters.translated(line->mapTo(part, QPoint(0, 0)))))
                    << "cut by " << part->objectName().toStdString();
            EXPECT_GE(line->width(), line->fontMetrics().horizontalAdvance(line->text())) << "no clipped text";
            EXPECT_GE(line->height(), line->fontMetrics().height());
        }
        EXPECT_TRUE(anyLine);
    }

    // The corner of `anchor` in the window `box` stands in, moved by `offset`.
    static QPoint below(const QWidget &anchor, QPoint offset) { return anchor.mapTo(anchor.window(), offset); }
};

// The tips of the word-browse and fill-in panels: each shows under the control it explains,
// as wide as its text needs, and the tips of its kind that the pointer left go.
TEST_F(HandlerTipsTest, EachHoverTipOfTheWordPanelsIsSeenWhereItsControlIs)
{
    ASSERT_NO_FATAL_FAILURE(open());
    m().words().WordPassNum = 10;
    struct Row
    {
        const char *what;
        StudyMode mode;
        std::function<QWidget &()> control;
        int tip;
        std::function<QString()> text;
        std::function<QPoint()> corner;
        std::vector<int> gone; // the other tips of the panel that this one takes away
    };
    Form1 &main = m();
    const auto panelControl = [&](StudyMode mode, const char *name) -> QWidget & {
        return *p().control(mode, QLatin1String(name));
    };
    const auto count = [&](int label) { return main.Label1(label).text(); };
    const Row rows[] = {
        {"word browse, the stars", StudyMode::WordBrowse, [&]() -> QWidget & { return panelControl(StudyMode::WordBrowse, "IconImage(64)"); },
         60, [] { return u8("五星级高频词"); },
         [&] {
             const QWidget &star = panelControl(StudyMode::WordBrowse, "IconImage(64)");
             return below(star, {0, star.height() + r(30)});
         },
         {68}},
        {"word browse, the grade", StudyMode::WordBrowse, [&]() -> QWidget & { return main.Label1(272); }, 68,
         [] { return u8("初中词汇"); },
         [&] { return below(main.Picture7(64), {0, main.Picture7(64).height() + r(30)}); }, {60, 74}},
        {"word browse, the study count", StudyMode::WordBrowse, [&]() -> QWidget & { return main.Picture7(48); }, 74,
         [&] { return u8("当前单词为生词（已学习") + count(162) + u8("次）"); },
         [&] { return below(main.Picture7(48), {0, main.Picture7(48).height()}); }, {68}},
        {"fill-in, the stars", StudyMode::SentenceFillIn, [&]() -> QWidget & { return main.lesson().opener().IconImage(66); },
         69, [] { return u8("五星级高频词"); },
         [&] { return below(main.lesson().opener().IconImage(66), {0, r(220)}); }, {}},
        {"fill-in, the grade", StudyMode::SentenceFillIn, [&]() -> QWidget & { return main.Label1(273); }, 70,
         [] { return u8("初中词汇"); },
         [&] { return below(main.Picture7(65), {0, main.Picture7(65).height() + r(30)}); }, {69, 73}},
        {"fill-in, the study count", StudyMode::SentenceFillIn, [&]() -> QWidget & { return main.Picture7(47); }, 73,
         [&] { return u8("当前单词为生词（已学习") + count(157) + u8("次）"); },
         [&] { return below(main.Picture7(47), {0, main.Picture7(47).height()}); }, {70}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        if (m().mode() != row.mode) {
            ASSERT_NO_FATAL_FAILURE(enter(row.mode));
        }
        ASSERT_EQ(m().words().CardWord, u8("good"));
        // The tip that the pointer is to take away is up first.
        for (int other : row.gone) {
            QWidget &tip = m().Picture7(other);
            tip.show();
        }
        QWidget &control = row.control();
        ASSERT_NO_FATAL_FAILURE(moveOnto(control));
        const QWidget &tip = m().Picture7(row.tip);
        ASSERT_NO_FATAL_FAILURE(expectSeen(tip, row.text(), row.corner()));
        EXPECT_EQ(tip.accessibleName(), row.text());
        for (int other : row.gone)
            EXPECT_FALSE(m().Picture7(other).isVisible()) << other;
        // The pointer on the panel's background takes it away.
        QWidget &panel = *p().modePanel(row.mode);
        const QPoint empty(panel.width() - r(300), panel.height() - r(900));
        ASSERT_EQ(panel.childAt(empty), nullptr);
        moveOnto(panel, empty);
        if (row.mode == StudyMode::WordBrowse) {
            EXPECT_FALSE(tip.isVisible()) << "the panel's background hides its tips";
        }
        m().Picture7(row.tip).hide();
    }
}

// A tip tells of the word shown: the next word takes the tips of the one before away, and
// its own grade names itself.
TEST_F(HandlerTipsTest, TheNextWordTakesTheTipsOfTheWordBeforeAway)
{
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_NO_FATAL_FAILURE(enter(StudyMode::WordBrowse));
    ASSERT_EQ(m().words().CardWord, u8("good"));
    ASSERT_NO_FATAL_FAILURE(moveOnto(m().Label1(272)));
    ASSERT_TRUE(m().Picture7(68).isVisible());
    ASSERT_NO_FATAL_FAILURE(moveOnto(m().Picture7(48)));
    ASSERT_TRUE(m().Picture7(74).isVisible());

    ASSERT_NO_FATAL_FAILURE(clickOn(p().button(QStringLiteral("VoiceModeCommand(2)"))));
    m().playback().VoicePause();
    ASSERT_EQ(m().words().CardWord, u8("morning"));
    for (int tip : {60, 68, 74})
        EXPECT_FALSE(m().Picture7(tip).isVisible()) << tip;
    ASSERT_NO_FATAL_FAILURE(moveOnto(m().Label1(272)));
    const QWidget &grade = m().Picture7(64);
    expectSeen(m().Picture7(68), u8("雅思词汇"), below(grade, {0, grade.height() + r(30)}));
}

// The floating panels, each brought up the way the learner brings it up: over the window
// with its title, every line of it whole inside it.
TEST_F(HandlerTipsTest, EachFloatingPanelIsSeenInsideTheWindow)
{
    ASSERT_NO_FATAL_FAILURE(open());
    Form2 &menus = m().form2();
    struct Row
    {
        const char *what;
        std::function<void()> raise;
        int panel;
        const char *title;
    };
    const Row rows[] = {
        {"学习概况 from its menu item", [&] { menus.OpenWin(2).trigger(); }, 46, "学习概况"},
        {"语音调整 from the help menu", [&] { menus.HelpTool(2).trigger(); }, 20, "语音调整"},
        {"考试中心 from the lesson menu", [&] { menus.LessonFace(3).trigger(); }, 84, "考试中心"},
        {"本句注释 from the word menu", [&] { menus.WordSetAll->trigger(); }, 22, "本句注释"},
        {"重命名笔记本 from the lesson menu", [&] { menus.irk(0).trigger(); }, 53, "重命名笔记本"},
        {"真人语音设置 from the voice options",
         [&] {
             menus.bjk(9).trigger();
             closeBoxes();
         },
         12, "真人语音设置"},
        {"the notebook's notice after Shift and a click on a sentence",
         [&] {
             QList<QList<RowLabel *>> sentences = FullTextLabels::sentences(m());
             ASSERT_FALSE(sentences.isEmpty());
             QWidget &word = *sentences.at(1).at(0);
             QTest::keyPress(p().AllWordMainPicture, Qt::Key_Shift);
             QWidget *found = foundAt(word, word.rect().center());
             ASSERT_TRUE(found == &word || word.isAncestorOf(found));
             QTest::mouseClick(found, Qt::LeftButton, Qt::ShiftModifier, found->mapFrom(&word, word.rect().center()));
             QTest::keyRelease(p().AllWordMainPicture, Qt::Key_Shift);
             closeBoxes();
         },
         23, "已将当前句子导入到笔记本（快捷键：Shift+鼠标点击句子）"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        if (m().mode() != StudyMode::FullText) {
            ASSERT_NO_FATAL_FAILURE(enter(StudyMode::FullText));
        }
        ASSERT_NO_FATAL_FAILURE(row.raise());
        const QWidget &panel = m().Picture7(row.panel);
        ASSERT_TRUE(panel.isVisible()) << row.panel;
        expectLinesWhole(panel);
        if (row.title) {
            EXPECT_TRUE(boxText(panel).contains(u8(row.title))) << boxText(panel).toStdString();
        } else {
            EXPECT_FALSE(boxText(panel).isEmpty());
        }
        const QRect place(panel.mapTo(&m(), QPoint(0, 0)), panel.size());
        EXPECT_TRUE(m().rect().contains(place)) << "inside the window: " << place.x() << "," << place.y() << " "
                                                << place.width() << "x" << place.height();
        m().Picture7(row.panel).hide();
    }
}

// The word card's tips, over the card of the word-browse word: the level name's under it,
// the grade's under the grade tag, and, where the "*" of the study count shows (with the
// interface font "微软雅黑"), the count's at the card's right.
TEST_F(HandlerTipsTest, TheWordCardTipsAreSeenOnTheCard)
{
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_NO_FATAL_FAILURE(enter(StudyMode::WordBrowse));
    QTest::mousePress(&m().Label1(142), Qt::LeftButton, {}, m().Label1(142).rect().center());
    QTest::mouseRelease(&m().Label1(142), Qt::LeftButton, {}, m().Label1(142).rect().center());
    m().playback().VoicePause();
    WordPictureForm &card = m().words().wordCard();
    ASSERT_TRUE(QTest::qWaitFor([&] { return card.isVisible(); }, 2000)) << "the word's card";
    ASSERT_EQ(card.WordEnglishTextLabel->text(), u8("good"));
    const auto onCard = [&](const QWidget &w, QPoint offset) { return w.mapTo(&card, offset); };
    struct Row
    {
        const char *what;
        std::function<QWidget &()> control;
        std::function<QWidget &()> tip;
        std::function<QString()> text;
        std::function<QPoint()> corner;
    };
    std::vector<Row> rows = {
        {"the level name", [&]() -> QWidget & { return *card.Label10; }, [&]() -> QWidget & { return card.Picture7(58); },
         [] { return u8("五星级高频词"); },
         [&] {
             // Under the name, or at the card's right edge, 30 twips in, when it reaches past it.
             const QPoint under = onCard(*card.Label10, {0, card.Label10->height() + r(30)});
             return QPoint(std::min(under.x(), card.width() - card.Picture7(58).width() - r(30)), under.y());
         }},
        {"the grade", [&]() -> QWidget & { return card.Label1(272); }, [&]() -> QWidget & { return card.Picture7(3); },
         [] { return u8("初中词汇"); },
         [&] {
             const QPoint under = onCard(card.Picture7(64), {0, card.Picture7(64).height() + r(60)});
             return QPoint(std::min(under.x(), card.width() - card.Picture7(3).width() - r(30)), under.y());
         }},
    };
    if (m().WinOrder == 1)
        rows.push_back({"the study count", [&]() -> QWidget & { return *card.Label2; },
                        [&]() -> QWidget & { return card.Picture7(5); },
                        [&] { return u8("生词/已学习") + card.Label6->text() + u8("次"); },
                        [&] {
                            const QWidget &tip = card.Picture7(5);
                            return QPoint(card.width() - tip.width() - r(45),
                                          card.Picture1->y() + card.Picture1->height() + r(60));
                        }});
    else
        EXPECT_TRUE(card.Label2->isHidden()) << "the \"*\" shows with the interface font only";
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_NO_FATAL_FAILURE(moveOnto(row.control()));
        expectSeen(row.tip(), row.text(), row.corner());
        EXPECT_TRUE(card.isVisible());
    }
}

// The word's level strip Form26 in the three panels that show it: with the word's level,
// grade and study count whole inside it, on the screen where its panel puts it: beside the
// pointer on a covered word, just above the typing box or the chosen slot and over it.
TEST_F(HandlerTipsTest, TheLevelStripIsSeenWhereEachPanelPutsIt)
{
    ASSERT_NO_FATAL_FAILURE(open());
    for (int slot : {Slot::RecallWordLevel, Slot::DictationWordLevel, Slot::SpellingWordLevel})
        m().Slots.setTM(slot, QStringLiteral("1"));
    const auto strip = [&]() -> Form26 & { return *m().words().levelStrip(); };
    const auto onScreen = [&](const QWidget &w) { return QRect(w.mapToGlobal(QPoint(0, 0)), w.size()); };
    // Just above `anchor` on the screen (as the slot's marker puts it, 15 twips over its top
    // edge at most), inside the main window; its column moves aside for the labels of the
    // panel's top line.
    const auto above = [&](const QWidget &anchor) {
        const QRect under = onScreen(anchor);
        const QRect place = strip().geometry();
        EXPECT_NEAR(place.bottom() + 1, under.top(), 2);
        EXPECT_LE(place.intersected(under).height(), std::max(1, m().tw(15))) << "at most the anchor's edge";
        EXPECT_TRUE(QRect(m().mapToGlobal(QPoint(0, 0)), m().size()).contains(place));
        return place.topLeft();
    };
    struct Row
    {
        const char *what;
        std::function<void()> raise; // the way into the panel and onto the word
        std::function<QPoint()> corner;
    };
    const Row rows[] = {
        {"listening recall, the pointer on a covered word",
         [&] {
             ASSERT_NO_FATAL_FAILURE(enter(StudyMode::ListeningRecall));
             moveOnto(p().ClickWordLabel(1));
         },
         [&] { return QCursor::pos() + QPoint(10, 10); }},
        {"word-order dictation, the typing box at the first word",
         [&] { ASSERT_NO_FATAL_FAILURE(enter(StudyMode::WordOrderDictation)); },
         [&] { return above(*p().WriteWordText()); }},
        {"free spelling chosen in the dictation's menu, a click on the first slot",
         [&] {
             m().form2().PenWriteModeSet(1).trigger();
             ASSERT_EQ(m().mode(), StudyMode::FreeSentenceSpelling);
             m().playback().VoicePause();
             clickOn(p().BackLabel(1));
         },
         [&] { return above(p().BackLabel(1)); }},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_NO_FATAL_FAILURE(row.raise());
        ASSERT_TRUE(QTest::qWaitFor([&] { return m().words().levelStrip() && strip().isVisible(); }, 2000));
        ASSERT_EQ(m().words().CardWord, u8("good"));
        expectSeen(strip(), u8("五星/初中*") + m().words().WordCardCount, row.corner());
        closeBoxes();
    }
}

// The listening recall's buttons take the level strip of the word under the pointer away,
// as they take the word card away, leaving the translation and the prompt line clear.
TEST_F(HandlerTipsTest, TheRecallButtonsCloseTheWordsLevelStrip)
{
    ASSERT_NO_FATAL_FAILURE(open());
    m().Slots.setTM(Slot::RecallWordLevel, QStringLiteral("1"));
    ASSERT_NO_FATAL_FAILURE(enter(StudyMode::ListeningRecall));
    for (const char *button : {"ClickWordModeCommand(2)", "ClickWordModeCommand(4)", "ClickWordModeCommand(3)"}) {
        SCOPED_TRACE(button);
        // From the panel's background onto the covered word.
        QWidget &panel = *p().ClickWordModePicture;
        moveOnto(panel, QPoint(panel.width() / 2, panel.height() / 2));
        QLabel &word = p().ClickWordLabel(1);
        ASSERT_NO_FATAL_FAILURE(moveOnto(word));
        QWidget *strip = m().words().levelStrip();
        ASSERT_NE(strip, nullptr);
        ASSERT_TRUE(strip->isVisible()) << "the covered word's level strip";
        ASSERT_NO_FATAL_FAILURE(clickOn(p().button(QLatin1String(button))));
        m().playback().VoicePause();
        EXPECT_FALSE(strip->isVisible());
        EXPECT_FALSE(m().exercises().Form26Shown);
        // The covered words again for the next button.
        clickOn(p().button(QStringLiteral("ClickWordModeCommand(4)")));
    }
}

// The notices, return hints, hint bubbles and sentence tips each raised by the learner's
// own step (a hold, a double click, a click, a menu choice, a word with no new-word mark
// shown), in a panel made after the lesson was shown: shown with its text whole inside it,
// over nothing that hides it, inside its window, where its rule puts it.
TEST_F(HandlerTipsTest, EachNoticeAndBubbleIsSeenWhereItsStepPutsIt)
{
    // Sentence 2 opens with the phrase "Good morning".
    ASSERT_NO_FATAL_FAILURE(open([](int n, const QString &record) {
        QString phrase = record;
        if (n == 2)
            phrase.replace(u8("^Good$good$$$$$^ ^morning$morning$$$$$^"), u8("^Good morning$good morning$$$$$^"));
        EXPECT_TRUE(n != 2 || phrase != record);
        return phrase;
    }));
    // Lesson 2 without new words.
    ASSERT_NO_FATAL_FAILURE(DemoFolder::unmarkLesson(u8("日常口语入门"), 2));
    Form1 &main = m();
    Form2 &menus = main.form2();
    m().StartCount = 1; // the beginner's hints of the first starts
    const QString notTested = u8("提示：当前单词非测试词，请点击“下一词”开始测试");
    const QString back = u8("请点击页面空白处或按回车键返回");
    const auto rightOf = [](const QWidget &w) { return w.x() + w.width(); };
    const auto fillInButton = [&](const QString &name) -> QWidget & {
        return *p().modePanel(StudyMode::SentenceFillIn)->findChild<ImageButton *>(name);
    };
    // Sentence n chosen by a click on its first word in the full text.
    const auto toSentence = [&](int n) {
        if (m().mode() != StudyMode::FullText) {
            ASSERT_NO_FATAL_FAILURE(enter(StudyMode::FullText));
        }
        QList<QList<RowLabel *>> sentences = FullTextLabels::sentences(m());
        ASSERT_GE(sentences.size(), n);
        ASSERT_NO_FATAL_FAILURE(clickOn(*sentences.at(n - 1).at(0)));
        m().playback().VoicePause();
        ASSERT_EQ(m().f, n);
    };
    // The word-order dictation at sentence n, its hint box opened by "提示" and its word row
    // clicked.
    const auto wordRowHint = [&](int n) {
        ASSERT_NO_FATAL_FAILURE(toSentence(n));
        ASSERT_NO_FATAL_FAILURE(enter(StudyMode::WordOrderDictation));
        ASSERT_NO_FATAL_FAILURE(clickOn(p().button(QStringLiteral("WriteCommand(7)"))));
        m().playback().VoicePause();
        ASSERT_NO_FATAL_FAILURE(clickOn(*main.exercises().hints().WordCueImage[5]));
    };
    struct Row
    {
        const char *what;
        std::function<void()> raise;
        std::function<QWidget &()> box;
        std::function<QString()> text;
        std::function<QPoint()> corner;
    };
    const Row rows[] = {
        {"词义选择 chosen in word browse's menu, on a word of no new-word mark",
         [&] {
             ASSERT_NO_FATAL_FAILURE(toSentence(4));
             ASSERT_NO_FATAL_FAILURE(enter(StudyMode::WordBrowse));
             menus.WordLate(2).trigger();
             ASSERT_TRUE(m().words().bmf.isEmpty()) << m().words().CardWord.toStdString();
         },
         [&]() -> QWidget & { return main.Picture7(82); }, [&] { return notTested; },
         [&] {
             // At the restart link's place while it is hidden, 90 twips under it when shown.
             const QLabel &again = main.Label1(330);
             return again.isHidden() ? below(again, {0, 0}) : below(again, {0, again.height() + r(90)});
         }},
        {"句子填空 in test mode on a word of no new-word mark",
         [&] {
             ASSERT_NO_FATAL_FAILURE(enter(StudyMode::SentenceFillIn));
             menus.SetTheMode(1).trigger();
             ASSERT_TRUE(m().Picture7(72).isVisible()) << "the test's statistics box";
             ASSERT_TRUE(m().words().bmf.isEmpty()) << m().words().CardWord.toStdString();
         },
         [&]() -> QWidget & { return main.Picture7(75); }, [&] { return notTested; },
         [&] {
             const QLabel &again = main.Label1(262);
             QPoint at = below(main.Picture7(72), {0, again.isHidden() ? again.y() : r(1860)});
             return at;
         }},
        {"a word held in sentence study: word browse as a detour, its return hint",
         [&] {
             ASSERT_NO_FATAL_FAILURE(toSentence(1));
             ASSERT_NO_FATAL_FAILURE(enter(StudyMode::SentenceStudy));
             QLabel *word = labelWithText(p().SenWordLabel, u8("Good"));
             ASSERT_NE(word, nullptr);
             ASSERT_NO_FATAL_FAILURE(holdOn(*word, [&] { return m().mode() == StudyMode::WordBrowse; }));
             m().playback().VoicePause();
         },
         [&]() -> QWidget & { return main.Picture7(63); }, [&] { return back; },
         [&] {
             // At the end of the tag row, 90 twips above the level icon's top.
             const QWidget &star = *p().control(StudyMode::WordBrowse, QStringLiteral("IconImage(64)"));
             const QWidget &grade = main.Picture7(64);
             const QWidget &badge = main.Picture7(48);
             int left = (grade.isHidden() ? rightOf(star) : rightOf(grade)) + r(90);
             if (!badge.isHidden())
                 left += badge.width();
             return below(*p().VoiceModePicture, {left, star.y() - r(90)});
         }},
        {"a word held with Alt in sentence study: the fill-in as a detour, its return hint",
         [&] {
             ASSERT_NO_FATAL_FAILURE(enter(StudyMode::SentenceStudy));
             QLabel *word = labelWithText(p().SenWordLabel, u8("Good"));
             ASSERT_NE(word, nullptr);
             QTest::keyPress(p().SenModePicture, Qt::Key_Alt);
             ASSERT_NO_FATAL_FAILURE(holdOn(*word, [&] { return m().mode() == StudyMode::SentenceFillIn; }, Qt::AltModifier));
             QTest::keyRelease(m().focusWidget() ? m().focusWidget() : &m(), Qt::Key_Alt);
             m().playback().VoicePause();
         },
         [&]() -> QWidget & { return main.Picture7(59); }, [&] { return back; },
         [&] {
             // With the complete prompt's top: 132 twips under the meaning line.
             const QLabel &meaning = main.exercises().fillIn().CurrentWordTextLabel(1);
             return below(*p().modePanel(StudyMode::SentenceFillIn),
                          {main.Picture7(59).x(), meaning.y() + meaning.height() + r(132)});
         }},
        {"\"当前已是第1词\" from word browse's \"上一词\" at the first word",
         [&] {
             ASSERT_NO_FATAL_FAILURE(toSentence(1));
             ASSERT_NO_FATAL_FAILURE(enter(StudyMode::WordBrowse));
             menus.WordLate(0).trigger();
             ASSERT_NO_FATAL_FAILURE(clickOn(p().button(QStringLiteral("Command7(4)"))));
         },
         [&]() -> QWidget & { return main.Picture7(19); }, [] { return u8("当前已是第1词"); },
         [&] {
             const QWidget &button = p().button(QStringLiteral("Command7(4)"));
             return below(button, {0, button.height() + r(45)});
         }},
        {"\"当前已是第1词\" from the fill-in's \"上一词\" at the first word",
         [&] {
             ASSERT_NO_FATAL_FAILURE(enter(StudyMode::SentenceFillIn));
             ASSERT_NO_FATAL_FAILURE(clickOn(fillInButton(QStringLiteral("Command7(3)"))));
         },
         [&]() -> QWidget & { return main.Picture7(28); }, [] { return u8("当前已是第1词"); },
         [&] {
             const QWidget &button = fillInButton(QStringLiteral("Command7(3)"));
             return below(button, {0, button.height() + r(45)});
         }},
        {"the full text's Chinese hidden by \"英文模式\" of its menu",
         [&] {
             ASSERT_NO_FATAL_FAILURE(enter(StudyMode::FullText));
             menus.TextStyle(1).trigger();
             m().playback().ReadTimer.setEnabled(false);
             m().playback().VoicePause();
             ASSERT_EQ(main.fulltext().AllChineseCheck, QStringLiteral("0"));
         },
         [&]() -> QWidget & { return main.Picture7(8); }, [] { return u8("双击英语句子查看译文"); },
         [&] {
             // After the help link, 45 twips above the switch's top.
             const QLabel &more = main.Label1(267);
             const QLabel &check = *main.fulltext().AllChineseCheckLabel;
             return QPoint(below(more, {more.width() + r(240), 0}).x(), below(check, {0, -r(45)}).y());
         }},
        {"a double click on a word of the full text with its Chinese hidden",
         [&] {
             QList<QList<RowLabel *>> sentences = FullTextLabels::sentences(m());
             ASSERT_GE(sentences.size(), 2);
             ASSERT_NO_FATAL_FAILURE(doubleClickOn(*sentences.at(1).at(2)));
             m().playback().VoicePause();
             ASSERT_EQ(m().f, 2);
         },
         [&]() -> QWidget & { return main.Picture7(16); },
         [&] { return main.lesson().opener().rows().ChineseTextLabel(2).caption(); },
         [&] {
             // Under the sentence's last line, from the left of the text's first word.
             LessonRows &rows = main.lesson().opener().rows();
             const RowLabel &held = *FullTextLabels::sentences(m()).at(1).at(2);
             const RowLabel &closing = rows.AllWordTextLabel(main.fulltext().mouse().ClickSenNext - 1);
             return below(*p().AllWordMainPicture,
                          {rows.AllWordTextLabel(1).x(), closing.y() + held.height() + r(30)});
         }},
        {"the word-order dictation's hint box, its word row clicked", [&] { ASSERT_NO_FATAL_FAILURE(wordRowHint(1)); },
         [&]() -> QWidget & { return main.Picture7(26); }, [] { return u8("再次点击或直接双击将自动进行填写"); },
         [&] {
             const QWidget &hints = *main.exercises().hints().WordCuePicture;
             return below(hints, {0, hints.height() + r(45)});
         }},
        {"the word row clicked on a phrase: its tip under the fill tip",
         [&] {
             ASSERT_NO_FATAL_FAILURE(wordRowHint(2));
             ASSERT_TRUE(main.Picture7(26).isVisible());
         },
         [&]() -> QWidget & { return main.Picture7(43); }, [] { return u8("右键点击可查看词组单词解释"); },
         [&] {
             const QWidget &fill = main.Picture7(26);
             return below(fill, {0, fill.height()});
         }},
        {"a double click on a row of the full text's word list",
         [&] {
             ASSERT_NO_FATAL_FAILURE(enter(StudyMode::FullText));
             WordList &list = main.words().wordList();
             ASSERT_GE(list.WordListCount, 1);
             QWidget &row = list.EnglishClickLabel(1);
             const QWidget &view = *p().AllWordTextPicture;
             // Down the text to the list, as its scroll button takes it.
             for (int n = 0; n < 40 && !QRect(QPoint(0, 0), view.size()).contains(
                                          QRect(row.mapTo(&view, QPoint(0, 0)), row.size()));
                  ++n)
                 ASSERT_NO_FATAL_FAILURE(clickOn(*main.fulltext().scrollBars().AllWordDownCommand));
             ASSERT_NO_FATAL_FAILURE(doubleClickOn(row));
             m().playback().ReadTimer.setEnabled(false);
             m().playback().VoicePause();
         },
         [&]() -> QWidget & { return main.Picture7(49); },
         [&] {
             WordList &list = main.words().wordList();
             QString text;
             for (int k = 1; k <= main.lesson().show().SenWordCount; ++k)
                 text += list.SenTipLabel(k).caption();
             return text + main.Label1(227).text();
         },
         [&] {
             // 150 twips right of and below the pointer, kept inside the window.
             const QWidget &tip = main.Picture7(49);
             const QPoint pointer = main.mapFromGlobal(QCursor::pos());
             QPoint at = pointer + QPoint(r(150), r(150));
             if (at.y() + tip.height() > main.height() - r(405))
                 at.setY(main.height() - tip.height() - r(405));
             if (at.x() + tip.width() > main.width())
                 at.setX(main.width() - tip.width() - r(120));
             return at;
         }},
        {"词义选择 answered on a test word: the verdict's bubble",
         [&] {
             ASSERT_NO_FATAL_FAILURE(toSentence(1));
             ASSERT_NO_FATAL_FAILURE(enter(StudyMode::WordBrowse));
             menus.WordLate(2).trigger();
             ASSERT_EQ(m().words().bmf, u8("◆"));
             ASSERT_NO_FATAL_FAILURE(chooseRightMeaning());
         },
         [&]() -> QWidget & { return main.Picture7(81); }, [] { return u8("选择正确，请点击页面空白处进入下一词"); },
         [&] { return below(main.Label1(330), {0, 0}); }},
        {"a click on a word of the new-word selector",
         [&] {
             menus.ListAddWord->trigger();
             Form18 *selector = main.words().form18();
             ASSERT_TRUE(selector && selector->isVisible());
             QListWidget &list = *selector->List2;
             ASSERT_GE(list.count(), 1);
             const QRect item = list.visualItemRect(list.item(0));
             const QPoint at(item.left() + r(900), item.center().y());
             QCursor::setPos(list.viewport()->mapToGlobal(at));
             QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
             QApplication::processEvents();
         },
         [&]() -> QWidget & { return main.words().wordTip(nullptr); },
         [&] {
             const Form22 &tip = *main.words().wordTipIfLoaded();
             return tip.WordEnglishTextLabel->text() + tip.WordPronTextLabel->text() + tip.WordChineseTextLabel->text();
         },
         [&] { return QCursor::pos() + QPoint(r(150), r(150)); }},
        {"the pointer onto the A-B button while the sentence plays",
         [&] {
             main.words().form18()->close();
             ASSERT_NO_FATAL_FAILURE(enter(StudyMode::SentenceStudy));
             Playback &play = main.playback();
             ASSERT_NO_FATAL_FAILURE(clickOn(*play.SenPlayCommand));
             ASSERT_TRUE(QTest::qWaitFor([&] { return play.ABReadCommand->isEnabled(); }, 3000)) << "the voice plays";
             ASSERT_NO_FATAL_FAILURE(moveOnto(*play.ABReadCommand));
             play.ReadTimer.setEnabled(false);
             play.VoicePause();
         },
         [&]() -> QWidget & { return main.Picture7(39); }, [] { return u8("点击选取朗读开始点"); },
         [&] {
             const QWidget &button = *main.playback().ABReadCommand;
             return below(button, {button.width() + r(60), 0});
         }},
        {"词义选择 in a lesson without new words",
         [&] {
             ASSERT_NO_FATAL_FAILURE(enter(StudyMode::FullText));
             ASSERT_NO_FATAL_FAILURE(openBookLesson(main, u8("日常口语入门"), 2));
             closeBoxes();
             m().playback().ReadTimer.setEnabled(false);
             m().playback().VoicePause();
             ASSERT_FALSE(main.lesson().LessonData.contains(u8("◆")));
             ASSERT_NO_FATAL_FAILURE(enter(StudyMode::WordBrowse));
             menus.WordLate(2).trigger();
             EXPECT_FALSE(main.Picture7(82).isVisible()) << "the notice of a word that is not tested gives way";
         },
         [&]() -> QWidget & { return main.Picture7(99); }, [] { return u8("提示：当前课文中无生词，请点击这里添加生词后开始测试"); },
         [&] { return below(main.Label1(330), {0, 0}); }},
        {"句子填空's test in a lesson without new words",
         [&] {
             ASSERT_NO_FATAL_FAILURE(enter(StudyMode::SentenceFillIn));
             EXPECT_FALSE(main.Picture7(75).isVisible()) << "the notice of a word that is not tested gives way";
         },
         [&]() -> QWidget & { return main.Picture7(100); }, [] { return u8("提示：当前课文中无生词，请点击这里添加生词后开始测试"); },
         [&] { return below(main.Picture7(72), {0, main.Label1(262).y()}); }},
        {"the pointer on a sentence marker of a video lesson",
         [&] {
             ASSERT_NO_FATAL_FAILURE(openBookLesson(main, u8("情景英语视频教程"), 1));
             closeBoxes();
             ASSERT_NO_FATAL_FAILURE(enter(StudyMode::VideoPlay));
             ASSERT_NO_FATAL_FAILURE(moveOnto(main.lesson().opener().rows().Label3(2)));
         },
         [&]() -> QWidget & { return main.Picture7(36); },
         [&] { return main.lesson().opener().rows().EnglishTextLabel(2).caption(); },
         [&] {
             const RowLabel &marker = main.lesson().opener().rows().Label3(2);
             return below(marker, {0, r(230)});
         }},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_NO_FATAL_FAILURE(row.raise());
        const QWidget &box = row.box();
        expectSeen(box, row.text(), row.corner());
        closeBoxes();
    }
}

// The restart links "再次测试" of the score bars and the "这里" of the notices of a lesson
// without new words are drawn as links in the font of the captions beside them: blue and
// underlined, the pointing hand over them. 词义选择's link, shown once every new word is
// answered, is seen so on screen; the notice's "这里", pressed where it stands, opens the
// new-word selector.
TEST_F(HandlerTipsTest, TheRestartAndNoticeLinksAreDrawnAsLinks)
{
    ASSERT_NO_FATAL_FAILURE(DemoFolder::unmarkLesson(u8("日常口语入门"), 2));
    ASSERT_NO_FATAL_FAILURE(open());
    Form1 &main = m();
    Form2 &menus = main.form2();
    // Each score bar's panel made as the learner enters its mode.
    ASSERT_NO_FATAL_FAILURE(enter(StudyMode::WordOrderDictation));
    menus.PenStudySet(1).trigger(); // the dictation's test mode shows its score strip
    ASSERT_NO_FATAL_FAILURE(enter(StudyMode::Ordering));
    ASSERT_NO_FATAL_FAILURE(enter(StudyMode::ListeningRecall));
    menus.ClickModeNum(2).trigger(); // "听译练习"
    main.playback().VoicePause();
    ASSERT_NO_FATAL_FAILURE(enter(StudyMode::SentenceFillIn));
    ASSERT_NO_FATAL_FAILURE(enter(StudyMode::WordBrowse));
    menus.WordLate(2).trigger();
    const auto firstLine = [](QWidget &notice) { return notice.findChildren<QLabel *>(Qt::FindDirectChildrenOnly).value(0); };
    struct Row
    {
        const char *what;
        QLabel *link;
        const QLabel *beside; // a plain caption of the same bar or notice
        const char *text;
    };
    const Row rows[] = {
        {"词义选择", &main.Label1(330), &main.Label1(322), "再次测试"},
        {"句子填空", &main.Label1(262), &main.Label1(303), "再次测试"},
        {"排序练习", &main.Label1(295), &main.Label1(294), "再次测试"},
        {"听写", &main.Label1(297), &main.Label1(296), "再次测试"},
        {"听译练习", &main.Label1(356), &main.Label1(348), "再次测试"},
        {"词义选择's notice of no new words", &main.Label1(423), firstLine(main.Picture7(99)), "这里"},
        {"句子填空's notice of no new words", &main.Label1(426), firstLine(main.Picture7(100)), "这里"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_NE(row.beside, nullptr);
        const QLabel &link = *row.link;
        EXPECT_EQ(link.text(), u8(row.text));
        EXPECT_EQ(link.palette().color(QPalette::WindowText), LinkLook::Colour);
        EXPECT_TRUE(link.font().underline());
        EXPECT_EQ(link.cursor().shape(), Qt::PointingHandCursor);
        EXPECT_EQ(link.font().family(), row.beside->font().family());
        EXPECT_EQ(QFontInfo(link.font()).pixelSize(), QFontInfo(row.beside->font()).pixelSize());
    }

    // Every new word answered right: "再次测试" shows, blue and underlined on screen.
    for (int word = 0; word < 2 && main.Label1(330).isHidden(); ++word) {
        ASSERT_NO_FATAL_FAILURE(chooseRightMeaning());
        closeBoxes();
        if (main.Label1(330).isHidden()) {
            ASSERT_NO_FATAL_FAILURE(clickOn(p().button(QStringLiteral("VoiceModeCommand(2)"))));
            main.playback().VoicePause();
        }
    }
    QLabel &again = main.Label1(330);
    ASSERT_TRUE(again.isVisible()) << "the pass is complete";
    // The closing message moves under the link 100 ms after the last answer.
    QTest::qWait(300);
    closeBoxes();
    const QWidget *found = foundAt(again, again.rect().center());
    ASSERT_EQ(found, &again) << "covered by " << (found ? found->objectName().toStdString() : std::string());
    const QImage drawn = again.grab().toImage();
    const auto blue = [&](int x, int y) {
        const QColor c = drawn.pixelColor(x, y);
        return c.blue() > 120 && c.blue() > c.red() + 60;
    };
    int inked = 0;
    int underline = 0; // the longest blue row
    for (int y = 0; y < drawn.height(); ++y) {
        int row = 0;
        for (int x = 0; x < drawn.width(); ++x)
            row += blue(x, y) ? 1 : 0;
        inked += row;
        underline = std::max(underline, row);
    }
    EXPECT_GT(inked, 0) << "drawn in blue";
    EXPECT_GE(underline, drawn.width() * 3 / 4) << "underlined";

    // The notice's "这里" in a lesson without new words opens the new-word selector.
    ASSERT_NO_FATAL_FAILURE(openBookLesson(main, u8("日常口语入门"), 2));
    closeBoxes();
    main.playback().ReadTimer.setEnabled(false);
    main.playback().VoicePause();
    ASSERT_NO_FATAL_FAILURE(enter(StudyMode::FullText));
    ASSERT_NO_FATAL_FAILURE(enter(StudyMode::WordBrowse));
    ASSERT_TRUE(main.Picture7(99).isVisible());
    ASSERT_NO_FATAL_FAILURE(clickOn(main.Label1(423)));
    Form18 *selector = main.words().form18();
    ASSERT_NE(selector, nullptr);
    EXPECT_TRUE(selector->isVisible());
}

} // namespace

