// LessonOpener: opening the current lesson (msx).
#include "lesson/lesson_opener.h"

#include "app/file_problems.h"
#include "app/form1.h"
#include "data/book_kinds.h"
#include "data/book_list.h"
#include "data/lesson_file.h"
#include "data/record_fields.h"
#include "data/sentence_record.h"
#include "exercises/exercises.h"
#include "fulltext/fulltext.h"
#include "fulltext/sentence_order_keys.h"
#include "lesson/choice_pool.h"
#include "lesson/lesson_counters.h"
#include "lesson/lesson_media.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_text.h"
#include "lesson/lesson_view.h"
#include "lesson/sentence_segments.h"
#include "lesson/study_panels.h"
#include "lesson/token_table.h"
#include "library/book_library.h"
#include "library/book_tree_view.h"
#include "library/download_form.h"
#include "modes/form2.h"
#include "notes/notes.h"
#include "platform/caption_fit.h"
#include "platform/image_button.h"
#include "platform/look_change.h"
#include "platform/notice_box.h"
#include "platform/number_text.h"
#include "platform/repaint_once.h"
#include "platform/stacking_order.h"
#include "playback/playback.h"
#include "playback/repeat_loop.h"
#include "reference/picture_page_rules.h"
#include "reference/reference.h"
#include "selfbuilt/form8.h"
#include "selfbuilt/selfbuilt.h"
#include "video/video.h"
#include "window/panel_mouse.h"
#include "window/window_chrome.h"
#include "words/form4.h"
#include "words/words.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QSet>
#include <QTextEdit>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

const QChar NewWordMark = u'◆';

// A colour stored as a colour number (red + green × 256 + blue × 65536).
QColor colourOf(double value)
{
    const auto c = static_cast<quint32>(static_cast<qint64>(value) & 0xFFFFFF);
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

const QColor NearBlack(2, 2, 2);

// The exercise score blocks: marks, labels, bars and icons of one exercise.
struct ScoreBlock
{
    const char16_t *right;
    const char16_t *wrong;
    bool perSentence;
    int verdictSubfield; // where a word token keeps the verdict; 0: field 16 of the record
    int rightLabel, answeredLabel, progressLabel, accuracyLabel;
    int track, fill, icon, againLabel, passLabel;
    int firstGap, secondGap;
};

const ScoreBlock ScoreBlocks[] = {
    {u"（拼写正确）", u"（出错或查看提示）", false, SentenceRecord::SpellingStatus, 310, 314, 299, 312, 76, 77, 34, 262, 303, 105, 30},
    {u"（选择正确）", u"（选择错误）", false, SentenceRecord::ChoiceStatus, 339, 327, 334, 340, 79, 80, 62, 330, 322, 105, 30},
    {u"（正确）", u"（错误）", true, 0, 365, 353, 360, 366, 87, 88, 75, 356, 348, 60, 60},
};

// A notice of the opener, opened without blocking the opening.
QMessageBox *notice(Form1 &main, const QString &text)
{
    return NoticeBox::open(&main, text);
}

} // namespace

LessonOpener::LessonOpener(Form1 &main)
    : main(main)
{
    m_iconImage.setFactory([this](int n) {
        auto *icon = new QLabel(&this->main);
        icon->setObjectName(QStringLiteral("IconImage(%1)").arg(n));
        icon->hide();
        return icon;
    });
    // An icon a panel's parts take is that panel's control: reaching it makes the panel.
    m_iconImage.setBeforeUse([this](int n) {
        if (const StudyMode mode = StudyPanels::panelOfIconImage(n); mode != StudyMode::None)
            this->main.lesson().panels().ready(mode);
    });
}

LessonOpener::~LessonOpener() = default;

LessonRows &LessonOpener::rows()
{
    if (!m_rows)
        m_rows = std::make_unique<LessonRows>(main.lesson().panels());
    return *m_rows;
}

QColor LessonOpener::wordColor() const
{
    return colourOf(main.words().WordColor);
}

QColor LessonOpener::senColor() const
{
    return colourOf(main.notes().SenColor);
}

QColor LessonOpener::fullTextBackColor() const
{
    return main.lesson().panels().AllWordTextPicture->palette().color(QPalette::Window);
}

bool LessonOpener::isPictureBook() const
{
    return BookKinds::isPictureBook(main.CurrentBook);
}

QLabel &LessonOpener::IconImage(int index)
{
    return m_iconImage(index);
}

bool LessonOpener::fillsIconImage(int index) const
{
    return main.lesson().panels().fillsElement(StudyPanels::panelOfIconImage(index), m_iconImage.peek(index));
}

void LessonOpener::msx()
{
    const PanelSteps::Run lesson(main.lesson().panels().steps(), PanelStep::Lesson);
    openLesson();
}

void LessonOpener::openLesson()
{
    // The opening's window part reads the lesson and leaves its state; each panel's part
    // runs for the panels it fills, and again for a panel left behind when it is reached.
    StudyPanels &panels = main.lesson().panels();
    const bool window = panels.fillsWindow();
    std::optional<RepaintOnce::OutOfSight> fullText, sentenceList;
    if (window) {
        fullText.emplace(panels.AllWordMainPicture);
        sentenceList.emplace(panels.MainPicture);
        entrySteps();
        m_opened = !missingLesson();
        if (m_opened) {
            readLesson();
            openMedia();
        }
    }
    if (m_opened) {
        countLesson();
        if (window) {
            resetRows();
            buildRows();
        }
        handOff();
    }
    postLoad();
    windowSetUp();
    if (window) {
        picturePage();
        raiseUnderlines();
        dictationAverage();
        choicePool();
        orderRestore();
    }
    finalTouches();
}

// ---- entry and the missing lesson file ----------------------------------------------------

