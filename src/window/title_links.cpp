// PanelMouse: the title bar's link label ("更多" menu or the voice-engine panel) and the
// mail link on the window's bottom line.
#include "window/panel_mouse.h"

#include "app/form1.h"
#include "reference/reference.h"
#include "tools/tools.h"
#include "window/mini_mode.h"
#include "window/window_chrome.h"
#include "window/window_frame_design.h"

#include <QAction>
#include <QCursor>
#include <QDesktopServices>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QUrl>

namespace {

constexpr int RegLabelIndex = 0;
constexpr int MailLabelIndex = 1;
constexpr int MiniLabelIndex = 2;

// Design places in the title-bar strip, twips: left, top, width, height.
constexpr double RegLabelPlace[4] = {720, 90, 360, 180};
constexpr double MiniLabelPlace[4] = {270, 90, 360, 180};
// The window's bottom line: the version label, and the mail link after it.
constexpr double VersionLabelLeft = 1650;
constexpr double MailLabelPlace[3] = {2550, 90, 180}; // left, width, height

} // namespace

void PanelMouse::wireTitleLinks()
{
    QObject::connect(&LinkEvents, &MouseRelay::MouseDown, &LinkEvents,
                     [this](int i, Qt::MouseButton b, Qt::KeyboardModifiers, QPoint) {
                         if (i == RegLabelIndex)
                             RegLabel_MouseDown(b);
                         else if (i == MiniLabelIndex)
                             pressLook(MiniLabel(), true);
                     });
    QObject::connect(&LinkEvents, &MouseRelay::MouseUp, &LinkEvents,
                     [this](int i, Qt::MouseButton b, Qt::KeyboardModifiers, QPoint) {
                         if (i == RegLabelIndex) {
                             RegLabel_MouseUp(b);
                         } else if (i == MiniLabelIndex) {
                             pressLook(MiniLabel(), false);
                             main.chrome().mini().EnterMiniMode();
                         }
                     });
    QObject::connect(&LinkEvents, &MouseRelay::Click, &LinkEvents, [this](int i) {
        if (i == MailLabelIndex)
            mailLabel_Click();
    });
    // The main window is still being built: the labels follow once it stands.
    QTimer::singleShot(0, &main, [this] {
        RegLabel();
        MiniLabel();
        mailLabel();
        placeBottomLine();
    });
}

QLabel *PanelMouse::titleLink(const QString &caption, const QString &name, int index)
{
    QWidget &strip = main.Picture7(7);
    auto *label = new QLabel(caption, &strip);
    label->setObjectName(name);
    // The strip's font, given outright: a label made under the strip's style sheet would
    // take the application's unscaled font instead.
    label->setFont(strip.font());
    label->setCursor(Qt::PointingHandCursor);
    label->setAccessibleName(label->text());
    label->setAttribute(Qt::WA_NoMousePropagation);
    LinkEvents.watch(label, index);
    label->show(); // shown with its strip
    return label;
}

QLabel &PanelMouse::RegLabel()
{
    if (!m_regLabel) {
        m_regLabel = titleLink(QStringLiteral("语音"), QStringLiteral("RegLabel"), RegLabelIndex);
        placeTitleLinks();
    }
    return *m_regLabel;
}

QLabel &PanelMouse::MiniLabel()
{
    if (!m_miniLabel) {
        m_miniLabel = titleLink(QStringLiteral("迷你"), QStringLiteral("MiniLabel"), MiniLabelIndex);
        placeTitleLinks();
    }
    return *m_miniLabel;
}

void PanelMouse::placeTitleLinks()
{
    // Their design places moved by the interface font's corrections. A link whose text is
    // wider than its design width grows to its text, and the link after it starts no
    // earlier than one pixel past it.
    const double r = main.DpiRatio;
    const double drop = main.chrome().MiniLabelDrop;
    const double shift = main.chrome().MiniLabelShift;
    int clearFrom = 0;
    const auto place = [&](QLabel *label, const double (&at)[4]) {
        if (!label)
            return;
        const int left = qMax(main.tw(at[0] * r + shift), clearFrom);
        const int width = qMax(main.tw(at[2] * r), label->sizeHint().width());
        label->setGeometry(left, main.tw(at[1] * r + drop), width, main.tw(at[3] * r));
        clearFrom = left + width + 1;
    };
    place(m_miniLabel, MiniLabelPlace);
    place(m_regLabel, RegLabelPlace);
}

