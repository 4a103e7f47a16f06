// BuildSentenceWords: the word rows of the current sentence in every study panel.
#include "lesson/sentence_show.h"

#include "app/form1.h"
#include "data/record_fields.h"
#include "data/sentence_record.h"
#include "data/slot_names.h"
#include "exercises/exercises.h"
#include "exercises/hint_box.h"
#include "exercises/ordering.h"
#include "exercises/word_order_dictation.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_view.h"
#include "lesson/sentence_split.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "words/words.h"

#include <QFrame>
#include <QLineEdit>

namespace {

void setColors(QLabel &label, const QColor &text, const QColor &back, bool opaque)
{
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Window, back);
    label.setPalette(palette);
    label.setAutoFillBackground(opaque);
}

// A colour of the settings (0xBBGGRR).
QColor settingColor(double value)
{
    const auto v = static_cast<quint32>(qint64(value));
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

// Copies caption, place and size of the sentence row's label; the label keeps the font
// name of its own row's template and takes the size of the sentence label, and a label
// that sizes itself to its caption then fits the caption in that font.
void copyFrom(QLabel &to, const QLabel &from, const QLabel &templ, bool autoSize)
{
    to.setText(from.text());
    to.setGeometry(from.geometry());
    to.show();
    to.raise();
    QFont font = templ.font();
    font.setPointSizeF(from.font().pointSizeF());
    to.setFont(font);
    if (autoSize)
        to.adjustSize();
}

QColor backColor(const QWidget &widget)
{
    return widget.palette().color(QPalette::Window);
}

void underline(QFrame &line, const QLabel &under, int thickness)
{
    line.setGeometry(under.x(), under.y() + under.height() - thickness, under.width(), thickness);
    line.raise();
}

} // namespace

void SentenceShow::flowWord(ControlArray<QLabel> &row, int k, int margin, int gap)
{
    QLabel &label = row(k);
    const QLabel &before = row(k - 1);
    label.adjustSize();
    label.move(before.x() + before.width(), before.y());
    if (label.x() + label.width() > margin && SentenceSplit::endsInLetter(label.text()))
        label.move(row(1).x(), before.y() + before.height() + gap);
}

