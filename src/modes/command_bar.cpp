// CommandBar: the command buttons Command12 of the main window's small panels and the settings icons.
#include "modes/command_bar.h"

#include "app/form1.h"
#include "data/record_fields.h"
#include "data/sentence_record.h"
#include "data/separator_text.h"
#include "fulltext/form32.h"
#include "fulltext/fulltext.h"
#include "fulltext/fulltext_mouse.h"
#include "exercises/exercises.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "lesson/sentence_show.h"
#include "lesson/study_panels.h"
#include "library/book_library.h"
#include "library/book_tree_view.h"
#include "modes/form2.h"
#include "modes/mode_switch.h"
#include "modes/mode_tabs.h"
#include "notes/notes.h"
#include "platform/design_line.h"
#include "platform/drawn_icons.h"
#include "platform/file_io.h"
#include "platform/font_points.h"
#include "platform/image_button.h"
#include "platform/notice_box.h"
#include "platform/number_text.h"
#include "platform/program_folder.h"
#include "platform/twips.h"
#include "playback/playback.h"
#include "playback/repeat_loop.h"
#include "scores/scores.h"
#include "video/backup_display.h"
#include "video/video.h"
#include "window/window_chrome.h"

#include <QAction>
#include <QCursor>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTreeWidgetItem>

using namespace Qt::StringLiterals;

