// WordPictureForm: the word card window, its controls, load, resize and drag.
#include "wordcard/word_picture_form.h"

#include "platform/font_points.h"

#include "app/form1.h"
#include "platform/drawn_icons.h"
#include "wordcard/card_rules.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTextEdit>

#include <map>

namespace {

// Both the tooltip and the accessible name of the three edit boxes come from here. The static is
// built on the first call and lives until the program ends, so returning a reference is valid.
const QString &editTip()
{
    static const QString tip = QStringLiteral("修改完成后请按回车或点击页面空白处确认");
    return tip;
}

// Design colours of the card.
const QColor HeadwordColor(64, 64, 64);
const QColor LevelColor(75, 75, 75);
const QColor CountColor(85, 85, 85);
const QColor PartGradeColor(128, 128, 128);
const QColor BorderColor(140, 140, 160);

// A QLabel draws its text in the WindowText role and an edit widget in Text, so both are set and
// either kind of control can be passed. The palette is copied, changed and set back, which keeps
// its other roles.
void setColor(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    widget->setPalette(palette);
}

void setWhite(QWidget *widget)
{
    // A plain child QWidget does not paint its Window colour unless it is told to fill its
    // background; without this the palette change below would not show.
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::white);
    widget->setPalette(palette);
}

// A white box of the card (a tip, a tag or a strip), hidden.
QWidget *box(QWidget *parent)
{
    auto *widget = new QWidget(parent);
    setWhite(widget);
    // Qt shows children along with their parent unless they were hidden explicitly, so without
    // this call every box would appear with the card.
    widget->hide();
    return widget;
}

// Puts the controls made by the card into their array under their indexes.
template <typename T>
void adopt(ControlArray<T> &array, const std::map<int, T *> &made, const char *name)
{
    // The lambda refers to the caller's map and is valid only while adopt runs. For an index the
    // map lacks it gives null instead of a new control.
    array.setFactory([&made](int n) {
        const auto it = made.find(n);
        return it == made.end() ? nullptr : it->second;
    });
    for (const auto &[n, control] : made) {
        // The name is a pattern: "Label1(%1)" with n = 89 becomes "Label1(89)".
        control->setObjectName(QString::fromLatin1(name).arg(n));
        array(n);
    }
    // The factory must not outlive this call, because it refers to `made`, which for Label5 is a
    // temporary map. An array that is to make more elements later needs a factory of its own, set
    // after adopt.
    array.setFactory({});
}

} // namespace