void LessonOpener::entrySteps()
{
    main.words().SeeMode = 1;
    if (BookKinds::isSelfBuilt(main.CurrentBook)) {
        main.selfbuilt().PickBook = main.CurrentBook;
        main.selfbuilt().PickIndex = NumberText::str(main.LessonIndex);
    }
    LastSen.clear();
    CharLabelMaxWidth = 0;
    m_fullTextStack.clear();
    m_fullTextChildren = main.lesson().panels().AllWordMainPicture->children().size();
    m_rowsInStack = 0;
    // The full text's Chinese tip and its beginner tips stand beside words of the text
    // shown before: they go with it.
    for (int tip : {16, 41, 30})
        main.Picture7(tip).hide();

    // New full-text labels copy the template's back colour; the template shows none.
    RowLabel &word = rows().AllWordTextLabel(0);
    word.setOpaque(true);
    const QString display = main.Slots.TM(Slot::KeySentenceDisplay);
    word.setBackColor(display == u"0" || display == u"2" ? fullTextBackColor() : senColor());
    word.setOpaque(false);
}

bool LessonOpener::missingLesson()
{
    const ResolvedPath path = LessonFile::location(main.CurrentBook, main.LessonIndex).find();
    if (path.ok() && QFileInfo(path.path).isFile())
        return false;

    if (main.notes().ShowLessonMode == 1)
        main.fulltext().KeySenFilterCount = 1;
    if (BookKinds::isNotebook(main.CurrentBook)) {
        m_notice = notice(main, QStringLiteral("当前笔记本中没有内容，请在“全文浏览”界面右键点击需要导入的句子，在弹出的查词窗口中点击文本图标并选择“将当前句导入笔记本”（快捷键：Shift+鼠标点击句子）。"));
    } else if (BookKinds::isSelfBuilt(main.CurrentBook)) {
        main.selfbuilt().showForm8(); // on this lesson, which entrySteps made the target
        // The notice speaks of that dialog: it stands over it, never hidden beneath it.
        m_notice = NoticeBox::open(main.selfbuilt().form8(), QStringLiteral("当前“自建课本”中没有内容，请在弹出的窗口中输入英文和中文句子（可以从网页或文档中复制并粘贴），然后点击确定按钮。"));
    }
    // The lesson opened before stays open.
    if (!main.LastBook.isEmpty()) {
        main.NodeIndex = main.LastNodeIndex;
        main.LessonIndex = main.LastLessonIndex;
        main.CurrentBook = main.LastBook;
        if (main.TreeView1)
            main.TreeView1->selectNode(main.NodeIndex);
    }
    return true;
}

// ---- reading ------------------------------------------------------------------------------

void LessonOpener::readLesson()
{
    main.LastNodeIndex = main.NodeIndex;
    main.LastLessonIndex = main.LessonIndex;
    main.LastBook = main.CurrentBook;

    // Both text panels back to their first line.
    StudyPanels &panels = main.lesson().panels();
    const double r = main.DpiRatio;
    panels.MoveImage->move(panels.MoveImage->x(), main.tw(255 * r));
    panels.MainPicture->move(0, 0);
    panels.MainPicture->resize(std::max(0, panels.TextPicture->width() - main.tw(300 * r)), panels.MainPicture->height());
    panels.AllWordMainPicture->move(0, 0);
    panels.AllWordMainPicture->resize(std::max(0, panels.AllWordTextPicture->width() - main.tw(300 * r)),
                                      panels.AllWordMainPicture->height());
    panels.AllWordMoveImage->move(panels.AllWordMoveImage->x(), main.tw(255 * r));
    SentenceRowWrapWidth = panels.MainPicture->width() - rows().EnglishTextLabel(0).x() - main.tw(60 * r);

    LessonView &view = main.lesson();
    if (!view.CurrentKeyMode) {
        const LessonText::Loaded loaded = LessonText::load(main.CurrentBook, main.LessonIndex);
        // Damage is judged on the file's text as it stands, before its ending is tidied.
        bool rawRead = false;
        const QString raw = LessonFile::read(LessonFile::location(main.CurrentBook, main.LessonIndex).path(), &rawRead);
        const bool damaged = !loaded.lessonRead || !rawRead || FileProblems::isDamagedRecordText(raw);
        if (damaged) {
            // An unreadable lesson opens without sentences and is never written over.
            main.addStartupProblem(FileProblems::lessonMessage(main.CurrentBook, main.LessonIndex));
            view.LessonData.clear();
            view.LastData.clear();
        } else {
            view.LessonData = loaded.lessonData;
            view.LastData = loaded.lastData;
        }
        main.LessonWritable = !damaged;
        WrongWordText = loaded.wrongWords;
        WrongWordWritable = loaded.wrongWordsOk || !loaded.wrongWords.isEmpty();
        main.BasicLabel = ShownRecords(LessonFile::split(view.LessonData));
    } else {
        // The filtered view the caller prepared; only the token table runs over it.
        view.LessonData = TokenTable::apply(view.LessonData);
        if (!main.BasicLabel.isFiltered())
            main.BasicLabel = ShownRecords(LessonFile::split(view.LessonData));
    }

    NotebookText = LessonText::notebookBuffer(int(main.notes().NoteBookIndex), &NotebookReadable);
}

// ---- media --------------------------------------------------------------------------------

void LessonOpener::openMedia()
{
    Playback &playback = main.playback();
    playback.VoiceSet();
    main.bookLibrary().DownLoadBook();

    const QString &book = main.CurrentBook;
    const int lesson = main.LessonIndex;
    const LessonMedia::Media media = LessonMedia::mediaOf(book, lesson, main.video().MovieName);
    if (media.kind == LessonMedia::Kind::Notebook)
        return;
    playback.GetCurrentPath = LessonMedia::location(book, media.fileName).path();
    const bool missing = playback.GetCurrentPath.isEmpty() || !QFileInfo(playback.GetCurrentPath).isFile();

    switch (media.kind) {
    case LessonMedia::Kind::VideoSeries:
    case LessonMedia::Kind::VideoBook:
        playback.VoiceOpen();
        if (lesson > 1 && missing)
            missingMediaNotice(main.CurrentBook);
        return;
    case LessonMedia::Kind::Mixed:
        if (lesson > 1 && missing)
            missingMediaNotice(main.CurrentBook);
        playback.VoiceOpen();
        return;
    default:
        break;
    }
    playback.VoiceOpen();
    if (LessonMedia::downloadsMissingSound(book, lesson, main.video().MovieName))
        downloadHandOff();
}

