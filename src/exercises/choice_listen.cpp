// ListenChoice: options, answer, counters and passes of the listen-translate choice.
#include "exercises/choice_listen.h"

#include "app/form1.h"
#include "data/record_fields.h"
#include "data/sentence_record.h"
#include "data/study_list_record.h"
#include "exercises/choice_option_rows.h"
#include "exercises/choice_rules.h"
#include "exercises/exercise_scores.h"
#include "exercises/exercises.h"
#include "lesson/lesson_counters.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_view.h"
#include "lesson/sentence_show.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "modes/mode_switch.h"
#include "modes/mode_tabs.h"
#include "platform/image_button.h"
#include "platform/notice_box.h"
#include "platform/number_text.h"
#include "platform/program_folder.h"
#include "playback/deferred_widgets.h"
#include "playback/playback.h"
#include "playback/repeat_loop.h"
#include "scores/scores.h"
#include "window/panel_mouse.h"
#include "window/window_chrome.h"
#include "window/window_layout.h"
#include "words/words.h"

#include <QCursor>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace {

// The dynamic property that ties a label or mark to its option number. eventFilter reads it with
// toInt, so a watched widget without it gives 0 and is passed over.
const char *const OptionProperty = "choiceOption";

} // namespace

ListenChoice::ListenChoice(Form1 &main)
    : main(main)
{
}

ListenChoice::~ListenChoice() = default;

// Distances in this class are written in twips and multiplied by DpiRatio before the form turns
// them into its own units, so a bare number must not go straight to move or resize.
int ListenChoice::tw(double twips) const
{
    return main.tw(twips * main.DpiRatio);
}

// Looked up by name on each call rather than kept. The result can be null, which setUp and the
// mouse move handler test for.
QWidget *ListenChoice::panel() const
{
    return main.lesson().panels().control(QStringLiteral("SoundChineseModePicture"));
}

bool ListenChoice::exam() const
{
    return main.scores().ExamBarVisible;
}

// The frame is taken in by one pixel on each side. QRect::bottom() is the last row inside, hence
// the + 1. With frame.bottom() 398, a help row at 360 and a gap of 30, bottom is min(399, 330) =
// 330, so a top of 100 gives a height of 230. A top below that limit gives height 0 rather than a
// negative one.
QRect ListenChoice::boxPlace(Form1 &main, int top)
{
    StudyPanels &p = main.lesson().panels();
    const QWidget &recall = *p.ClickWordModePicture;
    const QRect frame = main.chrome().layout().panelFrame(recall).adjusted(1, 1, -1, -1);
    const int bottom = std::min(frame.bottom() + 1, p.hintRowTop(recall, main.Label1(41)) - p.px(30));
    return QRect(frame.x(), top, std::max(0, frame.width()), std::max(0, bottom - top));
}

// Building first means a caller may ask for an option before anything else has touched the
// exercise.
QLabel &ListenChoice::Label8(int k)
{
    setUp();
    return ChoiceOptionRows::at(*panel(), QStringLiteral("Label8"), k);
}

QLabel &ListenChoice::Image7(int k)
{
    setUp();
    return ChoiceOptionRows::at(*panel(), QStringLiteral("Image7"), k);
}

