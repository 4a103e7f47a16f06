// Words: a phrase part of the word card read aloud from its \Word\ sound, else by the voice.
#include "app/form1.h"
#include "playback/playback.h"
#include "speech/speech.h"
#include "wordcard/word_picture_form.h"
#include "words/words.h"

#include <QLabel>

void Words::partRead(int wordLabel)
{
    const QString word = wordCard().Label1(wordLabel).text();
    // A part that cannot name a file inside the program folder has no sound and is spoken.
    Playback &play = m_main.playback();
    if (play.playWordFile(word))
        return;
    play.voiceForWord();
    m_main.speech().WordPart(word);
}
