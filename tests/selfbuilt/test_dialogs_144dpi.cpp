// The self-built books' dialogs on a desktop of 144 logical dots per inch that the toolkit
// does not scale: each opened by its menu item shows its buttons' captions and its title in
// the 12-pixel face of the design (not shrunk once with the window and again with the
// control), each caption within its button, the title on the middle of its design line in
// the band, and the centred dialogs centred on the main window.
#include "screen_144dpi.h"
#include "selfbuilt_lesson.h"

#include "platform/image_button.h"
#include "selfbuilt/form10.h"
#include "selfbuilt/form12.h"
#include "selfbuilt/form13.h"
#include "selfbuilt/form14.h"
#include "selfbuilt/form6.h"
#include "selfbuilt/form8.h"
#include "selfbuilt/form9.h"
#include "selfbuilt/selfbuilt.h"

#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

#include <functional>

namespace {

// "新宋体" 9 at 96 dots per inch.
constexpr int DesignFontPixels = 12;
// The design line of the titles' face, in twips.
constexpr double TitleLine = 180;

class DialogsDpiTest : public SelfBuiltLessonTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(screenAt144dpi());
        SelfBuiltLessonTest::SetUp();
        openLesson(Book, 1);
    }

    QLabel *title(QWidget &dialog)
    {
        for (QLabel *label : dialog.findChildren<QLabel *>())
            if (label->text() == dialog.windowTitle())
                return label;
        return nullptr;
    }
};

TEST_F(DialogsDpiTest, CaptionsTitlesAndPlacesKeepTheirDesignPixels)
{
    SelfBuilt &self = m().selfbuilt();
    const struct
    {
        const char *what;
        double titleTop; // twips
        std::function<QWidget *()> open;
    } dialogs[] = {
        {"添加句子", 165, [&]() -> QWidget * { m().form2().ytm(6).trigger(); return self.form8(); }},
        {"批量添加句子", 150,
         [&]() -> QWidget * {
             QTest::mouseClick(self.form8()->Command2, Qt::LeftButton);
             return m().findChild<Form10 *>();
         }},
        {"句子修改", 165, [&]() -> QWidget * { m().form2().SenEdit(0).trigger(); return &m().form6(); }},
        {"句子拆分", 165, [&]() -> QWidget * { m().form2().SenEdit(1).trigger(); return self.form12(); }},
        {"添加词组", 165, [&]() -> QWidget * { m().form2().WordGroupSet(0).trigger(); return self.form13(); }},
        {"课程编辑", 180, [&]() -> QWidget * { m().form2().ytm(7).trigger(); return self.form14(); }},
        {"语音制作", 165, [&]() -> QWidget * { m().form2().ytm(10).trigger(); return self.form9(); }},
    };
    for (const auto &row : dialogs) {
        SCOPED_TRACE(row.what);
        QWidget *dialog = row.open();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
        EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8(row.what));

        const QList<ImageButton *> buttons = dialog->findChildren<ImageButton *>();
        ASSERT_FALSE(buttons.isEmpty());
        for (ImageButton *button : buttons) {
            SCOPED_TRACE(button->caption().toStdString());
            EXPECT_EQ(QFontInfo(button->font()).pixelSize(), DesignFontPixels);
            EXPECT_LE(QFontMetrics(button->font()).horizontalAdvance(button->caption()), button->width());
        }

        QLabel *caption = title(*dialog);
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(QFontInfo(caption->font()).pixelSize(), DesignFontPixels);
        const double middle = caption->geometry().center().y() + 0.5;
        EXPECT_NEAR(middle, (row.titleTop + TitleLine / 2) / 15, 1);

        // The course editor's count whole in its box.
        if (auto *editor = qobject_cast<Form14 *>(dialog)) {
            editor->Combo1->setEditText(u"100"_qs);
            EXPECT_TRUE(textWholeAboveBottom(*editor->Combo1->lineEdit()));
        }

        // The batch dialog stands centred on the main window's frame like the others, the
        // add-sentence and edit dialogs at places of their own.
        if (QStringList{u"句子拆分"_qs, u"课程编辑"_qs, u"语音制作"_qs, u"批量添加句子"_qs}.contains(dialog->windowTitle())) {
            EXPECT_LE((dialog->frameGeometry().center() - m().frameGeometry().center()).manhattanLength(), 2);
        }
    }
}

} // namespace