void LessonOpener::missingMediaNotice(const QString &book)
{
    m_notice = notice(main, QStringLiteral("当前课程“%1 %2”没有安装语音文件，请下载并安装本课程的语音包后再学习。")
                                .arg(book, main.bookTree().text(main.NodeIndex)));
}

void LessonOpener::missingBookMediaNotice()
{
    m_notice = notice(main, QStringLiteral("本课没有安装语音文件，请下载并安装本书的语音包后再学习。"));
}

void LessonOpener::downloadHandOff()
{
    if (main.Slots.TM(Slot::DownloadNoticeShown) == u"0") {
        m_notice = notice(main, QStringLiteral("注意：当前课程需要联网下载课文MP3文件，如果不能正常下载或朗读，请将软件关闭后重新运行，或点击右上角“更多”-“下载离线语音包”。"));
        main.Slots.setTM(Slot::DownloadNoticeShown, QStringLiteral("1"));
    }
    DownLoadForm &form = main.bookLibrary().downLoadForm();
    if (form.parentWidget() != &main)
        form.setParent(&main, Qt::Window);
    form.show();
    form.Timer1.setEnabled(true);
}

// ---- counters -----------------------------------------------------------------------------

void LessonOpener::countLesson()
{
    StudyPanels &panels = main.lesson().panels();
    const QString &data = main.lesson().LessonData;
    const QString title = main.bookTree().text(main.NodeIndex);
    if (panels.fillsWindow()) {
        WriteCountLabel = 0;
        main.lesson().BookLessonCountLabel = LessonCounters::bookLessonCount(BookList::read(main.CurrentBook));
        main.SenCountLabel = main.BasicLabel.count();
        WordCountLabel = LessonCounters::markCount(data, QStringView(&NewWordMark, 1));
    }
    for (int n : {13, 7, 1, 379})
        if (panels.fillsLabel1(n))
            main.Label1(n).setText(title);
    if (panels.fillsLabel1(45))
        main.Label1(45).setText(title);
    if (panels.fillsLabel1(389))
        main.Label1(389).setText(main.CurrentBook);

    for (const ScoreBlock &block : ScoreBlocks) {
        // Each block stands in the panel of its exercise.
        if (!panels.fillsLabel1(block.rightLabel))
            continue;
        const int total = block.perSentence ? main.SenCountLabel : WordCountLabel;
        // The marks are counted where the exercise writes them, never in a note or the Chinese.
        QStringList verdicts;
        for (QStringView record : QStringView(data).split(u'*', Qt::SkipEmptyParts))
            verdicts.append(block.verdictSubfield > 0
                                ? SentenceRecord::tokenSubfields(record, block.verdictSubfield)
                                : RecordFields::field(record, SentenceRecord::ListenTranslate));
        const LessonCounters::Score score = LessonCounters::score(verdicts.join(u'*'), block.right, block.wrong, total);
        main.Label1(block.rightLabel).setText(QString::number(score.right));
        main.Label1(block.answeredLabel).setText(QString::number(score.answered));
        QLabel &progress = main.Label1(block.progressLabel);
        progress.setText(score.progress());
        progress.adjustSize();
        main.Label1(block.accuracyLabel).setText(score.accuracy());

        QLabel &pass = main.Label1(block.passLabel);
        // The caption is the lesson's pass, in the window's font even when that is chosen
        // later; the icon goes after all of it.
        pass.adjustSize();
        CaptionFit::follow(pass);
        pass.move(progress.x() + progress.width() + main.tw(block.firstGap * main.DpiRatio), pass.y());
        QLabel &icon = IconImage(block.icon);
        icon.move(pass.x() + pass.width() + main.tw(block.secondGap * main.DpiRatio), icon.y());

        QWidget &track = main.Picture7(block.track);
        QWidget &fill = main.Picture7(block.fill);
        int left = 0;
        if (score.fillLeft(track.width(), fill.width(), &left))
            fill.move(left, fill.y());

        icon.setVisible(score.complete());
        main.Label1(block.againLabel).setVisible(score.complete());
    }
}

// ---- rows ---------------------------------------------------------------------------------

namespace {

// Gives the widget's own font the point size; thousands of rows have it already at each
// opening.
void setPointSize(QWidget &widget, qreal points)
{
    QFont font = widget.font();
    font.setPointSizeF(points);
    LookChange::setFont(widget, font);
}

} // namespace

