// Word levels: the list tests and the tables of names, pictures and messages.
#include "words/level_lookup.h"

#include "data/word_lists.h"
#include "platform/number_text.h"

#include <array>

namespace WordLevels {

namespace {

// Entry n - 1 belongs to level n, so the tables run from one star up although the lists are
// searched from five down.
const std::array<const char16_t *, 5> LongNames = {
    u"一星级低频词", u"二星级低频词", u"三星级中频词", u"四星级高频词", u"五星级高频词",
};
const std::array<const char16_t *, 5> ShortNames = {u"一星", u"二星", u"三星", u"四星", u"五星"};
// These names are also the keys gradeMessage searches by, so each must keep the same index as its
// text in GradeMessages.
const std::array<const char16_t *, 7> GradeNames = {u"初中", u"高中", u"四级", u"六级", u"雅思", u"托福", u"GRE"};
const std::array<const char16_t *, 7> GradeMessages = {
    u"当前单词为初中英语词汇（词汇量1500左右）",
    u"当前单词为高中英语词汇（词汇量3500左右）",
    u"当前单词为大学英语四级词汇（词汇量4500左右）",
    u"当前单词为大学英语六级词汇（词汇量6000左右）",
    u"当前单词为雅思词汇（词汇量7000-8000）",
    u"当前单词为托福词汇（词汇量8000-10000）",
    u"当前单词为GRE(美国研究生入学考试)词汇（词汇量10000以上）",
};

// Guards the n - 1 indexing of the tables and sets; level 0, meaning no level, fails here and
// leads to an empty text.
bool validLevel(int n)
{
    return n >= 1 && n <= 5;
}

bool validGrade(int n)
{
    return n >= 1 && n <= 7;
}

QString bitmap(const char *stem, int n, const char *suffix)
{
    return QStringLiteral("\\Bitmap\\") + QLatin1String(stem) + NumberText::str(n) + QLatin1String(suffix);
}

} // namespace

bool holds(const QString &list, const QString &word)
{
    // The "$" on both sides makes the match a whole entry: "art" is not found in "$start$".
    // Neighbours may share one "$", as in "$a$b$".
    const QString key = u'$' + word + u'$';
    return list.contains(key, Qt::CaseInsensitive);
}

int level(const WordLists &lists, const QString &word)
{
    // Each miss scans a whole list text, so a word without a level costs five scans; FoldedLists
    // avoids this for bulk use.
    for (int n = 5; n >= 1; --n)
        if (holds(lists.WordLevel[n - 1], word))
            return n;
    return 0;
}

int grade(const WordLists &lists, const QString &word)
{
    for (int n = 1; n <= 7; ++n)
        if (holds(lists.WordSort[n - 1], word))
            return n;
    return 0;
}

namespace {

// The entries of a list text: the pieces between two of its "$", case-folded. The text
// before the first "$" and after the last one is no entry, as holds() finds none there.
QSet<QString> foldedEntries(const QString &list)
{
    QSet<QString> entries;
    // The pieces are views into list, so each kept entry is turned into a string of its own and
    // the set can outlive the text.
    const QList<QStringView> pieces = QStringView(list).split(u'$');
    // "$a$b$" splits into "", "a", "b", "", and the bounds keep the middle two. A text without "$"
    // is a single piece and gives no entries.
    for (qsizetype i = 1; i + 1 < pieces.size(); ++i)
        if (!pieces[i].isEmpty())
            entries.insert(pieces[i].toString().toCaseFolded());
    return entries;
}

} // namespace

// The sets are a snapshot: later changes to the lists are not seen until a new object is built. A
// default-constructed one holds nothing, so its level and grade are 0.
FoldedLists::FoldedLists(const WordLists &lists)
{
    for (int n = 0; n < 5; ++n)
        m_level[n] = foldedEntries(lists.WordLevel[n]);
    for (int n = 0; n < 7; ++n)
        m_grade[n] = foldedEntries(lists.WordSort[n]);
}

bool FoldedLists::inLevel(int n, const QString &word) const
{
    // The range test must come first, as it protects the index. Entries are cut at "$" and can't
    // contain one, so a word with "$" is refused outright, whereas holds() would find "a$b" in
    // "$a$b$".
    return validLevel(n) && !word.contains(u'$') && m_level[n - 1].contains(word.toCaseFolded());
}

bool FoldedLists::inGrade(int n, const QString &word) const
{
    return validGrade(n) && !word.contains(u'$') && m_grade[n - 1].contains(word.toCaseFolded());
}

int FoldedLists::level(const QString &word) const
{
    for (int n = 5; n >= 1; --n)
        if (inLevel(n, word))
            return n;
    return 0;
}

int FoldedLists::grade(const QString &word) const
{
    // The lists run from the lowest grade up, so a word in lists 2 and 5 gets 2, the opposite of
    // level(), where the highest wins.
    for (int n = 1; n <= 7; ++n)
        if (inGrade(n, word))
            return n;
    return 0;
}

QString longName(int n)
{
    return validLevel(n) ? QString::fromUtf16(LongNames[n - 1]) : QString();
}

QString shortName(int n)
{
    return validLevel(n) ? QString::fromUtf16(ShortNames[n - 1]) : QString();
}

QString picture(int n)
{
    return validLevel(n) ? bitmap("word", n, ".gif") : QString();
}

QString cuePicture(int n)
{
    return validLevel(n) ? bitmap("wordcue", n, ".bmp") : QString();
}

QString partPicture(int n)
{
    return validLevel(n) ? bitmap("word", n, ".bmp") : QString();
}

QString gradeName(int n)
{
    return validGrade(n) ? QString::fromUtf16(GradeNames[n - 1]) : QString();
}

QString partGradeText(int n)
{
    return validGrade(n) ? u'(' + gradeName(n) + u')' : QString();
}

QString stripGradeText(int levelN, int gradeN)
{
    // Without a grade the result is empty even when there is a level, so no "/" is left standing
    // alone.
    if (!validGrade(gradeN))
        return QString();
    return validLevel(levelN) ? u'/' + gradeName(gradeN) : gradeName(gradeN);
}

QString gradeMessage(const QString &name)
{
    // The match is exact, letter case included: "GRE" is found, but "/GRE" from the strip or
    // "(GRE)" from a phrase part is not, and msl then opens no notice.
    for (int n = 1; n <= 7; ++n)
        if (name == QString::fromUtf16(GradeNames[n - 1]))
            return QString::fromUtf16(GradeMessages[n - 1]);
    return QString();
}

QString starLevelsMessage()
{
    return QStringLiteral("软件根据权威的墨岚英语词典高频词汇和分级方法，科学选取英语常用词汇14000余个，按词频分级排列为五级，"
                          "其中五星级、四星级、三星级高频和中频词（共3000余个）需重点记忆。");
}

} // namespace WordLevels