namespace {

// Hosts of the buttons that are not Picture7 elements (a Picture7 host is its index).
constexpr int MiniHost = -12;     // the mini window MiniModePicture
constexpr int FullTextHost = -1;  // the full-text panel AllWordModePicture
constexpr int PictureHost = -13;  // the point-reading panel ImageModePicture
constexpr int VideoBoxHost = -14; // the backup engine's floating video box Picture13, made with its display

// The small panels of the main window, in twips at 96 dots per inch. They sit over the
// study panel area, all at the same place.
struct PanelPlace
{
    int picture7;
    int width;
    int height;
    const char *title;
    int strip; // pixels of the blue title strip along the top; 0: a plain title
};
constexpr int PanelLeft = 4600;
constexpr int PanelTop = 2700;
// The study overview's strip is its design picture's 31 pixels; the exam centre's ends a
// pixel above its first frame.
constexpr PanelPlace Panels[] = {
    {20, 5940, 1875, "语音调整", 0},
    {23, 5940, 1500, "提示", 0},
    {22, 5940, 2400, "本句注释", 0},
    {46, 9480, 5295, "学习概况", 31},
    {53, 5940, 1875, "重命名笔记本", 0},
    {84, 5940, 3700, "考试中心", 27},
};
// The title strip: its picture 900 pixels wide (cut at the panel's width), the icon and
// the white title on it, in twips.
constexpr int StripPictureWidth = 900;
constexpr QRect StripIcon{60, 135, 240, 240};
constexpr QPoint StripTitle{360, 150};
constexpr double StripTitlePoints = 9;
const QColor StripBlue(0x2F, 0x6D, 0xB5);
const QColor OverviewSheet(240, 247, 255);
// Height of the sound adjustment once "批量调节>>" has shown its batch row.
constexpr int AdjustBatchHeight = 2300;

// The close button of a panel: its top right corner; on a title strip the strip's right
// end, as the window buttons stand on the main window's band.
constexpr int CloseSize = 300;
constexpr QRect closeAt(int panelWidth) { return {panelWidth - CloseSize - 45, 45, CloseSize, CloseSize}; }
constexpr QRect stripCloseAt(int panelWidth) { return {panelWidth - 690, -15, 675, 315}; }

// The buttons of Command12: index, host, place in the host (twips), caption ("" for the
// picture-only close buttons, whose tip is "关闭").
struct ButtonPlace
{
    int index;
    int host;
    QRect twips;
    const char *caption;
};
constexpr int StudyRight = 8985; // width of a study panel
constexpr ButtonPlace Buttons[] = {
    // The video box's close button at the right end of the box's title strip.
    {1, VideoBoxHost, {BackupDisplay::BoxWidth - 645, 0, 645, BackupDisplay::StripHeight}, ""},
    // The mini window's close and minimise buttons on its title strip; the mini layout
    // puts them at the strip's right end.
    {2, MiniHost, {StudyRight - 690, -15, 645, 315}, ""},
    {3, MiniHost, {StudyRight - 1155, -15, 465, 315}, ""},
    {4, 12, {0, 0, CloseSize, CloseSize}, ""}, // placed at the engine panel's corner when built
    {9, 23, {4500, 1000, 1200, 375}, "关闭"},
    {10, 23, closeAt(5940), ""},
    {11, 23, {3150, 1000, 1200, 375}, "打开笔记本"},
    {12, 22, closeAt(5940), ""},
    {16, 20, {2700, 480, 330, 210}, "-"},
    {17, 20, {2700, 690, 330, 210}, "+"},
    {18, 20, {5400, 480, 330, 210}, "-"},
    {19, 20, {5400, 690, 330, 210}, "+"},
    {20, 20, {1200, 1170, 1200, 375}, "朗读"},
    {21, 20, {2550, 1170, 1200, 375}, "保存"},
    {22, 20, closeAt(5940), ""},
    {15, 20, {4750, 1920, 900, 330}, "修改"},
    {24, FullTextHost, {6500, 6600, 1150, 375}, "上一课"},
    {25, FullTextHost, {7750, 6600, 1150, 375}, "下一课"},
    {26, 46, {6705, 4845, 1290, 360}, "每日积分"},
    {27, 46, stripCloseAt(9480), ""},
    {28, 46, {8040, 4845, 1290, 360}, "计分标准"},
    {34, 53, {3150, 1300, 1200, 375}, "确定"},
    {35, 53, {4500, 1300, 1200, 375}, "取消"},
    {36, 53, closeAt(5940), ""},
    {37, 84, stripCloseAt(5940), ""},
    {38, 84, {3000, 3150, 1300, 375}, "开始考试"},
    {39, 84, {4450, 3150, 1300, 375}, "查看成绩"},
    {52, PictureHost, {6500, 6600, 1150, 375}, "上一页"},
    {53, PictureHost, {7750, 6600, 1150, 375}, "下一页"},
};

// Texts and boxes inside the panels.
enum class Part { Text, Box, Frame, Option };
struct PanelPart
{
    int picture7;
    Part kind;
    int index; // Text1 or Option1 index of a box or option, -1 otherwise
    QRect twips;
    const char *caption;
};
constexpr PanelPart Parts[] = {
    {20, Part::Text, -1, {120, 540, 900, 300}, "开始点："},
    {20, Part::Box, 0, {1020, 510, 1600, 360}, ""},
    {20, Part::Text, -1, {3150, 540, 900, 300}, "结束点："},
    {20, Part::Box, 1, {4050, 510, 1300, 360}, ""},
    {20, Part::Text, -1, {120, 1950, 2600, 300}, "从当前句至末句每句调节："},
    {20, Part::Box, 7, {2750, 1920, 1200, 360}, "+0.5"},
    {20, Part::Text, -1, {4000, 1950, 300, 300}, "秒"},
    {46, Part::Frame, -1, {120, 615, 4635, 2040}, "句子统计"},
    {46, Part::Frame, -1, {4845, 615, 4515, 2040}, "单词统计"},
    {46, Part::Frame, -1, {120, 2760, 4635, 2040}, "其它统计"},
    {46, Part::Frame, -1, {4860, 2775, 4500, 2025}, "积分评级"},
    {53, Part::Text, -1, {120, 450, 3000, 300}, "请输入当前笔记本名称："},
    {53, Part::Box, 9, {120, 800, 5600, 360}, ""},
    {84, Part::Frame, -1, {120, 420, 5700, 1200}, "考试课程"},
    {84, Part::Option, 1, {2400, 1200, 1500, 360}, "重点句"},
    {84, Part::Option, 0, {900, 1200, 1300, 360}, "全文"},
    {84, Part::Frame, -1, {120, 1680, 5700, 1100}, "考试科目"},
};
// The link "批量调节>>" of the sound adjustment (Label1(234)).
constexpr QRect BatchLinkPlace{4300, 1250, 1500, 300};
// The message of the notebook's confirmation panel (Label1(110)), which the copies set.
constexpr QRect NoteMessagePlace{120, 450, 5700, 500};

// The settings icons Image10: index, study mode of the panel, the menu it pops.
struct IconPlace
{
    int index;
    StudyMode mode;
};
constexpr IconPlace Icons[] = {
    {0, StudyMode::Ordering},           {1, StudyMode::ListeningRecall},
    {2, StudyMode::SentenceStudy},      {3, StudyMode::WordOrderDictation},
    {4, StudyMode::FullText},           {5, StudyMode::WriteWhatYouHear},
    {6, StudyMode::FreeSentenceSpelling}, {7, StudyMode::SentenceFillIn},
    {8, StudyMode::VideoPlay},          {9, StudyMode::WordBrowse},
};
constexpr QRect IconRect{StudyRight - 625, 60, 300, 300}; // as the re-layout places it

// The settings icon: a small cogwheel, grey, darker under the pointer.
QPixmap gearPicture(bool hover)
{
    constexpr int size = 40;
    QPixmap picture(size, size);
    picture.fill(QColor(0, 0, 0, 0));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor color = hover ? QColor(40, 90, 160) : QColor(110, 110, 110);
    painter.translate(size / 2.0, size / 2.0);
    painter.setPen(QPen(color, 6, Qt::SolidLine, Qt::FlatCap));
    for (int tooth = 0; tooth < 8; ++tooth) {
        painter.drawLine(QPointF(0, 9), QPointF(0, 17));
        painter.rotate(45);
    }
    painter.setPen(QPen(color, 5));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(0, 0), 9.5, 9.5);
    return picture;
}

