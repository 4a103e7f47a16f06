// Words: the lesson word list's procedures as the other components call them.
#include "wordlist/word_list.h"
#include "words/words.h"

WordList &Words::wordList()
{
    if (!m_wordList)
        m_wordList = std::make_unique<WordList>(m_main);
    return *m_wordList;
}

void Words::LoadWordList()
{
    wordList().LoadWordList();
}

void Words::SetWordTop()
{
    wordList().SetWordTop();
}

void Words::ListMode()
{
    wordList().ListMode();
}

void Words::WordInLesson()
{
    wordList().WordInLesson();
}
