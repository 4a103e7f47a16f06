// Stored options restored first: the self-built books, the end of continuous play, the
// Chinese read-out, the key-sentence and new-word display, the ordering standard, the
// recall variant, the view fonts, the mask colours, the dictionary and the grammar topic.
#include "app/font_copy.h"
#include "app/form1.h"
#include "app/settings_reads.h"
#include "app/startup_steps.h"
#include "data/book_kinds.h"
#include "exercises/exercises.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "platform/number_text.h"
#include "reference/reference.h"
#include "selfbuilt/selfbuilt.h"
#include "window/view_fonts.h"
#include "words/words.h"

#include <QAction>
#include <QLabel>

#include <cmath>

using namespace SettingsField;

namespace {

const QString Zero = QStringLiteral("0");

// A font size read as a single: a field that is not a number leaves the size as it was.
void readSize(const Form1 &main, int n, double &size)
{
    const QString text = Startup::field(main, n);
    if (SettingsRead::isNumber(text))
        size = float(NumberText::val(text));
}

// A colour read as a long integer: a field that is not a number leaves it as it was.
void readColour(const Form1 &main, int n, qint64 &colour)
{
    const QString text = Startup::field(main, n);
    if (SettingsRead::isNumber(text))
        colour = qint64(std::llround(NumberText::val(text)));
}

// A slot holding "0" takes its default.
void defaultSlot(Form1 &main, int slot, const QString &value)
{
    if (main.Slots.TM(slot) == Zero)
        main.Slots.setTM(slot, value);
}

} // namespace

void Startup::restoreSelfBuiltLessonCounts(Form1 &main)
{
    // 17. The lesson counts of the five self-built books; "0" gives 100.
    for (int k = 1; k <= 5; ++k) {
        const QString slot = main.Slots.TM(Slot::NewBookLesson1 - 1 + k);
        main.library.newBookLesson(k) = slot == Zero ? 100 : int(NumberText::valInt(slot));
    }
}

