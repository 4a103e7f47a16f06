// VoiceDialog: the two voice settings dialogs.
#include "speech/voice_dialog.h"

#include "app/form1.h"
#include "library/tool_window_frame.h"
#include "platform/file_io.h"
#include "platform/font_points.h"
#include "platform/image_button.h"
#include "platform/notice_box.h"
#include "platform/number_text.h"
#include "platform/program_folder.h"
#include "platform/shell.h"
#include "platform/speech_voice.h"
#include "speech/speech.h"
#include "speech/voice_slots.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QSlider>
#include <QTextEdit>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

// One dialog's places, in twips at 96 dots per inch (the two differ a little).
struct Layout
{
    QSize window;
    QPoint title, exit, testLabel, listLabel, list, rateLabel, link, emptyLink;
    QRect text, rate, try_, ok;
    QPoint icon;
};

constexpr Layout English{{6450, 3990}, {420, 180},   {5805, 0},    {225, 585},   {240, 1905},
                         {225, 2220},  {240, 2775},  {240, 3555},  {2805, 1935}, {210, 900, 5955, 900},
                         {210, 3015, 5970, 375},     {3390, 3480, 1365, 390},    {4800, 3480, 1380, 390},
                         {105, 165}};
constexpr Layout Chinese{{6450, 4005}, {420, 165},   {5790, 0},    {225, 600},   {195, 1500},
                         {180, 1815},  {180, 2250},  {4530, 600},  {2370, 600},  {210, 900, 5955, 510},
                         {165, 2550, 6045, 375},     {3495, 3465, 1365, 390},    {4905, 3465, 1380, 390},
                         {105, 150}};

} // namespace

