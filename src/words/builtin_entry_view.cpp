// Words: FindDic, the built-in dictionary entry of CurrentDic in word browse's RichTextBox5,
// and hts, its renderer on the box.
#include "words/words.h"

#include "app/form1.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "platform/file_io.h"
#include "platform/program_folder.h"
#include "platform/rich_text_box.h"
#include "words/builtin_entry.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>

#include <vector>

namespace {

RichTextBox *entryBox(Form1 &main)
{
    return qobject_cast<RichTextBox *>(main.lesson().panels().control(StudyMode::WordBrowse, QStringLiteral("RichTextBox5")));
}

// Line breaks as single line feeds, the form the renderer counts.
QString withLineFeeds(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

// The entry file \Dic\<first character>\<word>.txt, as the word spells both; empty when the
// word cannot name a file there.
QString entryFile(const QString &word)
{
    if (word.isEmpty())
        return {};
    return ProgramPath(u"\\Dic").add(word.left(1)).add(word, u".txt").path();
}

// The rendered entry put into the box: its text, then each run's look and the bullets.
void show(RichTextBox &box, const BuiltinEntry::Rendered &entry)
{
    box.setText(entry.text);
    // The box ends its paragraphs with "\r\n": a position moves on by one per line feed
    // before it.
    std::vector<int> shift(size_t(entry.text.size()) + 1, 0);
    std::vector<int> paragraphStart{0};
    for (qsizetype i = 0; i < entry.text.size(); ++i) {
        shift[size_t(i) + 1] = shift[size_t(i)] + (entry.text.at(i) == u'\n' ? 1 : 0);
        if (entry.text.at(i) == u'\n')
            paragraphStart.push_back(int(i) + 1 + shift[size_t(i) + 1]);
    }
    const auto at = [&](int p) { return p + shift[size_t(p)]; };
    for (const BuiltinEntry::Run &run : entry.runs) {
        const BuiltinEntry::Style &style = entry.styles.at(run.style);
        box.setSelStart(at(run.start));
        box.setSelLength(at(run.start + run.length) - at(run.start));
        if (!style.font.isEmpty())
            box.setSelFontName(style.font);
        box.setSelFontSize(style.size);
        box.setSelBold(style.bold);
        box.setSelItalic(style.italic);
        box.setSelColor(QColor(QRgb(style.color)));
    }
    for (int paragraph : entry.bulletParagraphs) {
        if (paragraph < int(paragraphStart.size())) {
            box.setSelStart(paragraphStart[size_t(paragraph)]);
            box.setSelLength(0);
            box.setSelBullet(true);
        }
    }
}

// The fallback card's item at its first occurrence in the box's text: `format` applied to it.
template <typename Format>
void formatFirst(RichTextBox &box, const QString &item, Format format)
{
    if (item.isEmpty())
        return;
    const qsizetype at = box.text().indexOf(item);
    if (at < 0)
        return;
    box.setSelStart(int(at));
    box.setSelLength(int(item.size()));
    format();
}

} // namespace

void Words::FindDic()
{
    RichTextBox *box = entryBox(m_main);
    QWidget &strip = m_main.Picture7(62);
    if (!box)
        return;
    box->hide();
    strip.hide();
    RichTextBox5Visible = false;
    box->setFont(QFont(QStringLiteral("宋体"), 9 * m_main.DpiRatio));

    const QString file = entryFile(CurrentDic);
    if (!file.isEmpty() && QFileInfo(file).isFile()) {
        box->setText(BuiltinEntry::cut(withLineFeeds(FileIo::readText(file)), CurrentDic));
        hts();
    } else {
        // The word, phonetic and meaning already on screen.
        const QString word = m_main.Label1(142).text();
        const QString phonetic = m_main.Label1(143).text();
        const QString meaning = WordChineseText;
        const QString crlf = QStringLiteral("\r\n");
        box->setText(phonetic.isEmpty() ? crlf + word + crlf + crlf + u' ' + crlf + meaning
                                        : crlf + word + crlf + crlf + u' ' + phonetic + crlf + crlf + meaning);
        formatFirst(*box, word, [box] {
            box->setSelFontName(QStringLiteral("Arial"));
            box->setSelBold(true);
            box->setSelBullet(true);
        });
        formatFirst(*box, phonetic, [box] {
            box->setSelFontName(QStringLiteral("pron"));
            box->setSelColor(QColor(128, 128, 128));
        });
        formatFirst(*box, meaning, [box] {
            box->setSelBold(true);
            box->setSelBullet(true);
        });
    }
    box->setSelStart(0);
    box->ensureCursorVisible();

    // "浏览模式" shows the entry; "点出词义" and "词义选择" keep it filled but hidden.
    if (m_main.form2().WordLate(0).isChecked()) {
        box->show();
        strip.show();
        RichTextBox5Visible = true;
    }
}

void Words::hts()
{
    RichTextBox *box = entryBox(m_main);
    if (!box)
        return;
    show(*box, BuiltinEntry::render(withLineFeeds(box->text()), {m_main.DpiRatio, m_main.WinOrder}));
}
