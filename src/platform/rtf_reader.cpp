// RTF reader: reduces any RTF document to its plain text in one linear pass.
#include "platform/rtf_reader.h"

#include "platform/rtf_parser.h"

namespace Rtf {
namespace {

class PlainTextSink : public Sink
{
public:
    explicit PlainTextSink(qsizetype sizeHint) { m_out.reserve(sizeHint); }

    void text(QStringView run, const CharFormat &) override { m_out.append(run); }
    void latin1Text(QLatin1StringView run, const CharFormat &) override { m_out.append(run); }

    void lineBreak(bool paragraphMark, const ParFormat &) override
    {
        m_out.append(u"\r\n");
        if (paragraphMark)
            m_lastParEnd = m_out.size();
    }

    void end(const ParFormat &) override
    {
        // A rich-text box ends the last paragraph with \par too; that mark is not part of
        // the text, so text -> RTF -> text gives back exactly what was saved.
        if (m_lastParEnd == m_out.size())
            m_out.chop(2);
    }

    QString take() { return std::move(m_out); }

private:
    QString m_out;
    qsizetype m_lastParEnd = -1;
};

} // namespace

QString toPlainText(const QByteArray &rtf)
{
    PlainTextSink sink(rtf.size());
    parse(rtf, sink);
    return sink.take();
}

} // namespace Rtf
