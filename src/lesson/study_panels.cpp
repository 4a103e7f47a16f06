// StudyPanels: the panel of each study mode and its sentence controls, built from the
// design tables.
#include "lesson/study_panels.h"

#include "app/form1.h"
#include "fulltext/fulltext.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_view.h"
#include "lesson/panel_design.h"
#include "lesson/panel_elements.h"
#include "platform/font_points.h"
#include "platform/image_button.h"
#include "platform/rich_text_box.h"
#include "platform/typing_box.h"

#include <QEvent>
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

// The design right edge of element 0 of the word rows (the view's fwl), twips.
constexpr int FirstWordRight = 390;

// Makes a panel and brings it up to date when it is shown by any means, before it paints.
class PanelShowFilter : public QObject
{
public:
    PanelShowFilter(StudyPanels &panels, StudyMode mode, QObject *parent)
        : QObject(parent), m_panels(panels), m_mode(mode)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show || event->type() == QEvent::ShowToParent)
            m_panels.ready(m_mode);
        return QObject::eventFilter(watched, event);
    }

private:
    StudyPanels &m_panels;
    StudyMode m_mode;
};

} // namespace

StudyPanels::StudyPanels(Form1 &main)
    : main(main)
    , m_steps([this](StudyMode mode) {
        // The sentence panel is the model the others copy (its word rows, its Chinese line,
        // its navigation buttons, which other modes read): every step fills it.
        // The full text and the sentence list are laid out together, by one layout of both:
        // a step that fills one fills the other.
        const auto shows = [this](StudyMode m) {
            const QWidget *panel = modePanel(m);
            return panel && !panel->isHidden();
        };
        if (mode == StudyMode::FullText || mode == StudyMode::TextRecall)
            return shows(StudyMode::FullText) || shows(StudyMode::TextRecall);
        return mode == StudyMode::SentenceStudy || shows(mode);
    })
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

    // The scrolled areas of the two lists and the page are the panels' frames too: the
    // lesson's rows are made into them.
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
    // The dictation's sentence score and its three counters: hidden labels, never shown,
    // that the scored panels and the hints of every panel write. They are the window's, not
    // a panel's, so that the sentence show resets them whatever panel shows and a panel
    // brought up to date later never undoes a charge made since.
    for (const char *name : {"WrongCountLabel", "NextCueCountLabel", "WordCueCountLabel", "SenFractionLabel"}) {
        auto *holder = new QLabel(QString::fromLatin1(name) == u"SenFractionLabel" ? QStringLiteral("100")
                                                                                  : QStringLiteral("0"),
                                  &main);
        holder->setObjectName(QString::fromLatin1(name));
        holder->hide();
        m_controls.insert(holder->objectName(), holder);
    }

    m_steps.setModeAccess([&main] { return main.mode(); }, [&main](StudyMode mode) { main.setMode(mode); });
    makeRows();
    // The panels whose designs hold only the frames above are made with them.
    for (StudyMode frames : {StudyMode::FullText, StudyMode::TextRecall, StudyMode::PointReading}) {
        buildPanel(frames);
        m_built[size_t(frames)] = true;
    }

    // A Label1 or Picture7 element of a panel's design is that panel's control: reaching
    // it makes the panel.
    main.Label1.setBeforeUse([this](int index) {
        if (index >= 0)
            if (const StudyMode mode = panelOfLabel1(index); mode != StudyMode::None)
                ready(mode);
    });
    main.Picture7.setBeforeUse([this](int index) {
        if (index >= 0)
            if (const StudyMode mode = panelOfPicture7(index); mode != StudyMode::None)
                ready(mode);
    });
    // A panel shown by any means is made and current before it paints.
    for (StudyMode m : StudyModes)
        modePanel(m)->installEventFilter(new PanelShowFilter(*this, m, modePanel(m)));
}

