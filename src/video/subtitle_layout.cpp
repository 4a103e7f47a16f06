// SubtitleLayout: the subtitle strip's line breaking.
#include "video/subtitle_layout.h"

#include <cmath>

namespace SubtitleLayout {

namespace {

// Whole twips, halves to the even neighbour, as the line counts take them.
qint64 whole(double twips)
{
    return qint64(std::nearbyint(twips));
}

// A line may start at a label whose caption ends in a lower-case letter a to z.
bool mayStartLine(const QString &caption)
{
    if (caption.isEmpty())
        return false;
    const QChar last = caption.back();
    return last >= u'a' && last <= u'z';
}

} // namespace

Result layout(const Input &in)
{
    Result out;
    const double W = in.stripWidth, T = in.wordsWidth;
    const qint64 w = whole(W);
    out.lines = w > 0 ? int(whole(T) / w) + 1 : 1;
    const int n = out.lines;
    const qsizetype N = in.words.size();
    out.words.resize(N);
    if (N > 0) {
        const double firstLeft = T < W ? W / 2 - T / 2 : W / 2 - (T / n) / 2;
        out.words[0] = QRectF(firstLeft, in.firstTop, in.words[0].width, in.words[0].height);
        for (qsizetype i = 1; i < N; ++i) {
            const QRectF &before = out.words[i - 1];
            QRectF here(before.right(), before.top(), in.words[i].width, in.words[i].height);
            if (T >= W && mayStartLine(in.words[i].caption)
                && here.right() - firstLeft > (T + here.width()) / n) {
                here.moveTo(firstLeft, before.top() + before.height());
            }
            out.words[i] = here;
        }
    }
    // The last English label, or the template for a sentence without tokens.
    const QRectF last = N > 0 ? out.words.back()
                              : QRectF(in.templateLeft, in.firstTop, in.templateWidth, in.templateHeight);

    double chineseWidth = in.chineseWidth;
    double chineseHeight = in.chineseLineHeight;
    if (in.chineseWidth > W && w > 0) {
        out.chineseLines = int(whole(in.chineseWidth) / w) + 1;
        chineseHeight = out.chineseLines * in.chineseLineHeight;
        chineseWidth = (in.chineseWidth + in.twoCharWidth) / out.chineseLines;
    }
    out.chinese = QRectF(W / 2 - chineseWidth / 2, last.bottom(), chineseWidth, chineseHeight);
    out.stripHeight = in.chineseShown ? out.chinese.bottom() + 160 * in.r : last.bottom() + 235 * in.r;
    return out;
}

} // namespace SubtitleLayout
