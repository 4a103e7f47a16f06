// Built-in dictionary entries: the block cut and the renderer.
#include "words/builtin_entry.h"

#include <QRegularExpression>

#include <set>
#include <vector>

namespace BuiltinEntry {

QString cut(const QString &fileText, const QString &word)
{
    const qsizetype found = fileText.indexOf(u'[' + word + QStringLiteral("]]></单词>"));
    const qsizetype from = found < 0 ? 0 : found + 1; // the headword's first character
    const qsizetype end = fileText.indexOf(QStringLiteral("</单词块>"), from);
    if (end < 0)
        return fileText;
    return fileText.mid(from, end - from);
}

namespace {

// The looks, by index into the rendered styles; 0 is the box's own look.
enum Look : unsigned char { Own, Title, Phonetic, PartOfSpeech, PreExplanation, Definition, Example, Translation, Heading };

QList<Style> looks(const Options &o)
{
    const double small = 9 * o.dpiRatio;
    const double large = 10.5 * o.dpiRatio;
    constexpr unsigned black = 0x000000;
    constexpr unsigned grey = 0x636363; // RGB(99, 99, 99)
    const QString yaHei = QStringLiteral("微软雅黑");
    const bool withYaHei = o.winOrder == 1;
    return {
        Style{},
        Style{QStringLiteral("Arial"), large, true, false, black},
        Style{QStringLiteral("Phonetic Plain"), small, false, false, black},
        Style{QString(), small, false, true, black},
        Style{QString(), small, true, false, black},
        withYaHei ? Style{yaHei, large, true, false, black} : Style{QString(), small, true, false, black},
        Style{QStringLiteral("Arial"), large, false, false, grey},
        Style{withYaHei ? yaHei : QString(), large, false, false, grey},
        Style{QStringLiteral("仿宋"), small, true, true, 0x3c3c3c},
    };
}

QString opening(const QString &tag) { return u'<' + tag + QStringLiteral("><![CDATA["); }
QString closing(const QString &tag) { return QStringLiteral("]]></") + tag + u'>'; }

// The text being rendered with the look of each character and the paragraphs to bullet.
class Page
{
public:
    explicit Page(QString text) : m_text(std::move(text)), m_looks(size_t(m_text.size()), Own) {}

    const QString &text() const { return m_text; }

    void setLook(qsizetype from, qsizetype to, Look look)
    {
        for (qsizetype i = from; i < to; ++i)
            m_looks[size_t(i)] = look;
    }
    // Every paragraph that characters [from, to) touch (the paragraph of `from` when empty).
    void bullet(qsizetype from, qsizetype to)
    {
        const int first = paragraphOf(from);
        const int last = to > from ? paragraphOf(to - 1) : first;
        for (int p = first; p <= last; ++p)
            m_bullets.insert(p);
    }
    // Removes every occurrence of `marker`, the search going on from the removed place;
    // `bulletEach` bullets the paragraph where each one stood.
    void removeAll(const QString &marker, bool bulletEach = false)
    {
        qsizetype at = 0;
        while ((at = m_text.indexOf(marker, at)) >= 0) {
            if (bulletEach)
                bullet(at, at);
            m_text.remove(at, marker.size());
            m_looks.erase(m_looks.begin() + at, m_looks.begin() + at + marker.size());
        }
    }

    // Each value of `tag` from the start: the value takes `look` (and its paragraphs a
    // bullet), the scan resuming at the element's closing marker; a value without its
    // closing marker stays as it is and ends the pass.
    void formatValues(const QString &tag, Look look, bool bulleted = false)
    {
        const QString open = opening(tag);
        const QString close = closing(tag);
        qsizetype from = 0;
        for (;;) {
            const qsizetype at = m_text.indexOf(open, from);
            if (at < 0)
                return;
            const qsizetype value = at + open.size();
            const qsizetype end = m_text.indexOf(close, value);
            if (end < 0)
                return;
            setLook(value, end, look);
            if (bulleted)
                bullet(value, end);
            from = end;
        }
    }

    // The range of the value of the first `tag` element at or after `from`.
    struct Range { qsizetype value = -1; qsizetype end = -1; };
    Range valueAt(const QString &tag, qsizetype from) const
    {
        const QString open = opening(tag);
        const qsizetype at = m_text.indexOf(open, from);
        if (at < 0)
            return {};
        const qsizetype end = m_text.indexOf(closing(tag), at + open.size());
        return end < 0 ? Range{} : Range{at + open.size(), end};
    }

