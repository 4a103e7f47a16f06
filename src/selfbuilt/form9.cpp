// Form9: the voice-making window.
#include "selfbuilt/form9.h"

#include "app/form1.h"
#include "data/record_fields.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "platform/gst_engine.h"
#include "platform/image_button.h"
#include "platform/notice_box.h"
#include "platform/program_folder.h"
#include "playback/playback.h"
#include "playback/repeat_loop.h"
#include "reference/reference.h"
#include "selfbuilt/entry_boxes.h"
#include "selfbuilt/lesson_edit_rules.h"
#include "selfbuilt/selfbuilt.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QSlider>

#include <algorithm>
#include <cmath>

namespace {

// Lets the user mark where each sentence of a lesson starts and ends in an MP3 file. The window
// has its own player, while stepping between sentences goes through the main window's repeat loop,
// after which kmd reloads the texts and times from the current record. Marks are taken from the
// player's position into Text3 and Text4, and pressing the end mark saves them. Form_Load has the
// main window's backup engine close its sound and closeEvent has it opened again, so the two must
// stay paired.
const QString Title = QStringLiteral("语音制作");

QPlainTextEdit *shownText(const QString &name, const QFont &font, QWidget *parent)
{
    QPlainTextEdit *edit = EntryBoxes::box(name, font, parent);
    edit->setReadOnly(true);
    return edit;
}

// A time box: seconds as a plain decimal number, nothing else can be typed.
QLineEdit *timeBox(const QString &name, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setFont(EntryBoxes::designFont(QStringLiteral("新宋体"), 9));
    // Allows up to six digits, then optionally a point and up to six more: "12.5" can be typed, a
    // minus sign or a seventh whole digit cannot. An empty box and a lone "." also pass, which is
    // why seconds needs a fallback.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,6}(\\.\\d{0,6})?")), edit));
    edit->setAccessibleName(name);
    return edit;
}

// Text that readTime rejects counts as 0, so the callers can calculate with a half-typed or empty
// box.
double seconds(const QLineEdit *box)
{
    return LessonEditRules::readTime(box->text()).value_or(0);
}

} // namespace

