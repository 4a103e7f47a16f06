// Form1: the main window, its shared controls and its components.
#include "app/form1.h"
#include "platform/font_points.h"

#include "app/startup_steps.h"
#include "app/window_icon.h"
#include "exercises/exercises.h"
#include "exercises/word_order_dictation.h"
#include "exercises/form31.h"
#include "exercises/hint_box.h"
#include "exercises/write_hear.h"
#include "exercises/recall_panel.h"
#include "exercises/reveal.h"
#include "fulltext/form32.h"
#include "fulltext/fulltext.h"
#include "fulltext/fulltext_mouse.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "library/book_library.h"
#include "library/book_tree_view.h"
#include "modes/form2.h"
#include "notes/notes.h"
#include "platform/notice_box.h"
#include "platform/twips.h"
#include "playback/playback.h"
#include "reference/reference.h"
#include "scores/scores.h"
#include "selfbuilt/form6.h"
#include "selfbuilt/selfbuilt.h"
#include "speech/speech.h"
#include "tools/tools.h"
#include "video/video.h"
#include "window/fulltext_fonts.h"
#include "window/view_fonts.h"
#include "window/panel_mouse.h"
#include "window/window_chrome.h"
#include "window/window_layout.h"
#include "words/form4.h"
#include "words/words.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QScreen>
#include <QApplication>
#include <QTimer>

#include <cmath>

namespace {

// Start size of the window in twips (before scaling).
constexpr double StartWidthTwips = 12255;
constexpr double StartHeightTwips = 9115;

// The design captions of the Label1 items whose captions the Parts read back.
QString designCaption(int index)
{
    switch (index) {
    case 60:
        return QStringLiteral("A"); // the gauge of one letter of the typing boxes
    case 71:
        return QStringLiteral("0/5");
    case 207:
        return QStringLiteral("今天");
    case 294:
    case 296:
    case 303:
    case 322:
    case 348:
        return QStringLiteral("[第 遍]");
    case 371:
        return QStringLiteral("8");
    case 374:
        return QStringLiteral("完成情况：");
    case 376:
        return QStringLiteral("未完成");
    case 382:
        return QStringLiteral("考试得分：");
    case 390:
        return QStringLiteral("第");
    case 391:
        return QStringLiteral("次考试");
    case 164: case 167: case 171: case 172: case 199: case 200: case 201: case 202:
    case 204: case 279: case 282: case 283: case 286: case 383:
        return QStringLiteral("0");
    case 114: case 115: case 116: case 117: case 118: case 119: case 120: case 121:
    case 122: case 151:
        return QStringLiteral("左键点击显示单词，右键点击提示，双击显示整句");
    case 144:
        return QStringLiteral("中文：");
    default:
        return {};
    }
}

// The design interval and kind of each deferred action of Timer25.
VbTimer *makeTimer25(int index, QObject *parent)
{
    return makeDeferredTimer(index, parent);
}

} // namespace

namespace {

// The Windows faces the settings name, drawn in the Noto faces Debian ships (Times New
// Roman and Arial map to the metric-compatible Liberation faces through fontconfig). A
// control keeps the name it was given; only the drawing substitutes. Once, before the
// first control resolves a font. Both Chinese faces are drawn in the one sans face, whose
// file every Chinese caption already loads: a second CJK face would map megabytes more.
QWidget *withFontSubstitutes(QWidget *parent)
{
    static const bool installed = [] {
        QFont::insertSubstitution(QStringLiteral("新宋体"), QStringLiteral("Noto Sans CJK SC"));
        QFont::insertSubstitution(QStringLiteral("微软雅黑"), QStringLiteral("Noto Sans CJK SC"));
        return true;
    }();
    Q_UNUSED(installed);
    return parent;
}

} // namespace

