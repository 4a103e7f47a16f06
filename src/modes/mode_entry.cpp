// ModeSwitch: the entry steps of sentence fill-in and word browse on the current word.
#include "modes/mode_switch.h"

#include "app/form1.h"
#include "exercises/exercises.h"
#include "modes/form2.h"
#include "words/words.h"

#include <QAction>

void Form2::IntoWordMode()
{
    modeSwitch().IntoWordMode();
}

void Form2::IntoRecord()
{
    modeSwitch().IntoRecord();
}

void ModeSwitch::IntoWordMode()
{
    const Exercises &ex = main.exercises();
    Words &words = main.words();
    words.lookUpToken(ex.WordTextIndex - ex.SenBaseIndex);
    if (QAction *read = main.form2().CurrentWordRead; read && read->isChecked())
        words.ReadWord();
}

void ModeSwitch::IntoRecord()
{
    Words &words = main.words();
    words.SpellBoxNewWord();
    main.form2().SetFoc();
    const Exercises &ex = main.exercises();
    words.lookUpToken(ex.WordTextIndex - ex.SenBaseIndex);
    words.ReadWord();
    main.Timer25(38).setEnabled(true); // the word's dictionary entry
}
