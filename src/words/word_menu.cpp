// Words: the word card's menu "单词菜单", worded for the card's word and its sentence
// before it pops up, and the word menus' switches into word browse and sentence fill-in.
#include "words/words.h"

#include "app/form1.h"
#include "data/sentence_record.h"
#include "data/study_mode.h"
#include "exercises/exercises.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "playback/deferred_timers.h"
#include "playback/playback.h"
#include "video/video.h"

#include <QAction>
#include <QCursor>
#include <QLabel>
#include <QMenu>

namespace {

QColor textColour(const QLabel &label)
{
    return label.palette().color(QPalette::WindowText);
}

} // namespace

void Words::WordMoreSet()
{
    Form1 &main = m_main;
    Form2 &menus = main.form2();
    const int f = main.f;
    const bool key = f >= 1 && f <= main.BasicLabel.count()
                     && SentenceRecord::isKeySentence(main.BasicLabel.record(f));
    if (menus.WordSetSen)
        menus.WordSetSen->setText(key ? QStringLiteral("取消当前句为重点句") : QStringLiteral("将当前句设为重点句"));

    // The word is a new word while its label is not in its array's plain colour.
    bool plain = true;
    StudyPanels &panels = main.lesson().panels();
    const int slot = CurrentWriteIndex;
    if (main.mode() == StudyMode::FullText) {
        LessonRows &r = main.lesson().opener().rows();
        const RowLabel *word = r.AllWordTextLabel.at(main.playback().deferred().AllCurrentWord);
        const RowLabel *model = r.AllWordTextLabel.at(0);
        plain = !word || !model || word->foreColor() == model->foreColor();
    } else {
        const QLabel *word = panels.SenWordLabel.at(slot);
        const QLabel *model = panels.SenWordLabel.at(0);
        plain = !word || !model || textColour(*word) == textColour(*model);
    }
    menus.WordAction(1).setText(plain ? QStringLiteral("将该单词设为生词") : QStringLiteral("取消该单词为生词"));

    const QLabel *sentenceWord = panels.SenWordLabel.at(slot);
    const QString surface = sentenceWord ? sentenceWord->text() : QString();
    if (menus.CutThisWord)
        menus.CutThisWord->setVisible(surface.contains(u'-') || surface.contains(u' '));

    WebWordItemsSet();
    if (menus.WordMenu)
        menus.WordMenu->popup(QCursor::pos());
}

void Words::WordModeEntry(WordMenuEntry entry)
{
    Form1 &main = m_main;
    DeferredActions &steps = main.playback().deferred();
    const bool fromCard = entry == WordMenuEntry::CardToBrowse || entry == WordMenuEntry::CardToFillIn;
    const bool browse = entry == WordMenuEntry::CardToBrowse || entry == WordMenuEntry::ListToBrowse;

    // The card can be over full-screen video or the mini window; both are left first.
    if (fromCard) {
        steps.leaveFullScreen();
        steps.leaveMiniMode();
    }
    if (const QAction *read = main.form2().CurrentWordRead; read && read->isChecked())
        ReadWord();
    steps.enterMode(browse ? StudyMode::WordBrowse : StudyMode::SentenceFillIn);
    if (entry == WordMenuEntry::ListToBrowse)
        main.form2().IntoRecord();
    else if (entry == WordMenuEntry::ListToFillIn)
        main.form2().IntoWordMode();

    if (browse)
        steps.browseHint();
    else
        steps.fillInHint();
    main.Picture7(49).hide();

    if (fromCard)
        main.video().sck();
    if (entry == WordMenuEntry::CardToBrowse)
        main.Timer25(38).setEnabled(true); // the word's dictionary entry, 10 ms later
    if (browse)
        steps.browseSubMode();
}