Form1::Form1(QWidget *parent)
    : QWidget(withFontSubstitutes(parent))
    , NodeIndex(library.NodeIndex)
    , LessonIndex(library.LessonIndex)
    , CurrentBook(library.CurrentBook)
    // The resolution scale comes first: the components build their controls' fonts with it.
    , m_bookTree((computeDpiRatio(), std::make_unique<BookTreeModel>(library)))
    , m_lesson(std::make_unique<LessonView>(*this))
    , m_playback(std::make_unique<Playback>(*this))
    , m_fulltext(std::make_unique<FullText>(*this))
    , m_chrome(std::make_unique<WindowChrome>(*this))
    , m_fonts(std::make_unique<ViewFonts>(*this))
    , m_exercises(std::make_unique<Exercises>(*this))
    , m_words(std::make_unique<Words>(*this))
    , m_scores(std::make_unique<Scores>(*this))
    , m_notes(std::make_unique<Notes>(*this))
    , m_video(std::make_unique<Video>(*this))
    , m_speech(std::make_unique<Speech>(*this))
    , m_selfbuilt(std::make_unique<SelfBuilt>(*this))
    , m_reference(std::make_unique<Reference>(*this))
    , m_bookLibrary(std::make_unique<BookLibrary>(*this))
    , m_tools(std::make_unique<Tools>(*this))
{
    // The start-up sets the icon (Form_Load step 2); its file is decoded meanwhile.
    WindowIcon::prepare(Startup::iconPath());
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Quorlen"));
    setAccessibleName(windowTitle());

    Label1.setFactory([this](int index) {
        auto *label = new QLabel(designCaption(index), this);
        label->setObjectName(QStringLiteral("Label1(%1)").arg(index));
        label->hide();
        // Mouse events on an element stay with it: they never reach the window, whose press
        // starts a window drag.
        label->setAttribute(Qt::WA_NoMousePropagation);
        Label1Events.watch(label, index);
        return label;
    });
    Timer25.setFactory([this](int index) { return makeTimer25(index, this); });
    Picture7.setFactory([this](int index) {
        auto *panel = new QWidget(this);
        panel->setObjectName(QStringLiteral("Picture7(%1)").arg(index));
        panel->hide();
        panel->resize(0, 0); // the panel's owner lays it out
        panel->setAttribute(Qt::WA_NoMousePropagation);
        Picture7Events.watch(panel, index);
        return panel;
    });
    // Elements the components made while they were built, before the arrays had their
    // factories, report their mouse events too.
    Label1.forEach([this](int index, QLabel &label) {
        if (label.objectName().isEmpty())
            label.setObjectName(QStringLiteral("Label1(%1)").arg(index));
        label.setAttribute(Qt::WA_NoMousePropagation);
        Label1Events.watch(&label, index);
    });
    Picture7.forEach([this](int index, QWidget &panel) {
        if (panel.objectName().isEmpty())
            panel.setObjectName(QStringLiteral("Picture7(%1)").arg(index));
        panel.setAttribute(Qt::WA_NoMousePropagation);
        Picture7Events.watch(&panel, index);
    });
    // What the start-up and the font and colour commands set in the panels, for a panel
    // made or shown later.
    m_lesson->panels().steps().setFill(PanelStep::Look, [this] {
        Startup::copyPanelFonts(*this);
        Startup::copyViewLooks(*this);
        FullTextFonts::copyFromTemplates(*this);
        fonts().dml();
    });
    makeEnginePanel();
    m_lesson->opener().makeScoreStrip();
    chrome().mouse().makeTips();
    chrome().layout().makePanelParts();

    // Every deferred action to its element; the study and speaking clocks run from now.
    playback().deferred().wire();
    playback().loop().wireButtons();
    chrome().mouse().wireDictationRows();
    // The exercises' panels are wired when they are made.
    StudyPanels &panels = m_lesson->panels();
    panels.onBuild(StudyMode::WordOrderDictation, [this] { exercises().wordOrder().wire(); });
    panels.onBuild(StudyMode::WriteWhatYouHear, [this] { exercises().writeHear().wire(); });
    panels.onBuild(StudyMode::ListeningRecall, [this] { exercises().recall().wire(); });
    bookLibrary().wireEndCaptions();
    exercises().reveal().wire();
    // One automatic-hint step per request, after the handler that asked has finished; the
    // hint box is made by its first use.
    connect(&exercises().Timer20, &VbTimer::Timer, this, [this] { exercises().hints().AutoCue(); });
    playback().wireSpeakerIcons();
    fulltext().mouse().wire();
    reference().wirePicturePage();
    fulltext().wireControls();
    words().wireWordBrowse();
    words().wireTestCard();
    words().wireSenNoteText();
    connect(&WinTimer, &VbTimer::Timer, this, [this] { WinTimer_Timer(); });

    TreeView1 = new BookTreeView(*m_bookTree, this);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    connect(TreeView1, &BookTreeView::NodeClick, this, [this](int n) { TreeView1_NodeClick(n); });
    connect(TreeView1, &BookTreeView::MouseMove, this, [this] { bookLibrary().TreeView1_MouseMove(); });

    computeDpiRatio();
    // The window's own text at the screen's scale, as its twips layout; the menus and the
    // standard dialogs are windows of their own and keep the application font.
    if (QFont own = QApplication::font(); own.pointSizeF() > 0 && DpiRatio != 1) {
        own.setPointSizeF(FontPoints::control(own.pointSizeF(), DpiRatio));
        setFont(own);
    }
    // The book tree on the left, the study panels beside it between the mode tabs above
    // and the command buttons below.
    m_lesson->panels().placeMainWindow(*TreeView1);
    m_lesson->panels().showMode(mode());
    resize(tw(StartWidthTwips * DpiRatio), tw(StartHeightTwips * DpiRatio));
}

