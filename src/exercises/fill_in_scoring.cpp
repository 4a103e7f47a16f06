// FillIn: the results box of test mode, the verdict of each new word in its token, the
// lesson score in the study list and the exam's step on to the listening translation.
#include "exercises/fill_in.h"

#include "app/form1.h"
#include "data/sentence_record.h"
#include "data/slot_names.h"
#include "data/study_list_record.h"
#include "exercises/exercise_scores.h"
#include "exercises/exercises.h"
#include "exercises/fill_in_rules.h"
#include "exercises/word_test_notice.h"
#include "lesson/lesson_counters.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/menu_array.h"
#include "modes/mode_switch.h"
#include "modes/mode_tabs.h"
#include "platform/box_caption.h"
#include "platform/caption_fit.h"
#include "platform/number_text.h"
#include "playback/playback.h"
#include "playback/repeat_loop.h"
#include "scores/scores.h"
#include "words/words.h"

#include <QAction>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

// The rows of the results box: caption and the label that holds the value (twips).
struct ResultRow
{
    const char16_t *caption;
    int label;
    int top;
};

constexpr ResultRow ResultRows[] = {
    {u"当前单词：", 219, 30},  {u"已写单词：", 314, 330}, {u"写对数量：", 310, 630},
    {u"正确率：", 312, 930},   {u"拼写进度：", 299, 1230},
};

// The exam's step on from the fill-in to the listening translation.
void toListenTranslate(Form1 &m)
{
    ModeSwitch &modes = m.form2().modeSwitch();
    m.setMode(StudyMode::ListeningRecall);
    modes.ModeSelect();
    modes.tabs().moveMarker(StudyMode::ListeningRecall);
    Form2 &menus = m.form2();
    menus.ClickModeNum(0).setChecked(false);
    menus.ClickModeNum(1).setChecked(false);
    menus.ClickModeNum(2).setChecked(true);
    m.Slots.setTM(Slot::RecallVariant, u"2"_s);
    if (menus.CueWordPlay)
        menus.CueWordPlay->setVisible(false);
    if (menus.SetReadInt)
        menus.SetReadInt->setVisible(false);
    if (QWidget *panel = m.lesson().panels().control(u"SoundChineseModePicture"_s))
        panel->show();
    menus.CurrentClickMode(2).setVisible(true);
    if (QWidget *b = m.lesson().panels().control(u"ClickWordModeCommand(4)"_s))
        b->hide();
    m.exercises().ClickText();
    m.playback().WordSoundStop();
    m.playback().loop().SenFrist();
}

} // namespace

void FillIn::makeResultsBox()
{
    QWidget &box = main.Picture7(72);
    box.setParent(m_panel);
    box.resize(tw(5200), tw(1900));
    for (const ResultRow &row : ResultRows) {
        QLabel *caption = boxCaption(QString::fromUtf16(row.caption), box);
        caption->move(0, tw(row.top));
        caption->adjustSize();
        QLabel &value = main.Label1(row.label);
        value.setParent(&box);
        value.move(tw(1200), tw(row.top));
        if (value.text().isEmpty())
            value.setText(row.label == 219 ? FillInRules::NotSpelled.toString() : row.label == 312 ? u"-"_s : u"0"_s);
        value.adjustSize();
        value.show();
    }
    // The words completed by typing since start, at the box's right.
    QLabel &typed = main.Label1(298);
    typed.setParent(&box);
    typed.setText(QString::number(TypedWordCount));
    typed.move(tw(4300), tw(30));
    typed.adjustSize();
    typed.show();
    QLabel &progress = main.Label1(299);
    if (progress.text() == u"0"_s)
        progress.setText(u"0 / 0"_s);
    progress.adjustSize();
    // The progress bar: the track and the bar inside it.
    QWidget &track = main.Picture7(76);
    track.setParent(&box);
    track.setGeometry(tw(2700), tw(1260), tw(1500), tw(150));
    track.setStyleSheet(u"background: #dde3ec;"_s);
    track.show();
    QWidget &bar = main.Picture7(77);
    bar.setParent(&track);
    bar.setGeometry(-tw(1500), 0, tw(1500), tw(150));
    bar.setStyleSheet(u"background: #3d7bd9;"_s);
    bar.show();
    QLabel &pass = main.Label1(303);
    pass.setParent(&box);
    if (pass.text().isEmpty())
        pass.setText(u"[第1遍]"_s);
    pass.move(tw(4300), tw(1230));
    pass.adjustSize();
    pass.show();
    CaptionFit::follow(pass); // the window's font is chosen after the lesson has opened
    LessonOpener &opener = main.lesson().opener();
    for (int icon : {60, 34}) {
        QLabel &image = opener.IconImage(icon);
        image.setParent(&box);
        image.setText(u"✔"_s);
        image.setStyleSheet(u"color: #1a7f37;"_s);
        image.setFont(box.font()); // with a style sheet it would take the unscaled application font
        image.adjustSize();
        image.hide();
    }
    QLabel &again = main.Label1(262);
    again.setParent(&box);
    again.setText(u"再次测试"_s);
    again.setAccessibleName(again.text()); // drawn as a link (LinkLabels)
    again.move(tw(4300), tw(1530));
    again.adjustSize();
    again.hide();
    CaptionFit::follow(again);
    // The notices of a word that is not tested and of a lesson without new words, at the
    // restart link's top while it is hidden.
    WordTestNotice::make(main.Picture7(75), box, {new QLabel(u"提示：当前单词非测试词，请点击“下一词”开始测试"_s)});
    QWidget &noNewWords = main.Picture7(100);
    WordTestNotice::makeNoNewWords(noNewWords, box, main.Label1(426));
    noNewWords.move(0, again.y());
    box.resize(box.width(), tw(2150));
    box.setVisible(testMode());
}