QPixmap closePicture(bool hover)
{
    QPixmap picture(20, 20);
    picture.fill(hover ? QColor(232, 17, 35) : QColor(0, 0, 0, 0));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(hover ? Qt::white : QColor(80, 80, 80), 2));
    painter.drawLine(5, 5, 15, 15);
    painter.drawLine(15, 5, 5, 15);
    return picture;
}

// Whether a button stands on a title strip: the mini window's, or a panel's that has one.
bool onStrip(const ButtonPlace &place)
{
    if (place.host == MiniHost || place.host == VideoBoxHost)
        return true;
    for (const PanelPlace &panel : Panels)
        if (panel.picture7 == place.host)
            return panel.strip > 0;
    return false;
}

const QRegularExpression &numberPattern()
{
    static const QRegularExpression pattern(uR"(^\s*[+-]?(\d+(\.\d*)?|\.\d+)\s*$)"_s);
    return pattern;
}

// A time as the boxes keep it: never below 0.
QString clampedTime(const QString &text, double value)
{
    return value < 0 ? u"0"_s : text.trimmed();
}

} // namespace

CommandBar::CommandBar(Form1 &main)
    : main(main)
{
    buildPanels();
    buildButtons();
    buildIcons();
}

CommandBar::~CommandBar() = default;

QString CommandBar::notNumberMessage()
{
    return u"请输入以秒为单位的数字，例如 12.5"_s;
}

std::optional<double> CommandBar::boxNumber(const QString &text)
{
    if (!numberPattern().match(text).hasMatch())
        return std::nullopt;
    return NumberText::val(text);
}

QWidget *CommandBar::host(int place) const
{
    StudyPanels &panels = main.lesson().panels();
    switch (place) {
    case MiniHost: return panels.MiniModePicture;
    case FullTextHost: return panels.AllWordModePicture;
    case PictureHost: return panels.ImageModePicture;
    case VideoBoxHost: return main.video().Picture13;
    default: return &main.Picture7(place);
    }
}

