// The whole-word and next-letter fills of the word-order dictation: the letters go into
// the typing box, so its change check judges them as typed letters; a fill on a complete
// word accepts it, and after the sentence's end a fill goes on to the next sentence.
#include "exercises/exercises.h"

#include "app/form1.h"
#include "exercises/hint_box.h"
#include "exercises/word_order_dictation.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "platform/effect_sound.h"
#include "platform/image_button.h"
#include "platform/notice_box.h"
#include "platform/program_folder.h"
#include "playback/playback.h"
#include "playback/repeat_loop.h"
#include "words/words.h"

#include <QLabel>
#include <QLineEdit>

namespace {

// After the sentence's end: the next sentence, or the lesson-end step at the last.
bool sentenceDone(Form1 &main)
{
    if (main.Picture7(5).isHidden())
        return false;
    RepeatLoop &loop = main.playback().loop();
    if (loop.SenNextCommand() && loop.SenNextCommand()->isEnabled())
        loop.SenNextCommand_Click();
    else
        loop.SenBegainCommand_Click();
    return true;
}

} // namespace

void Exercises::WordFill()
{
    if (sentenceDone(m_main))
        return;
    QLineEdit &box = *m_main.lesson().panels().WriteWordText();
    WordOrderDictation &dictation = wordOrder();
    const QString word = dictation.currentWord();
    if (box.text() == word) {
        m_main.words().WordCardShown = false;
        WritWordNext();
        return;
    }
    box.setText(word); // the change check runs on the filled word
    box.end(false);
    dictation.WriteFillNum += 1;
    // The continue prompt beside the word after the first fill, in the first two starts.
    QWidget &prompt = m_main.Picture7(38);
    const QLabel *label = m_main.lesson().panels().WriteWordLabel.at(WriteWordIndex);
    if (dictation.WriteFillNum == 1 && m_main.StartCount < 3 && label) {
        const QWidget &icon = m_main.Picture7(37);
        const int centre = label->y() + label->height() / 2;
        prompt.move(icon.x() + icon.width() + m_main.tw(30 * m_main.DpiRatio),
                    centre - prompt.height() / 2 - m_main.tw(15 * m_main.DpiRatio));
    } else {
        prompt.move(prompt.x(), m_main.tw(-988));
    }
}

void Exercises::LetterFill()
{
    if (sentenceDone(m_main))
        return;
    if (WriteTestMode == 1) {
        NoticeBox::open(&m_main, QStringLiteral("测试模式下请使用键盘进行输入"));
        return;
    }
    QLineEdit &box = *m_main.lesson().panels().WriteWordText();
    WordOrderDictation &dictation = wordOrder();
    const QString word = dictation.currentWord();
    const QString typed = box.text();
    if (typed.compare(word, Qt::CaseInsensitive) == 0
        || typed.compare(dictation.currentHeadword(), Qt::CaseInsensitive) == 0) {
        WriteCommand6Enabled = true;
        m_main.lesson().panels().button(QStringLiteral("WriteCommand(6)")).setEnabled(true);
        box.clear();
        WriteFillCount = 0;
        WriteWordAdvance();
        EffectSound::shared().play(ProgramPath(u"\\SETTING\\Sound\\WordRight.wav").path());
        dictation.WriteFillNum += 1;
        WordCueVisible = false;
        m_main.words().WordCardShown = false;
        return;
    }
    // Only the fill's own letters count: typed letters give way to the word's first.
    WriteFillCount += 1;
    box.setText(word.left(WriteFillCount));
    m_main.form2().SetFoc();
    box.end(false);
}