void LessonOpener::resetRows()
{
    LessonRows &r = rows();
    const int sentences = r.EnglishTextLabel.UBound();
    // The rows of the lesson's own sentences that buildRows shows or hides itself are left
    // as they stand, instead of being hidden here and shown again there.
    const int rowsBuilt = main.BasicLabel.count();
    for (int i = 1; i <= sentences; ++i) {
        if (i > rowsBuilt)
            for (QWidget *w : std::initializer_list<QWidget *>{r.EnglishTextLabel.at(i), r.Text2.at(i),
                                                               r.ChineseTextLabel.at(i), r.HornImage.at(i),
                                                               r.NoteImage.at(i), r.KeyImage.at(i)})
                if (w)
                    w->hide();
        for (QWidget *w : std::initializer_list<QWidget *>{
                 r.FlashImage.at(i), r.ChinesePointLabel.at(i), r.SenLine.at(i), r.SenNumLabel.at(i),
                 r.AllVoiceImage.at(i), r.Label3.at(i), r.AllChineseLabel.at(i)})
            if (w)
                w->hide();
        // A template's font size may have changed since the element was made.
        const auto sizeOf = [](QWidget *row, const QWidget &model) {
            if (row)
                setPointSize(*row, model.font().pointSizeF());
        };
        sizeOf(r.EnglishTextLabel.at(i), r.EnglishTextLabel(0));
        sizeOf(r.Text2.at(i), r.Text2(0));
        sizeOf(r.ChineseTextLabel.at(i), r.ChineseTextLabel(0));
        sizeOf(r.ChinesePointLabel.at(i), r.ChinesePointLabel(0));
    }

    // The word labels' visibility and fore colour are buildRows' to set.
    const RowLabel &model = r.AllWordTextLabel(0);
    const int words = r.AllWordTextLabel.UBound();
    for (int j = 1; j <= words; ++j) {
        if (RowLabel *label = r.AllWordTextLabel.at(j)) {
            setPointSize(*label, model.font().pointSizeF());
            label->setBackColor(senColor());
            label->setOpaque(false);
        }
        if (RowLine *line = r.AllWordLine.at(j))
            line->hide();
        if (RowLabel *shape = r.WordShape.at(j))
            shape->hide();
    }
    WriteTotal = 0;
}

void LessonOpener::buildRows()
{
    int k = 0;
    AllWordCount = 0;
    main.AllSenCount = 0;
    const int count = main.BasicLabel.count();
    for (int i = 1; i <= count; ++i)
        sentenceRow(i, main.BasicLabel.record(i), k);
    AllWordCount = k;
    // The window's layout of the opening (windowSetUp) shows or hides each word label the
    // lesson uses, so those are left as they stand; the others are hidden, and all of them
    // where no layout follows (the mini window).
    for (int j = windowLaidOut() ? k + 1 : 1; j <= rows().AllWordTextLabel.UBound(); ++j)
        if (RowLabel *label = rows().AllWordTextLabel.at(j))
            label->hide();
    // The labels this lesson does not use take the template's fore colour, as those it
    // uses took theirs (fullTextLabels).
    const QColor fore = rows().AllWordTextLabel(0).foreColor();
    for (int j = k + 1; j <= rows().AllWordTextLabel.UBound(); ++j)
        if (RowLabel *label = rows().AllWordTextLabel.at(j))
            label->setForeColor(fore);
    m_fullTextChildren = main.lesson().panels().AllWordMainPicture->children().size();
    m_rowsInStack = m_fullTextStack.size();

    // The captions for the full-text readers that still work from a list of them.
    QStringList captions;
    for (int j = 0; j <= AllWordCount; ++j)
        captions.append(rows().AllWordTextLabel(j).caption());
    main.fulltext().AllWordTextCaptions = captions;
}

void LessonOpener::sentenceRow(int i, const QString &record, int &k)
{
    LessonRows &r = rows();
    // Made on first need from the templates (the pools only grow).
    RowLabel &english = r.EnglishTextLabel(i);
    QLineEdit &box = r.Text2(i);
    RowLabel &chinese = r.ChineseTextLabel(i);
    r.ChinesePointLabel(i);
    r.SenLine(i);
    RowLabel &horn = r.HornImage(i);
    RowLabel &note = r.NoteImage(i);
    RowLabel &key = r.KeyImage(i);
    r.SenNumLabel(i);
    r.AllVoiceImage(i);
    r.Label3(i);
    RowLabel &allChinese = r.AllChineseLabel(i);
    r.FlashImage(i);

    // The English field's segments, split once for the sentence line and the word labels.
    const QStringList segments = SentenceSegments::of(RecordFields::field(record, SentenceRecord::English));
    const QString chineseField = RecordFields::field(record, SentenceRecord::Chinese);
    const QString noteField = RecordFields::field(record, SentenceRecord::Note);
    const QString score = RecordFields::field(record, SentenceRecord::DictationScore);
    const QString speaker = RecordFields::field(record, SentenceRecord::Speaker);

    if (!score.isEmpty()) {
        ++WriteCountLabel;
        WriteTotal += NumberText::valInt(score);
    }

    english.setOpaque(false);

    RowLabel &character = r.CharLabel(i);
    character.setCaption(speaker.isEmpty() ? QString() : speaker + QLatin1Char(':'));
    CharLabelMaxWidth = std::max<double>(CharLabelMaxWidth, character.width());

    QPalette boxPalette = box.palette();
    boxPalette.setColor(QPalette::Base, fullTextBackColor());
    LookChange::setPalette(box, boxPalette);

    english.setSizedCaption(SentenceSegments::englishLine(segments));
    english.show();
    box.show();
    box.setText(english.caption());

    fullTextLabels(record, segments, k);

    chinese.setCaption(chineseField);
    chinese.show();
    allChinese.setCaption(chineseField);
    horn.show();

    english.move(r.EnglishTextLabel(0).x(), english.y());
    box.move(r.Text2(0).x(), box.y());

    m_fullTextStack.push_back(&note);
    note.setVisible(!noteField.trimmed().isEmpty());
    main.AllSenCount = i;
    m_fullTextStack.push_back(&key);
    key.setVisible(main.notes().ShowLessonMode == 0 && SentenceRecord::isKeySentence(record));
}

