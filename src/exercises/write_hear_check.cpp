// WriteHearCheck: mask, check, fill and delete steps and runs of write what you hear.
#include "exercises/write_hear_check.h"

#include <algorithm>

namespace WriteHearCheck {

namespace {

// The sentence's letters in order, lower-cased.
QString lettersOf(const QString &text)
{
    QString letters;
    for (QChar c : text)
        if (isLetter(c))
            letters += c.toLower();
    return letters;
}

// A hyphen belongs to a word run although it is no letter, so "well-known" is one run, while
// "don't" makes three: "don", "'" and "t".
bool inWordRun(QChar c)
{
    const QChar lower = c.toLower();
    return (lower >= u'a' && lower <= u'z') || lower == u'-';
}

} // namespace

bool isLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
}

QString mask(const QString &sentence)
{
    QString shape = sentence;
    for (QChar &c : shape)
        if (isLetter(c))
            c = u'_';
    return shape;
}

Walk walk(const QString &sentence, const QString &input)
{
    const QString target = lettersOf(sentence);
    Walk result;
    QString typed;
    result.inputStop = int(input.size()) + 1;
    for (qsizetype i = 0; i < input.size(); ++i) {
        if (isLetter(input.at(i)))
            typed += input.at(i).toLower();
        const qsizetype k = typed.size();
        // A character that is no letter only tests the last letter again, which has already
        // passed. The size test must come before target.at(), since surplus letters run past the
        // end of target.
        if (k > 0 && (k > target.size() || typed.at(k - 1) != target.at(k - 1))) {
            result.inputStop = int(i) + 1;
            break;
        }
    }
    // The sentence position of the first letter the typed text does not give.
    result.wrongPos = int(sentence.size()) + 1;
    qsizetype k = 0;
    for (qsizetype p = 0; p < sentence.size(); ++p) {
        if (!isLetter(sentence.at(p)))
            continue;
        if (k >= typed.size() || typed.at(k) != sentence.at(p).toLower()) {
            result.wrongPos = int(p) + 1;
            break;
        }
        ++k;
    }
    result.right = typed == target;
    return result;
}

QString filled(const QString &sentence, const QString &input)
{
    const QString kept = input.left(walk(sentence, input).inputStop - 1);
    const qsizetype k = std::min(kept.size() + 1, sentence.size());
    return sentence.left(k);
}

QString deleted(const QString &input, int caret)
{
    // Text behind the caret goes as well: "abcd" with the caret at 3 leaves "ab". At caret 0 the
    // bound gives an empty result, where left() with -1 would return the whole input.
    return input.left(std::max(0, caret - 1));
}

QList<Run> runs(const QString &sentence)
{
    QList<Run> list;
    for (QChar c : sentence) {
        const bool word = inWordRun(c);
        if (list.isEmpty() || list.last().word != word)
            list.append({QString(), word});
        list.last().text += c;
    }
    return list;
}

RunBox placeRuns(const QList<Run> &runs, const std::function<int(const QString &)> &widthOf, int lineHeight,
                 int left, int wrapWidth)
{
    RunBox box;
    if (runs.isEmpty()) {
        box.height = lineHeight;
        box.lines = 1;
        return box;
    }
    int x = left;
    int top = 0;
    int firstLeft = left;
    int firstTop = 0;
    for (qsizetype n = 0; n < runs.size(); ++n) {
        const Run &run = runs.at(n);
        const int width = widthOf(run.text);
        int cellLeft = x;
        int cellTop = top;
        // back() needs a run that is not empty, which runs() ensures. With left 10, wrap 100 and
        // widths 50, 5 and 60, the third run would end at 125, so it starts again at 10 one line
        // down; the box becomes 60 wide and two lines high.
        if (isLetter(run.text.back()) && cellLeft + width > wrapWidth) {
            cellTop = top + lineHeight;
            // A first run that is too wide moves down but keeps its left; firstTop then leaves the
            // blank line above it out of the height.
            cellLeft = n == 0 ? x : firstLeft;
        }
        if (n == 0) {
            firstLeft = cellLeft;
            firstTop = cellTop;
        }
        x = cellLeft + width;
        top = cellTop;
        box.width = std::max(box.width, x - firstLeft);
    }
    box.height = top + lineHeight - firstTop;
    box.lines = box.height / std::max(1, lineHeight);
    return box;
}

} // namespace WriteHearCheck
