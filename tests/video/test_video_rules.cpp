// The video-book test, the size-step geometry and the subtitle line breaking.
#include "video/subtitle_layout.h"
#include "video/video_book_test.h"
#include "video/video_geometry.h"

#include <gtest/gtest.h>

namespace {

// The call parentheses matter: u8(text) calls this helper, while u8"text" without them would be a
// prefixed string literal.
QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

// The list that the film titles are checked against: each entry carries its tag and ends with a
// space, the last one too. The rows with the bare tag, the bare name, the empty title and two
// entries in swapped order show that a film needs one whole tagged entry, not just any text found
// in here.
const QString Films = u8("[电影]海边的灯塔 [电影]星际归途 ");

} // namespace

// A title alone does not settle the answer for every book. For 实用口语一千句 the lesson decides: 2, 4
// and 296 pass and the odd numbers fail, while 298, though even, lies past the end.
TEST(VideoBookTest, TitlesAndLessons)
{
    struct Row {
        const char *title;
        int lesson;
        bool video;
    } rows[] = {
        {"情景英语视频教程", 1, true},
        {"走进英语情景对话", 7, true},
        {"阳光英语第三册视频版", 2, true},
        {"阳光英语第五册视频版", 2, false}, // ends like a volume but is none of the four
        {"情景英语视频教程 ", 1, false},     // compared whole
        {"实用口语一千句", 2, true},
        {"实用口语一千句", 4, true},
        {"实用口语一千句", 296, true},
        {"实用口语一千句", 1, false},
        {"实用口语一千句", 3, false},
        {"实用口语一千句", 297, false},
        {"实用口语一千句", 298, false},
        {"同屋客", 1, true},
        {"同屋客第2季", 9, true},
        {"同屋", 1, false},
        {"[电影]星际归途", 1, true},
        {"[电影]", 1, false},       // the tag alone is no film
        {"星际归途", 1, false},     // nor a film's name without it
        {"", 1, false},             // nor an empty title
        {"[电影]星际归途 [电影]海边的灯塔", 1, false},
        {"日常口语入门", 2, false},
    };
    for (const Row &row : rows)
        EXPECT_EQ(VideoBooks::VideoBookTest(u8(row.title), row.lesson, Films), row.video)
            << row.title << " " << row.lesson;
}

// The group is asked for by title alone and has a fallback: 日常口语入门, which the test above refuses
// as a video book, still gets 4, the same as the films and 情景英语视频教程.
TEST(VideoBookTest, CropGroups)
{
    struct Row {
        const char *title;
        int group;
    } rows[] = {
        {"阳光英语第一册视频版", 1}, {"实用口语一千句", 2}, {"同屋客第1季", 3},
        {"情景英语视频教程", 4},     {"日常口语入门", 4},   {"[电影]海边的灯塔", 4},
    };
    for (const Row &row : rows)
        EXPECT_EQ(VideoBooks::cropGroup(u8(row.title)), row.group) << row.title;
}

