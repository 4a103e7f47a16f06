// PanelMouse: the contents of the small Picture7 tips: their lines and links, their size
// and the panel each one stands in. Their handlers show, place and hide them.
#include "window/panel_mouse.h"

#include "app/form1.h"
#include "lesson/lesson_view.h"
#include "lesson/panel_design.h"
#include "lesson/study_panels.h"
#include "platform/drawn_icons.h"
#include "platform/font_points.h"

#include <QLabel>
#include <QPalette>

#include <algorithm>
#include <initializer_list>

namespace {

const QColor TipBack(255, 255, 225);
const char *const TipText = "color: #b35900;";
const char *const LinkText = "color: #1a5fb4; text-decoration: underline;";

QLabel *plainLabel(QWidget &tip, const char *text)
{
    auto *label = new QLabel(QString::fromUtf8(text), &tip);
    label->setAccessibleName(label->text());
    return label;
}

// A Label1 item of a tip with its caption; a link looks like one.
QLabel *item(Form1 &main, int index, const char *text, bool link = false)
{
    QLabel &label = main.Label1(index);
    label.setText(QString::fromUtf8(text));
    label.setAccessibleName(label.text());
    if (link)
        label.setCursor(Qt::PointingHandCursor);
    return &label;
}

// The lines of a tip side by side on one line, `margin` in from its edges, on the tip's
// pale back, at the panels' small size for the screen; the tip takes their size and is
// named by their texts.
void lineUp(Form1 &main, QWidget &tip, std::initializer_list<QLabel *> labels, int margin,
            std::initializer_list<QLabel *> links = {})
{
    QFont font = tip.font();
    font.setPointSizeF(FontPoints::control(PanelDesign::SmallPoints, main.DpiRatio));
    QString name;
    int x = margin;
    int height = 0;
    for (QLabel *label : labels) {
        label->setParent(&tip);
        label->setFont(font);
        label->setStyleSheet(QString::fromLatin1(std::find(links.begin(), links.end(), label) != links.end() ? LinkText
                                                                                                          : TipText));
        label->adjustSize();
        label->move(x, margin);
        label->show();
        x += label->width();
        height = std::max(height, label->height());
        name += label->text();
    }
    tip.resize(x + margin, height + 2 * margin);
    tip.setAutoFillBackground(true);
    QPalette palette = tip.palette();
    palette.setColor(QPalette::Window, TipBack);
    tip.setPalette(palette);
    tip.setAccessibleName(name);
    tip.hide();
}

} // namespace

void PanelMouse::makeTips()
{
    Form1 &m = main;
    StudyPanels &p = m.lesson().panels();
    const int margin = p.px(45);
    QWidget &sen = *p.SenModePicture;

    // The full text's beginner tips stand in its content picture, beside the clicked word.
    QWidget &rightClick = m.Picture7(41);
    rightClick.setParent(p.AllWordMainPicture);
    lineUp(m, rightClick, {plainLabel(rightClick, "右键点击句中单词可以查词，右键点击空白处可弹出功能菜单")}, margin);
    QWidget &engine = m.Picture7(30);
    engine.setParent(p.AllWordMainPicture);
    QLabel *here = item(m, 94, "这里", true);
    lineUp(m, engine, {item(m, 93, "如果不能朗读请点击", true), here, plainLabel(engine, "更换发音引擎")}, margin, {here});

    // The window's own tips at the panels' left: back to the first sentence (its "这里"
    // goes there), and the notice of the first sentence.
    QWidget &toFirst = m.Picture7(17);
    toFirst.setParent(&m);
    QLabel *firstLink = item(m, 128, "这里", true);
    lineUp(m, toFirst, {item(m, 127, "点击", true), firstLink, item(m, 399, "或按Home键返回首句")}, margin, {firstLink});
    toFirst.move(sen.x(), toFirst.y());
    QWidget &first = m.Picture7(29);
    first.setParent(&m);
    lineUp(m, first, {item(m, 95, "当前已是第1句")}, margin);
    first.move(sen.x() + p.px(390), sen.y() + p.px(5950));

    // The word-order dictation's hint-button tip, over that button once it is pressed.
    p.onBuild(StudyMode::WordOrderDictation, [&m, &p] {
        QWidget &hint = m.Picture7(32);
        hint.setParent(p.WriteWordModePicture);
        lineUp(m, hint, {item(m, 91, "连续点击顺序提示，提示完成后进入下一词")}, p.px(90));
    });

    // The free spelling's badge of a sentence scored already.
    p.onBuild(StudyMode::FreeSentenceSpelling, [&m, &p, margin] {
        QWidget &badge = m.Picture7(42);
        badge.setParent(p.BackModePicture);
        auto *tick = new QLabel(&badge);
        tick->setPixmap(DrawnIcons::tick(p.px(300)));
        tick->resize(p.px(300), p.px(300));
        QLabel *done = plainLabel(badge, "本句已听写完成");
        lineUp(m, badge, {tick, done}, margin);
        done->setStyleSheet(QStringLiteral("color: #1a7f37;"));
        badge.setCursor(Qt::PointingHandCursor);
        badge.move(p.px(1800), p.px(90));
    });
}

void PanelMouse::showTip(QWidget &tip, QLabel &label, QWidget &host, const QString &text, QPoint at, int widen)
{
    // The tip joins the panel of the control it explains, so the control's place is its
    // place too, and it goes when that panel goes; its line stands inside it.
    if (tip.parentWidget() != &host || label.parentWidget() != &tip) {
        tip.setParent(&host);
        lineUp(main, tip, {&label}, main.lesson().panels().px(45));
    }
    label.setText(text);
    label.setAccessibleName(text);
    label.adjustSize();
    tip.setAccessibleName(text);
    // As wide as its rule says, never narrower than its text with the margins round it.
    const int margin = label.x();
    tip.resize(label.width() + std::max(widen, 2 * margin), label.height() + 2 * label.y());
    // A tip that would pass the panel's edge stands against it instead, its text whole.
    at.setX(std::max(0, std::min(at.x(), host.width() - tip.width())));
    at.setY(std::max(0, std::min(at.y(), host.height() - tip.height())));
    tip.move(at);
    tip.show();
    tip.raise();
}
