// MiniMode: the items of the mini menu Form2.MiniSet: stepping and replaying sentences,
// pause and resume, the loop scope, the Chinese line, the two fonts and leaving.
#include "window/mini_mode.h"

#include "app/form1.h"
#include "lesson/sentence_show.h"
#include "lesson/lesson_view.h"
#include "library/book_library.h"
#include "modes/form2.h"
#include "playback/playback.h"
#include "window/mini_window.h"
#include "platform/font_points.h"
#include "window/view_fonts.h"
#include "window/window_chrome.h"

#include <QAction>

namespace {

// The captions double as state: the handlers below test the item's text against them, and
// SetMiniMode compares the same item with its own "显示中文" literal, so both places must keep
// identical wording.
const QString PauseCaption = QStringLiteral("暂停");
const QString ResumeCaption = QStringLiteral("继续");
const QString HideChinese = QStringLiteral("隐藏中文");
const QString ShowChinese = QStringLiteral("显示中文");
const QString YaHei = QStringLiteral("微软雅黑");

} // namespace

void MiniMode::MiniBack_Click()
{
    main.playback().loop().SenBackCommand_Click();
}

void MiniMode::MiniNext_Click()
{
    // The item's present caption chooses the action; a text other than these three does nothing.
    const QString caption = main.form2().MiniNext->text();
    if (caption == QStringLiteral("下一句"))
        main.playback().loop().SenNextCommand_Click();
    else if (caption == QStringLiteral("下一课"))
        main.bookLibrary().IntoNextLesson();
    else if (caption == QStringLiteral("首句"))
        main.playback().loop().SenFrist();
}

void MiniMode::MiniPlay_Click()
{
    main.playback().SenPlayCommand_Click();
}

void MiniMode::MiniPause_Click()
{
    QAction &item = *main.form2().MiniPause;
    Playback &play = main.playback();
    // The caption names what a click will do, so "暂停" means playing and any other text counts as
    // paused.
    if (item.text() != PauseCaption) {
        // On from where it stopped; the loop resumes at the sentence end.
        item.setText(PauseCaption);
        play.VoicePlay();
        play.ReadTimer.setEnabled(true);
    } else {
        item.setText(ResumeCaption);
        // Both timers stop here, yet the branch above restarts only ReadTimer.
        play.loop().Timer12.setEnabled(false);
        play.ReadTimer.setEnabled(false);
        play.VoicePause();
    }
}

void MiniMode::LessonReturnSet_Click(int Index)
{
    Form2 &menus = main.form2();
    // Index must be 0 or 1, since 1 - Index picks the other item: Index 0 checks item 0 and clears
    // item 1.
    menus.LessonReturnSet(Index).setChecked(true);
    menus.LessonReturnSet(1 - Index).setChecked(false);
    main.chrome().MiniNextLesson = Index;
}

void MiniMode::MiniChinese_Click()
{
    // The window keeps its width; only its height follows the line.
    QAction &item = *main.form2().MiniChinese;
    QWidget &strip = *window().MiniModePicture();
    QLabel &chinese = *window().MiniChineseTextLabel();
    if (item.text() != HideChinese) {
        item.setText(HideChinese);
        // The same 90 twips below the last visible line as in SetMiniMode, so toggling and a fresh
        // layout give equal heights.
        strip.resize(strip.width(), chinese.y() + chinese.height() + px(90));
        chinese.setVisible(true);
        main.chrome().MiniShowChinese = 0;
    } else {
        item.setText(ShowChinese);
        const int words = std::max(0, main.lesson().show().SenWordCount);
        // Label n carries the sentence's last token. With no words, or no label loaded at that
        // index, the template at 0 stands in and the strip still has a line to measure.
        const QLabel &last = window().MiniEnglishTextLabel(window().MiniEnglishTextLabel.exists(words) ? words : 0);
        strip.resize(strip.width(), last.y() + last.height() + px(90));
        chinese.setVisible(false);
        main.chrome().MiniShowChinese = 1;
    }
    main.resize(main.width(), strip.height());
}

void MiniMode::MiniSize_Click(int Index)
{
    ViewFonts &fonts = main.fonts();
    QLabel &english = window().MiniEnglishTextLabel(0);
    QLabel &chinese = *window().MiniChineseTextLabel();
    // The dialog shows 96-dpi points, as the settings file keeps them; the labels hold
    // the size at the screen's resolution.
    const double r = main.DpiRatio;
    const auto choose = [&fonts](const QFont &initial, QFont &chosen) {
        const std::optional<QFont> picked = fonts.chooseFont(initial);
        if (picked)
            chosen = *picked;
        return picked.has_value();
    };
    // The size arrives at screen resolution and is converted only for storage. Storing matters as
    // much as setting the label, because applyFonts rebuilds the font from the stored values at
    // each layout. SetMiniMode takes the Chinese row height from gauge 76 when it wraps.
    const auto take = [r](StoredFont &stored, QLabel &label, QLabel &gauge, const QString &name, double size) {
        stored.name = name;
        stored.size = FontPoints::stored(size, r);
        QFont font(name);
        font.setPointSizeF(size);
        label.setFont(font);
        gauge.setFont(font);
    };

    switch (Index) {
    case 0: {
        QFont chosen;
        if (!choose(english.font(), chosen))
            return; // cancelled: the font stays as it was
        take(fonts.MiniEnglishTextLabel0, english, main.Label1(75), chosen.family(), chosen.pointSizeF());
        break;
    }
    case 1: {
        QFont chosen;
        if (!choose(chinese.font(), chosen))
            return;
        take(fonts.MiniChineseTextLabel, chinese, main.Label1(76), chosen.family(), chosen.pointSizeF());
        // SetMiniMode drops the 50-twip gap above the Chinese line when this is set.
        main.MiniYaHei = chosen.family() == YaHei;
        break;
    }
    case 3:
        // 14.25 is in 96-dpi points, so it goes through FontPoints::control first; take then
        // converts it back for storage.
        take(fonts.MiniEnglishTextLabel0, english, main.Label1(75), QStringLiteral("Times New Roman"),
             FontPoints::control(14.25, r));
        if (main.WinOrder == 0) {
            take(fonts.MiniChineseTextLabel, chinese, main.Label1(76), QStringLiteral("新宋体"), FontPoints::control(10.5, r));
            main.MiniYaHei = false;
        } else {
            take(fonts.MiniChineseTextLabel, chinese, main.Label1(76), YaHei, FontPoints::control(10.5, r));
            main.MiniYaHei = true;
        }
        break;
    // Any other Index, 2 included, leaves before the lesson is reloaded.
    default:
        return;
    }
    // The lesson is opened again at the sentence last shown, which lays the strip out anew.
    main.LoadData();
    // Only the English template was given the new font; this call passes it on to the token
    // labels.
    SetMiniMode();
}

void MiniMode::MiniExit_Click(int Index)
{
    if (Index != 1)
        return;
    MiniClose();
    // MiniClose places the subtitle strip only on a return to VideoPlay; this call covers the
    // other modes.
    placeSubtitleStrip();
}
