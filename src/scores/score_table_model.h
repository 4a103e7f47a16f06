// ScoreTableModel: the rows of a score window, one per lesson of the current book, read
// straight from the main window's study list; AttemptBarsModel: every attempt of the
// current lesson, one bar each.
#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>

class StudyList;
struct LibraryState;

namespace ScoreTable {

// Extra roles the window's delegate reads.
inline constexpr int BarRole = Qt::UserRole + 1;     // int: the score a bar shows, -1 no bar
inline constexpr int CurrentRole = Qt::UserRole + 2; // bool: the current lesson's row

// The number of rows: a self-built book has the lesson count of the slot whose title is
// the book's (a later equal slot wins; none gives 0), any other book `lessonCount`.
int rowCount(const QString &book, int lessonCount, const LibraryState &library);

} // namespace ScoreTable

class ScoreTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // Title, five attempts, and the latest score (the bar column of display mode 2).
    enum Column : int { Title = 0, FirstAttempt = 1, LastAttempt = 5, Latest = 6, ColumnCount = 7 };

    // `attemptWord` names the columns: "遍" gives "第1遍" to "第5遍".
    ScoreTableModel(const StudyList &list, const QString &attemptWord, QObject *parent = nullptr);

    // Shows `rows` rows of study-list field `field`. `currentRow` (from 1) is the current
    // lesson's row; it shows the history of record `currentRecord` (from 0, the record
    // found by the lesson's title, -1 none), where recordings land.
    void setTable(int field, int rows, int currentRow, int currentRecord);
    // The list changed under the same table: every cell is read again.
    void refresh();

    int field() const { return m_field; }
    int currentRow() const { return m_currentRow; }
    // The history row `row` (from 0) shows.
    QString history(int row) const;
    // Whether row `row` has a record to show: the current lesson's found record, or the
    // list's record of that place.
    bool hasHistory(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const StudyList &m_list;
    QString m_attemptWord;
    int m_field = 0;
    int m_rows = 0;
    int m_currentRow = 0;
    int m_currentRecord = -1;
};

class AttemptBarsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column : int { Number = 0, Score = 1, ColumnCount = 2 };
    // Rows shown even before as many attempts: "01" to "30".
    static constexpr int MinimumRows = 30;

    explicit AttemptBarsModel(QObject *parent = nullptr);

    // Every attempt of `history` gets a row and a bar.
    void setHistory(const QString &history);
    const QStringList &attempts() const { return m_attempts; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QStringList m_attempts;
};
