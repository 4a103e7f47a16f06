// LinkLabels: the click handler of the Label1 links (help texts, covers, exam exit, new passes, engine change).
#include "modes/link_labels.h"

#include "app/form1.h"
#include "exercises/exercises.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "playback/playback.h"
#include "reference/reference.h"
#include "scores/scores.h"
#include "window/link_look.h"
#include "words/words.h"

#include <QLabel>
#include <QPalette>
#include <QRadioButton>
#include <QTextEdit>

namespace {

// Design captions of the link items; an item whose caption the program has set already
// keeps it.
struct DesignCaption
{
    // Index of the Label1 element the caption belongs to.
    int index;
    const char *caption;
};
// The order of the rows has no effect, as each is registered under its own index. An item may have
// a caption without being clickable: 399 is listed here but has neither a hand cursor nor a case
// in Label1_Click().
constexpr DesignCaption LinkCaptions[] = {
    {74, "更多"},   {85, "更多"},   {109, "更多"},   {155, "更多"},   {267, "更多"},
    {416, "更多"},  {93, "如果不能朗读请点击"},      {94, "这里"},     {127, "点击"},
    {128, "这里"},  {399, "或按Home键返回首句"},     {143, "中文："},  {150, "用户指定"},
    {166, "重置"},  {234, "批量调节>>"},             {262, "再次测试"}, {295, "再次测试"},
    {297, "再次测试"}, {330, "再次测试"},            {356, "再次测试"}, {272, "初中词汇"},
    {273, "初中词汇"}, {372, "保存成绩到列表"},      {381, "保存"},     {384, "查看成绩"},
    {386, "×"},    {423, "这里"},   {426, "这里"},
};

// The items that act on a click and look like links: the pointing hand over them. The
// backdrop of the word list (134) and the text of the word's-sentence tip (227) close
// the word card but are no links.
constexpr int HandItems[] = {
    74,  85,  93,  94,  109, 114, 115, 116, 117, 118, 119, 120, 121, 122, 127, 128, 143,
    144, 150, 151, 155, 166, 184, 234, 262, 267, 272, 273, 294, 295, 296, 297, 303, 322,
    330, 348, 356, 372, 381, 384, 386, 416, 423, 426,
};

// The items drawn as links: the restart links "再次测试" of the score bars and the "这里"
// of the notices of a lesson without new words.
constexpr int LinkItems[] = {262, 295, 297, 330, 356, 423, 426};

QColor foreColor(const QWidget &w)
{
    return w.palette().color(QPalette::WindowText);
}

void setForeColor(QWidget &w, const QColor &c)
{
    QPalette p = w.palette();
    p.setColor(QPalette::WindowText, c);
    w.setPalette(p);
}

} // namespace

// Registers the set-up of each item through whenMade(), which hands over the label, so no label is
// looked up here. The captions come first, then the cursors and the link look, and last the single
// connection that carries the clicks of all Label1 elements to Label1_Click().
LinkLabels::LinkLabels(Form1 &main)
    : main(main)
{
    StudyPanels &panels = main.lesson().panels();
    // The callback copies the caption pointer, not the loop's reference. The pointer refers to a
    // string literal and stays valid however late the callback runs.
    for (const DesignCaption &item : LinkCaptions)
        panels.whenMade(item.index, [caption = item.caption](QLabel &label) {
            if (label.text().isEmpty())
                label.setText(QString::fromUtf8(caption));
        });
    for (int index : HandItems)
        panels.whenMade(index, [](QLabel &label) { label.setCursor(Qt::PointingHandCursor); });
    for (int index : LinkItems)
        panels.whenMade(index, [](QLabel &label) { LinkLook::apply(label); });
    // This class is no QObject, so the main window serves as the connection's context. The lambda
    // holds a bare `this`, which must stay valid for as long as clicks can arrive.
    QObject::connect(&main.Label1Events, &MouseRelay::Click, &main, [this](int index) { Label1_Click(index); });
}

LinkLabels::~LinkLabels() = default;

int LinkLabels::message(QMessageBox::Icon icon, const QString &title, const QString &text,
                        QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, title, text, buttons, &main);
    box.setObjectName(QStringLiteral("LinkLabelsMessage"));
    return box.exec();
}

