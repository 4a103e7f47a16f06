// Fuzz target: a picture book's lesson as the point-reading page reads it: each word
// token's region and underline on the page, and each sentence's courseware file named
// from its English line. A courseware name either is refused or names a file inside the
// program folder.
#include "fuzz_support.h"

#include "data/lesson_file.h"
#include "data/record_fields.h"
#include "lesson/lesson_text.h"
#include "lesson/sentence_segments.h"
#include "platform/program_folder.h"
#include "platform/twips.h"
#include "reference/picture_page_rules.h"

#include <cmath>

int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QString root = Fuzz::freshProgramFolder();
    const QStringList records = LessonFile::split(LessonText::closed(Fuzz::fileText(data, size)));
    for (const QString &record : records) {
        const QString english = RecordFields::field(record, 1);
        for (const QString &segment : SentenceSegments::of(english)) {
            if (!SentenceSegments::isWordToken(segment))
                continue;
            const PicturePage::TokenPlace place = PicturePage::tokenPlace(segment);
            for (const auto &numbers : {place.region, place.underline}) {
                if (!numbers)
                    continue;
                for (const double twips : *numbers) {
                    FUZZ_CHECK(std::isfinite(twips));
                    // At the largest zoom step and at 144 dots per inch, as the page places it.
                    (void)Twips::pixels(1.4 * twips * 1.5, 144);
                }
            }
        }
        const QString name = PicturePage::coursewareName(SentenceSegments::englishLine(english));
        if (!ProgramFolder::isSafeComponent(name))
            continue;
        const ResolvedPath file = ProgramPath(u"\\Flash").add(QStringLiteral("3")).add(name, u".swf").find();
        FUZZ_CHECK(file.ok() && file.path.startsWith(root + u'/'));
    }
    return 0;
}
