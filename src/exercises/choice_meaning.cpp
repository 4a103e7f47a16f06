// MeaningChoice: options, answer, counters and score of the meaning choice.
#include "exercises/choice_meaning.h"

#include "app/form1.h"
#include "data/sentence_record.h"
#include "data/slot_names.h"
#include "data/study_list_record.h"
#include "exercises/choice_option_rows.h"
#include "exercises/choice_rules.h"
#include "exercises/exercise_scores.h"
#include "exercises/exercises.h"
#include "exercises/word_test_notice.h"
#include "lesson/lesson_counters.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/menu_array.h"
#include "modes/mode_switch.h"
#include "modes/mode_tabs.h"
#include "platform/notice_box.h"
#include "platform/number_text.h"
#include "platform/pointer_box.h"
#include "platform/program_folder.h"
#include "playback/deferred_widgets.h"
#include "scores/scores.h"
#include "words/words.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>

namespace {

const char *const OptionProperty = "meaningOption";

// The choice status of token k of a sentence record: its fifth "$" subfield.
QString tokenStatus(const QString &record, int k)
{
    const QString tokens = record.section(u'#', 0, 0);
    return tokens.section(u'^', k, k).section(u'$', 4, 4);
}

} // namespace

MeaningChoice::MeaningChoice(Form1 &main)
    : main(main)
{
}

MeaningChoice::~MeaningChoice() = default;

int MeaningChoice::tw(double twips) const
{
    return main.tw(twips * main.DpiRatio);
}

QWidget &MeaningChoice::panel() const
{
    return main.Picture7(78);
}

QWidget &MeaningChoice::SelectModePicture()
{
    setUp();
    return panel();
}

QLabel &MeaningChoice::Label5(int k)
{
    setUp();
    return ChoiceOptionRows::at(panel(), QStringLiteral("Label5"), k);
}

QLabel &MeaningChoice::Image4(int k)
{
    setUp();
    return ChoiceOptionRows::at(panel(), QStringLiteral("Image4"), k);
}

void MeaningChoice::setUp()
{
    if (m_setUp)
        return;
    m_setUp = true;
    QWidget &area = panel();
    if (QWidget *browse = main.lesson().panels().VoiceModePicture) {
        area.setParent(browse);
        area.setGeometry(0, tw(1800), browse->width(), tw(3600));
    }
    area.installEventFilter(this);
    ChoiceOptionRows::make(main, area, QStringLiteral("Label5"), QStringLiteral("Image4"), OptionProperty, this);
    LessonOpener &icons = main.lesson().opener();
    // The completion mark keeps what the lesson opening made of it.
    const bool completeShown = !icons.IconImage(62).isHidden();
    for (int n : {61, 62, 63, 71}) {
        QLabel &icon = icons.IconImage(n);
        icon.setParent(&area);
        icon.setText(n == 71 ? QStringLiteral("✘") : QStringLiteral("✔"));
        icon.adjustSize();
        icon.hide();
    }
    QWidget &bubble = main.Picture7(81);
    bubble.setParent(&area);
    bubble.setStyleSheet(QStringLiteral("#Picture7\\(81\\) { border: 1px solid #b35900; background: #fffbe6; }"));
    bubble.setAttribute(Qt::WA_StyledBackground);
    QLabel &message = main.Label1(321);
    message.setParent(&bubble);
    message.move(tw(90), tw(45));
    message.show();
    bubble.resize(tw(3000), tw(360));
    bubble.hide();
    // The counters under the options, each after its heading.
    auto *stats = new QWidget(&area);
    stats->setObjectName(QStringLiteral("SelectStatistics"));
    stats->setGeometry(tw(390), tw(1700), tw(8200), tw(750));
    // A press on its blank space or a heading goes on to the panel behind (a plain widget
    // passes it up); the pass counter and the other figures keep theirs. Made transparent
    // for the mouse, the box would hide them all from the pointer. A move over any of its
    // parts, the figures and the bar included, is a move over the box, which passes it on:
    // the panel's hover steps run over the whole box.
    PointerBox::install(*stats);
    icons.IconImage(62).setVisible(completeShown);
    ChoiceOptionRows::placeStatistics(main, *stats, statistics(), 0);
    // The tick of a right answer stands beside the status, in its row.
    icons.IconImage(61).setParent(stats);
    stats->show();
    QLabel &again = main.Label1(330);
    again.setParent(&area);
    again.setText(QStringLiteral("再次测试"));
    again.setAccessibleName(again.text());
    again.setCursor(Qt::PointingHandCursor);
    again.move(tw(390), tw(2450));
    again.adjustSize();
    // The notice of a lesson without new words, where the notice of a word that is not
    // tested stands.
    QWidget &noNewWords = main.Picture7(99);
    WordTestNotice::makeNoNewWords(noNewWords, area, main.Label1(423));
    noNewWords.move(again.pos());
}