// The order of the three calls matters: wireControls and Form_Load work on the controls and arrays
// that buildControls fills, and the pointers are null before it.
WordPictureForm::WordPictureForm(Form1 &main)
    : QWidget(&main, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_main(main)
{
    setObjectName(QStringLiteral("WordPictureForm"));
    setWindowTitle(QStringLiteral("WordPictureForm"));
    // Showing the card must not take the keyboard focus from the window the user is working in.
    setAttribute(Qt::WA_ShowWithoutActivating);
    buildControls();
    wireControls();
    Form_Load();
}

WordPictureForm::~WordPictureForm() = default;

// Makes one label of the card, with its design font size converted for the screen by the same call
// that stb uses for the headword. An id of 0 means that its mouse events are not relayed.
QLabel *WordPictureForm::label(QWidget *parent, const QString &caption, const QString &font, double size, int id)
{
    auto *made = new QLabel(caption, parent);
    QFont f(font);
    f.setPointSizeF(FontPoints::control(size, m_main.DpiRatio));
    made->setFont(f);
    // No layout manages these labels, so each takes its size from its caption and font here.
    // Labels that hold a picture are resized by the caller afterwards.
    made->adjustSize();
    if (id != 0)
        Events.watch(made, id);
    return made;
}

// Controls are first collected in local maps by index and handed to Label1, IconImage and Picture7
// near the end. Until then those arrays are empty, so code in this method must use the maps.
// Places and sizes are design twips turned into pixels by tw; stb, bmr and nsk move many of the
// controls again once there is a word to show.
void WordPictureForm::buildControls()
{
    const QString song = QStringLiteral("新宋体");
    WordPicture = new QWidget(this);
    WordPicture->setObjectName(QStringLiteral("WordPicture"));
    setWhite(WordPicture);
    WordPicture->setFocusPolicy(Qt::ClickFocus);
    Events.watch(WordPicture, Background);
    ModeShape2 = new QFrame(WordPicture);
    ModeShape2->setStyleSheet(QStringLiteral("QFrame { border: 1px solid %1; background: transparent; }").arg(BorderColor.name()));
    // The frame is as large as the card, so without this attribute it would take the presses and
    // moves meant for the background under it.
    ModeShape2->setAttribute(Qt::WA_TransparentForMouseEvents);

    const auto hand = [](QWidget *widget) { widget->setCursor(Qt::PointingHandCursor); };
    // The base keeps ids apart: Label1(89) is 1089 and IconImage(25) is 2025. Label1 ends at 272,
    // so its ids stop at 1272, below IconBase, and Label1(0) becomes 1000 instead of the unwatched
    // 0.
    const auto l1 = [this](int n, QWidget *parent, const QString &caption, const QString &font, double size) {
        return label(parent, caption, font, size, LabelBase + n);
    };
    std::map<int, QLabel *> label1;
    std::map<int, QLabel *> icons;
    std::map<int, QWidget *> pictures;

    WordEnglishTextLabel = label(WordPicture, QString(), QStringLiteral("Times New Roman"), 14.25, 0);
    setColor(WordEnglishTextLabel, HeadwordColor);
    WordEnglishTextLabel->move(m_main.tw(150), m_main.tw(90));
    icons[25] = label(WordPicture, QString(), QString(), 9, IconBase + 25);
    icons[25]->move(WordEnglishTextLabel->pos());
    hand(icons[25]);
    WordMoreImage = label(WordPicture, QString(), QString(), 9, More);
    WordMoreImage->setPixmap(DrawnIcons::menu(m_main.tw(270)));
    WordMoreImage->resize(m_main.tw(270), m_main.tw(270));
    WordMoreImage->setAccessibleName(QStringLiteral("单词菜单"));
    hand(WordMoreImage);
    Label10 = label(WordPicture, QString(), song, 9, Level);
    setColor(Label10, LevelColor);
    hand(Label10);
    icons[60] = label(WordPicture, QString(), QString(), 9, IconBase + 60);
    // The width is at least one pixel, even where 15 twips round down to nothing.
    icons[60]->setGeometry(m_main.tw(1020), m_main.tw(165), std::max(1, m_main.tw(15)), m_main.tw(180));
    hand(icons[60]);
    label1[16] = l1(16, WordPicture, QStringLiteral("/"), song, 9);
    pictures[64] = box(WordPicture);
    label1[272] = l1(272, pictures[64], QString(), song, 9);
    setColor(label1[272], LevelColor);
    hand(label1[272]);

    // This strip is a child of the window, not of WordPicture, so it has to stay above WordPicture
    // in the stacking order; the lower() calls at the end see to that.
    Picture1 = box(this);
    Label2 = label(Picture1, QStringLiteral("*"), song, 9, StudyMark);
    Label2->hide();
    Label6 = label(Picture1, QString(), song, 7.5, 0);
    setColor(Label6, CountColor);
    Label7 = label(Picture1, QStringLiteral("√"), song, 6.75, 0);
    Label7->hide();

    QFont bracket(song);
    bracket.setPointSizeF(FontPoints::control(9.75, m_main.DpiRatio));
    bracket.setBold(true);
    label1[89] = l1(89, WordPicture, QStringLiteral("["), song, 9.75);
    label1[90] = l1(90, WordPicture, QStringLiteral("]"), song, 9.75);
    label1[89]->setFont(bracket);
    label1[90]->setFont(bracket);
    // The phonetics are Unicode IPA: a normal font shows them.
    WordPronTextLabel = label(WordPicture, QString(), QString(), 9.75, Pron);
    // The phonetic font "pron", else the default font, which shows the IPA.
    QFont pron = WordPronTextLabel->font();
    // This font is reused below for the part phonetics, the keypad symbols and the phonetic
    // editor, so it has to be complete before they are made.
    pron.setFamilies({QStringLiteral("pron"), pron.family()});
    pron.setBold(true);
    WordPronTextLabel->setFont(pron);
    WordPronTextLabel->setToolTip(QStringLiteral("点击查看音标教程"));
    hand(WordPronTextLabel);
    WordChineseTextLabel = label(WordPicture, QString(), song, 9, Meaning);
    WordChineseTextLabel->setToolTip(QStringLiteral("点击修改"));
    WordChineseTextLabel->hide();

    // Phrase parts: word, phonetic, meaning, speaker, star picture and grade tag of each.
    for (int k = 0; k < 3; ++k) {
        // For k = 2 this gives 153 + 10 - 2 = 161. stb addresses the words and meanings by the
        // same literal indexes, so a change to this numbering has to be made there as well.
        const int word = 153 + 5 * k - (k == 2 ? 2 : 0); // 153, 158, 161
        const int phonetic = k == 0 ? 156 : word + 1;     // 156, 159, 162
        const int meaning = phonetic + 1;                  // 157, 160, 163
        label1[word] = l1(word, WordPicture, QString(), QStringLiteral("Arial"), 14.25);
        setColor(label1[word], HeadwordColor);
        hand(label1[word]);
        label1[phonetic] = l1(phonetic, WordPicture, QString(), QString(), 9.75);
        label1[phonetic]->setFont(pron);
        label1[meaning] = l1(meaning, WordPicture, QString(), song, 9);
        // Only the left edge counts here. stb sets the tops, stacking the parts downwards from the
        // last character of the meaning.
        for (int n : {word, phonetic, meaning})
            label1[n]->move(WordEnglishTextLabel->x(), 0);
        icons[34 + k] = label(WordPicture, QString(), QString(), 9, IconBase + 34 + k);
        icons[34 + k]->setPixmap(DrawnIcons::speaker(m_main.tw(270)));
        icons[34 + k]->resize(m_main.tw(270), m_main.tw(270));
        icons[34 + k]->setAccessibleName(QStringLiteral("朗读"));
        hand(icons[34 + k]);
        icons[61 + k] = label(WordPicture, QString(), QString(), 9, IconBase + 61 + k);
        // A starting size only: nsk narrows the star to 15 twips and then gives it the size of its
        // level picture, if there is one.
        icons[61 + k]->resize(m_main.tw(1020), m_main.tw(180));
        icons[61 + k]->hide();
        hand(icons[61 + k]);
        pictures[k] = box(WordPicture);
        label1[k] = l1(k, pictures[k], QString(), song, 9);
        setColor(label1[k], PartGradeColor);
        hand(label1[k]);
        const int rule = k == 0 ? 239 : 261 + k; // 239, 262, 263
        label1[rule] = l1(rule, WordPicture, QString(), song, 9);
        label1[rule]->setAutoFillBackground(true);
        label1[rule]->setStyleSheet(QStringLiteral("background: rgb(220, 220, 230);"));
        // The rule is at least one pixel high. Its width is provisional, as stb fits it to the
        // card's width less 360 twips.
        label1[rule]->resize(m_main.tw(2160), std::max(1, m_main.tw(15)));
        label1[rule]->hide();
    }

    // Inflection row.
    pictures[47] = box(WordPicture);
    // Labels without a cursor of their own inherit this one, so the whole row shows the hand.
    pictures[47]->setCursor(Qt::PointingHandCursor);
    icons[2] = label(pictures[47], QString(), QString(), 9, IconBase + 2);
    label1[4] = l1(4, pictures[47], QString(), song, 9);
    QFont bold = label1[4]->font();
    bold.setBold(true);
    label1[4]->setFont(bold);
    label1[169] = l1(169, pictures[47], QString(), QStringLiteral("Arial"), 9);
    label1[168] = l1(168, pictures[47], QString(), song, 9);
    label1[170] = l1(170, pictures[47], QStringLiteral("[?]"), song, 9);
    // Hidden on its own account, so that showing the row's box does not bring it up.
    label1[170]->hide();
    for (int n : {4, 168, 169, 170})
        label1[n]->setToolTip(QStringLiteral("点击查看详细说明"));
    label1[169]->move(m_main.tw(150), 0);

    // Phonetic keypad.
    pictures[48] = new QWidget(WordPicture);
    pictures[48]->setAutoFillBackground(true);
    pictures[48]->setBackgroundRole(QPalette::ToolTipBase);
    pictures[48]->setGeometry(m_main.tw(15), m_main.tw(885), m_main.tw(2550), m_main.tw(465));
    pictures[48]->hide();
    label(pictures[48], QStringLiteral("特殊字符:"), song, 9, 0)->move(m_main.tw(45), m_main.tw(30));
    label(pictures[48], QStringLiteral("对应按键:"), song, 9, 0)->move(m_main.tw(45), m_main.tw(255));
    // The top row shows the symbol each key below it types.
    for (int i = 0; i < 10; ++i) {
        // Digits run in keyboard order: i = 0 gives 1, i = 8 gives 9 and i = 9 gives 0. The last
        // column thus pairs Label1(218) with Label1(15), at 900 + 165 * 9 = 2385 twips, inside the
        // keypad's 2550.
        const QString digit = QString::number((i + 1) % 10);
        label1[209 + i] = l1(209 + i, pictures[48], CardRules::keypadSymbol((i + 1) % 10), QString(), 9.75);
        label1[209 + i]->setFont(pron);
        label1[209 + i]->move(m_main.tw(900 + 165 * i), m_main.tw(30));
        label1[6 + i] = l1(6 + i, pictures[48], digit, song, 9.75);
        label1[6 + i]->move(m_main.tw(900 + 165 * i), m_main.tw(255));
        hand(label1[209 + i]);
        hand(label1[6 + i]);
    }
    label1[219] = l1(219, pictures[48], QString(), song, 9);

    // Edit boxes (hidden until an edit opens them).
    Text1_4 = new QLineEdit(WordPicture);
    Text1_4->setFont(pron);
    Text1_5 = new QLineEdit(WordPicture);
    QFont times(QStringLiteral("Times New Roman"));
    times.setPointSizeF(FontPoints::control(14.25, m_main.DpiRatio));
    Text1_5->setFont(times);
    Text1_6 = new QTextEdit(WordPicture);
    QFont meaningFont(song);
    meaningFont.setPointSizeF(FontPoints::control(9, m_main.DpiRatio));
    Text1_6->setFont(meaningFont);
    // The list type is spelled out because the boxes are of different classes, from which a plain
    // braced list could not deduce a common pointer type.
    for (QWidget *edit : std::initializer_list<QWidget *>{Text1_4, Text1_5, Text1_6}) {
        edit->setToolTip(editTip());
        edit->setAccessibleName(editTip());
        edit->setStyleSheet(QStringLiteral("border: none;"));
        // Events of the edit boxes pass through the card's eventFilter before the boxes handle
        // them.
        edit->installEventFilter(this);
        edit->hide();
    }
    Text1_4->setObjectName(QStringLiteral("Text1(4)"));
    Text1_5->setObjectName(QStringLiteral("Text1(5)"));
    Text1_6->setObjectName(QStringLiteral("Text1(6)"));

    // Tips.
    pictures[58] = box(WordPicture);
    pictures[58]->resize(m_main.tw(1200), m_main.tw(285));
    label1[254] = l1(254, pictures[58], QString(), song, 9);
    pictures[3] = box(WordPicture);
    label1[3] = l1(3, pictures[3], QString(), song, 9);
    // Unlike tips 58 and 3 this one is a child of the window, so its position is relative to the
    // card itself.
    pictures[5] = box(this);
    label1[17] = l1(17, pictures[5], QString(), song, 9);
    for (int n : {254, 3, 17}) {
        setColor(label1[n], HeadwordColor);
        label1[n]->move(m_main.tw(45), m_main.tw(45));
    }

    // The meaning template "c".
    QLabel *c = label(WordPicture, QStringLiteral("c"), song, 9, Meaning);
    setWhite(c);
    c->setToolTip(QStringLiteral("点击修改"));
    // The template stays hidden but still has a place and a font: stb positions it under the
    // phonetic, and bmr starts the first character at its height and copies its font.
    c->hide();

    // A move over a level name or star picture is not one over the empty card, which
    // would close the tip it has just opened (and hide a part's star with it).
    for (QLabel *level : {Label10, icons[60], icons[61], icons[62], icons[63]})
        level->setAttribute(Qt::WA_NoMousePropagation);

    // The arrays hold what was made; Label5 makes its characters as copies of the template.
    adopt(Label1, label1, "Label1(%1)");
    adopt(IconImage, icons, "IconImage(%1)");
    adopt(Picture7, pictures, "Picture7(%1)");
    c->setObjectName(QStringLiteral("Label5(0)"));
    adopt(Label5, std::map<int, QLabel *>{{0, c}}, "Label5(%1)");
    // Runs when bmr asks for a character label that does not exist yet. The font and palette are
    // read from the template at that moment, so a new label matches its current look. The copy has
    // no text and is not shown; bmr does both. All copies share the Meaning id, so a relayed event
    // does not tell which character it came from.
    Label5.setFactory([this, c](int n) {
        auto *copy = new QLabel(c->parentWidget());
        copy->setObjectName(QStringLiteral("Label5(%1)").arg(n));
        copy->setFont(c->font());
        copy->setToolTip(c->toolTip());
        copy->setAutoFillBackground(true);
        copy->setPalette(c->palette());
        Events.watch(copy, Meaning);
        return copy;
    });
    // The border goes beneath the other children of WordPicture, and WordPicture beneath the
    // window's other children, Picture1 and Picture7(5), which it would otherwise be able to
    // cover.
    ModeShape2->lower();
    WordPicture->lower();
    resize(m_main.tw(7425), m_main.tw(7155));
}

// Counts up to the first gap, so the labels must be made in index order, as bmr does. With 0 to 5
// loaded the result is 6, and a meaning of 8 characters then makes 6, 7 and 8.
int WordPictureForm::Label5Count() const
{
    int count = 0;
    while (Label5.exists(count))
        ++count;
    return count;
}

void WordPictureForm::Form_Load()
{
    // Topmost, borderless and taskbar-less come with the window's flags. The layout works in
    // pixels of the screen's resolution already, so no control is scaled here.
    QFont arial4 = Label1(4).font();
    arial4.setFamily(QStringLiteral("Arial"));
    Label1(4).setFont(arial4);
    // What follows applies to WinOrder 1 alone: the switch to the other font, the upward shift
    // that goes with it, and the "*" mark.
    if (m_main.WinOrder != 1)
        return;
    const QString yaHei = QStringLiteral("微软雅黑");
    const int up = m_main.tw(45 * m_main.DpiRatio);
    // family() returns the family that was asked for, not the one the system found, so the test
    // holds even where that font is not installed.
    if (QFont font = Text1_6->font(); font.family() == QStringLiteral("新宋体")) {
        font.setFamily(yaHei);
        Text1_6->setFont(font);
    }
    // The shift lasts only for labels that are not placed again. stb later sets the tops of the
    // phonetic, the meaning template and the part meanings, and returns the headword to Arial.
    for (QLabel *switched : {Label6, Label7, Label10, WordEnglishTextLabel, WordChineseTextLabel, WordPronTextLabel, &Label5(0),
                             &Label1(157), &Label1(160), &Label1(163), &Label1(168), &Label1(272)}) {
        QFont font = switched->font();
        font.setFamily(yaHei);
        switched->setFont(font);
        switched->move(switched->x(), switched->y() - up);
    }
    QFont arial2 = Label2->font();
    arial2.setFamily(QStringLiteral("Arial"));
    Label2->setFont(arial2);
    // Its parent strip is hidden, so the mark becomes visible only when Picture1 is shown.
    Label2->show();
    Picture7(47).move(m_main.tw(120 * m_main.DpiRatio), Picture7(47).y());
}

// With a null owner, or the one it already has, the card is simply shown. Otherwise it is moved to
// the new owner first.
void WordPictureForm::showOwnedBy(QWidget *owner)
{
    if (owner && parentWidget() != owner) {
        const QPoint place = pos();
        // The flags are passed again because setParent without them would turn the window into an
        // ordinary child widget. Reparenting also hides the card and can lose its position, hence
        // the saved place and the show() below.
        setParent(owner, windowFlags());
        move(place);
    }
    show();
}

void WordPictureForm::setCardSize(int width, int height)
{
    // Callers pass computed sizes; a zero or negative one is raised to one pixel.
    resize(std::max(1, width), std::max(1, height));
}

// Qt holds back the resize event of a hidden window until it is shown, so after a resize of the
// hidden card the background and border catch up at that point.
void WordPictureForm::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    WordPicture->setGeometry(0, 0, width(), height());
    ModeShape2->setGeometry(0, 0, width(), height());
    // A tip placed for the old size may no longer fit, so both count as not placed and the next
    // hover positions them again.
    StarTipSet = false;
    GradeTipSet = false;
}

