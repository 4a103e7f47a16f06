// Form2: the option items of the full-text menu that change how the lesson is shown (text
// style, the key-sentence commands, the new-word list), the key-sentence item of the word
// menu, and the exercise items of the text-recall menu.
#include "modes/form2.h"

#include "app/form1.h"
#include "fulltext/fulltext.h"
#include "notes/notes.h"
#include "platform/notice_box.h"
#include "words/words.h"

#include <QAction>

void Form2::TextStyle_Click(int Index)
{
    // The switch flips AllChineseCheck, so it is set to the opposite of the chosen style
    // first: "中英对照" always ends with the Chinese shown, "英文模式" without it.
    FullText &text = main.fulltext();
    TextStyle(0).setChecked(Index == 0);
    TextStyle(1).setChecked(Index != 0);
    text.AllChineseCheck = Index == 0 ? QStringLiteral("0") : QStringLiteral("1");
    text.kmb();
    main.LoadData();
}

void Form2::ymk_Click(int Index)
{
    Notes &notes = main.notes();
    switch (Index) {
    case 0: notes.showForm20(); break;
    case 2: notes.AutoWordSen(); break;
    case 3: notes.AutoNoteSen(); break;
    case 4: notes.AutoDelSen(); break;
    case 6: notes.smw(); break;
    default: break; // separators
    }
}

void Form2::CloseWordList_Click()
{
    Words &words = main.words();
    words.CloseWord = words.CloseWord == 1 ? 0 : 1;
    const bool closed = words.CloseWord == 1;
    CloseWordList->setText(closed ? QStringLiteral("显示生词列表") : QStringLiteral("隐藏生词列表"));
    WordStudyMode->setEnabled(!closed);
    main.LoadData();
}

void Form2::WordSetSen_Click()
{
    toggleKeySentence(WordSetSen);
}

void Form2::toggleKeySentence(const QAction *item)
{
    // The menu's toggle is the Ctrl click's: the held-Ctrl flag stands around the call.
    const bool setting = item && item->text() == u"将当前句设为重点句";
    main.AllSetWord = true;
    main.notes().SetAllKeySen();
    main.AllSetWord = false;
    // The shortcut is told once per run, at the first use of either key-sentence item.
    if (++KeySenTipCount != 1)
        return;
    NoticeBox::open(&main, setting ? QStringLiteral("已将当前句子设为重点句（快捷键：Ctrl+鼠标点击句子）")
                                   : QStringLiteral("已取消当前句子为重点句（快捷键：Ctrl+鼠标点击句子）"));
}

void Form2::RSW_Click(int Index)
{
    main.fulltext().RSW_Click(Index);
}
