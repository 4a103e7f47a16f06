// WordOrderDictation: the word step, the sentence end and its test-mode score, and the
// completion prompt.
#include "exercises/word_order_dictation.h"
#include "exercises/choice_listen.h"
#include "exercises/choice_meaning.h"
#include "exercises/fill_in.h"
#include "exercises/free_spelling.h"
#include "exercises/ordering.h"

#include "app/form1.h"
#include "data/record_fields.h"
#include "data/sentence_record.h"
#include "data/slot_names.h"
#include "exercises/exercise_scores.h"
#include "exercises/exercises.h"
#include "exercises/hint_box.h"
#include "exercises/tip_place.h"
#include "exercises/typing_box_size.h"
#include "exercises/word_order_rules.h"
#include "lesson/lesson_counters.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_view.h"
#include "lesson/sentence_show.h"
#include "lesson/sentence_split.h"
#include "lesson/study_panels.h"
#include "library/book_library.h"
#include "modes/form2.h"
#include "modes/hint_keys.h"
#include "platform/effect_sound.h"
#include "platform/image_button.h"
#include "platform/number_text.h"
#include "platform/program_folder.h"
#include "playback/deferred_timers.h"
#include "playback/deferred_widgets.h"
#include "playback/playback.h"
#include "playback/repeat_loop.h"
#include "scores/scores.h"
#include "window/panel_mouse.h"
#include "window/window_chrome.h"
#include "words/words.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <utility>

WordOrderDictation::WordOrderDictation(Form1 &main)
    : main(main)
{
}

void WordOrderDictation::playEffect(const char16_t *relative)
{
    EffectSound::shared().play(ProgramPath(relative).path());
}

void WordOrderDictation::popupMenu(QMenu *menu)
{
    if (menu)
        menu->popup(QCursor::pos());
}

// The procedures of the panel as the rest of the window calls them.
Exercises::Exercises(Form1 &main)
    : m_main(main)
{
    // Each exercise makes its controls with its panel.
    StudyPanels &panels = main.lesson().panels();
    panels.onBuild(StudyMode::SentenceFillIn, [this] { fillIn(); });
    panels.onBuild(StudyMode::FreeSentenceSpelling, [this] { freeSpelling().setUp(); });
    panels.onBuild(StudyMode::Ordering, [this] { ordering().setUp(); });
    panels.onBuild(StudyMode::ListeningRecall, [this] { listenChoice().setUp(); });
    panels.onBuild(StudyMode::WordBrowse, [this] { meaningChoice().setUp(); });
}

Exercises::~Exercises() = default;

WordOrderDictation &Exercises::wordOrder()
{
    // Its controls are its panel's: reaching it makes the panel and brings it up to date.
    m_main.lesson().panels().ready(StudyMode::WordOrderDictation);
    if (!m_wordOrder)
        m_wordOrder = std::make_unique<WordOrderDictation>(m_main);
    return *m_wordOrder;
}

void Exercises::WriteWordAdvance() { wordOrder().WriteWordAdvance(); }
void Exercises::SetWritePicture() { wordOrder().SetWritePicture(); }
void Exercises::SetShowEnglish() { wordOrder().SetShowEnglish(); }
void Exercises::WriteCueMode() { wordOrder().WriteCueMode(); }
void Exercises::ReturnWrite() { wordOrder().ReturnWrite(); }
void Exercises::WriteToRest() { wordOrder().WriteToRest(); }
void Exercises::WritWordBack() { wordOrder().WritWordBack(); }
void Exercises::WritWordNext() { wordOrder().WritWordNext(); }

QLineEdit *WordOrderDictation::box() const
{
    return main.lesson().panels().WriteWordText();
}

void WordOrderDictation::placeLevelTip()
{
    QWidget *tip = main.words().Form26;
    QLineEdit *typing = box();
    if (!tip || !typing)
        return;
    // Just above the typing box, from its left. The box's first slots stand under the
    // panel's top line, whose labels the tip would cover: it moves right past the study
    // count, and left of the position counter.
    StudyPanels &p = main.lesson().panels();
    const QLabel *position = main.Label1.at(71);
    // From where the typed text starts: the box itself may reach left of its word.
    const QPoint start(typing->x() + TypingBoxSize::textLeft(*typing) * !typing->hasFrame(), typing->y());
    const QRect place = TipPlace::clearOf(
        QRect(start + QPoint(p.px(15), -tip->height()), tip->size()),
        {p.label(StudyMode::WordOrderDictation, QStringLiteral("StudyCount")),
         position && position->parentWidget() == typing->parentWidget() ? position : nullptr},
        p.px(60));
    const QPoint at = typing->parentWidget()->mapTo(&main, place.topLeft());
    tip->move(tip->isWindow() ? main.mapToGlobal(at) : at);
}

