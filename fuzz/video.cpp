// Fuzz target: a notebook's sentences as the video lessons read them: the source book and
// lesson each sentence names, the video-book test and the media file of that lesson, and
// the subtitle strip laid out from the sentence's tokens. A media file either is refused
// or lies inside the program folder, and every subtitle word gets a place.
#include "fuzz_support.h"

#include "data/lesson_file.h"
#include "lesson/lesson_media.h"
#include "lesson/lesson_text.h"
#include "lesson/sentence_split.h"
#include "platform/number_text.h"
#include "video/subtitle_layout.h"
#include "video/video_book_test.h"

#include <cmath>

namespace {

// The film list as the start-up makes it: titles tagged "[电影]", each followed by a blank.
const QString MovieName = QStringLiteral("[电影]海边的灯塔 [电影]星际归途 ");

void checkSource(const QString &record, const QString &root)
{
    const std::optional<SentenceSplit::NotebookSource> source = SentenceSplit::notebookSource(record);
    if (!source)
        return;
    const int lesson = int(NumberText::valInt(source->lesson)); // as the sentence show takes it
    (void)VideoBooks::VideoBookTest(source->book, lesson, MovieName);
    (void)VideoBooks::isVideoTitle(source->book, MovieName);
    const int group = VideoBooks::cropGroup(source->book);
    FUZZ_CHECK(group >= 1 && group <= 4);
    (void)LessonMedia::isVideoLesson(source->book, lesson, MovieName);
    (void)LessonMedia::downloadsMissingSound(source->book, lesson, MovieName);
    const LessonMedia::Media media = LessonMedia::mediaOf(source->book, lesson, MovieName);
    if (media.fileName.isEmpty())
        return;
    const ResolvedPath file = LessonMedia::location(source->book, media.fileName).find();
    FUZZ_CHECK(!file.ok() || file.path.startsWith(root + u'/'));
}

void checkSubtitles(const QString &record)
{
    SubtitleLayout::Input in;
    in.stripWidth = 9000;
    for (const QString &token : SentenceSplit::tokens(SentenceSplit::split(record).english)) {
        const QString caption = SentenceSplit::tokenCaption(token);
        const double width = 300.0 * double(caption.size());
        in.words.append({caption, width, 540});
        in.wordsWidth += width;
    }
    in.chineseWidth = 360.0 * double(SentenceSplit::split(record).chinese.size());
    in.chineseLineHeight = 480;
    in.twoCharWidth = 720;
    const SubtitleLayout::Result out = SubtitleLayout::layout(in);
    FUZZ_CHECK(out.words.size() == in.words.size());
    FUZZ_CHECK(out.lines >= 1 && out.chineseLines >= 1);
    FUZZ_CHECK(std::isfinite(out.stripHeight));
}

} // namespace

int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QString root = Fuzz::freshProgramFolder();
    const QStringList records = LessonFile::split(LessonText::closed(Fuzz::fileText(data, size)));
    for (const QString &record : records) {
        checkSource(record, root);
        checkSubtitles(record);
    }
    return 0;
}