Form9::Form9(Form1 &main)
    : QWidget(&main, Qt::Tool | Qt::FramelessWindowHint)
    , m_main(main)
    , m_setup(*this, main.DPI, main.WinOrder)
    , m_frame(*this)
    , m_player(std::make_unique<GstEngine>())
{
    EntryBoxes::setUpWindow(*this, m_setup, QStringLiteral("Form9"), Title, QStringLiteral("face05.jpg"), 9630, 6585);

    const QFont simSun = ToolWindowFrame::simSun();
    Label1 = ToolWindowFrame::label(Title, Qt::white, ToolWindowFrame::simSun(true), this);
    ExitCommand = m_frame.makeExitCommand();
    Label2 = ToolWindowFrame::link(QStringLiteral("使用说明"), this);
    Label2->installEventFilter(this);
    Line1 = ToolWindowFrame::underline(this);
    Label3 = ToolWindowFrame::label(QStringLiteral("英文："), Qt::black, simSun, this);
    Text1 = shownText(QStringLiteral("英文"), EntryBoxes::designFont(QStringLiteral("Arial"), 12), this);
    Label4 = ToolWindowFrame::label(QStringLiteral("中文："), Qt::black, simSun, this);
    Text2 = shownText(QStringLiteral("中文"), EntryBoxes::designFont(QStringLiteral("新宋体"), 10.5), this);
    Frame1 = new QFrame(this);
    Frame1->setFrameShape(QFrame::Box);
    Label5 = ToolWindowFrame::label(QStringLiteral("开始点："), Qt::black, simSun, this);
    Command11 = new ImageButton(QStringLiteral("-"), this);
    Command11->setAccessibleName(QStringLiteral("开始点 -"));
    Text3 = timeBox(QStringLiteral("开始点"), this);
    Command10 = new ImageButton(QStringLiteral("+"), this);
    Command10->setAccessibleName(QStringLiteral("开始点 +"));
    Label6 = ToolWindowFrame::label(QStringLiteral("结束点："), Qt::black, simSun, this);
    Command13 = new ImageButton(QStringLiteral("-"), this);
    Command13->setAccessibleName(QStringLiteral("结束点 -"));
    Text4 = timeBox(QStringLiteral("结束点"), this);
    Command12 = new ImageButton(QStringLiteral("+"), this);
    Command12->setAccessibleName(QStringLiteral("结束点 +"));
    Slider1 = new QSlider(Qt::Horizontal, this);
    Slider1->setRange(0, 100);
    Slider1->setAccessibleName(QStringLiteral("播放位置"));
    Command8 = new ImageButton(QStringLiteral("添加MP3"), this);
    Command3 = new ImageButton(QStringLiteral("打开"), this);
    Command2 = new ImageButton(QStringLiteral("上一句"), this);
    Command4 = new ImageButton(QStringLiteral("开始点"), this);
    Command5 = new ImageButton(QStringLiteral("结束点"), this);
    Command1 = new ImageButton(QStringLiteral("下一句"), this);
    Command6 = new ImageButton(QStringLiteral("朗读句子"), this);

    using K = ToolControlKind;
    m_setup.addControl(Label1, K::Label, 420, 165);
    m_setup.addControl(ExitCommand, K::ImageButton, 8985, 0, 645, 315);
    m_setup.addControl(Label2, K::Label, 8610, 555);
    m_setup.addControl(Line1, K::Line, 8595, 750, 720, 15);
    m_setup.addControl(Label3, K::Label, 180, 555);
    m_setup.addControl(Text1, K::TextBox, 180, 840, 9270, 1050);
    m_setup.addControl(Label4, K::Label, 180, 2010);
    m_setup.addControl(Text2, K::TextBox, 180, 2295, 9270, 900);
    m_setup.addControl(Frame1, K::Frame, 180, 3330, 9270, 900);
    m_setup.addControl(Label5, K::Label, 360, 3660);
    m_setup.addControl(Command11, K::ImageButton, 1320, 3600, 330, 330);
    m_setup.addControl(Text3, K::TextBox, 1680, 3600, 1200, 330);
    m_setup.addControl(Command10, K::ImageButton, 2910, 3600, 330, 330);
    m_setup.addControl(Label6, K::Label, 3600, 3660);
    m_setup.addControl(Command13, K::ImageButton, 4560, 3600, 330, 330);
    m_setup.addControl(Text4, K::TextBox, 4920, 3600, 1200, 330);
    m_setup.addControl(Command12, K::ImageButton, 6150, 3600, 330, 330);
    m_setup.addControl(Slider1, K::Other, 180, 4470, 9270, 420);
    const int row = 5400;
    int left = 180;
    for (ImageButton *b : {Command8, Command3, Command2, Command4, Command5, Command1, Command6}) {
        m_setup.addControl(b, K::ImageButton, left, row, 1245, 390);
        left += 1320;
    }

    connect(Command8, &ImageButton::clicked, this, &Form9::Command8_Click);
    connect(Command3, &ImageButton::clicked, this, &Form9::Command3_Click);
    connect(Command2, &ImageButton::clicked, this, &Form9::Command2_Click);
    // The two marks take the position when the button goes down, not at the click.
    connect(Command4, &ImageButton::mouseDown, this, &Form9::Command4_Press);
    connect(Command5, &ImageButton::mouseDown, this, &Form9::Command5_Press);
    connect(Command1, &ImageButton::clicked, this, &Form9::Command1_Click);
    connect(Command6, &ImageButton::clicked, this, &Form9::Command6_Click);
    connect(Command11, &ImageButton::clicked, this, [this] { nudge(Text3, -0.1); });
    connect(Command10, &ImageButton::clicked, this, [this] { nudge(Text3, 0.1); });
    connect(Command13, &ImageButton::clicked, this, [this] { nudge(Text4, -0.1); });
    connect(Command12, &ImageButton::clicked, this, [this] { nudge(Text4, 0.1); });
    connect(ExitCommand, &ImageButton::clicked, this, &QWidget::close);
    // Otherwise the next tick would pull the handle back to the playing position while the user
    // drags it; sliderReleased starts the timer again.
    connect(Slider1, &QSlider::sliderPressed, this, [this] { Timer2.setEnabled(false); });
    connect(Slider1, &QSlider::sliderReleased, this, &Form9::sliderReleased);
    // Looks for the file on each tick, so "打开" becomes usable once the user has copied the MP3
    // into the folder, without reopening the window.
    connect(&Timer1, &VbTimer::Timer, this, [this] { Command3->setEnabled(QFileInfo::exists(soundPath())); });
    connect(&Timer2, &VbTimer::Timer, this, [this] {
        // Until the player knows the length there is nothing to divide by and the slider stays
        // put. At 30000 of 120000 the value is 25. Setting it from here does not raise
        // sliderReleased, so it causes no seek.
        const double length = m_player->duration();
        if (length > 0)
            Slider1->setValue(int(std::nearbyint(m_player->position() / length * 100)));
    });
    // The player's answer to an open, whatever it is, makes the marks usable.
    connect(m_player.get(), &MediaEngine::playStateChanged, this, [this](MediaEngine::PlayState state) {
        if (state != MediaEngine::PlayState::Transitioning)
            markers(true);
    });
    connect(m_player.get(), &MediaEngine::error, this, [this] { markers(true); });

    Form_Load();
}

