// The demo library's sources: one UTF-8 text file per book in assets/demo/books/.
#include "demo_books.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <optional>

namespace {

// Characters that separate the fields, tokens and records of lessons, book lists and
// study lists; these formats have no escape.
constexpr QStringView kSeparators = u"#^*$@~";

// The result is the first match in the order of kSeparators, not of the text: "a*b#c" gives "#".
// An empty result means there is none.
QString separatorIn(const QString &text)
{
    for (QChar c : kSeparators)
        if (text.contains(c))
            return QString(c);
    return {};
}

// Accepts the codes 0x20 to 0x7e, so a tab is refused as well. Empty text passes; readBook() tests
// for that before it calls this.
bool isPlainEnglish(const QString &text)
{
    for (QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return false;
    return true;
}

// Takes the brackets of new words out of the English; false with a problem when they do not
// pair up or enclose nothing.
bool takeNewWords(DemoSentence *s, QString *problem)
{
    QString plain;
    qsizetype open = -1;
    for (QChar c : s->english) {
        if (c == u'[') {
            if (open >= 0) {
                *problem = QStringLiteral("brackets inside brackets");
                return false;
            }
            open = plain.size();
        } else if (c == u']') {
            // Nothing was added to `plain` since the "[" when its size still equals `open`.
            if (open < 0 || open == plain.size()) {
                *problem = open < 0 ? QStringLiteral("\"]\" without \"[\"") : QStringLiteral("empty brackets");
                return false;
            }
            s->newWords.append(DemoNewWord{open, plain.mid(open)});
            open = -1;
        } else {
            plain += c;
        }
    }
    if (open >= 0) {
        *problem = QStringLiteral("\"[\" without \"]\"");
        return false;
    }
    // The English is replaced only when every bracket paired up; after a failure it still has its
    // brackets, while newWords may already hold the earlier pairs.
    s->english = plain;
    return true;
}

// False means only that the file could not be opened. Faults in the content go into `problems` and
// the result is still true, so the caller has to look at the list.
bool readBook(const QString &path, DemoBook *book, QStringList *problems)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *problems << QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    book->sourcePath = path;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    static const QRegularExpression voiceLine(QStringLiteral("^(\\S+)\\s+(\\S+)\\s+(\\d+)\\s+(\\d+)$"));
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        const QString where = QStringLiteral("%1:%2").arg(path).arg(i + 1);
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        // The value after "name:", which may be empty; nullopt when the line is no such directive.
        // The colon must follow the name directly: "lesson : Tea" falls through to the sentence
        // branch and is reported there.
        auto directive = [&line](QStringView name) -> std::optional<QString> {
            if (line.startsWith(name) && line.mid(name.size()).startsWith(u':'))
                return line.mid(name.size() + 1).trimmed();
            return std::nullopt;
        };
        if (const auto title = directive(u"book")) {
            if (!book->title.isEmpty())
                *problems << where + QStringLiteral(": a second book title");
            book->title = *title;
        } else if (const auto voice = directive(u"voice")) {
            // The pattern takes any number of digits, so the upper limit of the pitch is tested
            // apart: 99 passes and 100 is refused.
            const auto m = voiceLine.match(*voice);
            if (!m.hasMatch() || m.captured(4).toInt() > 99) {
                *problems << where + QStringLiteral(": expected \"voice: <code> <voice> <wpm> <pitch 0-99>\"");
                continue;
            }
            book->voices.append(DemoVoice{m.captured(1), m.captured(2), m.captured(3).toInt(), m.captured(4).toInt()});
        } else if (const auto title = directive(u"lesson")) {
            // The lesson stays the current one until the next "lesson:" line, as sentences are
            // added to the last lesson.
            book->lessons.append(DemoLesson{*title, {}});
        } else {
            const QStringList parts = line.split(u'|');
            // A fourth column of " key flash" gives the flags key and flash, thus a key sentence
            // with courseware 1. A fourth column without flags is refused below, while leaving the
            // column out is fine.
            const QStringList flags = parts.size() == 4 ? parts[3].split(u' ', Qt::SkipEmptyParts) : QStringList();
            const bool knownFlags = std::all_of(flags.begin(), flags.end(), [](const QString &f) {
                return f == u"key" || f == u"flash" || f == u"flash-end";
            });
            if ((parts.size() != 3 && parts.size() != 4) || (parts.size() == 4 && (flags.isEmpty() || !knownFlags))) {
                *problems << where + QStringLiteral(": expected \"<speaker> | <English> | <Chinese> [| key] [flash|flash-end]\"");
                continue;
            }
            // last() must not be called on an empty list, so the row is dropped here.
            if (book->lessons.isEmpty()) {
                *problems << where + QStringLiteral(": a sentence before the first lesson");
                continue;
            }
            DemoSentence s{parts[0].trimmed(), parts[1].trimmed(), parts[2].trimmed(), {}, flags.contains(u"key"), where};
            // With both flags on a sentence, "flash-end" wins.
            s.courseware = flags.contains(u"flash-end") ? 2 : flags.contains(u"flash") ? 1 : 0;
            QString problem;
            // This has to come first, as it takes the brackets out of the English that the later
            // tests read. The chain stops at the first problem, so a sentence is reported once at
            // most. The speaker is looked up among the voices read so far, so a "voice:" line must
            // stand above the sentences that use it.
            if (!takeNewWords(&s, &problem))
                *problems << where + QStringLiteral(": ") + problem;
            else if (s.english.isEmpty() || s.chinese.isEmpty())
                *problems << where + QStringLiteral(": empty English or Chinese");
            else if (!isPlainEnglish(s.english))
                *problems << where + QStringLiteral(": the English must be plain ASCII text");
            else if (!separatorIn(s.english + s.chinese).isEmpty())
                *problems << where + QStringLiteral(": \"%1\" cannot stand in a sentence").arg(separatorIn(s.english + s.chinese));
            else if (!book->voice(s.speaker))
                *problems << where + QStringLiteral(": no voice for speaker \"%1\"").arg(s.speaker);
            // Added even with a problem, so its lesson is not reported as having no sentences on
            // top of that.
            book->lessons.last().sentences.append(s);
        }
    }

