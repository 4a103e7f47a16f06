// The grammar course's chapters and topics, in the order of its tree, and the topic name
// that names a node's text file and is kept in settings field 110.
#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

namespace GrammarTopics {

struct Chapter
{
    QString title;
    QStringList topics;
};

// The 21 chapters with their 198 topics.
const QVector<Chapter> &chapters();

// A node's topic name from its full path ("<chapter>" or "<chapter>\<topic>"): the part
// after the first "\", or the whole path when it holds none.
QString topicName(const QString &fullPath);

// Every distinct topic name in tree order: each chapter, then its topics (a chapter whose
// first topic has its own title counts once).
QStringList topicNames();

// The topic file of a name: "\SETTING\Grammar\<name>.txt".
QString topicFile(const QString &name);

} // namespace GrammarTopics