ChoiceOptionRows::Statistics MeaningChoice::statistics()
{
    return {u"单词", 327, 339, 340, 329, 334, 322, &main.Picture7(79), &main.Picture7(80),
            &main.lesson().opener().IconImage(62), 105, 30};
}

void MeaningChoice::SetSelectOptions()
{
    setUp();
    Words &words = main.words();
    const ChoiceRules::MeaningOptions options = ChoiceRules::meaningOptions(words.WordData, words.TokenHeadword);
    for (int k = 1; k <= 4; ++k) {
        QLabel &option = Label5(k);
        const QString text = k == 1 ? options.right : options.wrong.value(k - 2);
        option.setText(text);
        option.setAccessibleName(text);
        option.setFrameShape(QFrame::NoFrame);
        setForeColor(option, Qt::black);
        option.adjustSize();
        // Fewer candidates than options: the options that exist, the rest hidden.
        option.setVisible(k == 1 || !text.isEmpty());
        Image4(k).setVisible(k == 1 || !text.isEmpty());
    }
    ChoiceOptionRows::placeRows(main, panel(), QStringLiteral("Label5"), QStringLiteral("Image4"), 30, 0);
    LessonOpener &icons = main.lesson().opener();
    for (int n : {63, 71})
        icons.IconImage(n).hide();
    main.Picture7(81).hide();
    // The answer key is the same look-up's meaning.
    main.Label1(144).setText(options.right);
    const QString status = tokenStatus(main.BasicLabel.record(main.f), words.CurrentWriteIndex);
    main.Label1(329).setText(status.isEmpty() ? QString::fromUtf16(ChoiceRules::Untested) : status);
    icons.IconImage(61).setVisible(status == QStringView(ChoiceRules::MeaningRight));
    // The counters as the lesson opening or the last answer wrote them, each whole.
    ChoiceOptionRows::fitStatistics(main, statistics(), main.lesson().opener().WordCountLabel);
    placeStatusMark();
}

void MeaningChoice::placeStatusMark()
{
    // The tick of a right answer beside the status it confirms.
    const QLabel &status = main.Label1(329);
    QLabel &tick = main.lesson().opener().IconImage(61);
    tick.move(status.x() + status.width() + tw(15), status.y() + (status.height() - tick.height()) / 2);
}

void MeaningChoice::showMark(QLabel &mark, const QLabel &beside, bool atRightEdge)
{
    mark.move(beside.x() + beside.width() + (atRightEdge ? 0 : tw(30)), beside.y() + (main.WinOrder != 0 ? tw(45) : 0));
    mark.raise();
}

void MeaningChoice::fitBubble()
{
    QLabel &message = main.Label1(321);
    message.adjustSize();
    message.setAccessibleName(message.text());
    QWidget &bubble = main.Picture7(81);
    bubble.resize(message.width() + tw(180), std::max(bubble.height(), message.height() + tw(90)));
}

void MeaningChoice::SelectClick()
{
    setUp();
    QLabel &status = main.Label1(329);
    if (status.text() != QStringView(ChoiceRules::Untested)) {
        NoticeBox::open(&main, !main.Label1(330).isHidden()
                                   ? QStringLiteral("本课单词已测试完成，请点击“再次测试”重新开始测试")
                                   : QStringLiteral("该单词已进行过测试，请点击页面空白处进入下一词"))
            ->setObjectName(QStringLiteral("PanelMessage"));
        return;
    }
    const int k = SelectChoiceIndex;
    if (k < 1 || k > 4)
        return;
    ChoiceOptionRows::setMark(Image4(k), true);
    LessonOpener &icons = main.lesson().opener();
    QLabel &chosen = Label5(k);
    QLabel &tick = icons.IconImage(63);
    QLabel &cross = icons.IconImage(71);
    QString message;
    if (chosen.text() != main.Label1(144).text()) {
        status.setText(QString::fromUtf16(ChoiceRules::MeaningWrong));
        icons.IconImage(61).hide();
        // The right meaning framed, the frame round its text rather than over it.
        Label5(1).setFrameShape(QFrame::Box);
        Label5(1).adjustSize();
        showMark(cross, chosen, false);
        cross.show();
        showMark(tick, Label5(1), true);
        tick.hide();
        message = QStringLiteral("选择错误，请点击页面空白处进入下一词");
    } else {
        status.setText(QString::fromUtf16(ChoiceRules::MeaningRight));
        icons.IconImage(61).show();
        showMark(tick, chosen, true);
        tick.show();
        cross.hide();
        message = QStringLiteral("选择正确，请点击页面空白处进入下一词");
    }
    status.adjustSize();
    placeStatusMark();
    main.Label1(321).setText(message);
    // A word without the new-word mark is tried freely: nothing is stored or counted.
    if (main.words().bmf.isEmpty())
        return;
    QWidget &bubble = main.Picture7(81);
    fitBubble();
    bubble.move(main.Label1(330).x(), main.Label1(330).y());
    bubble.show();
    bubble.raise();
    CurrentSelectSave();
}

