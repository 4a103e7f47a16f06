// The sentence-complete prompts of the three dictations as the learner sees them, on the
// real window over a copy of the demo folder: the window started in the full text, the
// dictation's panel made by the press on its tab and the variant and its mode chosen in the
// panel's menu, then a sentence typed to its end key by key into the window's focus. The
// prompt's text stands whole inside its label, its panel and the window, and no control
// covers it: the widget found at points all along the text is the label; in test mode the
// score strip stands clear of it, its own captions uncovered. At 96 dots per inch, at 144 in
// the _144dpi program and with the interface font "微软雅黑" in the _yahei program.
#ifdef QUORLEN_YAHEI_FONT
#include "yahei_font.h"
#endif

#include "app/form1.h"
#include "exercises/exercises.h"
#include "exercises/free_spelling.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/menu_array.h"
#include "modes/mode_switch.h"
#include "modes/mode_tabs.h"
#include "platform/image_button.h"
#include "playback/playback.h"

#include "demo_screen_test.h"
#include "screen_press.h"
#include "window/layout_checks.h"
#include "screen_input.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTest>
#include <QTextEdit>

#include <string>

namespace {

QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

// Sentences 1 and 13 (the last) of the demo lesson, as written.
const char *const FirstSentence = "Good morning! My name is Tom Baker.";
const char *const LastSentence = "Thank you very much. See you later!";

enum class Variant { WordOrder = 0, WhatYouHear = 1, FreeSpelling = 2 };

struct PromptCase
{
    const char *what;
    Variant variant;
    bool test;
    int sentence;
    const char *prompt; // the text the prompt shows
};

const PromptCase Cases[] = {
    {"听出哪词写哪词, test mode", Variant::WhatYouHear, true, 1,
     "您的本句得分为100分，您已完成本句听写，请按空格键进入下一句"},
    {"听出哪词写哪词, test mode, the last sentence", Variant::WhatYouHear, true, 13,
     "您的本句得分为100分，您已完成本句听写，当前句为最后一句，按空格键可以返回首句"},
    {"听出哪词写哪词, practice mode", Variant::WhatYouHear, false, 1, "句子拼写完成，请按空格键进入下一句，或按F12键重做"},
    {"听出哪词写哪词, practice mode, the last sentence", Variant::WhatYouHear, false, 13,
     "句子拼写完成，当前句为最后一句，按空格键将返回首句，按F12键可以重做"},
    {"单词顺序听写, test mode", Variant::WordOrder, true, 1, "您的本句得分为100分，您已完成本句听写，请按空格键进入下一句"},
    {"单词顺序听写, practice mode", Variant::WordOrder, false, 1, "句子拼写完成，请按空格键进入下一句，或按F12键重做"},
    {"句子自由拼写", Variant::FreeSpelling, false, 1, "句子拼写正确，请继续按回车键进入下一句，或按F12键重做当前句子"},
};

class CompletionPromptsTest : public DemoScreenTest
{
protected:
    StudyPanels &p() { return m().lesson().panels(); }

    void quiet()
    {
        m().playback().ReadTimer.setEnabled(false);
        m().playback().VoicePause();
    }

    // The window started in the full text; the dictation's tab pressed where it stands, then
    // the variant and its mode chosen in the panel's menu; sentence `n` shown.
    void enter(const PromptCase &c, int n)
    {
        // A fresh copy of the folder for each case: no sentence scored by the one before.
        form.reset();
        home = m_dir.path() + QStringLiteral("/%1").arg(n);
        ASSERT_NO_FATAL_FAILURE(useDemo(DemoFolder::Sound::Link));
        ASSERT_NO_FATAL_FAILURE(startShown());
        ASSERT_FALSE(p().built(StudyMode::FreeSentenceSpelling));
        ImageButton *tab = m().form2().modeSwitch().tabs().TabImage(int(StudyMode::WordOrderDictation));
        ASSERT_TRUE(tab && tab->isVisible());
        ASSERT_EQ(ScreenPress::click(*tab), tab);
        quiet();
        Form2 &menus = m().form2();
        menus.PenWriteModeSet(int(c.variant)).trigger();
        if (c.variant == Variant::WordOrder)
            menus.PenStudySet(c.test ? 1 : 0).trigger();
        else if (c.variant == Variant::WhatYouHear)
            menus.BackTestSet(c.test ? 1 : 0).trigger();
        quiet();
        if (m().f != c.sentence) {
            m().setSentence(c.sentence);
            m().lesson().ShowCurrentSentence();
            quiet();
        }
        closeMessages();
        QTest::qWait(300); // the deferred steps of the choices
        quiet();
    }

    // `keys` typed one by one into the window's focus; "\r" is Enter.
    void type(const QString &keys)
    {
        ASSERT_TRUE(ScreenInput::typeKeys(m(), keys)) << "no control of the window has the focus";
    }

