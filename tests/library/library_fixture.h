// A temporary program folder copied from a fixture of tests/fixtures/library/, with a
// library state and a tree model over it.
#pragma once

#include "library/book_catalogue.h"
#include "library/book_tree_model.h"
#include "platform/program_folder.h"
#include "platform/text_codec.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace LibraryFixture {

inline bool copyTree(const QString &from, const QString &to)
{
    QDirIterator it(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(source);
        if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !QFile::copy(source, target))
            return false;
    }
    return true;
}

inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
}

} // namespace LibraryFixture

// The program folder is a copy of the fixture `folder` ("small", "full") or empty ("").
class BookTreeTest : public ::testing::Test
{
protected:
    void useFixture(const QString &folder)
    {
        ASSERT_TRUE(m_tmp.isValid());
        if (!folder.isEmpty()) {
            ASSERT_TRUE(LibraryFixture::copyTree(
                QStringLiteral(QUORLEN_FIXTURES "/library/") + folder, m_tmp.path()));
        }
        ProgramFolder::setRoot(m_tmp.path());
    }
    void SetUp() override { useFixture(QString()); }
    void TearDown() override { ProgramFolder::setRoot(QString()); }

    QString root() const { return m_tmp.path(); }

    // A book list in code page 936, as the program writes them.
    void writeBookList(const QString &book, const QString &text)
    {
        LibraryFixture::writeFile(root() + QStringLiteral("/SETTING/BookList/") + book
                                      + QStringLiteral(".dat"),
                                  TextCodec::encodeCp936(text));
    }
    void writeCatalogue(const QString &text)
    {
        LibraryFixture::writeFile(root() + QStringLiteral("/SETTING/BookCatalog.dat"),
                                  "\xEF\xBB\xBF" + text.toUtf8());
    }

    // "^t1^t2^...^" with `count` titles "<stem>1" ...
    static QString titles(const QString &stem, int count)
    {
        QString text = QStringLiteral("^");
        for (int i = 1; i <= count; ++i)
            text += stem + QString::number(i) + QLatin1Char('^');
        return text;
    }

    QStringList build()
    {
        bool read = false;
        const QStringList faulty = dmn(tree, &read);
        EXPECT_TRUE(read);
        return faulty;
    }

    // The captions of nodes first to last.
    QStringList texts(int first, int last) const
    {
        QStringList list;
        for (int n = first; n <= last; ++n)
            list << tree.text(n);
        return list;
    }

    QTemporaryDir m_tmp;
    LibraryState state;
    BookTreeModel tree{state};
};
