// The demo word dictionary: its source in assets and the program's lib.dll text.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

struct DictionaryEntry
{
    QString headword;
    QString phonetic;
    QString meaning;
};

class WordDictionary
{
public:
    // Reads the UTF-8 source: one entry a line, "headword | phonetic | meaning"; lines
    // starting with "#" and empty lines are skipped. Headwords must differ also when
    // letter case is ignored, since the program finds them that way.
    bool load(const QString &path, QString *error);

    const QVector<DictionaryEntry> &entries() const { return m_entries; }

    // The headword held for a candidate, compared without regard to letter case, in the
    // dictionary's own spelling.
    std::optional<QString> lookUp(const QString &candidate) const;

    // The head form of a sentence word: the word itself when held, else the first held
    // candidate of the lower-case suffix rules (-ing, -er, -est, -s, -ed), else the word
    // as written. The same rules serve the program's own sentence encoder.
    QString findHeadForm(const QString &word) const;

    // The lib.dll text: "$", then every entry "<headword>[<phonetic>]<meaning>" followed by
    // "$", sorted by headword without regard to letter case; no line breaks.
    QString libText() const;

private:
    QVector<DictionaryEntry> m_entries;
    QHash<QString, int> m_byLowerHeadword;
};
