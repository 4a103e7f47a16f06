// Form22: the floating word tip.
#include "words/word_tip.h"

#include "app/form1.h"
#include "playback/playback.h"
#include "speech/speech.h"
#include "library/tool_window_frame.h"
#include "words/words.h"

#include <QEvent>
#include <QLabel>
#include <QPalette>

namespace {

QLabel *tipLabel(QWidget *parent, const QString &caption, const QFont &font, const QColor &colour)
{
    QLabel *label = ToolWindowFrame::label(caption, colour, font, parent);
    // The label passes mouse moves on to Picture1, whose event filter does the hiding.
    label->setAttribute(Qt::WA_TransparentForMouseEvents); // a move over the face hides the tip
    return label;
}

QFont tipFont(const QString &family, double points, bool bold = false)
{
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// One pixel past the widget's last column, unlike QRect::right(): x 10 and width 50 give 60, not
// 59, so a label moved there touches its neighbour without overlapping it.
int right(const QWidget *w)
{
    return w->x() + w->width();
}

} // namespace

Form22::Form22(Form1 &main, QWidget *owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
    , m_setup(*this, main.DPI, main.WinOrder)
{
    setObjectName(QStringLiteral("Form22"));
    setWindowTitle(QStringLiteral("单词提示"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    m_setup.setBackgroundFile(QString());
    m_setup.setWindowDesign(11145, 1095, tipFont(QStringLiteral("新宋体"), 9));

    Picture1 = new QWidget(this);
    Picture1->setAutoFillBackground(true);
    QPalette white = Picture1->palette();
    white.setColor(QPalette::Window, Qt::white);
    Picture1->setPalette(white);
    // Without tracking, Qt reports moves only while a button is held, and hovering over the face
    // would leave the tip up.
    Picture1->setMouseTracking(true);
    Picture1->installEventFilter(this);

    WordEnglishTextLabel = tipLabel(Picture1, QStringLiteral("word"), tipFont(QStringLiteral("Arial"), 10.5, true), Qt::black);
    WordPronTextLabel = tipLabel(Picture1, QStringLiteral("[]"), tipFont(QStringLiteral("pron"), 9.75, true), QColor(64, 64, 64));
    WordChineseTextLabel = tipLabel(Picture1, QString(), tipFont(QStringLiteral("新宋体"), 10.5), Qt::black);
    Label1 = tipLabel(Picture1, QStringLiteral("[0]"), tipFont(QStringLiteral("新宋体"), 9), Qt::black);
    Label2 = tipLabel(Picture1, QStringLiteral("√"), tipFont(QStringLiteral("新宋体"), 9), Qt::black);

    using K = ToolControlKind;
    m_setup.addControl(Picture1, K::Other, 0, 0, 10125, 405);
    m_setup.addControl(WordEnglishTextLabel, K::Label, 105, 75);
    // The phonetic keeps its own font and place when the other labels switch to YaHei.
    m_setup.addControl(WordPronTextLabel, K::Other, 1080, 60);
    m_setup.addControl(WordChineseTextLabel, K::Label, 1875, 75);
    m_setup.addControl(Label1, K::Label, 2685, 105);
    m_setup.addControl(Label2, K::Label, 3045, 105);

    m_setup.scalingPhase();
    hide(); // a scaled load shows the window; its callers place and show it
    m_setup.fontPhase();
    // Done after fontPhase so that the bold is taken off the font that phase left on the label.
    if (main.WinOrder == 1) {
        QFont word = WordEnglishTextLabel->font();
        word.setBold(false);
        WordEnglishTextLabel->setFont(word);
    }
    // Sizes follow the last font change, since layOut reads the label widths as they stand.
    for (QLabel *label : {WordEnglishTextLabel, WordPronTextLabel, WordChineseTextLabel, Label1, Label2})
        label->adjustSize();
}

void Form22::setCaption(QLabel *label, const QString &caption)
{
    label->setText(caption);
    label->setAccessibleName(caption);
    label->adjustSize();
}

// Changes texts and widths only; layOut must follow to close the row up again. Label1 and Label2
// keep their captions.
void Form22::setLines(const WordTipLookup::Lines &lines)
{
    setCaption(WordEnglishTextLabel, lines.headword);
    setCaption(WordPronTextLabel, lines.phonetic);
    setCaption(WordChineseTextLabel, lines.meaning);
}

int Form22::gap(double twips) const
{
    return m_setup.pixels(twips * m_setup.r());
}

// Works strictly left to right, as each x depends on the label just moved. With gaps of 4, 4 and 2
// pixels, a headword ending at 50, a phonetic 40 wide and a meaning 60 wide, the phonetic starts
// at 54, the meaning at 98 and Label1 at 160. Labels beyond `rightmost` are still placed, and
// their visibility is left to the caller.
void Form22::layOut(const QLabel *rightmost)
{
    WordPronTextLabel->move(right(WordEnglishTextLabel) + gap(60), WordPronTextLabel->y());
    WordChineseTextLabel->move(right(WordPronTextLabel) + gap(60), WordChineseTextLabel->y());
    Label1->move(right(WordChineseTextLabel) + gap(30), Label1->y());
    Label2->move(right(Label1), Label2->y());
    Picture1->resize(right(rightmost) + gap(90), Picture1->height());
    resize(Picture1->size());
}

void Form22::showAt(QWidget *owner, const QPoint &pointer)
{
    // Passing the flags keeps the tip a frameless tool window; the one-argument setParent would
    // turn it into an embedded child. Reparenting also hides a widget, so show() has to come
    // later. A null owner keeps the present parent.
    if (owner && parentWidget() != owner)
        setParent(owner, windowFlags());
    move(pointer.x() + gap(150), pointer.y() + gap(150));
    show();
    raise();
}

bool Form22::eventFilter(QObject *watched, QEvent *event)
{
    // The move is only observed: the tip hides and the event still goes on to Picture1.
    if (watched == Picture1 && event->type() == QEvent::MouseMove)
        hide();
    return QWidget::eventFilter(watched, event);
}

// --- The one tip of the word windows -----------------------------------------------------

Form22 &Words::wordTip(QWidget *owner)
{
    // The QPointer turns null when an owner window takes the tip down with it, so the next call
    // makes a fresh one. An existing tip ignores `owner` here; showAt moves it.
    if (!m_form22)
        m_form22 = new Form22(m_main, owner ? owner : &m_main);
    return *m_form22;
}

Form22 *Words::wordTipIfLoaded() const
{
    return m_form22;
}

void Words::unloadWordTip()
{
    // Does nothing when no tip exists; otherwise the pointer clears itself.
    delete m_form22.data();
}

void Words::soundWordTip()
{
    if (!m_form22)
        return;
    // Read from the label, so a word found through its base form is sounded as that base form,
    // even after the tip has hidden.
    const QString word = m_form22->WordEnglishTextLabel->text();
    Playback &playback = m_main.playback();
    if (playback.playWordFile(word))
        return;
    playback.voiceForWord();
    m_main.speech().ListRead1(word);
}
