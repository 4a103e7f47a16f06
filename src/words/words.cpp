// Words: the current sentence's tokens and the word read-out request.
#include "words/words.h"

#include "app/form1.h"
#include "data/record_fields.h"
#include "data/sentence_record.h"
#include "lesson/sentence_split.h"
#include "playback/deferred_timers.h"
#include "playback/playback.h"

void Words::LoadWordToken()
{
    // Token LoadTokenIndex (from 1) of sentence f: headword and new-word mark are its
    // second and third "$" fields. A number of no token leaves both empty. The status
    // labels of the word panels come with word study.
    TokenHeadword.clear();
    bmf.clear();
    const QStringList tokens =
        SentenceSplit::tokens(RecordFields::field(m_main.BasicLabel.record(m_main.f), SentenceRecord::English));
    if (LoadTokenIndex < 1 || LoadTokenIndex > tokens.size())
        return;
    const QString &token = tokens.at(LoadTokenIndex - 1);
    TokenHeadword = token.section(u'$', 1, 1);
    bmf = token.section(u'$', 2, 2);
}

void Words::setCurrentWord(int k, const QString &headword)
{
    m_currentWriteIndex = k;
    LoadTokenIndex = k;
    LoadWordToken();
    m_currentWord = headword.isEmpty() ? TokenHeadword : headword;
}

void Words::setCurrentWord(const QString &word)
{
    m_currentWord = word;
}

void Words::lookUpToken(int k)
{
    setCurrentWord(k);
    FindCurrentWord();
}

void Words::ReadWord()
{
    // A word held for a press-and-hold switch stays silent in word browse and fill-in.
    const StudyMode mode = m_main.mode();
    if ((mode == StudyMode::WordBrowse || mode == StudyMode::SentenceFillIn) && m_main.playback().deferred().ski)
        return;
    m_main.Timer25(6).setEnabled(true);
}
