// The space the full text leaves between a word and the punctuation right after it, in
// pixels as drawn: the blank columns between the word's last ink and the mark's first, in
// the view and in the same font drawing the word and the mark as one run of text. A word
// label placed at its own right edge leaves the pixels its font's overhang and rounding add
// to the label, which reads as a blank before the mark ("winter .").
#pragma once

#include "app/form1.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringList>

#include "lesson_builders.h"

#include <algorithm>
#include <optional>

namespace PunctuationGap {

// Sentences whose last word ends in a letter that leans over its advance in a Times-style
// face, each followed by a mark.
struct Pair
{
    const char *word;
    const char *mark;
};
inline constexpr Pair Pairs[] = {{"winter", "."}, {"Great", "!"}, {"it", "."}, {"Tom", "?"}};

// A lesson of one sentence per pair: "In the <word><mark>".
inline QStringList lesson()
{
    QStringList records;
    int n = 1;
    for (const Pair &pair : Pairs) {
        records << LessonBuilders::record(
            LessonBuilders::english({QStringLiteral("In"), QStringLiteral("the"), QString::fromUtf8(pair.word)},
                                    QString::fromUtf8(pair.mark)),
            QStringLiteral("中文"), QString::number(n), QString::number(n + 1));
        n += 2;
    }
    return records;
}

// The blank columns before the last run of ink of `image` (the mark), counted from the run
// of ink before them; nullopt when the picture has fewer than two runs of ink. Ink is a
// pixel clearly darker than the picture's commonest colour (its background).
inline std::optional<int> blankBeforeLastInk(const QImage &image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb background = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    const auto inked = [&](int x) {
        for (int y = 0; y < image.height(); ++y)
            if (qGray(background) - qGray(image.pixel(x, y)) > 80)
                return true;
        return false;
    };
    int x = image.width() - 1;
    while (x >= 0 && !inked(x))
        --x;
    while (x >= 0 && inked(x))
        --x;
    int blank = 0;
    while (x >= 0 && !inked(x)) {
        ++blank;
        --x;
    }
    if (x < 0)
        return std::nullopt;
    return blank;
}

struct Measured
{
    std::optional<int> shown;    // in the full text
    std::optional<int> together; // the word and the mark drawn as one text
};

// The gap after the full-text label captioned `word` that is followed by a label starting
// with `mark`, as the view draws it, and as its font draws word and mark together.
inline Measured measure(Form1 &main, const QString &word, const QString &mark)
{
    LessonRows &rows = main.lesson().opener().rows();
    for (int k = 1; k < main.lesson().opener().AllWordCount; ++k) {
        RowLabel &label = rows.AllWordTextLabel(k);
        RowLabel &next = rows.AllWordTextLabel(k + 1);
        if (label.caption() != word || !next.caption().startsWith(mark) || label.isHidden() || next.isHidden()
            || next.y() != label.y())
            continue;
        QWidget *content = label.parentWidget();
        const QRect area(label.x(), label.y(), next.x() + next.width() - label.x(),
                         std::max(label.height(), next.height()));
        Measured m;
        m.shown = blankBeforeLastInk(content->grab(area).toImage());
        QImage together(area.size() + QSize(20, 0), QImage::Format_RGB32);
        together.fill(Qt::white);
        QPainter painter(&together);
        painter.setFont(label.font());
        painter.setPen(Qt::black);
        painter.drawText(QRect(QPoint(0, 0), together.size()), Qt::AlignLeft | Qt::AlignVCenter, word + mark);
        painter.end();
        m.together = blankBeforeLastInk(together);
        return m;
    }
    return {};
}

} // namespace PunctuationGap
