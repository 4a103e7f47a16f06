// The word card and the tips over the study panels: a click on a word opens its card under
// the word's line, over none of the line's text (its descenders included); a press on a
// button of the panel puts the card away, so nothing the press shows lies under it; and each
// tip and bubble a learner raises stands clear of the text around it.
#include "app/form1.h"
#include "exercises/exercises.h"
#include "exercises/fill_in.h"
#include "fulltext/fulltext.h"
#include "fulltext/fulltext_mouse.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "fulltext/fulltext_labels.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "platform/image_button.h"
#include "playback/playback.h"
#include "video/video.h"
#include "words/words.h"
#include "wordcard/word_picture_form.h"
#include "window/mini_mode.h"
#include "window/mini_window.h"
#include "window/window_chrome.h"

#include "layout_walk.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// The word a learner clicks in `within` (a panel or a tool window): the first shown word
// with a descender, top to bottom and left to right, or else the first word.
QLabel *wordIn(const QWidget &within)
{
    QList<QLabel *> words;
    for (QLabel *label : within.findChildren<QLabel *>()) {
        const QString text = label->text();
        // A word of a sentence row (the full text's words keep the arrow) or one that
        // shows the hand, which nothing covers where the pointer comes to it.
        const bool clickable = dynamic_cast<RowLabel *>(label) || label->cursor().shape() == Qt::PointingHandCursor;
        if (label->isVisible() && clickable && !text.isEmpty()
            && std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80 && c.isLetter(); })
            && QApplication::widgetAt(label->mapToGlobal(label->rect().center())) == label)
            words << label;
    }
    const auto place = [&within](const QLabel *l) { return l->mapTo(within.window(), QPoint(0, 0)); };
    std::sort(words.begin(), words.end(), [&](const QLabel *a, const QLabel *b) {
        const QPoint pa = place(a), pb = place(b);
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    for (QLabel *label : words)
        if (label->text().contains(QRegularExpression(QStringLiteral("[gjpqy]"))))
            return label;
    return words.isEmpty() ? nullptr : words.first();
}

// The shown button with `caption` inside `within`.
ImageButton *buttonOf(const QWidget &within, const QString &caption)
{
    for (ImageButton *button : within.findChildren<ImageButton *>())
        if (button->isVisible() && button->caption() == caption)
            return button;
    return nullptr;
}

struct CardRow
{
    const char *mode;
    // Brings the mode to where the word can be clicked and returns the panel or window
    // that shows it.
    std::function<QWidget *(LayoutTest &, Form1 &)> open;
    Qt::MouseButton button = Qt::LeftButton;
    // The panel's buttons pressed after the card shows, one by one, each after a new click
    // on the word.
    std::vector<const char *> presses = {};
    // The label whose click opens the card, when it is not a word of the panel.
    std::function<QLabel *(Form1 &)> word = {};
};

} // namespace

