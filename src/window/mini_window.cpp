// MiniWindow: the controls of the mini strip and what the mouse does on them: dragging by
// the title, the mini menu, word hover and look-up.
#include "window/mini_window.h"

#include "app/form1.h"
#include "exercises/exercises.h"
#include "lesson/lesson_view.h"
#include "lesson/sentence_show.h"
#include "lesson/study_panels.h"
#include "fulltext/fulltext.h"
#include "platform/design_line.h"
#include "platform/twips.h"
#include "window/window_chrome.h"
#include "playback/playback.h"
#include "window/mini_mode.h"
#include "words/words.h"

#include <QMouseEvent>
#include <QPixmap>

namespace {

// Design places of the strip's controls, twips at 96 dots per inch; no size: the control
// sizes itself.
constexpr QRectF Image15Place{0, 0, 2580, 360};
constexpr QRectF IconPlace{30, 60, 240, 240};
constexpr QPointF NamePlace{345, 105};
constexpr double NameFontPoints = 9;
constexpr int EnglishTop = 405;
constexpr QSize TitleStripPixels{2000, 23};
const QColor TitleColor{36, 92, 168};

} // namespace

MiniWindow::MiniWindow(Form1 &main, MiniMode &mini)
    : main(main)
    , mini(mini)
{
    StudyPanels &p = main.lesson().panels();
    QWidget *strip = p.MiniModePicture;
    const auto place = [&](QWidget &w, const QRectF &at) {
        const QRect pixels = main.tw(Twips::times(at, main.DpiRatio));
        if (at.width() > 0)
            w.setGeometry(pixels);
        else
            w.move(pixels.topLeft());
    };

    // The single English label of the panel design gives way to the word labels.
    if (p.MiniEnglishTextLabel())
        p.MiniEnglishTextLabel()->hide();

    TitleStrip = new QLabel(strip);
    TitleStrip->setObjectName(QStringLiteral("MiniTitleStrip"));
    QPixmap title(TitleStripPixels);
    title.fill(TitleColor);
    TitleStrip->setPixmap(title);
    TitleStrip->setGeometry(QRect(QPoint(0, 0), TitleStripPixels));
    TitleStrip->setAttribute(Qt::WA_TransparentForMouseEvents);

    Label1_77 = &main.Label1(77);
    Label1_77->setParent(strip);
    QFont nameFont(QStringLiteral("新宋体"));
    nameFont.setPointSizeF(NameFontPoints * main.DpiRatio);
    nameFont.setBold(true);
    Label1_77->setFont(nameFont);
    Label1_77->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    place(*Label1_77, QRectF(NamePlace, QSizeF()));
    placeName();
    Label1_77->setAttribute(Qt::WA_TransparentForMouseEvents);
    Label1_77->show();

    Image15 = new QLabel(strip);
    Image15->setObjectName(QStringLiteral("Image15"));
    Image15->setAttribute(Qt::WA_NoMousePropagation);
    Image15->setStyleSheet(QStringLiteral("background: transparent;"));
    place(*Image15, Image15Place);
    Image15->installEventFilter(this);

    IconImage17 = new QLabel(strip);
    IconImage17->setObjectName(QStringLiteral("IconImage(17)"));
    IconImage17->setAccessibleName(QStringLiteral("迷你模式设置"));
    IconImage17->setAttribute(Qt::WA_NoMousePropagation);
    IconImage17->setCursor(Qt::PointingHandCursor);
    place(*IconImage17, IconPlace);
    IconImage17->setScaledContents(true);
    const QIcon icon = main.windowIcon();
    if (!icon.isNull())
        IconImage17->setPixmap(icon.pixmap(IconImage17->size()));
    IconImage17->installEventFilter(this);

    // Element 0: the hidden, auto-sized template in black; the others copy it.
    MiniEnglishTextLabel.setFactory([this, strip](int index) {
        auto *label = new QLabel(strip);
        label->setObjectName(QStringLiteral("MiniEnglishTextLabel(%1)").arg(index));
        label->setAttribute(Qt::WA_NoMousePropagation);
        if (index == 0) {
            label->setText(QStringLiteral("w"));
            label->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
            label->move(0, this->main.tw(EnglishTop * this->main.DpiRatio));
            label->adjustSize();
            label->hide();
            return label;
        }
        const QLabel &templ = MiniEnglishTextLabel(0);
        label->setFont(templ.font());
        label->setStyleSheet(templ.styleSheet());
        label->move(label->x(), templ.y());
        MiniEnglishEvents.watch(label, index);
        return label;
    });
    MiniEnglishTextLabel(0);
    QObject::connect(&MiniEnglishEvents, &MouseRelay::MouseMove, this,
                     [this](int index, Qt::MouseButtons, Qt::KeyboardModifiers, QPoint) { wordMove(index); });
    QObject::connect(&MiniEnglishEvents, &MouseRelay::MouseUp, this,
                     [this](int index, Qt::MouseButton button, Qt::KeyboardModifiers, QPoint) { wordUp(index, button); });

    if (QLabel *chinese = p.MiniChineseTextLabel()) {
        chinese->setAttribute(Qt::WA_NoMousePropagation);
        chinese->installEventFilter(this);
    }
    strip->setMouseTracking(true);
    strip->installEventFilter(this);
}

