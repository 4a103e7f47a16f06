// The score windows' table models.
#include "scores/score_table_model.h"

#include "data/book_kinds.h"
#include "data/record_fields.h"
#include "data/study_list.h"
#include "library/book_tree_model.h"
#include "scores/score_history.h"

namespace ScoreTable {

// For a self-built book `lessonCount` is not used at all. Negative counts become 0 on both paths.
int rowCount(const QString &book, int lessonCount, const LibraryState &library)
{
    if (!BookKinds::isSelfBuilt(book))
        return qMax(0, lessonCount);
    int rows = 0;
    const QString titles[] = {library.NewBook1, library.NewBook2, library.NewBook3, library.NewBook4, library.NewBook5};
    const int counts[] = {library.NewBookLesson1, library.NewBookLesson2, library.NewBookLesson3,
                          library.NewBookLesson4, library.NewBookLesson5};
    for (int k = 0; k < 5; ++k)
        if (titles[k] == book)
            rows = counts[k];
    return qMax(0, rows);
}

} // namespace ScoreTable

// The list is held by reference, not copied, so it must outlive the model. Changes to it reach the
// view only after refresh or setTable.
ScoreTableModel::ScoreTableModel(const StudyList &list, const QString &attemptWord, QObject *parent)
    : QAbstractTableModel(parent), m_list(list), m_attemptWord(attemptWord)
{
}

void ScoreTableModel::setTable(int field, int rows, int currentRow, int currentRecord)
{
    // The reset makes attached views drop their indexes and ask again for the row count, which
    // refresh does not do.
    beginResetModel();
    m_field = field;
    m_rows = qMax(0, rows);
    m_currentRow = currentRow;
    m_currentRecord = currentRecord;
    endResetModel();
}

void ScoreTableModel::refresh()
{
    // An empty table has no valid last index to report, so nothing is emitted.
    if (m_rows > 0)
        Q_EMIT dataChanged(index(0, 0), index(m_rows - 1, ColumnCount - 1));
}

QString ScoreTableModel::history(int row) const
{
    // `m_currentRow` counts from 1 and `row` from 0. With current row 5 and current record 7, row
    // 4 reads record 7, while row 3 reads record 3. If no record was found by title, the current
    // row falls back to the record of its own place.
    const int record = row + 1 == m_currentRow && m_currentRecord >= 0 ? m_currentRecord : row;
    return m_list.field(record, m_field);
}

bool ScoreTableModel::hasHistory(int row) const
{
    return (row + 1 == m_currentRow && m_currentRecord >= 0) || row < m_list.count();
}

int ScoreTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int ScoreTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ScoreTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows)
        return {};
    const int row = index.row();
    const int column = index.column();
    // Answered before the columns are told apart, so each cell of the current row reports true.
    if (role == ScoreTable::CurrentRole)
        return row + 1 == m_currentRow;
    if (column == Title) {
        // A row without a record of its own shows no title.
        if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
            return row < m_list.count() ? m_list.field(row, 1) : QString();
        return {};
    }
    // The history is parsed again on each call. Nothing is cached, so a repaint shows the list as
    // it is now.
    const QStringList attempts = ScoreHistory::attempts(history(row));
    if (column == Latest) {
        // Without attempts the bar role gives -1 and the text is empty, which sets such a row
        // apart from a score of 0, whose cell shows "0".
        if (attempts.isEmpty())
            return role == ScoreTable::BarRole ? QVariant(-1) : (role == Qt::DisplayRole ? QVariant(QString()) : QVariant());
        if (role == Qt::DisplayRole)
            return ScoreHistory::cellText(attempts.last());
        if (role == ScoreTable::BarRole)
            return ScoreHistory::value(attempts.last());
        return {};
    }
    // Columns 1 to 5 map to attempts 0 to 4. With seven attempts these columns show the first
    // five, the sixth appears nowhere in the row, and the latest column shows the seventh.
    const int attempt = column - FirstAttempt;
    if (role == Qt::DisplayRole) {
        // A row the list holds no record for keeps its cell's first text, "0".
        if (!hasHistory(row))
            return attempt == 0 ? QStringLiteral("0") : QString();
        return attempt < attempts.size() ? ScoreHistory::cellText(attempts.at(attempt)) : QString();
    }
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    return {};
}

QVariant ScoreTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    if (section == Title)
        return QStringLiteral("课程名称");
    if (section == Latest)
        return QStringLiteral("成绩");
    // The section number serves directly as the attempt number because FirstAttempt is 1.
    return QStringLiteral("第%1%2").arg(section).arg(m_attemptWord);
}

AttemptBarsModel::AttemptBarsModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void AttemptBarsModel::setHistory(const QString &history)
{
    beginResetModel();
    // The attempts are copied out of the history here, unlike in ScoreTableModel, so a changed
    // history shows only after another call. The reset covers a changed row count.
    m_attempts = ScoreHistory::attempts(history);
    endResetModel();
}

int AttemptBarsModel::rowCount(const QModelIndex &parent) const
{
    // 12 attempts still give 30 rows, while 35 give 35.
    return parent.isValid() ? 0 : qMax(int(MinimumRows), int(m_attempts.size()));
}

int AttemptBarsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant AttemptBarsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const int row = index.row();
    if (index.column() == Number) {
        // Numbers are padded to two digits with a zero, so 7 gives "07"; 100 keeps its three
        // digits.
        if (role == Qt::DisplayRole)
            return QStringLiteral("%1").arg(row + 1, 2, 10, QLatin1Char('0'));
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignCenter);
        return {};
    }
    // Rows past the last attempt are fillers: they keep their number but have no text and a bar
    // value of -1.
    const bool has = row < m_attempts.size();
    if (role == Qt::DisplayRole)
        return has ? ScoreHistory::cellText(m_attempts.at(row)) : QString();
    if (role == ScoreTable::BarRole)
        return has ? ScoreHistory::value(m_attempts.at(row)) : -1;
    return {};
}

QVariant AttemptBarsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return {};
    return section == Number ? QStringLiteral("次数") : QStringLiteral("成绩");
}