Form9::~Form9() = default;

QString Form9::soundPath() const
{
    // The folder "添加MP3" opens: the self-built book's, PickBook.
    return ProgramPath(u"\\Sound").add(m_main.selfbuilt().PickBook).add(QString::number(m_main.LastLessonIndex), u".mp3").find().path;
}

void Form9::markers(bool on)
{
    Command4->setEnabled(on);
    Command5->setEnabled(on);
    Slider1->setEnabled(on);
}

void Form9::Form_Load()
{
    Playback &play = m_main.playback();
    // Counts this window as loaded; closeEvent takes the one off again.
    ++m_main.selfbuilt().InputLoad;
    // The main window's backup engine lets the file go while this player has it.
    if (play.backupEngine())
        play.VoiceClose();
    m_setup.scalingPhase();
    // Nothing can be marked before a sound is open, so the marks wait for the player's answer. The
    // step buttons stay off until the main window's own buttons have been read below.
    markers(false);
    Command3->setEnabled(false);
    Command2->setEnabled(false);
    Command1->setEnabled(false);
    // Opens an existing file without playing it. The marks are then enabled by the player's state
    // or error signal, not by openSound.
    if (QFileInfo::exists(soundPath()))
        openSound(false);
    kmd();
    StudyPanels &panels = m_main.lesson().panels();
    // The step buttons copy the main window's, which know whether there is a sentence before or
    // after the current one.
    Command1->setEnabled(panels.button(QStringLiteral("SenNextCommand")).isEnabled());
    Command2->setEnabled(panels.button(QStringLiteral("SenBackCommand")).isEnabled());
    m_setup.fontPhase();
    Timer1.setEnabled(true);
}

void Form9::open()
{
    EntryBoxes::bringUp(*this, m_main, true);
}

void Form9::openSound(bool play)
{
    // The previous sound is dropped even if the new one fails to open. In that case the marks are
    // not enabled and Timer2 is not started here.
    m_player->close();
    if (!m_player->open(soundPath()))
        return;
    if (play) {
        m_player->setPosition(0);
        // "朗读句子" leaves an end point in the player; without clearing it, playback from the
        // beginning would still be bound to that sentence's end.
        m_player->clearEndHint();
        m_player->play();
        markers(true);
    }
    Timer2.setEnabled(true);
}

// Loads the window from the main window's current sentence, so it has to run after a step, not
// before. Fields 3 and 4 of the record are the start and end times. Anything in the time boxes is
// overwritten.
void Form9::kmd()
{
    Text1->setPlainText(m_main.lesson().SenEnglishTextLabel()->text());
    Text2->setPlainText(m_main.lesson().SenChineseLabel()->text());
    const QString record = m_main.BasicLabel.record(m_main.f);
    Text3->setText(RecordFields::field(record, 3));
    Text4->setText(RecordFields::field(record, 4));
    // Noted along with the texts, so these three name the sentence the boxes were filled from even
    // if the main window moves on.
    m_book = m_main.LastBook;
    m_lesson = m_main.LastLessonIndex;
    m_sentence = m_main.f;
    updateReadButton();
}

void Form9::updateReadButton()
{
    // The start must lie strictly before the end: "3.2" and "5.8" enable the button, while equal
    // times, as in an untimed sentence with "0" and "0", disable it.
    Command6->setEnabled(seconds(Text3) < seconds(Text4) && Text4->text() != u"0");
}

QString Form9::positionText()
{
    // The player reports milliseconds with a fraction; they are rounded to a whole number before
    // being turned into the text of a time box.
    return LessonEditRules::timeTextOfMilliseconds(std::llround(m_player->position()));
}

void Form9::Command8_Click()
{
    QMessageBox *box = NoticeBox::open(
        this, QStringLiteral("请将与当前课文相对应的MP3文件命名为“%1.mp3”并将其拷贝到弹出的目录中，然后点击“打开”按钮。")
                  .arg(m_main.LastLessonIndex));
    // The folder is opened when the notice is dismissed, so the user has read the file name to use
    // before another window comes up.
    connect(box, &QMessageBox::finished, &m_main, [this] { m_main.playback().SenSoundDir(); });
}