void CommandBar::buildPanels()
{
    for (const PanelPlace &place : Panels) {
        QWidget &panel = main.Picture7(place.picture7);
        panel.setGeometry(main.tw(Twips::times(QRectF(PanelLeft, PanelTop, place.width, place.height), main.DpiRatio)));
        panel.setAutoFillBackground(true);
        QPalette palette = panel.palette();
        palette.setColor(QPalette::Window, place.picture7 == 46 ? OverviewSheet : QColor(245, 247, 250));
        panel.setPalette(palette);
        auto *title = new QLabel(QString::fromUtf8(place.title), &panel);
        title->setObjectName(u"Picture7(%1).title"_s.arg(place.picture7));
        title->setAccessibleName(title->text());
        if (place.strip > 0) {
            titleStrip(place.picture7, *title, place.strip);
            continue;
        }
        QFont bold = title->font();
        bold.setBold(true);
        title->setFont(bold);
        title->setGeometry(main.tw(Twips::times(QRectF(120, 60, place.width - 600, 300), main.DpiRatio)));
    }
    for (const PanelPart &part : Parts) {
        QWidget &panel = main.Picture7(part.picture7);
        const QString caption = QString::fromUtf8(part.caption);
        QWidget *made = nullptr;
        switch (part.kind) {
        case Part::Text: {
            auto *label = new QLabel(caption, &panel);
            label->setWordWrap(true);
            made = label;
            break;
        }
        case Part::Box: {
            auto *box = new QLineEdit(caption, &panel);
            box->setObjectName(u"Text1(%1)"_s.arg(part.index));
            box->setAccessibleName(box->objectName());
            m_text1.insert(part.index, box);
            made = box;
            break;
        }
        case Part::Frame: {
            // The frame's line runs through the middle of its title, as the panels' places
            // assume; drawn below the title, it would cross their first row of text.
            auto *frame = new QGroupBox(caption, &panel);
            frame->setStyleSheet(u"QGroupBox { border: 1px solid #c5ccd6; border-radius: 2px; margin-top: 0.5em; }"
                                 u"QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 2px;"
                                 u" background-color: %1; }"_s.arg(panel.palette().color(QPalette::Window).name()));
            made = frame;
            break;
        }
        case Part::Option: {
            auto *option = new QRadioButton(caption, &panel);
            option->setObjectName(u"Option1(%1)"_s.arg(part.index));
            option->setAccessibleName(caption);
            m_option1.insert(part.index, option);
            made = option;
            break;
        }
        }
        made->setGeometry(main.tw(Twips::times(part.twips, main.DpiRatio)));
        // Frames lie under the controls placed in them.
        if (part.kind == Part::Frame)
            made->lower();
    }
    m_text1.value(0)->setAccessibleName(u"开始点"_s);
    m_text1.value(1)->setAccessibleName(u"结束点"_s);
    m_text1.value(7)->setAccessibleName(u"每句调节秒数"_s);
    m_text1.value(9)->setAccessibleName(u"笔记本名称"_s);

    // The exam scope follows the settings kept by the exam.
    Scores &scores = main.scores();
    QObject::connect(m_option1.value(0), &QRadioButton::toggled, m_option1.value(0),
                     [&scores](bool on) { scores.Option1_0 = on; });
    QObject::connect(m_option1.value(1), &QRadioButton::toggled, m_option1.value(1),
                     [&scores](bool on) { scores.Option1_1 = on; });

    // The batch link of the sound adjustment lives in the panel; its click is the link
    // labels' (it makes the panel AdjustBatchHeight high).
    QLabel &link = main.Label1(234);
    link.setParent(&main.Picture7(20));
    link.setText(u"批量调节>>"_s);
    link.setAccessibleName(link.text());
    link.setCursor(Qt::PointingHandCursor);
    link.setGeometry(main.tw(Twips::times(BatchLinkPlace, main.DpiRatio)));
    link.show();
    static_assert(AdjustBatchHeight > 1875);

    QLabel &note = main.Label1(110);
    note.setParent(&main.Picture7(23));
    note.setText(u"已将当前句子导入到笔记本（快捷键：Shift+鼠标点击句子）"_s);
    note.setAccessibleName(note.text());
    note.setWordWrap(true);
    note.setGeometry(main.tw(Twips::times(NoteMessagePlace, main.DpiRatio)));
    note.show();
}

