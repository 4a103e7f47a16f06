// Stored options: the study counters with the day roll-over, the first day of study, the
// colour theme, the full text's fonts, the stored position, and the reveal, pass-mark,
// word-browse and next-lesson menus.
#include "app/form1.h"
#include "app/settings_reads.h"
#include "app/startup_dates.h"
#include "app/startup_steps.h"
#include "exercises/exercises.h"
#include "modes/form2.h"
#include "modes/mode_switch.h"
#include "platform/number_text.h"
#include "scores/scores.h"
#include "speech/speech.h"
#include "video/video.h"
#include "window/fulltext_fonts.h"
#include "window/fulltext_theme.h"
#include "window/mini_mode.h"
#include "window/view_fonts.h"
#include "window/window_chrome.h"
#include "wordlist/word_list.h"
#include "words/words.h"

#include <QAction>
#include <QLabel>

#include <cmath>

using namespace SettingsField;

namespace {

// The caption of a counter: the field's number as text.
QString counterText(const Form1 &main, int n)
{
    return NumberText::str(SettingsRead::number(Startup::field(main, n)));
}

} // namespace

void Startup::restoreCountersAndPosition(Form1 &main)
{
    Form2 &menus = main.form2();
    Scores &scores = main.scores();
    Exercises &ex = main.exercises();
    const auto number = [&main](int n) { return SettingsRead::number(field(main, n)); };

    // Word studies in all, and the day of the last run.
    main.Label1(172).setText(counterText(main, Label1_172Caption));
    main.Label1(207).setText(field(main, LastDate));

    // A new day (or no day stored) starts today's lists and counters at nothing.
    if (main.Label1(207).text() != main.LastDate) {
        main.tallies.clearToday();
        for (const int counter : {282, 286, 201, 202, 200, 199, 204})
            main.Label1(counter).setText(QStringLiteral("0"));
        scores.TodayStudyTime = 0;
        ex.TodayWordCount = 0;
        ex.TodaySenCount = 0;
    } else {
        main.Label1(201).setText(counterText(main, Label1_201Caption));
        main.Label1(202).setText(counterText(main, Label1_202Caption));
        main.Label1(200).setText(counterText(main, Label1_200Caption));
        main.Label1(199).setText(counterText(main, Label1_199Caption));
        scores.TodayStudyTime = number(TodayStudyTime);
        scores.TodaySpokenTime = number(TodaySpokenTime);
        ex.TodayWordCount = NumberText::val(main.Slots.TM(Slot::TodayWordCount));
        ex.TodaySenCount = NumberText::val(main.Slots.TM(Slot::TodaySenCount));
    }

    // The first day of study and the days since.
    scores.FristDay = field(main, FristDay).replace(u'-', u'/');
    if (scores.FristDay == QLatin1String("0"))
        scores.FristDay = StartupDates::dateText(main.CurrentTime);
    if (const qsizetype blank = scores.FristDay.indexOf(u' '); blank >= 0)
        scores.FristDay.truncate(blank);
    const QDate first = StartupDates::parse(scores.FristDay);
    scores.StudyDate = first.isValid() ? int(first.daysTo(main.CurrentTime)) + 1 : 0;

    // The text background and the colour theme it matches; a field that is empty or not
    // a number leaves the design white.
    ViewFonts &fonts = main.fonts();
    main.words().wordList(); // the word list's header band and reset box exist from here on
    const QString stored = field(main, AllWordTextPictureBackColor);
    const qint64 background = SettingsRead::isNumber(stored) ? std::llround(number(AllWordTextPictureBackColor))
                                                             : FullTextTheme::White;
    FullTextTheme::restore(main, background);

    // The full text's fonts, kept as the file holds them (96-dpi points): "微软雅黑" for
    // its Chinese on the first start with it. A size that is no size above 0, or an empty
    // name, leaves the design font's.
    const auto size = [&main](int n, double &to) {
        if (const QString text = field(main, n); SettingsRead::isNumber(text) && NumberText::val(text) > 0)
            to = float(NumberText::val(text));
    };
    const auto name = [&main](int n, QString &to) {
        if (const QString text = SettingsRead::fontName(field(main, n)); !text.isEmpty())
            to = text;
    };
    fonts.AllWordTextLabel0 = FullTextFonts::designEnglish();
    size(AllWordTextLabelFontSize, fonts.AllWordTextLabel0.size);
    main.words().stb();
    name(AllWordTextLabelFontName, fonts.AllWordTextLabel0.name);
    fonts.AllChineseLabel0 = FullTextFonts::designChinese(main);
    size(AllChineseLabelFontSize, fonts.AllChineseLabel0.size);
    if (main.WinOrder != 0 && main.StartCount == 1)
        fonts.AllChineseLabel0.name = QStringLiteral("微软雅黑");
    else
        name(AllChineseLabelFontName, fonts.AllChineseLabel0.name);
    copyFullTextFonts(main);

    // The stored position: node, sentence and mode, with the copies other parts keep.
    main.NodeIndex = int(NumberText::valInt(field(main, SettingsField::NodeIndex)));
    main.ClickNodeIndex = main.NodeIndex;
    main.LastGoodNode = main.NodeIndex;
    main.SavedSen = int(NumberText::valInt(field(main, SettingsField::SavedSen)));
    main.StartSen = main.SavedSen;
    main.setMode(main.chrome().mini().modeToOpenIn(studyMode(number(SettingsField::ModeIndex))));
    main.chrome().ReturnMode = main.mode();
    main.form2().modeSwitch().TabModeIndex = main.mode(); // the tab the mode came from
    main.video().VideoLayoutMode = main.mode();
    ex.ClickMode = field(main, ClickMode);

    // No pass mark at start: every dictation score passes.
    ex.SetFraction = -1000;
    for (int i = 4; i >= 0; --i)
        menus.WriteFraSet(i).setChecked(false);

    // Reveal mode of text recall.
    for (const int i : {1, 0, 2})
        menus.RSW(i).setChecked(false);
    const std::pair<double, int> reveal[] = {{1, 1}, {2, 0}, {3, 2}};
    for (const auto &[mode, item] : reveal)
        if (SettingsRead::numberTestHolds(ex.ClickMode, mode))
            menus.RSW(item).setChecked(true);

    placeTabMarker(main);

    // View of word browse.
    const QString view = field(main, ViewIndex);
    main.speech().ViewIndex = view;
    main.words().setWordView(view == QLatin1String("1") ? 1 : view == QLatin1String("2") ? 2 : 3);

    // Automatic next lesson, in both menus that offer it.
    if (bool on = false; SettingsRead::boolean(field(main, AutoNextLesson), &on))
        menus.AutoNextLesson->setChecked(on);
    menus.htm(1).setChecked(menus.AutoNextLesson->isChecked());
}
