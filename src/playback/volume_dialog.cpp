// Form17: the volume dialog.
#include "playback/volume_dialog.h"
#include "platform/font_points.h"

#include "app/form1.h"
#include "data/book_kinds.h"
#include "platform/image_button.h"
#include "platform/notice_box.h"
#include "platform/number_text.h"
#include "platform/program_folder.h"
#include "playback/playback.h"

#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPalette>
#include <QPixmap>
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
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double value = std::nearbyint(NumberText::val(text));
    std::fesetround(mode);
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

Form17::Form17(Form1 &main, QWidget *owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint)
    , main(main)
{
    setObjectName(u"Form17"_s);
    setWindowTitle(u"音量调节"_s);
    setAccessibleName(windowTitle());
    setAttribute(Qt::WA_DeleteOnClose);

    Label1.setFactory([this](int index) {
        auto *label = new QLabel(this);
        label->setObjectName(u"Label1(%1)"_s.arg(index));
        QFont font(u"新宋体"_s);
        font.setPointSizeF(FontPoints::control(9, this->main.DpiRatio));
        label->setFont(font);
        label->setAttribute(Qt::WA_TranslucentBackground);
        return label;
    });
    const auto place = [this](QWidget *w, double left, double top, double width, double height) {
        w->setGeometry(twips(left, top, width, height));
    };

    auto *icon = new QLabel(this);
    icon->setObjectName(u"IconImage(24)"_s);
    place(icon, 90, 150, 240, 240);
    QLabel &title = Label1(111);
    title.setText(u"音量调节"_s);
    QFont titleFont(u"新宋体"_s, 9);
    titleFont.setBold(true);
    title.setFont(titleFont);
    title.setStyleSheet(u"color: white"_s);
    title.move(twips(405, 165, 0, 0).topLeft());

    ExitCommand = new ImageButton(this);
    ExitCommand->setObjectName(u"ExitCommand"_s);
    ExitCommand->setAccessibleName(u"关闭"_s);
    place(ExitCommand, 5025, 0, 645, 315);
    connect(ExitCommand, &QAbstractButton::clicked, this, [this] { ExitCommand_Click(); });

    const QString optionStyle = u"background-color: rgb(240, 247, 255)"_s;
    Option1 = new QRadioButton(u"自动调节"_s, this);
    Option1->setObjectName(u"Option1"_s);
    Option1->setStyleSheet(optionStyle);
    place(Option1, 195, 645, 1320, 270);
    Option2 = new QRadioButton(u"手动调节"_s, this);
    Option2->setObjectName(u"Option2"_s);
    Option2->setStyleSheet(optionStyle);
    place(Option2, 1530, 645, 2010, 270);
    Option1->installEventFilter(this);
    Option2->installEventFilter(this);

    Label1(0).setText(u"句子音量："_s);
    Label1(0).move(twips(210, 1185, 0, 0).topLeft());
    Slider1 = makeSlider(this, "Slider1", u"句子音量"_s);
    place(Slider1, 1155, 1110, 4260, 345);
    Label1(1).setText(u"单词音量："_s);
    Label1(1).move(twips(210, 1725, 0, 0).topLeft());
    Slider2 = makeSlider(this, "Slider2", u"单词音量"_s);
    place(Slider2, 1125, 1635, 4290, 345);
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
    Label1(2).move(twips(495, 5325, 0, 0).topLeft());

    for (int i : {0, 1, 111})
        Label1(i).adjustSize();
    resize(twips(0, 0, 5670, 2250).size());
}

Form17 *Form17::open(Form1 &main, QWidget *owner)
{
    auto *dialog = new Form17(main, owner);
    dialog->Form_Load();
    if (owner) {
        const QRect frame = owner->frameGeometry();
        dialog->move(frame.center() - QPoint(dialog->width() / 2, dialog->height() / 2));
    }
    dialog->show();
    return dialog;
}

QRect Form17::twips(double left, double top, double width, double height) const
{
    const double r = main.DpiRatio;
    return QRect(main.tw(left * r), main.tw(top * r), main.tw(width * r), main.tw(height * r));
}

void Form17::Form_Load()
{
    // Positions were laid out at the window's scale when it was made.
    const QPixmap background(ProgramFolder::path(u"\\Bitmap\\face06.jpg"));
    if (!background.isNull()) {
        QPalette palette = this->palette();
        palette.setBrush(QPalette::Window, background);
        setPalette(palette);
        setAutoFillBackground(true);
    }

    Playback &play = main.playback();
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
        m_tip = NoticeBox::open(this, Label1(2).text());
    }

    if (main.WinOrder == 1) {
        const QString yaHei = u"微软雅黑"_s;
        const int optionShift = main.tw(15 * main.DpiRatio);
        const int labelShift = main.tw(45 * main.DpiRatio);
        for (QRadioButton *option : {Option1, Option2}) {
            QFont font = option->font();
            font.setFamily(yaHei);
            option->setFont(font);
            option->move(option->x(), option->y() - optionShift);
        }
        QFont exitFont = ExitCommand->font();
        exitFont.setFamily(yaHei);
        ExitCommand->setFont(exitFont);
        for (int i : {0, 1, 2, 111}) {
            QLabel &label = Label1(i);
            QFont font = label.font();
            font.setFamily(yaHei);
            label.setFont(font);
            label.move(label.x(), label.y() - labelShift);
        }
    }
}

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
    play.WindowsMediaPlayer1().setVolume(Slider1->value());
    play.WindowsMediaPlayer2().setVolume(Slider2->value());
}

void Form17::Slider1_Scroll()
{
    main.playback().WindowsMediaPlayer1().setVolume(Slider1->value());
    Option2->setChecked(true);
    main.Slots.setTM(Slot::VolumeMode, u"1"_s);
    main.Slots.setTM(Slot::LessonVolume, NumberText::str(Slider1->value()));
}

void Form17::Slider2_Scroll()
{
    main.playback().WindowsMediaPlayer2().setVolume(Slider2->value());
    Option2->setChecked(true);
    main.Slots.setTM(Slot::VolumeMode, u"1"_s);
    main.Slots.setTM(Slot::WordVolume, NumberText::str(Slider2->value()));
}

void Form17::ExitCommand_Click()
{
    close();
}

void Form17::setSlider(QSlider *slider, int value)
{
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
        if (option && option->rect().contains(mouse->position().toPoint())) {
            if (option == Option1)
                Option1_MouseUp();
            else if (option == Option2)
                Option2_MouseUp();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Form17::mousePressEvent(QMouseEvent *event)
{
    m_grip = event->position().toPoint();
    QWidget::mousePressEvent(event);
}

void Form17::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() == Qt::LeftButton)
        move(pos() - m_grip + event->position().toPoint());
    QWidget::mouseMoveEvent(event);
}
