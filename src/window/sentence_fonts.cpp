// ViewFonts: the fonts of the single-sentence views: the font command "单句模式字体设置"
// (its dialog, the reset, Form2.ndm) and the font-size steps of the sentence views and of
// the mini window's gauges. The two masters are SenWordLabel(0) (English) and
// SenChineseLabel (Chinese); every other carrier is a copy of one of them.
#include "window/view_fonts.h"

#include "app/form1.h"
#include "exercises/choice_meaning.h"
#include "exercises/exercises.h"
#include "exercises/fill_in.h"
#include "exercises/hint_box.h"
#include "exercises/write_hear.h"
#include "lesson/lesson_view.h"
#include "lesson/sentence_show.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "platform/font_dialog_face.h"
#include "platform/font_points.h"
#include "platform/rich_text_box.h"
#include "words/words.h"

#include <QFontDialog>
#include <QLineEdit>
#include <QTextEdit>

#include <algorithm>
#include <initializer_list>

namespace {

const QString YaHei = QStringLiteral("微软雅黑");
const QString Arial = QStringLiteral("Arial");

// A size that is no size (0 or less) is refused: the control keeps its font.
void setSize(QWidget *w, double points)
{
    if (!w || !(points > 0))
        return;
    QFont font = w->font();
    font.setPointSizeF(points);
    w->setFont(font);
}

// An empty name is passed over.
void setName(QWidget *w, const QString &family)
{
    if (!w || family.isEmpty())
        return;
    QFont font = w->font();
    font.setFamily(family);
    w->setFont(font);
}

void setBoth(QWidget *w, const QString &family, double points)
{
    setSize(w, points);
    setName(w, family);
}

double sizeOf(const QWidget *w)
{
    return w ? w->font().pointSizeF() : 0;
}

QString nameOf(const QWidget *w)
{
    return w ? w->font().family() : QString();
}

// One font-size step on a control: its own size plus `s`.
void stepSize(QWidget *w, double s)
{
    if (w)
        setSize(w, w->font().pointSizeF() + s);
}

void setLeft(QWidget *w, int left)
{
    if (w)
        w->move(left, w->y());
}

void setTop(QWidget *w, int top)
{
    if (w)
        w->move(w->x(), top);
}

int bottomOf(const QWidget &w)
{
    return w.y() + w.height();
}

// The hint labels that stand in for a panel's Chinese line while it is hidden.
constexpr int HintLines[] = {114, 115, 116, 117, 118, 119, 120, 121, 122, 151};

} // namespace

std::optional<QFont> ViewFonts::chooseFont(const QFont &current)
{
    // The dialog shows and returns sizes in 96-dpi points; a control holds them scaled.
    const double r = m_main.DpiRatio;
    QFont shown = FontDialogFace::shown(current);
    if (current.pointSizeF() > 0)
        shown.setPointSizeF(FontPoints::stored(current.pointSizeF(), r));
    QFontDialog dialog(&m_main);
    dialog.setObjectName(QStringLiteral("CommonDialog1"));
    dialog.setWindowTitle(QStringLiteral("字体"));
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    dialog.setCurrentFont(shown);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QFont picked = dialog.selectedFont();
    QFont chosen(FontDialogFace::family(current, picked));
    chosen.setPointSizeF(FontPoints::control(picked.pointSizeF() > 0 ? picked.pointSizeF() : shown.pointSizeF(), r));
    return chosen;
}

QList<ControlArray<QLabel> *> ViewFonts::englishRows()
{
    // The seven rows that take the English master's size; RecordWordLabel takes a share.
    StudyPanels &p = m_main.lesson().panels();
    return {&p.SenWordLabel, &p.BackLabel, &p.ShowClickLabel, &p.WriteWordLabel,
            &p.OrderLabel,   &p.ClickWordLabel, &p.CurrentWordSenLabel};
}