void LessonOpener::fullTextLabels(const QString &record, const QStringList &segments, int &k)
{
    LessonRows &r = rows();
    const bool pictureBook = isPictureBook();
    // The outlines and underlines are raised above the labels once the whole lesson is
    // made (raiseUnderlines, finalTouches). Both are made only for a word that shows one
    // (FullText::showWordShape, showWordLine).
    const auto make = [&](int n) {
        r.AllWordTextLabel(n);
        // Every word label of a picture book has its region and underline, also where
        // a lesson of another book made the label.
        if (pictureBook) {
            r.PictureClickLabel(n);
            r.PictureClickLine(n);
        }
    };

    const bool highlight = main.form2().nlf(4).isChecked();
    const bool plain = main.form2().nlf(5).isChecked();
    // Each label's fore colour is set once: a new word's, or the template's.
    const QColor fore = r.AllWordTextLabel(0).foreColor();
    for (const QString &segment : segments) {
        ++k;
        make(k);
        RowLabel &label = r.AllWordTextLabel(k);
        // A word shows its surface form; a label that showed it before is left as it is.
        const bool word = SentenceSegments::isWordToken(segment);
        label.setSizedCaption(word ? SentenceSegments::surface(segment) : segment);
        if (pictureBook)
            pictureRegion(k, segment);
        if (word && segment.contains(NewWordMark)) {
            main.fulltext().showWordShape(k, !highlight && !plain);
            label.setForeColor(highlight ? wordColor() : NearBlack);
        } else {
            label.setForeColor(fore);
        }
        m_fullTextStack.push_back(&label);
    }

    // The sentence-end label carries the rest of the record from its first "#".
    ++k;
    make(k);
    RowLabel &end = r.AllWordTextLabel(k);
    end.setForeColor(fore);
    end.setAutoSize(false);
    const qsizetype hash = record.indexOf(u'#');
    end.setCaption(hash < 0 ? QStringLiteral("#") : record.mid(hash));
    end.resize(main.tw(15 * main.DpiRatio), end.height());
    AllWordCount = k;

    if (main.notes().ShowLessonMode != 0 || !SentenceRecord::isKeySentence(record))
        return;
    const QString display = main.Slots.TM(Slot::KeySentenceDisplay);
    const bool unlit = display == u"0" || display == u"2";
    RowLabel &model = r.AllWordTextLabel(0);
    model.setOpaque(true);
    model.setBackColor(unlit ? fullTextBackColor() : senColor());
    model.setOpaque(false);
    for (int j = k - 1; j >= 1; --j) {
        RowLabel &label = r.AllWordTextLabel(j);
        label.setOpaque(true);
        if (label.caption().startsWith(u'#'))
            break;
    }
    if (unlit) {
        for (int j = 1; j <= AllWordCount; ++j) {
            RowLabel &label = r.AllWordTextLabel(j);
            if (label.opaque())
                label.setBackColor(fullTextBackColor());
        }
    }
}

void LessonOpener::pictureRegion(int k, const QString &segment)
{
    if (!SentenceSegments::isWordToken(segment))
        return;
    LessonRows &r = rows();
    RowLabel &region = r.PictureClickLabel(k);
    RowLine &line = r.PictureClickLine(k);
    const bool fresh = region.caption().isEmpty() && region.size() == r.PictureClickLabel(0).size();
    region.setAutoSize(fresh);
    region.setCaption(SentenceSegments::surface(segment) + QLatin1Char(' '));
    region.setAutoSize(false);
    region.setCaption(QString());
    region.setAccessibleName(SentenceSegments::surface(segment)); // the word printed under it
    region.move(0, 0);
    region.raise();
    line.setLine(1, 1, 1, 1);

    // Regions are design twips of the page picture at zoom 1 (15 to its pixel); the zoom
    // scales them.
    const double z = main.reference().PictureZoomIndex;
    const double scale = main.DpiRatio;
    const auto px = [&](double twips) { return main.tw(twips * scale); };
    const PicturePage::TokenPlace place = PicturePage::tokenPlace(segment);
    if (place.region) {
        const auto [left, top, width, height] = *place.region;
        QRect g = region.geometry();
        if (left != 0)
            g.moveLeft(px(z * left));
        if (top != 0)
            g.moveTop(px(z * top));
        if (width != 0)
            g.setWidth(px(z * (width + 30)));
        if (height != 0)
            g.setHeight(px(z * height));
        region.setGeometry(g);
    }
    if (!place.underline) {
        const QRect g = region.geometry();
        const int y = g.top() + g.height() - main.tw(15 * main.DpiRatio);
        line.setLine(g.left(), g.left() + g.width(), y, y);
    } else {
        // The field is X1/Y1/X2/Y2; the line takes both x before both y.
        const auto [x1, y1, x2, y2] = *place.underline;
        line.setLine(px(z * x1), px(z * x2), px(z * y1), px(z * y2));
    }
}

void LessonOpener::GetLonggestSen()
{
    LongestSenIndex = 0;
    LongestSenCount = 0;
    for (int i = 1; i <= main.BasicLabel.count(); ++i) {
        // A sentence counts from two "^" on: a field with one is no token at all.
        const int marks = int(RecordFields::field(main.BasicLabel.record(i), SentenceRecord::English).count(u'^'));
        if (marks >= 2 && marks > LongestSenCount) {
            LongestSenCount = marks;
            LongestSenIndex = i;
        }
    }
}

void LessonOpener::growWordRows(int count)
{
    // The rows of the panels filled now; a panel made later makes its rows on need.
    StudyPanels &panels = main.lesson().panels();
    const std::pair<StudyMode, ControlArray<QLabel> *> labels[] = {
        {StudyMode::SentenceStudy, &panels.SenWordLabel},      {StudyMode::WordBrowse, &panels.RecordWordLabel},
        {StudyMode::ListeningRecall, &panels.ClickWordLabel},  {StudyMode::WordOrderDictation, &panels.WriteWordLabel},
        {StudyMode::SentenceFillIn, &panels.CurrentWordSenLabel}, {StudyMode::Ordering, &panels.OrderLabel},
        {StudyMode::Ordering, &panels.ShowClickLabel},         {StudyMode::FreeSentenceSpelling, &panels.BackLabel}};
    const std::pair<StudyMode, ControlArray<QFrame> *> lines[] = {
        {StudyMode::ListeningRecall, &panels.ClickWordLine},   {StudyMode::WordOrderDictation, &panels.WriteWordLine},
        {StudyMode::SentenceFillIn, &panels.CurrentWordSenLine}, {StudyMode::Ordering, &panels.OrderLine},
        {StudyMode::FreeSentenceSpelling, &panels.BackLine}};
    for (const auto &[mode, row] : labels)
        if (panels.fills(mode))
            for (int j = row->UBound() + 1; j <= count; ++j)
                (*row)(j);
    for (const auto &[mode, row] : lines)
        if (panels.fills(mode))
            for (int j = row->UBound() + 1; j <= count; ++j)
                (*row)(j);
    if (panels.fillsWindow())
        for (int j = panels.KeyWordPicture.UBound() + 1; j <= count; ++j)
            panels.KeyWordPicture(j);
}