QLabel &PanelMouse::mailLabel()
{
    if (!m_mailLabel) {
        auto *label = new QLabel(&main);
        label->setObjectName(QStringLiteral("mailLabel"));
        const double r = main.DpiRatio;
        label->setGeometry(main.tw(MailLabelPlace[0] * r), label->y(), main.tw(MailLabelPlace[1] * r),
                           main.tw(MailLabelPlace[2] * r));
        label->setCursor(Qt::PointingHandCursor);
        label->setAccessibleName(QStringLiteral("mailto:") + SupportMailAddress);
        label->setToolTip(SupportMailAddress);
        label->setAttribute(Qt::WA_NoMousePropagation);
        LinkEvents.watch(label, MailLabelIndex);
        label->show();
        m_mailLabel = label;
    }
    return *m_mailLabel;
}

void PanelMouse::placeBottomLine()
{
    QLabel &version = main.Label1(52);
    if (version.text().isEmpty()) {
        version.setParent(&main);
        version.setText(QStringLiteral("版本： 1.0"));
        version.setAccessibleName(version.text());
        version.adjustSize();
        version.move(main.tw(VersionLabelLeft * main.DpiRatio), version.y());
        version.show();
    }
    const double rise = main.WinOrder == 0 ? FrameDesign::VersionLabelRise : FrameDesign::VersionLabelRiseYaHei;
    version.move(version.x(), main.height() - main.tw(rise * main.DpiRatio));
    if (m_mailLabel)
        m_mailLabel->move(m_mailLabel->x(), version.y());
}

QMenu &PanelMouse::MoreSoftware()
{
    if (!m_moreSoftware) {
        m_moreSoftware = new QMenu(QStringLiteral("更多"), &main);
        m_moreSoftware->setObjectName(QStringLiteral("MoreSoftware"));
        QAction *faq = m_moreSoftware->addAction(QStringLiteral("常见问题"));
        faq->setObjectName(QStringLiteral("tsn"));
        QObject::connect(faq, &QAction::triggered, &main, [this] { main.reference().tsn_Click(); });
        QAction *voicePack = m_moreSoftware->addAction(QStringLiteral("下载离线语音包"));
        voicePack->setObjectName(QStringLiteral("DownLoadLesson"));
        QObject::connect(voicePack, &QAction::triggered, &main, [this] { DownLoadLesson_Click(); });
        QAction *home = m_moreSoftware->addAction(QStringLiteral("访问主页"));
        home->setObjectName(QStringLiteral("WebSite"));
        QObject::connect(home, &QAction::triggered, &main, [this] { main.reference().WebSite_Click(); });
        main.tools().addMenuItem(*m_moreSoftware);
    }
    return *m_moreSoftware;
}

void PanelMouse::RegLabel_MouseDown(Qt::MouseButton)
{
    pressLook(RegLabel(), true);
}

// A link label moves 15 twips right and down while pressed.
void PanelMouse::pressLook(QLabel &label, bool pressed)
{
    const int step = main.tw(15 * main.DpiRatio) * (pressed ? 1 : -1);
    label.move(label.x() + step, label.y() + step);
}

void PanelMouse::RegLabel_MouseUp(Qt::MouseButton)
{
    QLabel &label = RegLabel();
    pressLook(label, false);
    // The caption is the state: the lesson loader and the commands that change it write
    // it to the chrome; until one has, the label keeps its design caption.
    const QString caption = main.chrome().RegLabel.isEmpty() ? label.text() : main.chrome().RegLabel;
    label.setText(caption);
    if (caption == QStringLiteral("更多"))
        MoreSoftware().popup(QCursor::pos());
    else if (caption == QStringLiteral("语音"))
        main.Picture7(12).show();
}

void PanelMouse::DownLoadLesson_Click()
{
    main.reference().showForm11(QStringLiteral("离线语音包"), QStringLiteral("\\SETTING\\download.rtf"), &main);
}

void PanelMouse::mailLabel_Click()
{
    QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + SupportMailAddress));
}
