// WindowChrome: the interface font "微软雅黑" where it is installed: named controls, every
// image button, option button and frame, and the Label1 texts designed in "新宋体", with the
// position corrections that font needs. Only font names change.
#include "window/window_chrome.h"

#include "app/form1.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "platform/image_button.h"
#include "window/window_layout.h"

#include <QGroupBox>
#include <QRadioButton>

#include <algorithm>
#include <initializer_list>

namespace {

const QString YaHei = QStringLiteral("微软雅黑");
const QString DesignFont = QStringLiteral("新宋体");

// Label1 items that keep their design font and place: the mouse hint lines of the panels,
// the word-browse meaning, and the exam bar's title and close mark.
constexpr int KeepDesign[] = {114, 115, 116, 117, 118, 119, 120, 121, 122, 151, 144, 377, 386};
// Label1 items switched but left in place: hint lines, "更多" links, "单词拼写正确", a blank
// label of text recall, "当前单词：" and "用户指定".
constexpr int SwitchInPlace[] = {266, 267, 14, 70, 48, 42, 65, 41, 38, 74, 155, 109, 85, 84, 8, 11, 150};
// The "*" of the three study-count badges keep their Top.
constexpr int KeepTop[] = {159, 160, 210};

template <std::size_t N>
bool among(const int (&set)[N], int index)
{
    return std::find(std::begin(set), std::end(set), index) != std::end(set);
}

// A correction of a named control: font switched or not, and moves in twips (times r).
struct Correction
{
    const char *name;
    bool font;
    double top;
    double left;
    double width;
};

constexpr Correction NamedControls[] = {
    {"AllNoteText", true, 0, 0, 0},
    {"NoneNotePicture", true, 0, 0, 0}, // "[点此添加注释]", also called NoneNoteLabel
    {"CurrentWordTextLabel(1)", true, 0, 0, 0},
    {"Label8(1)", true, -45, 0, 0}, {"Label8(2)", true, -45, 0, 0},
    {"Label8(3)", true, -45, 0, 0}, {"Label8(4)", true, -45, 0, 0},
    {"Label5(1)", true, -45, 0, 0}, {"Label5(2)", true, -45, 0, 0},
    {"Label5(3)", true, -45, 0, 0}, {"Label5(4)", true, -45, 0, 0},
    {"SenNoteText", true, -45, 0, 0},
    {"Image7(1)", false, 15, 0, 0}, {"Image7(2)", false, 15, 0, 0},
    {"Image7(3)", false, 15, 0, 0}, {"Image7(4)", false, 15, 0, 0},
    {"Image4(1)", false, 15, 0, 0}, {"Image4(2)", false, 15, 0, 0},
    {"Image4(3)", false, 15, 0, 0}, {"Image4(4)", false, 15, 0, 0},
    {"Command12(15)", false, -15, 0, 0},
};

// Label1 items moved by the first stage. The word browse's help icon IconImage(2) follows
// "当前单词：" and the word's origin along their line, and the "更多" links of the hint rows
// follow their lines (74 and 155 further with this font): the layout places them, here
// and at every re-layout.
struct LabelCorrection
{
    int index;
    double top;
    double left;
};

constexpr LabelCorrection NamedLabels[] = {
    {72, -15, 0}, {64, -15, 0}, {46, -15, 0}, {61, -15, 0}, {77, -15, 0}, {319, -15, 0},
    {11, 0, 30}, {50, 0, 30},
    {406, 0, -30}, {407, 0, -30}, {408, 0, -30}, {409, 0, -30}, {410, 0, -30},
};

void setFamily(QWidget &widget)
{
    QFont font = widget.font();
    font.setFamily(YaHei);
    widget.setFont(font);
}

} // namespace

void WindowChrome::WinFont()
{
    // Once a run, for the window and the panels shown; a panel made or shown later takes
    // it when it catches up, after the steps that ran before it and before those that ran
    // since, as it would have had it been there.
    PanelSteps &steps = m_main.lesson().panels().steps();
    steps.setFill(PanelStep::Interface, [this] { interfaceFont(); });
    const PanelSteps::Run run(steps, PanelStep::Interface);
    interfaceFont();
}

void WindowChrome::interfaceFont()
{
    StudyPanels &panels = m_main.lesson().panels();
    // Every panel the step fills is made first, so that it takes the font now.
    for (StudyMode mode : StudyModes)
        if (panels.fills(mode) && panels.modePanel(mode))
            panels.ready(mode);
    // What this run reaches: the window's own controls, and those of the panels it fills.
    const auto reached = [&panels](const QWidget *control) {
        return panels.fillsElement(StudyMode::None, control);
    };
    const double r = m_main.DpiRatio;
    const auto shift = [this, r](QWidget &widget, double top, double left, double width) {
        widget.setGeometry(widget.x() + m_main.tw(left * r), widget.y() + m_main.tw(top * r),
                           widget.width() + m_main.tw(width * r), widget.height());
    };

    // 1. Named controls, where the window has them.
    for (const Correction &c : NamedControls) {
        QWidget *control = m_main.findChild<QWidget *>(QString::fromLatin1(c.name));
        if (!control || control->window() != &m_main || !reached(control))
            continue;
        if (c.font)
            setFamily(*control);
        shift(*control, c.top, c.left, c.width);
    }
    if (panels.fillsWindow()) {
        // The title-bar links "迷你" and "语音" sit 30·r higher and 15·r further left.
        for (const char *name : {"MiniLabel", "RegLabel"})
            if (QWidget *link = m_main.findChild<QWidget *>(QString::fromLatin1(name)))
                setFamily(*link);
        MiniLabelDrop -= 30 * r;
        MiniLabelShift -= 15 * r;
        if (QWidget *tip = m_main.Picture7.peek(17))
            shift(*tip, 0, 0, 150);
    }
    for (const LabelCorrection &c : NamedLabels)
        if (QLabel *label = m_main.Label1.peek(c.index); label && reached(label))
            shift(*label, c.top, c.left, 0);

    // 2. Every image button, option button and frame of the window.
    for (ImageButton *button : m_main.findChildren<ImageButton *>()) {
        if (button->window() != &m_main || !reached(button))
            continue;
        setFamily(*button);
        button->setCaption(button->caption());
        if (!button->isOwnEnabled()) {
            button->setEnabled(true);
            button->setEnabled(false);
        }
    }
    for (QRadioButton *option : m_main.findChildren<QRadioButton *>()) {
        if (option->window() != &m_main || !reached(option))
            continue;
        setFamily(*option);
        shift(*option, -30, 0, 0);
    }
    for (QGroupBox *frame : m_main.findChildren<QGroupBox *>())
        if (frame->window() == &m_main && reached(frame))
            setFamily(*frame);

    // 3. The Label1 texts designed in "新宋体"; an empty one keeps its font for the run.
    // (Elements are looked at as they are: reaching one would make its panel.)
    for (int i = 0; i <= m_main.Label1.UBound(); ++i) {
        QLabel *label = m_main.Label1.peek(i);
        if (!label || among(KeepDesign, i) || !reached(label))
            continue;
        if (label->text().isEmpty() || label->font().family() != DesignFont)
            continue;
        setFamily(*label);
        if (!among(SwitchInPlace, i) && !among(KeepTop, i))
            label->move(label->x(), label->y() - m_main.tw(30 * r));
    }

    // The lines the font widened: the links after them, the word browse's top line.
    WindowLayout &layout = this->layout();
    layout.placeHintRows();
    layout.placeBrowseTopLine();
}
