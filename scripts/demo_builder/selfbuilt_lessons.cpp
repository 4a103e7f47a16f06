// The demo's self-built lessons.
#include "selfbuilt_lessons.h"

#include "platform/file_io.h"
#include "words/word_dictionary.h"

#include <QStringList>

// Turns a line-based UTF-8 text into a book of lessons, and a lesson into the record text of its
// file. Parsing is stateful: a "lesson:" line opens a lesson, and the "sound:" and pair lines
// after it go to the lesson opened last. The first faulty line ends the load with a message, and
// the book then holds what was read before it. The two functions share no state; the lessons
// filled by the first are the input of the second.
bool loadSelfBuiltBook(const QString &path, SelfBuiltBook *book, QString *error)
{
    bool read = false;
    const QStringList lines = QString::fromUtf8(FileIo::readWhole(path, &read)).split(u'\n');
    // Tested before the book is reset, so an unreadable file leaves the caller's book as it was.
    if (!read) {
        *error = path + QStringLiteral(": cannot be read");
        return false;
    }
    *book = {};
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QString line = lines[n].trimmed();
        const QString where = QStringLiteral("%1:%2: ").arg(path).arg(n + 1);
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u"book:")) {
            book->title = line.mid(5).trimmed();
        } else if (line.startsWith(u"lesson:")) {
            bool number = false;
            const int lesson = line.mid(7).trimmed().toInt(&number);
            if (!number || lesson < 1) {
                *error = where + QStringLiteral("a lesson number from 1 is expected");
                return false;
            }
            book->lessons.append(SelfBuiltLesson{lesson, {}, std::nullopt});
        } else if (line.startsWith(u"sound:") && !book->lessons.isEmpty()) {
            const QStringList parts = line.mid(6).simplified().split(u' ');
            if (parts.size() != 3) {
                *error = where + QStringLiteral("sound: <voice> <words per minute> <pitch> is expected");
                return false;
            }
            book->lessons.last().voice = SpokenSentence{QString(), parts[0], parts[1].toInt(), parts[2].toInt()};
        } else {
            const QStringList texts = line.split(u'|');
            // Exactly one "|" is needed, and the English must not be empty; "Hello.|" passes with
            // an empty Chinese text.
            if (book->lessons.isEmpty() || texts.size() != 2 || texts[0].trimmed().isEmpty()) {
                *error = where + QStringLiteral("<English> | <Chinese> after a lesson line is expected");
                return false;
            }
            book->lessons.last().pairs.append({texts[0].trimmed(), texts[1].trimmed()});
        }
    }
    if (book->title.isEmpty() || book->lessons.isEmpty()) {
        *error = path + QStringLiteral(": a book line and a lesson are expected");
        return false;
    }
    return true;
}

QString selfBuiltLessonText(const SelfBuiltLesson &lesson, const WordDictionaryText &dictionary,
                            const WordDictionaryText &phrases)
{
    QString text = QStringLiteral("*");
    // A pair the encoder gives no record for adds nothing. Records a and b give "*a*b*"; no
    // records give "*".
    for (const SentenceEncoder::Texts &pair : lesson.pairs)
        if (const std::optional<QString> record = SentenceEncoder::record(pair, dictionary, phrases))
            text += *record + u'*';
    return text;
}