// The area scales with r as a whole, and the panels begin 170 * r to its right. The player's
// overhang depends on the group: group 1 keeps -150, -210 and 390 at both scales, group 2 fills
// the area exactly, and groups 3 and 4 scale theirs, so group 3's -18.75 at 1.25 is -15 * 1.25.
TEST(VideoGeometry, StepsAndCropsAtTwoScales)
{
    struct Row {
        int group, step;
        double r;
        QRectF player; // left, top, width, height
        double areaWidth, areaHeight, panelsLeft;
    } rows[] = {
        {1, 1, 1.0, {-150, -210, 3455 + 390, 2810 + 390}, 3455, 2810, 3625},
        {1, 1, 1.25, {-150, -210, 3455 * 1.25 + 390, 2810 * 1.25 + 390}, 3455 * 1.25, 2810 * 1.25, 3625 * 1.25},
        {1, 4, 1.0, {-330, -690, 5955 + 1305, 5310 + 1305}, 5955, 5310, 6125},
        {2, 3, 1.25, {0, 0, 4955 * 1.25, 4310 * 1.25}, 4955 * 1.25, 4310 * 1.25, 5125 * 1.25},
        {3, 1, 1.25, {-18.75, -206.25, 3455 * 1.25 + 525, 2810 * 1.25 + 412.5}, 3455 * 1.25, 2810 * 1.25, 3625 * 1.25},
        {3, 4, 1.0, {-45, -625, 5955 + 1600, 5310 + 1245}, 5955, 5310, 6125},
        {4, 2, 1.0, {-30, -245, 3955 + 530, 3310 + 530}, 3955, 3310, 4125},
        {4, 3, 1.25, {-37.5, -506.25, 4955 * 1.25 + 1081.25, 4310 * 1.25 + 1081.25}, 4955 * 1.25, 4310 * 1.25,
         5125 * 1.25},
    };
    for (const Row &row : rows) {
        VideoGeometry::Step step;
        // An assertion that ends the test, because everything below reads the step filled in here.
        ASSERT_TRUE(VideoGeometry::step(row.step, row.r, &step));
        EXPECT_DOUBLE_EQ(step.areaWidth, row.areaWidth) << row.group << "/" << row.step;
        EXPECT_DOUBLE_EQ(step.areaHeight, row.areaHeight) << row.group << "/" << row.step;
        EXPECT_DOUBLE_EQ(step.panelsLeft, row.panelsLeft) << row.group << "/" << row.step;
        // The player is placed from the area just computed, so a wrong area size shows up in the
        // player's width and height as well.
        const QRectF player = VideoGeometry::playerRect(row.group, row.step, row.r, step.areaWidth, step.areaHeight);
        EXPECT_DOUBLE_EQ(player.left(), row.player.left()) << row.group << "/" << row.step << " r " << row.r;
        EXPECT_DOUBLE_EQ(player.top(), row.player.top()) << row.group << "/" << row.step << " r " << row.r;
        EXPECT_DOUBLE_EQ(player.width(), row.player.width()) << row.group << "/" << row.step << " r " << row.r;
        EXPECT_DOUBLE_EQ(player.height(), row.player.height()) << row.group << "/" << row.step << " r " << row.r;
    }
    VideoGeometry::Step none;
    // Steps run from 1 to 4; the numbers on either side are refused through the return value.
    EXPECT_FALSE(VideoGeometry::step(0, 1.0, &none));
    EXPECT_FALSE(VideoGeometry::step(5, 1.0, &none));
}

namespace {

// Words of the given widths, 600 twips high, captions as given.
SubtitleLayout::Input words(double stripWidth, std::initializer_list<std::pair<const char *, double>> list)
{
    SubtitleLayout::Input in;
    in.stripWidth = stripWidth;
    for (const auto &[caption, width] : list) {
        in.words.append({QString::fromUtf8(caption), width, 600});
        // The sum is the T of the line-break rows, so a row's total width always agrees with its
        // words.
        in.wordsWidth += width;
    }
    // Fixed Chinese measures that satisfy the layout; a test that is about the Chinese line
    // overwrites what it needs.
    in.chineseWidth = 2000;
    in.chineseLineHeight = 480;
    in.twoCharWidth = 480;
    return in;
}

// The line of each word: 0 for the first line, by its top.
QVector<int> linesOf(const SubtitleLayout::Result &out)
{
    QVector<int> lines;
    // Lines lie 600 apart from -15, so the 15 has to be added before the cut to int: the second
    // line's top of 585 gives 1, where 585 / 600 alone would give 0.
    for (const QRectF &word : out.words)
        lines.append(int((word.top() + 15) / 600));
    return lines;
}

} // namespace

