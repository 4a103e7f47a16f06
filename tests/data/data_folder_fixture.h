// A temporary program folder for tests of the study-data files, with helpers that write
// and read files in it as the program's files are stored.
#pragma once

#include "data/record_fields.h"
#include "platform/program_folder.h"
#include "platform/text_codec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

// Failure messages show texts as text.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

class DataFolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_tmp.isValid());
        ProgramFolder::setRoot(m_tmp.path());
    }
    void TearDown() override { ProgramFolder::setRoot(QString()); }

    QString root() const { return m_tmp.path(); }
    // An absolute path from a path relative to the program folder ("setting/studylist/A.dat").
    QString at(const QString &relative) const { return m_tmp.path() + QLatin1Char('/') + relative; }

    void writeBytes(const QString &relative, const QByteArray &bytes) const
    {
        const QString path = at(relative);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    // Plain text in code page 936, as the program's plain-text files are stored.
    void writeCp936(const QString &relative, const QString &text) const
    {
        writeBytes(relative, TextCodec::encodeCp936(text));
    }
    QByteArray readBytes(const QString &relative) const
    {
        QFile file(at(relative));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QTemporaryDir m_tmp;
};

// Fixture files under tests/fixtures/.
inline QByteArray fixtureBytes(const char *relative)
{
    QFile file(QStringLiteral(QUORLEN_FIXTURES "/") + QString::fromUtf8(relative));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Test text written as UTF-8 literals.
inline QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

// Every "#"-field of a record, in order.
inline QStringList fieldsOf(const QString &record)
{
    QStringList list;
    for (int k = 1; k <= RecordFields::fieldCount(record); ++k)
        list << RecordFields::field(record, k);
    return list;
}
