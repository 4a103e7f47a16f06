// FreeSpelling: the next masked slot, the sentence-complete prompt and the test-mode score
// of the sentence and the lesson.
#include "exercises/free_spelling.h"

#include "app/form1.h"
#include "exercises/dictation_prompts.h"
#include "exercises/exercise_scores.h"
#include "exercises/exercises.h"
#include "exercises/word_order_rules.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_view.h"
#include "lesson/sentence_show.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "platform/effect_sound.h"
#include "platform/number_text.h"
#include "platform/program_folder.h"
#include "playback/playback.h"
#include "playback/repeat_loop.h"
#include "scores/scores.h"
#include "window/panel_mouse.h"
#include "window/window_chrome.h"
#include "words/words.h"

#include <QAction>
#include <QTextEdit>

namespace {

QString lastSenAction(Form1 &main)
{
    const QAction *next = main.form2().AutoNextLesson;
    return next && next->isChecked() ? QStringLiteral("进入下一课") : QStringLiteral("返回首句");
}

bool moreSentences(Form1 &main)
{
    const QWidget *next = main.playback().loop().SenNextCommand();
    return next && next->isEnabled();
}

} // namespace

void FreeSpelling::FindNextBack()
{
    Exercises &ex = main.exercises();
    watchSlots();

    // 1. The first masked slot, or one past the last.
    const int n = slotCount();
    int k = 1;
    while (k <= n && !isMasked(k))
        ++k;
    ex.BackWordIndex = k;

    // 2. The marker under it and the tip over it.
    placeMarker(k, 15, true);
    SetBackXY();

    // 3. No masked slot left: the sentence is complete.
    if (k > n) {
        QWidget &prompt = main.Picture7(2);
        prompt.show();
        prompt.raise();
        QWidget &strip = main.Picture7(27);
        StudyPanels &panels = main.lesson().panels();
        strip.move(strip.x(), panels.SenModePicture->y() + main.Picture7(3).y() + tw(900));
        QLabel &suffix = main.Label1(156);
        suffix.setText(DictationPrompts::rewriteSuffix(main.Label1(153).text()));
        const bool more = moreSentences(main);
        main.Label1(64).setText(DictationPrompts::completion(DictationPrompts::Panel::FreeSpelling,
                                                             ex.FinishPromptMode, !more, lastSenAction(main))
                                + suffix.text());
        BackResults();
        QLabel &text = main.Label1(64);
        text.adjustSize();
        prompt.resize(text.width() + tw(260), text.height() + tw(60));
    }

    // 4. The input starts afresh.
    if (m_box)
        m_box->clear();
    ex.BackFillCount = 0;
    main.lesson().show().LastBack.clear();
    ex.wnt = 0;
    BackIndexChosen = false;
    BackCaption();
    main.Picture7(6).hide();
    main.chrome().mouse().WordCardHold() = false;
    main.Picture7(24).hide();
    SetBackNo();
    ex.WordCueVisible = false;
    ex.SetCueStart();
}

void FreeSpelling::BackResults()
{
    // A sentence is scored in its own panel only, in test mode, and once.
    if (main.mode() != StudyMode::FreeSentenceSpelling || !testMenuChecked() || !main.S4.isEmpty())
        return;
    Exercises &ex = main.exercises();
    StudyPanels &panels = main.lesson().panels();
    QLabel &prompt = main.Label1(64);
    const QLabel *fraction = panels.label(QStringLiteral("SenFractionLabel"));
    const QString scoreText = fraction ? fraction->text() : QStringLiteral("0");
    const double score = NumberText::val(scoreText);
    QWidget &strip = main.Picture7(27);
    const auto placeStrip = [&] {
        main.Picture7(2).show();
        strip.move(strip.x(), panels.SenModePicture->y() + main.Picture7(3).y() + tw(900));
    };

    if (score < ex.SetFraction) {
        prompt.setText(QStringLiteral("您的本句得分为") + scoreText + QStringLiteral("分，低于设定的过关分数")
                       + NumberText::str(ex.SetFraction) + QStringLiteral("分，您未能过关，请按空格键重做当前句子"));
        placeStrip();
        EffectSound::shared().play(ProgramPath(u"\\SETTING\\Sound\\SenWrong.wav").path());
        return;
    }

    // The pass is stored in the sentence's record (field 5 the note box, field 6 the score).
    main.S4 = scoreText;
    if (QLabel *shownScore = panels.ScoreLabel) {
        shownScore->setText(NumberText::str(score));
        shownScore->adjustSize();
        if (panels.DoneBadge) {
            panels.DoneBadge->move(shownScore->x() + shownScore->width() + tw(60), panels.DoneBadge->y());
            panels.DoneBadge->show();
        }
    }
    // The record keeps everything but its note and score; in the key-sentence view the
    // shown record is the whole lesson's by its index.
    const QString note = panels.SenNoteText() ? panels.SenNoteText()->toPlainText() : QString();
    main.BasicLabel.setRecord(main.f, WordOrderRules::scoredRecord(main.BasicLabel.record(main.f), note, main.S4));
    main.SaveData();

    // The lesson score over all stored scores.
    LessonOpener &opener = main.lesson().opener();
    opener.recountDictation();
    const bool allScored = opener.WriteCountLabel == main.SenCountLabel;
    main.chrome().SetPassCountPos();

    if (!allScored) {
        prompt.setText(moreSentences(main)
                           ? QStringLiteral("您的本句得分为") + scoreText + QStringLiteral("分，您已完成本句听写，请按空格键进入下一句")
                           : QStringLiteral("您的本句得分为") + scoreText
                                 + QStringLiteral("分，您已完成本句听写，当前句为最后一句，按空格键可以") + lastSenAction(main));
        placeStrip();
        return;
    }
    prompt.setText(QStringLiteral("您的本句得分为") + scoreText
                   + QStringLiteral("分，恭喜您已完成本课听写，如需重新测试请点击“再次测试”或按Ctrl键"));
    placeStrip();
    // The score goes into the history first, so the table opened next shows it.
    main.scores().wd2();
    if (!main.scores().ExamBarVisible)
        main.scores().ShowResults();
    ExerciseScores::appendSpaceCloses(main);
    ex.WriteTestEnd();
}
