// Fuzz target: the RTF reader of lessons, study lists, notes and notebooks, for the plain
// text and for the formatted runs the rich-text box shows. The plain text saved as the
// program's own RTF document reads back the same (line breaks as the rich-text box gives
// them, "\r\n").
#include "fuzz_support.h"

#include "platform/rtf_parser.h"
#include "platform/rtf_reader.h"
#include "platform/rtf_writer.h"
#include "platform/text_codec.h"

namespace {

// A sink that keeps the formatting, as the rich-text box's formatted loader does: it asks
// the tables for every run's font and colour.
class FormattedSink : public Rtf::Sink
{
public:
    bool wantsFormatting() const override { return true; }
    void begin(const Rtf::Tables &tables) override { m_tables = &tables; }
    void text(QStringView, const Rtf::CharFormat &format) override
    {
        FUZZ_CHECK(format.halfPoints > 0);
        (void)m_tables->fontName(format.font);
        (void)m_tables->color(format.color);
    }
    void lineBreak(bool, const Rtf::ParFormat &) override {}

private:
    const Rtf::Tables *m_tables = nullptr;
};

// Lone CR and LF as CR LF: the writer saves every line break as a paragraph mark.
QString withBoxLineBreaks(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            out += u"\r\n";
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = Fuzz::bytes(data, size);
    const QString plain = Rtf::toPlainText(bytes);
    FormattedSink formatted;
    Rtf::parse(bytes, formatted);

    const QByteArray saved = Rtf::fromPlainText(plain);
    FUZZ_CHECK(TextCodec::isRtf(saved));
    FUZZ_CHECK(TextCodec::decodeFileText(saved) == withBoxLineBreaks(plain));
    return 0;
}
