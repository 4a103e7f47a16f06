// Form17: the volume dialog.
#include "playback/volume_dialog.h"

#include "app/form1.h"
#include "data/book_kinds.h"
#include "library/tool_window_frame.h"
#include "platform/image_button.h"
#include "platform/notice_box.h"
#include "platform/number_text.h"
#include "playback/playback.h"

#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPalette>
#include <QRadioButton>
#include <QSlider>

#include <algorithm>
#include <cfenv>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// A stored volume as a whole number 0 to 100 (halves to the even neighbour).
int storedVolume(const QString &text)
{
    // nearbyint follows the current rounding mode, so that mode is set for this one call and then
    // put back for the rest of the thread. A stored 62.5 gives 62, and 63.5 gives 64.
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double value = std::nearbyint(NumberText::val(text));
    std::fesetround(mode);
    // Clamping comes before the conversion, because a double too large for an int must not be
    // cast. A stored 250 becomes 100, and -5 becomes 0.
    return int(std::clamp(value, 0.0, 100.0));
}

QSlider *makeSlider(QWidget *parent, const char *name, const QString &accessible)
{
    auto *slider = new QSlider(Qt::Horizontal, parent);
    slider->setObjectName(QString::fromLatin1(name));
    slider->setAccessibleName(accessible);
    slider->setRange(0, 100);
    slider->setSingleStep(1);
    slider->setPageStep(5);
    return slider;
}

} // namespace

// Builds the controls and registers their design positions with m_setup; the volumes, the mode and
// the scaling wait for Form_Load.
Form17::Form17(Form1 &main, QWidget *owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint)
    , main(main)
    , m_setup(*this, main.DPI, main.WinOrder)
    , m_frame(*this)
{
    // The sheet's pale blue where the picture does not reach; the options stand on it.
    const QColor sheet(240, 247, 255);
    m_frame.setUp(u"Form17"_s, u"音量调节"_s, sheet);
    setAccessibleName(windowTitle());
    m_setup.setBackgroundFile(u"face06.jpg"_s);
    m_setup.setWindowDesign(5670, 2250, ToolWindowFrame::simSun());

    // Set before Label1 is first indexed below, so that the labels made on demand get their
    // parent, font and object name here.
    Label1.setFactory([this](int index) {
        QLabel *label = ToolWindowFrame::label(QString(), Qt::black, ToolWindowFrame::simSun(), this);
        label->setObjectName(u"Label1(%1)"_s.arg(index));
        return label;
    });

    QLabel *icon = ToolWindowFrame::titleIcon(this, u"音量调节"_s);
    QLabel &title = Label1(111);
    title.setText(u"音量调节"_s);
    title.setAccessibleName(title.text());
    title.setFont(ToolWindowFrame::simSun(true));
    QPalette white = title.palette();
    white.setColor(QPalette::WindowText, Qt::white);
    title.setPalette(white);
    ExitCommand = m_frame.makeExitCommand();
    ExitCommand->setAccessibleName(u"关闭"_s);
    connect(ExitCommand, &QAbstractButton::clicked, this, [this] { ExitCommand_Click(); });

    const auto option = [this, sheet](const QString &caption, const char *name) {
        auto *button = new QRadioButton(caption, this);
        button->setObjectName(QString::fromLatin1(name));
        button->setFont(ToolWindowFrame::simSun());
        QPalette look = button->palette();
        look.setColor(QPalette::Window, sheet);
        look.setColor(QPalette::WindowText, Qt::black);
        button->setPalette(look);
        button->setBackgroundRole(QPalette::Window);
        // Without this Qt would not paint the Window colour chosen above behind the option.
        button->setAutoFillBackground(true);
        // The options have no clicked connection; their mouse releases reach the form through
        // eventFilter, as a Qt button's clicked signal answers to the left button only.
        button->installEventFilter(this);
        return button;
    };
    Option1 = option(u"自动调节"_s, "Option1");
    Option2 = option(u"手动调节"_s, "Option2");

    Label1(0).setText(u"句子音量："_s);
    Slider1 = makeSlider(this, "Slider1", u"句子音量"_s);
    Label1(1).setText(u"单词音量："_s);
    Slider2 = makeSlider(this, "Slider2", u"单词音量"_s);
    // valueChanged also fires when code sets the value, so the flag raised by setSlider tells such
    // changes from the user's, whether by mouse, wheel or keyboard.
    connect(Slider1, &QSlider::valueChanged, this, [this] {
        if (!m_settingSlider)
            Slider1_Scroll();
    });
    connect(Slider2, &QSlider::valueChanged, this, [this] {
        if (!m_settingSlider)
            Slider2_Scroll();
    });
    // Below the visible area: only its text is used.
    Label1(2).setText(u"提示：如果您需要提高中文朗读音量，请提高系统音量并调低句子和单词音量以获取最佳匹配效果。"_s);
    for (int i : {0, 1, 2})
        Label1(i).setAccessibleName(Label1(i).text());

    using K = ToolControlKind;
    m_setup.addControl(icon, K::Image, 90, 150, 240, 240);
    m_setup.addControl(&title, K::Label, 405, 165);
    m_setup.addControl(ExitCommand, K::ImageButton, 5025, 0, 645, 315);
    m_setup.addControl(Option1, K::OptionButton, 195, 645, 1320, 270);
    m_setup.addControl(Option2, K::OptionButton, 1530, 645, 2010, 270);
    m_setup.addControl(&Label1(0), K::Label, 210, 1185);
    m_setup.addControl(Slider1, K::Other, 1155, 1110, 4260, 345);
    m_setup.addControl(&Label1(1), K::Label, 210, 1725);
    m_setup.addControl(Slider2, K::Other, 1125, 1635, 4290, 345);
    // The top of 5325 lies far under the design height of 2250, which keeps this label out of
    // sight.
    m_setup.addControl(&Label1(2), K::Label, 495, 5325);
}

