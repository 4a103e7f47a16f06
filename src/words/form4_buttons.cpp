// Form4's developer window: the eight list buttons, the title boxes and the buttons of the
// main window's authoring tools, in a plain grid.
#include "words/form4.h"

#include "app/form1.h"
#include "platform/file_io.h"
#include "platform/mouse_relay.h"
#include "platform/notice_box.h"
#include "tools/dictionary_split.h"
#include "tools/tool_paths.h"
#include "tools/tools.h"
#include "tools/word_list_tools.h"
#include "words/words.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>

#include <algorithm>
#include <functional>

namespace {

// Writes a list, replacing the one of the run before. Returns the message to show (empty
// when the list was written).
QString writeList(const ProgramPath &path, const QString &text)
{
    QString message;
    // The message counts only when the write reports failure; callers take an empty result as
    // success.
    return ToolPaths::writeList(path, text, false, &message) ? QString() : message;
}

ProgramPath driveD(QStringView name)
{
    return ToolPaths::drive(u'D').fixed(name);
}

} // namespace

QPushButton *Form4::button(const QString &caption, const QString &name)
{
    auto *b = new QPushButton(caption, this);
    b->setObjectName(name);
    b->setAccessibleName(caption);
    return b;
}

void Form4::say(const QString &text)
{
    // While this window is hidden the box is placed over the main window instead, so it never
    // hangs on an invisible parent.
    NoticeBox::titled(isVisible() ? static_cast<QWidget *>(this) : static_cast<QWidget *>(&main), main.windowTitle(),
                      text);
}

