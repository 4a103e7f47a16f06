// Words: the online look-up OpenWebDic, the choice of the dictionary, the word card's web
// submenu and the lesson word list's menu.
#include "words/words.h"

#include "app/form1.h"
#include "exercises/exercises.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "modes/form2.h"
#include "notes/notes.h"
#include "platform/notice_box.h"
#include "platform/number_text.h"
#include "platform/shell.h"
#include "playback/deferred_timers.h"
#include "playback/playback.h"
#include "wordcard/word_picture_form.h"
#include "wordlist/word_list.h"
#include "words/online_lookup.h"

#include <QAction>
#include <QLabel>
#include <QMessageBox>

#include <cmath>

namespace {

// The word of the current sentence that the card shows: SenWordLabel(CurrentWriteIndex).
QString sentenceWord(Form1 &main)
{
    const QLabel *label = main.lesson().panels().SenWordLabel.at(main.words().CurrentWriteIndex);
    return label ? label->text() : QString();
}

bool isPhrase(const QString &word)
{
    return word.contains(u'-') || word.contains(u' ');
}

} // namespace

void Words::OpenWebDic(const QString &word)
{
    // Before a dictionary was ever chosen the field holds no number: the first one serves.
    const double index = NumberText::val(DicIndex);
    if (index != std::floor(index) || index < 0 || index >= OnlineLookup::DictionaryCount)
        return;
    Shell::openUrl(OnlineLookup::address(int(index), word));
}

void Words::WebFindWord_Click(int Index)
{
    switch (Index) {
    case 0:
        OpenWebDic(CardWord);
        break;
    case 1:
        // The word as the sentence writes it (an inflected form looks itself up).
        OpenWebDic(sentenceWord(m_main));
        break;
    case 2: OpenWebDic(WordCardLabel1(153)); break;
    case 3: OpenWebDic(WordCardLabel1(158)); break;
    case 4: OpenWebDic(WordCardLabel1(161)); break;
    default: break;
    }
}

void Words::WebWordItemsSet()
{
    Form2 &menus = m_main.form2();
    const QString sentence = sentenceWord(m_main);
    const QString words[] = {CardWord, sentence, WordCardLabel1(153), WordCardLabel1(158), WordCardLabel1(161)};
    for (int i = 0; i < 5; ++i) {
        menus.WebFindWord(i).setText(QStringLiteral("查询“") + words[i] + QStringLiteral("”"));
        if (i > 0)
            menus.WebFindWord(i).setVisible(false);
    }
    if (isPhrase(sentence)) {
        menus.WebFindWord(2).setVisible(true);
        menus.WebFindWord(3).setVisible(true);
        // A headword of three parts holds a second separator.
        const qsizetype separators = CardWord.count(u'-') + CardWord.count(u' ');
        menus.WebFindWord(4).setVisible(separators >= 2);
    }
    // The inflection row shows when the sentence's word is an inflected form of the headword.
    menus.WebFindWord(1).setVisible(cardLoaded() && !wordCard().Picture7(47).isHidden());
}

void Words::WordDic_Click(int Index)
{
    if (Index < 0 || Index >= OnlineLookup::DictionaryCount)
        return;
    Form2 &menus = m_main.form2();
    for (int i = 0; i < OnlineLookup::DictionaryCount; ++i)
        menus.WordDic(i).setChecked(i == Index);
    // Written with the other settings by SetDat.
    DicIndex = QString::number(Index);
}

void Words::WebListWord_Click(int Index)
{
    switch (Index) {
    case 0: {
        QMessageBox *box = NoticeBox::open(
            &m_main, QStringLiteral("请在弹出的查词窗口中点击文本图标，在菜单中选择“编辑当前单词”并选择需要修改的项目，完成修改后请点击空白处或按回车保存"));
        QObject::connect(box, &QMessageBox::finished, box, [this] {
            m_main.playback().deferred().WordEditMode = true;
            LookChinese();
        });
        break;
    }
    case 1:
        OpenWebDic(m_main.Label1(142).text());
        break;
    case 3:
        wordList().MenuWordSen = true;
        wordList().WordSenTip();
        wordList().hdw();
        break;
    case 4:
        m_main.AllSetWord = true;
        m_main.notes().SetAllKeySen();
        m_main.AllSetWord = false;
        break;
    case 5:
        m_main.notes().noteOrDelete();
        break;
    default:
        break;
    }
}
