// Words: editing the word card's meaning, phonetic and headword, and the word menu's
// "编辑当前单词" items.
#include "words/words.h"

#include "app/form1.h"
#include "lesson/lesson_view.h"
#include "platform/notice_box.h"
#include "playback/deferred_timers.h"
#include "playback/playback.h"
#include "selfbuilt/selfbuilt.h"
#include "wordcard/card_geometry.h"
#include "wordcard/word_picture_form.h"
#include "words/entry_edit_rules.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <algorithm>

namespace {

// An editor of the card, whichever kind of edit box the card made it.
QString editorText(const QWidget *box)
{
    if (const auto *line = qobject_cast<const QLineEdit *>(box))
        return line->text();
    if (const auto *plain = qobject_cast<const QPlainTextEdit *>(box))
        return plain->toPlainText();
    if (const auto *rich = qobject_cast<const QTextEdit *>(box))
        return rich->toPlainText();
    return {};
}

// Shows the editor with `text`, gives it the focus and selects all of it.
void openEditor(QWidget *box, const QString &text)
{
    if (!box)
        return;
    if (auto *line = qobject_cast<QLineEdit *>(box)) {
        line->setText(text);
        line->show();
        line->setFocus();
        line->selectAll();
    } else if (auto *plain = qobject_cast<QPlainTextEdit *>(box)) {
        plain->setPlainText(text);
        plain->show();
        plain->setFocus();
        plain->selectAll();
    } else if (auto *rich = qobject_cast<QTextEdit *>(box)) {
        rich->setPlainText(text);
        rich->show();
        rich->setFocus();
        rich->selectAll();
    }
}

void hide(QWidget *widget)
{
    if (widget)
        widget->hide();
}

// The first lesson word-list row 1 .. n - 1 whose label shows `text`, n when none does.
template <typename Label>
int listRow(int n, const QString &text, Label label)
{
    for (int i = 1; i < n; ++i) {
        if (const QLabel *row = label(i); row && row->text() == text)
            return i;
    }
    return n;
}

// The editor's text when the card has one, else the box text as it stands.
QString committedText(const QWidget *box, const QString &boxText)
{
    return box ? editorText(box) : boxText;
}

// The card's entry with a new phonetic and meaning, in every copy the dictionary holds, and
// the dictionary saved. An entry without a headword is not the card's word: nothing changes.
void rewriteCardEntry(Words &w, const QString &phonetic, const QString &meaning)
{
    if (w.CardWord.isEmpty())
        return;
    w.WordData.replaceEntries(EntryEditRules::entryText(w.CardWord, w.WordPronText, w.WordChineseText),
                              EntryEditRules::entryText(w.CardWord, phonetic, meaning));
    w.SaveWordData(true);
}

} // namespace

void Words::useCardEditors()
{
    // A caller that gave its own editors keeps them; else the card's own boxes.
    if (WordPictureFormEditors.Text1_6)
        return;
    WordPictureForm &card = wordCard();
    WordPictureFormEditors = {card.Text1_4, card.Text1_5, card.Text1_6, &card.Picture7(48)};
}

void Words::EditWordChinese()
{
    useCardEditors();
    // The editor covers the laid-out meaning, from its first line to its last.
    WordPictureForm &card = wordCard();
    const auto d = [this](double twips) { return m_main.tw(twips * m_main.DpiRatio); };
    QTextEdit &box = *card.Text1_6;
    CardGeometry::setWidth(box, card.width() - box.x() - d(45));
    const int last = MeaningLen;
    if (last >= 1 && card.Label5.exists(last) && card.Label5.exists(1))
        CardGeometry::setHeight(box, CardGeometry::bottom(card.Label5(last)) - card.Label5(1).y());
    // The box holds the meaning already: the look-up and the last commit put it there.
    openEditor(WordPictureFormEditors.Text1_6, Text1_6);
    EditChineseRow = listRow(WordEnglishLabelCount(), Text1_6, [this](int i) { return WordChineseLabel(i); });
}

void Words::EditWordPron()
{
    useCardEditors();
    Text1_4 = WordPronText;
    openEditor(WordPictureFormEditors.Text1_4, Text1_4);
    if (WordPictureFormEditors.Picture7_48)
        WordPictureFormEditors.Picture7_48->show();
    EditPronRow = listRow(WordEnglishLabelCount(), u'[' + Text1_4 + u']', [this](int i) { return WordPronLabel(i); });
}

