// The download list of a lesson's missing sounds.
#include "tools/download_list.h"

#include "platform/number_text.h"
#include "platform/program_folder.h"
#include "tools/record_tools.h"

#include <QDir>
#include <QSet>
#include <QStringView>

namespace DownloadList {

// Each "$" closes the piece that began after the previous separator, so "*cat$big$cat$" with
// lesson 3 and neither sound in the store gives "|3.mp3|cat.wav|big.wav|".
List build(const QString &lessonText, int lessonIndex, const std::function<bool(const QString &)> &hasSound)
{
    List list;
    list.text = u'|' + NumberText::str(lessonIndex) + QStringLiteral(".mp3|");
    // The set holds views into lessonText, which outlives it, so repeated words are compared
    // without a copy.
    QSet<QStringView> listed;
    qsizetype from = 0; // the opening "*" stands for the first separator
    for (;;) {
        const qsizetype next = lessonText.indexOf(u'$', from + 1);
        if (next < 0)
            break;
        const QStringView piece = QStringView(lessonText).mid(from + 1, next - from - 1);
        from = next;
        if (!RecordTools::startsWithLetter(piece) || listed.contains(piece))
            continue;
        // Entered before the name check, so an unusable word is reported once too. Letter case
        // counts here: "Cat" and "cat" are two words.
        listed.insert(piece);
        const QString word = piece.toString();
        // "|" separates the list's names: a word holding one cannot be named in it.
        if (!ProgramFolder::isSafeComponent(word) || word.contains(u'|')) {
            list.unnamed.append(word);
            continue;
        }
        if (!hasSound(word))
            list.text += word + QStringLiteral(".wav|");
    }
    return list;
}

bool Store::has(const QString &word)
{
    const QString letter = word.left(1);
    if (!ProgramFolder::isSafeComponent(letter))
        return false;
    // The folded key lets "Apple" and "apple" share one folder listing.
    const QString key = letter.toCaseFolded();
    auto folder = m_folders.find(key);
    if (folder == m_folders.end()) {
        QSet<QString> names;
        const ResolvedPath dir = ProgramPath(u"\\Word").add(letter).find();
        if (dir.ok())
            for (const QString &name : QDir(dir.path).entryList(QDir::Files))
                names.insert(name.toCaseFolded());
        // An empty set is stored even when the folder was not found, so a sound added later goes
        // unseen by this Store.
        folder = m_folders.insert(key, names);
    }
    return folder->contains((word + QStringLiteral(".wav")).toCaseFolded());
}

} // namespace DownloadList
