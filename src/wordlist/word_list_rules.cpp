// WordListRules: rows, row texts, sub-modes and record places of the lesson word list.
#include "wordlist/word_list_rules.h"

#include "data/record_fields.h"
#include "data/sentence_record.h"
#include "lesson/sentence_segments.h"

#include <cmath>

namespace WordListRules {

namespace {

QString englishOf(const QString &record)
{
    return RecordFields::field(record, SentenceRecord::English);
}

// A token "surface$headword$mark$..." carries the mark when its third field starts with it
// (the mark holds no "$"). Every token of a lesson is asked at each opening.
bool isMarked(QStringView token)
{
    // The position is negative when the token has fewer than two "$", and such a token is never
    // marked. In "dogs$dog$◆" the second "$" is at 8, so the test reads from 9 and finds the mark.
    // A mark elsewhere in the token does not count.
    const qsizetype second = RecordFields::separatorPosition(token, 2, u'$');
    return second >= 0 && token.mid(second + 1).startsWith(NewWordMark);
}

QString headwordOf(const QString &token)
{
    return token.section(u'$', 1, 1);
}

} // namespace

QList<Entry> entries(const QStringList &records)
{
    QList<Entry> rows;
    for (int i = 0; i < records.size(); ++i) {
        // A sentence without the mark anywhere in its English has no marked token.
        const QString english = englishOf(records.at(i));
        if (!english.contains(NewWordMark))
            continue;
        const QStringList segments = SentenceSegments::of(english);
        for (int t = 0; t < segments.size(); ++t) {
            const QString &token = segments.at(t);
            if (!SentenceSegments::isWordToken(token) || !isMarked(token))
                continue;
            // Both places count from 1, and t also counts the segments skipped above, so the token
            // number is the place among all segments, as fullTextLabel expects.
            rows.append({SentenceSegments::surface(token), headwordOf(token), i + 1, t + 1});
        }
    }
    return rows;
}

RowTexts rowTexts(const WordDictionaryText &dictionary, const QString &headword)
{
    RowTexts texts{NoPhonetic.toString(), NoMeaning.toString(), false};
    const qsizetype pos = dictionary.find(headword);
    // Position 0 means no entry; the captions set above are then returned with found still false.
    if (pos == 0)
        return texts;
    const qsizetype end = dictionary.closingAfter(pos);
    const QString entry = dictionary.mid(pos, end);
    const WordDictionaryText::Parts parts = WordDictionaryText::split(entry);
    texts.found = true;
    texts.phonetic = u'[' + parts.phonetic + u']';
    // The test runs on the bracketed text, so an empty phonetic shows up as exactly "[]" and gets
    // its padded caption, while found stays true.
    if (texts.phonetic == u"[]")
        texts.phonetic = EmptyPhonetic.toString();
    texts.meaning = parts.meaning;
    return texts;
}

SubMode subMode(int index)
{
    // Sub-mode 1 hides the meaning, 2 the headword, 3 both. In each, a side that is hidden does
    // not read on a click but toggles, and the reset panel is shown. The default hides nothing,
    // and both sides read.
    switch (index) {
    case 1: return {false, true, true, false, true};
    case 2: return {true, false, false, true, true};
    case 3: return {true, true, false, false, true};
    default: return {};
    }
}

int subModeIndex(double stored)
{
    // Halves round away from zero: 2.5 gives 3, while 3.5 gives 4 and so 0. The range is tested
    // before the conversion to int, so a huge or NaN setting also ends as 0.
    const double rounded = std::round(stored);
    return rounded >= 1 && rounded <= 3 ? int(rounded) : 0;
}

Entry firstMarkedToken(const QStringList &records, const QString &headword)
{
    for (int i = 0; i < records.size(); ++i) {
        // A sentence without the mark anywhere in its English has no marked token.
        const QString english = englishOf(records.at(i));
        if (!english.contains(NewWordMark))
            continue;
        const QStringList segments = SentenceSegments::of(english);
        for (int t = 0; t < segments.size(); ++t) {
            const QString &token = segments.at(t);
            if (SentenceSegments::isWordToken(token) && headwordOf(token) == headword && isMarked(token))
                return {SentenceSegments::surface(token), headword, i + 1, t + 1};
        }
    }
    // The default Entry has sentence 0, which firstMarkedSentence hands on as its answer for none.
    return {};
}

int firstMarkedSentence(const QStringList &records, const QString &headword)
{
    return firstMarkedToken(records, headword).sentence;
}

QString firstSurface(const QString &record, const QString &headword)
{
    for (const QString &token : SentenceSegments::of(englishOf(record)))
        if (SentenceSegments::isWordToken(token) && headwordOf(token) == headword)
            return SentenceSegments::surface(token);
    return {};
}

QString withoutNewWordMark(const QString &record, int token)
{
    // Walk the English field's segments to the token's span, so that only that token
    // changes and the rest of the record stays byte for byte.
    const qsizetype hash = record.indexOf(u'#');
    // The English field ends at the first "#"; without one it is the whole record. In "^a$a$◆^b#x"
    // the field ends at 8, token 1 spans 1 to 6 and token 2 spans 7 to 8.
    const qsizetype fieldEnd = hash < 0 ? record.size() : hash;
    qsizetype start = record.startsWith(u'^') ? 1 : 0;
    for (int t = 1; start <= fieldEnd; ++t) {
        qsizetype end = record.indexOf(u'^', start);
        // A "^" past the field's end belongs to the rest of the record and must not bound a token.
        if (end < 0 || end > fieldEnd)
            end = fieldEnd;
        if (t == token) {
            const QString text = record.mid(start, end - start);
            if (!SentenceSegments::isWordToken(text))
                return record;
            QStringList fields = text.split(u'$');
            if (fields.size() > 2)
                fields[2].remove(NewWordMark.toString());
            QString changed = record;
            // The replacement goes by position, not by text, so an identical token elsewhere in
            // the sentence keeps its mark.
            changed.replace(start, end - start, fields.join(u'$'));
            return changed;
        }
        if (end == fieldEnd)
            break;
        start = end + 1;
    }
    return record;
}

int fullTextLabel(const QStringList &records, int sentence, int token)
{
    if (sentence < 1 || sentence > records.size())
        return 0;
    int k = 0;
    // The added 1 is the closing label of each earlier record. With 3 segments in record 1, token
    // 2 of record 2 gets 3 + 1 + 2 = 6.
    for (int i = 0; i < sentence - 1; ++i)
        k += int(SentenceSegments::of(englishOf(records.at(i))).size()) + 1;
    const int segments = int(SentenceSegments::of(englishOf(records.at(sentence - 1))).size());
    // Label 0 stands for no such token; the closing label cannot be asked for, since token must
    // not exceed the segment count.
    return token >= 1 && token <= segments ? k + token : 0;
}

} // namespace WordListRules
