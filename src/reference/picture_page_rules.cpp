// The point-reading page's rules: zoom steps, their choice and the courseware file names.
#include "reference/picture_page_rules.h"

#include "platform/number_text.h"

#include <algorithm>

namespace PicturePage {

// Computes, without touching a widget, which page picture to show and where a word lies on it. The
// step strings serve both as folder names for pictureFile() and as numbers, so each must parse as
// a decimal. chooseZoom() walks them through the caller's measure function; tokenPlace() and
// coursewareName() take apart lesson text.
const QStringList &zoomSteps()
{
    static const QStringList steps = {QStringLiteral("1.4"), QStringLiteral("1.3"), QStringLiteral("1.2"),
                                      QStringLiteral("1.1"), QStringLiteral("1"),   QStringLiteral("0.9")};
    return steps;
}

QString pictureFile(const QString &zoom, int lesson)
{
    return QStringLiteral("\\Image\\%1\\无标题-%2.jpg").arg(zoom).arg(lesson);
}

ZoomChoice chooseZoom(QSize viewport, const std::function<std::optional<QSize>(const QString &)> &measure)
{
    const QStringList &steps = zoomSteps();
    std::optional<QSize> measured = measure(steps.first());
    if (!measured)
        return {};
    ZoomChoice choice{steps.first(), true};
    const auto fits = [&viewport](QSize size) { return size.width() <= viewport.width() && size.height() <= viewport.height(); };
    for (int i = 1; i < steps.size(); ++i) {
        // Once a picture fits, the remaining passes change nothing. With pictures of 1260 x 882,
        // 1170 x 819 and 1080 x 756, a viewport of 1100 x 800 ends at step 1.2.
        if (fits(*measured))
            continue;
        const std::optional<QSize> next = measure(steps.at(i));
        if (!next) {
            choice.complete = false;
            break;
        }
        measured = next;
        choice.step = steps.at(i);
    }
    choice.zoom = choice.step.toDouble();
    // The smallest step too large still: its page shrunk to the viewport, all of it in view.
    if (choice.complete && choice.step == steps.last() && !fits(*measured) && !measured->isEmpty()
        && !viewport.isEmpty())
        choice.zoom *= std::min(double(viewport.width()) / measured->width(), double(viewport.height()) / measured->height());
    return choice;
}

TokenPlace tokenPlace(const QString &token)
{
    const auto fourNumbers = [](const QString &field) -> std::optional<std::array<double, 4>> {
        const QStringList pieces = field.split(u'/');
        if (pieces.size() < 4)
            return std::nullopt;
        return std::array<double, 4>{NumberText::val(pieces.at(0)), NumberText::val(pieces.at(1)),
                                     NumberText::val(pieces.at(2)), NumberText::val(pieces.at(3))};
    };
    const QStringList fields = token.split(u'$');
    TokenPlace place;
    // value() gives an empty string for a missing field, which has too few pieces, so a short
    // token simply has no region.
    place.region = fourNumbers(fields.value(5));
    const QString under = fields.value(6);
    if (!under.isEmpty() && !under.startsWith(u'0') && !under.startsWith(QStringLiteral("-15")))
        place.underline = fourNumbers(under);
    return place;
}

QString coursewareName(const QString &english)
{
    QString name = english.trimmed();
    for (QChar c : {u'/', u'?', u'!', u':'})
        name.remove(c);
    // One full stop goes, not a run: "Is it red? Yes." becomes "Is it red Yes", but "Well..."
    // becomes "Well..".
    if (name.endsWith(u'.'))
        name.chop(1);
    return name.trimmed();
}

} // namespace PicturePage
