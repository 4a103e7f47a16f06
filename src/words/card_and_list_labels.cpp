// Words: the word card's and the word list's labels as the dictionary edits read them.
#include "words/words.h"

#include "wordcard/word_picture_form.h"
#include "lesson/lesson_rows.h"
#include "wordlist/word_list.h"

#include <QLabel>

QString Words::WordCardLabel1(int index) const
{
    if (!cardLoaded() || !m_card)
        return {};
    const QLabel *label = m_card->Label1.at(index);
    return label ? label->text() : QString();
}

QLabel *Words::WordEnglishLabel(int i)
{
    return wordList().WordEnglishLabel.at(i);
}

QLabel *Words::WordPronLabel(int i)
{
    return wordList().WordPronLabel.at(i);
}

QLabel *Words::WordChineseLabel(int i)
{
    return wordList().WordChineseLabel.at(i);
}

int Words::WordEnglishLabelCount()
{
    // The template, label 0, counts as one; rows of a longer list before are not in use.
    return wordList().WordListCount + 1;
}