// ---- hand-off -----------------------------------------------------------------------------

void LessonOpener::handOff()
{
    StudyPanels &panels = main.lesson().panels();
    const bool window = panels.fillsWindow();
    // The stored sentence as it stands: the sentence show replaces one outside the lesson
    // by sentence 1.
    if (window)
        main.setSentence(main.SavedSen);

    // Next buttons on; back buttons off at the first sentence, next off at the last.
    const auto enable = [&panels](std::initializer_list<const char *> names, bool on) {
        for (const char *name : names)
            if (panels.fills(StudyPanels::panelOf(QString::fromLatin1(name))))
                panels.button(QString::fromLatin1(name)).setEnabled(on);
    };
    enable({"SenNextCommand", "WordNextCommand", "WriteCommand(2)", "WriteSenNextCommand"}, true);
    if (main.f == 1)
        enable({"SenBackCommand", "WriteSenBackCommand", "WordBackCommand", "WriteCommand(1)"}, false);
    if (main.SenCountLabel == main.f)
        enable({"SenNextCommand", "WriteSenNextCommand", "WordNextCommand", "WriteCommand(2)"}, false);

    if (window)
        GetLonggestSen();
    growWordRows(LongestSenCount);
    if (!window)
        return;

    // The full text and the sentence rows are placed before the sentence scrolls them;
    // when the window is laid out after the opening, that layout places and scrolls them.
    if (!windowLaidOut())
        main.fulltext().layoutLesson();
    main.lesson().ShowCurrentSentence();
    main.playback().SenPlaySound();
    if (main.mode() == StudyMode::WordOrderDictation)
        main.playback().loop().Timer18.setEnabled(true);

    // Picture books open in point reading when reached from another book in the full text.
    const StudyMode before = main.mode();
    const bool picture = isPictureBook();
    if (main.mode() == StudyMode::PointReading && !picture)
        main.setMode(StudyMode::FullText);
    if (main.mode() == StudyMode::FullText && picture && !BookKinds::isPictureBook(main.lesson().PreviousBook))
        main.setMode(StudyMode::PointReading);
    if (main.mode() != before)
        main.chrome().TabMarkerMode = main.mode(); // the tab marker moves to the new mode
    main.lesson().PreviousBook = main.CurrentBook;
    main.form2().ModeSelectProc();

    dictationStrip();
}

// ---- after the sentence is shown ----------------------------------------------------------

void LessonOpener::postLoad()
{
    Playback &playback = main.playback();
    StudyPanels &panels = main.lesson().panels();
    const bool window = panels.fillsWindow();
    if (window) {
        // Continuous play runs from the current sentence's start to the end of the last one.
        playback.setLessonSpan();

        // The cover exercise of the reveal panel.
        const QString cover = main.exercises().ClickMode;
        if (cover == u"1")
            main.fulltext().PointChinese();
        else if (cover == u"2")
            main.fulltext().PointEnglish();
        else if (cover == u"3")
            main.fulltext().PointEnglishChinese();
    }
    if (panels.fills(StudyMode::WriteWhatYouHear))
        panels.WriteText()->clear();

    // Video mode plays on from the current sentence.
    if (window && main.mode() == StudyMode::VideoPlay)
        main.video().playOpenedLesson();
    // The lesson's current word, shown in the word panels.
    if (window || panels.fills(StudyMode::WordBrowse) || panels.fills(StudyMode::SentenceFillIn)) {
        main.words().GetWord();
        main.words().SetWordButtons();
    }
    if (!window)
        return;
    main.chrome().SetModeIconPos();

    // Sentence numbers of the full text, or its speaker icons.
    Form2 &menus = main.form2();
    LessonRows &r = rows();
    if (menus.ShowIndex && menus.ShowIndex->isEnabled()) {
        const bool numbers = menus.ShowIndex->text() == u"隐藏句子序号";
        for (int i = 1; i <= main.AllSenCount; ++i) {
            r.SenNumLabel(i).setVisible(numbers);
            r.AllVoiceImage(i).setVisible(!numbers);
        }
    }

    main.chrome().RegLabel = QStringLiteral("更多");
    QLabel &link = main.chrome().mouse().RegLabel();
    link.setText(main.chrome().RegLabel);
    link.setAccessibleName(link.text());
    main.video().SetNoteVideo();

    const bool notebook = BookKinds::isNotebook(main.CurrentBook);
    const QString noteCaption = notebook ? QStringLiteral("将当前句从笔记本中删除") : QStringLiteral("将当前句导入笔记本");
    if (menus.ToNote)
        menus.ToNote->setText(noteCaption);
    if (menus.SelectNote)
        menus.SelectNote->setVisible(!notebook);
    if (menus.WordSetNote)
        menus.WordSetNote->setText(noteCaption);
    menus.irk(0).setVisible(notebook);
    const bool selfBuilt = BookKinds::isSelfBuilt(main.CurrentBook);
    for (int n : {7, 10, 12, 13})
        menus.ytm(n).setEnabled(selfBuilt);

    main.LastWordCount = std::max(main.LastWordCount, AllWordCount);
    main.LastSenCount = std::max(main.LastSenCount, main.AllSenCount);
    main.Timer25(5).setEnabled(true);
    if (main.mode() == StudyMode::WordOrderDictation)
        playback.loop().Timer18.setEnabled(true);

    if (main.fulltext().om == 1 && r.AllWordTextLabel.exists(1)) {
        const RowLabel &first = r.AllWordTextLabel(1);
        RowLabel &voice = r.AllVoiceImage(1);
        const double k = main.DpiRatio;
        voice.move(voice.x(), first.y() + first.height() / 2 - voice.height() / 2 - main.tw(15 * k));
        r.HornImage(1).move(r.HornImage(1).x(), voice.y() - main.tw(30 * k));
        r.SenNumLabel(1).move(r.SenNumLabel(0).x() - main.tw(75 * k), voice.y() - main.tw(15 * k));
    }

    main.words().LoadWordList();
    main.words().ListMode();

    // Word browse starts on the sentence's first word, the sentence played once.
    if (main.mode() == StudyMode::WordBrowse) {
        main.words().SpellBoxNewWord();
        menus.SetFoc();
        playback.CloseTimer();
        main.NoteReadSen = false;
        playback.VoicePause();
        playback.loop().Timer19.setEnabled(true);
    }
}

