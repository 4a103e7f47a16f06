// Form19: the phonetic-symbol chart, and Reference::showForm19, which opens it.
#include "reference/form19.h"

#include "app/form1.h"
#include "platform/image_button.h"
#include "platform/program_folder.h"
#include "playback/playback.h"
#include "reference/reference.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace {

// The row headings drawn left of the cells: name and top of each group of rows.
struct RowHeading
{
    const char16_t *name;
    int top;
};
constexpr RowHeading Headings[] = {
    {u"清辅音", 1410}, {u"浊辅音", 2595}, {u"其他辅音", 3735},
    {u"长元音", 4575}, {u"短元音", 5250}, {u"双元音", 5865},
};

} // namespace

const std::array<PronCell, Form19::CellCount + 1> &Form19::cells()
{
    static const std::array<PronCell, CellCount + 1> table{{
        {0, 0, 0, "", u"", ""},
        // Voiceless consonants.
        {2835, 1410, 570, "p.mp3", u"p", "pen"},
        {3435, 1410, 570, "t.mp3", u"t", "tea"},
        {4020, 1410, 570, "k.mp3", u"k", "key"},
        {4620, 1410, 570, "f.mp3", u"f", "fish"},
        {5235, 1410, 570, "si.mp3", u"θ", "think"},
        {5835, 1410, 570, "s.mp3", u"s", "see"},
        {6435, 1410, 570, "ss.mp3", u"ʃ", "she"},
        {7065, 1410, 570, "h.mp3", u"h", "hat"},
        {2820, 1965, 570, "tss.mp3", u"tʃ", "chair"},
        {3435, 1965, 570, "ts.mp3", u"ts", "cats"},
        {4005, 1965, 570, "tr.mp3", u"tr", "tree"},
        // Voiced consonants.
        {2835, 2595, 570, "b.mp3", u"b", "bag"},
        {3420, 2595, 570, "d.mp3", u"d", "dog"},
        {4020, 2595, 570, "g.mp3", u"ɡ", "go"},
        {4620, 2595, 570, "v.mp3", u"v", "van"},
        {5235, 2595, 570, "qq.mp3", u"ð", "this"},
        {5835, 2595, 570, "z.mp3", u"z", "zoo"},
        {6435, 2595, 570, "n3.mp3", u"ʒ", "vision"},
        {7065, 2595, 570, "r.mp3", u"r", "red"},
        {2820, 3180, 570, "d3.mp3", u"dʒ", "job"},
        {3405, 3165, 570, "dz.mp3", u"dz", "beds"},
        {4005, 3180, 570, "dr.mp3", u"dr", "dream"},
        // Other consonants.
        {2820, 3735, 570, "j.mp3", u"j", "yes"},
        {3405, 3735, 570, "w.mp3", u"w", "we"},
        {4005, 3735, 570, "m.mp3", u"m", "man"},
        {4620, 3720, 570, "n.mp3", u"n", "no"},
        {5220, 3735, 570, "ng.mp3", u"ŋ", "sing"},
        {5820, 3735, 570, "l.mp3", u"l", "leg"},
        // Long vowels.
        {2820, 4605, 570, "i-sound2.mp3", u"iː", "see"},
        {3420, 4575, 570, "er-sound.mp3", u"ɜː", "bird"},
        {4035, 4575, 570, "a-sound2.mp3", u"ɑː", "car"},
        {4650, 4575, 570, "o-sound2.mp3", u"ɔː", "door"},
        {5235, 4590, 570, "u-sound2.mp3", u"uː", "food"},
        // Short vowels.
        {2820, 5250, 570, "i-sound.mp3", u"ɪ", "sit"},
        {3420, 5250, 570, "e-sound.mp3", u"e", "bed"},
        {4020, 5250, 570, "an-sound.mp3", u"æ", "cat"},
        // The chart's recordings give this cell the e of the cell before it, and it shows
        // the sound it plays.
        {4635, 5250, 570, "e-sound.mp3", u"e", "egg"},
        {5235, 5250, 570, "^-sound.mp3", u"ʌ", "cup"},
        {5835, 5250, 570, "o-sound.mp3", u"ɒ", "hot"},
        {6435, 5250, 570, "u-sound.mp3", u"ʊ", "book"},
        // Diphthongs.
        {2820, 5865, 585, "ei.mp3", u"eɪ", "day"},
        {3420, 5865, 585, "ai.mp3", u"aɪ", "my"},
        {4020, 5865, 585, "oi.mp3", u"ɔɪ", "boy"},
        {4620, 5865, 585, "eu.mp3", u"əʊ", "go"},
        {5235, 5865, 585, "ao.mp3", u"aʊ", "now"},
        {5835, 5865, 585, "ir.mp3", u"ɪə", "ear"},
        {6435, 5865, 585, "er.mp3", u"eə", "hair"},
        {7035, 5865, 585, "uer.mp3", u"ʊə", "tour"},
    }};
    return table;
}

