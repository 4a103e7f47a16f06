// The full-text fonts: the font dialog, the copies onto the companions, the rebuild and the
// size steps.
#include "window/fulltext_fonts.h"

#include "app/font_copy.h"
#include "app/form1.h"
#include "fulltext/fulltext.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "platform/font_dialog_face.h"
#include "platform/font_points.h"
#include "platform/rich_text_box.h"
#include "wordlist/word_list.h"
#include "words/words.h"

#include <QFontDialog>
#include <QLineEdit>

namespace {

const QString YaHei = QStringLiteral("微软雅黑");
const QString DefaultEnglish = QStringLiteral("Times New Roman");
const QString DefaultChinese = QStringLiteral("新宋体");
// Design sizes, 96-dpi points.
constexpr double EnglishPoints = 14.25;
constexpr double ChinesePoints = 10.5;
constexpr double PhoneticPoints = 9.75;
// The word list's columns against the English size.
constexpr double PhoneticRatio = 0.684;
// The meaning column is sized from the English font but named from the Chinese one, so both fonts
// have to be settled before it is right. At the design size 14.25 x 0.74 = 10.545, close to
// ChinesePoints.
constexpr double MeaningRatio = 0.74;

LessonRows &rows(Form1 &main)
{
    return main.lesson().opener().rows();
}

WordList &list(Form1 &main)
{
    return main.words().wordList();
}

// A size, a name (an empty one keeps the font's), or both, on a control.
void setSize(QWidget &to, double points)
{
    // The change is made on a copy of the control's font, so its other attributes stay, and
    // nothing shows until setFont puts the copy back.
    QFont font = to.font();
    FontCopy::size(font, points);
    to.setFont(font);
}

void setName(QWidget &to, const QString &name)
{
    QFont font = to.font();
    FontCopy::name(font, name);
    to.setFont(font);
}

void setFont(QWidget &to, const QString &name, double points)
{
    // Each call reads the control's font afresh, so the name goes on top of the size just set
    // instead of replacing it.
    setSize(to, points);
    setName(to, name);
}

// English: `points` at the control's scale, `name` possibly empty.
void takeEnglish(Form1 &main, const QString &name, double points)
{
    LessonRows &r = rows(main);
    WordList &w = list(main);
    setSize(r.AllWordTextLabel(0), points);
    // The size is read back from AllWordTextLabel(0), so that template has to be sized first;
    // otherwise the meaning column would follow the old English font.
    setSize(w.WordChineseLabel(0), MeaningRatio * r.AllWordTextLabel(0).font().pointSizeF());
    for (QWidget *to : {static_cast<QWidget *>(&r.EnglishTextLabel(0)), static_cast<QWidget *>(&r.Text2(0)),
                        static_cast<QWidget *>(&w.WordEnglishLabel(0))})
        setSize(*to, points);
    // The phonetic column takes the size alone. It is left out of the name loop below, so it keeps
    // its own face whatever English font is chosen.
    setSize(w.WordPronLabel(0), PhoneticRatio * points);
    for (QWidget *to : {static_cast<QWidget *>(&r.AllWordTextLabel(0)), static_cast<QWidget *>(&r.EnglishTextLabel(0)),
                        static_cast<QWidget *>(&r.Text2(0)), static_cast<QWidget *>(&w.WordEnglishLabel(0))})
        setName(*to, name);
    // Index 0 is the template, done above, so the copies start at 1. An index without a label
    // gives null and is passed over.
    for (int i = 1; i <= r.AllWordTextLabel.UBound(); ++i)
        if (RowLabel *label = r.AllWordTextLabel.at(i))
            setFont(*label, name, points);
}

// Chinese likewise; the meaning column keeps its size from the English font.
void takeChinese(Form1 &main, const QString &name, double points)
{
    LessonRows &r = rows(main);
    WordList &w = list(main);
    setSize(r.AllChineseLabel(0), points);
    // The English template is not touched here, so this gives the meaning column its size by the
    // same ratio as takeEnglish, whatever Chinese size was chosen.
    setSize(w.WordChineseLabel(0), MeaningRatio * r.AllWordTextLabel(0).font().pointSizeF());
    setSize(r.ChineseTextLabel(0), points);
    for (QWidget *to : {static_cast<QWidget *>(&r.AllChineseLabel(0)), static_cast<QWidget *>(&w.WordChineseLabel(0)),
                        static_cast<QWidget *>(&r.ChineseTextLabel(0))})
        setName(*to, name);
    // One index walks both Chinese arrays. Each is checked for null by itself, so a sentence with
    // only one of its two labels still gets the font on that one.
    for (int i = 1; i <= r.AllChineseLabel.UBound(); ++i) {
        if (RowLabel *label = r.AllChineseLabel.at(i))
            setFont(*label, name, points);
        if (RowLabel *label = r.ChineseTextLabel.at(i))
            setFont(*label, name, points);
    }
}

void chooseFont(Form1 &main, bool english)
{
    const QFont current = english ? rows(main).AllWordTextLabel(0).font() : rows(main).AllChineseLabel(0).font();
    // The dialog shows and returns 96-dpi points, as the settings file keeps them.
    QFont shown = FontDialogFace::shown(current);
    // A font set in pixels reports a point size of -1; there is then nothing to convert and the
    // dialog keeps the size that shown already has.
    if (current.pointSizeF() > 0)
        shown.setPointSizeF(FontPoints::stored(current.pointSizeF(), main.DpiRatio));
    auto *dialog = new QFontDialog(shown, &main);
    dialog->setObjectName(QStringLiteral("CommonDialog1"));
    dialog->setOption(QFontDialog::DontUseNativeDialog);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // fontSelected comes only when the dialog is accepted, so a cancel reaches none of this. The
    // old font is captured by value because the handler runs after chooseFont has returned.
    QObject::connect(dialog, &QFontDialog::fontSelected, &main, [&main, english, current](const QFont &chosen) {
        // The inverse of the conversion made for display: the dialog's 96-dpi points go back to
        // the control's scale before any label takes them.
        const double points = FontPoints::control(chosen.pointSizeF(), main.DpiRatio);
        const QString family = FontDialogFace::family(current, chosen);
        if (english) {
            takeEnglish(main, family, points);
        } else {
            takeChinese(main, family, points);
            // AllYaHei has to be renewed from the template before placeAnchor, which picks its
            // base and reference height by it. The English branch needs neither step, as the
            // anchor carries the Chinese font.
            main.AllYaHei = rows(main).AllChineseLabel(0).font().family() == YaHei;
            FullTextFonts::placeAnchor(main);
        }
        main.LoadData();
    });
    // Returns at once without waiting for a choice, so code placed after this call would still see
    // the old fonts.
    dialog->open();
}

void resetFonts(Form1 &main)
{
    const double r = main.DpiRatio;
    const StoredFont design = FullTextFonts::designChinese(main);
    const QString &chinese = design.name;
    const double english = FontPoints::control(EnglishPoints, r);
    const double chinesePoints = FontPoints::control(design.size, r);
    LessonRows &rw = rows(main);
    WordList &w = list(main);
    setFont(rw.AllWordTextLabel(0), DefaultEnglish, english);
    setFont(rw.AllChineseLabel(0), chinese, chinesePoints);
    setFont(rw.ChineseTextLabel(0), chinese, chinesePoints);
    for (QWidget *to : {static_cast<QWidget *>(&rw.EnglishTextLabel(0)), static_cast<QWidget *>(&rw.Text2(0)),
                        static_cast<QWidget *>(&w.WordEnglishLabel(0))})
        setFont(*to, DefaultEnglish, english);
    // The reset gives the meaning column the Chinese design size itself, 10.5, where the other
    // paths use MeaningRatio of the English size.
    setFont(w.WordChineseLabel(0), chinese, chinesePoints);
    setSize(w.WordPronLabel(0), FontPoints::control(PhoneticPoints, r));
    for (int i = 1; i <= rw.AllWordTextLabel.UBound(); ++i)
        if (RowLabel *label = rw.AllWordTextLabel.at(i))
            setFont(*label, DefaultEnglish, english);
    // The upper bound of AllChineseLabel serves all four sentence arrays, with a null check for
    // each entry.
    for (int i = 1; i <= rw.AllChineseLabel.UBound(); ++i) {
        for (RowLabel *label : {rw.AllChineseLabel.at(i), rw.ChineseTextLabel.at(i)})
            if (label)
                setFont(*label, chinese, chinesePoints);
        if (RowLabel *label = rw.EnglishTextLabel.at(i))
            setFont(*label, DefaultEnglish, english);
        if (QLineEdit *box = rw.Text2.at(i))
            setFont(*box, DefaultEnglish, english);
    }
    // Tests WinOrder just as designChinese does, so the flag agrees with the face restored above
    // and placeAnchor uses the matching pair of heights.
    main.AllYaHei = main.WinOrder != 0;
    FullTextFonts::placeAnchor(main);
    main.LoadData();
}

// `points` added to a control's size; a size of zero or below is refused and the control
// keeps its own.
void step(QWidget &control, double points)
{
    // Each control is tested by itself. With DpiRatio 1, English at 14.25 shrinks to 11.25, 8.25,
    // 5.25 and 2.25, and the next step is refused; Chinese at 10.5 already stops at 1.5 after
    // three steps.
    const double size = control.font().pointSizeF() + points;
    if (size > 0)
        setSize(control, size);
}

void stepAll(Form1 &main, int direction)
{
    const double r = main.DpiRatio;
    const double text = direction * 3 * r;
    const double phonetic = direction * 2 * r;
    LessonRows &rw = rows(main);
    // The loops run to the lesson's own word and sentence counts, not to the arrays' upper bounds,
    // so labels beyond those counts keep their size.
    const int words = main.lesson().opener().AllWordCount;
    const int sentences = main.AllSenCount;

    // The anchor keeps its bottom edge.
    RowLabel &anchor = rw.ChineseTextLabel(0);
    // Taken before any font changes, as the shift further down needs the height the anchor had
    // with the old font.
    const int anchorHeight = anchor.height();
    for (int i = 0; i <= words; ++i)
        if (RowLabel *label = rw.AllWordTextLabel.at(i))
            step(*label, text);
    for (RowLabel *model : {&rw.AllChineseLabel(0), &rw.ChineseTextLabel(0), &rw.EnglishTextLabel(0)}) {
        // With auto-size on, the template's height follows its new font; the anchor's shift below
        // relies on that.
        step(*model, text);
        model->setAutoSize(true);
    }
    step(rw.Text2(0), text);
    for (int i = 1; i <= sentences; ++i)
        for (RowLabel *label : {rw.AllChineseLabel.at(i), rw.ChineseTextLabel.at(i), rw.EnglishTextLabel.at(i)})
            if (label)
                step(*label, text);
    // An anchor that grows from 20 to 24 pixels moves up by 4, and one that shrinks moves down.
    // The shift starts from the present place, unlike placeAnchor, which works from a fixed base.
    anchor.move(anchor.x(), anchor.y() - (anchor.height() - anchorHeight));

    // The rows' boxes take their English line's font in the layout.
    FullTextFonts::RebuildAllText(main);
    // None of the word list's columns is stepped above; they take both step sizes here, the
    // smaller one being for the phonetic column.
    list(main).stepFonts(text, phonetic);
}

} // namespace