bool LessonOpener::windowLaidOut() const
{
    // The window takes its stored state and is laid out again; the mini window keeps its
    // own, except for the notebook.
    return main.mode() != StudyMode::MiniWindow || BookKinds::isNotebook(main.CurrentBook);
}

void LessonOpener::windowSetUp()
{
    StudyPanels &panels = main.lesson().panels();
    if (panels.fillsWindow()) {
        Video &video = main.video();
        WindowChrome &chrome = main.chrome();
        const bool videoLesson = LessonMedia::isVideoLesson(main.CurrentBook, main.LessonIndex, video.MovieName);
        video.VideoSizeIndex = videoLesson ? video.CurrentVideoSize : 1;
        // The window takes its stored state and is laid out once; the mini window keeps
        // its own, except for the notebook, which follows its note's source book.
        if (windowLaidOut())
            chrome.applyWindowsMode();
        if (main.form4Loaded()) {
            MenuArray &size = main.form4().VideoSize;
            if (video.VideoSizeIndex == 1) {
                size(1).setEnabled(false);
                size(0).setEnabled(true);
            } else if (video.VideoSizeIndex == 4) {
                size(0).setEnabled(false);
                size(1).setEnabled(true);
            }
        }
        const bool notebook = BookKinds::isNotebook(main.CurrentBook);
        if (!notebook) {
            video.SetVideoTreeView();
        } else {
            video.SetNoteTreeView();
        }
        chrome.SetOptionPicture();
        video.SetMovieSize();
        const QAction *fullScreen = main.form2().AllScreen;
        if (main.mode() == StudyMode::VideoPlay && fullScreen && fullScreen->text() == u"退出全屏") {
            video.AllScr();
            video.xdp();
        }
        video.SetMovieSize();
        if (notebook)
            video.SetNoteTreeView();
        // The first run's extra study time, with the flat book list only.
        if (main.TreeStyle == 0 && main.StartCount == 1)
            main.Timer25(30).setEnabled(true);
        main.Timer25(23).setEnabled(true);
    }
    // The ordering panel's result box under its help line.
    if (panels.fills(StudyMode::Ordering)) {
        QLabel &help = main.Label1(120);
        main.Picture7(55).move(main.Picture7(55).x(), help.y() + help.height() + main.tw(135));
    }
    if (panels.fills(StudyMode::ListeningRecall))
        main.exercises().ClickText();
}

void LessonOpener::layOutPicturePage()
{
    if (!isPictureBook())
        return;
    int k = 0;
    const int count = main.BasicLabel.count();
    for (int i = 1; i <= count; ++i) {
        for (const QString &segment : SentenceSegments::of(RecordFields::field(main.BasicLabel.record(i), SentenceRecord::English))) {
            ++k;
            pictureRegion(k, segment);
        }
        ++k; // the sentence's closing label has no region
    }
    picturePage();
}

void LessonOpener::picturePage()
{
    LessonRows &r = rows();
    const bool picture = isPictureBook();
    if (picture) {
        for (int k = 1; k < LessonRows::elements(r.AllWordTextLabel); ++k) {
            if (RowLabel *region = r.PictureClickLabel.at(k))
                region->hide();
            if (RowLine *line = r.PictureClickLine.at(k))
                line->hide();
        }
        for (int k = 1; k <= AllWordCount; ++k) {
            const QString caption = r.AllWordTextLabel(k).caption();
            const QChar first = caption.isEmpty() ? QChar() : caption.at(0).toLower();
            r.PictureClickLabel(k).setVisible(first >= u'a' && first <= u'z');
        }
    }

    // The current sentence's words underlined in the full text.
    int ends = 0;
    int e = 0;
    for (int k = 1; k <= AllWordCount; ++k) {
        if (r.AllWordTextLabel(k).caption().startsWith(u'#') && ++ends == main.f) {
            e = k;
            break;
        }
    }
    if (e > 0) {
        main.fulltext().UnderlineTo = e - 1;
        main.fulltext().UnderlineFrom = 1;
        for (int j = e - 1; j >= 1; --j) {
            main.fulltext().UnderlineFrom = j;
            main.fulltext().showWordLine(j, true);
            if (picture && !r.PictureClickLabel(j).isHidden())
                r.PictureClickLine(j).show();
            if (r.AllWordTextLabel(j).caption().startsWith(u'#'))
                break;
        }
    }

    if (picture) {
        // A lesson without its page shows no page, never the page of the lesson before.
        const QPixmap page = main.reference().pagePicture();
        QLabel *picture = main.lesson().panels().Picture2;
        picture->setPixmap(page);
        if (page.isNull())
            picture->setText(QStringLiteral("本课没有点读图片"));
        main.reference().vdm();
        main.reference().cvl();
        // The Chinese tip was placed under a sentence of the page drawn before (another
        // lesson, the zoom step before): it goes with that page.
        main.Picture7(97).hide();
    } else {
        main.reference().clearPicturePage();
    }
}

