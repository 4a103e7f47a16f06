// Form21: the sentence strip of a double-clicked word and the replay of that sentence
// from its lesson's sound, on a player of the window's own.
#include "words/word_progress_window.h"

#include "app/form1.h"
#include "data/lesson_file.h"
#include "lesson/lesson_media.h"
#include "library/download_ids_table.h"
#include "platform/gst_engine.h"
#include "playback/playback.h"
#include "video/video.h"
#include "words/words.h"

#include <QFileInfo>
#include <QLabel>
#include <QListWidget>

namespace {

// Highest index of a word label. SenWordLabel holds one more entry, the template at index 0, and a
// sentence's words beyond the 200th are not shown.
constexpr int StripWords = 200;

// The x just past the widget, so a label moved there touches its neighbour without overlap: x 40
// and width 30 give 70. QRect::right() would give 69.
int right(const QWidget *w)
{
    return w->x() + w->width();
}

int bottom(const QWidget *w)
{
    return w->y() + w->height();
}

void setForeColor(QLabel *label, const QColor &colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

} // namespace

// Builds the strip once, hidden; LoadWordLabel later only refills and moves these labels. They are
// children of Picture4, so Qt deletes them with it. Positions and fonts are scaled here by hand,
// because nothing in the strip is registered with m_setup.
void Form21::makeStrip()
{
    Picture4 = new QWidget(this);
    Picture4->setObjectName(QStringLiteral("Picture4"));
    Picture4->setAutoFillBackground(true);
    Picture4->setGeometry(0, px(2625), px(11955), px(915));
    Picture4->hide();

    auto *model = new QLabel(Picture4);
    QFont english(QStringLiteral("Times New Roman"));
    english.setPointSizeF(14.25 * m_setup.r());
    model->setFont(english);
    model->setAttribute(Qt::WA_TranslucentBackground);
    model->hide();
    // The template stands 45 twips down (30 right without YaHei); the first word follows it.
    model->move(main.WinOrder == 0 ? px(30) : 0, main.WinOrder == 0 ? px(45) : 0);
    // With no width or height the template's right and bottom edges are its own corner, so the
    // first word, placed at right(SenWordLabel[0]), starts exactly there.
    model->resize(0, 0);
    SenWordLabel << model;
    for (int i = 1; i <= StripWords; ++i) {
        auto *word = new QLabel(Picture4);
        word->setFont(model->font());
        word->setAttribute(Qt::WA_TranslucentBackground);
        word->hide();
        SenWordLabel << word;
    }
    Label7 = new QLabel(Picture4);
    QFont chinese(main.WinOrder == 1 ? QStringLiteral("微软雅黑") : QStringLiteral("新宋体"));
    chinese.setPointSizeF(10.5 * m_setup.r());
    Label7->setFont(chinese);
    Label7->setAttribute(Qt::WA_TranslucentBackground);
    Label7->move(model->x() + (main.WinOrder == 1 ? px(45) : 0), 0);
}

// Turns WordBookCode into WordBookName, so the code must be set just before the call, as
// List_DblClick and removeClick do. An empty name then makes lessonFile return nothing.
void Form21::WordToBook()
{
    const LibraryState &s = main.library;
    WordBookName = DownloadIds::titleOf(WordBookCode, {s.NewBook1, s.NewBook2, s.NewBook3, s.NewBook4, s.NewBook5});
}

// Lays out Sentence as a row of labels with the Chinese text beneath, then sizes Picture4 around
// them. Sentence and ListWord must be set first.
void Form21::LoadWordLabel()
{
    const QLabel *model = SenWordLabel[0];
    // All labels are reset, not just those needed now, since an earlier and longer sentence may
    // have left words visible, one of them blue.
    for (int i = 1; i <= StripWords; ++i) {
        QLabel *label = SenWordLabel[i];
        label->hide();
        label->setPalette(model->palette());
        label->setFont(model->font());
        label->setCursor(Qt::ArrowCursor);
    }
    const int limit = width() - px(60); // W
    const QStringList words = WordProgressRules::stripWords(Sentence.english);
    const int n = std::min<int>(int(words.size()), StripWords);
    for (int i = 1; i <= n; ++i) {
        QLabel *label = SenWordLabel[i];
        const QLabel *before = SenWordLabel[i - 1];
        const QString &text = words[i - 1];
        label->setText(text);
        label->setAccessibleName(text);
        label->adjustSize();
        label->move(right(before), before->y());
        // A word is first put after its neighbour and moved down only if it then passes the limit.
        // Words not ending in a small letter, such as a lone comma, stay on the line even past the
        // limit. The first word never wraps.
        if (i > 1 && WordProgressRules::mayWrap(text) && right(label) > limit)
            label->move(SenWordLabel[1]->x(), bottom(before));
        // An empty token gives a null QChar, which is outside a to z and so gets the arrow cursor.
        const QChar first = text.isEmpty() ? QChar() : text.at(0).toLower();
        label->setCursor(first >= u'a' && first <= u'z' ? Qt::PointingHandCursor : Qt::ArrowCursor);
        label->raise();
        label->show();
    }
    // The first label showing the surface of the word's first token turns blue.
    const QString surface = WordProgressRules::surfaceOf(Sentence.english, ListWord);
    for (int i = 1; i <= n && !surface.isEmpty(); ++i) {
        if (SenWordLabel[i]->text() == surface) {
            setForeColor(SenWordLabel[i], QColor(0, 0, 255));
            break;
        }
    }
    // With no words both pointers fall back to the template at index 0, and oneLine is false
    // because of the n >= 1 test.
    const QLabel *first = SenWordLabel[std::min(1, n)];
    const QLabel *last = SenWordLabel[n];
    const bool oneLine = n >= 1 && last->y() == first->y();
    // A single line gets a strip just wide enough for its words plus a margin; several lines take
    // the full limit.
    int stripWidth = oneLine && last->x() - first->x() < limit ? right(last) + px(300) : limit;
    Label7->setText(Sentence.chinese);
    Label7->setAccessibleName(Sentence.chinese);
    Label7->adjustSize();
    int stripHeight = 0;
    if (main.WinOrder == 1) {
        Label7->move(Label7->x(), bottom(last));
        stripHeight = bottom(Label7) + px(60);
    } else {
        Label7->move(Label7->x(), bottom(last) + px(60));
        stripHeight = bottom(Label7) + px(90);
    }
    if (oneLine && right(Label7) > right(last) && right(Label7) > stripWidth)
        stripWidth = right(Label7);
    Picture4->resize(stripWidth, stripHeight);
}

// Works on the place that the first click of the double click left in Text7 and Text8 through
// studyClick, and on the ListWord that List_MouseUp set. Every early return leaves Sentence and
// the strip as they were.
void Form21::List_DblClick(QListWidget *list)
{
    main.playback().WordSoundStop();
    const QListWidgetItem *item = list->currentItem();
    const QString word = item ? wordOfItem(list, item->text()) : QString();
    WordBookCode = Text7;
    WordToBook();
    const WordProgressRules::Place place = WordProgressRules::placeOf(Text7 + u'\\' + Text8);
    // An unknown book, a lesson that is no number or a file that does not load: nothing
    // is searched, shown or played.
    const auto file = WordProgressRules::lessonFile(WordBookName, place);
    if (!file || Text7.isEmpty())
        return;
    const QString path = file->find().path;
    bool read = false;
    const QString text = path.isEmpty() ? QString() : LessonFile::read(path, &read);
    if (!read)
        return;
    RichTextBox1 = text;
    const auto sentence = WordProgressRules::sentenceOf(RichTextBox1, word);
    if (!sentence)
        return;
    Sentence = *sentence;
    LoadWordLabel();
    Picture4->show();
    Picture4->raise();
    // Playback starts in Timer2_Timer, which reads Sentence and WordBookName, so both must be
    // settled before the timer is enabled.
    Timer2.setEnabled(true);
}

// Ends any earlier replay first and clears ReplayPath, so a return before the new file is found
// leaves no old path behind.
void Form21::Timer2_Timer()
{
    if (m_player)
        m_player->close();
    ReplayPath.clear();
    const WordProgressRules::Place place = WordProgressRules::placeOf(Text7 + u'\\' + Text8);
    if (WordBookName.isEmpty() || place.lesson < 1)
        return;
    const LessonMedia::Media media = LessonMedia::mediaOf(WordBookName, place.lesson, main.video().MovieName);
    if (media.fileName.isEmpty())
        return;
    const QString path = LessonMedia::location(WordBookName, media.fileName).path();
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    // The player is made at the first replay and reused afterwards; until then m_player is null,
    // which List_MouseUp checks for.
    if (!m_player)
        m_player = std::make_unique<GstEngine>();
    ReplayPath = path;
    ReplayFrom = WordProgressRules::milliseconds(Sentence.start);
    ReplayTo = WordProgressRules::milliseconds(Sentence.end);
    if (!m_player->open(path))
        return;
    // The range is given after the file is open and before play, so playing begins at the sentence
    // and not at the start of the file.
    m_player->setPosition(double(ReplayFrom));
    m_player->setEndHint(double(ReplayTo));
    m_player->play();
}
