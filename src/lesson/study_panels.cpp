// StudyPanels: the panel of each study mode and its sentence controls, built from the
// design tables.
#include "lesson/study_panels.h"

#include "app/form1.h"
#include "fulltext/fulltext.h"
#include "lesson/panel_design.h"
#include "platform/font_points.h"
#include "platform/image_button.h"
#include "platform/rich_text_box.h"

#include <QLineEdit>
#include <QTextEdit>

namespace {

QWidget *makePanel(QWidget *parent, const char *name)
{
    auto *panel = new QWidget(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->hide();
    return panel;
}

void paintBackground(QWidget *widget, const QColor &color)
{
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
}

// "Label1(114)" gives 114; -1 for other names of the array's form.
int indexIn(const QString &name, QLatin1StringView array)
{
    if (!name.startsWith(array + QLatin1Char('(')) || !name.endsWith(u')'))
        return -1;
    bool ok = false;
    const int index = name.mid(array.size() + 1, name.size() - array.size() - 2).toInt(&ok);
    return ok ? index : -1;
}

// The design right edge of element 0 of the word rows (the view's fwl), twips.
constexpr int FirstWordRight = 390;

} // namespace

StudyPanels::StudyPanels(Form1 &main)
    : main(main)
{
    AllWordModePicture = makePanel(&main, "AllWordModePicture");
    SenModePicture = makePanel(&main, "SenModePicture");
    TextModePicture = makePanel(&main, "TextModePicture");
    WriteWordModePicture = makePanel(&main, "WriteWordModePicture");
    VideoModePicture = makePanel(&main, "VideoModePicture");
    VoiceModePicture = makePanel(&main, "VoiceModePicture");
    WriteModePicture = makePanel(&main, "WriteModePicture");
    ClickWordModePicture = makePanel(&main, "ClickWordModePicture");
    CurrentWordModePicture = makePanel(&main, "CurrentWordModePicture");
    OrderModePicture = makePanel(&main, "OrderModePicture");
    BackModePicture = makePanel(&main, "BackModePicture");
    MiniModePicture = makePanel(&main, "MiniModePicture");
    ImageModePicture = makePanel(&main, "ImageModePicture");
    for (StudyMode m : StudyModes)
        paintBackground(modePanel(m), PanelDesign::ViewBackground);

    ModeTabStrip = makePanel(&main, "ModeTabStrip");
    ModeTabStrip->show();
    CommandStrip = makePanel(&main, "CommandStrip");
    CommandStrip->show();

    TextPicture = makePanel(TextModePicture, "TextPicture");
    TextPicture->show();
    MainPicture = makePanel(TextPicture, "MainPicture");
    MainPicture->show();
    MoveImage = new QLabel(TextModePicture);
    MoveImage->setObjectName(QStringLiteral("MoveImage"));
    MoveImage->hide();
    AllWordTextPicture = makePanel(AllWordModePicture, "AllWordTextPicture");
    AllWordTextPicture->show();
    paintBackground(AllWordTextPicture, PanelDesign::ViewBackground);
    AllWordMainPicture = makePanel(AllWordTextPicture, "AllWordMainPicture");
    AllWordMainPicture->show();
    AllWordMoveImage = new QLabel(AllWordModePicture);
    AllWordMoveImage->setObjectName(QStringLiteral("AllWordMoveImage"));
    AllWordMoveImage->hide();
    Picture2 = new QLabel(ImageModePicture);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    m_controls.insert(QStringLiteral("TextPicture"), TextPicture);
    m_controls.insert(QStringLiteral("AllWordTextPicture"), AllWordTextPicture);
    m_controls.insert(QStringLiteral("Picture2"), Picture2);

    for (StudyMode m : StudyModes)
        buildPanel(m);

    SenEnglishTextLabel = label(QStringLiteral("SenEnglishTextLabel"));
    SenChineseLabel = label(QStringLiteral("SenChineseLabel"));
    SenNoteText = qobject_cast<QTextEdit *>(control(QStringLiteral("SenNoteText")));
    NoneNotePicture = label(QStringLiteral("NoneNotePicture"));
    SenChineseCheckImage = label(QStringLiteral("SenChineseCheckImage"));
    SenShowChineseLabel = label(QStringLiteral("SenShowChineseLabel"));
    VoiceEnglishTextLabel = label(QStringLiteral("VoiceEnglishTextLabel"));
    VoiceChineseTextLabel = label(QStringLiteral("VoiceChineseTextLabel"));
    WriteWordChineseLabel = label(QStringLiteral("WriteWordChineseLabel"));
    ClickWordChineseLabel = label(QStringLiteral("ClickWordChineseLabel"));
    WriteSenEnglishLabel = label(QStringLiteral("WriteSenEnglishLabel"));
    WriteSenChineseLabel = label(QStringLiteral("WriteSenChineseLabel"));
    RichTextBox2 = qobject_cast<RichTextBox *>(control(QStringLiteral("RichTextBox2")));
    WriteText = qobject_cast<QTextEdit *>(control(QStringLiteral("WriteText")));
    WriteWordText = qobject_cast<QLineEdit *>(control(QStringLiteral("WriteWordText")));
    MiniChineseTextLabel = label(QStringLiteral("MiniChineseTextLabel"));
    MiniEnglishTextLabel = label(QStringLiteral("MiniEnglishTextLabel"));
    Picture8 = control(QStringLiteral("Picture8"));
    Picture4 = control(QStringLiteral("Picture4"));
    paintBackground(Picture8, QColor(20, 20, 20));
    paintBackground(Picture4, QColor(236, 239, 244));
    SenEnglishTextLabel->setFont(englishFont());
    VoiceEnglishTextLabel->setFont(englishFont());
    MiniEnglishTextLabel->setFont(englishFont());
    WriteSenEnglishLabel->setFont(englishFont());
    RichTextBox2->setFont(englishFont());
    RichTextBox2->setReadOnly(true);
    RichTextBox2->setFrameShape(QFrame::NoFrame);
    RichTextBox2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    RichTextBox2->viewport()->setAutoFillBackground(false);
    NoneNotePicture->setStyleSheet(QStringLiteral("color: #5a6b85;"));
    NoneNotePicture->setCursor(Qt::PointingHandCursor);

    // The listening-translation status lies in its panel.
    main.Label1(344).setParent(control(QStringLiteral("SoundChineseModePicture")));

    // Item 0 of a row is its template: it carries the design font, and every later item
    // is made with the font the template has then (the start-up puts the stored fonts
    // on the templates).
    const QFont english = englishFont();
    const auto rowOf = [english](ControlArray<QLabel> &row, QWidget *panel, const char *name) {
        row.setFactory([&row, english, panel, name](int index) {
            auto *label = new QLabel(panel);
            label->setObjectName(QStringLiteral("%1(%2)").arg(QString::fromLatin1(name)).arg(index));
            const QLabel *model = index == 0 ? nullptr : row.at(0);
            label->setFont(model ? model->font() : english);
            label->hide();
            return label;
        });
    };
    rowOf(SenWordLabel, SenModePicture, "SenWordLabel");
    rowOf(ClickWordLabel, ClickWordModePicture, "ClickWordLabel");
    rowOf(RecordWordLabel, VoiceModePicture, "RecordWordLabel");
    rowOf(OrderLabel, OrderModePicture, "OrderLabel");
    rowOf(ShowClickLabel, OrderModePicture, "ShowClickLabel");
    rowOf(BackLabel, BackModePicture, "BackLabel");
    rowOf(WriteWordLabel, WriteWordModePicture, "WriteWordLabel");
    rowOf(CurrentWordSenLabel, CurrentWordModePicture, "CurrentWordSenLabel");
    const auto lineOf = [](QWidget *panel, const char *name) {
        return [panel, name](int index) {
            auto *line = new QFrame(panel);
            line->setObjectName(QStringLiteral("%1(%2)").arg(QString::fromLatin1(name)).arg(index));
            line->setFrameShape(QFrame::NoFrame);
            line->setAutoFillBackground(true);
            QPalette palette = line->palette();
            palette.setColor(QPalette::Window, QColor(40, 40, 40));
            line->setPalette(palette);
            line->hide();
            return line;
        };
    };
    ClickWordLine.setFactory(lineOf(ClickWordModePicture, "ClickWordLine"));
    WriteWordLine.setFactory(lineOf(WriteWordModePicture, "WriteWordLine"));
    CurrentWordSenLine.setFactory(lineOf(CurrentWordModePicture, "CurrentWordSenLine"));
    OrderLine.setFactory(lineOf(OrderModePicture, "OrderLine"));
    BackLine.setFactory(lineOf(BackModePicture, "BackLine"));
    KeyWordPicture.setFactory([&main](int index) {
        auto *mark = new QLabel(&main);
        mark->setObjectName(QStringLiteral("KeyWordPicture(%1)").arg(index));
        mark->setStyleSheet(QStringLiteral("background: transparent; color: #d01010;"));
        mark->setText(QStringLiteral("●"));
        mark->setAlignment(Qt::AlignCenter);
        mark->hide();
        return mark;
    });

    // The templates (element 0) anchor the rows: token 1 starts at their right edge.
    for (ControlArray<QLabel> *row : {&SenWordLabel, &RecordWordLabel, &ClickWordLabel, &WriteWordLabel,
                                      &CurrentWordSenLabel, &OrderLabel, &BackLabel, &ShowClickLabel}) {
        QLabel &anchor = (*row)(0);
        anchor.setGeometry(0, px(PanelDesign::WordRowTop), px(FirstWordRight), px(300));
        anchor.hide();
    }
}

StudyPanels::~StudyPanels() = default;

int StudyPanels::px(double twips) const
{
    return main.tw(twips * main.DpiRatio);
}

QFont StudyPanels::englishFont() const
{
    QFont font(QString::fromLatin1(PanelDesign::EnglishFamily));
    font.setPointSizeF(FontPoints::control(PanelDesign::EnglishPoints, main.DpiRatio));
    return font;
}

QFont StudyPanels::chineseFont() const
{
    QFont font(QString::fromLatin1(PanelDesign::ChineseFamily));
    font.setPointSizeF(FontPoints::control(PanelDesign::ChinesePoints, main.DpiRatio));
    return font;
}

void StudyPanels::buildPanel(StudyMode mode)
{
    using PanelDesign::Kind;
    QWidget *panel = modePanel(mode);
    for (const PanelDesign::Item &item : PanelDesign::items(mode)) {
        const QString name = QString::fromLatin1(item.name);
        QWidget *widget = m_controls.value(name);
        const bool shared = widget && name == QLatin1String("StudyCount");
        if (!widget || shared) {
            if (const int n = indexIn(name, QLatin1StringView("Label1")); n >= 0) {
                QLabel &label = main.Label1(n);
                label.setParent(panel);
                label.setText(QString::fromUtf8(item.caption));
                widget = &label;
            } else if (const int p = indexIn(name, QLatin1StringView("Picture7")); p >= 0) {
                // A prompt panel of the window's Picture7 array, with its caption label.
                QWidget &prompt = main.Picture7(p);
                prompt.setParent(panel);
                if (*item.caption) {
                    auto *text = new QLabel(QString::fromUtf8(item.caption), &prompt);
                    text->setStyleSheet(QStringLiteral("color: #b35900;"));
                    text->adjustSize();
                    prompt.resize(text->size());
                }
                widget = &prompt;
            } else {
                switch (item.kind) {
                case Kind::Label:
                case Kind::Chinese:
                    widget = new QLabel(QString::fromUtf8(item.caption), panel);
                    break;
                case Kind::Note:
                    widget = new QTextEdit(panel);
                    break;
                case Kind::Input:
                    widget = new QLineEdit(panel);
                    break;
                case Kind::Answer:
                    widget = new RichTextBox(panel);
                    break;
                case Kind::Button: {
                    auto *button = new ImageButton(QString::fromUtf8(item.caption), panel);
                    button->setCursor(Qt::PointingHandCursor);
                    widget = button;
                    break;
                }
                case Kind::Area:
                    // An icon area shows a picture; the other areas are bars and frames.
                    widget = name.startsWith(QLatin1String("IconImage(")) ? new QLabel(panel) : new QWidget(panel);
                    break;
                }
            }
            widget->setObjectName(shared || name == QLatin1String("StudyCount")
                                      ? QStringLiteral("StudyCount(%1)").arg(int(mode))
                                      : name);
        }
        if (!m_controls.contains(name))
            m_controls.insert(name, widget);
        m_modeControls.insert(QStringLiteral("%1:%2").arg(int(mode)).arg(name), widget);

        if (item.kind == Kind::Chinese) {
            auto *label = static_cast<QLabel *>(widget);
            label->setFont(chineseFont());
            label->setWordWrap(true);
        }
        if (auto *label = qobject_cast<QLabel *>(widget); label && item.kind == Kind::Label) {
            QFont font = label->font();
            font.setPointSizeF(FontPoints::control(PanelDesign::SmallPoints, main.DpiRatio));
            label->setFont(font);
        }
        if (name == QLatin1String("StudyCount"))
            widget->setToolTip(QStringLiteral("本句学习次数"));
        const QRect r = item.twips;
        if (r.width() > 0)
            widget->setGeometry(px(r.x()), px(r.y()), px(r.width()), px(r.height()));
        else {
            widget->move(px(r.x()), px(r.y()));
            widget->adjustSize();
        }
        if (auto *label = qobject_cast<QLabel *>(widget); label && !label->text().isEmpty())
            label->setAccessibleName(label->text());
        widget->setVisible(item.visible);
    }
}

QWidget *StudyPanels::modePanel(StudyMode mode) const
{
    QWidget *const panels[] = {AllWordModePicture,   SenModePicture,      TextModePicture,
                               WriteWordModePicture, VideoModePicture,    VoiceModePicture,
                               WriteModePicture,     ClickWordModePicture, CurrentWordModePicture,
                               OrderModePicture,     BackModePicture,     MiniModePicture,
                               ImageModePicture};
    return mode >= StudyMode::FullText && mode <= StudyMode::PointReading ? panels[int(mode) - 1] : nullptr;
}

void StudyPanels::showMode(StudyMode mode)
{
    for (StudyMode m : StudyModes)
        if (QWidget *panel = modePanel(m))
            panel->setVisible(m == mode);
}

void StudyPanels::placeMainWindow(QWidget &tree)
{
    const auto place = [this](QWidget &widget, const QRect &r) {
        widget.setGeometry(px(r.x()), px(r.y()), px(r.width()), px(r.height()));
    };
    place(tree, PanelDesign::TreeArea);
    place(*ModeTabStrip, PanelDesign::TabStrip);
    place(*CommandStrip, PanelDesign::CommandStrip);
    for (StudyMode m : StudyModes)
        place(*modePanel(m), PanelDesign::PanelArea);
    // The lesson's text follows the panels' new size.
    main.fulltext().layoutLesson();
}

QWidget *StudyPanels::control(const QString &name) const
{
    return m_controls.value(name);
}

QWidget *StudyPanels::control(StudyMode mode, const QString &name) const
{
    return m_modeControls.value(QStringLiteral("%1:%2").arg(int(mode)).arg(name));
}

ImageButton &StudyPanels::button(const QString &name) const
{
    if (auto *designed = qobject_cast<ImageButton *>(control(name)))
        return *designed;
    Q_ASSERT_X(false, "StudyPanels::button", qPrintable(QStringLiteral("no button %1 in the panels' design").arg(name)));
    if (!m_standIn) {
        m_standIn = std::make_unique<ImageButton>();
        m_standIn->hide();
    }
    return *m_standIn;
}

QLabel *StudyPanels::label(const QString &name) const
{
    return qobject_cast<QLabel *>(control(name));
}

QLabel *StudyPanels::label(StudyMode mode, const QString &name) const
{
    return qobject_cast<QLabel *>(control(mode, name));
}
