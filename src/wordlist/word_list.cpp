// WordList: building the rows of the lesson word list, their columns, their place below
// the full text, and the study sub-modes.
#include "wordlist/word_list.h"

#include "app/form1.h"
#include "fulltext/fulltext.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "platform/mouse_relay.h"
#include "platform/program_folder.h"
#include "platform/stacking_order.h"
#include "words/words.h"

#include <QFrame>
#include <QPixmap>

#include <algorithm>

namespace {

// Design places and colours of the template row (twips; colours of the row parts as they
// show, against the page colour that hides them).
constexpr int ReadImageLeft = 150;
constexpr int EnglishLeft = 600;
constexpr int ClickLeft = 480;
constexpr int IconSize = 240;
constexpr int HeadingTop = 120;
constexpr int BandHeight = 450; // height of the heading band, held by Label1(152)
const QColor HeadwordColor(0, 0, 0);
const QColor PhoneticColor(90, 90, 90);
const QColor MeaningColor(40, 40, 110);
const QColor RuleColor(205, 205, 205);
const QColor HeaderBandColor(245, 245, 245);

int rightOf(const QWidget &w)
{
    return w.x() + w.width();
}

int bottomOf(const QWidget &w)
{
    return w.y() + w.height();
}

} // namespace

WordList::WordList(Form1 &main)
    : main(main)
{
    makeTemplates();
}

WordList::~WordList() = default;

StudyPanels &WordList::panels()
{
    return main.lesson().panels();
}

int WordList::px(double twips)
{
    return panels().px(twips);
}

