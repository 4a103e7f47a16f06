// SelfBuilt: the sentence an edit dialog was filled from, and its record replaced.
#include "selfbuilt/selfbuilt.h"

#include "app/form1.h"
#include "platform/notice_box.h"
#include "selfbuilt/record_rebuild.h"

SelfBuilt::SentencePick SelfBuilt::currentSentence() const
{
    const Form1 &main = m_main;
    const int whole = main.BasicLabel.wholeNumber(main.f);
    if (!whole)
        return {};
    return {main.LastBook, main.LastLessonIndex, whole, RecordRebuild::texts(main.BasicLabel.wholeLesson().at(whole - 1))};
}

std::optional<QString> SelfBuilt::pickedRecord(const SentencePick &pick, QWidget *parent) const
{
    // The modeless dialogs stay open while the lesson plays on or another lesson opens; their
    // edit goes to the sentence they were filled from, as long as its texts are unchanged.
    // Its study marks may have changed meanwhile and are kept.
    const Form1 &main = m_main;
    const ShownRecords &records = main.BasicLabel;
    if (pick.whole && pick.book == main.LastBook && pick.lesson == main.LastLessonIndex
        && pick.whole <= records.wholeCount()) {
        const QString record = records.wholeLesson().at(pick.whole - 1);
        if (RecordRebuild::texts(record) == pick.texts)
            return record;
    }
    NoticeBox::open(parent, QStringLiteral("当前句子已改变，请重新打开此窗口"));
    return std::nullopt;
}

bool SelfBuilt::replaceSentence(const SentencePick &pick, const QString &old, const QString &record, QWidget *parent)
{
    Form1 &main = m_main;
    main.BasicLabel.setWholeRecord(pick.whole, record);
    if (!main.SaveData()) {
        // Nothing changed: the record in memory goes back to the one on disk.
        main.BasicLabel.setWholeRecord(pick.whole, old);
        NoticeBox::open(parent, QStringLiteral("课文文件无法保存，句子没有修改：Book\\%1\\%2.dat").arg(pick.book).arg(pick.lesson),
                        QMessageBox::Warning);
        return false;
    }
    main.LoadData();
    return true;
}