Form19::Form19(Form1 &main)
    : QWidget(&main, Qt::Tool | Qt::FramelessWindowHint)
    , main(main)
    , m_setup(*this, main.DPI, main.WinOrder)
    , m_frame(*this)
{
    setObjectName(QStringLiteral("Form19"));
    setWindowTitle(QStringLiteral("音标"));
    setAttribute(Qt::WA_DeleteOnClose);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0x2f, 0x80, 0xed));
    setPalette(palette);
    setAutoFillBackground(true);
    m_setup.setBackgroundFile(QStringLiteral("yb.jpg"));
    m_setup.setWindowDesign(8160, 7185, ToolWindowFrame::simSun());

    IconImage24 = ToolWindowFrame::titleIcon(this, QStringLiteral("音标教程"));
    Label1_111 = new QLabel(QStringLiteral("音标教程"), this);
    Label1_111->setObjectName(QStringLiteral("Label1(111)"));
    Label1_111->setFont(ToolWindowFrame::simSun(true));
    QPalette white = Label1_111->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    Label1_111->setPalette(white);
    ExitCommand = m_frame.makeExitCommand();
    ExitCommand->setAccessibleName(QStringLiteral("关闭"));
    Shape1 = new QFrame(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setAttribute(Qt::WA_TransparentForMouseEvents);
    Shape1->setStyleSheet(QStringLiteral("QFrame { border: 2px solid rgb(128, 128, 128); border-radius: 6px; background: transparent; }"));
    Shape1->hide();

    using K = ToolControlKind;
    m_setup.addControl(IconImage24, K::Image, 90, 105, 240, 240);
    m_setup.addControl(Label1_111, K::Label, 390, 120);
    m_setup.addControl(ExitCommand, K::ImageButton, 7515, 0, 645, 315);
    m_setup.addControl(Shape1, K::Other, 0, 0, 570, 540);
    for (int i = 1; i <= CellCount; ++i) {
        const PronCell &cell = cells()[i];
        auto *image = new QWidget(this);
        image->setObjectName(QStringLiteral("Image1(%1)").arg(i));
        image->setAccessibleName(QString::fromUtf16(cell.symbol));
        image->setToolTip(QString::fromUtf16(cell.symbol) + QStringLiteral("  ") + QString::fromLatin1(cell.example));
        image->setCursor(Qt::PointingHandCursor);
        image->installEventFilter(this);
        Image1[i] = image;
        m_setup.addControl(image, K::Image, cell.left, cell.top, cell.width, CellHeight);
    }
    Shape1->raise();

    connect(ExitCommand, &ImageButton::clicked, this, &Form19::ExitCommand_Click);

    Form_Load();
}

Form19::~Form19() = default;

void Form19::Form_Load()
{
    m_setup.scalingPhase();
    m_skin = !ImageButton::bitmap(QStringLiteral("yb.jpg")).isNull();
}

