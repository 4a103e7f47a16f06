// Fuzz target: the GB18030 decoder of plain text files. The table decoder gives what the
// converter gives for any bytes, and a text decoded without a replacement character
// encodes back to its bytes.
#include "fuzz_support.h"

#include "platform/gb18030_tables.h"
#include "platform/text_codec.h"

int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = Fuzz::bytes(data, size);
    const QString byTable = Gb18030Tables::decode(bytes);
    const QString byConverter = Gb18030Tables::byConverter(bytes);
    FUZZ_CHECK(byTable == byConverter);

    const QString plain = TextCodec::decodePlain(bytes);
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return 0;
    FUZZ_CHECK(plain == byConverter);
    if (!plain.contains(QChar::ReplacementCharacter))
        FUZZ_CHECK(TextCodec::encodeCp936(plain) == bytes);
    return 0;
}
