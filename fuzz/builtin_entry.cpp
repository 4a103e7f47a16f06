// Fuzz target: a built-in dictionary entry \Dic\<c>\<word>.txt: the word's block cut out of
// the file and rendered as the word card shows it. The runs lie inside the text, in order
// and without overlap, each with a style that exists, and the bulleted paragraphs exist.
#include "fuzz_support.h"

#include "platform/text_codec.h"
#include "words/builtin_entry.h"

int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const Fuzz::Split input = Fuzz::splitFirstLine(Fuzz::bytes(data, size));
    const QString word = QString::fromUtf8(input.head).left(40);
    const QString fileText = TextCodec::decodeFileText(input.rest);
    const QString block = BuiltinEntry::cut(fileText, word);
    FUZZ_CHECK(fileText.contains(block));

    for (const int winOrder : {0, 1}) {
        const BuiltinEntry::Rendered shown = BuiltinEntry::render(block, {1.0, winOrder});
        int end = 0;
        for (const BuiltinEntry::Run &run : shown.runs) {
            FUZZ_CHECK(run.start >= end && run.length >= 0);
            FUZZ_CHECK(run.start + run.length <= shown.text.size());
            FUZZ_CHECK(run.style >= 0 && run.style < shown.styles.size());
            end = run.start + run.length;
        }
        const int paragraphs = int(shown.text.count(u'\n')) + 1;
        int last = -1;
        for (const int paragraph : shown.bulletParagraphs) {
            FUZZ_CHECK(paragraph > last && paragraph < paragraphs);
            last = paragraph;
        }
    }
    return 0;
}
