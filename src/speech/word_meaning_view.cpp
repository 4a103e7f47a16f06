// Speech: the meaning display of word browse's views (WordChineseSet).
#include "speech/speech.h"

#include "app/form1.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/menu_array.h"
#include "playback/deferred_widgets.h"
#include "words/words.h"

#include <QAction>
#include <QLabel>

void Speech::WordChineseSet()
{
    Form1 &main = m_main;
    Form2 &menus = main.form2();
    Words &words = main.words();
    // The dictionary box's state stands without word browse's panel; the panel takes the
    // view when it catches up.
    const bool shown = menus.WordLate(0).isChecked();
    if (shown || menus.WordLate(1).isChecked())
        words.RichTextBox5Visible = shown;
    if (!main.lesson().panels().fills(StudyMode::WordBrowse))
        return;
    QLabel &meaning = main.Label1(144);
    QLabel &placeholder = main.Label1(151);
    QLabel *translation = main.lesson().panels().VoiceChineseTextLabel();
    if (menus.WordLate(0).isChecked()) {
        setForeColor(meaning, Qt::black);
        meaning.setCursor(Qt::ArrowCursor);
        meaning.setText(words.WordChineseText);
        main.Picture7(62).show();
        if (translation) {
            translation->setCursor(Qt::ArrowCursor);
            translation->show();
        }
        placeholder.hide();
    } else if (menus.WordLate(1).isChecked()) {
        // The mask is drawn in the cover colour of hidden texts: there, but unreadable
        // until a click on it uncovers the meaning.
        setForeColor(meaning, backColor(main.Label1(221)));
        meaning.setCursor(Qt::PointingHandCursor);
        meaning.setText(words.MeaningMask);
        if (translation) {
            translation->setCursor(Qt::PointingHandCursor);
            translation->hide();
        }
        placeholder.show();
        main.Picture7(62).hide();
    }
}