TEST_F(LayoutTest, AWordsCardStandsUnderItsLineAndAButtonPressPutsItAway)
{
    Form1 &main = m();
    StudyPanels &panels = main.lesson().panels();
    const auto panelOf = [&main](LayoutTest &t, const QString &mode) -> QWidget * {
        t.enter(mode);
        return main.lesson().panels().modePanel(main.mode());
    };
    const CardRow rows[] = {
        {"句子学习", [&](LayoutTest &t, Form1 &) { return panelOf(t, u"句子学习"_s); }, Qt::LeftButton,
         {"下一句"}},
        {"听辨句子",
         [&](LayoutTest &t, Form1 &main) {
             QWidget *panel = panelOf(t, u"听辨句子"_s);
             // The words are hidden until "全显" shows them.
             t.click(buttonOf(*panel, u"全显"_s));
             main.playback().VoicePause();
             return panel;
         },
         Qt::LeftButton, {"中文", "全显", "重置"}},
        // The fill-in's card is the word's to fill, opened from its hint line.
        {"句子填空", [&](LayoutTest &t, Form1 &) { return panelOf(t, u"句子填空"_s); }, Qt::LeftButton, {"读句"},
         [](Form1 &main) -> QLabel * { return &main.exercises().fillIn().CurrentWordTextLabel(1); }},
        {"排序练习",
         [&](LayoutTest &t, Form1 &) {
             QWidget *panel = panelOf(t, u"排序练习"_s);
             // The first two words placed in order, as the learner clicks them.
             for (const QString &word : {u"Good"_s, u"morning"_s})
                 for (int k = 1; panels.ShowClickLabel.at(k); ++k)
                     if (QLabel &chip = panels.ShowClickLabel(k); chip.isVisible() && chip.text() == word) {
                         t.click(&chip);
                         break;
                     }
             return panel;
         },
         Qt::LeftButton},
        {"视频播放",
         [&](LayoutTest &t, Form1 &main) -> QWidget * {
             t.enter(u"视频播放"_s);
             main.playback().VoicePause();
             return main.video().Form15;
         }},
        {"迷你模式",
         [&](LayoutTest &t, Form1 &main) -> QWidget * {
             t.clickTab(2);
             main.chrome().mini().EnterMiniMode();
             main.playback().VoicePause();
             return main.chrome().mini().window().MiniModePicture();
         },
         Qt::RightButton},
    };
    for (const CardRow &row : rows) {
        const QString mode = QString::fromUtf8(row.mode);
        SCOPED_TRACE(row.mode);
        QWidget *panel = row.open(*this, main);
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(panel && panel->isVisible());
        // The pointer comes to the word, then the learner clicks it.
        QString word;
        const auto openCard = [&]() -> bool {
            QLabel *label = row.word ? row.word(main) : wordIn(*panel);
            if (!label) {
                shot(mode + u", no word"_s, main);
                ADD_FAILURE() << mode.toStdString() << ": no word shown";
                return false;
            }
            word = label->text();
            QCursor::setPos(label->mapToGlobal(label->rect().center()));
            QTest::qWait(50);
            QTest::mousePress(label, row.button, {}, label->rect().center());
            QTest::mouseRelease(label, row.button, {}, label->rect().center());
            QTest::qWait(100);
            main.playback().VoicePause();
            WordPictureForm &card = main.words().wordCard();
            if (!card.isVisible()) {
                shot(mode + u", no card"_s, main);
                ADD_FAILURE() << mode.toStdString() << ": a click on \"" << word.toStdString() << "\" shows no word card";
                return false;
            }
            check(mode, u"the word card of \"%1\""_s.arg(word), main, popupUnder(card, *label));
            return true;
        };
        // Each press of a button of the panel with the card open.
        for (size_t n = 0; n == 0 || n < row.presses.size(); ++n) {
            if (!openCard() || row.presses.empty())
                break;
            const QString caption = QString::fromUtf8(row.presses[n]);
            ImageButton *button = buttonOf(*panel, caption);
            if (!button) {
                ADD_FAILURE() << mode.toStdString() << ": no button \"" << caption.toStdString() << "\" shown";
                continue;
            }
            click(button);
            main.playback().VoicePause();
            check(mode, u"\"%1\" pressed with the word card of \"%2\" open"_s.arg(caption, word));
        }
        // The card put away before the next mode, as a click on the panel does.
        main.words().wordCard().hide();
        if (mode == u"迷你模式"_s)
            main.chrome().mini().MiniClose();
    }
}

namespace {

struct TipRow
{
    const char *mode;
    const char *step; // what the learner does, as the finding names it
    std::function<void(LayoutTest &, Form1 &)> act;
    // The word whose click opens the tip under it, when the tip is such a box.
    std::function<LayoutPopup(Form1 &)> popup = {};
};

} // namespace

