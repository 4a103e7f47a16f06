// The score windows' models over a study list: rows by lesson count, cells by attempt,
// the current lesson's record found by its title.
#include "data/record_fields.h"
#include "data/study_list.h"
#include "data/study_list_record.h"
#include "library/book_tree_model.h"
#include "scores/score_table_model.h"

#include <gtest/gtest.h>

namespace {

QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

// A list of the given titles, each with its dictation history.
StudyList listOf(const QList<std::pair<const char *, const char *>> &lessons)
{
    QString text = u8("*");
    for (const auto &[title, history] : lessons)
        text += RecordFields::withField(StudyListRecord::create(u8(title)), StudyListRecord::DictationScores, u8(history))
                + u8("*");
    return StudyList::parse(text);
}

QString cell(const QAbstractItemModel &model, int row, int column, int role = Qt::DisplayRole)
{
    return model.data(model.index(row, column), role).toString();
}

TEST(ScoreTableModel, RowsCellsAndTheCurrentLesson)
{
    // "复习第1课" ends with the title "第1课" and comes first: only the exact title counts.
    const StudyList list = listOf({{"复习第1课", "$010$"}, {"第1课", "$085$100$000$007$050$060$"}, {"第2课", ""}});
    const int current = list.find(u8("第1课"));
    ASSERT_EQ(current, 1);
    ScoreTableModel model(list, u8("遍"));
    model.setTable(StudyListRecord::DictationScores, 3, 2, current);
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.headerData(ScoreTableModel::Title, Qt::Horizontal).toString(), u8("课程名称"));
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), u8("第1遍"));
    EXPECT_EQ(model.headerData(5, Qt::Horizontal).toString(), u8("第5遍"));
    EXPECT_EQ(cell(model, 1, ScoreTableModel::Title), u8("第1课"));
    const char *attempts[] = {"85", "100", "0", "07", "50"};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(cell(model, 1, ScoreTableModel::FirstAttempt + k), u8(attempts[k])) << k;
    // The latest score (the sixth, beyond the five columns) is the bar of display mode 2.
    EXPECT_EQ(cell(model, 1, ScoreTableModel::Latest), u8("60"));
    EXPECT_EQ(model.data(model.index(1, ScoreTableModel::Latest), ScoreTable::BarRole).toInt(), 60);
    EXPECT_TRUE(model.data(model.index(1, 0), ScoreTable::CurrentRole).toBool());
    EXPECT_FALSE(model.data(model.index(0, 0), ScoreTable::CurrentRole).toBool());
    // No score: empty cells and no bar.
    EXPECT_EQ(cell(model, 2, 1), QString());
    EXPECT_EQ(model.data(model.index(2, ScoreTableModel::Latest), ScoreTable::BarRole).toInt(), -1);
}

TEST(ScoreTableModel, RowCountFollowsTheBookNotTheRecords)
{
    const StudyList list = listOf({{"L1", "$090$"}, {"L2", "$080$"}});
    ScoreTableModel model(list, u8("次"));
    // More rows than records: the rows without a record show no title and "0" under the
    // first attempt, the same as a row whose record is there but has no score is empty.
    model.setTable(StudyListRecord::DictationScores, 4, 1, 0);
    EXPECT_EQ(model.rowCount(), 4);
    EXPECT_EQ(cell(model, 3, ScoreTableModel::Title), QString());
    EXPECT_EQ(cell(model, 3, 1), u8("0"));
    EXPECT_EQ(cell(model, 3, 2), QString());
    EXPECT_EQ(model.data(model.index(3, ScoreTableModel::Latest), ScoreTable::BarRole).toInt(), -1);
    EXPECT_EQ(model.headerData(2, Qt::Horizontal).toString(), u8("第2次"));
    // Fewer rows than records: the extra record changes nothing.
    model.setTable(StudyListRecord::DictationScores, 1, 1, 0);
    EXPECT_EQ(model.rowCount(), 1);

    LibraryState library;
    library.NewBook2 = u8("[自建]我的书");
    library.NewBookLesson2 = 3;
    library.NewBook4 = u8("[自建]我的书");
    library.NewBookLesson4 = 5;
    EXPECT_EQ(ScoreTable::rowCount(u8("[自建]我的书"), 9, library), 5); // the later equal slot
    EXPECT_EQ(ScoreTable::rowCount(u8("[自建]别的书"), 9, library), 0);
    EXPECT_EQ(ScoreTable::rowCount(u8("日常口语入门"), 9, library), 9);
}

TEST(AttemptBarsModel, EveryAttemptGetsABar)
{
    AttemptBarsModel bars;
    bars.setHistory(u8("$085$100$070$"));
    ASSERT_EQ(bars.rowCount(), AttemptBarsModel::MinimumRows);
    EXPECT_EQ(cell(bars, 0, AttemptBarsModel::Number), u8("01"));
    EXPECT_EQ(cell(bars, 29, AttemptBarsModel::Number), u8("30"));
    const int values[] = {85, 100, 70, -1};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(bars.data(bars.index(k, AttemptBarsModel::Score), ScoreTable::BarRole).toInt(), values[k]) << k;

    QString many = u8("$");
    for (int k = 1; k <= 35; ++k)
        many += QString::number(k).rightJustified(3, u'0') + u8("$");
    bars.setHistory(many);
    ASSERT_EQ(bars.rowCount(), 35);
    EXPECT_EQ(cell(bars, 34, AttemptBarsModel::Number), u8("35"));
    EXPECT_EQ(bars.data(bars.index(34, AttemptBarsModel::Score), ScoreTable::BarRole).toInt(), 35);
}

} // namespace