void SentenceShow::BuildSentenceWords()
{
    StudyPanels &p = panels();
    const StudyMode mode = main.mode();
    // The view background is that of the full text, which the panels share; the mask
    // colour is the back colour of its holder Label1(220), by which the exercises find
    // the words still hidden.
    const QColor background = backColor(*p.AllWordTextPicture);
    const QColor mask = backColor(main.Label1(220));
    const QLabel &templ = p.SenWordLabel(0);
    const QColor normal = templ.palette().color(QPalette::WindowText);

    // Reset pass: every element of every row is hidden; the sentence row gets the
    // template's look back.
    for (int i = 1; i <= p.SenWordLabel.UBound(); ++i) {
        QLabel &label = p.SenWordLabel(i);
        label.hide();
        setColors(label, normal, background, false);
        label.setCursor(Qt::ArrowCursor);
        label.setFont(templ.font());
    }
    for (ControlArray<QLabel> *row : {&p.KeyWordPicture, &p.RecordWordLabel, &p.ClickWordLabel, &p.WriteWordLabel,
                                      &p.CurrentWordSenLabel, &p.OrderLabel, &p.BackLabel, &p.ShowClickLabel})
        row->forEach([](int i, QLabel &label) {
            if (i > 0)
                label.hide();
        });
    for (ControlArray<QFrame> *row : {&p.ClickWordLine, &p.WriteWordLine, &p.CurrentWordSenLine, &p.OrderLine, &p.BackLine})
        row->forEach([](int, QFrame &line) { line.hide(); });

    const QString record = main.BasicLabel.count() > 0 ? main.BasicLabel.record(main.f) : QString();
    const QStringList tokens = SentenceSplit::tokens(RecordFields::field(record, SentenceRecord::English));
    const QColor wordColor = settingColor(main.words().WordColor);
    const bool showMarks = main.words().ShowKeyMode == QLatin1String("1")
                           && (mode == StudyMode::SentenceStudy || mode == StudyMode::WordOrderDictation
                               || mode == StudyMode::ListeningRecall || mode == StudyMode::SentenceFillIn
                               || mode == StudyMode::Ordering || mode == StudyMode::FreeSentenceSpelling);
    const int senMargin = p.SenModePicture->width() - p.px(300);
    const int lineThickness = std::max(1, p.px(20));
    int pool = 0;

    for (int k = 1; k <= tokens.size(); ++k) {
        const QString &token = tokens.at(k - 1);
        const QString caption = SentenceSplit::tokenCaption(token);
        const bool word = SentenceSplit::isWord(caption);

        // The sentence row.
        QLabel &label = p.SenWordLabel(k);
        label.setText(caption);
        label.setFont(templ.font());
        const bool newWord = SentenceSplit::isNewWord(token);
        setColors(label, newWord ? wordColor : normal, background, false);
        p.KeyWordPicture(k).setVisible(newWord && showMarks);
        flowWord(p.SenWordLabel, k, senMargin, p.px(60));
        label.setCursor(word ? Qt::PointingHandCursor : Qt::ArrowCursor);
        label.show();
        label.raise();
        placeNewWordMark(k);

        // The exercise rows copy the sentence row.
        QLabel &click = p.ClickWordLabel(k);
        QLabel &fill = p.CurrentWordSenLabel(k);
        QLabel &write = p.WriteWordLabel(k);
        QLabel &order = p.OrderLabel(k);
        QLabel &back = p.BackLabel(k);
        copyFrom(click, label, p.ClickWordLabel(0), true);
        copyFrom(fill, label, p.CurrentWordSenLabel(0), true);
        copyFrom(write, label, p.WriteWordLabel(0), true);
        copyFrom(order, label, p.OrderLabel(0), true);
        copyFrom(back, label, p.BackLabel(0), false);

        // The word-browse row: its places come from the tag row's layout (SetCnTop), which
        // the sentence show runs next. Its labels outlive the lesson, so each takes the
        // template's font as a label newly made from it would.
        QLabel &browse = p.RecordWordLabel(k);
        browse.setFont(p.RecordWordLabel(0).font());
        browse.setText(caption);
        setColors(browse, label.palette().color(QPalette::WindowText), background, false);
        browse.adjustSize();
        browse.setCursor(label.cursor());
        browse.show();
        browse.raise();

        // Underlines of the exercise rows.
        QFrame &clickLine = p.ClickWordLine(k);
        QFrame &writeLine = p.WriteWordLine(k);
        QFrame &fillLine = p.CurrentWordSenLine(k);
        QFrame &orderLine = p.OrderLine(k);
        QFrame &backLine = p.BackLine(k);
        for (QFrame *line : {&clickLine, &writeLine, &fillLine, &orderLine, &backLine})
            underline(*line, click, lineThickness);
        QPalette linePalette = clickLine.palette();
        linePalette.setColor(QPalette::Window, mask);
        clickLine.setPalette(linePalette);

        // Words and the rest look as each exercise needs them.
        const Qt::CursorShape cursor = word ? Qt::PointingHandCursor : Qt::ArrowCursor;
        for (QLabel *copy : {&click, &fill, &write, &order, &back})
            copy->setCursor(cursor);
        fill.setPalette(label.palette());
        if (word) {
            setColors(click, mask, mask, true);
            setColors(write, background, background, false);
            setColors(back, mask, mask, true);
            order.hide();
            ++pool;
            QLabel &chip = p.ShowClickLabel(pool);
            chip.setText(caption);
            QFont chipFont = p.ShowClickLabel(0).font();
            chipFont.setPointSizeF(label.font().pointSizeF());
            chip.setFont(chipFont);
        } else {
            setColors(click, Qt::black, background, true);
            setColors(write, Qt::black, background, false);
            setColors(back, Qt::black, background, true);
            setColors(order, Qt::black, background, true);
        }
        clickLine.setVisible(word);
        writeLine.setVisible(word);
        orderLine.setVisible(word);
    }

    SenWordCount = int(tokens.size());
    WordTokenCount = pool;
    for (int j = 1; j <= WordTokenCount; ++j) {
        QLabel &chip = p.ShowClickLabel(j);
        setColors(chip, Qt::black, QColor(238, 242, 248), true);
        chip.setFrameShape(QFrame::Box);
        chip.setMargin(std::max(1, p.px(30)));
        chip.setCursor(Qt::PointingHandCursor);
    }
    placeKeySentenceIcon(SenWordCount);
    // The ordering exercise orders its chips and lays them out.
    main.exercises().ordering().ShowClickSet();
}