VoiceDialog::VoiceDialog(Form1 &main, Speech &speech, bool chinese)
    : QWidget(&main, Qt::Tool | Qt::FramelessWindowHint)
    , m_main(main)
    , m_speech(speech)
    , m_chinese(chinese)
{
    const Layout &at = chinese ? Chinese : English;
    const QString title = chinese ? u"中文朗读设置"_s : u"电子语音设置"_s;
    setObjectName(chinese ? u"Form16"_s : u"Form7"_s);
    setWindowTitle(title);
    setAccessibleName(title);
    setPalette(QPalette(QColor(0xE0, 0xE0, 0xE0)));
    setAutoFillBackground(true);

    IconImage24 = ToolWindowFrame::titleIcon(this, title);
    IconImage24->setGeometry(twips(at.icon.x(), at.icon.y(), 240, 240));

    QLabel *heading = label(u"Label1(111)"_s, title, at.title.x(), at.title.y());
    heading->setFont(FontPoints::font(u"新宋体"_s, 9, m_main.DpiRatio, true));
    heading->setStyleSheet(u"color: white"_s);
    heading->adjustSize();

    // The close button looks as the other tool windows' do: a cross, red under the pointer.
    ExitCommand = new ImageButton(u"×"_s, this);
    ExitCommand->setObjectName(u"ExitCommand"_s);
    ExitCommand->setHoverStyle(1);
    ExitCommand->setToolTip(u"关闭"_s);
    ExitCommand->setAccessibleName(u"关闭"_s);
    ExitCommand->setGeometry(twips(at.exit.x(), at.exit.y(), 645, 315));
    connect(ExitCommand, &QAbstractButton::clicked, this, &QWidget::hide);

    label(u"Label2(2)"_s, u"朗读测试文本："_s, at.testLabel.x(), at.testLabel.y());
    Text1 = new QTextEdit(this);
    Text1->setObjectName(u"Text1"_s);
    Text1->setAccessibleName(u"朗读测试文本"_s);
    Text1->setGeometry(twips(at.text.x(), at.text.y(), at.text.width(), at.text.height()));
    if (chinese) {
        Text1->setFont(FontPoints::font(u"新宋体"_s, 9, m_main.DpiRatio));
        Text1->setPlainText(u"请在这里输入朗读测试文本\n"_s);
    } else {
        Text1->setFont(FontPoints::font(u"Arial"_s, 10, m_main.DpiRatio));
        Text1->setPlainText(u"please input words here"_s);
    }

    label(u"Label2(0)"_s,
          chinese ? u"选择中文语音引擎（请选择带有\"Chinese\"或其他中文标识的引擎）："_s : u"选择电子语音引擎："_s,
          at.listLabel.x(), at.listLabel.y());
    VoiceCB = new QComboBox(this);
    VoiceCB->setObjectName(u"VoiceCB"_s);
    VoiceCB->setAccessibleName(u"语音引擎"_s);
    VoiceCB->setFont(FontPoints::font(u"新宋体"_s, 9, m_main.DpiRatio));
    VoiceCB->setGeometry(twips(at.list.x(), at.list.y(), 5910, 300));
    connect(VoiceCB, &QComboBox::activated, this, &VoiceDialog::VoiceCB_Click);

    label(u"Label2(1)"_s, u"朗读速度："_s, at.rateLabel.x(), at.rateLabel.y());
    RateSldr = new QSlider(Qt::Horizontal, this);
    RateSldr->setObjectName(u"RateSldr"_s);
    RateSldr->setAccessibleName(u"朗读速度"_s);
    RateSldr->setRange(-10, 10);
    RateSldr->setSingleStep(1);
    RateSldr->setPageStep(5);
    RateSldr->setGeometry(twips(at.rate.x(), at.rate.y(), at.rate.width(), at.rate.height()));
    connect(RateSldr, &QSlider::valueChanged, this, [this] {
        if (!m_loading)
            RateSldr_Scroll();
    });

    const QString linkStyle = u"color: #000080"_s; // &H00800000& is dark blue
    Label3 = label(u"Label3"_s, chinese ? u"下载中文语音引擎>>"_s : u"下载高清电子语音引擎>>"_s, at.link.x(), at.link.y());
    Label4 = label(u"Label4"_s, chinese ? u"列表为空解决方法>>"_s : u"列表为空的解决方法>>"_s, at.emptyLink.x(),
                   at.emptyLink.y());
    for (QLabel *link : {Label3, Label4}) {
        link->setStyleSheet(linkStyle);
        link->setCursor(Qt::PointingHandCursor);
        link->setAccessibleName(link->text());
        link->installEventFilter(this);
    }
    Label4->hide();

    if (chinese) {
        Check1 = new QCheckBox(u"朗读时自动显示中文（中文关闭时）"_s, this);
        Check1->setObjectName(u"Check1"_s);
        Check1->setAccessibleName(Check1->text());
        Check1->setFont(FontPoints::font(u"新宋体"_s, 9, m_main.DpiRatio));
        Check1->setStyleSheet(u"background-color: rgb(240, 247, 255)"_s);
        Check1->setGeometry(twips(195, 3000, 3300, 375));
        connect(Check1, &QCheckBox::clicked, this, &VoiceDialog::Check1_MouseUp);
        label(u"Label2(3)"_s, u"朗读次数："_s, 210, 3525);
        Combo1 = new QComboBox(this);
        Combo1->setObjectName(u"Combo1"_s);
        Combo1->setAccessibleName(u"朗读次数"_s);
        Combo1->setGeometry(twips(1185, 3495, 1410, 300));
        connect(Combo1, &QComboBox::activated, this, &VoiceDialog::Combo1_Click);
    }

    Command3 = new ImageButton(u"朗读"_s, this);
    Command3->setObjectName(u"Command3"_s);
    Command3->setAccessibleName(u"朗读"_s);
    Command3->setGeometry(twips(at.try_.x(), at.try_.y(), at.try_.width(), at.try_.height()));
    connect(Command3, &QAbstractButton::clicked, this, &VoiceDialog::Command3_Click);
    Command4 = new ImageButton(u"确定"_s, this);
    Command4->setObjectName(u"Command4"_s);
    Command4->setAccessibleName(u"确定"_s);
    Command4->setGeometry(twips(at.ok.x(), at.ok.y(), at.ok.width(), at.ok.height()));
    connect(Command4, &QAbstractButton::clicked, this, &QWidget::hide);

    resize(twips(0, 0, at.window.width(), at.window.height()).size());
}

QRect VoiceDialog::twips(double left, double top, double width, double height) const
{
    const double r = m_main.DpiRatio;
    return QRect(m_main.tw(left * r), m_main.tw(top * r), m_main.tw(width * r), m_main.tw(height * r));
}

QLabel *VoiceDialog::label(const QString &name, const QString &text, double left, double top)
{
    auto *l = new QLabel(text, this);
    l->setObjectName(name);
    l->setFont(FontPoints::font(m_main.WinOrder == 1 ? u"微软雅黑"_s : u"新宋体"_s, 9, m_main.DpiRatio));
    l->setAttribute(Qt::WA_TranslucentBackground);
    l->move(twips(left, top, 0, 0).topLeft());
    l->adjustSize();
    return l;
}

