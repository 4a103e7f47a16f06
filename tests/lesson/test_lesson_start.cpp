// The lesson the program reopens at start and leaves at exit, over a copy of the demo
// program folder: the text panel's scroll position comes back from the settings file and
// goes back into it as the learner left it, and a stored sentence beyond the lesson opens
// at sentence 1, in lesson order and in a sorted order.
#include "app/form1.h"
#include "data/lesson_file.h"
#include "data/settings_fields.h"
#include "data/settings_file.h"
#include "data/setting_slots.h"
#include "fulltext/fulltext.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "platform/file_io.h"
#include "platform/text_codec.h"

#include "demo_form.h"
#include "lesson_builders.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QWheelEvent>

#include <functional>

namespace {

class LessonStartTest : public DemoFormTest
{
protected:
    void SetUp() override
    {
        DemoFormTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(useDemo());
    }

    // The first-start settings with some fields changed, written as the settings file.
    void writeSettings(const std::function<void(SettingsText &)> &change)
    {
        SettingsText text = SettingsText::read(home + QStringLiteral("/SETTING/SetFileDefault.dat"));
        change(text);
        ASSERT_TRUE(FileIo::writePlainText(setFile(), text.toText()));
    }

    SettingsText saved() const { return SettingsText::read(setFile()); }
    StudyPanels &p() { return m().lesson().panels(); }

    // One notch of the wheel over the main window, towards the user.
    void wheelDown()
    {
        QWheelEvent event(QPointF(50, 50), m().mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, -120),
                          Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&m(), &event);
    }
};

TEST_F(LessonStartTest, TextPanelScrollPositionComesBackAndGoesBackAtExit)
{
    // A stored position, in twips, is where the list stands after the start, while the
    // reopened lesson fits its view (a taller one is centred on the sentence).
    writeFile(QStringLiteral("Book/%1/1.dat").arg(Form1::defaultBook()),
              TextCodec::encodeCp936(LessonFile::join({LessonBuilders::record(LessonBuilders::english({"Hello"}), "你好"),
                                                       LessonBuilders::record(LessonBuilders::english({"Bye"}), "再见")})));
    writeSettings([](SettingsText &text) {
        text.setField(SettingsField::MainPictureTop, QStringLiteral("-600"));
        text.setField(SettingsField::MoveImageTop, QStringLiteral("4500"));
    });
    start();
    ASSERT_EQ(m().SenCountLabel, 2);
    ASSERT_LE(p().MainPicture->height(), p().TextPicture->height());
    EXPECT_EQ(p().MainPicture->y(), m().tw(-600));
    EXPECT_EQ(p().MoveImage->y(), m().tw(4500));

    // The learner scrolls the text panel down two steps and leaves.
    m().setMode(StudyMode::TextRecall);
    p().showMode(StudyMode::TextRecall);
    p().MainPicture->resize(p().MainPicture->width(), p().TextPicture->height() * 4);
    p().MainPicture->move(p().MainPicture->x(), 0);
    p().MoveImage->show();
    wheelDown();
    wheelDown();
    const int top = p().MainPicture->y();
    const int thumb = p().MoveImage->y();
    ASSERT_LT(top, 0);
    m().ExitCommand_Click();
    ASSERT_TRUE(m().hasExited());
    const SettingsText text = saved();
    EXPECT_EQ(text.field(SettingsField::MainPictureTop), QString::number(top * 15));
    EXPECT_EQ(text.field(SettingsField::MoveImageTop), QString::number(thumb * 15));
}

TEST_F(LessonStartTest, StoredSentenceBeyondTheLessonOpensAtSentenceOne)
{
    const struct
    {
        const char *what;
        const char *order; // slot TM57: "0" lesson order, "1" a sorted order
    } rows[] = {{"lesson order", "0"}, {"sorted order", "1"}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        writeSettings([&row](SettingsText &text) {
            text.setField(SettingsField::SavedSen, QStringLiteral("99"));
            text.setField(SettingSlots::field(57), QString::fromLatin1(row.order));
        });
        Form1 &main = start();
        ASSERT_GT(main.SenCountLabel, 1);
        ASSERT_LT(main.SenCountLabel, 99);
        EXPECT_EQ(main.f, 1);
        EXPECT_EQ(main.SavedSen, 1);
        if (main.fulltext().om == 1) {
            EXPECT_EQ(main.Label1(9).text(), QStringLiteral("1 / %1").arg(main.SenCountLabel));
        }
        const QString first = main.lesson().panels().SenEnglishTextLabel()->text();
        main.setSentence(1);
        main.lesson().ShowCurrentSentence();
        EXPECT_EQ(main.lesson().panels().SenEnglishTextLabel()->text(), first);
    }
}

} // namespace