void StudyPanels::makeRows()
{
    // Item 0 of a row is its template: it carries the design font, and every later item
    // is made with the font the template has then (the start-up puts the stored fonts
    // on the templates).
    const QFont english = englishFont();
    const auto rowOf = [this, english](ControlArray<QLabel> &row, StudyMode mode, const char *name) {
        QWidget *panel = modePanel(mode);
        row.setFactory([&row, english, panel, name](int index) {
            auto *label = new QLabel(panel);
            label->setObjectName(QStringLiteral("%1(%2)").arg(QString::fromLatin1(name)).arg(index));
            const QLabel *model = index == 0 ? nullptr : row.at(0);
            label->setFont(model ? model->font() : english);
            label->hide();
            return label;
        });
        row.setBeforeUse([this, mode](int) { ready(mode); });
    };
    rowOf(SenWordLabel, StudyMode::SentenceStudy, "SenWordLabel");
    rowOf(ClickWordLabel, StudyMode::ListeningRecall, "ClickWordLabel");
    rowOf(RecordWordLabel, StudyMode::WordBrowse, "RecordWordLabel");
    rowOf(OrderLabel, StudyMode::Ordering, "OrderLabel");
    rowOf(ShowClickLabel, StudyMode::Ordering, "ShowClickLabel");
    rowOf(BackLabel, StudyMode::FreeSentenceSpelling, "BackLabel");
    rowOf(WriteWordLabel, StudyMode::WordOrderDictation, "WriteWordLabel");
    rowOf(CurrentWordSenLabel, StudyMode::SentenceFillIn, "CurrentWordSenLabel");
    const auto lineOf = [this](ControlArray<QFrame> &row, StudyMode mode, const char *name) {
        QWidget *panel = modePanel(mode);
        row.setFactory([panel, name](int index) {
            auto *line = new QFrame(panel);
            line->setObjectName(QStringLiteral("%1(%2)").arg(QString::fromLatin1(name)).arg(index));
            line->setFrameShape(QFrame::NoFrame);
            line->setAutoFillBackground(true);
            QPalette palette = line->palette();
            palette.setColor(QPalette::Window, QColor(40, 40, 40));
            line->setPalette(palette);
            line->hide();
            return line;
        });
        row.setBeforeUse([this, mode](int) { ready(mode); });
    };
    lineOf(ClickWordLine, StudyMode::ListeningRecall, "ClickWordLine");
    lineOf(WriteWordLine, StudyMode::WordOrderDictation, "WriteWordLine");
    lineOf(CurrentWordSenLine, StudyMode::SentenceFillIn, "CurrentWordSenLine");
    lineOf(OrderLine, StudyMode::Ordering, "OrderLine");
    lineOf(BackLine, StudyMode::FreeSentenceSpelling, "BackLine");
    KeyWordPicture.setFactory([this](int index) {
        auto *mark = new QLabel(&main);
        mark->setObjectName(QStringLiteral("KeyWordPicture(%1)").arg(index));
        mark->setStyleSheet(QStringLiteral("background: transparent; color: #d01010;"));
        mark->setText(QStringLiteral("●"));
        mark->setAlignment(Qt::AlignCenter);
        mark->hide();
        return mark;
    });
}

StudyPanels::~StudyPanels() = default;

void StudyPanels::ready(StudyMode mode)
{
    const size_t m = size_t(mode);
    if (m == 0 || m >= m_built.size() || m_busy[m])
        return;
    if (m_built[m] && !m_steps.behind(mode))
        return;
    // A control of a panel that the running step leaves behind (a button state, a cue the
    // step also sets on hidden panels) is made, and the panel catches up when it shows or
    // is reached outside the steps: else every hidden panel made once would be filled
    // again at every step that reaches one of its controls.
    const bool later = m_steps.stepRunning() && !m_steps.fills(mode);
    m_busy[m] = true;
    if (!m_built[m]) {
        build(mode);
        m_built[m] = true;
    }
    if (!later)
        m_steps.catchUp(mode);
    m_busy[m] = false;
}

void StudyPanels::onBuild(StudyMode mode, std::function<void()> build)
{
    // An element of no panel is made with the window: it is set up at once.
    if (madeWith(mode))
        build();
    else
        m_builds[size_t(mode)].push_back(std::move(build));
}

void StudyPanels::whenMade(int label1Index, std::function<void(QLabel &)> setUp)
{
    onBuild(panelOfLabel1(label1Index), [this, label1Index, setUp = std::move(setUp)] { setUp(main.Label1(label1Index)); });
}

void StudyPanels::whenPicture7Made(int index, std::function<void(QWidget &)> setUp)
{
    onBuild(panelOfPicture7(index), [this, index, setUp = std::move(setUp)] { setUp(main.Picture7(index)); });
}

void StudyPanels::whenIconMade(int iconIndex, std::function<void(QLabel &)> setUp)
{
    onBuild(panelOfIconImage(iconIndex),
            [this, iconIndex, setUp = std::move(setUp)] { setUp(main.lesson().opener().IconImage(iconIndex)); });
}

void StudyPanels::build(StudyMode mode)
{
    buildPanel(mode);
    takeNamedControls(mode);
    // The templates (element 0) anchor the rows: token 1 starts at their right edge.
    const auto anchor = [this](ControlArray<QLabel> &row) {
        QLabel &first = row(0);
        first.setGeometry(0, px(PanelDesign::WordRowTop), px(FirstWordRight), px(300));
        first.hide();
    };
    switch (mode) {
    case StudyMode::SentenceStudy: anchor(SenWordLabel); break;
    case StudyMode::WordBrowse: anchor(RecordWordLabel); break;
    case StudyMode::ListeningRecall: anchor(ClickWordLabel); break;
    case StudyMode::WordOrderDictation: anchor(WriteWordLabel); break;
    case StudyMode::SentenceFillIn: anchor(CurrentWordSenLabel); break;
    case StudyMode::Ordering: anchor(OrderLabel); anchor(ShowClickLabel); break;
    case StudyMode::FreeSentenceSpelling: anchor(BackLabel); break;
    default: break;
    }
    // What the other parts of the program put into the panel.
    std::vector<std::function<void()>> builds;
    builds.swap(m_builds[size_t(mode)]);
    for (const auto &extra : builds)
        extra();
}