    if (book->title.isEmpty())
        *problems << path + QStringLiteral(": no \"book:\" line");
    else if (!separatorIn(book->title).isEmpty() || book->title.contains(u'/') || book->title.contains(u'\\'))
        *problems << path + QStringLiteral(": the book title holds a separator or a slash");
    if (book->lessons.isEmpty())
        *problems << path + QStringLiteral(": no lessons");
    // These tests need whole lessons, so they run after the last line.
    for (int a = 0; a < book->lessons.size(); ++a) {
        const QString &title = book->lessons[a].title;
        if (title.isEmpty() || !separatorIn(title).isEmpty())
            *problems << path + QStringLiteral(": lesson %1 has an empty title or one with a separator").arg(a + 1);
        const QVector<DemoSentence> &sentences = book->lessons[a].sentences;
        const auto any = [&sentences](auto test) { return std::any_of(sentences.begin(), sentences.end(), test); };
        if (sentences.isEmpty())
            *problems << path + QStringLiteral(": lesson \"%1\" has no sentences").arg(title);
        else if (!any([](const DemoSentence &s) { return !s.newWords.isEmpty(); }))
            *problems << path + QStringLiteral(": lesson \"%1\" has no new word in [brackets]").arg(title);
        else if (!any([](const DemoSentence &s) { return s.key; }))
            *problems << path + QStringLiteral(": lesson \"%1\" has no key sentence (\"| key\")").arg(title);
        // No title may be found inside another: "Tea" clashes with "Tea Time". Both directions are
        // tried, so two equal titles are reported twice, and an empty title clashes with every
        // other lesson.
        for (int b = 0; b < book->lessons.size(); ++b)
            if (a != b && book->lessons[b].title.contains(title))
                *problems << path + QStringLiteral(": lesson title \"%1\" is part of \"%2\"").arg(title, book->lessons[b].title);
    }
    return true;
}

} // namespace

// The first voice with the code wins when a code is given twice. The pointer leads into `voices`
// and is no longer valid once that list grows or the book is gone.
const DemoVoice *DemoBook::voice(const QString &code) const
{
    for (const DemoVoice &v : voices)
        if (v.code == code)
            return &v;
    return nullptr;
}

bool loadDemoBooks(const QString &folder, QVector<DemoBook> *books, QString *error)
{
    const QDir dir(folder);
    // Sorted by name, so the file names decide the order of the books. A folder that does not
    // exist gives an empty list and is reported as one without book files.
    const QStringList files = dir.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
    QStringList problems;
    if (files.isEmpty())
        problems << folder + QStringLiteral(": no book files");
    for (const QString &name : files) {
        DemoBook book;
        // The result can be ignored because a file that cannot be opened leaves its own entry in
        // `problems`.
        readBook(dir.filePath(name), &book, &problems);
        for (const DemoBook &other : *books)
            if (other.title == book.title)
                problems << book.sourcePath + QStringLiteral(": book \"%1\" is also in %2").arg(book.title, other.sourcePath);
        // Books with problems are added too, so the list is fit for use only when this function
        // returns true. Adding after the loop above keeps a book from being compared with itself.
        books->append(book);
    }
    if (!problems.isEmpty()) {
        *error = problems.join(u'\n');
        return false;
    }
    return true;
}
