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

QRect underlineRect(const QLabel &under, int thickness)
{
    return {under.x(), under.y() + under.height() - thickness, under.width(), thickness};
}

void underline(QFrame &line, const QLabel &under, int thickness)
{
    line.setGeometry(underlineRect(under, thickness));
    line.raise();
}

} // namespace

void SentenceShow::flowWord(ControlArray<QLabel> &row, int k, int margin, int gap, bool (*endsWord)(QStringView))
{
    QLabel &label = row(k);
    const QLabel &before = row(k - 1);
    label.adjustSize();
    label.move(before.x() + before.width(), before.y());
    if (label.x() + label.width() > margin && endsWord(label.text()))
        label.move(row(1).x(), before.y() + before.height() + gap);
}

void SentenceShow::BuildSentenceWords()
{
    StudyPanels &p = panels();
    const bool window = p.fillsWindow();
    const bool sentence = p.fills(StudyMode::SentenceStudy);
    // The rows each panel fills from the sentence row.
    const bool click = p.fills(StudyMode::ListeningRecall);
    const bool fill = p.fills(StudyMode::SentenceFillIn);
    const bool write = p.fills(StudyMode::WordOrderDictation);
    const bool order = p.fills(StudyMode::Ordering);
    const bool back = p.fills(StudyMode::FreeSentenceSpelling);
    const bool browse = p.fills(StudyMode::WordBrowse);
    // The exercise rows' underlines stand under the listening-recall row's words: that row
    // is laid out with any of them, its panel shown or not.
    const bool clickRow = click || fill || write || order || back;
    const bool anyRow = clickRow || browse;
    // The view background is that of the full text, which the panels share; the mask
    // colour is the back colour of its holder Label1(220), by which the exercises find
    // the words still hidden.
    const QColor background = backColor(*p.AllWordTextPicture);
    const QColor mask = backColor(main.Label1(220));

    const QString record = main.BasicLabel.count() > 0 ? main.BasicLabel.record(main.f) : QString();
    const QStringList tokens = SentenceSplit::tokens(RecordFields::field(record, SentenceRecord::English));
    if (window) {
        SenWordCount = int(tokens.size());
        int words = 0;
        for (const QString &token : tokens)
            words += SentenceSplit::isWord(SentenceSplit::tokenCaption(token)) ? 1 : 0;
        WordTokenCount = words;
    }
    if (!sentence && !anyRow && !window)
        return;

    // Reset pass: every element of every row is hidden; the sentence row gets the
    // template's look back.
    if (sentence) {
        const QLabel &templ = p.SenWordLabel(0);
        const QColor normal = templ.palette().color(QPalette::WindowText);
        for (int i = 1; i <= p.SenWordLabel.UBound(); ++i) {
            QLabel &label = p.SenWordLabel(i);
            label.hide();
            setColors(label, normal, background, false);
            label.setCursor(Qt::ArrowCursor);
            label.setFont(templ.font());
        }
    }
    const auto hideRow = [](ControlArray<QLabel> &row) {
        row.forEach([](int i, QLabel &label) {
            if (i > 0)
                label.hide();
        });
    };
    if (window)
        p.KeyWordPicture.forEach([](int i, QLabel &mark) {
            if (i > 0)
                mark.hide();
        });
    const std::pair<bool, ControlArray<QLabel> *> copies[] = {
        {browse, &p.RecordWordLabel}, {clickRow, &p.ClickWordLabel}, {write, &p.WriteWordLabel},
        {fill, &p.CurrentWordSenLabel}, {order, &p.OrderLabel}, {back, &p.BackLabel}, {order, &p.ShowClickLabel}};
    for (const auto &[filled, row] : copies)
        if (filled)
            hideRow(*row);
    const std::pair<bool, ControlArray<QFrame> *> lines[] = {
        {click, &p.ClickWordLine}, {write, &p.WriteWordLine}, {fill, &p.CurrentWordSenLine},
        {order, &p.OrderLine}, {back, &p.BackLine}};
    for (const auto &[filled, row] : lines)
        if (filled)
            row->forEach([](int, QFrame &line) { line.hide(); });

    const QColor wordColor = settingColor(main.words().WordColor);
    const bool showMarks = marksShown();
    const int senMargin = p.SenModePicture->width() - p.px(300);
    const int lineThickness = std::max(1, p.px(20));
    int pool = 0;

    for (int k = 1; k <= tokens.size(); ++k) {
        const QString &token = tokens.at(k - 1);
        const QString caption = SentenceSplit::tokenCaption(token);
        const bool word = SentenceSplit::isWord(caption);
        const bool newWord = SentenceSplit::isNewWord(token);

        // The sentence row.
        if (sentence) {
            const QLabel &templ = p.SenWordLabel(0);
            QLabel &label = p.SenWordLabel(k);
            label.setText(caption);
            label.setFont(templ.font());
            setColors(label, newWord ? wordColor : templ.palette().color(QPalette::WindowText), background, false);
            flowWord(p.SenWordLabel, k, senMargin, p.px(60));
            label.setCursor(word ? Qt::PointingHandCursor : Qt::ArrowCursor);
            label.show();
            label.raise();
        }
        if (window) {
            p.KeyWordPicture(k).setVisible(newWord && showMarks);
            if (showMarks)
                placeNewWordMark(k);
        }
        if (!anyRow)
            continue;
        const QLabel &label = p.SenWordLabel(k);

        // The exercise rows copy the sentence row.
        if (clickRow)
            copyFrom(p.ClickWordLabel(k), label, p.ClickWordLabel(0), true);
        if (fill)
            copyFrom(p.CurrentWordSenLabel(k), label, p.CurrentWordSenLabel(0), true);
        if (write)
            copyFrom(p.WriteWordLabel(k), label, p.WriteWordLabel(0), true);
        if (order)
            copyFrom(p.OrderLabel(k), label, p.OrderLabel(0), true);
        if (back)
            copyFrom(p.BackLabel(k), label, p.BackLabel(0), false);

        // The word-browse row: its places come from the tag row's layout (SetCnTop), which
        // the sentence show runs next. Its labels outlive the lesson, so each takes the
        // template's font as a label newly made from it would.
        if (browse) {
            QLabel &row = p.RecordWordLabel(k);
            row.setFont(p.RecordWordLabel(0).font());
            row.setText(caption);
            setColors(row, label.palette().color(QPalette::WindowText), background, false);
            row.adjustSize();
            row.setCursor(label.cursor());
            row.show();
            row.raise();
        }

        // Underlines of the exercise rows, under the listening-recall row's words.
        const auto underlined = [&](bool filled, ControlArray<QFrame> &row) -> QFrame * {
            if (!filled)
                return nullptr;
            QFrame &line = row(k);
            underline(line, p.ClickWordLabel(k), lineThickness);
            return &line;
        };
        QFrame *clickLine = underlined(click, p.ClickWordLine);
        QFrame *writeLine = underlined(write, p.WriteWordLine);
        underlined(fill, p.CurrentWordSenLine);
        QFrame *orderLine = underlined(order, p.OrderLine);
        underlined(back, p.BackLine);
        if (clickLine) {
            QPalette linePalette = clickLine->palette();
            linePalette.setColor(QPalette::Window, mask);
            clickLine->setPalette(linePalette);
        }

        // Words and the rest look as each exercise needs them.
        const Qt::CursorShape cursor = word ? Qt::PointingHandCursor : Qt::ArrowCursor;
        if (click)
            p.ClickWordLabel(k).setCursor(cursor);
        if (fill) {
            p.CurrentWordSenLabel(k).setCursor(cursor);
            p.CurrentWordSenLabel(k).setPalette(label.palette());
        }
        if (write)
            p.WriteWordLabel(k).setCursor(cursor);
        if (order)
            p.OrderLabel(k).setCursor(cursor);
        if (back)
            p.BackLabel(k).setCursor(cursor);
        if (word) {
            if (click)
                setColors(p.ClickWordLabel(k), mask, mask, true);
            if (write)
                setColors(p.WriteWordLabel(k), background, background, false);
            if (back)
                setColors(p.BackLabel(k), mask, mask, true);
            ++pool;
            if (order) {
                p.OrderLabel(k).hide();
                QLabel &chip = p.ShowClickLabel(pool);
                chip.setText(caption);
                QFont chipFont = p.ShowClickLabel(0).font();
                chipFont.setPointSizeF(label.font().pointSizeF());
                chip.setFont(chipFont);
            }
        } else {
            if (click)
                setColors(p.ClickWordLabel(k), Qt::black, background, true);
            if (write)
                setColors(p.WriteWordLabel(k), Qt::black, background, false);
            if (back)
                setColors(p.BackLabel(k), Qt::black, background, true);
            if (order)
                setColors(p.OrderLabel(k), Qt::black, background, true);
        }
        if (clickLine)
            clickLine->setVisible(word);
        if (writeLine)
            writeLine->setVisible(word);
        if (orderLine)
            orderLine->setVisible(word);
    }

    if (order)
        for (int j = 1; j <= WordTokenCount; ++j) {
            QLabel &chip = p.ShowClickLabel(j);
            setColors(chip, Qt::black, QColor(238, 242, 248), true);
            chip.setFrameShape(QFrame::Box);
            chip.setMargin(std::max(1, p.px(30)));
            chip.setCursor(Qt::PointingHandCursor);
        }
    if (sentence)
        placeKeySentenceIcon(SenWordCount);
    // The ordering exercise orders its chips and lays them out.
    if (order)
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

QRect SentenceShow::underlinePlace(int k)
{
    StudyPanels &p = panels();
    return underlineRect(p.ClickWordLabel(k), std::max(1, p.px(20)));
}

void SentenceShow::ReflowSentenceWords()
{
    // The captions and colours stay; only the places follow the panels' widths. The
    // sentence row's lines close up to 30 twips; the word-browse row is flowed by the tag
    // row's layout, which the re-layout runs after this.
    StudyPanels &p = panels();
    const int senMargin = p.SenModePicture->width() - p.px(300);
    const int lineThickness = std::max(1, p.px(20));
    if (p.fills(StudyMode::SentenceStudy))
        for (int k = 1; k <= SenWordCount; ++k)
            flowWord(p.SenWordLabel, k, senMargin, p.px(30));
    // The new-word marks stand under the sentence row where a mode shows them.
    if (p.fillsWindow() && marksShown())
        for (int k = 1; k <= SenWordCount; ++k)
            placeNewWordMark(k);
    // The exercise rows copy the sentence row's places, their underlines follow the
    // listening-recall row.
    const std::pair<StudyMode, ControlArray<QLabel> *> rows[] = {
        {StudyMode::ListeningRecall, &p.ClickWordLabel},    {StudyMode::SentenceFillIn, &p.CurrentWordSenLabel},
        {StudyMode::WordOrderDictation, &p.WriteWordLabel}, {StudyMode::Ordering, &p.OrderLabel},
        {StudyMode::FreeSentenceSpelling, &p.BackLabel}};
    const std::pair<StudyMode, ControlArray<QFrame> *> lines[] = {
        {StudyMode::ListeningRecall, &p.ClickWordLine},    {StudyMode::WordOrderDictation, &p.WriteWordLine},
        {StudyMode::SentenceFillIn, &p.CurrentWordSenLine}, {StudyMode::Ordering, &p.OrderLine},
        {StudyMode::FreeSentenceSpelling, &p.BackLine}};
    // The listening-recall row is placed with any row whose underlines stand under it.
    bool lined = false;
    for (const auto &[mode, row] : lines)
        lined = lined || p.fills(mode);
    for (int k = 1; k <= SenWordCount; ++k) {
        for (const auto &[mode, row] : rows)
            if (p.fills(mode) || (lined && row == &p.ClickWordLabel))
                (*row)(k).setGeometry(p.SenWordLabel(k).geometry());
        for (const auto &[mode, row] : lines)
            if (p.fills(mode))
                underline((*row)(k), p.ClickWordLabel(k), lineThickness);
    }
    if (p.fills(StudyMode::Ordering))
        main.exercises().ordering().layoutChips();
    if (p.fills(StudyMode::SentenceStudy))
        placeKeySentenceIcon(std::max(1, SenWordCount));
    followWordRows();
}

bool SentenceShow::marksShown() const
{
    const StudyMode mode = main.mode();
    return main.words().ShowKeyMode == QLatin1String("1")
           && (mode == StudyMode::SentenceStudy || mode == StudyMode::WordOrderDictation
               || mode == StudyMode::ListeningRecall || mode == StudyMode::SentenceFillIn
               || mode == StudyMode::Ordering || mode == StudyMode::FreeSentenceSpelling);
}

void SentenceShow::followWordRows()
{
    // The dictation's typing box on its word in every mode; in the dictation its level
    // tip beside it (re-read 50 ms later, which counts a study of the word) and the focus
    // back. With no box (the sentence ended, or shown whole as a hint) the tip stays hidden
    // and no study is counted.
    StudyPanels &p = panels();
    Exercises &ex = main.exercises();
    const StudyMode mode = main.mode();
    if (p.fills(StudyMode::WordOrderDictation))
        ex.wordOrder().placeBoxOnWord();
    if (!p.fillsWindow())
        return;
    if (mode == StudyMode::WordOrderDictation) {
        if (WordOrderDictation &dictation = ex.wordOrder(); dictation.boxOnWord()) {
            main.Timer25(48).setEnabled(true);
            dictation.placeLevelTip();
            if (main.Slots.TM(Slot::DictationWordLevel) == u"1")
                ex.Form26Shown = true;
        }
        main.form2().SetFoc();
    }
    // The hint box under its word, kept inside the window; shown or not as it was.
    if (mode == StudyMode::WordOrderDictation || mode == StudyMode::ListeningRecall)
        ex.hints().placeAtCueWord();
}