MiniWindow::~MiniWindow() = default;

void MiniWindow::placeName()
{
    // The product name sized to its text, its line's middle where the design font's line
    // has it: a taller font would put its letters on the strip's lower edge. The place it
    // stands for is the one the start-up gave it (its design place, lowered without
    // "微软雅黑"), so only the lift of the last placing is taken back first.
    const int designTop = Label1_77->y() + m_nameLift;
    Label1_77->setText(main.windowTitle());
    Label1_77->setAccessibleName(Label1_77->text());
    Label1_77->adjustSize();
    const int top = DesignLine::top(designTop, main.tw(DesignLine::twips(NameFontPoints) * main.DpiRatio),
                                    Label1_77->height());
    m_nameLift = designTop - top;
    Label1_77->move(Label1_77->x(), top);
}

QWidget *MiniWindow::MiniModePicture() const
{
    return main.lesson().panels().MiniModePicture;
}

QLabel *MiniWindow::MiniChineseTextLabel() const
{
    return main.lesson().panels().MiniChineseTextLabel();
}

bool MiniWindow::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return false;
    auto *mouse = static_cast<QMouseEvent *>(event);
    bool &cardHold = main.playback().deferred().KeepWordCard; // WordCardHold

    if (watched == Image15) {
        if (type == QEvent::MouseButtonPress) {
            if (mouse->button() == Qt::LeftButton) {
                main.chrome().DragX = mouse->position().x();
                main.chrome().DragY = mouse->position().y();
            } else {
                mini.popupMenu();
            }
            return true;
        }
        if (type == QEvent::MouseMove && mouse->buttons() == Qt::LeftButton) {
            // The window follows the pointer; the normal window's stored place stays.
            const QPointF at = mouse->position();
            main.move(int(main.x() - main.chrome().DragX + at.x()), int(main.y() - main.chrome().DragY + at.y()));
            mini.followDrag();
            return true;
        }
        return type != QEvent::MouseMove;
    }
    if (watched == IconImage17) {
        if (type == QEvent::MouseButtonPress)
            mini.popupMenu();
        return true;
    }
    if (watched == MiniChineseTextLabel()) {
        if (type == QEvent::MouseButtonRelease)
            mini.popupMenu();
        return type != QEvent::MouseMove;
    }
    if (watched == MiniModePicture()) {
        if (type == QEvent::MouseMove) {
            if (!cardHold)
                main.Timer25(26).setEnabled(true);
        } else if (type == QEvent::MouseButtonRelease) {
            cardHold = false;
            mini.popupMenu();
        }
        return false;
    }
    return false;
}

void MiniWindow::wordMove(int index)
{
    const bool cardHold = main.playback().deferred().KeepWordCard;
    const QString caption = MiniEnglishTextLabel(index).text();
    const char16_t first = caption.isEmpty() ? u' ' : caption.front().toLower().unicode();
    if (!cardHold && index != mini.HoverWordIndex && first >= u'a' && first <= u'z')
        main.Timer25(26).setEnabled(true);
    mini.HoverWordIndex = index;
}

void MiniWindow::wordUp(int index, Qt::MouseButton button)
{
    if (button == Qt::LeftButton)
        mini.popupMenu();
    else if (button == Qt::RightButton)
        lookUp(index);
    main.Timer25(26).setEnabled(false);
    main.playback().deferred().KeepWordCard = false;
}

void MiniWindow::lookUp(int index)
{
    Words &words = main.words();
    main.playback().deferred().SenCurrentWord = index;
    // Only a word token (a label with the word pointer in the sentence row) is looked up.
    const QLabel *token = main.lesson().panels().SenWordLabel.at(index);
    if (!token || token->isHidden() || token->cursor().shape() != Qt::PointingHandCursor)
        return;
    words.setCurrentWord(index);
    words.SetSenKeyWord(); // with Ctrl held, the word's new-word mark
    words.ChosenWordIndex = index;
    words.GetWord();
    words.setCurrentWord(index);
    words.FindCurrentWord();
    words.ReadWord();
    words.WordPictureSet();
    words.WordCardShown = true; // the word card, owned by the main window
    words.SetWordButtons();
}