void CommandBar::titleStrip(int picture7, QLabel &title, int height)
{
    QWidget &panel = main.Picture7(picture7);
    const double r = main.DpiRatio;
    // The strip is a picture, drawn pixel for pixel; a press on it drags the panel.
    auto *strip = new QLabel(&panel);
    strip->setObjectName(panel.objectName() + u".strip"_s);
    QPixmap band(StripPictureWidth, height);
    band.fill(StripBlue);
    strip->setPixmap(band);
    strip->setGeometry(0, 0, StripPictureWidth, height);
    strip->setAttribute(Qt::WA_TransparentForMouseEvents);
    strip->lower();

    // The icon: IconImage(38) on the study overview, the program's icon on both.
    QLabel *icon = picture7 == 46 ? &main.lesson().opener().IconImage(38) : new QLabel(&panel);
    icon->setParent(&panel);
    if (picture7 != 46)
        icon->setObjectName(panel.objectName() + u".icon"_s);
    icon->setScaledContents(true);
    icon->setPixmap(ImageButton::bitmap(u"logo.ico"_s));
    icon->setGeometry(main.tw(Twips::times(QRectF(StripIcon), r)));
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    icon->show();

    // White "新宋体" 9 pt bold, sized to its text, its line's middle on the design font's.
    QFont font(u"新宋体"_s);
    font.setPointSizeF(FontPoints::control(StripTitlePoints, r));
    font.setBold(true);
    title.setFont(font);
    title.setStyleSheet(u"color: white; background: transparent;"_s);
    title.setAttribute(Qt::WA_TransparentForMouseEvents);
    title.adjustSize();
    title.move(main.tw(StripTitle.x() * r),
               DesignLine::top(main.tw(StripTitle.y() * r), main.tw(DesignLine::twips(StripTitlePoints) * r),
                               title.height()));
    title.raise();
}

void CommandBar::buildButtons()
{
    // The close buttons share one pair of pictures; those on a title strip show the
    // window buttons' white glyphs over the strip, as the main window's band does.
    const QPixmap cross = closePicture(false);
    const QPixmap crossHover = closePicture(true);
    Command12.setFactory([this, cross, crossHover](int index) -> ImageButton * {
        for (const ButtonPlace &place : Buttons) {
            if (place.index != index)
                continue;
            auto *button = new ImageButton(QString::fromUtf8(place.caption), host(place.host));
            button->setObjectName(u"Command12(%1)"_s.arg(index));
            button->setGeometry(main.tw(Twips::times(place.twips, main.DpiRatio)));
            if (button->caption().isEmpty() && onStrip(place)) {
                // The mini window's minimise button (3) and the close buttons on a strip.
                const bool minimise = index == 3;
                const DrawnIcons::ButtonPictures look = DrawnIcons::windowButtonOnBand(
                    button->size(), minimise ? DrawnIcons::WindowGlyph::Minimise : DrawnIcons::WindowGlyph::Close);
                button->setPictures(look.normal, look.hover, look.pressed);
                button->setToolTip(minimise ? u"最小化"_s : u"关闭"_s);
            } else if (button->caption().isEmpty()) {
                button->setPictures(cross, crossHover, crossHover);
                button->setToolTip(u"关闭"_s);
                button->setHoverStyle(1);
            }
            button->setFocusPolicy(Qt::NoFocus);
            QObject::connect(button, &QAbstractButton::clicked, button, [this, index] { Command12_Click(index); });
            return button;
        }
        return new ImageButton(host(FullTextHost)); // not reached: only designed indices are made
    });
    for (const ButtonPlace &place : Buttons) {
        // The video box's button comes with the box (makeVideoBoxClose).
        if (place.host == VideoBoxHost)
            continue;
        ImageButton &button = Command12(place.index);
        if (place.host < 0)
            button.raise();
    }
    // The engine panel is laid out by its own layout: its close button goes to its corner.
    QWidget &engine = main.Picture7(12);
    ImageButton &close = Command12(4);
    close.move(engine.width() - close.width(), 0);
    close.raise();
}