// Runs its body once, though nearly every entry point calls it. Without a panel it returns with
// m_setUp still false, so a later call tries again; callers that go on to use the controls check
// the flag.
void ListenChoice::setUp()
{
    if (m_setUp)
        return;
    QWidget *area = panel();
    if (!area)
        return;
    // Set before the controls are built, so a call that comes back here during the building
    // returns at once.
    m_setUp = true;
    area->installEventFilter(this);
    // Without tracking, Qt reports moves only while a button is held, and the hover highlight
    // would not follow the pointer.
    area->setMouseTracking(true);
    // Its clicks are its own: the recall panel behind does not take them as well.
    area->setAttribute(Qt::WA_NoMousePropagation);
    // It stands over the recall panel's Chinese line, which is the answer (its paint
    // covers it, see eventFilter).
    area->raise();
    ChoiceOptionRows::make(main, *area, QStringLiteral("Label8"), QStringLiteral("Image7"), OptionProperty, this);
    LessonOpener &icons = main.lesson().opener();
    // 72 ticks an option, 73 is the cross beside a wrong choice, and 74 is the tick beside the
    // status, which moves into the statistics box further down.
    for (int n : {72, 73, 74}) {
        QLabel &icon = icons.IconImage(n);
        icon.setParent(area);
        icon.setText(n == 73 ? QStringLiteral("✘") : QStringLiteral("✔"));
        icon.setStyleSheet(n == 73 ? QStringLiteral("color: #c0392b;") : QStringLiteral("color: #1e8449;"));
        icon.setFont(area->font()); // with a style sheet it would take the unscaled application font
        icon.adjustSize();
        icon.hide();
    }

    // The bubble of the results.
    QWidget &bubble = main.Picture7(85);
    bubble.setParent(area);
    // The selector names the bubble itself, so the label inside does not inherit the border. The
    // parentheses belong to the object name and must be escaped.
    bubble.setStyleSheet(QStringLiteral("#Picture7\\(85\\) { border: 1px solid #b35900; background: #fffbe6; }"));
    bubble.setAttribute(Qt::WA_StyledBackground);
    QLabel &message = main.Label1(346);
    message.setParent(&bubble);
    message.setStyleSheet(QStringLiteral("color: #b35900;"));
    message.move(tw(90), tw(45));
    // setParent hides a widget, so each control moved to a new parent here needs its visibility
    // set again.
    message.show();
    bubble.resize(tw(3000), tw(360));
    bubble.hide();

    // The pass's statistics under the options.
    QWidget &stats = main.Picture7(83);
    stats.setParent(area);
    stats.setGeometry(tw(390), tw(1620), tw(8200), tw(1300));
    stats.show();
    ChoiceOptionRows::placeStatistics(main, stats, statistics(), 45);
    // The tick beside the status is for a sentence answered right.
    QLabel &tick = icons.IconImage(74);
    tick.setParent(&stats);
    tick.show();
    placeStatusMark();
    // The status may already hold a verdict when the controls are built, so the tick follows the
    // text instead of starting hidden.
    tick.setVisible(main.Label1(344).text() == QStringView(ChoiceRules::ListenRight));
    // The restart label keeps what the lesson opening made of it.
    QLabel &again = main.Label1(356);
    // Must be read before setParent, which hides the label and would lose the state. isHidden
    // tells the label's own state, even while a parent is not on screen.
    const bool lessonDone = !again.isHidden();
    again.setParent(&stats);
    again.move(0, tw(800));
    again.setVisible(lessonDone);
    again.setText(QStringLiteral("再次测试"));
    again.setAccessibleName(again.text());
    again.setCursor(Qt::PointingHandCursor);
    again.adjustSize();
    main.Label1(348).setCursor(Qt::PointingHandCursor);
}

// One description of the statistics controls, used both to place them and to fit them later, so
// the two steps work on the same labels. The values are positional: wcd counts the answered
// sentences in 353 and the right ones in 365, and writes the accuracy to 366 and the progress to
// 360.
ChoiceOptionRows::Statistics ListenChoice::statistics()
{
    return {u"句子", 353, 365, 366, 344, 360, 348, &main.Picture7(87), &main.Picture7(88),
            &main.lesson().opener().IconImage(75), 60, 60};
}

// Reads the status label's current size, so it has to run after the text is set and the label
// fitted. A status at y 40 with height 20 and a tick 14 high put the tick at y 43.
void ListenChoice::placeStatusMark()
{
    const QLabel &status = main.Label1(344);
    QLabel &tick = main.lesson().opener().IconImage(74);
    tick.move(status.x() + status.width() + tw(60), status.y() + (status.height() - tick.height()) / 2);
}

// Clears what the last answer left (frame, colours, tick and cross), lays the rows out, then fills
// in the right option. The wrong ones follow through setWrongOptions.
void ListenChoice::ChineseSelect()
{
    setUp();
    if (!m_setUp)
        return;
    for (int k = 1; k <= 4; ++k) {
        QLabel &option = Label8(k);
        option.setFrameShape(QFrame::NoFrame);
        setForeColor(option, Qt::black);
    }
    LessonOpener &icons = main.lesson().opener();
    icons.IconImage(72).hide();
    icons.IconImage(73).hide();
    const bool yaHei = Label8(1).font().family() == u"微软雅黑";
    const int first = yaHei ? -15 : 30;
    QWidget &stats = main.Picture7(83);
    stats.move(stats.x(), tw(1620));
    ChoiceOptionRows::placeRows(main, *panel(), QStringLiteral("Label8"), QStringLiteral("Image7"), first, yaHei ? 60 : 0);
    QLabel &right = Label8(1);
    right.setText(main.lesson().panels().SenChineseLabel()->text());
    // Options 2 to 4 are sized with whatever text they hold at this point. An empty option is
    // hidden together with its mark.
    for (int k = 1; k <= 4; ++k) {
        QLabel &option = Label8(k);
        option.setAccessibleName(option.text());
        option.adjustSize();
        option.setVisible(!option.text().isEmpty());
        Image7(k).setVisible(!option.text().isEmpty());
    }
    // The counters as the lesson opening or the last answer wrote them, each whole.
    ChoiceOptionRows::fitStatistics(main, statistics(), main.SenCountLabel);
    placeStatusMark();
    if (main.mode() == StudyMode::ListeningRecall)
        main.Timer25(52).setEnabled(true);
}