void WordOrderDictation::showLevelTip()
{
    if (QLineEdit *typing = box(); typing && typing->isVisible())
        placeLevelTip();
    // With no box there is nothing for it to stand beside: over the finished sentence it
    // would name a word no longer typed.
    main.exercises().Form26Shown = boxOnWord() && main.Slots.TM(Slot::DictationWordLevel) == QLatin1String("1");
}

bool WordOrderDictation::boxOnWord() const
{
    const QLineEdit *typing = box();
    return typing && !typing->isHidden();
}

QLabel *WordOrderDictation::score() const
{
    return main.lesson().panels().label(QStringLiteral("SenFractionLabel"));
}

ImageButton &WordOrderDictation::button(int index) const
{
    return main.lesson().panels().button(QStringLiteral("WriteCommand(%1)").arg(index));
}

void WordOrderDictation::setFillEnabled(bool enabled)
{
    button(5).setEnabled(enabled);
    main.exercises().WriteCommand5Enabled = enabled;
}

void WordOrderDictation::setBackEnabled(bool enabled)
{
    button(6).setEnabled(enabled);
    main.exercises().WriteCommand6Enabled = enabled;
}

bool WordOrderDictation::hasNext() const
{
    // The next-sentence button's own state: disabled at the last sentence of the order.
    const QWidget *next = main.playback().loop().SenNextCommand();
    return next && !next->testAttribute(Qt::WA_ForceDisabled);
}

int WordOrderDictation::SenBlankCount() const
{
    return main.form2().hints().SenSlotCount();
}

bool WordOrderDictation::isSlot(int i) const
{
    const QLabel *label = main.lesson().panels().WriteWordLabel.at(i);
    return label && SentenceSplit::isWord(label->text());
}

bool WordOrderDictation::isHiddenSlot(int i) const
{
    const QFrame *line = main.lesson().panels().WriteWordLine.at(i);
    return line && !line->isHidden();
}

int WordOrderDictation::firstSlot() const
{
    for (int i = 1; i <= main.lesson().show().SenWordCount; ++i)
        if (isSlot(i))
            return i;
    return 0;
}

QString WordOrderDictation::currentWord() const
{
    return deferredCaption(main.lesson().panels().WriteWordLabel, main.exercises().WriteWordIndex);
}

QString WordOrderDictation::currentHeadword() const
{
    // The token's second field; a token without one has its surface as headword.
    const int i = main.exercises().WriteWordIndex;
    const QStringList tokens =
        SentenceSplit::tokens(RecordFields::field(main.BasicLabel.record(main.f), SentenceRecord::English));
    if (i < 1 || i > tokens.size())
        return QString();
    const QString headword = tokens.at(i - 1).section(u'$', 1, 1);
    return headword.isEmpty() ? currentWord() : headword;
}

void WordOrderDictation::hideWord(int i)
{
    StudyPanels &p = main.lesson().panels();
    if (QLabel *label = p.WriteWordLabel.at(i)) {
        const QColor area = p.AllWordTextPicture ? backColor(*p.AllWordTextPicture) : QColor(Qt::white);
        setForeColor(*label, area);
        setBackColor(*label, area);
    }
    p.WriteWordLine(i).show();
}

void WordOrderDictation::revealWord(int i)
{
    StudyPanels &p = main.lesson().panels();
    if (QLabel *label = p.WriteWordLabel.at(i))
        setForeColor(*label, Qt::black);
    if (QFrame *line = p.WriteWordLine.at(i))
        line->hide();
}

void WordOrderDictation::placeBox(int i)
{
    StudyPanels &p = main.lesson().panels();
    const QLabel *label = p.WriteWordLabel.at(i);
    if (!label)
        return;
    // As wide as the word, never narrower than a letter, as high as its font needs.
    TypingBoxSize::placeOver(*box(), label->geometry(), TypingBoxSize::leastWidth(main));
    box()->raise();
}

void WordOrderDictation::placeBoxOnWord()
{
    QLineEdit *typing = box();
    const QLabel *label = main.lesson().panels().WriteWordLabel.at(main.exercises().WriteWordIndex);
    if (!typing || !label)
        return;
    const int typed = typing->text().isEmpty() ? 0 : TypingBoxSize::width(*typing, typing->text());
    TypingBoxSize::placeOver(*typing, label->geometry(), std::max(TypingBoxSize::leastWidth(main), typed));
}

