// Notes: marking and unmarking the current sentence as a key sentence.
#include "notes/notes.h"

#include "app/form1.h"
#include "data/sentence_record.h"
#include "data/slot_names.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "modes/form2.h"

#include <QAction>

void Notes::SetAllKeySen()
{
    Form1 &main = m_main;
    const int f = main.f;
    // Only with Ctrl held, and only over the whole lesson: the record shown is then the
    // lesson's own record f.
    if (ShowLessonMode != 0 || !main.AllSetWord || f < 1 || f > main.BasicLabel.count())
        return;
    const QString record = main.BasicLabel.record(f);
    const bool key = !SentenceRecord::isKeySentence(record);
    const QString changed = key ? SentenceRecord::withKeyMark(record) : SentenceRecord::withoutKeyMark(record);
    main.BasicLabel.setRecord(f, changed);

    // The word labels of sentence f: after the closing label of sentence f - 1, up to its own.
    LessonOpener &opener = main.lesson().opener();
    LessonRows &r = opener.rows();
    const QString display = main.Slots.TM(Slot::KeySentenceDisplay);
    const QColor back = display == u"0" || display == u"2" ? opener.fullTextBackColor() : opener.senColor();
    int sentence = 1;
    for (int k = 1; k <= opener.AllWordCount && sentence <= f; ++k) {
        RowLabel &label = r.AllWordTextLabel(k);
        const bool closing = label.caption().startsWith(u'#');
        if (sentence == f) {
            if (closing) {
                const qsizetype hash = changed.indexOf(u'#');
                label.setCaption(hash < 0 ? QStringLiteral("#") : changed.mid(hash));
            } else {
                if (key)
                    label.setBackColor(back);
                label.setOpaque(key);
            }
        }
        if (closing)
            ++sentence;
    }
    r.KeyImage(f).setVisible(key && main.form2().KeySenMode(0).isChecked());
    opener.IconImage(28).setVisible(key);
    main.SaveData();
}
