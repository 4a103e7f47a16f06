// The rules of a word entry edit.
#include "words/entry_edit_rules.h"

#include "data/record_fields.h"
#include "data/sentence_record.h"
#include "data/separator_text.h"

#include <QStringList>

namespace EntryEditRules {

QString forDictionary(QString text)
{
    text = SeparatorText::forRecord(std::move(text));
    text.replace(u'[', QChar(0xFF3B));
    text.replace(u']', QChar(0xFF3D));
    return text;
}

QString typedMeaning(QString text)
{
    // This runs before the line breaks are replaced, so a break after "；" still leaves a blank:
    // "a；\r\nb" becomes "a； b".
    text.replace(QStringLiteral("； "), QStringLiteral("；"));
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    return forDictionary(std::move(text));
}

QString entryText(const QString &headword, const QString &phonetic, const QString &meaning)
{
    // The card's edit builds both the stored entry it searches for and its replacement here, so
    // the layout must match the dictionary's exactly.
    return headword + u'[' + phonetic + u']' + meaning;
}

QString relinkHeadword(const QString &record, const QString &heading, const QString &headword)
{
    const QString english = RecordFields::field(record, SentenceRecord::English);
    // split keeps empty parts, so joining with "^" later restores the untouched tokens exactly.
    QStringList tokens = english.split(u'^');
    bool changed = false;
    for (QString &token : tokens) {
        // With heading "go" and headword "walk", "went$go$1" becomes "went$walk$1"; a token with
        // fewer than three fields stays as it is.
        QStringList fields = token.split(u'$');
        // The headword field is preceded and followed by "$".
        if (fields.size() >= 3 && fields.at(1) == heading) {
            fields[1] = headword;
            token = fields.join(u'$');
            changed = true;
        }
    }
    if (!changed)
        return record;
    return RecordFields::withField(record, SentenceRecord::English, tokens.join(u'^'));
}

} // namespace EntryEditRules