ImageButton &CommandBar::makeVideoBoxClose()
{
    ImageButton &button = Command12(1);
    button.raise();
    return button;
}

void CommandBar::buildIcons()
{
    // The icons share one pair of pictures.
    const QPixmap gear = gearPicture(false);
    const QPixmap gearHover = gearPicture(true);
    Image10.setFactory([this, gear, gearHover](int index) -> ImageButton * {
        StudyMode mode = StudyMode::FullText;
        for (const IconPlace &place : Icons)
            if (place.index == index)
                mode = place.mode;
        auto *icon = new ImageButton(main.lesson().panels().modePanel(mode));
        icon->setPictures(gear, gearHover);
        icon->setObjectName(u"Image10(%1)"_s.arg(index));
        icon->setToolTip(u"设置"_s);
        icon->setAccessibleName(u"设置"_s);
        icon->setFocusPolicy(Qt::NoFocus);
        icon->setGeometry(main.tw(Twips::times(IconRect, main.DpiRatio)));
        QObject::connect(icon, &QAbstractButton::clicked, icon, [this, index] { Image10_Click(index); });
        icon->raise();
        return icon;
    });
    for (const IconPlace &place : Icons)
        Image10(place.index);
}

void CommandBar::message(const QString &text, const QString &title)
{
    // Not waited for: the button's steps are done when it shows.
    NoticeBox::titled(&main, title, text);
}

// --- Openers -------------------------------------------------------------------------------

void CommandBar::ShowAdjustTimes()
{
    const SentenceShow &show = main.lesson().show();
    m_text1.value(0)->setText(show.AdjustStart);
    m_text1.value(1)->setText(show.AdjustEnd);
}

void CommandBar::ShowAdjustPanel()
{
    QWidget &panel = main.Picture7(20);
    panel.show();
    panel.raise();
    main.form32().hide();
}

void CommandBar::ShowRenamePanel()
{
    QWidget &panel = main.Picture7(53);
    panel.move(main.Picture7(20).pos());
    m_text1.value(9)->setText(main.Label1(1).text());
    panel.show();
    panel.raise();
}

// --- The buttons ---------------------------------------------------------------------------

void CommandBar::Command12_Click(int Index)
{
    Playback &play = main.playback();
    switch (Index) {
    case 2:
        main.chrome().MiniClose();
        // The subtitle strip goes back under the video picture with the video lessons.
        break;
    case 3:
        main.setWindowState(main.windowState() | Qt::WindowMinimized);
        play.ReadTimer.setEnabled(false);
        play.loop().Timer12.setEnabled(false);
        play.VoicePause();
        break;
    case 1: case 4: case 9: case 10: case 12: case 22: case 27: case 35: case 36: case 37:
        closeButton(Index);
        break;
    case 11: openNotebook(); break;
    case 15: batchShift(); break;
    case 16: nudge(m_text1.value(0), -0.1); break;
    case 17: nudge(m_text1.value(0), 0.1); break;
    case 18: nudge(m_text1.value(1), -0.1); break;
    case 19: nudge(m_text1.value(1), 0.1); break;
    case 20: readAndPlay(); break;
    case 21:
        if (storeTimes(true)) {
            main.SaveData();
            main.form2().SetFoc();
        }
        break;
    case 24: case 52: main.bookLibrary().IntoBackLesson(); break;
    case 25: case 53: main.bookLibrary().IntoNextLesson(); break;
    case 26: main.scores().showForm23(); break;
    case 28:
        message(QStringList{u"学习1句（次）：+5分"_s, u"学习1词（次）：+1分"_s, u"拼写1句（次）：+10分"_s,
                            u"拼写1词（次）：+2分"_s, u"朗读1分钟：+5分"_s, u"学习1分钟：+3分"_s,
                            u"【注意】句子和单词需要使用键盘输入（不使用填写功能）才能计入拼写次数。"_s}
                    .join(u"\r\n"_s),
                u"计分标准"_s);
        break;
    case 34: renameNotebook(); break;
    case 38: startExam(); break;
    case 39: main.scores().showForm35(); break;
    default: break;
    }
}

