// C10, C11, C13, c15 and c16: the new-word selector's automatic choice, the selector at the
// lesson's end, the paragraph mark of the current sentence and the two checks of the
// lesson's word tokens.
#include "tools/tools.h"

#include "app/form1.h"
#include "fulltext/fulltext.h"
#include "lesson/lesson_view.h"
#include "platform/number_text.h"
#include "tools/record_tools.h"
#include "words/selector_window.h"
#include "words/words.h"

#include <QGuiApplication>
#include <QScreen>

void Tools::C10()
{
    if (m_main.SenCountLabel < 1) {
        say(QStringLiteral("没有打开的课文。"));
        return;
    }
    m_main.words().loadForm18().Command3_Click();
}

void Tools::C11()
{
    const int last = m_main.SenCountLabel;
    if (last < 1) {
        say(QStringLiteral("没有打开的课文。"));
        return;
    }
    m_main.setSentence(last);
    m_main.lesson().ShowCurrentSentence();
    m_main.fulltext().AllSen();
    m_main.words().showForm18();
    Form18 *selector = m_main.words().form18();
    if (!selector)
        return;
    selector->Time3();
    // Its fixed left edge, kept on the screen.
    const QScreen *screen = m_main.screen() ? m_main.screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    int left = m_main.tw(18988);
    if (area.isValid())
        left = qBound(area.left(), left, area.right() + 1 - selector->width());
    selector->move(left, selector->y());
}

void Tools::C13()
{
    const int f = m_main.f;
    if (f < 1 || f > m_main.SenCountLabel || !prepareRewrite())
        return;
    const RecordTools::Edit edit = RecordTools::withParagraphMark(m_main.BasicLabel.record(f));
    if (edit.tooShort) {
        say(QStringLiteral("第 %1 句字段不足，未改").arg(f));
        return;
    }
    m_main.BasicLabel.setRecord(f, edit.record);
    m_main.SaveData();
}

void Tools::c15()
{
    for (int i = 1; i <= m_main.SenCountLabel; ++i) {
        if (RecordTools::hasCutContraction(m_main.BasicLabel.record(i)))
            say(NumberText::str(i));
    }
}

void Tools::c16()
{
    for (const QString &report : RecordTools::phraseReports(m_main.BasicLabel.records()))
        say(report);
}