void ViewFonts::placeRowStart(QLabel &anchor)
{
    // The anchor's right edge, where word 1 begins, stands fwl twips from the panel's left.
    const double fwl = m_main.lesson().fwl > 0 ? m_main.lesson().fwl : 390;
    anchor.move(m_main.tw(fwl * m_main.DpiRatio) - anchor.width(), anchor.y());
}

void ViewFonts::alignRowStarts()
{
    StudyPanels &p = m_main.lesson().panels();
    QLabel &master = p.SenWordLabel(0);
    placeRowStart(master);
    for (ControlArray<QLabel> *row : englishRows())
        if (row != &p.SenWordLabel)
            setLeft(&(*row)(0), master.x());
}

void ViewFonts::copyChineseMaster(bool withBrowseSizes)
{
    // The Chinese master onto the gauges, the other panels' Chinese lines and the hint
    // labels; the word-browse meaning and example Chinese take its name (and, on a reset,
    // its size).
    StudyPanels &p = m_main.lesson().panels();
    const QLabel *master = p.SenChineseLabel();
    const QString name = nameOf(master);
    const double size = sizeOf(master);
    for (const int gauge : {53, 57, 60, 75, 76})
        setBoth(m_main.Label1.at(gauge), name, size);
    GaugesInChinese = true;
    for (QWidget *w : {static_cast<QWidget *>(p.WriteSenChineseLabel()), static_cast<QWidget *>(p.ClickWordChineseLabel()),
                       static_cast<QWidget *>(p.WriteWordChineseLabel())})
        setBoth(w, name, size);
    for (const int n : HintLines)
        setBoth(m_main.Label1.at(n), name, size);
    for (QWidget *w : {static_cast<QWidget *>(m_main.Label1.at(144)), static_cast<QWidget *>(p.VoiceChineseTextLabel())}) {
        if (withBrowseSizes)
            setSize(w, size);
        setName(w, name);
    }
}