void StudyPanels::takeNamedControls(StudyMode mode)
{
    const auto named = [this, mode](const char *name) { return m_modeControls.value(QStringLiteral("%1:%2").arg(int(mode)).arg(QLatin1String(name))); };
    const auto labelNamed = [&named](const char *name) { return qobject_cast<QLabel *>(named(name)); };
    switch (mode) {
    case StudyMode::SentenceStudy:
        m_SenEnglishTextLabel = labelNamed("SenEnglishTextLabel");
        m_SenChineseLabel = labelNamed("SenChineseLabel");
        m_SenNoteText = qobject_cast<QTextEdit *>(named("SenNoteText"));
        m_NoneNotePicture = labelNamed("NoneNotePicture");
        m_SenChineseCheckImage = labelNamed("SenChineseCheckImage");
        m_SenShowChineseLabel = labelNamed("SenShowChineseLabel");
        m_SenEnglishTextLabel->setFont(englishFont());
        m_NoneNotePicture->setStyleSheet(QStringLiteral("color: #5a6b85;"));
        m_NoneNotePicture->setCursor(Qt::PointingHandCursor);
        break;
    case StudyMode::WordBrowse:
        m_VoiceEnglishTextLabel = labelNamed("VoiceEnglishTextLabel");
        m_VoiceChineseTextLabel = labelNamed("VoiceChineseTextLabel");
        m_VoiceEnglishTextLabel->setFont(englishFont());
        break;
    case StudyMode::WordOrderDictation:
        m_WriteWordChineseLabel = labelNamed("WriteWordChineseLabel");
        m_WriteWordText = qobject_cast<QLineEdit *>(named("WriteWordText"));
        break;
    case StudyMode::ListeningRecall:
        m_ClickWordChineseLabel = labelNamed("ClickWordChineseLabel");
        // The listening-translation status lies in its panel.
        main.Label1(344).setParent(named("SoundChineseModePicture"));
        break;
    case StudyMode::WriteWhatYouHear:
        m_WriteSenEnglishLabel = labelNamed("WriteSenEnglishLabel");
        m_WriteSenChineseLabel = labelNamed("WriteSenChineseLabel");
        m_RichTextBox2 = qobject_cast<RichTextBox *>(named("RichTextBox2"));
        m_WriteText = qobject_cast<QTextEdit *>(named("WriteText"));
        m_WriteSenEnglishLabel->setFont(englishFont());
        m_RichTextBox2->setFont(englishFont());
        m_RichTextBox2->setReadOnly(true);
        m_RichTextBox2->setFrameShape(QFrame::NoFrame);
        m_RichTextBox2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_RichTextBox2->viewport()->setAutoFillBackground(false);
        break;
    case StudyMode::MiniWindow:
        m_MiniChineseTextLabel = labelNamed("MiniChineseTextLabel");
        m_MiniEnglishTextLabel = labelNamed("MiniEnglishTextLabel");
        m_MiniEnglishTextLabel->setFont(englishFont());
        break;
    case StudyMode::VideoPlay:
        m_Picture8 = named("Picture8");
        m_Picture4 = named("Picture4");
        paintBackground(m_Picture8, QColor(20, 20, 20));
        paintBackground(m_Picture4, QColor(236, 239, 244));
        break;
    default:
        break;
    }
}

int StudyPanels::px(double twips) const
{
    return main.tw(twips * main.DpiRatio);
}

