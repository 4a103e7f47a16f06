// loadGrammarTexts: the grammar course's texts.
#include "grammar_texts.h"

#include "platform/file_io.h"
#include "reference/grammar_topics.h"

#include <QSet>

// Parses first, then checks the whole list against the topic table. Entries are appended without
// clearing *texts, so any already there are checked too, and after a failure the parsed ones
// remain.
bool loadGrammarTexts(const QString &path, QVector<GrammarText> *texts, QString *error)
{
    bool read = false;
    const QString source = QString::fromUtf8(FileIo::readWhole(path, &read));
    if (!read) {
        *error = path + QStringLiteral(": cannot be read");
        return false;
    }
    // Problems are collected rather than returned at once, so a single run reports them all.
    QStringList problems;
    for (const QString &raw : source.split(u'\n')) {
        // Trimming also removes the "\r" of CRLF files, so the "\r\n" added below is not doubled.
        const QString line = raw.trimmed();
        if (line.startsWith(QStringLiteral("== "))) {
            texts->append(GrammarText{line.mid(3).trimmed(), {}});
        } else if (!line.startsWith(u'#') && !line.isEmpty()) {
            if (texts->isEmpty())
                problems << QStringLiteral("%1: text before the first \"== <topic>\" line").arg(path);
            else
                texts->last().text += line + QStringLiteral("\r\n");
        }
    }
    const QStringList names = GrammarTopics::topicNames();
    QSet<QString> seen;
    // A repeated heading made a second entry, which is caught here. Names must match exactly,
    // including case.
    for (const GrammarText &t : *texts) {
        if (!names.contains(t.name))
            problems << QStringLiteral("%1: \"%2\" is no topic of the course").arg(path, t.name);
        if (seen.contains(t.name))
            problems << QStringLiteral("%1: \"%2\" has two texts").arg(path, t.name);
        if (t.text.isEmpty())
            problems << QStringLiteral("%1: \"%2\" has no text").arg(path, t.name);
        seen.insert(t.name);
    }
    for (const QString &name : names)
        if (!seen.contains(name))
            problems << QStringLiteral("%1: no text for the topic \"%2\"").arg(path, name);
    if (!problems.isEmpty()) {
        *error = problems.join(u'\n');
        return false;
    }
    return true;
}
