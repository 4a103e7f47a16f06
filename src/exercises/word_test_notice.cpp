// WordTestNotice: the word tests' one-line notices, made and fitted to their text.
#include "exercises/word_test_notice.h"

#include "playback/deferred_widgets.h"

#include <QLabel>
#include <QWidget>

#include <algorithm>

namespace {

const QColor NoticeColour(0xb3, 0x59, 0x00);

} // namespace

void WordTestNotice::make(QWidget &notice, QWidget &holder, std::initializer_list<QLabel *> lines, const QLabel *link)
{
    const bool shown = !notice.isHidden();
    notice.setParent(&holder);
    QString name;
    for (QLabel *line : lines) {
        line->setParent(&notice);
        // Coloured by its palette, so it keeps the window's font (a style sheet would not).
        if (line != link)
            setForeColor(*line, NoticeColour);
        line->setAccessibleName(line->text());
        line->show(); // a Label1 element starts hidden
        name += line->text();
    }
    notice.setAccessibleName(name);
    fit(notice);
    notice.setVisible(shown);
}

void WordTestNotice::makeNoNewWords(QWidget &notice, QWidget &holder, QLabel &here)
{
    if (here.text().isEmpty())
        here.setText(QStringLiteral("这里"));
    make(notice, holder, {new QLabel(QStringLiteral("提示：当前课文中无生词，请点击")), &here, new QLabel(QStringLiteral("添加生词后开始测试"))},
         &here);
}

void WordTestNotice::fit(QWidget &notice)
{
    int x = 0;
    int height = 0;
    for (QObject *child : notice.children()) {
        auto *line = qobject_cast<QLabel *>(child);
        if (!line)
            continue;
        line->adjustSize();
        line->move(x, 0);
        x += line->width();
        height = std::max(height, line->height());
    }
    notice.resize(x, height);
}