void FillIn::showResultsStatus()
{
    Words &words = main.words();
    const QString status = FillInRules::spellingStatus(main.BasicLabel.record(main.f), fillTokenIndex());
    QLabel &label = main.Label1(219);
    label.setText(status.isEmpty() || words.bmf.isEmpty() ? FillInRules::NotSpelled.toString() : status);
    label.adjustSize();
    // The notice of a word that is not tested: at the restart link's top while the link is
    // hidden, below it at 1860 twips while it shows; as large as its text.
    QWidget &notice = main.Picture7(75);
    WordTestNotice::fit(notice);
    const QLabel &again = main.Label1(262);
    notice.move(notice.x(), again.isHidden() ? again.y() : tw(1860));
    // The notice of a lesson without new words stands in its place while it shows.
    notice.setVisible(words.bmf.isEmpty() && main.Picture7(100).isHidden());
    QLabel &tick = main.lesson().opener().IconImage(60);
    tick.setVisible(status == FillInRules::RightStatus);
    tick.move(label.x() + label.width() + tw(15), label.y());
    placeResultsBox();
}

void FillIn::placeResultsBox()
{
    if (main.mode() != StudyMode::SentenceFillIn)
        return;
    const QLabel &meaning = *m_lines[1];
    const bool notice = promptShown() || !main.Picture7(59).isHidden();
    QWidget &box = main.Picture7(72);
    box.move(box.x(), meaning.y() + meaning.height() + tw(notice ? 620 : 180));
}

void FillIn::CurrentWordSave()
{
    QLabel &status = main.Label1(219);
    if (status.text() != FillInRules::NotSpelled)
        return; // judged in this pass already: the first verdict stands
    Exercises &ex = main.exercises();
    Words &words = main.words();
    const QStringView verdict = ex.FillHintUsed ? FillInRules::MissStatus : FillInRules::RightStatus;
    QString record = main.BasicLabel.record(main.f);
    if (!FillInRules::writeSpellingStatus(record, fillTokenIndex(), verdict))
        return;
    // The shown record is its whole-lesson record: the key-sentence view writes through.
    main.BasicLabel.setRecord(main.f, record);
    status.setText(verdict.toString());
    status.adjustSize();
    QLabel &right = main.Label1(310);
    QLabel &judged = main.Label1(314);
    if (verdict == FillInRules::RightStatus) {
        QLabel &tick = main.lesson().opener().IconImage(60);
        tick.move(status.x() + status.width() + tw(15), status.y());
        tick.show();
        right.setText(QString::number(NumberText::valInt(right.text()) + 1));
        right.adjustSize();
    }
    judged.setText(QString::number(NumberText::valInt(judged.text()) + 1));
    judged.adjustSize();
    main.SaveData();

    const int rightCount = NumberText::valInt(right.text());
    const int judgedCount = NumberText::valInt(judged.text());
    const int total = words.WordCountLabel;
    const LessonCounters::Score score{rightCount, judgedCount, total};
    if (rightCount != 0 && judgedCount != 0) {
        main.Label1(312).setText(score.accuracy());
        main.Label1(312).adjustSize();
    }
    QLabel &progress = main.Label1(299);
    progress.setText(score.progress());
    progress.adjustSize();
    QWidget &track = main.Picture7(76);
    QWidget &bar = main.Picture7(77);
    int left = 0;
    if (score.fillLeft(track.width(), bar.width(), &left))
        bar.move(left, bar.y());
    QLabel &pass = main.Label1(303);
    pass.adjustSize(); // its caption came with the lesson, perhaps in another font
    pass.move(progress.x() + progress.width() + tw(105), pass.y());
    QLabel &passIcon = main.lesson().opener().IconImage(34);
    passIcon.move(pass.x() + pass.width() + tw(30), pass.y());

    if (total != judgedCount) {
        passIcon.hide();
        main.Label1(262).hide();
        return;
    }
    // The last new word of the lesson is judged: the pass is complete.
    passIcon.show();
    main.Label1(262).show();
    main.Timer25(45).setEnabled(true);
    const QString lessonScore = FillInRules::lessonScore(rightCount, judgedCount);
    NewWordLesson = lessonScore;
    Form2 &menus = main.form2();
    if (main.scores().ExamBarVisible && menus.ReadAfterWrite)
        menus.ReadAfterWrite->setChecked(false);
    Form1 &m = main;
    ExerciseScores::finishPass(main, StudyListRecord::ScoredExercise::FillIn, lessonScore, // Form25.wd3
                               u"句子填空"_s, u"听译练习"_s, 0.1, [&m] { toListenTranslate(m); }, true);
}

// ---- a new pass --------------------------------------------------------------------------

void Scores::WordReturn()
{
    // The spelling statuses go from every word token of the lesson, and only from there: a
    // note or a Chinese line that holds the same words stays. Outside an exam the lesson
    // opens again at its first new word.
    Form1 &main = m_main;
    QLabel &pass = main.Label1(303);
    const bool reopened = ExerciseScores::newPass(main, StudyListRecord::ScoredExercise::FillIn, pass, [](const QString &record) {
        return SentenceRecord::withoutTokenMarks(record, SentenceRecord::SpellingStatus,
                                                 {FillInRules::MissStatus, FillInRules::RightStatus});
    }, ExerciseScores::PassStart::FirstNewWord);
    if (!reopened) { // the opening lays the panel out itself
        QLabel &icon = main.lesson().opener().IconImage(34);
        icon.move(pass.x() + pass.width() + main.tw(60 * main.DpiRatio), icon.y());
    }
}
