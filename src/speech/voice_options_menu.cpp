// Speech: the voice items of the full-text menu "语音选项".
#include "speech/speech.h"

#include "app/form1.h"
#include "modes/form2.h"
#include "platform/notice_box.h"

#include <QAction>

void Speech::voiceOptions_Click(int Index)
{
    Form2 &menus = m_main.form2();
    switch (Index) {
    case 2:
        // The caption offers the opposite of the current state.
        if (m_main.Slots.TM(Slot::ChineseReadOut) == QLatin1String("0")) {
            m_main.Slots.setTM(Slot::ChineseReadOut, QStringLiteral("1"));
            menus.bjk(2).setText(QStringLiteral("关闭中文朗读"));
            loadForm16();
            NoticeBox::open(&m_main, QStringLiteral("开启中文朗读后，请点击英文句子进行测试，系统会先读英文再读中文，"
                                                    "如果不能朗读中文，请点击“中文朗读设置”-“下载中文语音引擎”。"));
        } else {
            m_main.Slots.setTM(Slot::ChineseReadOut, QStringLiteral("0"));
            menus.bjk(2).setText(QStringLiteral("开启中文朗读"));
        }
        break;
    case 3: showForm16(); break;
    case 10:
        showForm7();
        NoticeBox::open(&m_main, QStringLiteral("以下两种情况将使用电子语音朗读：1.自建课本未添加真人语音 2.单词没有真人语音。"));
        break;
    default: break;
    }
}