void LessonOpener::raiseUnderlines()
{
    // Above the word labels they underline, once the whole lesson is made (the stack is
    // raised at the end of the opening).
    LessonRows &r = rows();
    for (int k = 1; k <= AllWordCount; ++k)
        if (RowLine *line = r.AllWordLine.at(k))
            m_fullTextStack.push_back(line);
}

void LessonOpener::raiseFullTextStack()
{
    // Nothing in the opening between the rows and here raises a child of the full text, so
    // raising the whole stack here gives the order that raising each part in its step gave:
    // the rows, then the layer of the underlines and markers. Children made meanwhile (they
    // come on top) go between the rows and that layer.
    QWidget *overlay = rows().FullTextOverlay;
    const QObjectList &children = main.lesson().panels().AllWordMainPicture->children();
    std::vector<QWidget *> content(m_fullTextStack.begin(), m_fullTextStack.begin() + qsizetype(m_rowsInStack));
    if (children.size() > m_fullTextChildren) {
        const QSet<QWidget *> stacked(content.begin(), content.end());
        for (qsizetype i = m_fullTextChildren; i < children.size(); ++i)
            if (auto *widget = qobject_cast<QWidget *>(children.at(i)); widget && widget != overlay && !stacked.contains(widget))
                content.push_back(widget);
    }
    content.push_back(overlay);
    StackingOrder::raiseInOrder(content);
    StackingOrder::raiseInOrder({m_fullTextStack.begin() + qsizetype(m_rowsInStack), m_fullTextStack.end()});
    m_fullTextStack.clear();
}

void LessonOpener::recountDictation()
{
    WriteCountLabel = 0;
    WriteTotal = 0;
    for (int i = 1; i <= main.SenCountLabel; ++i) {
        const QString stored = RecordFields::field(main.BasicLabel.record(i), SentenceRecord::DictationScore);
        if (stored.isEmpty())
            continue;
        ++WriteCountLabel;
        WriteTotal += NumberText::valInt(stored);
    }
    dictationAverage();
    dictationStrip();
}

void LessonOpener::dictationAverage()
{
    main.Label1(316).setText(QStringLiteral("0"));
    if (WriteCountLabel != 0) {
        main.Label1(306).setText(LessonCounters::averageDigits(WriteTotal, WriteCountLabel));
        main.Label1(316).setText(LessonCounters::average(WriteTotal, WriteCountLabel));
    }
    main.Label1(307).setText(QString::number(WriteTotal));
}

void LessonOpener::choicePool()
{
    const QString &book = main.CurrentBook;
    const auto fileOf = [&book](int n) { return LessonFile::location(book, n).path(); };
    const auto exists = [&fileOf](int n) {
        const QString path = fileOf(n);
        return !path.isEmpty() && QFileInfo(path).isFile();
    };
    const QList<int> lessons =
        ChoicePool::pooledLessons(main.LessonIndex, main.lesson().BookLessonCountLabel, exists);
    QStringList texts;
    for (int n : lessons)
        texts.append(LessonFile::read(fileOf(n)));
    QStringList shown;
    for (int i = 1; i <= 3; ++i)
        shown.append(rows().ChineseTextLabel.exists(i) ? rows().ChineseTextLabel(i).caption() : QString());
    List5 = ChoicePool::build(texts, shown);
}

void LessonOpener::orderRestore()
{
    const QString order = main.Slots.TM(Slot::SentenceOrder);
    FullText &text = main.fulltext();
    // The difficulty orders build their rows first; a code of no order leaves om.
    if (order == u"6" || order == u"7")
        text.ListOrder();
    if (const std::optional<int> om = SentenceOrder::orderOfCode(order))
        text.om = *om;
    // The window's layout of this opening (windowSetUp) has laid the text out in lesson order.
    text.LessonShowOrder(windowLaidOut() ? FullText::LessonLayout::JustLaidOut : FullText::LessonLayout::LayOutFirst);
    bool numeric = false;
    const double index = order.trimmed().toDouble(&numeric);
    if (numeric) {
        if (QAction *item = main.form2().LessonOrder.at(int(std::lround(index))))
            item->setChecked(true);
    }
    main.words().SetCurrentNext();
}

void LessonOpener::finalTouches()
{
    StudyPanels &panels = main.lesson().panels();
    if (panels.fillsWindow()) {
        // The role-name list of the data window's tools starts empty with every lesson.
        if (main.form4Loaded() && main.form4().Text1_5)
            main.form4().Text1_5->clear();
        LessonRows &r = rows();
        for (int i = 1; i < LessonRows::elements(r.AllWordTextLabel); ++i)
            if (RowLabel *shape = r.WordShape.at(i))
                m_fullTextStack.push_back(shape);
        raiseFullTextStack();
        const bool article = main.fulltext().isArticleBook();
        main.form2().KeySenMode(0).setEnabled(!(article && main.fulltext().AllChineseCheck == u"0"));
    }
    // The notices of a lesson without new words stand in the word tests' panels once these
    // are made.
    for (int n : {99, 100})
        if (panels.fillsPicture7(n))
            main.Picture7(n).hide();
    if (!main.lesson().LessonData.contains(NewWordMark)) {
        // No new word: the word exercises have nothing to go through.
        for (int icon : {62, 34})
            if (fillsIconImage(icon))
                IconImage(icon).hide();
        for (int n : {330, 262})
            if (panels.fillsLabel1(n))
                main.Label1(n).hide();
        for (int n : {322, 303})
            if (panels.fillsLabel1(n))
                main.Label1(n).setText(QStringLiteral("[第1遍]"));
        for (int n : {82, 75})
            if (panels.fillsPicture7(n))
                main.Picture7(n).hide();
        for (int n : {99, 100})
            if (panels.fillsPicture7(n))
                main.Picture7(n).show();
    }
}