void Form19::Image1_MouseDown(int index)
{
    const QRectF cell = m_setup.twips(Image1[index]);
    QRectF frame = m_setup.twips(Shape1);
    frame.moveTopLeft(cell.topLeft());
    m_setup.setTwips(Shape1, frame);
    Shape1->show();
    Shape1->raise();
}

void Form19::Image1_MouseUp(int)
{
    Shape1->hide();
}

void Form19::Image1_Click(int index)
{
    if (index < 1 || index > CellCount)
        return;
    PronSoundPath = QStringLiteral("\\SETTING\\Sound\\pron\\") + QString::fromLatin1(cells()[index].file);
    // The word-sound player of the engine in use; a missing file plays nothing.
    main.playback().playOnWordPlayer(ProgramFolder::path(PronSoundPath));
}

void Form19::ExitCommand_Click()
{
    close();
}

bool Form19::eventFilter(QObject *watched, QEvent *event)
{
    for (int i = 1; i <= CellCount; ++i) {
        if (watched != Image1[i])
            continue;
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            m_pressed = mouse->button() == Qt::LeftButton ? i : 0;
            Image1_MouseDown(i);
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            Image1_MouseUp(i);
            // A click: the left button pressed and released on the same cell.
            const bool click = m_pressed == i && mouse->button() == Qt::LeftButton
                               && Image1[i]->rect().contains(mouse->position().toPoint());
            m_pressed = 0;
            if (click)
                Image1_Click(i);
            return true;
        }
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void Form19::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (m_skin)
        return;
    // Without a skin picture the window draws the chart itself: a light sheet under the
    // title, the group names, and each cell's symbol with its example word.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double r = m_setup.r();
    const auto px = [this, r](double twips) { return m_setup.pixels(twips * r); };
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf4, 0xf7, 0xfb));
    p.drawRoundedRect(QRect(px(150), px(1050), px(7860), px(5550)), px(120), px(120));

    QFont heading(QStringLiteral("新宋体"));
    heading.setPixelSize(std::max(1, px(195)));
    heading.setBold(true);
    p.setFont(heading);
    p.setPen(QColor(0x1c, 0x4f, 0x9c));
    for (const RowHeading &row : Headings)
        p.drawText(QRect(px(300), px(row.top), px(2300), px(CellHeight)), Qt::AlignVCenter | Qt::AlignLeft,
                   QString::fromUtf16(row.name));

    QFont symbol(QStringLiteral("DejaVu Sans"));
    symbol.setPixelSize(std::max(1, px(240)));
    QFont example(QStringLiteral("DejaVu Sans"));
    example.setPixelSize(std::max(1, px(135)));
    for (int i = 1; i <= CellCount; ++i) {
        const QRect cell = Image1[i]->geometry();
        p.setPen(QColor(0xc8, 0xd4, 0xe4));
        p.setBrush(Qt::white);
        p.drawRoundedRect(cell.adjusted(1, 1, -1, -1), px(60), px(60));
        p.setPen(QColor(0x22, 0x22, 0x22));
        p.setFont(symbol);
        p.drawText(QRect(cell.left(), cell.top(), cell.width(), cell.height() * 62 / 100),
                   Qt::AlignHCenter | Qt::AlignBottom, QString::fromUtf16(cells()[i].symbol));
        p.setPen(QColor(0x5b, 0x67, 0x78));
        p.setFont(example);
        p.drawText(QRect(cell.left(), cell.top() + cell.height() * 62 / 100, cell.width(), cell.height() * 38 / 100),
                   Qt::AlignHCenter | Qt::AlignTop, QString::fromLatin1(cells()[i].example));
    }
}

void Reference::showForm19()
{
    // One chart: opening it again only brings it to the front, where it was.
    Form19 *window = form19();
    if (!window) {
        window = new Form19(m_main);
        window->move(m_main.geometry().center() - window->rect().center());
        m_form19 = window;
    }
    window->show();
    window->raise();
    window->activateWindow();
}

Form19 *Reference::form19() const
{
    return static_cast<Form19 *>(m_form19.data());
}
