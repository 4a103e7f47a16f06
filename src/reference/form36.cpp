// Form36: the courseware window.
#include "reference/form36.h"

#include "app/form1.h"
#include "platform/notice_box.h"
#include "platform/shell.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

Form36::Form36(Form1 &main, QWidget *owner)
    : QWidget(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_main(main)
{
    setObjectName(QStringLiteral("Form36"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("动画课件"));
    setAccessibleName(QStringLiteral("动画课件"));

    Frame1 = new QWidget(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setAutoFillBackground(true);
    QPalette palette = Frame1->palette();
    palette.setColor(QPalette::Window, QColor(0xff, 0xff, 0x80)); // &H0080FFFF&
    Frame1->setPalette(palette);

    MessageLabel = new QLabel(QStringLiteral("本机没有可以播放动画课件（.swf）的播放器。"), Frame1);
    MessageLabel->setAccessibleName(MessageLabel->text());
    MessageLabel->setAlignment(Qt::AlignCenter);
    PathLabel = new QLabel(Frame1);
    PathLabel->setAlignment(Qt::AlignCenter);
    PathLabel->setWordWrap(true);

    auto *layout = new QVBoxLayout(Frame1);
    layout->addStretch(1);
    layout->addWidget(MessageLabel);
    layout->addWidget(PathLabel);
    layout->addStretch(1);

    connect(&Timer1, &VbTimer::Timer, this, &Form36::Timer1_Timer);
}

void Form36::Form_Load(const QString &path)
{
    const int height = int(0.93 * m_main.height());
    const int width = int(1.33 * height);
    resize(width, height);
    Frame1->setGeometry(0, 0, width, height);
    // Centred in the screen less the taskbar.
    const QScreen *screen = m_main.screen() ? m_main.screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect work = screen->availableGeometry();
        move(work.x() + work.width() / 2 - width / 2, work.y() + work.height() / 2 - height / 2);
    }
    m_path = path;
    PathLabel->setText(path);
    PathLabel->setAccessibleName(path);

    // No player can be made here: the desktop's program for ".swf" gets the file, and the
    // window goes once its load has ended.
    if (Shell::openProgramFile(m_path))
        MessageLabel->setText(QStringLiteral("本机没有可以播放动画课件（.swf）的播放器，已用其他程序打开。"));
    else
        NoticeBox::open(&m_main, QStringLiteral("无法打开动画课件：%1").arg(m_path), QMessageBox::Information,
                        QStringLiteral("本机没有可以播放动画课件（.swf）的播放器，也没有能打开它的程序。"));
    MessageLabel->setAccessibleName(MessageLabel->text());
    Timer1.setEnabled(true);
}

void Form36::Timer1_Timer()
{
    close();
}
