// Form4's word lists, read whole from the program folder.
#include "data/word_lists.h"

#include "platform/file_io.h"
#include "platform/number_text.h"
#include "platform/program_folder.h"

namespace {

// Takes a path relative to the program folder, with its leading backslash.
QString readWhole(const QString &fixedPath)
{
    return FileIo::readText(ProgramFolder::path(fixedPath));
}

} // namespace

WordLists WordLists::read()
{
    WordLists lists;
    // Files are numbered from 1, the array from 0. This loop must finish before the next one,
    // which takes the five-star list from WordLevel[4].
    for (int n = 1; n <= 5; ++n)
        lists.WordLevel[n - 1] = readWhole(QStringLiteral("\\SETTING\\Level\\") + NumberText::str(n) + QStringLiteral(".dat"));
    for (int n = 1; n <= 7; ++n) {
        lists.WordSort[n - 1] = readWhole(QStringLiteral("\\SETTING\\Level\\S") + NumberText::str(n) + QStringLiteral(".dat"));
        // Index 1 is grade 2. The list is joined on without a separator; if S2.dat gave nothing,
        // the grade consists of the five-star list alone.
        if (n == 2)
            lists.WordSort[1] += lists.WordLevel[4];
    }
    return lists;
}

QString WordLists::dictionaryPath()
{
    // Returns just the path; nothing is read here.
    return ProgramFolder::path(QStringLiteral("\\SETTING\\lib.dll"));
}

QString WordLists::phrases()
{
    return readWhole(QStringLiteral("\\SETTING\\wg.dll"));
}

QString WordLists::strSend()
{
    return readWhole(QStringLiteral("\\DICTSRC.da3"));
}
