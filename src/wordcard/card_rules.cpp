// CardRules: phrase cutting and inflection names of the word card.
#include "wordcard/card_rules.h"

namespace CardRules {

// Cuts a headword into phrase parts, names an inflected form by its ending and maps a digit to a
// phonetic symbol, without keeping any state. The separator found by cutChar is meant for
// cutPhrase, whose empty list tells the card fill that there is no phrase.
QString cutChar(const QString &headword)
{
    // A dash wins over a blank.
    if (headword.contains(u'-'))
        return QStringLiteral("-");
    if (headword.contains(u' '))
        return QStringLiteral(" ");
    return {};
}

QStringList cutPhrase(const QString &headword, const QString &separator, int *pos1, int *pos2)
{
    // Zeroed first, so the early returns leave no old positions behind.
    if (pos1)
        *pos1 = 0;
    if (pos2)
        *pos2 = 0;
    // An empty separator would be found at index 0 and cut every headword.
    if (separator.isEmpty())
        return {};
    const qsizetype first = headword.indexOf(separator);
    if (first < 0)
        return {};
    // "mother-in-law" has dashes at 6 and 9: the positions become 7 and 10, and the middle part
    // takes 9 - 6 - 1 = 2 letters, "in".
    const qsizetype second = headword.indexOf(separator, first + separator.size());
    if (pos1)
        *pos1 = int(first + 1);
    if (pos2)
        *pos2 = second < 0 ? 0 : int(second + 1);
    QStringList parts{headword.left(first)};
    if (second < 0) {
        parts.append(headword.mid(first + separator.size()));
    } else {
        parts.append(headword.mid(first + separator.size(), second - first - separator.size()));
        parts.append(headword.mid(second + separator.size()));
    }
    return parts;
}

namespace {

bool hasSuffix(const QString &surface, QStringView suffix)
{
    return surface.endsWith(suffix) || surface.contains(suffix.toString() + u' ');
}

} // namespace

QString inflectionName(const QString &surface, const QString &meaning)
{
    QString name;
    if (hasSuffix(surface, u"d"))
        name = QStringLiteral("过去式/过去式分词");
    if (hasSuffix(surface, u"s")) {
        const bool verb = meaning.startsWith(u'v');
        name = verb ? QStringLiteral("第三人称单数") : QStringLiteral("复数");
        // Needs both letters somewhere in the meaning; the one it starts with decides the order.
        // "plays" with "v. 玩 n. 戏剧" gives "第三人称单数/复数".
        if (meaning.contains(u'v') && meaning.contains(u'n'))
            name = verb ? QStringLiteral("第三人称单数/复数") : QStringLiteral("复数/第三人称单数");
    }
    if (hasSuffix(surface, u"ing"))
        name = QStringLiteral("现在分词");
    if (hasSuffix(surface, u"er"))
        name = QStringLiteral("比较级");
    if (hasSuffix(surface, u"est"))
        name = QStringLiteral("最高级");
    return name;
}

QString keypadSymbol(int digit)
{
    // By digit: key 0 types "ʌ", key 1 "ː", ... key 9 "ʊ".
    static const char16_t *const symbols[10] = {u"ʌ", u"ː", u"ɑ", u"ɔ", u"ə", u"ʃ", u"ŋ", u"æ", u"ɪ", u"ʊ"};
    // Other digits give an empty string instead of reading past the table.
    return digit >= 0 && digit <= 9 ? QString::fromUtf16(symbols[digit]) : QString();
}

} // namespace CardRules
