// WrittenMarks: the text between a sentence's words and what of it is still to be typed.
#include "exercises/written_marks.h"

#include "data/record_fields.h"
#include "data/sentence_record.h"
#include "lesson/sentence_split.h"

#include <algorithm>
#include <utility>

namespace WrittenMarks {

namespace {

bool isBlank(QChar c)
{
    return c == u' ';
}

} // namespace

QString after(QStringView record, int word)
{
    const QStringList tokens = SentenceSplit::tokens(RecordFields::field(record, SentenceRecord::English));
    QString printed;
    for (qsizetype i = std::max(word, 0); i < tokens.size(); ++i) {
        const QString caption = SentenceSplit::tokenCaption(tokens.at(i));
        if (SentenceSplit::isWord(caption))
            break;
        printed += caption;
    }
    return printed;
}

bool isOwnMark(QChar c, QStringView printed)
{
    return !isBlank(c) && printed.startsWith(c);
}

void Gap::wordEndedBy(QChar ender)
{
    if (m_rest.startsWith(ender)) {
        m_rest.remove(0, 1);
    } else if (isBlank(ender)) {
        const qsizetype blank = m_rest.indexOf(u' ');
        m_rest = blank < 0 ? QString() : m_rest.mid(blank + 1);
    } else {
        m_rest.clear(); // another mark than the sentence's: only the blank after it may follow
    }
    m_blankAfterMark = !isBlank(ender);
}

bool Gap::opensNext(QChar c) const
{
    return m_rest.isEmpty() && m_next.startsWith(c);
}

bool Gap::leftBySentenceBefore(QChar c) const
{
    return m_sentenceBefore && !opensNext(c) && (m_rest.startsWith(c) || (isBlank(c) && m_blankAfterMark));
}

bool Gap::swallow(QStringView typed)
{
    if (typed.isEmpty())
        return false;
    const QChar c = typed.front();
    if (typed.size() == 1 && opensNext(c)) {
        // The sentence that ended is typed to its end; the next one's opening goes on.
        m_rest = std::exchange(m_next, QString());
        m_sentenceBefore = false;
    }
    if (typed.size() == 1 && m_rest.startsWith(c)) {
        m_rest.remove(0, 1);
        m_blankAfterMark = !isBlank(c);
        return true;
    }
    if (typed.size() == 1 && isBlank(c) && m_blankAfterMark) {
        // The marks still to come were left out; the blank after the mark is the word's.
        // It passes over them to the end of their sentence at most: the next sentence's
        // opening is still to be typed.
        const qsizetype blank = m_rest.indexOf(u' ');
        m_rest = blank < 0 ? QString() : m_rest.mid(blank + 1);
        m_blankAfterMark = false;
        return true;
    }
    *this = Gap();
    return false;
}

} // namespace WrittenMarks