Form17 *Form17::open(Form1 &main, QWidget *owner)
{
    auto *dialog = new Form17(main, owner);
    // Loading comes before placing, since the centring uses the width and height the dialog has
    // after its set-up. A dialog 400 wide starts 200 left of the owner's centre.
    dialog->Form_Load();
    if (owner) {
        const QRect frame = owner->frameGeometry();
        dialog->move(frame.center() - QPoint(dialog->width() / 2, dialog->height() / 2));
    }
    dialog->show();
    return dialog;
}

void Form17::Form_Load()
{
    // The picture and the scaling first, the fonts last; the mode and the volumes between.
    m_setup.scalingPhase();

    Playback &play = main.playback();
    // Only the exact text "0" means automatic; anything else, empty text included, counts as
    // manual. Automatic mode shows the players' present volumes, manual mode the stored ones.
    // Checking an option here runs neither MouseUp handler, as those hang on real mouse releases.
    if (main.Slots.TM(Slot::VolumeMode) == u"0") {
        Option1->setChecked(true);
        setSlider(Slider1, play.WindowsMediaPlayer1().volume());
        setSlider(Slider2, play.WindowsMediaPlayer2().volume());
    } else {
        Option2->setChecked(true);
        setSlider(Slider1, storedVolume(main.Slots.TM(Slot::LessonVolume)));
        setSlider(Slider2, storedVolume(main.Slots.TM(Slot::WordVolume)));
    }

    if (main.Slots.TM(Slot::ChineseReadOut) == u"1") {
        // m_tip is a QPointer, so it turns null by itself once the box is destroyed.
        m_tip = NoticeBox::open(this, Label1(2).text());
    }

    m_setup.fontPhase();
}

// The players are set first and the sliders read back from them afterwards, so the sliders show
// what the called method left there. The stored manual volumes are not written, so a later switch
// to manual finds them again.
void Form17::Option1_MouseUp()
{
    main.Slots.setTM(Slot::VolumeMode, u"0"_s);
    Playback &play = main.playback();
    if (BookKinds::isNotebook(main.CurrentBook))
        play.NoteVoiceSet();
    else
        play.VoiceSet();
    setSlider(Slider1, play.WindowsMediaPlayer1().volume());
    setSlider(Slider2, play.WindowsMediaPlayer2().volume());
}

void Form17::Option2_MouseUp()
{
    main.Slots.setTM(Slot::VolumeMode, u"1"_s);
    setSlider(Slider1, storedVolume(main.Slots.TM(Slot::LessonVolume)));
    setSlider(Slider2, storedVolume(main.Slots.TM(Slot::WordVolume)));
    Playback &play = main.playback();
    // The players take the value from the slider, not from the stored text, so they get the
    // rounded and limited number that is on show.
    play.WindowsMediaPlayer1().setVolume(Slider1->value());
    play.WindowsMediaPlayer2().setVolume(Slider2->value());
}

void Form17::Slider1_Scroll()
{
    main.playback().WindowsMediaPlayer1().setVolume(Slider1->value());
    // Checking the option from code does not run Option2_MouseUp. That handler would reload the
    // old stored volume and move the slider back from where the user has just put it.
    Option2->setChecked(true);
    main.Slots.setTM(Slot::VolumeMode, u"1"_s);
    main.Slots.setTM(Slot::LessonVolume, NumberText::str(Slider1->value()));
}

void Form17::Slider2_Scroll()
{
    main.playback().WindowsMediaPlayer2().setVolume(Slider2->value());
    Option2->setChecked(true);
    // The mode is stored along with the volume because Form_Load reads the stored volumes only
    // when the mode is not "0".
    main.Slots.setTM(Slot::VolumeMode, u"1"_s);
    main.Slots.setTM(Slot::WordVolume, NumberText::str(Slider2->value()));
}

void Form17::ExitCommand_Click()
{
    close();
}

void Form17::setSlider(QSlider *slider, int value)
{
    // setValue emits valueChanged before it returns, so the flag needs to stand only around this
    // call. Without it, filling the sliders in automatic mode would switch the dialog to manual
    // and overwrite the stored volumes.
    m_settingSlider = true;
    slider->setValue(value);
    m_settingSlider = false;
}

bool Form17::eventFilter(QObject *watched, QEvent *event)
{
    // The options act on the release of a mouse button pressed on them, whichever button.
    if (event->type() == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        auto *option = qobject_cast<QRadioButton *>(watched);
        // Qt sends the release to the widget that was pressed, even if the pointer has left it.
        // The check on the position lets the user cancel by dragging off the option before letting
        // go.
        if (option && option->rect().contains(mouse->position().toPoint())) {
            if (option == Option1)
                Option1_MouseUp();
            else if (option == Option2)
                Option2_MouseUp();
        }
    }
    // The event is passed on after the handler has run, so the radio button still gets the release
    // and can update its own mark.
    return QWidget::eventFilter(watched, event);
}