void ViewFonts::SenSize_Click(int Index)
{
    Form1 &main = m_main;
    StudyPanels &p = main.lesson().panels();
    Exercises &ex = main.exercises();
    const double r = main.DpiRatio;
    QLabel &master = p.SenWordLabel(0);
    // The fill-in's box and write what you hear's cell template, built when first needed
    // (only once the choice is made: a cancelled dialog builds nothing).
    const auto fillBox = [&ex] { return &ex.fillIn().CurrentWordWriteText(); };
    const auto cell = [&ex] { return &ex.writeHear().Label4(0); };
    const QList<QWidget *> hearEnglish{p.WriteSenEnglishLabel(), p.RichTextBox2(), p.WriteText()};
    const int last = p.SenWordLabel.UBound();

    switch (Index) {
    case 0: {
        const std::optional<QFont> chosen = chooseFont(master.font());
        if (!chosen)
            return; // cancelled: nothing changes and the lesson stays as it is
        const QString name = chosen->family();
        const double size = chosen->pointSizeF();
        setBoth(fillBox(), name, size);
        setBoth(p.WriteWordText(), name, size);
        // The gauges of typed text and of one English line, and the write-what-you-hear
        // cells, measure in the English font; the Chinese one keeps its own.
        for (QWidget *w : {static_cast<QWidget *>(main.Label1.at(59)), static_cast<QWidget *>(main.Label1.at(60)),
                           static_cast<QWidget *>(main.Label1.at(57)), static_cast<QWidget *>(cell())})
            setBoth(w, name, size);
        GaugesInChinese = false;
        for (ControlArray<QLabel> *row : englishRows())
            setSize(&(*row)(0), size);
        alignRowStarts();
        for (QWidget *w : hearEnglish)
            setBoth(w, name, size);
        for (ControlArray<QLabel> *row : englishRows())
            setName(&(*row)(0), name);
        setName(&p.RecordWordLabel(0), name);
        for (int i = 1; i <= last; ++i) {
            for (ControlArray<QLabel> *row : englishRows()) {
                setSize(row->at(i), size);
                setName(row->at(i), name);
            }
            setName(p.RecordWordLabel.at(i), name);
        }
        setName(main.Label1.at(142), name);
        setName(p.WriteWordChineseLabel(), nameOf(p.SenChineseLabel()));
        break;
    }
    case 1: {
        const std::optional<QFont> chosen = chooseFont(p.SenChineseLabel()->font());
        if (!chosen)
            return;
        setBoth(p.SenChineseLabel(), chosen->family(), chosen->pointSizeF());
        copyChineseMaster(false);
        main.SenYaHei = p.SenChineseLabel()->font().family() == YaHei;
        break;
    }
    case 3: {
        const double english = 18 * r;
        setBoth(fillBox(), Arial, english);
        setBoth(p.WriteWordText(), Arial, english);
        setSize(&master, english);
        for (ControlArray<QLabel> *row : englishRows())
            setSize(&(*row)(0), english);
        alignRowStarts();
        setSize(&p.RecordWordLabel(0), sizeOf(&master) * 0.79);
        for (ControlArray<QLabel> *row : englishRows())
            setName(&(*row)(0), Arial);
        setName(&p.RecordWordLabel(0), Arial);
        for (QWidget *w : {static_cast<QWidget *>(main.Label1.at(59)), static_cast<QWidget *>(main.Label1.at(60)),
                           static_cast<QWidget *>(main.Label1.at(57)), static_cast<QWidget *>(cell())})
            setBoth(w, Arial, sizeOf(&master));
        for (int i = 1; i <= last; ++i) {
            for (ControlArray<QLabel> *row : englishRows())
                setBoth(row->at(i), Arial, english);
            setBoth(p.RecordWordLabel.at(i), Arial, english);
        }
        if (main.WinOrder == 0) {
            setBoth(p.SenChineseLabel(), QStringLiteral("新宋体"), 10.5 * r);
            main.SenYaHei = false;
        } else {
            setBoth(p.SenChineseLabel(), YaHei, 12 * r);
            main.SenYaHei = true;
        }
        copyChineseMaster(true);
        for (QWidget *w : hearEnglish)
            setBoth(w, Arial, 15 * r);
        break;
    }
    default:
        return; // the separator
    }
    main.form2().ndm();
    main.LoadData();
    if (Index == 3)
        setTop(p.label(QStringLiteral("EnglishCheckImage")), main.tw(735 * r));
}

void Form2::ndm()
{
    // The word-browse card and the rows that follow the two masters.
    Form1 &m = main;
    StudyPanels &p = m.lesson().panels();
    ViewFonts &fonts = m.fonts();
    const double r = m.DpiRatio;
    const QLabel &english = p.SenWordLabel(0);
    const QLabel &chinese = *p.SenChineseLabel();

    // The card: headword, phonetic and meaning at the masters' sizes, stacked.
    QLabel &headword = m.Label1(142);
    setName(&headword, nameOf(&english));
    setSize(&headword, sizeOf(&english) * 1.458);
    setSize(&m.Label1(143), sizeOf(&english) * 0.55);
    setBoth(&m.Label1(144), nameOf(&chinese), sizeOf(&chinese));
    m.words().stackHeadwordLines();
    setTop(&m.exercises().meaningChoice().SelectModePicture(), m.Label1(144).y());

    // The example row under the spelling box, from its own smaller anchor.
    QLabel &browse = p.RecordWordLabel(0);
    if (const QWidget *spelling = m.Picture7.at(11))
        setTop(&browse, bottomOf(*spelling) + m.tw(30 * r));
    setSize(&browse, sizeOf(&english) * 0.79);
    fonts.placeRowStart(browse);
    const int last = p.SenWordLabel.UBound();
    for (int i = 1; i <= last; ++i) {
        QLabel *word = p.RecordWordLabel.at(i);
        if (!word)
            continue;
        word->move(word->x(), browse.y());
        setSize(word, sizeOf(&browse));
        setName(word, nameOf(&browse));
    }
    if (last >= 1) {
        const int words = m.lesson().show().SenWordCount;
        if (const QLabel *end = p.RecordWordLabel.at(words))
            setTop(p.VoiceChineseTextLabel(), bottomOf(*end) + m.tw(90 * r));
        setSize(p.VoiceChineseTextLabel(), sizeOf(&chinese));
    }
    setLeft(&p.CurrentWordSenLabel(0), english.x());

    // The fill-in cue lines (not the phonetic one) and the hint labels.
    FillIn &fill = m.exercises().fillIn();
    for (const int n : {1, 3, 0})
        setName(&fill.CurrentWordTextLabel(n), nameOf(&chinese));
    m.setfonts();
}