// The array must hold three strings; options[0] to options[2] go into Label8(2) to Label8(4).
// Label8(1), the right answer, is not touched.
void ListenChoice::setWrongOptions(const QString options[3])
{
    setUp();
    if (!m_setUp)
        return;
    for (int j = 0; j < 3; ++j) {
        QLabel &option = Label8(2 + j);
        option.setText(options[j]);
        option.setAccessibleName(options[j]);
        option.adjustSize();
        // Fewer candidates than options: the options that exist, the rest hidden.
        option.setVisible(!options[j].isEmpty());
        Image7(2 + j).setVisible(!options[j].isEmpty());
    }
}

// The mark goes directly at the right edge of the option or 30 twips past it: an option at x 100
// with width 200 gives 300, or 300 + tw(30). The option must have its final size by then.
void ListenChoice::showMark(QLabel &mark, const QLabel &beside, bool atRightEdge)
{
    const int left = beside.x() + beside.width() + (atRightEdge ? 0 : tw(30));
    mark.move(left, beside.y() + (main.WinOrder != 0 ? tw(45) : 0));
    mark.raise();
}

// The message stands at 90, 45 inside the bubble, so adding 180 and 90 leaves equal margins on
// both sides. The width follows the text both ways, while the height only grows.
void ListenChoice::fitBubble()
{
    QLabel &message = main.Label1(346);
    message.adjustSize();
    message.setAccessibleName(message.text());
    QWidget &bubble = main.Picture7(85);
    bubble.resize(message.width() + tw(180), std::max(bubble.height(), message.height() + tw(90)));
}

