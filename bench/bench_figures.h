// Figures shared by the benchmark programs.
#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <cstdio>

#include <algorithm>
#include <vector>

namespace BenchFigures {

// The middle value (the upper one of an even count); 0 for no values.
inline double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The largest value; 0 for no values.
inline double largest(const std::vector<double> &values)
{
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

// Copies the program folder `from` into `to`, leaving out its hidden files; false when a
// file cannot be copied.
inline bool copyFolder(const QString &from, const QString &to)
{
    QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString relative = QDir(from).relativeFilePath(source);
        if (relative.startsWith(QLatin1String(".")))
            continue;
        const QString target = to + u'/' + relative;
        QDir().mkpath(QFileInfo(target).path());
        if (!QFile::copy(source, target))
            return false;
    }
    return true;
}

// The program folder a bench is given (`given`, else $QUORLEN_HOME), as an absolute path;
// empty when it names no program folder.
inline QString programFolder(const QString &given)
{
    const QString folder = given.isEmpty() ? qEnvironmentVariable("QUORLEN_HOME") : given;
    if (folder.isEmpty() || !QFileInfo::exists(folder + QStringLiteral("/SETTING")))
        return QString();
    return QFileInfo(folder).absoluteFilePath();
}

// Copies the program folder `given` (else $QUORLEN_HOME) into `copy`, so a bench never
// changes the folder it measures on. Prints `usage` or the failure and returns false.
inline bool copyProgramFolder(const QString &given, const QTemporaryDir &copy, const char *usage)
{
    const QString folder = programFolder(given);
    if (folder.isEmpty()) {
        std::fprintf(stderr, "usage: %s\n", usage);
        return false;
    }
    if (!copy.isValid() || !copyFolder(folder, copy.path())) {
        std::fprintf(stderr, "cannot copy %s\n", qPrintable(folder));
        return false;
    }
    return true;
}

} // namespace BenchFigures
