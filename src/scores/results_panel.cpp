// The results panel "听写成绩" (Picture7(91)) and its buttons ResultsSetCommand: clearing the
// dictation scores of the open lesson or of every lesson of its book.
#include "scores/scores.h"

#include "app/form1.h"
#include "data/sentence_record.h"
#include "exercises/exercises.h"
#include "modes/form2.h"
#include "notes/notes.h"
#include "platform/image_button.h"
#include "platform/notice_box.h"
#include "platform/twips.h"
#include "scores/results_rules.h"
#include "video/video.h"
#include "window/window_chrome.h"

#include <QLabel>
#include <QMessageBox>

namespace {

// The panels (twips): Picture7(91) at its design place, below and right of the window's
// visible area, and the inner panel Picture7(9) in it.
constexpr QRectF ResultsPanel{22200, 10590, 4200, 2040};
constexpr QRectF InnerPanel{120, 1140, 3960, 780};
constexpr QPointF TitlePlace{150, 120};

// The buttons: element, caption ("" for the picture-only close button), inner panel or not,
// place in its panel.
struct ButtonDesign
{
    int index;
    const char *caption;
    bool inner;
    QRectF twips;
};
constexpr ButtonDesign Buttons[] = {
    {0, "关闭", true, {2280, 200, 1200, 375}},
    {1, "关闭", false, {2400, 600, 1200, 375}},
    {2, "", false, {3810, 45, 300, 300}},
    {3, "清除本册成绩", true, {240, 200, 1800, 375}},
    {4, "清除本课成绩", false, {360, 600, 1800, 375}},
};

} // namespace

QWidget &Scores::resultsPanel()
{
    QWidget &panel = m_main.Picture7(91);
    if (m_resultsSetCommand[0])
        return panel;
    const auto place = [this](const QRectF &twips) { return m_main.tw(Twips::times(twips, m_main.DpiRatio)); };
    panel.setGeometry(place(ResultsPanel));
    panel.setAccessibleName(QStringLiteral("听写成绩"));
    auto *title = new QLabel(QStringLiteral("听写成绩"), &panel);
    title->setAccessibleName(title->text());
    title->move(place(QRectF(TitlePlace, QSizeF())).topLeft());
    title->adjustSize();
    QWidget &inner = m_main.Picture7(9);
    inner.setParent(&panel);
    inner.setGeometry(place(InnerPanel));
    inner.show();
    for (const ButtonDesign &design : Buttons) {
        auto *button = new ImageButton(QString::fromUtf8(design.caption), design.inner ? &inner : &panel);
        button->setObjectName(QStringLiteral("ResultsSetCommand(%1)").arg(design.index));
        button->setGeometry(place(design.twips));
        if (button->caption().isEmpty()) {
            button->setToolTip(QStringLiteral("关闭"));
            button->setHoverStyle(1);
        }
        button->setAccessibleName(button->caption().isEmpty() ? button->toolTip() : button->caption());
        button->setFocusPolicy(Qt::NoFocus);
        QObject::connect(button, &QAbstractButton::clicked, button, [this, index = design.index] {
            ResultsSetCommand_Click(index);
        });
        m_resultsSetCommand[size_t(design.index)] = button;
    }
    return panel;
}

ImageButton *Scores::ResultsSetCommand(int Index)
{
    resultsPanel();
    return Index >= 0 && Index < int(m_resultsSetCommand.size()) ? m_resultsSetCommand[size_t(Index)].data() : nullptr;
}

void Scores::ResultsSetCommand_Click(int Index)
{
    Form1 &main = m_main;
    switch (Index) {
    case 0:
    case 1:
    case 2:
        // The panel stays where it is; only the focus goes back.
        main.video().imk();
        main.form2().SetFoc();
        break;
    case 3: {
        // Not waited for: the walk starts once the learner has read the warning.
        QMessageBox *warning = NoticeBox::open(&main, QStringLiteral("如果当前教材内的课程过多，清除成绩可能需要较长时间"));
        QObject::connect(warning, &QMessageBox::finished, &main, [this] { clearBookResults(); });
        break;
    }
    case 4: {
        ClearToResults();
        main.S4.clear();
        QLabel &score = main.Label1(305);
        score.setText(QStringLiteral("0"));
        score.adjustSize();
        QWidget &done = main.Picture7(35);
        done.move(score.x() + score.width() + main.tw(60 * main.DpiRatio), done.y());
        main.chrome().Timer8.setEnabled(true);
        main.exercises().WriteToRest();
        main.SetFocusTimer.setEnabled(true);
        break;
    }
    default:
        break;
    }
}

void Scores::clearBookResults()
{
    Form1 &main = m_main;
    if (main.notes().ShowLessonMode == 1) {
        NoticeBox::open(&main, QStringLiteral("请关闭本窗口并切换回“显示全文”模式后再进行清除。"));
        return;
    }
    // The open lesson first, in memory and in its file; then every lesson file of its book.
    ClearToResults();
    const QString book = main.LastBook;
    int failed = 0;
    QString error;
    const bool cleared = ResultsRules::clearBookField(book, SentenceRecord::DictationScore, &failed, &error);
    main.chrome().Timer8.setEnabled(true);
    main.exercises().WriteToRest();
    if (cleared)
        NoticeBox::open(&main, QStringLiteral("本册成绩清除完毕"));
    else
        NoticeBox::open(&main,
                        QStringLiteral("无法清除“Book\\%1\\%2.dat”的成绩：%3\n此前的课程已清除，其后的课程未清除。")
                            .arg(book)
                            .arg(failed)
                            .arg(error),
                        QMessageBox::Warning);
    main.SetFocusTimer.setEnabled(true);
}
