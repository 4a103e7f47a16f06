// Stored options: the Chinese and English lines of the study panels, the next-sentence
// mode, the subtitles, the new-word colour, the fill-in hints, the playback engine, the
// sentence numbers, the book-tree style and two ordering and fill-in options.
#include "app/form1.h"
#include "app/settings_reads.h"
#include "app/startup_steps.h"
#include "exercises/exercises.h"
#include "fulltext/fulltext.h"
#include "modes/form2.h"
#include "platform/number_text.h"
#include "playback/playback.h"
#include "video/video.h"
#include "window/window_chrome.h"
#include "words/words.h"

#include <QAction>
#include <QRadioButton>

using namespace SettingsField;

namespace {

const QString ShowChinese = QStringLiteral("显示中文");
const QString HideChinese = QStringLiteral("隐藏中文");

} // namespace

void Startup::restoreDisplaySwitches(Form1 &main)
{
    Form2 &menus = main.form2();
    Exercises &ex = main.exercises();
    const auto number = [&main](int n) { return SettingsRead::number(field(main, n)); };

    // The Chinese line of seven modes: each item's caption offers the other state. The
    // panels show or hide their labels from the members when they are built.
    main.fulltext().SenChineseCheck = number(SenChineseCheck);
    menus.SenModeChinese->setText(main.fulltext().SenChineseCheck == 0 ? ShowChinese : HideChinese);
    main.chrome().MiniShowChinese = number(MiniShowChinese);
    menus.MiniChinese->setText(main.chrome().MiniShowChinese == 0 ? HideChinese : ShowChinese);
    ex.ClickChineseCheck = number(ClickChineseCheck);
    menus.ClickSetChinese->setText(ex.ClickChineseCheck == 0 ? ShowChinese : HideChinese);
    ex.WordChineseCheck = number(WordChineseCheck);
    menus.SenSetChinese->setText(ex.WordChineseCheck == 0 ? ShowChinese : HideChinese);
    ex.GetChineseCheck = number(GetChineseCheck);
    menus.GetChinese->setText(ex.GetChineseCheck == 0 ? ShowChinese : HideChinese);
    ex.OrderChineseCheck = number(OrderChineseCheck);
    menus.OrderSetChinese->setText(ex.OrderChineseCheck == 0 ? ShowChinese : HideChinese);
    ex.BackChineseCheck = number(BackChineseCheck);
    menus.BackSetChinese->setText(ex.BackChineseCheck == 0 ? ShowChinese : HideChinese);

    // Write what you hear: applied once the lesson is open.
    ex.WriteEnglishCheck = number(WriteEnglishCheck);
    ex.WriteChineseCheck = number(WriteChineseCheck);

    // Next-sentence mode of sentence study.
    main.playback().PlayMode = number(PlayMode);
    const bool manual = main.playback().PlayMode == 0;
    menus.SenReadSet(0).setChecked(manual);
    menus.SenReadSet(1).setChecked(!manual);

    // Subtitles.
    Video &video = main.video();
    video.VideoEnglishCheck = number(VideoEnglishCheck);
    video.VideoChineseCheck = number(VideoChineseCheck);
    menus.VideoSetEnglish->setText(video.VideoEnglishCheck == 1 ? QStringLiteral("关闭英文字幕")
                                                                : QStringLiteral("显示英文字幕"));
    menus.VideoSetChinese->setText(video.VideoChineseCheck == 0 ? QStringLiteral("显示中文字幕")
                                                                : QStringLiteral("关闭中文字幕"));

    // New-word colour; the colour kept for the highlight defaults to it.
    main.words().WordColor = number(WordColor);
    if (main.Slots.TM(Slot::LastWordColor) == QLatin1String("0"))
        main.Slots.setTM(Slot::LastWordColor, NumberText::str(main.words().WordColor));
    main.words().LastWordColor = main.Slots.TM(Slot::LastWordColor);

    // Hint options of the fill-in: a field that is no Boolean leaves its mark.
    const std::pair<int, QAction *> hints[] = {{CurrentWordChinese, menus.CurrentWordChinese},
                                               {CurrentWordFrist, menus.CurrentWordFrist},
                                               {CurrentWordPron, menus.CurrentWordPron},
                                               {CurrentWordEnglish, menus.CurrentWordEnglish},
                                               {CurrentWordRead, menus.CurrentWordRead}};
    for (const auto &[n, action] : hints)
        if (bool on = false; SettingsRead::boolean(field(main, n), &on))
            action->setChecked(on);

    // Playback engine: the default engine's window is loaded when it is the one stored
    // (or when the field is no number); the backup engine is used when it cannot load.
    Playback &play = main.playback();
    video.WmpEnable = 0;
    play.PlayEngine = field(main, PlayEngine);
    if (SettingsRead::numberTestHolds(play.PlayEngine, 2)) {
        video.loadVideoForm();
        if (video.WmpEnable == 0)
            play.PlayEngine = QStringLiteral("1");
    }
    const bool backup = play.PlayEngine == QLatin1String("1");
    play.Option3->setChecked(backup);
    play.Option4->setChecked(!backup);
    menus.PlayRate->setVisible(!backup);

    // Sentence numbers of the full text.
    main.fulltext().SenIndexShown = field(main, SenIndexShown);
    menus.ShowIndex->setText(SettingsRead::numberTestHolds(main.fulltext().SenIndexShown, 0)
                                 ? QStringLiteral("显示句子序号")
                                 : QStringLiteral("隐藏句子序号"));

    // Book-tree style, used when the tree is built.
    main.TreeStyle = number(TreeStyle);

    // Word-chip order of the ordering: exactly one of the two items.
    if (bool byLetter = false; SettingsRead::boolean(field(main, WordOrderTab0), &byLetter))
        menus.WordOrderTab(0).setChecked(byLetter);
    menus.WordOrderTab(1).setChecked(!menus.WordOrderTab(0).isChecked());

    // Reading the sentence after the word in the fill-in.
    if (bool on = false; SettingsRead::boolean(field(main, ReadWordSen), &on))
        menus.ReadWordSen->setChecked(on);
}
