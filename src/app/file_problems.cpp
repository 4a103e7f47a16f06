// Damaged-file tests and their messages.
#include "app/file_problems.h"

namespace FileProblems {

// Tells damaged file texts from usable ones by their characters and their outer separators, and
// builds the messages that name the files. The functions keep no state and read no files: the
// caller passes in the decoded text.
bool hasBinaryJunk(const QString &text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // U+FFFD is what Qt's UTF-8 decoding puts in place of invalid bytes.
        if ((u < 0x20 && u != u'\t' && u != u'\r' && u != u'\n') || u == 0xFFFD)
            return true;
    }
    return false;
}

bool isDamagedRecordText(const QString &text, QChar separator)
{
    QString body = text;
    while (body.endsWith(u'\n') || body.endsWith(u'\r'))
        body.chop(1);
    if (body.isEmpty())
        return false;
    // A lone "*" passes as an empty record list, being both first and last character.
    return !body.startsWith(separator) || !body.endsWith(separator) || hasBinaryJunk(body);
}

QString catalogueMessage()
{
    return QStringLiteral("找不到课本目录“SETTING\\BookCatalog.dat”，课本列表是空的。");
}

QString settingsMessage()
{
    return QStringLiteral("设置文件“SETTING\\SetFile.dat”不完整或已损坏，缺少的设置使用默认值。");
}

QString lessonMessage(const QString &book, int lesson)
{
    return QStringLiteral("课文文件“Book\\%1\\%2.dat”无法读取，本课暂无句子。").arg(book).arg(lesson);
}

QString studyListMessage(const QString &book)
{
    return QStringLiteral("学习记录“setting\\studylist\\%1.dat”无法读取，本书的学习进度暂不记录。").arg(book);
}

} // namespace FileProblems