void WordList::makeTemplates()
{
    StudyPanels &p = panels();
    WordListPicture = new QWidget(p.AllWordMainPicture);
    WordListPicture->setObjectName(QStringLiteral("WordListPicture"));
    WordListPicture->setAttribute(Qt::WA_NoMousePropagation);
    WordListPicture->hide();

    m_english = new MouseRelay(this);
    m_chinese = new MouseRelay(this);
    m_read = new MouseRelay(this);
    m_add = new MouseRelay(this);
    m_pron = new MouseRelay(this);
    m_background = new MouseRelay(this);
    m_tip = new MouseRelay(this);
    m_background->watch(WordListPicture, 0);
    WordListPicture->setAccessibleName(QStringLiteral("单词列表"));
    // The hidden reference label gives the first row its offset below the headings.
    main.Label1(152).resize(main.Label1(152).width(), px(BandHeight));

    // Every element is made from its template: font, colours, picture, caption and place.
    const auto rowArray = [this](ControlArray<RowLabel> &array) {
        array.setFactory([this, &array](int index) {
            auto *label = new RowLabel(WordListPicture);
            label->setAttribute(Qt::WA_NoMousePropagation);
            label->hide();
            if (index > 0)
                fromTemplate(*label, array(0));
            return label;
        });
    };
    for (ControlArray<RowLabel> *array : {&WordEnglishLabel, &WordPronLabel, &WordChineseLabel, &EnglishClickLabel,
                                          &ChineseClickLabel, &WordLineLabel, &WordReadImage, &WordAddImage})
        rowArray(*array);

    RowLabel &english = WordEnglishLabel(0);
    english.setAutoSize(true);
    english.setForeColor(HeadwordColor);
    english.setCaption(QStringLiteral("1"));
    english.move(px(EnglishLeft), 0);
    RowLabel &pron = WordPronLabel(0);
    pron.setAutoSize(true);
    pron.setForeColor(PhoneticColor);
    pron.setCaption(WordListRules::NoPhonetic.toString());
    RowLabel &meaning = WordChineseLabel(0);
    meaning.setAutoSize(true);
    meaning.setForeColor(MeaningColor);
    meaning.setCaption(WordListRules::NoMeaning.toString());
    EnglishClickLabel(0).move(px(ClickLeft), 0);
    RowLabel &line = WordLineLabel(0);
    line.setOpaque(true);
    line.setBackColor(RuleColor);
    line.setGeometry(px(ReadImageLeft), 0, px(1000), 1);
    for (RowLabel *icon : {&WordReadImage(0), &WordAddImage(0)}) {
        icon->setAlignment(Qt::AlignCenter);
        icon->setGeometry(px(ReadImageLeft), 0, px(IconSize), px(IconSize));
    }
    // A missing picture leaves a small sign, so that the icon can still be found.
    const auto picture = [](RowLabel &icon, const char16_t *file, const QString &sign) {
        const QPixmap shown(ProgramFolder::path(QStringView(file)));
        if (shown.isNull())
            icon.setText(sign);
        else
            icon.setPixmap(shown);
    };
    picture(WordReadImage(0), u"\\Bitmap\\Read_0.gif", QStringLiteral("♪"));
    picture(WordAddImage(0), u"\\Bitmap\\WordAdd.gif", QStringLiteral("▾"));

    // The fixed controls of the table: headings, rules, the reset panel and the level tags.
    const struct
    {
        int index;
        const char16_t *caption;
    } headings[] = {{130, u"单词"}, {132, u"音标"}, {133, u"词义"}, {141, u"设置"}};
    for (const auto &h : headings) {
        QLabel &heading = main.Label1(h.index);
        heading.setParent(WordListPicture);
        heading.setText(QString::fromUtf16(h.caption));
        heading.setAccessibleName(heading.text());
        heading.adjustSize();
        heading.move(h.index == 130 ? px(EnglishLeft) : heading.x(), px(HeadingTop));
        heading.show();
    }
    // Label1(134) is the header band, in its own colour until a colour theme sets it;
    // the others are the rules.
    for (int i = 134; i <= 140; ++i) {
        QLabel &rule = main.Label1(i);
        rule.setParent(WordListPicture);
        rule.setText(QString());
        rule.setAutoFillBackground(true);
        QPalette palette = rule.palette();
        palette.setColor(QPalette::Window, i == 134 ? HeaderBandColor : RuleColor);
        rule.setPalette(palette);
        rule.resize(i <= 135 ? rule.width() : 1, i <= 135 ? 1 : rule.height());
        rule.show();
    }
    main.Label1(136).move(px(ReadImageLeft) - px(60), 0);

    QWidget &reset = main.Picture7(45);
    reset.setParent(WordListPicture);
    reset.setAutoFillBackground(true);
    QLabel &resetLabel = main.Label1(166);
    resetLabel.setParent(&reset);
    resetLabel.setText(QStringLiteral("重置"));
    resetLabel.setAccessibleName(resetLabel.text());
    resetLabel.adjustSize();
    resetLabel.move(px(75), px(15));
    resetLabel.setCursor(Qt::PointingHandCursor);
    resetLabel.show();
    reset.resize(resetLabel.width() + px(150), resetLabel.height() + px(30));
    reset.move(-5888, px(HeadingTop) - px(15));

    const struct
    {
        int box;
        std::initializer_list<int> labels;
    } tags[] = {{61, {270}}, {67, {275}}, {71, {170, 209}}};
    for (const auto &tag : tags) {
        QWidget &box = main.Picture7(tag.box);
        box.setParent(WordListPicture);
        box.setAutoFillBackground(true);
        QPalette palette = box.palette();
        palette.setColor(QPalette::Window, QColor(255, 255, 255));
        box.setPalette(palette);
        for (int index : tag.labels) {
            QLabel &label = main.Label1(index);
            label.setParent(&box);
            label.show();
        }
        box.hide();
    }
    // The frequency tag's stars picture, after the level name (SetWordLevel loads it); a
    // press on it explains the levels.
    QLabel &stars = main.lesson().opener().IconImage(67);
    stars.setParent(&main.Picture7(61));
    stars.setAccessibleName(QStringLiteral("单词级别"));
    stars.show();

    ModeShape29 = new QFrame(WordListPicture);
    ModeShape29->setObjectName(QStringLiteral("ModeShape(29)"));
    ModeShape29->setFrameShape(QFrame::Box);
    ModeShape29->setAttribute(Qt::WA_TransparentForMouseEvents);
    main.words().ModeShape29Visible.attach(ModeShape29);

    connect(m_english, &MouseRelay::MouseDown, this, [this](int k, Qt::MouseButton b) { ClickArea_MouseDown(Area::English, k, b); });
    connect(m_chinese, &MouseRelay::MouseDown, this, [this](int k, Qt::MouseButton b) { ClickArea_MouseDown(Area::Chinese, k, b); });
    for (MouseRelay *relay : {m_english, m_chinese}) {
        const Area area = relay == m_english ? Area::English : Area::Chinese;
        connect(relay, &MouseRelay::MouseUp, this, [this](int k, Qt::MouseButton b) { ClickArea_MouseUp(k, b); });
        connect(relay, &MouseRelay::Click, this, [this, area](int k) { ClickArea_Click(area, k); });
        connect(relay, &MouseRelay::DblClick, this, [this](int k) { ClickArea_DblClick(k); });
        connect(relay, &MouseRelay::MouseMove, this, [this, area](int k) { ClickArea_MouseMove(area, k); });
    }
    connect(m_add, &MouseRelay::MouseDown, this, [this](int k, Qt::MouseButton b) { WordAddImage_MouseDown(k, b); });
    connect(m_add, &MouseRelay::MouseUp, this, [this](int k, Qt::MouseButton b) { WordAddImage_MouseUp(k, b); });
    connect(m_read, &MouseRelay::MouseDown, this, [this](int k) { WordReadImage_MouseDown(k); });
    connect(m_read, &MouseRelay::MouseUp, this, [this](int k) { WordReadImage_MouseUp(k); });
    connect(m_read, &MouseRelay::DblClick, this, [this] { WordSenTip(); });
    connect(m_pron, &MouseRelay::Click, this, [this](int k) { WordPronLabel_Click(k); });
    connect(m_background, &MouseRelay::Click, this, [this] { WordListPicture_Click(); });
    connect(m_background, &MouseRelay::MouseMove, this, [this] { WordListPicture_MouseMove(); });
}