// The status text decides whether the sentence can still be answered. Once it is no longer
// Untested a click only opens a notice, so a sentence is not counted twice. An index outside 1 to
// 4 changes no verdict or counter.
void ListenChoice::wcd()
{
    setUp();
    QLabel &status = main.Label1(344);
    QLabel &again = main.Label1(356);
    QWidget &bubble = main.Picture7(85);
    LessonOpener &icons = main.lesson().opener();
    const int k = ChineseChoiceIndex;
    if (status.text() != QStringView(ChoiceRules::Untested)) {
        NoticeBox::open(&main, !again.isHidden() ? QStringLiteral("本课句子已测试完成，请点击“再次测试”重新开始测试")
                                                 : QStringLiteral("该句子已进行过测试，请点击页面空白处进入下一句"))
            ->setObjectName(QStringLiteral("PanelMessage"));
    } else if (k >= 1 && k <= 4) {
        // The English of the recall row is revealed.
        StudyPanels &p = main.lesson().panels();
        Exercises &ex = main.exercises();
        ex.ModeShape31Visible = false;
        const QColor page = backColor(*p.AllWordTextPicture);
        // Each word gets black text on the page colour and loses its line. A position without a
        // label or line is skipped.
        for (int i = 1; i <= main.lesson().show().SenWordCount; ++i) {
            if (QLabel *word = p.ClickWordLabel.at(i)) {
                setBackColor(*word, page);
                setForeColor(*word, Qt::black);
            }
            if (QFrame *line = p.ClickWordLine.at(i))
                line->hide();
        }
        ChoiceOptionRows::setMark(Image7(k), true);
        QLabel &chosen = Label8(k);
        // The answer is judged by text, not by option number, so another option with the same
        // wording as the right one also counts as right.
        const bool right = chosen.text() == p.SenChineseLabel()->text();
        QLabel &message = main.Label1(346);
        QLabel &tick = icons.IconImage(72);
        QLabel &cross = icons.IconImage(73);
        if (right) {
            status.setText(QString::fromUtf16(ChoiceRules::ListenRight));
            icons.IconImage(74).show();
            message.setText(QStringLiteral("选择正确，请点击空白处进入下一句"));
            showMark(tick, chosen, true);
            tick.show();
            cross.hide();
        } else {
            message.setText(QStringLiteral("选择错误，请点击空白处进入下一句"));
            status.setText(QString::fromUtf16(ChoiceRules::ListenWrong));
            icons.IconImage(74).hide();
            showMark(cross, chosen, false);
            cross.show();
            showMark(tick, Label8(1), true);
            tick.hide();
            // After a wrong choice the frame points out the right option; the tick is placed there
            // but stays hidden.
            Label8(1).setFrameShape(QFrame::Box);
        }
        status.adjustSize();
        bubble.show();
        bubble.raise();
        fitBubble();

        // Records count from 1. The verdict is taken from the status label, so the status must be
        // set before this step.
        if (main.f >= 1 && main.f <= main.BasicLabel.count()) {
            main.BasicLabel.setRecord(main.f, ChoiceRules::withListenVerdict(main.BasicLabel.record(main.f), status.text()));
            main.SaveData();
        }
        LessonCounters::Score score;
        // The labels themselves hold the running counts. With 7 right of 9 answered, a right
        // choice writes 8 and 10, a wrong one 7 and 10.
        score.right = NumberText::valInt(main.Label1(365).text()) + (right ? 1 : 0);
        score.answered = NumberText::valInt(main.Label1(353).text()) + 1;
        score.total = std::max(0, main.SenCountLabel);
        main.Label1(365).setText(QString::number(score.right));
        main.Label1(353).setText(QString::number(score.answered));
        // While nothing is right the accuracy keeps its text ("-" in a fresh pass).
        if (score.right > 0)
            main.Label1(366).setText(score.accuracy());
        main.Label1(360).setText(score.progress());
        ChoiceOptionRows::fitStatistics(main, statistics(), score.total);
        placeStatusMark();
        // With a total of 20, the twentieth answer completes the pass, which shows the restart
        // label and ends the lesson.
        const bool complete = score.answered == score.total;
        icons.IconImage(75).setVisible(complete);
        again.setVisible(complete);
        if (complete) {
            message.setText(QStringLiteral("本课测试完成，如需重新测试请点击“再次测试”"));
            bubble.show();
            // Fitted a second time because the completion message has replaced the one the bubble
            // was sized for.
            fitBubble();
            lessonEnd(score.right, score.answered);
        }
    }
    // Last, because the place depends on whether the restart label now shows.
    placeBubble();
}

// The restart label lies in the statistics box and the bubble in the panel, so its position is
// mapped to panel coordinates first. With the box at y 200, the label at y 100 and 20 high, a
// shown label puts the bubble at 320 + tw(90), a hidden one at 300.
void ListenChoice::placeBubble()
{
    const QLabel &again = main.Label1(356);
    QWidget &bubble = main.Picture7(85);
    const QPoint at = again.mapTo(panel(), QPoint(0, 0));
    bubble.move(at.x(), again.isHidden() ? at.y() : at.y() + again.height() + tw(90));
}

// Stores the score in ChineseLesson and hands finishPass the step that leads on to the ordering
// exercise. That step sets the mode before ModeSelect and the tab marker, and starts at the
// sentence loop last. It refers to the form, not to this object.
void ListenChoice::lessonEnd(int right, int tested)
{
    ChineseLesson = ChoiceRules::lessonScore(right, tested);
    Form1 &m = main;
    ExerciseScores::finishPass(main, StudyListRecord::ScoredExercise::ListenTranslate, ChineseLesson, // Form25.wd5
                               QStringLiteral("听译练习"), QStringLiteral("排序练习"), 0.2, [&m] {
        m.setMode(StudyMode::Ordering);
        m.form2().modeSwitch().ModeSelect();
        m.form2().modeSwitch().tabs().moveMarker(StudyMode::Ordering);
        m.playback().loop().SenFrist();
    }, true);
}

void ListenChoice::ChineseReturn()
{
    setUp();
    ChineseTotal = 0;
    QLabel &pass = main.Label1(348);
    ExerciseScores::newPass(main, StudyListRecord::ScoredExercise::ListenTranslate, pass,
                            &ChoiceRules::withoutListenVerdicts);
    QLabel &complete = main.lesson().opener().IconImage(75);
    // The completion mark follows the pass label, whose width can change with its new text; only x
    // changes.
    complete.move(pass.x() + pass.width() + tw(60), complete.y());
}

// ---- events ------------------------------------------------------------------------------

