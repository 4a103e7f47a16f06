// ModeTabs: the study-mode tabs, drawn from pictures made here in the window's colours.
#include "modes/mode_tabs.h"

#include "app/form1.h"
#include "platform/image_button.h"
#include "window/panel_mouse.h"
#include "window/window_chrome.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// Tab places in twips within the strip.
constexpr int TabLeft = 60;
constexpr int TabStep = 880;
constexpr int TabWidth = 860;
constexpr int TabTop = 45;
constexpr int EndSegmentWidth = 60;

struct TabDesign
{
    int mode;
    int slot; // place in the row, from 0
    const char16_t *caption;
};

// The row from left to right; the three dictation variants share one place, the video
// tab comes last so that hiding it only shortens the row. "课文点读" stands far beyond the
// window's right edge and is never shown: the lesson loader itself enters and leaves that
// mode, and the marker under it is out of sight.
constexpr int PointReadingMode = 13;
constexpr int PointReadingSlot = 100;
constexpr TabDesign Tabs[] = {
    {1, 0, u"全文浏览"}, {2, 1, u"句子学习"}, {3, 2, u"课文回想"},  {4, 3, u"听写练习"},
    {7, 3, u"听写练习"}, {11, 3, u"听写练习"}, {8, 4, u"听辨句子"}, {9, 5, u"句子填空"},
    {10, 6, u"排序练习"}, {6, 7, u"单词浏览"}, {5, 8, u"视频播放"},
    {PointReadingMode, PointReadingSlot, u"课文点读"},
};

// A tab picture: a rounded top over a soft vertical gradient.
QPixmap tabPicture(QSize size, const QColor &top, const QColor &bottom, const QColor &border)
{
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(picture.rect()).adjusted(0.5, 0.5, -0.5, 0.5);
    const double radius = qMin(6.0, r.height() / 3);
    QPainterPath path;
    path.moveTo(r.bottomLeft());
    path.lineTo(r.left(), r.top() + radius);
    path.quadTo(r.topLeft(), QPointF(r.left() + radius, r.top()));
    path.lineTo(r.right() - radius, r.top());
    path.quadTo(r.topRight(), QPointF(r.right(), r.top() + radius));
    path.lineTo(r.bottomRight());
    QLinearGradient fill(r.topLeft(), r.bottomLeft());
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    painter.fillPath(path, fill);
    painter.setPen(border);
    painter.drawPath(path);
    return picture;
}

} // namespace

ModeTabs::ModeTabs(Form1 &main, QWidget &strip, std::function<void(int)> clicked)
    : main(main), strip(strip)
{
    Image1 = new QLabel(&strip);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setStyleSheet(QStringLiteral("background: #e9eef5; border-bottom: 1px solid #9fb2c8;"));
    Image1->setGeometry(0, 0, px(TabLeft + 9 * TabStep), strip.height());

    const QSize size(px(TabWidth), qMax(1, strip.height() - px(TabTop)));
    const QPixmap normal = tabPicture(size, QColor(250, 252, 255), QColor(221, 230, 241), QColor(159, 178, 200));
    const QPixmap hover = tabPicture(size, QColor(255, 255, 255), QColor(232, 240, 250), QColor(110, 140, 180));
    const QPixmap pressed = tabPicture(size, QColor(214, 226, 242), QColor(196, 212, 234), QColor(110, 140, 180));
    for (const TabDesign &tab : Tabs) {
        auto *button = new ImageButton(QString::fromUtf16(tab.caption), &strip);
        button->setObjectName(QStringLiteral("TabImage(%1)").arg(tab.mode));
        button->setPictures(normal, hover, pressed);
        button->setCaptionColor(QColor(40, 60, 90));
        button->setGeometry(px(TabLeft + tab.slot * TabStep), px(TabTop), size.width(), size.height());
        const int mode = tab.mode;
        QObject::connect(button, &QAbstractButton::clicked, button, [clicked, mode] { clicked(mode); });
        m_tabs.insert(tab.mode, button);
    }
    TabImage(PointReadingMode)->hide();

    // The header piece in the place of tab 5, standing there while the lesson has no video:
    // the strip's own background, with the row's end line at its left edge.
    IconImage20 = new QLabel(&strip);
    IconImage20->setObjectName(QStringLiteral("IconImage(20)"));
    IconImage20->setAccessibleName(QStringLiteral("标题栏"));
    IconImage20->setStyleSheet(QStringLiteral("#IconImage\\(20\\) { border-left: %1px solid #9fb2c8; }").arg(qMax(1, px(EndSegmentWidth) / 4)));
    IconImage20->setGeometry(TabImage(5)->x(), 0, size.width(), strip.height());
    IconImage20->hide();
    // The header piece drags the window; a double click on it maximises or restores it.
    main.chrome().mouse().watchIcon(*IconImage20, 20);

    IconImage16 = new QLabel(&strip);
    IconImage16->setObjectName(QStringLiteral("IconImage(16)"));
    IconImage16->setStyleSheet(QStringLiteral("background: #2f6db5;"));
    IconImage16->setGeometry(0, strip.height() - qMax(3, px(45)), size.width(), qMax(3, px(45)));
    ModeShape18 = new QLabel(&strip);
    ModeShape18->setObjectName(QStringLiteral("ModeShape(18)"));
    ModeShape27 = new QLabel(&strip);
    ModeShape27->setObjectName(QStringLiteral("ModeShape(27)"));
    for (QLabel *line : {ModeShape18, ModeShape27}) {
        line->setStyleSheet(QStringLiteral("background: #2f6db5;"));
        line->setGeometry(0, px(TabTop) + size.height() / 4, 1, size.height() / 2);
    }
    for (QLabel *part : {IconImage16, ModeShape18, ModeShape27})
        part->hide();

    // Until a variant is chosen the word-order dictation stands for the three.
    showDictationTab(StudyMode::WordOrderDictation);
}

ImageButton *ModeTabs::TabImage(int n) const
{
    return m_tabs.value(n);
}

int ModeTabs::px(double twips) const
{
    return main.tw(twips * main.DpiRatio);
}

void ModeTabs::moveMarker(StudyMode mode)
{
    ImageButton *tab = TabImage(int(mode));
    if (!tab)
        return;
    main.chrome().TabMarkerMode = mode;
    IconImage16->move(tab->x(), IconImage16->y());
    ModeShape18->move(tab->x() - px(30), ModeShape18->y());
    ModeShape27->move(ModeShape18->x() + px(15), ModeShape27->y());
    for (QLabel *part : {IconImage16, ModeShape18, ModeShape27}) {
        part->show();
        part->raise();
    }
}

void ModeTabs::syncMarker()
{
    moveMarker(main.chrome().TabMarkerMode);
}

void ModeTabs::showDictationTab(StudyMode mode)
{
    if (!isDictation(mode))
        return;
    for (StudyMode variant :
         {StudyMode::WordOrderDictation, StudyMode::WriteWhatYouHear, StudyMode::FreeSentenceSpelling})
        TabImage(int(variant))->setVisible(variant == mode);
}

void ModeTabs::setVideoTab(bool shown, const QString &caption)
{
    ImageButton *tab = TabImage(5);
    tab->setCaption(caption);
    tab->setVisible(shown);
    IconImage20->setVisible(!shown);
    Image1->resize(shown ? IconImage20->x() + IconImage20->width() : IconImage20->x(), Image1->height());
    Image1->lower();
}