    // The sentence typed to its end as each variant takes it: in word order as written, in
    // 听出哪词写哪词 each word of its slots followed by a blank, in 句子自由拼写 the
    // sentence and Enter.
    void typeSentence(const PromptCase &c)
    {
        const QString sentence = u8(c.sentence == 13 ? LastSentence : FirstSentence);
        switch (c.variant) {
        case Variant::WordOrder:
            ASSERT_EQ(m().focusWidget(), p().WriteWordText());
            type(sentence);
            break;
        case Variant::WhatYouHear: {
            FreeSpelling &fs = m().exercises().freeSpelling();
            ASSERT_EQ(m().focusWidget(), &fs.BackText());
            for (int k = 1; k <= fs.slotCount(); ++k)
                if (fs.isWordSlot(k))
                    type(p().BackLabel(k).text().toLower() + u' ');
            break;
        }
        case Variant::FreeSpelling:
            ASSERT_EQ(m().focusWidget(), p().WriteText());
            type(sentence + u'\r');
            break;
        }
        quiet();
        QTest::qWait(50); // the deferred steps of the last key
    }

    // The prompt's panel and its label.
    QWidget &prompt(Variant v) { return m().Picture7(v == Variant::WordOrder ? 5 : v == Variant::WhatYouHear ? 2 : 31); }
    QLabel &promptText(Variant v) { return m().Label1(v == Variant::WordOrder ? 72 : v == Variant::WhatYouHear ? 64 : 92); }
    QWidget &panel(Variant v)
    {
        return *(v == Variant::WordOrder     ? p().WriteWordModePicture
                 : v == Variant::WhatYouHear ? p().BackModePicture
                                             : p().WriteModePicture);
    }

    // A widget as a failure names it: its name, or its class and text.
    static std::string nameOf(const QWidget *w)
    {
        if (!w)
            return "nothing";
        if (!w->objectName().isEmpty())
            return w->objectName().toStdString();
        const auto *label = qobject_cast<const QLabel *>(w);
        return std::string(w->metaObject()->className()) + (label ? " \"" + label->text().toStdString() + "\"" : "")
               + " in " + nameOf(w->parentWidget());
    }

    QRect inWindow(const QWidget &w) { return QRect(w.mapTo(&m(), QPoint(0, 0)), w.size()); }

    // Every few pixels along the middle of the label's text, the widget the window finds
    // there is the label.
    void uncoveredAlong(QLabel &label, const char *what)
    {
        const QFontMetrics metrics = label.fontMetrics();
        const int textWidth = metrics.horizontalAdvance(label.text());
        const QRect text = QStyle::alignedRect(label.layoutDirection(), label.alignment(),
                                               QSize(textWidth, metrics.height()), label.contentsRect());
        for (int x = text.left() + 1; x < text.right(); x += 4) {
            const QPoint at = label.mapTo(&m(), QPoint(x, text.center().y()));
            QWidget *found = m().childAt(at);
            ASSERT_EQ(found, &label) << what << ": at " << x << " of its text the window finds " << nameOf(found);
        }
    }
};

} // namespace

TEST_F(CompletionPromptsTest, ThePromptAtASentencesEndStandsWholeAndUncovered)
{
#ifdef QUORLEN_YAHEI_FONT
    ASSERT_TRUE(YaHeiFont::installed());
#endif
    int n = 0;
    for (const PromptCase &c : Cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(enter(c, ++n));
#ifdef QUORLEN_YAHEI_FONT
        ASSERT_EQ(m().WinOrder, 1) << "the interface font is chosen";
#endif
        ASSERT_EQ(m().f, c.sentence);
        QWidget &box = prompt(c.variant);
        ASSERT_TRUE(box.isHidden());
        ASSERT_NO_FATAL_FAILURE(typeSentence(c));
        ASSERT_TRUE(box.isVisible()) << "the sentence is complete; the focus is on " << nameOf(m().focusWidget());
        QLabel &text = promptText(c.variant);
        EXPECT_EQ(text.text(), u8(c.prompt));
        ASSERT_TRUE(text.isVisible());

        // The text whole in its label, the label inside its prompt, the prompt inside its
        // panel and the panel's part on screen.
        const QFontMetrics metrics = text.fontMetrics();
        EXPECT_GE(text.width(), metrics.horizontalAdvance(text.text()));
        EXPECT_GE(text.height(), metrics.height());
        EXPECT_TRUE(box.rect().contains(text.geometry())) << LayoutChecks::rectText(text.geometry()) << " in "
                                                          << LayoutChecks::rectText(box.rect());
        const QRect shown = inWindow(box);
        const QRect area = inWindow(panel(c.variant));
        EXPECT_TRUE(area.contains(shown)) << LayoutChecks::rectText(shown) << " in " << LayoutChecks::rectText(area);
        EXPECT_EQ(text.visibleRegion().boundingRect(), text.rect()) << "the label's parents leave it all in view";
        ASSERT_NO_FATAL_FAILURE(uncoveredAlong(text, "the prompt"));

        // In test mode the score strip under it, clear of it and its captions in view.
        QWidget &strip = m().Picture7(27);
        if (c.test) {
            ASSERT_TRUE(strip.isVisible());
            EXPECT_FALSE(inWindow(strip).intersects(shown))
                << "the strip " << LayoutChecks::rectText(inWindow(strip)) << " over the prompt "
                << LayoutChecks::rectText(shown);
            EXPECT_GE(inWindow(strip).top(), shown.bottom()) << "the strip stands under the prompt";
            for (QLabel *caption : strip.findChildren<QLabel *>()) {
                if (!caption->isVisible() || caption->text().isEmpty() || !caption->pixmap().isNull())
                    continue;
                ASSERT_NO_FATAL_FAILURE(uncoveredAlong(*caption, caption->text().toUtf8().constData()));
            }
        } else {
            EXPECT_FALSE(strip.isVisible());
        }
    }
}