void Words::EditWordEnglish()
{
    useCardEditors();
    Text1_5 = CardWord;
    openEditor(WordPictureFormEditors.Text1_5, Text1_5);
    EditEnglishRow = listRow(WordEnglishLabelCount(), Text1_5, [this](int i) { return WordEnglishLabel(i); });
}

void Words::LostFocus6()
{
    const QString meaning = EntryEditRules::typedMeaning(committedText(WordPictureFormEditors.Text1_6, Text1_6));
    Text1_6 = meaning;
    rewriteCardEntry(*this, WordPronText, meaning);
    hide(WordPictureFormEditors.Text1_6);
    WordChineseText = meaning;
    if (cardLoaded())
        wrapMeaningAtCardWidth();
    if (!bmf.isEmpty() && EditChineseRow < WordEnglishLabelCount()) {
        if (QLabel *row = WordChineseLabel(EditChineseRow))
            row->setText(meaning);
    }
}

void Words::LostFocus4()
{
    const QString phonetic = EntryEditRules::forDictionary(committedText(WordPictureFormEditors.Text1_4, Text1_4));
    Text1_4 = phonetic;
    rewriteCardEntry(*this, phonetic, WordChineseText);
    hide(WordPictureFormEditors.Text1_4);
    WordPronText = phonetic;
    hide(WordPictureFormEditors.Picture7_48);
    if (cardLoaded()) {
        // The closing "]" follows the new phonetic.
        WordPictureForm &card = wordCard();
        syncCardCaptions();
        CardGeometry::setLeft(card.Label1(90), CardGeometry::right(*card.WordPronTextLabel)
                                                   + m_main.tw(30 * m_main.DpiRatio));
    }
    if (!bmf.isEmpty() && EditPronRow < WordEnglishLabelCount()) {
        if (QLabel *row = WordPronLabel(EditPronRow))
            row->setText(u'[' + phonetic + u']');
    }
}

void Words::LostFocus5()
{
    const QString headword = EntryEditRules::forDictionary(committedText(WordPictureFormEditors.Text1_5, Text1_5));
    Text1_5 = headword;
    hide(WordPictureFormEditors.Text1_5);
    // An empty headword would leave the word linked to nothing: it is not committed; nor
    // is anything without a current sentence to link.
    const int f = m_main.f;
    if (headword.isEmpty() || CardWord.isEmpty() || f < 1 || f > m_main.BasicLabel.count())
        return;
    const QString record = m_main.BasicLabel.record(f);
    m_main.BasicLabel.setRecord(f, EntryEditRules::relinkHeadword(record, CardWord, headword));
    if (!m_main.SaveData()) {
        // The lesson stays as its file has it; the typed headword stays in its editor for
        // another try.
        m_main.BasicLabel.setRecord(f, record);
        m_main.lesson().LessonData = m_main.BasicLabel.lessonText();
        if (WordPictureFormEditors.Text1_5)
            WordPictureFormEditors.Text1_5->show();
        NoticeBox::open(&m_main,
                        QStringLiteral("课文文件无法保存，单词没有改为“%1”：Book\\%2\\%3.dat")
                            .arg(headword, m_main.LastBook)
                            .arg(m_main.LastLessonIndex),
                        QMessageBox::Warning);
        return;
    }
    m_main.LoadData();
    m_main.playback().VoicePause();
}

void Words::EditSet_Click(int Index)
{
    bool &editMode = m_main.playback().deferred().WordEditMode;
    switch (Index) {
    case 0:
        editMode = true;
        EditWordChinese();
        break;
    case 1:
        editMode = true;
        EditWordPron();
        break;
    case 2: {
        editMode = true;
        WordCardShown = false;
        QMessageBox *box = NoticeBox::open(
            &m_main, QStringLiteral("注意：此处修改的是查词窗口中的单词，并非句子中的单词，如需修改句子中的单词，请在“全文浏览”模式点击“设置”-“辅助功能”-“句子修改”"));
        // The editor opens once the note is read, so the note does not take its focus.
        QObject::connect(box, &QMessageBox::finished, box, [this] {
            ShowWordPicture();
            EditWordEnglish();
        });
        break;
    }
    case 5:
        editMode = true;
        m_main.selfbuilt().showForm13();
        WordCardShown = false;
        break;
    default:
        break;
    }
}