void WordList::fromTemplate(RowLabel &label, const RowLabel &model)
{
    label.hide();
    takeTemplate(label, model);
}

void WordList::takeTemplate(RowLabel &label, const RowLabel &model)
{
    label.copyLook(model);
    label.setCaption(model.caption());
    label.move(model.pos());
}

bool WordList::makeRow(int n)
{
    // A row an earlier list made is taken back to its templates; a new one is made from
    // them. The click areas and the icons are made last, so they stand above the row's
    // texts as the list raises them (a row made before keeps that stacking).
    bool made = false;
    for (ControlArray<RowLabel> *array : {&WordEnglishLabel, &WordChineseLabel, &WordPronLabel, &WordLineLabel,
                                          &EnglishClickLabel, &ChineseClickLabel, &WordReadImage, &WordAddImage}) {
        if (RowLabel *row = array->at(n)) {
            takeTemplate(*row, (*array)(0));
        } else {
            (*array)(n);
            made = true;
        }
    }
    return made;
}

void WordList::wireRow(int n)
{
    m_english->watch(&EnglishClickLabel(n), n);
    m_chinese->watch(&ChineseClickLabel(n), n);
    m_read->watch(&WordReadImage(n), n, false);
    m_add->watch(&WordAddImage(n), n, false);
    m_pron->watch(&WordPronLabel(n), n, false);
    // The click areas take the row's headword as their name; the icons what they do.
    const QString word = WordEnglishLabel(n).caption();
    EnglishClickLabel(n).setAccessibleName(word);
    ChineseClickLabel(n).setAccessibleName(WordChineseLabel(n).caption());
    WordReadImage(n).setAccessibleName(QStringLiteral("朗读") + word);
    WordAddImage(n).setAccessibleName(QStringLiteral("设置") + word);
}

void WordList::hideRowsFrom(int first)
{
    for (ControlArray<RowLabel> *array : {&WordEnglishLabel, &EnglishClickLabel, &WordChineseLabel, &ChineseClickLabel,
                                          &WordPronLabel, &WordReadImage, &WordLineLabel, &WordAddImage})
        for (int i = first; i <= array->UBound(); ++i)
            if (RowLabel *row = array->at(i))
                row->hide();
}