// The rows agree with n = floor(T / W) + 1, which is why 3000 in 3000 already gives two lines. The
// first word's left is W / 2 - T / n / 2, the start of a centred line of average width: 1500 - 750
// = 750 in the second row.
TEST(SubtitleLayout, LineBreaks)
{
    struct Row {
        const char *what;
        SubtitleLayout::Input in;
        // The number of lines the layout plans, which can exceed those used. In the last row n is
        // 4 and the limit (3000 + 500) / 4 = 875; "I" passes it at 1000 but may not begin a line,
        // nor may the next three, so only "go" breaks and two lines are filled.
        int n;
        QVector<int> lines;
        double firstLeft;
    } rows[] = {
        {"one twip narrower than the strip: one centred line",
         words(3001, {{"one", 1000}, {"two", 1000}, {"six", 1000}}), 1, {0, 0, 0}, 0.5},
        {"as wide as the strip: two lines",
         words(3000, {{"one", 1000}, {"two", 1000}, {"six", 1000}}), 2, {0, 0, 1}, 750},
        // T = 2.6 W, n = 3: the first lower-case word whose right edge passes (T + w) / 3.
        {"2.6 times the strip: three lines",
         words(1000, {{"aa", 500}, {"bb", 500}, {"cc", 500}, {"dd", 500}, {"ee", 600}}), 3, {0, 0, 1, 1, 2},
         500 - 2600.0 / 3 / 2},
        {"I, TV, 2008 and punctuation never begin a line",
         words(1000, {{"we", 500}, {"I", 500}, {"TV", 500}, {"2008", 500}, {",", 500}, {"go", 500}}), 4,
         {0, 0, 0, 0, 0, 1}, 500 - 3000.0 / 4 / 2},
    };
    for (const Row &row : rows) {
        const SubtitleLayout::Result out = SubtitleLayout::layout(row.in);
        EXPECT_EQ(out.lines, row.n) << row.what;
        EXPECT_EQ(linesOf(out), row.lines) << row.what;
        EXPECT_DOUBLE_EQ(out.words[0].left(), row.firstLeft) << row.what;
        // The first line's top stays at -15 however many lines follow.
        EXPECT_DOUBLE_EQ(out.words[0].top(), -15) << row.what;
        // Every line starts at label 1's left.
        for (qsizetype i = 1; i < out.words.size(); ++i)
            if (out.words[i].top() != out.words[i - 1].top()) {
                EXPECT_DOUBLE_EQ(out.words[i].left(), out.words[0].left()) << row.what << " word " << i;
            }
    }
}

// Unlike the English words, a Chinese text exactly as wide as the strip stays on one line. A wider
// one gets its width plus 480 shared equally: 3001 gives 3481 / 2 = 1740.5, centred at 1500. The
// strip then ends 160 below the last Chinese line.
TEST(SubtitleLayout, ChineseLineAndStripHeight)
{
    struct Row {
        const char *what;
        double chineseWidth;
        bool chineseShown;
        int chineseLines;
        double chineseWidthOut;
        double stripHeight;
    } rows[] = {
        // English: one line of 600 from -15, so the Chinese line starts at 585.
        {"as wide as the strip: one line", 3000, true, 1, 3000, 585 + 480 + 160},
        {"wider: wrapped into equal lines", 3001, true, 2, (3001 + 480) / 2.0, 585 + 960 + 160},
        {"7000 wide: three lines", 7000, true, 3, (7000 + 480) / 3.0, 585 + 1440 + 160},
        {"Chinese hidden: 235 below the English", 3000, false, 1, 3000, 585 + 235},
    };
    for (const Row &row : rows) {
        SubtitleLayout::Input in = words(3000, {{"hello", 1000}});
        in.chineseWidth = row.chineseWidth;
        in.chineseShown = row.chineseShown;
        const SubtitleLayout::Result out = SubtitleLayout::layout(in);
        EXPECT_EQ(out.chineseLines, row.chineseLines) << row.what;
        EXPECT_DOUBLE_EQ(out.chinese.width(), row.chineseWidthOut) << row.what;
        EXPECT_DOUBLE_EQ(out.chinese.left(), 1500 - row.chineseWidthOut / 2) << row.what;
        // Holds for the hidden row too: hiding the Chinese changes the strip's height, not the
        // place worked out for the line.
        EXPECT_DOUBLE_EQ(out.chinese.top(), 585) << row.what;
        EXPECT_DOUBLE_EQ(out.stripHeight, row.stripHeight) << row.what;
    }
    // Without tokens the template is the last label.
    SubtitleLayout::Input empty = words(3000, {});
    // The template's height stands in for the missing English line: -15 + 800 = 785.
    empty.templateHeight = 800;
    EXPECT_DOUBLE_EQ(SubtitleLayout::layout(empty).chinese.top(), 785);
}