void WordOrderDictation::WriteWordAdvance(QChar ender)
{
    Exercises &ex = main.exercises();
    StudyPanels &p = main.lesson().panels();
    const bool own = main.mode() == StudyMode::WordOrderDictation;

    // Ready for the next word. The hint box, its letters count and the card's hold are the
    // window's, shared with the other panels: a catch-up of this panel (the sentence shown
    // again for it alone, when it is reached from another mode) leaves them as the learner
    // left them there.
    const bool window = p.fillsWindow();
    // What the sentence prints after the word just completed (before its first word at a
    // sentence's start) may be typed as written into the next word's box; the word's end
    // takes its share now, while the gap is still this sentence's.
    m_gap = WrittenMarks::Gap(WrittenMarks::after(main.BasicLabel.record(main.f), ex.WriteWordIndex));
    if (!ender.isNull())
        m_gap.wordEndedBy(ender);
    main.Picture7(5).hide();
    main.Picture7(38).hide();
    if (window)
        main.chrome().mouse().WordCardHold() = false;
    main.Picture7(34).hide();
    main.Picture7(37).hide();
    main.exercises().WordDoneCount = 0;
    if (window) {
        ex.wnt = 0;
        ex.WordCueWidth = p.px(1935);
        ex.SetOrderWidth();
        ex.SetCueStart();
    }

    // The word just completed is written; the box goes to the next blank.
    const int count = main.lesson().show().SenWordCount;
    if (ex.WriteWordIndex > 0)
        revealWord(ex.WriteWordIndex);
    int next = 0;
    for (int i = ex.WriteWordIndex + 1; i <= count; ++i)
        if (isHiddenSlot(i)) {
            next = i;
            break;
        }
    if (next > 0) {
        box()->hide();
        if (window)
            ex.Form26Shown = false;
        placeBox(next);
        box()->show();
        ex.WriteWordIndex = next;
        if (own) {
            main.Timer25(48).setEnabled(true);
            showLevelTip();
            main.form2().SetFoc();
        }
    }
    if (QWidget *answer = p.control(QStringLiteral("Text1(2)")))
        answer->setGeometry(box()->geometry());

    // Only the panel's own mode ends a sentence that still had blanks; any mode ends one
    // that has none.
    if (next == 0 && (own || SenBlankCount() == 0))
        sentenceEnd();
    tailSteps();
}

void WordOrderDictation::tailSteps()
{
    Exercises &ex = main.exercises();
    DeferredActions &deferred = main.playback().deferred();
    const bool own = main.mode() == StudyMode::WordOrderDictation;
    if (own && !box()->isHidden())
        main.form2().SetFoc();
    if (main.Picture7(5).isHidden() && !deferred.WordStepHeld)
        ex.Timer20.setEnabled(true);
    if (own) {
        deferred.CueWordIndex = ex.WriteWordIndex;
        Words &words = main.words();
        words.setCurrentWord(ex.WriteWordIndex, currentHeadword());
        words.TokenHeadword = words.CurrentWord;
    }
    const int count = main.lesson().show().SenWordCount;
    if (!main.Picture7(5).isHidden() && ex.WriteWordIndex == count && count > 0)
        revealWord(count);
    const bool show4 = ex.WriteTestMode == 1 || !button(5).isOwnEnabled();
    button(4).setVisible(show4);
    ex.WriteCommand4Shown = show4;
}

void WordOrderDictation::sentenceEnd()
{
    Exercises &ex = main.exercises();
    StudyPanels &p = main.lesson().panels();
    const bool own = main.mode() == StudyMode::WordOrderDictation;
    const bool window = p.fillsWindow();
    box()->hide();
    if (window)
        ex.Form26Shown = false;
    setFillEnabled(false);
    SetWritePicture();
    showPrompt();
    for (int n : {38, 34, 37, 33})
        main.Picture7(n).hide();
    if (window)
        main.chrome().mouse().WordCardHold() = false;
    // The sentence end is the panel's: another mode keeps its focus and hears nothing.
    if (!own)
        return;
    p.WriteWordModePicture->setFocus();
    playEffect(u"\\SETTING\\Sound\\SenDone.wav");

    if (ex.WriteTestMode != 1)
        return;
    if (main.S4.isEmpty()) {
        scoreSentence();
        return;
    }
    // Scored before: on at once. A sentence without blanks shown again as the last of the
    // order would end again without end, so it waits there; the step runs after the
    // sentence show that ended it has finished.
    RepeatLoop &loop = main.playback().loop();
    if (SenBlankCount() == 0) {
        if (hasNext())
            QTimer::singleShot(0, this, [this, f = main.f] {
                if (main.f == f && main.mode() == StudyMode::WordOrderDictation && !main.Picture7(5).isHidden())
                    main.playback().loop().SenNextCommand_Click();
            });
        return;
    }
    // What the sentence still prints after its last word goes on into the next sentence's
    // first box, before what that sentence prints before its first word.
    WrittenMarks::Gap ended = std::exchange(m_gap, WrittenMarks::Gap());
    loop.SenNextCommand_Click();
    ended.thenSentence(m_gap.rest());
    m_gap = ended;
}