void ListenChoice::option_Click(int k)
{
    // wcd takes no argument and reads the choice from here, so it must be set first.
    ChineseChoiceIndex = k;
    wcd();
}

void ListenChoice::option_MouseMove(int k)
{
    ChoiceOptionRows::highlight(*panel(), QStringLiteral("Label8"), k);
}

// Options are numbered from 1, so 0 matches none, and moving onto the blank area takes the
// highlight away.
void ListenChoice::SoundChineseModePicture_MouseMove()
{
    setUp();
    if (QWidget *area = panel())
        ChoiceOptionRows::highlight(*area, QStringLiteral("Label8"), 0);
}

void ListenChoice::SoundChineseModePicture_MouseDown(Qt::MouseButton button)
{
    PanelMouse::pauseOrMenu(main, button, main.form2().ClickSet);
}

void ListenChoice::SoundChineseModePicture_Click()
{
    main.Picture7(26).hide();
    main.Picture7(43).hide();
    Exercises &ex = main.exercises();
    // Moves on only when the sentence has been answered and neither a word card nor a word cue is
    // up. The flags are cleared below, after this test, so the first click dismisses the card and
    // the next one goes on.
    if (!main.words().WordCardShown && !ex.WordCueVisible
        && main.Label1(344).text() != QStringView(ChoiceRules::Untested)) {
        RepeatLoop &loop = main.playback().loop();
        if (main.lesson().panels().button(QStringLiteral("SenNextCommand")).isOwnEnabled())
            loop.SenNextCommand_Click();
        else
            loop.SenBegainCommand_Click();
    }
    ex.WordCueVisible = false;
    main.words().WordCardShown = false;
    main.chrome().mouse().WordCardHold() = false;
}

bool ListenChoice::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Paint && watched == panel()) {
        // The recall panel's Chinese line lies under the options and is their answer: the
        // panel's background covers it, and only it, so the panel's help line and buttons
        // further down stay in view.
        QWidget *area = panel();
        // Only a sibling of the panel shares its coordinate system. Subtracting the panel's
        // position turns the label's geometry into panel coordinates: a label at 20, 300 and a
        // panel at 10, 280 give 10, 20.
        if (const QLabel *chinese = main.lesson().panels().ClickWordChineseLabel();
            chinese && chinese->parentWidget() == area->parentWidget()) {
            QPainter painter(area);
            painter.fillRect(chinese->geometry().translated(-area->pos()), area->palette().color(QPalette::Window));
        }
        // Returning false lets the panel's own painting follow on top of the fill.
        return false;
    }
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseMove)
        return false;
    // The cast holds only because other event types have already returned above.
    const auto *mouse = static_cast<QMouseEvent *>(event);
    auto *widget = static_cast<QWidget *>(watched);
    const bool inside = widget->rect().contains(mouse->position().toPoint());
    if (watched == panel()) {
        if (type == QEvent::MouseMove) {
            SoundChineseModePicture_MouseMove();
        } else if (type == QEvent::MouseButtonPress) {
            m_pressed = true;
            // A release counts only after a press on the blank area, and as a click only with the
            // left button and the pointer still inside, so dragging off the panel cancels it.
            SoundChineseModePicture_MouseDown(mouse->button());
        } else if (m_pressed) {
            m_pressed = false;
            if (inside && mouse->button() == Qt::LeftButton)
                SoundChineseModePicture_Click();
        }
        // The panel's own mouse handling still runs after these steps.
        return false;
    }
    const int k = watched->property(OptionProperty).toInt();
    if (k < 1 || k > 4)
        return false;
    // A move over an option is consumed as well, so it does not reach the panel's step that clears
    // the highlight.
    if (type == QEvent::MouseMove)
        option_MouseMove(k);
    else if (type == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton && inside)
        option_Click(k);
    return true; // an option's press and release are its own
}

// ---- the exercises' calls ----------------------------------------------------------------

ListenChoice &Exercises::listenChoice()
{
    // Its controls are its panel's: reaching it makes the panel and brings it up to date.
    m_main.lesson().panels().ready(StudyMode::ListeningRecall);
    // Made on first use and then kept, so the chosen option, the score and the press state last
    // from one call to the next.
    if (!m_listenChoice)
        m_listenChoice = std::make_shared<ListenChoice>(m_main);
    return *m_listenChoice;
}

void Exercises::ChineseSelect()
{
    listenChoice().ChineseSelect();
}

void Exercises::ChineseReturn()
{
    listenChoice().ChineseReturn();
}