void WordPictureForm::mousePressEvent(QMouseEvent *event)
{
    // Kept in card coordinates; dragBy measures each step from this point.
    Down = event->position().toPoint();
}

void WordPictureForm::mouseMoveEvent(QMouseEvent *event)
{
    dragBy(event->buttons(), event->position().toPoint());
}

// Moves the card so that the press point stays under the pointer. With the card at x = 300,
// pressed at 40 and the pointer now at 55, it goes to 300 - 40 + 55 = 315, where the pointer is at
// 40 again, so Down needs no update. The test is for equality: a drag with a second button held
// does not move the card.
void WordPictureForm::dragBy(Qt::MouseButtons buttons, QPoint pos)
{
    if (buttons == Qt::LeftButton)
        move(x() - Down.x() + pos.x(), y() - Down.y() + pos.y());
}

// The answer to a move over the empty card: it closes the tips, continues a drag, and puts away
// the stars and grade tags of the phrase parts.
void WordPictureForm::WordPicture_MouseMove(Qt::MouseButtons buttons, QPoint pos)
{
    for (int tip : {58, 3})
        Picture7(tip).hide();
    Picture7(5).hide();
    StarTipSet = false;
    GradeTipSet = false;
    // WordPicture fills the card from its top left corner, so positions on it equal card positions
    // and can be measured against Down.
    dragBy(buttons, pos);
    // The card stays up while the pointer is on it.
    m_main.Timer25(26).setEnabled(false);
    Picture7(58).hide();
    // nsk fills all three slots but leaves it to the press handler to show one; here all of them
    // are hidden again, whichever was shown.
    for (int k = 0; k < 3; ++k) {
        IconImage(61 + k).hide();
        Picture7(k).hide();
    }
}
