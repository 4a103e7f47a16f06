// The grammar course's texts from assets/demo/grammar.txt, checked against the course's
// topic table: one text for every topic name, none for another name.
#pragma once

#include <QString>
#include <QVector>

struct GrammarText
{
    QString name; // the topic name, also the file's base name
    QString text;
};

bool loadGrammarTexts(const QString &path, QVector<GrammarText> *texts, QString *error);
