// CourseLists: titles and lesson counts of the self-built books.
#include "selfbuilt/course_lists.h"

#include "data/book_list.h"
#include "data/separator_text.h"
#include "data/study_list.h"
#include "platform/program_folder.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace CourseLists {

std::optional<QString> bookTitle(const QString &typedName)
{
    if (typedName.trimmed().isEmpty() || typedName.contains(u'\\') || typedName.contains(QChar(0)))
        return std::nullopt;
    // The title is a folder and file name, a settings value and a key of the lists.
    const QString name = SeparatorText::forRecord(SeparatorText::forSettings(typedName));
    if (name == u"." || name == u"..")
        return std::nullopt;
    return Prefix.toString() + name;
}

std::optional<QString> lessonTitle(const QString &typed)
{
    if (typed.trimmed().isEmpty())
        return std::nullopt;
    return SeparatorText::forRecord(typed);
}

std::optional<QString> withLessonTitle(const QString &bookListText, int n, const QString &title)
{
    // Title n runs from the n-th "^" to the next one.
    if (n < 1 || !bookListText.startsWith(u'^'))
        return std::nullopt;
    qsizetype open = 0;
    for (int i = 1; i < n; ++i) {
        open = bookListText.indexOf(u'^', open + 1);
        if (open < 0)
            return std::nullopt;
    }
    const qsizetype close = bookListText.indexOf(u'^', open + 1);
    if (close < 0)
        return std::nullopt;
    QString text = bookListText;
    text.replace(open + 1, close - open - 1, title);
    return text;
}

CountCheck checkCount(const QString &typed, int openLesson, int titles)
{
    CountCheck check;
    const int low = std::max(1, openLesson);
    const int high = std::min(MaxLessons, titles);
    bool ok = false;
    const int count = typed.trimmed().toInt(&ok);
    if (high < low) {
        check.refusal = QStringLiteral("课本列表中的课程不足，无法设置课程数。");
        return check;
    }
    if (!ok || count < low || count > high) {
        check.refusal = QStringLiteral("课程数必须是%1至%2之间的整数。").arg(low).arg(high);
        return check;
    }
    check.count = count;
    return check;
}

QList<Move> bookMoves(const QString &oldTitle, const QString &newTitle, QString *error)
{
    const struct {
        ProgramPath from, to;
    } places[] = {
        {BookList::location(oldTitle), BookList::location(newTitle)},
        {ProgramPath(u"\\book").add(oldTitle), ProgramPath(u"\\book").add(newTitle)},
        {ProgramPath(u"\\sound").add(oldTitle), ProgramPath(u"\\sound").add(newTitle)},
        {StudyList::location(oldTitle), StudyList::location(newTitle)},
    };
    QList<Move> moves;
    for (const auto &place : places) {
        const ResolvedPath from = place.from.find();
        const ResolvedPath to = place.to.prepare();
        if (!from.ok() || !to.ok()) {
            *error = from.ok() ? to.error : from.error;
            return {};
        }
        if (!QFileInfo::exists(from.path))
            continue;
        if (QFileInfo::exists(to.path)) {
            *error = QStringLiteral("“%1”已存在，无法重命名课本。").arg(QDir::toNativeSeparators(to.path));
            return {};
        }
        moves.append({from.path, to.path});
    }
    return moves;
}

bool moveAll(const QList<Move> &moves, QString *failed, const Renamer &rename)
{
    const Renamer doRename = rename ? rename : [](const QString &from, const QString &to) {
        return QDir().rename(from, to);
    };
    QList<Move> done;
    for (const Move &move : moves) {
        if (!doRename(move.from, move.to)) {
            for (auto it = done.crbegin(); it != done.crend(); ++it)
                doRename(it->to, it->from);
            if (failed)
                *failed = move.from;
            return false;
        }
        done.append(move);
    }
    return true;
}

} // namespace CourseLists
