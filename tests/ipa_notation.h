// The notation of the dictionary's phonetics: British IPA as the learners' dictionaries
// write it now (ɪ, ʊ, əʊ, iː, ɜː, ɑː, ɔː; stress marks ˈ and ˌ before their syllable).
#pragma once

#include <QRegularExpression>
#include <QString>

namespace IpaNotation {

// What a phonetic holds that the notation does not ("the sign ':'", "a diphthong of the
// older notation", ...), or an empty text when it is in the notation.
inline QString fault(const QString &phonetic)
{
    // With the nasal mark and the Welsh ll that foreign names keep ("blɑ̃ŋk", "ɬænˈdʌdnəʊ").
    static const QString signs = QStringLiteral("abdefhijklmnprstuvwxzæðŋɑɒɔəɜɪʃʊʌʒθɡˈˌː() \u0303ɬ");
    for (QChar c : phonetic)
        if (!signs.contains(c))
            return QStringLiteral("the sign '%1'").arg(c); // ':' and "'" of the older notation, a Latin g
    static const struct
    {
        QRegularExpression pattern;
        const char *what;
    } rules[] = {
        {QRegularExpression(QStringLiteral("ei|ai|au|ɔi|ɒi|əu|ou")), "a diphthong of the older notation"},
        {QRegularExpression(QStringLiteral("a(?![ɪʊ])")), "an a outside aɪ and aʊ"},
        {QRegularExpression(QStringLiteral("ɜ(?!ː)|ɑ(?![ː\u0303])|ɔ(?![ːɪ\u0303])")), "a long vowel without its length mark"},
        {QRegularExpression(QStringLiteral("ɪː|ʊː")), "a short vowel with a length mark"},
        {QRegularExpression(QStringLiteral("[ˈˌ]{2}|[ˈˌ]( |$)")), "a stress mark before no syllable"},
    };
    for (const auto &rule : rules)
        if (rule.pattern.match(phonetic).hasMatch())
            return QString::fromLatin1(rule.what);
    return {};
}

} // namespace IpaNotation