void WordList::LoadWordList()
{
    // The templates carry the list's fonts: the start-up, the font dialog and the size
    // steps set them from the full text's fonts; each row copies its template.
    for (RowLabel *model : {&WordEnglishLabel(0), &WordPronLabel(0), &WordChineseLabel(0)})
        model->adjustSize();
    QPalette page = WordListPicture->palette();
    page.setColor(QPalette::Window, hiddenColor());
    WordListPicture->setPalette(page);
    WordListPicture->setAutoFillBackground(true);

    // Frame: the header band behind the column titles, as wide as the list.
    WordListPicture->resize(WordListPicture->width(), px(360));
    fitWidth();
    const int bandHeight = main.Label1(152).height();
    main.Label1(134).setGeometry(0, 0, WordListPicture->width(), bandHeight);
    main.Label1(134).lower();
    WordListCount = 0;

    main.Label1(135).move(WordLineLabel(0).x(), bandHeight + px(45));

    // The rows' words come from the records alone: a list loaded again on the same records
    // (the lesson re-rendered in an order, laid out again) keeps them.
    if (QStringList records = main.BasicLabel.records(); records != m_rowsOf) {
        Rows = WordListRules::entries(records);
        m_rowsOf = std::move(records);
    }
    const WordDictionaryText &dictionary = main.words().WordData;
    for (const WordListRules::Entry &entry : std::as_const(Rows)) {
        const int n = ++WordListCount;
        const bool made = makeRow(n);
        WordEnglishLabel(n).setCaption(entry.headword);
        const WordListRules::RowTexts texts = WordListRules::rowTexts(dictionary, entry.headword);
        // Sized to the new text: the column width a list before gave them does not hold.
        WordPronLabel(n).setSizedCaption(texts.phonetic);
        WordChineseLabel(n).setSizedCaption(texts.meaning);
        for (QWidget *part : {static_cast<QWidget *>(&WordEnglishLabel(n)), static_cast<QWidget *>(&EnglishClickLabel(n)),
                              static_cast<QWidget *>(&WordChineseLabel(n)), static_cast<QWidget *>(&ChineseClickLabel(n)),
                              static_cast<QWidget *>(&WordPronLabel(n)), static_cast<QWidget *>(&WordLineLabel(n)),
                              static_cast<QWidget *>(&WordReadImage(n)), static_cast<QWidget *>(&WordAddImage(n))})
            part->show();
        if (made)
            StackingOrder::raiseInOrder({&EnglishClickLabel(n), &ChineseClickLabel(n), &WordReadImage(n), &WordAddImage(n)});
        wireRow(n);
    }
    // The rows of a longer list before stay made, hidden, for the next one.
    hideRowsFrom(WordListCount + 1);
    layRows();

    SetWordTop();
    layColumns();
}

void WordList::fitWidth()
{
    // The list spans the full text's content picture, its right rule just inside it.
    QLabel &rightRule = main.Label1(140);
    rightRule.move(panels().AllWordMainPicture->width() - px(30), 0);
    const int width = rightRule.x() + px(30);
    WordListPicture->resize(width, WordListPicture->height());
    WordLineLabel(0).resize(width - px(90), 1);
    main.Label1(134).resize(width, main.Label1(134).height());
    main.Label1(135).resize(WordLineLabel(0).width(), 1);
    if (WordListCount > 0)
        for (int n = 1; n <= WordLineLabel.UBound(); ++n)
            if (RowLabel *line = WordLineLabel.at(n))
                line->resize(WordLineLabel(0).width(), line->height());
}

void WordList::layRows()
{
    // Row n stands 130 twips under the word above it (row 1 under the header band), its
    // meaning, phonetic and icons centred on its word, its rule 60 twips under it.
    const int width = WordListPicture->width();
    const int bandHeight = main.Label1(152).height();
    RowLabel &e0 = WordEnglishLabel(0);
    e0.move(e0.x(), bandHeight - e0.height());
    for (int n = 1; n <= WordListCount; ++n) {
        RowLabel &e = WordEnglishLabel(n);
        const RowLabel &before = WordEnglishLabel(n - 1);
        e.move(e.x(), before.y() + before.height() + px(130));
        const int centre = e.y() + e.height() / 2;
        const int clickTop = e.y() - px(60);
        const int clickHeight = e.height() + px(105);
        EnglishClickLabel(n).setGeometry(EnglishClickLabel(n).x(), clickTop, EnglishClickLabel(n).width(), clickHeight);
        RowLabel &pron = WordPronLabel(n);
        RowLabel &meaning = WordChineseLabel(n);
        meaning.move(meaning.x(), centre - meaning.height() / 2 - (main.AllYaHei ? px(15) : 0));
        ChineseClickLabel(n).setGeometry(ChineseClickLabel(n).x(), clickTop, ChineseClickLabel(n).width(), clickHeight);
        pron.move(pron.x(), centre - pron.height() / 2);
        WordLineLabel(n).setGeometry(WordLineLabel(n).x(), bottomOf(e) + px(60), width - px(90), 1);
        RowLabel &read = WordReadImage(n);
        read.move(read.x(), centre - read.height() / 2);
        RowLabel &add = WordAddImage(n);
        add.move(add.x(), read.y());
    }
    const RowLabel &last = WordEnglishLabel(WordListCount);
    WordListPicture->resize(width, bottomOf(last) + px(135));
}