void WordOrderDictation::showPrompt()
{
    StudyPanels &p = main.lesson().panels();
    QLabel &text = main.Label1(72);
    text.adjustSize();
    QWidget &prompt = main.Picture7(5);
    // As tall as its text and its margins: the panel has no design height of its own.
    prompt.resize(text.width() + p.px(180), text.height() + p.px(120));
    text.move(p.px(90), (prompt.height() - text.height()) / 2);
    text.show();
    prompt.show();
    prompt.raise();
    QWidget &strip = main.Picture7(27);
    strip.move(strip.x(), p.SenModePicture->y() + prompt.y() + prompt.height() + p.px(90));
}

void WordOrderDictation::scoreSentence()
{
    Exercises &ex = main.exercises();
    StudyPanels &p = main.lesson().panels();
    const QString s = NumberText::str(NumberText::val(score()->text()));
    if (NumberText::val(s) < ex.SetFraction) {
        main.Label1(72).setText(WordOrderRules::failedPrompt(s, NumberText::str(ex.SetFraction)));
        showPrompt();
        playEffect(u"\\SETTING\\Sound\\SenWrong.wav");
        return;
    }

    main.S4 = score()->text();
    p.ScoreLabel->setText(NumberText::str(NumberText::val(main.S4)));
    p.ScoreLabel->adjustSize();
    p.DoneBadge->move(p.ScoreLabel->x() + p.ScoreLabel->width() + p.px(60), p.DoneBadge->y());
    p.DoneBadge->show();
    // The record keeps everything but its note and score; in the key-sentence view the
    // shown record is the whole lesson's by its index.
    main.BasicLabel.setRecord(main.f, WordOrderRules::scoredRecord(main.BasicLabel.record(main.f),
                                                                   p.SenNoteText()->toPlainText().trimmed(), main.S4));
    main.SaveData();
    main.lesson().opener().recountDictation();

    LessonOpener &opener = main.lesson().opener();
    const bool lessonDone = opener.WriteCountLabel == main.SenCountLabel;
    if (!lessonDone) {
        main.Label1(72).setText(hasNext() ? WordOrderRules::passedPrompt(s)
                                        : WordOrderRules::passedLastPrompt(s, main.bookLibrary().SenEndText));
        showPrompt();
        return;
    }
    main.Label1(72).setText(WordOrderRules::lessonDonePrompt(s));
    showPrompt();
    // The score goes into the history first, so the table opened next shows it.
    Scores &scores = main.scores();
    scores.wd2();
    if (!scores.ExamBarVisible)
        scores.ShowResults();
    ExerciseScores::appendSpaceCloses(main);
    ex.WriteTestEnd();
}

void WordOrderDictation::SetWritePicture()
{
    SetWritePicture(main.Label1(89).text() != QLatin1String("*"));
}

void WordOrderDictation::SetWritePicture(bool mistakes)
{
    StudyPanels &p = main.lesson().panels();
    main.Label1(90).setText(mistakes ? QStringLiteral("，按W键重写错词") : QString());
    const bool next = hasNext();
    QString &lastSenAction = main.bookLibrary().SenEndText; // LastSenAction
    if (!next)
        lastSenAction = main.form2().AutoNextLesson && main.form2().AutoNextLesson->isChecked()
                            ? QStringLiteral("进入下一课")
                            : QStringLiteral("返回首句");
    QLabel &text = main.Label1(72);
    text.setText(WordOrderRules::completionPrompt(main.exercises().FinishPromptMode, next, lastSenAction, mistakes));
    text.adjustSize();
    QWidget &prompt = main.Picture7(5);
    prompt.resize(text.width() + p.px(180), prompt.height());
}

void WordOrderDictation::SetShowEnglish()
{
    // The two scored panels share the hint count and the sentence score.
    StudyPanels &p = main.lesson().panels();
    if (QLabel *count = p.label(QStringLiteral("WordCueCountLabel")))
        count->setText(NumberText::str(NumberText::val(count->text()) + 1));
    QLabel *label = p.label(QStringLiteral("SenFractionLabel"));
    if (!label)
        return;
    const int charged = WordOrderRules::charged(int(NumberText::val(label->text())),
                                                WordOrderRules::sentenceHintPenalty(SenBlankCount()));
    label->setText(NumberText::str(charged));
}
