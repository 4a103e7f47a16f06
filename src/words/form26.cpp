// Form26: the tag strip's controls at their design places, its font switch, its look and
// the click that hides it.
#include "words/form26.h"

#include "app/form1.h"
#include "platform/font_points.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>

namespace {

// Builds a small frameless tool window whose labels and boxes sit at fixed design places in twips,
// scaled by the main window's DpiRatio. The constructor creates the children, puts an event filter
// on those that can be clicked, applies a first look through setLook and ends with Form_Load,
// which may change the font and shift the labels. Later calls to setLook recolour the same
// children. A mouse release hides the window by one of two paths: eventFilter for the children,
// mouseReleaseEvent for the bare background.
constexpr const char *DesignFont = "新宋体";

// A label at a design size in 96-dpi points, on a control at the screen's resolution.
QLabel *stripLabel(QWidget *parent, const char *name, const QString &caption, double points, double dpiRatio)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(QLatin1String(name));
    QFont font(QString::fromUtf8(DesignFont));
    font.setPointSizeF(FontPoints::control(points, dpiRatio));
    label->setFont(font);
    // Measures the caption in the font just set, so it must follow setFont. It is done once: a
    // caption changed later needs its own adjustSize.
    label->adjustSize();
    return label;
}

QWidget *box(QWidget *parent, const char *name)
{
    auto *widget = new QWidget(parent);
    widget->setObjectName(QLatin1String(name));
    // Without this a child widget paints no background, and the Window colour that setLook gives
    // the boxes would not show.
    widget->setAutoFillBackground(true);
    return widget;
}

} // namespace

Form26::Form26(Form1 &main)
    : QWidget(&main, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
    , m_main(main)
{
    setObjectName(QStringLiteral("Form26"));
    // Together with the no-focus window flag this leaves keyboard focus where it was when the
    // strip appears.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAccessibleName(QStringLiteral("单词级别"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::ToolTipBase));
    setPalette(palette);

    const double r = main.DpiRatio;
    // Places are scaled before tw converts them: at a ratio of 1.5 a left of 1080 reaches tw as
    // 1620.
    const auto at = [&](QWidget *w, double left, double top) { w->move(main.tw(left * r), main.tw(top * r)); };
    resize(main.tw(3075 * r), main.tw(DesignHeight * r));

    Label2 = stripLabel(this, "Label2", QString(), 9, m_main.DpiRatio);
    at(Label2, 45, 60);
    // The level picture has no place in the strip's row; it is kept right of the designed
    // width, where the fitted window never shows it over the texts.
    IconImage68 = new QLabel(this);
    IconImage68->setObjectName(QStringLiteral("IconImage(68)"));
    at(IconImage68, 3075, 60);
    IconImage68->resize(main.tw(15), main.tw(180 * r));

    Picture7_66 = box(this, "Picture7(66)");
    Picture7_66->setGeometry(main.tw(1080 * r), main.tw(30 * r), main.tw(720 * r), main.tw(GradeBoxHeight * r));
    Label1_274 = stripLabel(Picture7_66, "Label1(274)", QString(), 9, m_main.DpiRatio);
    at(Label1_274, 0, 15);

    Picture7_58 = box(this, "Picture7(58)");
    Picture7_58->setGeometry(main.tw(1905 * r), main.tw(30 * r), main.tw(990 * r), main.tw(CountBoxHeight * r));
    Label1_169 = stripLabel(Picture7_58, "Label1(169)", QStringLiteral("*"), 9, m_main.DpiRatio);
    at(Label1_169, 40, 30);
    Label1_163 = stripLabel(Picture7_58, "Label1(163)", QString(), 9, m_main.DpiRatio);
    at(Label1_163, 165, 30);
    Label1_168 = stripLabel(Picture7_58, "Label1(168)", QStringLiteral("√"), 7.5, m_main.DpiRatio);
    at(Label1_168, 450, 30);

    Shape1 = new QFrame(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    // The frame covers the whole window and is created last, so it lies on top; letting mouse
    // events through keeps the labels and boxes below it clickable.
    Shape1->setAttribute(Qt::WA_TransparentForMouseEvents);
    Shape1->setStyleSheet(QStringLiteral("QFrame#Shape1 { border: 1px solid rgb(158, 158, 158); background: transparent; }"));
    Shape1->setGeometry(rect());
    Shape1->hide();

    for (QWidget *part : std::initializer_list<QWidget *>{Label2, IconImage68, Picture7_66, Label1_274, Picture7_58,
                                                          Label1_169, Label1_163, Label1_168})
        part->installEventFilter(this);
    setLook(false, palette.color(QPalette::ToolTipBase), QColor(78, 78, 78));
    // Runs last because it moves labels that must already exist and stand at their design places.
    Form_Load();
}

Form26::~Form26() = default;

void Form26::Form_Load()
{
    if (m_main.WinOrder != 1)
        return;
    // The shift is relative to the present place, so each further run would move the labels again.
    // From design tops of 60, 30 and 15 twips they go to 30, 0 and -15.
    const int up = m_main.tw(30 * m_main.DpiRatio);
    for (QLabel *label : {Label2, Label1_274, Label1_169, Label1_163, Label1_168}) {
        QFont font = label->font();
        font.setFamily(QStringLiteral("微软雅黑"));
        label->setFont(font);
        label->adjustSize();
        if (label != Label1_169)
            label->move(label->x(), label->y() - up);
    }
}

void Form26::setLook(bool framed, const QColor &back, const QColor &text)
{
    Shape1->setVisible(framed);
    // The cast gives the list one element type, since Form26 and QWidget pointers mixed would not
    // compile.
    for (QWidget *w : {static_cast<QWidget *>(this), Picture7_66, Picture7_58}) {
        QPalette palette = w->palette();
        palette.setColor(QPalette::Window, back);
        w->setPalette(palette);
    }
    for (QLabel *label : {Label2, Label1_274, Label1_169, Label1_163, Label1_168}) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, text);
        label->setPalette(palette);
    }
}

bool Form26::eventFilter(QObject *watched, QEvent *event)
{
    // A click on any label or box hides the strip; the option keeps its value.
    if (event->type() == QEvent::MouseButtonRelease && watched != this) {
        hide();
        // Ends the release here; a QLabel would otherwise pass it on to its parent.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void Form26::mouseReleaseEvent(QMouseEvent *event)
{
    hide();
    event->accept();
}
