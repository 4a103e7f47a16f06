// twl, kvs and vct: the record migrations of the open lesson, on the whole lesson's
// records by index, so the key-sentence view changes the same records.
#include "tools/tools.h"

#include "app/form1.h"
#include "lesson/lesson_view.h"
#include "tools/record_tools.h"

namespace {

QString shortNote(int count)
{
    return QStringLiteral("%1 句字段不足，未改").arg(count);
}

} // namespace

void Tools::twl()
{
    if (!prepareRewrite())
        return;
    ShownRecords &records = m_main.BasicLabel;
    int tooShort = 0;
    for (int n = 1; n <= records.wholeCount(); ++n) {
        const RecordTools::Edit edit = RecordTools::migrated(records.wholeLesson().at(n - 1));
        tooShort += edit.tooShort ? 1 : 0;
        records.setWholeRecord(n, edit.record);
    }
    // The usual save (study list and lesson), then the lesson once more as plain text.
    m_main.SaveData();
    if (savePlain() && tooShort > 0)
        say(shortNote(tooShort));
}

void Tools::kvs(const QString &names)
{
    if (!prepareRewrite())
        return;
    const QStringList items = RecordTools::roleNames(names);
    const int count = m_main.SenCountLabel;
    int tooShort = 0;
    int missingFrom = 0; // the first sentence left without a name
    if (count >= 2) {
        m_main.setSentence(2);
        m_main.lesson().ShowCurrentSentence();
    }
    for (int i = 2; i <= count - 1; ++i) {
        const int next = i + 1;
        m_main.setSentence(next);
        m_main.lesson().ShowCurrentSentence();
        if (i - 2 >= items.size()) {
            if (missingFrom == 0)
                missingFrom = next;
            continue;
        }
        const RecordTools::Edit edit = RecordTools::withRole(m_main.BasicLabel.record(next), items.at(i - 2));
        tooShort += edit.tooShort ? 1 : 0;
        m_main.BasicLabel.setRecord(next, edit.record);
    }
    // The sentences were shown to name them, not studied: no study is counted for them.
    m_main.Timer25(46).setEnabled(false);
    m_main.SaveData();
    QStringList notes;
    if (missingFrom > 0)
        notes.append(QStringLiteral("名称不够：第 %1 句起未设角色").arg(missingFrom));
    if (tooShort > 0)
        notes.append(shortNote(tooShort));
    dd(notes);
}

void Tools::vct()
{
    if (!prepareRewrite())
        return;
    ShownRecords &records = m_main.BasicLabel;
    for (int n = 1; n <= records.wholeCount(); ++n)
        records.setWholeRecord(n, RecordTools::withoutBlankFirstToken(records.wholeLesson().at(n - 1)));
    m_main.SaveData();
}