void CommandBar::closeButton(int Index)
{
    const bool backup = main.playback().backupEngine();
    switch (Index) {
    case 1:
        // Out of sight beyond the window's left edge; the picture plays on in it until a
        // layout of the window puts the box back.
        if (QWidget *box = main.video().Picture13)
            box->move(-box->width() - main.tw(60 * main.DpiRatio), box->y());
        main.form2().SetFoc();
        break;
    case 4:
        main.Picture7(12).hide();
        main.form2().SetFoc();
        if (!backup && main.mode() == StudyMode::VideoPlay)
            main.video().showVideoForm();
        break;
    case 9: case 10:
        main.Picture7(23).hide();
        main.form2().SetFoc();
        break;
    case 12:
        main.Picture7(22).hide();
        if (main.mode() == StudyMode::VideoPlay) {
            if (!backup)
                main.video().showVideoForm();
        } else {
            main.form2().SetFoc();
        }
        main.fulltext().SetKeyImage();
        break;
    case 22: main.Picture7(20).hide(); break;
    case 27:
        // The speaking clock comes back with the lesson voice, not with the panel's close.
        main.Picture7(46).hide();
        main.Timer25(20).setEnabled(true);
        break;
    case 35: case 36: main.Picture7(53).hide(); break;
    case 37: main.Picture7(84).hide(); break;
    default: break;
    }
}

// --- The sound adjustment ------------------------------------------------------------------

void CommandBar::nudge(QLineEdit *box, double step)
{
    const std::optional<double> value = boxNumber(box->text());
    if (!value) {
        message(notNumberMessage(), u"提示"_s);
        return;
    }
    box->setText(NumberText::str(std::max(0.0, *value + step)));
}

// Writes the boxes as start and end (fields 3 and 4) of the record they were filled from;
// in the key-sentence view that record is its whole-lesson record. Times below 0 are
// stored as 0; a box without a number is refused and nothing changes.
bool CommandBar::storeTimes(bool)
{
    QLineEdit *startBox = m_text1.value(0);
    QLineEdit *endBox = m_text1.value(1);
    const std::optional<double> start = boxNumber(startBox->text());
    const std::optional<double> end = boxNumber(endBox->text());
    if (!start || !end) {
        message(notNumberMessage(), u"提示"_s);
        return false;
    }
    startBox->setText(clampedTime(startBox->text(), *start));
    endBox->setText(clampedTime(endBox->text(), *end));
    const int n = main.lesson().show().AdjustIndex > 0 ? main.lesson().show().AdjustIndex : main.f;
    if (n < 1 || n > main.BasicLabel.count())
        return false;
    QString record = main.BasicLabel.record(n);
    record = RecordFields::withField(record, 3, startBox->text());
    record = RecordFields::withField(record, 4, endBox->text());
    main.BasicLabel.setRecord(n, record);
    return true;
}

void CommandBar::readAndPlay()
{
    const std::optional<double> start = boxNumber(m_text1.value(0)->text());
    const std::optional<double> end = boxNumber(m_text1.value(1)->text());
    if (!start || !end) {
        message(notNumberMessage(), u"提示"_s);
        return;
    }
    main.S1 = NumberText::str(main.playback().fromSeconds(std::max(0.0, *start)));
    main.S2 = NumberText::str(main.playback().fromSeconds(std::max(0.0, *end)));
    main.playback().SenPlayCommand_Click();
    main.form2().SetFoc();
    if (!storeTimes(true))
        return;
    main.SaveData();
    main.form2().SetFoc();
}