QLabel &SentenceShow::keySentenceIcon()
{
    QLabel &icon = main.lesson().opener().IconImage(28);
    QWidget *panel = panels().SenModePicture;
    if (icon.parentWidget() != panel) {
        // The key-sentence mark stands in the sentence panel after the last word.
        const bool shown = !icon.isHidden();
        icon.setParent(panel);
        icon.setText(QStringLiteral("★"));
        QPalette palette = icon.palette();
        palette.setColor(QPalette::WindowText, QColor(230, 120, 0));
        icon.setPalette(palette);
        QFont font = icon.font();
        font.setPixelSize(std::max(8, panels().px(225)));
        icon.setFont(font);
        icon.adjustSize();
        icon.setAccessibleName(QStringLiteral("重点句"));
        icon.setToolTip(QStringLiteral("重点句"));
        icon.setVisible(shown);
    }
    return icon;
}

void SentenceShow::placeKeySentenceIcon(int slot)
{
    // 30 twips right of the last token, centred on its row and 15 twips (unscaled) higher.
    const QLabel &last = panels().SenWordLabel(std::max(0, slot));
    QLabel &icon = keySentenceIcon();
    icon.move(last.x() + last.width() + panels().px(30), last.y() + last.height() / 2 - icon.height() / 2 - main.tw(15));
    icon.raise();
}

void SentenceShow::placeNewWordMark(int k)
{
    // Under the middle of word k, in the window's coordinates; in free spelling right
    // under the word, elsewhere 15 twips lower.
    StudyPanels &p = panels();
    const QLabel &label = p.SenWordLabel(k);
    QLabel &mark = p.KeyWordPicture(k);
    const int markSize = std::max(6, p.px(90));
    const int drop = main.mode() == StudyMode::FreeSentenceSpelling ? 0 : p.px(15);
    mark.setGeometry(p.SenModePicture->x() + label.x() + label.width() / 2 - markSize / 2,
                     p.SenModePicture->y() + label.y() + label.height() + drop,
                     markSize, markSize);
    mark.raise();
}

void SentenceShow::ReflowSentenceWords()
{
    // The captions and colours stay; only the places follow the panels' widths. The
    // sentence row's lines close up to 30 twips; the word-browse row is flowed by the tag
    // row's layout, which the re-layout runs after this.
    StudyPanels &p = panels();
    const int senMargin = p.SenModePicture->width() - p.px(300);
    const int lineThickness = std::max(1, p.px(20));
    for (int k = 1; k <= SenWordCount; ++k) {
        QLabel &label = p.SenWordLabel(k);
        flowWord(p.SenWordLabel, k, senMargin, p.px(30));
        placeNewWordMark(k);
        for (ControlArray<QLabel> *row : {&p.ClickWordLabel, &p.CurrentWordSenLabel, &p.WriteWordLabel,
                                          &p.OrderLabel, &p.BackLabel})
            (*row)(k).setGeometry(label.geometry());
        for (ControlArray<QFrame> *row : {&p.ClickWordLine, &p.WriteWordLine, &p.CurrentWordSenLine, &p.OrderLine,
                                          &p.BackLine})
            underline((*row)(k), p.ClickWordLabel(k), lineThickness);
    }
    main.exercises().ordering().layoutChips();
    placeKeySentenceIcon(std::max(1, SenWordCount));
    followWordRows();
}

void SentenceShow::followWordRows()
{
    // The dictation's typing box on its word in every mode; in the dictation its level
    // tip beside it (re-read 50 ms later) and the focus back.
    StudyPanels &p = panels();
    Exercises &ex = main.exercises();
    const StudyMode mode = main.mode();
    if (QLineEdit *typing = p.WriteWordText())
        if (const QLabel *word = p.WriteWordLabel.at(ex.WriteWordIndex))
            typing->move(word->pos());
    if (mode == StudyMode::WordOrderDictation) {
        main.Timer25(48).setEnabled(true);
        ex.wordOrder().placeLevelTip();
        if (main.Slots.TM(Slot::DictationWordLevel) == u"1")
            ex.Form26Shown = true;
        main.form2().SetFoc();
    }
    // The hint box under its word, kept inside the window; shown or not as it was.
    if (mode == StudyMode::WordOrderDictation || mode == StudyMode::ListeningRecall)
        ex.hints().placeAtCueWord();
}