void Form4::makeButtons()
{
    // Text3 serves as the mark that the window is built: a second call would otherwise add a
    // second set of widgets. showList5 relies on this and calls here each time.
    if (Text3)
        return;
    setWindowTitle(QStringLiteral("Form4"));
    setAccessibleName(QStringLiteral("Form4"));
    auto *grid = new QGridLayout(this);

    // The eight list buttons, their boxes and the count label.
    const struct {
        const char16_t *caption;
        const char *name;
        void (Form4::*click)();
    } own[] = {
        {u"词典分割", "Command1", &Form4::Command1_Click},      {u"单词级别去中文", "Command2", &Form4::Command2_Click},
        {u"词频去多余字符", "Command3", &Form4::Command3_Click}, {u"词频去中文", "Command4", &Form4::Command4_Click},
        {u"筛选词组", "Command5", &Form4::Command5_Click},      {u"标题抓换", "Command6", &Form4::Command6_Click},
        {u"标题倒转", "Command7", &Form4::Command7_Click},      {u"Command8", "Command8", &Form4::Command8_Click},
    };
    // Four buttons to a row: index 5 lands in row 1, column 1. The eight fill rows 0 and 1, the
    // text boxes take row 2 and the count label row 3.
    int at = 0;
    for (const auto &b : own) {
        QPushButton *made = button(QString::fromUtf16(b.caption), QString::fromLatin1(b.name));
        connect(made, &QPushButton::clicked, this, b.click);
        grid->addWidget(made, at / 4, at % 4);
        ++at;
    }
    Text3 = new QPlainTextEdit(QStringLiteral("Text3"), this);
    Text3->setObjectName(QStringLiteral("Text3"));
    Text3->setAccessibleName(QStringLiteral("Text3"));
    Text4 = new QPlainTextEdit(this);
    Text4->setObjectName(QStringLiteral("Text4"));
    Text4->setAccessibleName(QStringLiteral("Text4"));
    SenCountLabel = new QLabel(QStringLiteral("Label2"), this);
    SenCountLabel->setObjectName(QStringLiteral("SenCountLabel"));
    grid->addWidget(Text3, 2, 0, 1, 2);
    grid->addWidget(Text4, 2, 2, 1, 2);
    grid->addWidget(SenCountLabel, 3, 0);

    // The main window's tools, on the open lesson.
    Tools *tools = &main.tools();
    // The kvs entry reads Text1_5 at the click, so the field may be created further down. The cnk
    // entry calls no tool itself but starts a timer of the main window.
    const struct {
        const char16_t *caption;
        std::function<void()> click;
    } lessonTools[] = {
        {u"Command3", [tools] { tools->Command3_Click(); }},
        {u"ClearLesson", [tools] { tools->ClearLesson(); }},
        {u"ClearToData", [tools] { tools->ClearToData(); }},
        {u"twl", [tools] { tools->twl(); }},
        {u"kvs", [this, tools] { tools->kvs(Text1_5->text()); }},
        {u"vct", [tools] { tools->vct(); }},
        {u"cnk", [this] { main.Timer25(58).setEnabled(true); }},
        {u"nct", [tools] { tools->nct(); }},
        {u"C10", [tools] { tools->C10(); }},
        {u"C11", [tools] { tools->C11(); }},
        {u"C13", [tools] { tools->C13(); }},
        {u"c15", [tools] { tools->c15(); }},
        {u"c16", [tools] { tools->c16(); }},
    };
    at = 0;
    for (const auto &t : lessonTools) {
        const QString caption = QString::fromUtf16(t.caption);
        // The prefix keeps these object names apart from the form's own buttons, as Command3
        // occurs in both tables.
        QPushButton *made = button(caption, QStringLiteral("Form1.") + caption);
        connect(made, &QPushButton::clicked, this, t.click);
        grid->addWidget(made, 4 + at / 4, at % 4);
        ++at;
    }
    Text1_5 = new QLineEdit(this);
    Text1_5->setObjectName(QStringLiteral("Text1(5)"));
    Text1_5->setAccessibleName(QStringLiteral("Text1(5)"));
    Text1_5->setPlaceholderText(QStringLiteral("名称*名称*"));
    // Rounds the button count up to whole rows: 13 buttons fill four rows, so this gives 4 + 16 /
    // 4 = 8. A row added above must be counted here too, since the list and the title column are
    // placed from this value.
    const int below = 4 + (at + 3) / 4; // the first row under the tools' buttons
    grid->addWidget(Text1_5, below, 0, 1, 4);

    List5 = new QListWidget(this);
    List5->setObjectName(QStringLiteral("List5"));
    List5->setAccessibleName(QStringLiteral("List5"));
    grid->addWidget(List5, below + 1, 0, 1, 4);
    auto *release = new MouseRelay(List5);
    // An item view gets its mouse events on the viewport, not on the list widget itself.
    release->watch(List5->viewport(), 0, false);
    // The row is read at the release, after the press has moved the selection; it is -1 when no
    // entry is current.
    connect(release, &MouseRelay::MouseUp, this, [this] { main.tools().List5_MouseUp(List5->currentRow()); });

    // The title labels, under their template, in a column of their own.
    auto *titles = new QScrollArea(this);
    titles->setObjectName(QStringLiteral("TitleLabels"));
    auto *column = new QWidget(titles);
    Label1.append(new QLabel(QStringLiteral("Label1"), column));
    Label1.first()->setObjectName(QStringLiteral("Label1(0)"));
    Label1.first()->adjustSize();
    // The column has no layout, so its size is set by hand here and again in Command7_Click; the
    // scroll area scrolls over that size.
    column->resize(Label1.first()->size());
    titles->setWidget(column);
    titles->setMinimumWidth(160);
    grid->addWidget(titles, 0, 4, below + 2, 1);
}

void Form4::showList5(const QStringList &entries, int selected)
{
    // The list exists only once the window is built, and this may be the first call.
    makeButtons();
    List5->clear();
    List5->addItems(entries);
    // Checked against the new entries, hence after addItems. With four entries an index of 4
    // becomes -1, which leaves none current.
    List5->setCurrentRow(selected >= 0 && selected < List5->count() ? selected : -1);
}