void MeaningChoice::CurrentSelectSave()
{
    const QString verdict = main.Label1(329).text();
    if (main.f >= 1 && main.f <= main.BasicLabel.count()) {
        main.BasicLabel.setRecord(main.f, ChoiceRules::withMeaningVerdict(main.BasicLabel.record(main.f),
                                                                           main.words().CurrentWriteIndex, verdict));
    }
    LessonCounters::Score score;
    score.right = NumberText::valInt(main.Label1(339).text()) + (verdict == QStringView(ChoiceRules::MeaningRight) ? 1 : 0);
    score.answered = NumberText::valInt(main.Label1(327).text()) + 1;
    score.total = main.lesson().opener().WordCountLabel;
    main.Label1(339).setText(QString::number(score.right));
    main.Label1(327).setText(QString::number(score.answered));
    main.SaveData();
    if (score.right > 0)
        main.Label1(340).setText(score.accuracy());
    main.Label1(334).setText(score.progress());
    ChoiceOptionRows::fitStatistics(main, statistics(), score.total);
    const bool complete = score.answered == score.total;
    main.lesson().opener().IconImage(62).setVisible(complete);
    main.Label1(330).setVisible(complete);
    if (complete)
        lessonEnd(score.right, score.answered);
}

void MeaningChoice::lessonEnd(int right, int tested)
{
    main.Timer25(51).setEnabled(true);
    SelectLesson = ChoiceRules::lessonScore(right, tested);
    Form1 &m = main;
    ExerciseScores::finishPass(main, StudyListRecord::ScoredExercise::MeaningChoice, SelectLesson, // Form25.wd4
                               QStringLiteral("词义选择"), QStringLiteral("句子填空"), 0.1, [&m] {
        m.setMode(StudyMode::SentenceFillIn);
        Form2 &menus = m.form2();
        menus.modeSwitch().ModeSelect();
        menus.modeSwitch().tabs().moveMarker(StudyMode::SentenceFillIn);
        m.words().WordFrist();
        // The fill-in runs in test mode for the exam.
        menus.SetTheWord(2).setVisible(false);
        menus.SetTheMode(1).setChecked(true);
        menus.SetTheMode(0).setChecked(false);
        m.Picture7(72).show();
        m.Slots.setTM(Slot::FillInTestMode, QStringLiteral("1"));
        m.exercises().tzm();
    }, true);
}

void MeaningChoice::option_Click(int k)
{
    SelectChoiceIndex = k;
    SelectClick();
}

void MeaningChoice::option_MouseMove(int k)
{
    ChoiceOptionRows::highlight(panel(), QStringLiteral("Label5"), k);
}

void MeaningChoice::SelectModePicture_MouseMove()
{
    ChoiceOptionRows::highlight(panel(), QStringLiteral("Label5"), 0);
}

bool MeaningChoice::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonRelease && type != QEvent::MouseMove && type != QEvent::MouseButtonPress)
        return false;
    if (watched == &panel()) {
        if (type == QEvent::MouseMove)
            SelectModePicture_MouseMove(); // the panel's own handler runs as well
        return false;
    }
    const int k = watched->property(OptionProperty).toInt();
    if (k < 1 || k > 4)
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (type == QEvent::MouseMove)
        option_MouseMove(k);
    else if (type == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton
             && static_cast<QWidget *>(watched)->rect().contains(mouse->position().toPoint()))
        option_Click(k);
    return true;
}

// ---- the exercises' call -----------------------------------------------------------------

MeaningChoice &Exercises::meaningChoice()
{
    // Its controls are its panel's: reaching it makes the panel and brings it up to date.
    m_main.lesson().panels().ready(StudyMode::WordBrowse);
    if (!m_meaningChoice)
        m_meaningChoice = std::make_shared<MeaningChoice>(m_main);
    return *m_meaningChoice;
}

// ---- a new pass --------------------------------------------------------------------------

void Scores::SelectReturn()
{
    // The choice statuses go from every word token of the lesson, and only from there.
    // Outside an exam the lesson opens again at its first new word.
    Form1 &main = m_main;
    QLabel &pass = main.Label1(322);
    const bool reopened = ExerciseScores::newPass(main, StudyListRecord::ScoredExercise::MeaningChoice, pass, [](const QString &record) {
        return SentenceRecord::withoutTokenMarks(record, SentenceRecord::ChoiceStatus,
                                                 {QStringView(ChoiceRules::MeaningWrong), QStringView(ChoiceRules::MeaningRight)});
    }, ExerciseScores::PassStart::FirstNewWord);
    if (!reopened) { // the opening lays the panel out itself
        QLabel &icon = main.lesson().opener().IconImage(62);
        icon.move(pass.x() + pass.width() + main.tw(60 * main.DpiRatio), icon.y());
    }
}