Form1::~Form1() = default;

Form2 &Form1::form2()
{
    // Loaded by its first use and kept for the run.
    if (!m_form2)
        m_form2 = std::make_unique<Form2>(*this);
    return *m_form2;
}

Form32 &Form1::form32()
{
    if (!m_form32)
        m_form32 = std::make_unique<Form32>(*this);
    return *m_form32;
}

Form31 &Form1::form31()
{
    if (!m_form31)
        m_form31 = std::make_unique<Form31>(*this);
    return *m_form31;
}

Form6 &Form1::form6()
{
    if (!m_form6) {
        m_form6 = std::make_unique<Form6>(*this);
        m_form6->offScreen();
        const LessonView &view = lesson();
        m_form6->fill(view.SenEnglishTextLabel()->text(), view.SenChineseLabel()->text());
    }
    return *m_form6;
}

void Form1::makeEnginePanel()
{
    // Picture7(12): the choice of the playback engine, shown from the options menu.
    QWidget &panel = Picture7(12);
    auto *frame = new QGroupBox(QStringLiteral("语音引擎"), &panel);
    auto *option4 = new QRadioButton(QStringLiteral("默认引擎"), frame);
    auto *option3 = new QRadioButton(QStringLiteral("备用引擎"), frame);
    option4->setObjectName(QStringLiteral("Option4"));
    option3->setObjectName(QStringLiteral("Option3"));
    option4->setAccessibleName(option4->text());
    option3->setAccessibleName(option3->text());
    auto *options = new QVBoxLayout(frame);
    options->addWidget(option4);
    options->addWidget(option3);
    // A small panel of the window as the others are: its title at the top, the close button
    // Command12(4) in the corner right of it, on a light sheet that covers the view below.
    panel.setAutoFillBackground(true);
    QPalette sheet = panel.palette();
    sheet.setColor(QPalette::Window, QColor(245, 247, 250));
    panel.setPalette(sheet);
    auto *label = new QLabel(QStringLiteral("真人语音设置"), &panel);
    label->setAccessibleName(label->text());
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    auto *layout = new QVBoxLayout(&panel);
    layout->setContentsMargins(tw(120 * DpiRatio), tw(60 * DpiRatio), tw(120 * DpiRatio), tw(120 * DpiRatio));
    auto *titleRow = new QHBoxLayout;
    titleRow->addWidget(label);
    titleRow->addStretch();
    titleRow->addSpacing(tw(360 * DpiRatio)); // the close button's room
    layout->addLayout(titleRow);
    layout->addWidget(frame);
    panel.adjustSize();
    playback().Option4 = option4;
    playback().Option3 = option3;
    playback().wireEngineOptions();
}

Form4 &Form1::form4()
{
    if (!m_form4)
        m_form4 = std::make_unique<Form4>(*this);
    return *m_form4;
}

void Form1::computeDpiRatio()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchX() : 96.0;
    DPI = int(std::lround(dpi));
    // With no resolution reported the layout stays at its design size.
    DpiRatio = DPI > 0 ? float(1440.0 / DPI / 15.0) : 1.0;
}

int Form1::tw(double twips) const
{
    return Twips::pixels(twips, DPI);
}

QRect Form1::tw(const QRectF &twips) const
{
    return Twips::pixels(twips, DPI);
}

double Form1::twips(double pixels) const
{
    return Twips::fromPixels(pixels, DPI);
}

QString Form1::defaultBook()
{
    return QStringLiteral("日常口语入门");
}

int Form1::fallbackNode() const
{
    const BookTreeModel &tree = *m_bookTree;
    for (int n = 1; n <= tree.count(); ++n) {
        const BookNode &node = tree.node(n);
        if (BookTreeModel::isBookKind(node.kind) && node.text == defaultBook())
            return node.children.isEmpty() ? 0 : node.children.first();
    }
    return 0;
}

void Form1::addStartupProblem(const QString &problem)
{
    if (!m_loaded && !m_startupProblems.contains(problem))
        m_startupProblems.append(problem);
}

QMessageBox *Form1::startupMessage() const
{
    return m_startupMessage.data();
}

void Form1::showStartupMessage()
{
    if (m_startupProblems.isEmpty())
        return;
    // Shown after the start-up has returned and without a modal loop of its own, so the
    // start-up (and a test driving it) never waits on it.
    QTimer::singleShot(0, this, [this] {
        m_startupMessage = NoticeBox::open(
            this, QStringLiteral("以下文件无法读取，已按默认设置启动，这些文件保持原样未被改写：\n\n")
                      + m_startupProblems.join(u'\n'));
    });
}