int StudyPanels::hintRowTop(const QWidget &panel, const QLabel &line) const
{
    return panel.height() - px(PanelDesign::FrameFoot + PanelDesign::FrameInset) - line.height();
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

QWidget *StudyPanels::makeControl(const PanelDesign::Item &item, StudyMode mode)
{
    using PanelDesign::Kind;
    QWidget *panel = modePanel(mode);
    const QString name = QString::fromLatin1(item.name);
    if (const int n = PanelElements::indexIn(name, QLatin1StringView("Label1")); n >= 0) {
        QLabel &label = main.Label1(n);
        label.setParent(panel);
        label.setText(QString::fromUtf8(item.caption));
        return &label;
    }
    if (const int p = PanelElements::indexIn(name, QLatin1StringView("Picture7")); p >= 0) {
        // A prompt panel of the window's Picture7 array, with its caption label.
        QWidget &prompt = main.Picture7(p);
        prompt.setParent(panel);
        if (*item.caption) {
            auto *text = new QLabel(QString::fromUtf8(item.caption), &prompt);
            text->setStyleSheet(QStringLiteral("color: #b35900;"));
            text->adjustSize();
            prompt.resize(text->size());
        }
        return &prompt;
    }
    QWidget *widget = nullptr;
    switch (item.kind) {
    case Kind::Label:
    case Kind::Chinese:
        widget = new QLabel(QString::fromUtf8(item.caption), panel);
        break;
    case Kind::Note:
        widget = new QTextEdit(panel);
        break;
    case Kind::Typing:
        widget = new QTextEdit(panel);
        TypingBox::mark(*widget);
        break;
    case Kind::Input:
        widget = new QLineEdit(panel);
        TypingBox::mark(*widget);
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
    widget->setObjectName(name == QLatin1String("StudyCount") ? QStringLiteral("StudyCount(%1)").arg(int(mode)) : name);
    return widget;
}

void StudyPanels::buildPanel(StudyMode mode)
{
    using PanelDesign::Kind;
    for (const PanelDesign::Item &item : PanelDesign::items(mode)) {
        const QString name = QString::fromLatin1(item.name);
        // A frame made with the panels takes its design place; the others are made now.
        QWidget *widget = m_controls.value(name);
        if (!widget)
            widget = makeControl(item, mode);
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
        setShown(m, m == mode);
}

void StudyPanels::setShown(StudyMode mode, bool shown)
{
    QWidget *panel = modePanel(mode);
    if (!panel)
        return;
    if (shown)
        ready(mode);
    panel->setVisible(shown);
    // Shown inside a step, it is filled by the step from now on and catches up with the
    // others (its show event comes only when the window is on screen).
    if (shown)
        ready(mode);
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

StudyMode StudyPanels::panelOf(const QString &name)
{
    // Every name of the designs with the first panel that has it.
    static const QHash<QString, StudyMode> panels = [] {
        QHash<QString, StudyMode> byName;
        for (StudyMode mode : StudyModes)
            for (const PanelDesign::Item &item : PanelDesign::items(mode))
                byName.insert(QString::fromLatin1(item.name), byName.value(QString::fromLatin1(item.name), mode));
        return byName;
    }();
    return panels.value(name, StudyMode::None);
}

StudyMode StudyPanels::panelOfLabel1(int index)
{
    return PanelElements::panelOf(PanelElements::Array::Label1, index);
}

StudyMode StudyPanels::panelOfPicture7(int index)
{
    return PanelElements::panelOf(PanelElements::Array::Picture7, index);
}

StudyMode StudyPanels::panelOfIconImage(int index)
{
    return PanelElements::panelOf(PanelElements::Array::IconImage, index);
}

bool StudyPanels::madeWith(StudyMode mode) const
{
    return mode == StudyMode::None || built(mode);
}

QLabel *StudyPanels::label1IfMade(int index)
{
    return madeWith(panelOfLabel1(index)) ? &main.Label1(index) : nullptr;
}

QWidget *StudyPanels::picture7IfMade(int index)
{
    return madeWith(panelOfPicture7(index)) ? &main.Picture7(index) : nullptr;
}

bool StudyPanels::picture7Shown(int index)
{
    // An element of a panel not made yet is hidden: its panel hides it when made.
    const QWidget *picture = picture7IfMade(index);
    return picture && !picture->isHidden();
}

StudyMode StudyPanels::panelHolding(const QWidget *control) const
{
    for (const QWidget *w = control; w && w != &main; w = w->parentWidget())
        for (StudyMode mode : StudyModes)
            if (w == modePanel(mode))
                return mode;
    return StudyMode::None;
}

bool StudyPanels::fillsElement(StudyMode mode, const QWidget *made) const
{
    if (mode == StudyMode::None)
        mode = panelHolding(made);
    return mode == StudyMode::None ? fillsWindow() : fills(mode);
}

bool StudyPanels::fillsLabel1(int index) const
{
    return fillsElement(panelOfLabel1(index), main.Label1.peek(index));
}

bool StudyPanels::fillsPicture7(int index) const
{
    return fillsElement(panelOfPicture7(index), main.Picture7.peek(index));
}

void StudyPanels::forEachBuilt(std::initializer_list<StudyMode> modes, const std::function<void(StudyMode)> &apply)
{
    for (StudyMode mode : modes)
        if (built(mode))
            apply(mode);
}

QWidget *StudyPanels::control(const QString &name) const
{
    const StudyMode mode = panelOf(name);
    return mode == StudyMode::None ? m_controls.value(name) : control(mode, name);
}

QWidget *StudyPanels::control(StudyMode mode, const QString &name) const
{
    // Reaching a control makes its panel (the lookup is logically const).
    const_cast<StudyPanels *>(this)->ready(mode);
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
