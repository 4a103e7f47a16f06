// The exercises' typing box: every character, however it arrives, passes the handler first.
#include "platform/typed_line_edit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QTest>

namespace {

// A box whose handler records each character and swallows "x" and turns "a" into "A".
struct Box
{
    QString seen;
    QList<Qt::MouseButton> releases;
    TypedLineEdit edit{nullptr, QStringLiteral("Box"), QStringLiteral("输入框"),
                       [this](int &ascii) {
                           seen += QChar(char16_t(ascii));
                           if (ascii == 'x')
                               ascii = 0;
                           else if (ascii == 'a')
                               ascii = 'A';
                       },
                       [this](Qt::MouseButton b) { releases << b; }};
};

} // namespace

TEST(TypedLineEdit, KeysPastesAndCompositionsAllPassTheHandler)
{
    struct Case
    {
        const char *name;
        std::function<void(TypedLineEdit &)> input;
        const char *seen;
        const char *text;
    };
    const Case cases[] = {
        {"keys", [](TypedLineEdit &e) { QTest::keyClicks(&e, QStringLiteral("bax c")); }, "bax c", "bA c"},
        {"paste",
         [](TypedLineEdit &e) {
             QApplication::clipboard()->setText(QStringLiteral("xa\tb\n"));
             QTest::keyClick(&e, Qt::Key_V, Qt::ControlModifier);
         },
         "a b ", "A b "},
        {"composition",
         [](TypedLineEdit &e) {
             QInputMethodEvent preedit(QStringLiteral("ni"), {});
             QApplication::sendEvent(&e, &preedit);
             QInputMethodEvent commit;
             commit.setCommitString(QStringLiteral("你a"));
             QApplication::sendEvent(&e, &commit);
         },
         "你a", "你A"},
    };
    for (const Case &c : cases) {
        Box box;
        c.input(box.edit);
        // The paste case: the handler sees "x" first, which it swallows.
        const QString expectedSeen = QString::fromUtf8(c.seen);
        EXPECT_TRUE(box.seen.endsWith(expectedSeen)) << c.name << ": " << box.seen.toStdString();
        EXPECT_EQ(box.edit.text(), QString::fromUtf8(c.text)) << c.name;
    }
}

TEST(TypedLineEdit, EnterAndEscapeReachOnlyTheHandler)
{
    Box box;
    QTest::keyClicks(&box.edit, QStringLiteral("b"));
    QTest::keyClick(&box.edit, Qt::Key_Return);
    EXPECT_EQ(box.seen, QStringLiteral("b\r"));
    EXPECT_EQ(box.edit.text(), QStringLiteral("b"));

    // Escape is a key of its own only where the box says so.
    QTest::keyClick(&box.edit, Qt::Key_Escape);
    EXPECT_EQ(box.seen, QStringLiteral("b\r"));
    bool escaped = false;
    TypedLineEdit withEscape(nullptr, QString(), QString(), [&](int &ascii) { escaped = ascii == 27; }, {}, true);
    QTest::keyClick(&withEscape, Qt::Key_Escape);
    EXPECT_TRUE(escaped);

    QTest::mouseClick(&box.edit, Qt::LeftButton);
    EXPECT_EQ(box.releases, QList<Qt::MouseButton>{Qt::LeftButton});
}