void LinkLabels::Label1_Click(int Index)
{
    StudyPanels &panels = main.lesson().panels();
    Words &words = main.words();
    Scores &scores = main.scores();

    switch (Index) {
    case 74:
    case 85:
    case 109:
    case 155:
    case 267:
    case 416:
        helpLink(Index);
        break;
    case 93:
    case 94:
        changeEngine();
        break;
    case 114:
        reveal(114, panels.SenChineseLabel());
        // The picture is shown only when the note is empty, while the note box itself is shown
        // either way.
        panels.NoneNotePicture()->setVisible(panels.SenNoteText()->toPlainText().isEmpty());
        panels.SenNoteText()->show();
        break;
    case 115:
        reveal(115, panels.WriteWordChineseLabel());
        break;
    case 122:
        reveal(122, panels.ClickWordChineseLabel());
        break;
    case 151:
        reveal(151, panels.VoiceChineseTextLabel());
        break;
    // The covers 116 to 121 work in pairs of an even index and the next odd one. A click on 118
    // hides 118 and shows 119; a click on 119 swaps them back.
    case 116:
    case 118:
    case 120:
        swapLines(Index, Index + 1);
        break;
    case 117:
    case 119:
    case 121:
        swapLines(Index, Index - 1);
        break;
    case 127:
    case 128:
        // The same two links serve all modes: in the two word modes they go through Words, in the
        // others through the playback loop.
        if (main.mode() == StudyMode::WordBrowse || main.mode() == StudyMode::SentenceFillIn)
            words.WordFrist();
        else
            main.playback().loop().SenFrist();
        break;
    case 134:
        words.WordCardShown = false;
        main.Picture7(49).hide();
        break;
    case 227:
        words.WordCardShown = false;
        break;
    case 143:
        main.reference().showForm19();
        break;
    case 144:
        toggleMeaning();
        break;
    case 150:
        WordHelp();
        break;
    case 166:
        words.ListMode();
        words.WordListHoverRow = 0;
        words.ModeShape29Visible = false;
        break;
    case 184:
        scores.showForm23();
        break;
    case 234: {
        QWidget &panel = main.Picture7(20);
        // Only the height changes. The design height of 2300 is scaled by the DPI ratio before
        // tw() converts it, and the width is passed back unchanged.
        panel.resize(panel.width(), main.tw(2300 * main.DpiRatio));
        break;
    }
    case 262:
        scores.WordReturn();
        break;
    case 272:
    case 273:
        // The level is the text the label shows at the moment, so changing the caption of 272 or
        // 273 also changes the value handed to Words.
        words.CurrentWordLevel = main.Label1(Index).text();
        words.msl();
        break;
    case 294:
    case 296:
    case 303:
    case 322:
    case 348:
        scores.ShowResults();
        break;
    case 295:
        scores.OrderToReturn();
        break;
    case 297:
        scores.WriteReturn();
        break;
    case 330:
        scores.SelectReturn();
        break;
    case 356:
        main.exercises().ChineseReturn();
        break;
    case 372:
        scores.SaveTestLesson();
        break;
    case 381:
        SaveExamState();
        break;
    case 384:
        scores.showForm35();
        break;
    case 386:
        LeaveExam();
        break;
    case 423:
    case 426:
        noNewWords();
        break;
    default:
        break;
    }
}

void LinkLabels::helpLink(int index)
{
    // The voice is paused before the box opens, because the box blocks until it is closed.
    main.playback().VoicePause();
    bool test = false;
    // The two spelling modes share WriteTestMode, while fill-in keeps its state as text in a slot,
    // where only "1" means test. The other links leave `test` false.
    if (index == 74 || index == 109)
        test = main.exercises().WriteTestMode != 0;
    else if (index == 85)
        test = main.Slots.TM(Slot::FillInTestMode) == QLatin1String("1");
    message(QMessageBox::Information, QStringLiteral("使用要点"), helpText(index, test));
}

void LinkLabels::WordHelp()
{
    message(QMessageBox::Information, QStringLiteral("说明"), wordHelpText());
}

void LinkLabels::reveal(int cover, QWidget *line)
{
    main.Label1(cover).hide();
    // The line is a pointer that may be null; the cover is hidden even then.
    if (line)
        line->show();
}

void LinkLabels::swapLines(int clicked, int other)
{
    main.Label1(clicked).hide();
    main.Label1(other).show();
}

void LinkLabels::toggleMeaning()
{
    QLabel &meaning = main.Label1(144);
    // The label's text colour is the toggle's state: when it equals the background of Label1(221),
    // the meaning counts as hidden. Each branch must therefore set the colour, or the next click
    // would take the wrong one.
    const QColor hiding = main.Label1(221).palette().color(QPalette::Window);
    Words &words = main.words();
    if (foreColor(meaning) == hiding) {
        setForeColor(meaning, Qt::black);
        meaning.setText(words.WordChineseText);
        words.RichTextBox5Visible = true;
        main.Picture7(62).show();
    } else {
        setForeColor(meaning, hiding);
        // The text is replaced as well as recoloured, so the label does not hold the meaning while
        // it is hidden. The visible flag and Picture7(62) follow the same state.
        meaning.setText(words.MeaningMask);
        words.RichTextBox5Visible = false;
        main.Picture7(62).hide();
    }
}

void LinkLabels::changeEngine()
{
    Playback &playback = main.playback();
    main.Picture7(30).hide();
    // The option is checked before ChangePlayMode() runs, and skipped when the button does not
    // exist.
    if (playback.Option3)
        playback.Option3->setChecked(true);
    playback.ChangePlayMode();
    // A backup engine that cannot play here leaves the default one in use, and the engine
    // switch has said why.
    if (playback.backupEngine())
        message(QMessageBox::Information, QStringLiteral("提示"), QStringLiteral("语音引擎更换完毕"));
}

void LinkLabels::noNewWords()
{
    // Links 423 and 426 both end here; the lesson data decides, not the link clicked. With a "◆"
    // in it the data is loaded, the command run and both notices hidden; without one, Form18 opens
    // and the notices stay.
    if (main.lesson().LessonData.contains(u'◆')) {
        main.LoadData();
        main.words().Command6_Click();
        main.Picture7(99).hide();
        main.Picture7(100).hide();
    } else {
        main.words().showForm18();
    }
}