void WordList::stepFonts(double text, double phonetic)
{
    // The templates, then every row: the word and meaning columns by `text`, the phonetic
    // column to one size, its template's plus `phonetic`; a size the font refuses (zero
    // or below) leaves that label as it was. The rows are laid out again in place.
    const auto step = [](RowLabel &label, double size) {
        if (size > 0) {
            QFont font = label.font();
            font.setPointSizeF(size);
            label.setFont(font);
        }
        label.setAutoSize(true);
    };
    step(WordEnglishLabel(0), WordEnglishLabel(0).font().pointSizeF() + text);
    step(WordChineseLabel(0), WordChineseLabel(0).font().pointSizeF() + text);
    const double pronSize = WordPronLabel(0).font().pointSizeF() + phonetic;
    step(WordPronLabel(0), pronSize);
    for (int n = 1; n <= WordListCount; ++n) {
        step(WordEnglishLabel(n), WordEnglishLabel(n).font().pointSizeF() + text);
        step(WordPronLabel(n), pronSize);
        step(WordChineseLabel(n), WordChineseLabel(n).font().pointSizeF() + text);
    }
    if (WordListCount >= 1)
        layRows();
    else
        WordEnglishLabel(0).move(WordEnglishLabel(0).x(), main.Label1(152).height() - WordEnglishLabel(0).height());
    layColumns();
    SetWordTop();
}

void WordList::layColumns()
{
    // The widest row of a column: the column is as wide as its longest text, also where the
    // template's placeholder is wider than every row.
    const auto widest = [this](ControlArray<RowLabel> &column) {
        int best = 1;
        for (int j = 2; j <= WordListCount; ++j)
            if (column(j).width() > column(best).width())
                best = j;
        return best;
    };
    const int n = WordListCount;
    if (n >= 1) {
        const int k = widest(WordEnglishLabel);
        for (int j = 1; j <= n; ++j)
            WordPronLabel(j).move(rightOf(WordEnglishLabel(k)) + px(250), WordPronLabel(j).y());
        const int p = widest(WordPronLabel);
        for (int j = 1; j <= n; ++j) {
            const int left = rightOf(WordPronLabel(p)) + px(250);
            WordChineseLabel(j).move(left, WordChineseLabel(j).y());
            ChineseClickLabel(j).move(left, ChineseClickLabel(j).y());
        }
        const int c = widest(WordChineseLabel);
        for (int j = 1; j <= n; ++j)
            WordAddImage(j).move(rightOf(WordChineseLabel(c)) + px(250), WordAddImage(j).y());

        main.Label1(132).move(WordPronLabel(1).x(), main.Label1(132).y());
        main.Label1(133).move(WordChineseLabel(1).x(), main.Label1(133).y());
        main.Label1(141).move(WordAddImage(1).x(), main.Label1(141).y());
        for (int i = 136; i <= 140; ++i)
            main.Label1(i).resize(1, WordListPicture->height());
        main.Label1(137).move(WordPronLabel(1).x() - px(60), 0);
        main.Label1(138).move(WordChineseLabel(1).x() - px(60), 0);
        main.Label1(139).move(WordAddImage(1).x() - px(60), 0);

        const int pronWidth = WordPronLabel(p).width();
        const int meaningWidth = WordChineseLabel(c).width();
        for (int j = 1; j <= n; ++j) {
            WordPronLabel(j).setAutoSize(false);
            WordPronLabel(j).resize(pronWidth, WordPronLabel(j).height());
            WordChineseLabel(j).setAutoSize(false);
            WordChineseLabel(j).resize(meaningWidth, WordChineseLabel(j).height());
            RowLabel &english = EnglishClickLabel(j);
            english.resize(main.Label1(133).x() - EnglishClickLabel(0).x(), english.height());
            RowLabel &chinese = ChineseClickLabel(j);
            chinese.resize(WordAddImage(j).x() - chinese.x(), chinese.height());
        }
        main.Picture7(45).move(WordAddImage(1).x() - px(75), main.Picture7(45).y());
        main.Picture7(45).raise();
    } else {
        main.Label1(132).move(main.Label1(130).x() + px(1500), main.Label1(132).y());
        main.Label1(133).move(main.Label1(132).x() + px(1500), main.Label1(133).y());
        // "设置" and the column rules follow the headings as they do the rows' columns,
        // so that no heading stands across a rule or on another's column.
        main.Label1(141).move(main.Label1(133).x() + px(1500), main.Label1(141).y());
        main.Label1(137).move(main.Label1(132).x() - px(60), 0);
        main.Label1(138).move(main.Label1(133).x() - px(60), 0);
        main.Label1(139).move(main.Label1(141).x() - px(60), 0);
        main.Picture7(45).move(-5888, main.Picture7(45).y());
    }
    // The rules without rows keep the height of the band.
    for (int i = 136; i <= 140; ++i)
        main.Label1(i).resize(1, WordListPicture->height());
}