void Startup::restoreBooksMarksAndFonts(Form1 &main)
{
    Form2 &menus = main.form2();
    ViewFonts &fonts = main.fonts();

    // The sentence word font of the sentence rows' template, and the right edge of the
    // first word label.
    fonts.SenWordLabel0.name = SettingsRead::fontName(field(main, SenWordLabelFontName));
    readSize(main, SenWordLabelFontSize, fonts.SenWordLabel0.size);
    main.lesson().fwl = 390;

    // The self-built books and the lesson that receives added sentences.
    defaultSlot(main, Slot::PickIndex, QStringLiteral("1"));
    main.selfbuilt().PickIndex = main.Slots.TM(Slot::PickIndex);
    defaultSlot(main, Slot::PickBook, BookKinds::defaultSelfBuiltTitle(1));
    main.selfbuilt().PickBook = main.Slots.TM(Slot::PickBook);
    defaultSlot(main, Slot::NewBook1, BookKinds::defaultSelfBuiltTitle(1));
    defaultSlot(main, Slot::NewBook2, BookKinds::defaultSelfBuiltTitle(2));
    defaultSlot(main, Slot::NewBook3, BookKinds::defaultSelfBuiltTitle(3));
    defaultSlot(main, Slot::NewBook4, BookKinds::defaultSelfBuiltTitle(4));
    defaultSlot(main, Slot::NewBook5, BookKinds::defaultSelfBuiltTitle(5));
    main.library.NewBook1 = main.Slots.TM(Slot::NewBook1);
    main.library.NewBook2 = main.Slots.TM(Slot::NewBook2);
    main.library.NewBook3 = main.Slots.TM(Slot::NewBook3);
    main.library.NewBook4 = main.Slots.TM(Slot::NewBook4);
    main.library.NewBook5 = main.Slots.TM(Slot::NewBook5);

    // End of continuous play, the Chinese read-out and continuous play.
    for (int i = 0; i < 3; ++i)
        if (main.Slots.TM(Slot::ContinuousPlayEnd) == QString::number(i))
            menus.ReadEnd(i).setChecked(true);
    defaultSlot(main, Slot::ChineseReadTimes, QStringLiteral("1"));
    menus.bjk(2).setText(main.Slots.TM(Slot::ChineseReadOut) == Zero ? QStringLiteral("开启中文朗读") : QStringLiteral("关闭中文朗读"));
    const bool continuous = main.Slots.TM(Slot::ContinuousPlay) != Zero;
    menus.bjk(5).setChecked(continuous);
    menus.bjk(6).setEnabled(continuous);

    // Key-sentence display.
    const QString keySen = main.Slots.TM(Slot::KeySentenceDisplay);
    const int keyItem = keySen == Zero ? 0 : keySen == QLatin1String("2") ? 2 : 1;
    for (int i = 0; i < 3; ++i)
        menus.KeySenMode(i).setChecked(i == keyItem);

    // Ordering standard: "0" gives 90; the menu item of the standard is checked.
    defaultSlot(main, Slot::OrderRightRes, QStringLiteral("90"));
    const double standard = NumberText::val(main.Slots.TM(Slot::OrderRightRes));
    main.exercises().OrderRightRes = standard;
    static constexpr double Standards[] = {100, 90, 80, 70, 60, 50};
    for (int i = 0; i < 6; ++i)
        if (standard == Standards[i])
            menus.RightNum(i).setChecked(true);

    // Listening-recall variant.
    const QString recall = main.Slots.TM(Slot::RecallVariant);
    const int variant = recall == QLatin1String("1") ? 1 : recall == QLatin1String("2") ? 2 : 0;
    for (int i = 0; i < 3; ++i)
        menus.ClickModeNum(i).setChecked(i == variant);
    menus.CueWordPlay->setVisible(variant == 0);
    menus.SetReadInt->setVisible(variant == 0);
    menus.CurrentClickMode(2).setVisible(variant == 2);

    // New-word display.
    QString showKey = main.Slots.TM(Slot::ShowKeyMode);
    if (showKey == Zero || showKey == QLatin1String("False") || showKey == QLatin1String("True"))
        showKey = QStringLiteral("2");
    main.words().ShowKeyMode = showKey;
    const double keyMode = SettingsRead::isNumber(showKey) ? NumberText::val(showKey) : -1;
    const int newWordItem = keyMode == 2 ? 4 : keyMode == 1 ? 3 : 5;
    for (int i = 3; i <= 5; ++i)
        menus.nlf(i).setChecked(i == newWordItem);
    menus.nlf(7).setVisible(keyMode == 2);
    menus.nlf(6).setVisible(keyMode == 2);

    menus.CueWordPlay->setChecked(main.Slots.TM(Slot::WordLoop) != Zero);

    // The Chinese font of the sentence panels: "微软雅黑" on the first start with it.
    const QString yahei = QStringLiteral("微软雅黑");
    if (main.WinOrder != 0 && main.StartCount == 1) {
        fonts.SenChineseLabel.name = yahei;
        fonts.SenChineseLabel.size = 12; // 96-dpi points, as the file keeps them
    } else {
        fonts.SenChineseLabel.name = SettingsRead::fontName(field(main, SenChineseLabelFontName));
        readSize(main, SenChineseLabelFontSize, fonts.SenChineseLabel.size);
    }

    // The subtitle strip and the mini window.
    readSize(main, Form15Label1FontSize, fonts.Form15Label1_0.size);
    fonts.Form15Label1_0.name = SettingsRead::fontName(field(main, Form15Label1FontName));
    readSize(main, Form15Label2FontSize, fonts.Form15Label2.size);
    fonts.Form15Label2.name = SettingsRead::fontName(field(main, Form15Label2FontName));
    placeFirstWordLabels(main);
    readSize(main, MiniEnglishTextLabelFontSize, fonts.MiniEnglishTextLabel0.size);
    fonts.MiniEnglishTextLabel0.name = SettingsRead::fontName(field(main, MiniEnglishTextLabelFontName));
    readSize(main, MiniChineseTextLabelFontSize, fonts.MiniChineseTextLabel.size);
    fonts.MiniChineseTextLabel.name = main.WinOrder != 0 && main.StartCount == 1
                                          ? yahei
                                          : SettingsRead::fontName(field(main, MiniChineseTextLabelFontName));
    copyMiniMeasureFont(main);

    fonts.ToolColor = field(main, ToolColor);
    // The two masters take the sentence fonts; the other controls copy them from there.
    {
        const PanelSteps::Run look(main.lesson().panels().steps(), PanelStep::Look);
        copyPanelFonts(main);
    }

    // Mask colours on their two holders (never shown; the rows and masks take them from
    // there), the online dictionary, the grammar topic.
    qint64 english = FontCopy::backColour(main.Label1(220));
    readColour(main, Label1_220BackColor, english);
    FontCopy::backColour(main.Label1(220), english, false);
    main.lesson().opener().rows().EnglishTextLabel(0).setBackColor(main.Label1(220).palette().color(QPalette::Window));
    qint64 chinese = FontCopy::backColour(main.Label1(221));
    readColour(main, Label1_221BackColor, chinese);
    FontCopy::backColour(main.Label1(221), chinese, false);
    main.words().DicIndex = field(main, DicIndex);
    if (SettingsRead::isNumber(main.words().DicIndex)) {
        const qint64 dic = std::llround(NumberText::val(main.words().DicIndex));
        if (dic >= 0 && dic <= 3)
            menus.WordDic(int(dic)).setChecked(true);
    }
    main.reference().GraLesson = field(main, GraLesson);
}

void Form1::setfonts()
{
    // The click-hint lines over the Chinese lines take the Chinese sentence font, size and
    // name, in the panels the step running fills.
    StudyPanels &panels = lesson().panels();
    const StoredFont source = FontCopy::stored(fonts().sentenceChineseFont());
    static const int lines[] = {114, 115, 116, 117, 118, 119, 120, 121, 151, 122, 144};
    for (const int i : lines)
        if (panels.fillsLabel1(i)) {
            QFont font = Label1(i).font();
            FontCopy::size(font, source);
            FontCopy::name(font, source);
            Label1(i).setFont(font);
        }
}
