// Form32: the study-count badge window.
#include "fulltext/form32.h"
#include "platform/font_points.h"

#include "app/form1.h"

#include <QFont>

namespace {

// Makes one of the badge's three texts. The font is set before adjustSize because the label's size
// follows from it, and the background stays unfilled so that the window's white shows through.
QLabel *badgeLabel(QWidget *parent, const QString &caption, const char *name, double dpiRatio)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    QFont font(QStringLiteral("新宋体"));
    font.setPointSizeF(FontPoints::control(9, dpiRatio));
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(0x1A, 0x1A, 0x1A));
    label->setPalette(palette);
    label->setAutoFillBackground(false);
    label->adjustSize();
    return label;
}

} // namespace

Form32::Form32(Form1 &main)
    : QWidget(&main, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
    , m_main(main)
{
    setObjectName(QStringLiteral("Form32"));
    // Together with WindowDoesNotAcceptFocus this keeps the keyboard focus where it is when the
    // badge appears.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAccessibleName(QStringLiteral("学习次数"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    const double r = main.DpiRatio;
    resize(main.tw(1320 * r), main.tw(240 * r));
    // The factory must be in place before Label1(0) and Label1(1) are first asked for below.
    Label1.setFactory([this](int index) {
        QLabel *label = badgeLabel(this, index == 0 ? QStringLiteral("[") : QStringLiteral("]"), index == 0 ? "Label1(0)" : "Label1(1)", m_main.DpiRatio);
        return label;
    });
    Label1(0).move(0, main.tw(30 * r));
    Label2 = badgeLabel(this, QStringLiteral("0"), "Label2", main.DpiRatio);
    Label2->move(main.tw(120 * r), main.tw(30 * r));
    Label1(1).move(main.tw(465 * r), main.tw(30 * r));
    // Comes last because it changes the font and place of all three labels.
    Form_Load();
}

void Form32::Form_Load()
{
    if (m_main.WinOrder != 1)
        return;
    // With DpiRatio 1 the count moves from (120, 30) to (90, -15) twips: 45 up like the brackets,
    // then 30 left on its own. Each label is fitted again because the new font changes its size.
    const int up = m_main.tw(45 * m_main.DpiRatio);
    for (QLabel *label : {&Label1(0), Label2, &Label1(1)}) {
        QFont font = label->font();
        font.setFamily(QStringLiteral("微软雅黑"));
        label->setFont(font);
        label->adjustSize();
        label->move(label->x(), label->y() - up);
    }
    Label2->move(Label2->x() - m_main.tw(30 * m_main.DpiRatio), Label2->y());
}

void Form32::setCount(const QString &count)
{
    // Widths are settled from left to right: count, closing bracket, window. With the count at x
    // 8, 12 wide, and a gap of 2, "]" goes to 22; if it is 6 wide, the window becomes 30 wide.
    Label2->setText(count.isEmpty() ? QStringLiteral("0") : count);
    Label2->adjustSize();
    setAccessibleName(QStringLiteral("学习次数 [%1]").arg(Label2->text()));
    const int gap = m_main.tw(30 * m_main.DpiRatio);
    QLabel &closing = Label1(1);
    closing.move(Label2->x() + Label2->width() + gap, closing.y());
    resize(closing.x() + closing.width() + gap, height());
}