void WordList::SetWordTop()
{
    StudyPanels &p = panels();
    FullText &text = main.fulltext();
    LessonRows &r = main.lesson().opener().rows();
    const int count = main.lesson().opener().AllWordCount;
    if (count < 1 || main.AllSenCount < 1)
        return;
    const bool english = text.AllChineseCheck == u"0";
    const bool listShown = main.words().CloseWord == 0;
    const int lineHeight = r.AllWordTextLabel(1).height();
    // The article layout ends its English text with lesson pictures: the list goes below
    // the lower of the last picture and the last line, so it never covers text.
    const auto pictureEnd = [&](int textEnd) {
        if (!english || !listShown || text.LessonImageCount < 1)
            return textEnd;
        const QLabel *picture = text.LessonImage.at(text.LessonImageCount);
        return picture && !picture->isHidden() ? std::max(textEnd, bottomOf(*picture)) : textEnd;
    };
    int end = 0;
    if (text.om <= 1) {
        if (english)
            end = pictureEnd(r.AllWordTextLabel(count).y() + lineHeight);
        else
            end = bottomOf(r.AllChineseLabel(main.AllSenCount));
    } else {
        if (text.List4.size() != main.AllSenCount)
            return;
        const QString &lastShown = text.List4.last();
        const int n = lastShown.section(u'*', 1).trimmed().toInt();
        if (n < 1 || n > main.AllSenCount)
            return;
        if (english)
            end = pictureEnd(r.NoteImage(n).y() + lineHeight);
        else
            end = bottomOf(r.AllChineseLabel(n));
    }
    QWidget &content = *p.AllWordMainPicture;
    if (listShown) {
        WordListPicture->move(0, end + px(135));
        WordListPicture->show();
        content.resize(content.width(), end + px(90) + WordListPicture->height());
    } else {
        WordListPicture->hide();
        content.resize(content.width(), end + px(90));
    }
    text.SetVScroll();
}

QColor WordList::hiddenColor()
{
    return panels().AllWordTextPicture->palette().color(QPalette::Window);
}

bool WordList::shown(const RowLabel &label, const ControlArray<RowLabel> &array)
{
    const RowLabel *model = array.at(0);
    return model && label.foreColor() == model->foreColor();
}

void WordList::setHidden(RowLabel &label, bool hidden, const ControlArray<RowLabel> &array)
{
    label.setForeColor(hidden ? hiddenColor() : array.at(0)->foreColor());
}

void WordList::ListMode()
{
    const WordListRules::SubMode mode = WordListRules::subMode(WordListRules::subModeIndex(main.words().WordStudyIndex));
    const QColor plain = WordEnglishLabel(0).foreColor();
    const QColor hidden = hiddenColor();
    for (int n = 1; n <= WordListCount; ++n) {
        WordEnglishLabel(n).setForeColor(mode.hidesHeadword ? hidden : plain);
        WordPronLabel(n).setForeColor(mode.hidesHeadword ? hidden : plain);
        WordChineseLabel(n).setForeColor(mode.hidesMeaning ? hidden : plain);
    }
    main.Picture7(45).setVisible(mode.resetShown);
    main.words().ModeShape29Visible = false;
}

void WordList::WordPoint_Click(int Index)
{
    Form2 &menus = main.form2();
    for (int i = 0; i <= 3; ++i) {
        menus.WordPoint(i).setChecked(i == Index);
        menus.ClickListWord(i).setChecked(i == Index);
    }
    main.words().WordStudyIndex = Index;
    ListMode();
}
