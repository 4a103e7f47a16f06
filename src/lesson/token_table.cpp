// The word-token normalisation table and its application to a lesson text.
#include "lesson/token_table.h"

#include <QHash>

#include <array>
#include <utility>
#include <vector>

namespace TokenTable {

namespace {

constexpr QChar Star = u'*';
constexpr QChar Hash = u'#';

// Rows 64, 67, 68 and 70 repeat rows 16, 19, 20 and 22: each runs again at its own
// place, which merges the second of two identical split contractions in a row.
// Rows 63 and 74 join "Isn't" and "Doesn't" at a sentence's start only with the head forms
// "isn" and "Desn", which stored lessons hold but which no dictionary gives a sentence typed
// in: the encoder keeps a stem the dictionary lacks as typed. Rows 113 and 114 join those.
constexpr std::array<Rule, 114> Table{{
    {u"^？^", u"^?^", Scope::WholeText}, // 1
    {u"^。^", u"^.^", Scope::WholeText}, // 2
    {u"￥", u"＄", Scope::EnglishField}, // 3
    {u"^ $", u"^＄", Scope::EnglishField}, // 4
    {u"$ ^", u"^＄", Scope::EnglishField}, // 5
    {u"^   ^", u"^, ^", Scope::WholeText}, // 6
    {u"◆◆", u"◆", Scope::EnglishField}, // 7
    {u"^Lesson$lesson$◆$$$$^", u"^Lesson$lesson$$$$$^", Scope::WholeText}, // 8
    {u"^Dialog$dialog$◆$$$$^", u"^Dialog$dialog$$$$$^", Scope::WholeText}, // 9
    {u"^tried$tri$$$$$^", u"^tried$try$$$$$^", Scope::WholeText}, // 10
    {u"^minutes$minutes$$$$$^", u"^minutes$minute$$$$$^", Scope::WholeText}, // 11
    {u"^China$china$$$$$^", u"^China$China$$$$$^", Scope::WholeText}, // 12
    {u"^hopping$hop$$$$$^", u"^hopping$hope$$$$$^", Scope::WholeText}, // 13
    {u"^^riding$rid$$$$$^", u"^riding$riding$$$$$^", Scope::WholeText}, // 14
    {u"^isn$isn$$$$$^'^t$t$$$$$^", u"^isn't$isn't$$$$$^", Scope::WholeText}, // 15
    {u"^I$I$$$$$^'^ve$ve$$$$$^", u"^I've$I've$$$$$^", Scope::WholeText}, // 16
    {u"^haven$haven$$$$$^'^t$t$$$$$^", u"^haven't$haven't$$$$$^", Scope::WholeText}, // 17
    {u"^hadn$hadn$$$$$^'^t$t$$$$$^", u"^hadn't$hadn't$$$$$^", Scope::WholeText}, // 18
    {u"^I$I$$$$$^'^ll$ll$$$$$^", u"^I'll$I'll$$$$$^", Scope::WholeText}, // 19
    {u"^I$I$$$$$^'^d$d$$$$$^", u"^I'd$I'd$$$$$^", Scope::WholeText}, // 20
    {u"^wouldn$wouldn$$$$$^'^t$t$$$$$^", u"^wouldn't$wouldn't$$$$$^", Scope::WholeText}, // 21
    {u"^I$I$$$$$^'^m$m$$$$$^", u"^I'm$I'm$$$$$^", Scope::WholeText}, // 22
    {u"^wasn$wasn$$$$$^'^t$t$$$$$^", u"^wasn't$wasn't$$$$$^", Scope::WholeText}, // 23
    {u"^weren$weren$$$$$^'^t$t$$$$$^", u"^weren't$weren't$$$$$^", Scope::WholeText}, // 24
    {u"^didn$didn$$$$$^'^t$t$$$$$^", u"^didn't$didn't$$$$$^", Scope::WholeText}, // 25
    {u"^doesn$doesn$$$$$^'^t$t$$$$$^", u"^doesn't$doesn't$$$$$^", Scope::WholeText}, // 26
    {u"^you$you$$$$$^'^re$re$$$$$^", u"^you're$you're$$$$$^", Scope::WholeText}, // 27
    {u"^aren$aren$$$$$^'^t$t$$$$$^", u"^aren't$aren't$$$$$^", Scope::WholeText}, // 28
    {u"^mustn$mustn$$$$$^'^t$t$$$$$^", u"^mustn't$mustn't$$$$$^", Scope::WholeText}, // 29
    {u"^don$don$$$$$^'^t$t$$$$$^", u"^don't$don't$$$$$^", Scope::WholeText}, // 30
    {u"^can$can$$$$$^'^t$t$$$$$^", u"^can't$can't$$$$$^", Scope::WholeText}, // 31
    {u"^they$they$$$$$^'^re$re$$$$$^", u"^they're$they're$$$$$^", Scope::WholeText}, // 32
    {u"^we$we$$$$$^'^re$re$$$$$^", u"^we're$we're$$$$$^", Scope::WholeText}, // 33
    {u"^there$there$$$$$^'^re$re$$$$$^", u"^there're$there're$$$$$^", Scope::WholeText}, // 34
    {u"^you$you$$$$$^'^ll$ll$$$$$^", u"^you'll$you'll$$$$$^", Scope::WholeText}, // 35
    {u"^you$you$$$$$^'^ve$ve$$$$$^", u"^you've$you've$$$$$^", Scope::WholeText}, // 36
    {u"^you$you$$$$$^'^d$d$$$$$^", u"^you'd$you'd$$$$$^", Scope::WholeText}, // 37
    {u"^we$we$$$$$^'^ve$ve$$$$$^", u"^we've$we've$$$$$^", Scope::WholeText}, // 38
    {u"^we$we$$$$$^'^ll$ll$$$$$^", u"^we'll$we'll$$$$$^", Scope::WholeText}, // 39
    {u"^we$we$$$$$^'^d$d$$$$$^", u"^we'd$we'd$$$$$^", Scope::WholeText}, // 40
    {u"^needn$needn$$$$$^'^t$t$$$$$^", u"^needn't$needn't$$$$$^", Scope::WholeText}, // 41
    {u"^shouldn$shouldn$$$$$^'^t$t$$$$$^", u"^shouldn't$shouldn't$$$$$^", Scope::WholeText}, // 42
    {u"^he$he$$$$$^'^ll$ll$$$$$^", u"^he'll$he'll$$$$$^", Scope::WholeText}, // 43
    {u"^she$she$$$$$^'^ll$ll$$$$$^", u"^she'll$she'll$$$$$^", Scope::WholeText}, // 44
    {u"^it$it$$$$$^'^ll$ll$$$$$^", u"^it'll$it'll$$$$$^", Scope::WholeText}, // 45
    {u"^they$they$$$$$^'^ll$ll$$$$$^", u"^they'll$they'll$$$$$^", Scope::WholeText}, // 46
    {u"^couldn$couldn$$$$$^'^t$t$$$$$^", u"^couldn't$couldn't$$$$$^", Scope::WholeText}, // 47
    {u"^let$let$$$$$^'^s$s$$$$$^", u"^let's$let's$$$$$^", Scope::WholeText}, // 48
    {u"^who$who$$$$$^'^s$s$$$$$^", u"^who's$who's$$$$$^", Scope::WholeText}, // 49
    {u"^researchers$researchers$$$$$^", u"^researchers$researcher$$$$$^", Scope::WholeText}, // 50
    {u"^pictures$PICTURES$$$$$^", u"^pictures$picture$$$$$^", Scope::WholeText}, // 51
    {u"^families$familie$$$$$^", u"^families$family$$$$$^", Scope::WholeText}, // 52
    {u"^OPENS$OPENS$$$$$^", u"^opens$open$$$$$^", Scope::WholeText}, // 53
    {u"^ltaly$ltaly$$$$$^", u"^Italy$Italy$$$$$^", Scope::WholeText}, // 54
    {u"^lsland$lsland$$$$$^", u"^island$island$$$$$^", Scope::WholeText}, // 55
    {u"^goin$goin$$$$$^'^", u"^going$going$$$$$^", Scope::WholeText}, // 56
    {u"^Lifebelts$lifebelts$$$$$^", u"^Lifebelts$lifebelt$$$$$^", Scope::WholeText}, // 57
    {u"^coworkers$coworkers$$$$$^", u"^coworkers$coworker$$$$$^", Scope::WholeText}, // 58
    {u"^nothin$nothin$$$$$^'^", u"^nothing$nothing$$$$$^", Scope::WholeText}, // 59
    {u"^playin$playin$$$$$^'^", u"^playing$playing$$$$$^", Scope::WholeText}, // 60
    {u"^herbivores$herbivores$$$$$^", u"^herbivores$herbivore$$$$$^", Scope::WholeText}, // 61
    {u"^kidding$kid$$$$$^", u"^kidding$kidding$$$$$^", Scope::WholeText}, // 62
    {u"^Isn$isn$$$$$^'^t$t$$$$$^", u"^Isn't$isn't$$$$$^", Scope::WholeText}, // 63
    {u"^I$I$$$$$^'^ve$ve$$$$$^", u"^I've$I've$$$$$^", Scope::WholeText}, // 64
    {u"^Haven$haven$$$$$^'^t$t$$$$$^", u"^Haven't$haven't$$$$$^", Scope::WholeText}, // 65
    {u"^Hadn$Hadn$$$$$^'^t$t$$$$$^", u"^Hadn't$hadn't$$$$$^", Scope::WholeText}, // 66
    {u"^I$I$$$$$^'^ll$ll$$$$$^", u"^I'll$I'll$$$$$^", Scope::WholeText}, // 67
    {u"^I$I$$$$$^'^d$d$$$$$^", u"^I'd$I'd$$$$$^", Scope::WholeText}, // 68
    {u"^Wouldn$Wouldn$$$$$^'^t$t$$$$$^", u"^Wouldn't$wouldn't$$$$$^", Scope::WholeText}, // 69
    {u"^I$I$$$$$^'^m$m$$$$$^", u"^I'm$I'm$$$$$^", Scope::WholeText}, // 70
    {u"^Wasn$Wasn$$$$$^'^t$t$$$$$^", u"^Wasn't$wasn't$$$$$^", Scope::WholeText}, // 71
    {u"^Weren$Weren$$$$$^'^t$t$$$$$^", u"^Weren't$weren't$$$$$^", Scope::WholeText}, // 72
    {u"^Didn$Didn$$$$$^'^t$t$$$$$^", u"^Didn't$didn't$$$$$^", Scope::WholeText}, // 73
    {u"^Doesn$Desn$$$$$^'^t$t$$$$$^", u"^Doesn't$doesn't$$$$$^", Scope::WholeText}, // 74
    {u"^You$you$$$$$^'^re$re$$$$$^", u"^You're$you're$$$$$^", Scope::WholeText}, // 75
    {u"^Aren$Aren$$$$$^'^t$t$$$$$^", u"^Aren't$aren't$$$$$^", Scope::WholeText}, // 76
    {u"^Mustn$Mustn$$$$$^'^t$t$$$$$^", u"^Mustn't$mustn't$$$$$^", Scope::WholeText}, // 77
    {u"^Don$don$$$$$^'^t$t$$$$$^", u"^Don't$don't$$$$$^", Scope::WholeText}, // 78
    {u"^Can$can$$$$$^'^t$t$$$$$^", u"^Can't$can't$$$$$^", Scope::WholeText}, // 79
    {u"^They$they$$$$$^'^re$re$$$$$^", u"^They're$they're$$$$$^", Scope::WholeText}, // 80
    {u"^We$we$$$$$^'^re$re$$$$$^", u"^We're$we're$$$$$^", Scope::WholeText}, // 81
    {u"^There$there$$$$$^'^re$re$$$$$^", u"^There're$there're$$$$$^", Scope::WholeText}, // 82
    {u"^You$you$$$$$^'^ll$ll$$$$$^", u"^You'll$you'll$$$$$^", Scope::WholeText}, // 83
    {u"^You$you$$$$$^'^ve$ve$$$$$^", u"^You've$you've$$$$$^", Scope::WholeText}, // 84
    {u"^You$you$$$$$^'^d$d$$$$$^", u"^You'd$you'd$$$$$^", Scope::WholeText}, // 85
    {u"^We$we$$$$$^'^ve$ve$$$$$^", u"^We've$we've$$$$$^", Scope::WholeText}, // 86
    {u"^We$we$$$$$^'^ll$ll$$$$$^", u"^We'll$we'll$$$$$^", Scope::WholeText}, // 87
    {u"^We$we$$$$$^'^d$d$$$$$^", u"^We'd$we'd$$$$$^", Scope::WholeText}, // 88
    {u"^Needn$Needn$$$$$^'^t$t$$$$$^", u"^Needn't$needn't$$$$$^", Scope::WholeText}, // 89
    {u"^Shouldn$Shouldn$$$$$^'^t$t$$$$$^", u"^Shouldn't$shouldn't$$$$$^", Scope::WholeText}, // 90
    {u"^He$he$$$$$^'^ll$ll$$$$$^", u"^He'll$he'll$$$$$^", Scope::WholeText}, // 91
    {u"^She$she$$$$$^'^ll$ll$$$$$^", u"^She'll$she'll$$$$$^", Scope::WholeText}, // 92
    {u"^It$it$$$$$^'^ll$ll$$$$$^", u"^It'll$it'll$$$$$^", Scope::WholeText}, // 93
    {u"^They$they$$$$$^'^ll$ll$$$$$^", u"^They'll$they'll$$$$$^", Scope::WholeText}, // 94
    {u"^Couldn$Couldn$$$$$^'^t$t$$$$$^", u"^Couldn't$couldn't$$$$$^", Scope::WholeText}, // 95
    {u"^Let$let$$$$$^'^s$s$$$$$^", u"^Let's$let's$$$$$^", Scope::WholeText}, // 96
    {u"^Who$who$$$$$^'^s$s$$$$$^", u"^Who's$who's$$$$$^", Scope::WholeText}, // 97
    {u"^Researchers$researchers$$$$$^", u"^Researchers$researcher$$$$$^", Scope::WholeText}, // 98
    {u"^Pictures$PICTURES$$$$$^", u"^Pictures$picture$$$$$^", Scope::WholeText}, // 99
    {u"^Families$familie$$$$$^", u"^Families$family$$$$$^", Scope::WholeText}, // 100
    {u"^opens$OPENS$$$$$^", u"^opens$open$$$$$^", Scope::WholeText}, // 101
    {u"^Ltaly$ltaly$$$$$^", u"^Italy$Italy$$$$$^", Scope::WholeText}, // 102
    {u"^Lsland$lsland$$$$$^", u"^island$island$$$$$^", Scope::WholeText}, // 103
    {u"^Goin$goin$$$$$^'^", u"^Going$going$$$$$^", Scope::WholeText}, // 104
    {u"^lifebelts$lifebelts$$$$$^", u"^lifebelts$lifebelt$$$$$^", Scope::WholeText}, // 105
    {u"^Coworkers$coworkers$$$$$^", u"^Coworkers$coworker$$$$$^", Scope::WholeText}, // 106
    {u"^Nothin$nothin$$$$$^'^", u"^Nothing$nothing$$$$$^", Scope::WholeText}, // 107
    {u"^Playin$playin$$$$$^'^", u"^Playing$playing$$$$$^", Scope::WholeText}, // 108
    {u"^Herbivores$herbivores$$$$$^", u"^Herbivores$herbivore$$$$$^", Scope::WholeText}, // 109
    {u"^Kidding$kid$$$$$^", u"^Kidding$kidding$$$$$^", Scope::WholeText}, // 110
    {u"^windows$WINDOWS$^", u"^windows$window$^", Scope::WholeText}, // 111
    {u"^windows$WINDOWS$◆", u"^windows$window$◆", Scope::WholeText}, // 112
    {u"^Isn$Isn$$$$$^'^t$t$$$$$^", u"^Isn't$isn't$$$$$^", Scope::WholeText}, // 113
    {u"^Doesn$Doesn$$$$$^'^t$t$$$$$^", u"^Doesn't$doesn't$$$$$^", Scope::WholeText}, // 114
}};

// One rule over field 1 of every record. Every search is bounded by the end of the text,
// the record or the field, so a record without "#", a field without its framing "^" or
// a text without a closing "*" ends the loop instead of running past it.
QString applyToEnglishFields(const QString &text, const Rule &rule)
{
    qsizetype start = text.indexOf(Star);
    if (start < 0)
        return text; // no record at all
    QString out;
    out.reserve(text.size());
    out += QStringView(text).left(start + 1);
    for (;;) {
        const qsizetype next = text.indexOf(Star, start + 1);
        if (next < 0) {
            out += QStringView(text).mid(start + 1); // an unclosed tail is not a record
            break;
        }
        const QStringView record = QStringView(text).mid(start + 1, next - start - 1);
        qsizetype fieldEnd = record.indexOf(Hash);
        if (fieldEnd < 0)
            fieldEnd = record.size();
        QString english = record.left(fieldEnd).toString();
        english.replace(rule.find.toString(), rule.replace.toString());
        out += english;
        out += record.mid(fieldEnd);
        out += Star;
        start = next;
    }
    return out;
}

// Which rules can meet the text at all. Every piece of a find text that lies between two
// of its "^" is a whole token of any text it matches (the text between two "^" there), so
// a rule whose whole tokens are not all in the text cannot change it. Most lessons meet
// few rules: the others are passed over without a search through the whole text.
class RuleFilter
{
public:
    RuleFilter()
    {
        m_tokensOf.resize(Table.size());
        for (std::size_t r = 0; r < Table.size(); ++r) {
            const QStringView find = Table[r].find;
            qsizetype open = find.indexOf(u'^');
            while (open >= 0) {
                const qsizetype close = find.indexOf(u'^', open + 1);
                if (close < 0)
                    break;
                const QStringView token = find.mid(open + 1, close - open - 1);
                auto it = m_index.constFind(token);
                if (it == m_index.cend())
                    it = m_index.insert(token, int(m_index.size()));
                m_tokensOf[r].push_back(*it);
                if (token.size() >= qsizetype(m_lengths.size()))
                    m_lengths.resize(token.size() + 1, false);
                m_lengths[token.size()] = true;
                open = close;
            }
        }
    }