    Rendered result(QList<Style> styles) const
    {
        Rendered r;
        r.text = m_text;
        r.styles = std::move(styles);
        for (qsizetype i = 0; i < m_text.size();) {
            const Look look = m_looks[size_t(i)];
            qsizetype j = i + 1;
            while (j < m_text.size() && m_looks[size_t(j)] == look)
                ++j;
            if (look != Own)
                r.runs.append(Run{int(i), int(j - i), int(look)});
            i = j;
        }
        r.bulletParagraphs = QList<int>(m_bullets.begin(), m_bullets.end());
        return r;
    }

private:
    int paragraphOf(qsizetype at) const { return int(QStringView(m_text).left(at).count(u'\n')); }

    QString m_text;
    std::vector<Look> m_looks;
    std::set<int> m_bullets;
};

// Phase A: the head dropped, the length limited, tags stripped, marks rewritten, blank
// lines closed up.
QString prepared(QString text)
{
    const qsizetype lineFeeds = text.count(u'\n');
    qsizetype limit = 0; // the position (from 1) of the 101st line feed
    for (qsizetype i = 0, seen = 0; i < text.size(); ++i) {
        if (text.at(i) == u'\n' && ++seen == 101) {
            limit = i + 1;
            break;
        }
    }

    const qsizetype title = text.indexOf(opening(QStringLiteral("单词原型")));
    if (title > 0)
        text = text.mid(title - 1);

    // The limit was measured before the head was dropped, as the entry was handed over.
    if (lineFeeds >= 102) {
        text.truncate(limit);
        const qsizetype lastItem = text.lastIndexOf(QStringLiteral("</单词项>"));
        if (lastItem >= 0)
            text.truncate(lastItem);
    }

    static const char16_t *const stripped[] = {
        u"</例句>", u"<例句>", u"<单词项>", u"<基本词义>", u"</单词项>", u"</基本词义>", u"</习惯用语>",
        u"</词性变化>", u"<单词音标>", u"</单词音标>", u"<单词块>", u"</单词块>", u"<单词解释块>",
        u"</单词解释块>", u"</常用词组>",
    };
    for (const char16_t *tag : stripped)
        text.remove(QString::fromUtf16(tag));

    static const std::pair<const char16_t *, const char16_t *> marks[] = {
        {u"(&I{", u"（"}, {u"})", u"）"}, {u"&D", u""}, {u"&B", u""}, {u"[&X{", u"["}, {u"}]", u"]"},
    };
    for (const auto &[mark, with] : marks)
        text.replace(QString::fromUtf16(mark), QString::fromUtf16(with));

    static const QRegularExpression blankRun(QStringLiteral("\n{3,}"));
    text.replace(blankRun, QStringLiteral("\n\n"));
    return text;
}

} // namespace

Rendered render(QString entry, const Options &options)
{
    Page page(prepared(std::move(entry)));

    // Examples, each with the first translation at or after the same place.
    const QString example = QStringLiteral("例句原型");
    const QString translation = QStringLiteral("例句解释");
    for (qsizetype from = 0;;) {
        const Page::Range sentence = page.valueAt(example, from);
        if (sentence.value < 0)
            break;
        page.setLook(sentence.value, sentence.end, Example);
        if (page.text().indexOf(opening(translation), from) < 0) {
            from = sentence.end;
            continue;
        }
        const Page::Range tr = page.valueAt(translation, from);
        if (tr.value < 0)
            break;
        page.setLook(tr.value, tr.end, Translation);
        from = tr.end;
    }
    page.formatValues(QStringLiteral("解释项"), Definition, true);
    page.formatValues(QStringLiteral("单词原型"), Title, true);
    page.formatValues(QStringLiteral("词典音标"), Phonetic);
    page.formatValues(QStringLiteral("单词词性"), PartOfSpeech);
    page.formatValues(QStringLiteral("预解释"), PreExplanation);
    for (const QString &heading : {QStringLiteral("<词性变化>"), QStringLiteral("<习惯用语>"), QStringLiteral("<常用词组>")}) {
        for (qsizetype at = 0; (at = page.text().indexOf(heading, at)) >= 0; at += heading.size())
            page.setLook(at, at + heading.size(), Heading);
    }

    // The value markers go; the phonetic's keep its brackets.
    for (const QString &tag : {QStringLiteral("单词原型"), QStringLiteral("单词词性")}) {
        page.removeAll(opening(tag));
        page.removeAll(closing(tag));
    }
    page.removeAll(opening(QStringLiteral("解释项")), true);
    page.removeAll(closing(QStringLiteral("解释项")));
    page.removeAll(QStringLiteral("<词典音标><![CDATA"));
    page.removeAll(QStringLiteral("]></词典音标>"));
    for (const QString &tag : {example, translation, QStringLiteral("预解释")}) {
        page.removeAll(opening(tag));
        page.removeAll(closing(tag));
    }
    return page.result(looks(options));
}

} // namespace BuiltinEntry