void Form4::Command1_Click()
{
    // The source is read now, not at every start: it is large and only the split needs it.
    const QString source = WordLists::strSend();
    if (source.isEmpty()) {
        say(QStringLiteral("找不到词典源文件 DICTSRC.da3，未分割。"));
        return;
    }
    // The folder is made before the windows are hidden, so that a failure can return with both
    // still in view.
    const ResolvedPath folder = driveD(u"Word").makeFolder();
    if (!folder.ok()) {
        say(folder.error);
        return;
    }
    // Both windows stay hidden while the split runs, and it blocks until done. They must be back
    // before say, which picks its parent by visibility.
    hide();
    main.hide();
    const DictionarySplit::Result result = DictionarySplit::write(source, folder.path);
    main.show();
    show();
    // The skipped and the failed titles each add a line only when there are some, so a full
    // success shows just these two.
    QStringList lines = {QStringLiteral("dd"), QStringLiteral("写入 %1 个").arg(result.written)};
    if (!result.unnamed.isEmpty())
        lines.append(QStringLiteral("标题不能用作文件名，已跳过：") + result.unnamed.join(QStringLiteral("，")));
    if (!result.failed.isEmpty())
        lines.append(QStringLiteral("无法写入：") + result.failed.join(QStringLiteral("，")));
    say(lines.join(u'\n'));
}

void Form4::Command2_Click()
{
    bool read = false;
    const QString vocabulary = FileIo::readText(driveD(u"vocabulary.txt").path(), &read);
    // The flag decides, not the text: an empty text that was read still goes on to the list.
    if (!read) {
        say(QStringLiteral("找不到词表文件：") + QDir::toNativeSeparators(driveD(u"vocabulary.txt").path()));
        return;
    }
    const QString message = writeList(driveD(u"S8.dat"), WordListTools::bareWords(vocabulary));
    say(message.isEmpty() ? QStringLiteral("dd") : message);
}

void Form4::Command3_Click()
{
    const QString message = writeList(driveD(u"1.dat"), WordListTools::levelOneCleaned(lists.WordLevel[0]));
    // Unlike its neighbours this one stays silent on success.
    if (!message.isEmpty())
        say(message);
}

void Form4::Command4_Click()
{
    const QString message = writeList(driveD(u"3.txt"), WordListTools::levelThreeWords(lists.WordLevel[2]));
    say(message.isEmpty() ? QStringLiteral("dd") : message);
}

void Form4::Command5_Click()
{
    const QString message = writeList(driveD(u"lib.txt"), WordListTools::phraseList(main.words().WordData.text()));
    say(message.isEmpty() ? QStringLiteral("dd") : message);
}

void Form4::Command6_Click()
{
    // The box holds lines with "\n"; the list rule folds CR LF runs.
    QString text = Text3->toPlainText();
    text.replace(u'\n', QStringLiteral("\r\n"));
    // The result replaces its own input, so a further click works on the converted list.
    Text3->setPlainText(WordListTools::titleList(text));
}

void Form4::Command7_Click()
{
    // Needs makeButtons to have run, as the boxes and the template label come from there.
    const QStringList titles = WordListTools::titles(Text3->toPlainText());
    SenCountLabel->setText(QString::number(titles.size()));
    // The labels of the run before go; one per title, each below the one before.
    while (Label1.size() > 1)
        delete Label1.takeLast();
    QWidget *column = Label1.first()->parentWidget();
    int width = Label1.first()->width();
    // Counts from 1 because index 0 is the template: label i shows title i - 1 and is placed under
    // label i - 1. With a template 16 pixels high at the top, the first title starts at 16.
    for (qsizetype i = 1; i <= titles.size(); ++i) {
        const QLabel *above = Label1.at(i - 1);
        auto *label = new QLabel(titles.at(i - 1), column);
        label->setObjectName(QStringLiteral("Label1(%1)").arg(i));
        label->adjustSize();
        label->move(above->x(), above->y() + above->height());
        // A child added to a parent already on screen stays hidden until it is shown.
        label->show();
        width = std::max(width, label->width());
        Label1.append(label);
    }
    // Fits the column to the widest label and the end of the last one. Without titles it shrinks
    // back to the template's size.
    column->resize(width, Label1.last()->y() + Label1.last()->height());
    // The box's present text goes into the call along with the titles, so the result can depend on
    // what an earlier run left there.
    Text4->setPlainText(WordListTools::reversedInto(Text4->toPlainText(), titles));
    Text4->selectAll();
}

void Form4::Command8_Click()
{
    // Runs the same tool as the twl button in the lower table.
    main.tools().twl();
}