void Form9::Command3_Click()
{
    openSound(true);
}

void Form9::Command2_Click()
{
    Playback &play = m_main.playback();
    // After a step back there is a sentence ahead again, so this needs no query. The other
    // direction is read after the move, as the first sentence may have been reached.
    Command1->setEnabled(true);
    play.loop().SenBackCommand_Click();
    // The main window waits while the sentences are timed here.
    play.VoicePause();
    Command2->setEnabled(m_main.lesson().panels().button(QStringLiteral("SenBackCommand")).isEnabled());
    kmd();
}

void Form9::Command1_Click()
{
    Playback &play = m_main.playback();
    Command2->setEnabled(true);
    play.loop().SenNextCommand_Click();
    play.VoicePause();
    Command1->setEnabled(m_main.lesson().panels().button(QStringLiteral("SenNextCommand")).isEnabled());
    kmd();
    // An untimed sentence starts where the player stands, after the last end point.
    if (Text3->text() == u"0" && Text4->text() == u"0") {
        // Both boxes get the standing position, say 12.4 and 12.4. As equal times they keep "朗读句子"
        // disabled until a later end is marked, and the button has to be updated again because kmd
        // did so with the old zeros.
        Text3->setText(positionText());
        Text4->setText(positionText());
        updateReadButton();
    }
    // Playback goes on from where the player stands, also for a sentence that already has times,
    // and without an end point, so the user can listen on and mark the next end.
    m_player->clearEndHint();
    m_player->play();
}

void Form9::Command4_Press()
{
    // Playback runs on and nothing is saved yet; the times are saved when the end is marked. The
    // start is therefore marked first, then the end.
    Text3->setText(positionText());
}

void Form9::Command5_Press()
{
    // The position is read before the stop, so stopping cannot alter the time taken. The save
    // comes last, when the box already holds the new end.
    Text4->setText(positionText());
    m_player->stop();
    updateReadButton();
    m_main.selfbuilt().SavePickSound();
}

void Form9::Command6_Click()
{
    // The boxes hold seconds and the player takes milliseconds: "3.25" becomes 3250. Start and end
    // are both set before playing, so only the marked stretch is heard.
    m_player->setPosition(std::nearbyint(seconds(Text3) * 1000));
    m_player->setEndHint(std::nearbyint(seconds(Text4) * 1000));
    m_player->play();
    m_main.SaveData();
}

void Form9::nudge(QLineEdit *box, double step)
{
    // Never goes below zero: 0.05 less a step of 0.1 gives 0. An empty box counts as 0, so "+"
    // makes it 0.1.
    box->setText(LessonEditRules::timeText(std::max(0.0, seconds(box) + step)));
}

void Form9::Label2_Click()
{
    m_main.reference().showForm11(QStringLiteral("使用说明"), QStringLiteral("\\SETTING\\sound.rtf"), &m_main);
}

void Form9::sliderReleased()
{
    m_player->stop();
    // The slider holds percent: 25 of a length of 120000 seeks to 30000. The end point of an
    // earlier "朗读句子" is cleared afterwards, since the new position may lie beyond it.
    m_player->setPosition(std::nearbyint(Slider1->value() / 100.0 * m_player->duration()));
    m_player->clearEndHint();
    m_player->play();
    Timer2.setEnabled(true);
}

bool Form9::eventFilter(QObject *watched, QEvent *event)
{
    // Acts on the release, and only if the pointer is still over the link, so dragging off it
    // cancels the click.
    if (watched == Label2 && event->type() == QEvent::MouseButtonRelease
        && Label2->rect().contains(static_cast<QMouseEvent *>(event)->position().toPoint()))
        Label2_Click();
    return QWidget::eventFilter(watched, event);
}

void Form9::closeEvent(QCloseEvent *event)
{
    // A window can get more than one close event. The flag lets the clean-up run once, so
    // InputLoad is not lowered twice and the main window's sound is not opened twice.
    if (!m_closed) {
        m_closed = true;
        Timer1.setEnabled(false);
        Timer2.setEnabled(false);
        // Closed before VoiceOpen below, so this player has let go of the sound by the time the
        // main window's engine opens it again.
        m_player->close();
        SelfBuilt &self = m_main.selfbuilt();
        self.InputLoad = std::max(0, self.InputLoad - 1);
        m_main.SaveData();
        if (m_main.playback().backupEngine())
            m_main.playback().VoiceOpen();
    }
    QWidget::closeEvent(event);
}
