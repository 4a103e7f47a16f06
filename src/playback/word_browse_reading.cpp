// DeferredActions: the word-browse reading sequence (word repeat, sentence repeat), the
// deferred word readings and the hover reading of the lesson word list.
#include "playback/deferred_timers.h"

#include "app/form1.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "platform/program_folder.h"
#include "playback/deferred_widgets.h"
#include "playback/playback.h"
#include "speech/speech.h"
#include "wordlist/word_list.h"
#include "words/words.h"

#include <QAction>
#include <QLabel>

void DeferredActions::wordRepeat()
{
    Words &words = main.words();
    PlayStateNum += 1;
    if (PlayStateNum < words.WordReadCount) {
        words.ReadWord();
        return;
    }
    main.NoteReadSen = true;
    PlayStateNum = 0;
    const bool noSentence = main.form2().RecordModeReadSet(0).isChecked(); // "不朗读"
    if (!noSentence) {
        main.playback().PickReadSen = true;
        main.playback().SenPlayCommand_Click();
        if (words.WordAutoMode) {
            // The meaning, the dictionary box and the translation as "浏览模式" shows
            // them from the start ("点出词义" has them covered until now).
            QLabel &meaning = main.Label1(144);
            setForeColor(meaning, Qt::black);
            meaning.setText(words.WordChineseText);
            meaning.adjustSize();
            words.RichTextBox5Visible = true;
            main.Picture7(62).show();
            if (QLabel *translation = main.lesson().panels().VoiceChineseTextLabel())
                translation->show();
            main.Label1(151).hide();
        }
        return;
    }
    if (!words.SelectModePictureVisible && words.WordAutoMode) {
        if (words.Command1Enabled)
            words.Command1_Click();
        else
            words.Command6_Click();
        words.WordView();
    }
}

void DeferredActions::sentenceRepeat()
{
    Playback &playback = main.playback();
    if (playback.CurrentReadCount < playback.RecordReadCount) {
        playback.VoiceSetPosition();
        playback.VoicePlay();
        playback.ReadTimer.setEnabled(true);
        playback.loop().CloseTimer();
        return;
    }
    if (main.Slots.TM(Slot::ChineseReadOut) == QStringLiteral("0"))
        main.words().WordNextSen();
    else
        main.speech().Form16_Command1_Click();
}

void DeferredActions::readWordLater()
{
    main.words().ReadWord();
}

void DeferredActions::hoverReading()
{
    Words &words = main.words();
    words.WordInLesson();
    words.ReadWord();
    // A missing picture leaves the icon as it is; the word is read all the same.
    HoverIconRow = words.WordRowIndex;
    WordReadIcon = ProgramFolder::path(u"\\Bitmap\\Read_1.gif");
    words.wordList().showReadIcon(HoverIconRow, true);
    main.Timer25(13).setEnabled(true);
}

void DeferredActions::hoverIconBack()
{
    WordReadIcon = ProgramFolder::path(u"\\Bitmap\\Read_0.gif");
    main.words().wordList().showReadIcon(HoverIconRow, false);
}