void ViewFonts::senStep(double s, double t)
{
    Form1 &m = m_main;
    StudyPanels &p = m.lesson().panels();
    Exercises &ex = m.exercises();
    const double r = m.DpiRatio;
    const auto d = [&m, r](double twips) { return m.tw(twips * r); };
    QLabel &english = p.SenWordLabel(0);
    QLabel &chinese = *p.SenChineseLabel();
    QLabel &browse = p.RecordWordLabel(0);
    FillIn &fill = ex.fillIn();
    QLineEdit &fillBox = fill.CurrentWordWriteText();

    // The masters, the example row's anchor and the gauges.
    stepSize(&english, s);
    placeRowStart(english);
    stepSize(&browse, s);
    placeRowStart(browse);
    stepSize(&chinese, s);
    for (const int n : {55, 53, 57, 59, 60, 75, 76})
        stepSize(m.Label1.at(n), s);
    for (QWidget *w : {static_cast<QWidget *>(p.WriteSenEnglishLabel()), static_cast<QWidget *>(p.RichTextBox2()),
                       static_cast<QWidget *>(p.WriteText()), static_cast<QWidget *>(p.SenEnglishTextLabel())})
        stepSize(w, s);

    // The Chinese line and the note start under the first word.
    if (const QLabel *first = p.SenWordLabel.at(1)) {
        setLeft(&chinese, first->x());
        setLeft(p.SenNoteText(), first->x());
    }
    if (p.SenNoteText())
        p.SenNoteText()->resize(std::max(0, p.SenModePicture->width() - chinese.x() - d(300)), p.SenNoteText()->height());
    stepSize(p.WriteSenChineseLabel(), s);
    if (p.SenNoteText())
        setLeft(p.NoneNotePicture(), p.SenNoteText()->x());

    // Copies of the two masters.
    setSize(&p.CurrentWordSenLabel(0), sizeOf(&english));
    setSize(&fillBox, sizeOf(&english));
    setSize(p.WriteWordText(), sizeOf(&english));
    setSize(p.control(QStringLiteral("Text1(2)")), sizeOf(p.WriteWordText()));
    setSize(&p.ClickWordLabel(0), sizeOf(&english));
    setSize(p.ClickWordChineseLabel(), sizeOf(&chinese));
    for (const int n : {114, 115, 116, 117, 118, 119, 120, 121}) {
        setSize(m.Label1.at(n), sizeOf(&chinese));
        setLeft(m.Label1.at(n), chinese.x());
    }
    for (QWidget *w : {static_cast<QWidget *>(p.VoiceChineseTextLabel()), static_cast<QWidget *>(m.Label1.at(151)),
                       static_cast<QWidget *>(m.Label1.at(122))}) {
        setSize(w, sizeOf(&chinese));
        setLeft(w, chinese.x());
    }
    setLeft(p.ClickWordChineseLabel(), chinese.x());
    setSize(p.WriteWordChineseLabel(), sizeOf(&chinese));
    setLeft(p.WriteWordChineseLabel(), chinese.x());
    setSize(&p.WriteWordLabel(0), sizeOf(&english));
    setLeft(&p.ShowClickLabel(0), english.x());
    const int last = p.SenWordLabel.UBound();
    for (int i = 1; i <= last; ++i) {
        for (ControlArray<QLabel> *row : {&p.SenWordLabel, &p.CurrentWordSenLabel, &p.ClickWordLabel, &p.WriteWordLabel})
            setSize(row->at(i), sizeOf(&english));
        setSize(p.RecordWordLabel.at(i), sizeOf(&browse));
    }

    // The bubbles of the fill-in and the word-order dictation.
    QWidget *done = m.Picture7.at(0);
    setLeft(done, fill.CurrentWordTextLabel(1).x() - d(15));
    if (done) {
        setLeft(m.Picture7.at(59), done->x());
        setLeft(m.Picture7.at(5), done->x());
    }
    if (const QWidget *icon = m.Picture7.at(37))
        setLeft(m.Picture7.at(38), icon->x() + icon->width() + d(30));
    const QWidget *cueBox = ex.hints().WordCuePicture;
    if (!cueBox || cueBox->isHidden()) {
        if (const QWidget *finished = m.Picture7.at(5))
            setLeft(m.Picture7.at(34), finished->x());
    } else {
        setLeft(m.Picture7.at(34), d(-8760));
    }
    if (const QWidget *next = m.Picture7.at(38))
        setLeft(m.Picture7.at(33), next->x());

    // The word-browse card.
    QLabel &headword = m.Label1(142);
    stepSize(&headword, s);
    headword.adjustSize();
    QWidget *read = p.control(StudyMode::WordBrowse, QStringLiteral("IconImage(33)"));
    QWidget *star = p.control(StudyMode::WordBrowse, QStringLiteral("IconImage(64)"));
    if (read)
        setTop(read, headword.y() + headword.height() / 2 - read->height() / 2 + d(30));
    if (star && read)
        setTop(star, read->y() + d(30));
    if (QWidget *back = m.Picture7.at(63); back && star) {
        int left = star->x() + star->width() + d(90);
        if (const QWidget *badge = m.Picture7.at(48); badge && !badge->isHidden())
            left += badge->width();
        back->move(left, star->y() - d(90));
    }
    QLabel &phonetic = m.Label1(143);
    QLabel &meaning = m.Label1(144);
    stepSize(&phonetic, s);
    stepSize(&meaning, s);
    phonetic.adjustSize();
    meaning.adjustSize();
    setTop(&phonetic, bottomOf(headword) + d(90));
    setTop(&meaning, bottomOf(phonetic) + d(150));
    if (const QWidget *spelling = m.Picture7.at(11))
        setTop(&browse, bottomOf(*spelling) + d(60));
    for (int i = 1; i <= last; ++i)
        setTop(p.RecordWordLabel.at(i), browse.y());

    // The fill-in cue lines step by the smaller step; the phonetic follows the word.
    stepSize(&fill.CurrentWordTextLabel(0), t);
    stepSize(&fill.CurrentWordTextLabel(1), t);
    setSize(&fill.CurrentWordTextLabel(2), sizeOf(&fill.CurrentWordTextLabel(0)));
    stepSize(&fill.CurrentWordTextLabel(3), t);

    m.lesson().ShowCurrentSentence();
    m.words().GetWord();
}

void ViewFonts::miniStep(double s)
{
    // Only the mini window's two gauges; its labels keep their fonts.
    stepSize(m_main.Label1.at(75), s);
    stepSize(m_main.Label1.at(76), s);
    m_main.lesson().ShowCurrentSentence();
    m_main.words().GetWord();
}

void ViewFonts::SenSetFontBig() { senStep(3 * m_main.DpiRatio, 2 * m_main.DpiRatio); }
void ViewFonts::SenSetFontSmall() { senStep(-3 * m_main.DpiRatio, -2 * m_main.DpiRatio); }
void ViewFonts::MiniSetFontBig() { miniStep(3 * m_main.DpiRatio); }
void ViewFonts::MiniSetFontSmall() { miniStep(-3 * m_main.DpiRatio); }