SpeechVoice &VoiceDialog::voice()
{
    return m_chinese ? m_speech.chineseVoice() : m_speech.englishVoice();
}

void VoiceDialog::Form_Load()
{
    m_loading = true;
    const QPixmap background(ProgramFolder::path(u"\\Bitmap\\face03.jpg"));
    if (!background.isNull()) {
        QPalette palette = this->palette();
        palette.setBrush(QPalette::Window, background);
        setPalette(palette);
    }
    SpeechVoice &v = voice();
    VoiceCB->clear();
    VoiceCB->addItems(v.voiceNames());
    VoiceCB->setCurrentIndex(VoiceCB->count() > 0 ? v.voiceIndex() : -1);
    RateSldr->setValue(v.rate());
    if (m_chinese) {
        Combo1->clear();
        for (int n = 1; n <= 5; ++n)
            Combo1->addItem(QString::number(n));
        const int count = int(NumberText::val(m_main.Slots.TM(Slot::ChineseReadTimes)));
        Combo1->setCurrentIndex(count >= 1 && count <= 5 ? count - 1 : -1);
        Check1->setChecked(NumberText::val(m_main.Slots.TM(Slot::AutoShowChinese)) == 1);
    }
    // No voice: the link to help with an empty list stands where the download link was.
    const bool empty = VoiceCB->count() == 0;
    Label3->setVisible(!empty);
    Label4->setVisible(empty);
    if (empty)
        Label4->move(Label3->pos());
    m_loading = false;
}

void VoiceDialog::showCentredOnScreen()
{
    const QScreen *screen = m_main.screen() ? m_main.screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect();
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    show();
    raise();
}

void VoiceDialog::showCentredOn(QWidget *owner)
{
    const QRect frame = owner->frameGeometry();
    move(frame.center() - QPoint(width() / 2, height() / 2));
    show();
    raise();
}

void VoiceDialog::VoiceCB_Click(int index)
{
    voice().setVoice(index);
    m_main.Slots.setTM(m_chinese ? Slot::ChineseVoice : Slot::EnglishVoice, QString::number(index));
}

void VoiceDialog::RateSldr_Scroll()
{
    voice().setRate(RateSldr->value());
    m_main.Slots.setTM(m_chinese ? Slot::ChineseVoiceRate : Slot::EnglishVoiceRate, QString::number(voice().rate()));
}

void VoiceDialog::Command3_Click()
{
    SpeechVoice &v = voice();
    if (!v.available()) {
        m_speech.noVoiceNotice();
        return;
    }
    v.speak(Text1->toPlainText());
}

void VoiceDialog::Combo1_Click(int index)
{
    m_main.Slots.setTM(Slot::ChineseReadTimes, QString::number(index + 1));
}

void VoiceDialog::Check1_MouseUp()
{
    m_main.Slots.setTM(Slot::AutoShowChinese, Check1->isChecked() ? u"1"_s : u"0"_s);
}

void VoiceDialog::openSupportPage(const QString &page)
{
    // The site's address is the first line of SETTING\SupportSite.dat, an http or https
    // address; nothing else is opened.
    const QString stored = FileIo::readText(ProgramFolder::path(u"\\SETTING\\SupportSite.dat")).trimmed();
    QUrl site(stored.section(QLatin1Char('\n'), 0, 0).trimmed());
    if (!site.isValid() || (site.scheme() != u"http" && site.scheme() != u"https") || site.host().isEmpty()) {
        NoticeBox::open(this, u"未设置支持网站地址。"_s);
        return;
    }
    if (!site.path().endsWith(QLatin1Char('/')))
        site.setPath(site.path() + QLatin1Char('/'));
    Shell::openUrl(site.resolved(QUrl(page)));
}

bool VoiceDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        if (watched == Label3)
            openSupportPage(u"tts.htm"_s);
        else if (watched == Label4)
            openSupportPage(u"ttsreg.htm"_s);
    }
    return QWidget::eventFilter(watched, event);
}

void VoiceDialog::mousePressEvent(QMouseEvent *event)
{
    m_grip = event->globalPosition().toPoint();
}

void VoiceDialog::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const QPoint at = event->globalPosition().toPoint();
    move(pos() + at - m_grip);
    m_grip = at;
}
