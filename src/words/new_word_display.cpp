// Form2.nlf: the "生词设置" submenu: new words shown with a marker, highlighted in a
// chosen colour or not shown, the highlight colour, the new-word selector and the help.
#include "modes/form2.h"

#include "app/form1.h"
#include "fulltext/fulltext.h"
#include "lesson/lesson_opener.h"
#include "lesson/lesson_rows.h"
#include "lesson/lesson_view.h"
#include "lesson/sentence_show.h"
#include "lesson/study_panels.h"
#include "modes/menu_array.h"
#include "platform/notice_box.h"
#include "platform/number_text.h"
#include "window/view_fonts.h"
#include "words/words.h"

#include <QAction>
#include <QColorDialog>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

// In marker and hidden display a new word keeps a colour a hair off the plain text's, so
// that its label still tells it is a new word.
constexpr double NearBlack = 2 + 2 * 256 + 2 * 65536;
// A highlight of pure black would read as plain text.
constexpr double AlmostBlack = 1 + 1 * 256 + 1 * 65536;

double colourNumber(const QColor &c)
{
    return c.red() + 256.0 * c.green() + 65536.0 * c.blue();
}

QColor foreColor(const QWidget &w)
{
    return w.palette().color(QPalette::WindowText);
}

void setForeColor(QWidget &w, const QColor &colour)
{
    QPalette palette = w.palette();
    palette.setColor(QPalette::WindowText, colour);
    w.setPalette(palette);
}

// Every new word of the full text and of the sentence row in `colour`; the full text's
// marker shapes shown only when `shapes`, the row's marker pictures hidden unless `keepPictures`.
void colourNewWords(Form1 &main, const QColor &colour, bool shapes, bool keepPictures)
{
    LessonOpener &opener = main.lesson().opener();
    LessonRows &rows = opener.rows();
    const QColor plain = rows.AllWordTextLabel(0).foreColor();
    for (int i = 1; i <= opener.AllWordCount; ++i) {
        RowLabel *label = rows.AllWordTextLabel.at(i);
        if (!label)
            continue;
        const bool newWord = label->foreColor() != plain;
        main.fulltext().showWordShape(i, newWord && shapes);
        if (newWord)
            label->setForeColor(colour);
    }
    StudyPanels &p = main.lesson().panels();
    const QColor rowPlain = foreColor(p.SenWordLabel(0));
    const int count = main.lesson().show().SenWordCount;
    for (int i = 1; i <= count; ++i) {
        QLabel *label = p.SenWordLabel.at(i);
        if (!label || foreColor(*label) == rowPlain)
            continue;
        setForeColor(*label, colour);
        if (!keepPictures)
            if (QLabel *picture = p.KeyWordPicture.at(i))
                picture->hide();
    }
}

} // namespace

void Form2::nlf_Click(int Index)
{
    Words &words = main.words();
    const auto keepHighlight = [&words] {
        if (words.WordColor != NearBlack)
            words.LastWordColor = NumberText::str(words.WordColor);
        words.WordColor = NearBlack;
    };
    const auto choose = [this](int item, const QString &mode) {
        main.words().ShowKeyMode = mode;
        for (int i = 3; i <= 5; ++i)
            nlf(i).setChecked(i == item);
        nlf(6).setVisible(item == 4);
        nlf(7).setVisible(item == 4);
    };

    switch (Index) {
    case 0:
        nlf(0).setChecked(false);
        NoticeBox::titled(&main, u"提示"_s,
                          u"添加生词方法：鼠标右键点击句中单词，在弹出的查词窗口中点击文本图标并选择“将当前单词设为生词”，"
                          "取消生词请重复该操作（快捷键：Ctrl+鼠标右键点击单词）。"_s);
        break;
    case 1:
        words.showForm18();
        break;
    case 3:
        choose(3, u"1"_s);
        colourNewWords(main, ViewFonts::colour(qint64(NearBlack)), true, true);
        keepHighlight();
        break;
    case 4:
        choose(4, u"2"_s);
        words.WordColor = NumberText::val(words.LastWordColor);
        colourNewWords(main, ViewFonts::colour(qint64(words.WordColor)), false, false);
        break;
    case 5:
        choose(5, u"3"_s);
        colourNewWords(main, ViewFonts::colour(qint64(NearBlack)), false, false);
        keepHighlight();
        break;
    case 7: {
        // A cancelled dialog changes nothing.
        auto *dialog = new QColorDialog(ViewFonts::colour(qint64(words.WordColor)), &main);
        dialog->setObjectName(u"CommonDialog1"_s);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        connect(dialog, &QColorDialog::colorSelected, &main, [this](const QColor &chosen) {
            if (!chosen.isValid())
                return;
            Words &w = main.words();
            w.WordColor = colourNumber(chosen) == 0 ? AlmostBlack : colourNumber(chosen);
            colourNewWords(main, ViewFonts::colour(qint64(w.WordColor)), false, false);
        });
        dialog->open();
        break;
    }
    default:
        break;
    }
}
