// A study mode entered again by each way into it: back from another mode by its tab, by its
// "中文" switch off and on, after a restart in it, and for the dictation variants through
// their menu from another variant. The walk after each way finds what it found after the
// first visit: nothing, and every text the first visit showed still shown.
#include "app/form1.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "platform/image_button.h"
#include "playback/playback.h"

#include "layout_walk.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMap>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// The texts the main window shows, by control (what covers one is the walk's finding).
QMap<QString, QString> textsShown(const QWidget &window)
{
    QMap<QString, QString> texts;
    for (const TextControls::TextControl &c : TextControls::collect(window))
        if (!c.cover && !c.tool && !c.text.isEmpty())
            texts.insert(c.identity, c.text);
    return texts;
}

// The mode's "中文" switch, for the modes that have one.
QWidget *chineseSwitch(Form1 &main, const QString &mode)
{
    StudyPanels &p = main.lesson().panels();
    if (mode == u"句子学习"_s)
        return p.SenChineseCheckImage();
    if (mode == u"听写练习 句子自由拼写"_s)
        return main.findChild<QWidget *>(u"ChineseCheckImage"_s);
    if (mode == u"听辨句子"_s)
        return main.findChild<QWidget *>(u"ClickWordModeCommand(3)"_s);
    return nullptr;
}

} // namespace

class ModeEntriesTest : public LayoutTest
{
protected:
    // `mode` entered first, then again by each way: each walk's findings, and each text
    // shown after the first visit that a later one no longer shows.
    void enterEachWay(const QString &mode)
    {
        SCOPED_TRACE(mode.toStdString());
        Form1 &main = m();
        enter(mode);
        if (HasFatalFailure())
            return;
        main.playback().VoicePause();
        check(mode, u"first visit"_s);
        const QMap<QString, QString> shown = textsShown(main);

        // (The window is another one after a restart.)
        const auto again = [&](const QString &way) {
            m().playback().VoicePause();
            check(mode, way);
            const QMap<QString, QString> now = textsShown(m());
            for (auto it = shown.cbegin(); it != shown.cend(); ++it)
                if (!now.contains(it.key()))
                    ADD_FAILURE() << u"%1, %2 | %3 | %4 \"%5\", shown after the first visit, is not"_s
                                         .arg(mode, way, dpi(), it.key(), it.value())
                                         .toStdString();
        };

        // Back from another mode by its tab (the dictation's tab shows the variant chosen
        // last).
        const QString other = mode == u"全文浏览"_s ? u"句子学习"_s : u"全文浏览"_s;
        enter(other);
        main.playback().VoicePause();
        enter(mode);
        again(u"back from %1 by its tab"_s.arg(other));

        // Through the dictation menu from another variant.
        if (mode.startsWith(u"听写练习 "_s)) {
            const QString variant = mode == u"听写练习 单词顺序听写"_s ? u"听写练习 听出哪词写哪词"_s : u"听写练习 单词顺序听写"_s;
            enter(variant);
            main.playback().VoicePause();
            main.form2().PenWriteModeSet(modes().indexOf(mode) - modes().indexOf(u"听写练习 单词顺序听写"_s)).trigger();
            again(u"back from %1 by the dictation menu"_s.arg(variant));
        }

        // Its Chinese line switched off and on.
        if (QWidget *chinese = chineseSwitch(main, mode)) {
            click(chinese);
            main.playback().VoicePause();
            QTest::qWait(100);
            click(chinese);
            again(u"\"中文\" off and on"_s);
        }

        // After a restart in the mode.
        restart();
        if (HasFatalFailure())
            return;
        again(u"after a restart"_s);
    }
};

TEST_F(ModeEntriesTest, TheSentencePanelsWalkAlikeOnEveryWayIn)
{
    for (const QString &mode : {u"全文浏览"_s, u"句子学习"_s, u"课文回想"_s, u"听辨句子"_s})
        enterEachWay(mode);
}

TEST_F(ModeEntriesTest, TheDictationsWalkAlikeOnEveryWayIn)
{
    for (const QString &mode : {u"听写练习 单词顺序听写"_s, u"听写练习 听出哪词写哪词"_s, u"听写练习 句子自由拼写"_s})
        enterEachWay(mode);
}

TEST_F(ModeEntriesTest, TheWordPanelsWalkAlikeOnEveryWayIn)
{
    for (const QString &mode : {u"句子填空"_s, u"排序练习"_s, u"单词浏览"_s})
        enterEachWay(mode);
}