void CommandBar::batchShift()
{
    const std::optional<double> shift = boxNumber(m_text1.value(7)->text());
    if (!shift) {
        message(notNumberMessage(), u"提示"_s);
        return;
    }
    const int count = main.SenCountLabel;
    if (main.f < 1 || main.f > count || count > main.BasicLabel.count())
        return;
    // Each record from the current sentence to the last is shifted where it stands; only
    // the last sentence, which stays the current one, is shown (with its new times).
    for (int n = main.f; n <= count; ++n) {
        QString record = main.BasicLabel.record(n);
        const std::optional<double> start = boxNumber(RecordFields::field(record, SentenceRecord::Start));
        const std::optional<double> end = boxNumber(RecordFields::field(record, SentenceRecord::End));
        // A sentence without times keeps its record as it is.
        if (!start || !end)
            continue;
        record = RecordFields::withField(record, SentenceRecord::Start, NumberText::str(std::max(0.0, *start + *shift)));
        record = RecordFields::withField(record, SentenceRecord::End, NumberText::str(std::max(0.0, *end + *shift)));
        main.BasicLabel.setRecord(n, record);
    }
    main.setSentence(count);
    main.lesson().ShowCurrentSentence();
    main.SaveData();
    main.form2().SetFoc();
    message(u"修改完成"_s, u"提示"_s);
}

// --- The notebook --------------------------------------------------------------------------

void CommandBar::openNotebook()
{
    Form2 &menus = main.form2();
    main.NoteReadSen = true;
    main.notes().wholeLessonView();
    main.Picture7(23).hide();
    main.playback().VoicePause();

    BookTreeModel &tree = main.bookTree();
    tree.LoadNoteNode();
    main.NodeIndex = main.library.NoteNode + int(main.notes().NoteBookIndex);
    if (!tree.TreeToNum())
        return;
    main.SavedSen = 1;
    main.setMode(StudyMode::FullText);
    main.TreeView1->selectNode(main.NodeIndex);
    main.LoadData();
    menus.SetFoc();
    main.SetDat();

    main.setSentence(main.SenCountLabel);
    main.lesson().ShowCurrentSentence();
    main.playback().SenPlayCommand_Click();
    main.fulltext().TextScrollSen();
    main.fulltext().AllSen();
    menus.modeSwitch().tabs().moveMarker(StudyMode::FullText);
}

void CommandBar::renameNotebook()
{
    if (main.notes().renameNotebook(m_text1.value(9)->text()))
        main.Picture7(53).hide();
}

// --- The exam ------------------------------------------------------------------------------

void CommandBar::startExam()
{
    // The scope as the exam keeps it (restored at start, followed by the options).
    Form2 &menus = main.form2();
    const Scores &scores = main.scores();
    if (scores.Option1_1) {
        if (main.notes().ShowLessonMode == 0) {
            menus.ShowTextMode(1).setChecked(true);
            menus.ShowTextMode(0).setChecked(false);
            main.notes().ShowLessonMode = 1;
            main.fulltext().ShowKeySen();
            for (int i = 0; i <= 2; ++i)
                menus.KeySenMode(i).setVisible(false);
        }
        main.scores().SetLessonTest();
    } else if (scores.Option1_0) {
        main.scores().SetLessonTest();
    }
}

// --- The settings icons --------------------------------------------------------------------

void CommandBar::Image10_Click(int Index)
{
    Form2 &menus = main.form2();
    QMenu *menu = nullptr;
    switch (Index) {
    case 0: menu = menus.OrderSet; break;
    case 1: menu = menus.ClickSet; break;
    case 2: menu = menus.SenModeSet; break;
    case 3: menu = menus.WriteSet; break;
    case 4:
        main.fulltext().mouse().keySentenceCaption();
        SetAllMenu();
        return;
    case 5: menu = menus.PenModeSet; break;
    case 6: menu = menus.BackSet; break;
    case 7: menu = menus.CurrentWordModeSet; break;
    case 8: menu = menus.VideoModeSet; break;
    case 9: menu = menus.RecordSet; break;
    default: return;
    }
    menu->popup(QCursor::pos());
}

// The full-text menu, prepared and popped up by the full-text view.
void CommandBar::SetAllMenu()
{
    main.fulltext().mouse().SetAllMenu();
}