TEST_F(LayoutTest, EachTipAndBubbleStandsClearOfTheTextAroundIt)
{
    Form1 &main = m();
    StudyPanels &panels = main.lesson().panels();
    const auto panel = [&main] { return main.lesson().panels().modePanel(main.mode()); };
    // Sentence n chosen in the full text, then `mode` entered again.
    const auto atSentence = [&](LayoutTest &t, int n, const QString &mode) {
        t.enter(u"全文浏览"_s);
        t.click(FullTextLabels::sentences(main).at(n - 1).at(0));
        main.playback().VoicePause();
        t.enter(mode);
        main.playback().VoicePause();
    };
    const auto press = [&](LayoutTest &t, const char *caption) {
        ImageButton *button = buttonOf(*panel(), QString::fromUtf8(caption));
        ASSERT_TRUE(button) << caption;
        t.click(button);
    };
    const TipRow rows[] = {
        // The full text's first-use tips stand beside the clicked word, right of it and below
        // its line, over the rows under it until the next click.
        {"全文浏览", "a first run's first click on a word",
         [&](LayoutTest &t, Form1 &) {
             t.enter(u"全文浏览"_s);
             main.StartCount = 1;
             main.fulltext().mouse().WordClickCount = 0;
             t.click(FullTextLabels::sentences(main).at(1).at(0));
         },
         [&](Form1 &main) { return LayoutTest::popupUnder(main.Picture7(41), *FullTextLabels::sentences(main).at(1).at(0)); }},
        {"全文浏览", "a second click on a word", [&](LayoutTest &t, Form1 &) { t.click(FullTextLabels::sentences(main).at(1).at(0)); },
         [&](Form1 &main) { return LayoutTest::popupUnder(main.Picture7(30), *FullTextLabels::sentences(main).at(1).at(0)); }},
        {"句子学习", "a click with Shift held on a word",
         [&](LayoutTest &, Form1 &) {
             QTest::keyPress(panel(), Qt::Key_Shift);
             QLabel *word = wordIn(*panel());
             ASSERT_TRUE(word);
             QTest::mouseClick(word, Qt::LeftButton, Qt::ShiftModifier, word->rect().center());
             QTest::keyRelease(panel(), Qt::Key_Shift);
             closeNotices();
         }},
        {"听写练习 单词顺序听写", "\"提示\" pressed",
         [&](LayoutTest &t, Form1 &) {
             t.click(buttonOf(main.Picture7(23), u"关闭"_s)); // the notebook's notice closed
             t.enter(u"听写练习 单词顺序听写"_s);
             press(t, "提示");
         },
         // The hint box opens under the word to write.
         [&](Form1 &main) {
             return LayoutTest::popupUnder(*main.findChild<QWidget *>(u"WordCuePicture"_s),
                                           panels.WriteWordLabel(main.exercises().WriteWordIndex));
         }},
        {"听写练习 听出哪词写哪词", "a click on a word's blank",
         [&](LayoutTest &t, Form1 &) {
             t.enter(u"听写练习 听出哪词写哪词"_s);
             main.playback().VoicePause();
             t.click(panels.BackLabel.at(3));
         },
         [&](Form1 &main) { return LayoutTest::popupUnder(*main.findChild<QWidget *>(u"WordCuePicture"_s), *panels.BackLabel.at(3)); }},
        {"句子填空", "\"下一词\" onto the last word",
         [&](LayoutTest &t, Form1 &) {
             atSentence(t, 1, u"句子填空"_s);
             for (int n = 0; n < 12 && main.Picture7(17).isHidden(); ++n)
                 press(t, "下一词");
         }},
        {"排序练习", "\"提示\" pressed", [&](LayoutTest &t, Form1 &) {
             t.enter(u"排序练习"_s);
             press(t, "提示");
         }},
    };
    for (const TipRow &row : rows) {
        SCOPED_TRACE(row.step);
        row.act(*this, main);
        if (HasFatalFailure())
            return;
        main.playback().VoicePause();
        check(QString::fromUtf8(row.mode), QString::fromUtf8(row.step), main, row.popup ? row.popup(main) : LayoutPopup{});
    }
}