StoredFont FullTextFonts::designEnglish()
{
    return {DefaultEnglish, EnglishPoints};
}

StoredFont FullTextFonts::designChinese(const Form1 &main)
{
    return {main.WinOrder == 0 ? DefaultChinese : YaHei, ChinesePoints};
}

void FullTextFonts::AllFontSize_Click(Form1 &main, int Index)
{
    // Index 0 asks for the English font and 1 for the Chinese one; an index other than 0, 1 and 3
    // does nothing.
    if (Index == 0 || Index == 1)
        chooseFont(main, Index == 0);
    else if (Index == 3)
        resetFonts(main);
}

void FullTextFonts::copyFromTemplates(Form1 &main)
{
    using FontCopy::Take;
    StudyPanels &panels = main.lesson().panels();
    const StoredFont word = FontCopy::stored(main.fonts().sentenceWordFont());
    // This panel is served under its own condition and from the sentence word font, so it can be
    // filled even when the copies further down are skipped.
    if (panels.fills(StudyMode::WriteWhatYouHear))
        FontCopy::copy({{panels.WriteSenEnglishLabel(), Take::Both, word}, {panels.RichTextBox2(), Take::Both, word}});
    // Everything below belongs to the window's step; without it neither the companions nor the
    // anchor change.
    if (!panels.fillsWindow())
        return;
    LessonRows &r = rows(main);
    WordList &w = list(main);
    const StoredFont english = FontCopy::stored(r.AllWordTextLabel(0).font());
    const StoredFont chinese = FontCopy::stored(r.AllChineseLabel(0).font());
    // WordChineseLabel(0) has two entries because its size comes from the English template by
    // MeaningRatio and its name from the Chinese one.
    FontCopy::copy({{r.EnglishTextLabel(0), Take::Size, english},
                    {r.Text2(0), Take::Size, english},
                    {r.EnglishTextLabel(0), Take::Name, english},
                    {r.Text2(0), Take::Name, english},
                    {w.WordEnglishLabel(0), Take::Both, english},
                    {w.WordPronLabel(0), Take::Size, english, PhoneticRatio},
                    {w.WordChineseLabel(0), Take::Size, english, MeaningRatio},
                    {w.WordChineseLabel(0), Take::Name, chinese},
                    {r.ChineseTextLabel(0), Take::Both, chinese}});
    placeAnchor(main);
}

void FullTextFonts::placeAnchor(Form1 &main)
{
    // Top = base - (line height - reference height): the design font stands at the base.
    StudyPanels &panels = main.lesson().panels();
    RowLabel &anchor = rows(main).ChineseTextLabel(0);
    const int base = panels.px(main.AllYaHei ? -180 : -135);
    const int reference = panels.px(main.AllYaHei ? 255 : 210);
    anchor.setAutoSize(true);
    anchor.move(anchor.x(), base - (anchor.fontMetrics().height() - reference));
}

void FullTextFonts::RebuildAllText(Form1 &main)
{
    // The lesson's one layout pass: the full text in its display choice, the sentence
    // list's rows, the scroll bars and the reveal reset; then the focus.
    main.fulltext().layoutLesson();
    main.form2().SetFoc();
}

void FullTextFonts::AllSetFontSmall(Form1 &main)
{
    stepAll(main, -1);
}

void FullTextFonts::AllSetFontBig(Form1 &main)
{
    stepAll(main, +1);
}