    // Which whole tokens of the rules `text` holds, by their numbers.
    std::vector<bool> scan(QStringView text) const
    {
        std::vector<bool> present(m_index.size(), false);
        qsizetype open = text.indexOf(u'^');
        while (open >= 0) {
            const qsizetype close = text.indexOf(u'^', open + 1);
            if (close < 0)
                break;
            const qsizetype length = close - open - 1;
            if (length < qsizetype(m_lengths.size()) && m_lengths[length]) {
                const auto it = m_index.constFind(text.mid(open + 1, length));
                if (it != m_index.cend())
                    present[*it] = true;
            }
            open = close;
        }
        return present;
    }

    // False when rule `r` cannot match `text`, whose tokens `present` are. A rule without
    // whole tokens is told by a search for its find text.
    bool mayMatch(std::size_t r, QStringView text, const std::vector<bool> &present) const
    {
        if (m_tokensOf[r].empty())
            return text.contains(Table[r].find);
        for (int token : m_tokensOf[r])
            if (!present[token])
                return false;
        return true;
    }

private:
    QHash<QStringView, int> m_index;           // each whole token of the rules, numbered
    std::vector<std::vector<int>> m_tokensOf;  // by rule
    std::vector<bool> m_lengths;               // the lengths those tokens have
};

} // namespace

std::span<const Rule> rules()
{
    return Table;
}

QString apply(const QString &lessonText)
{
    // No find or replace text holds "#" or "*", so a match never crosses a field or a
    // record and the records keep their places through every rule.
    static const RuleFilter filter;
    QString text = lessonText;
    std::vector<bool> present = filter.scan(text);
    for (std::size_t r = 0; r < Table.size(); ++r) {
        const Rule &rule = Table[r];
        if (!filter.mayMatch(r, text, present))
            continue;
        text = applyRule(std::move(text), rule);
        present = filter.scan(text); // what the rule made is there for the rules after it
    }
    return text;
}

QString applyRule(QString text, const Rule &rule)
{
    if (rule.scope == Scope::EnglishField)
        return applyToEnglishFields(text, rule);
    return text.replace(rule.find.toString(), rule.replace.toString());
}

} // namespace TokenTable
