// Number reading and writing rules of the stored text formats.
#include "platform/number_text.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace NumberText {

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

// Skips blanks from position i and returns the next character, or NUL at the end.
QChar peek(QStringView text, qsizetype &i)
{
    while (i < text.size() && isBlank(text[i]))
        ++i;
    return i < text.size() ? text[i] : QChar();
}

// Adds up in a double, so a long number loses low digits instead of wrapping, and no value turns
// negative: "&HFFFF" reads 65535. "&H1F" is 1 * 16 + 15 = 31; "&O8" stops at once and gives 0.
double radixValue(QStringView text, qsizetype i, int radix)
{
    double result = 0;
    for (;; ++i) {
        const QChar c = peek(text, i);
        int digit = -1;
        if (c >= u'0' && c <= u'9')
            digit = c.unicode() - u'0';
        else if (radix == 16 && c.toLower() >= u'a' && c.toLower() <= u'f')
            digit = c.toLower().unicode() - u'a' + 10;
        if (digit < 0 || digit >= radix)
            break;
        result = result * radix + digit;
    }
    return result;
}

} // namespace

double val(QStringView text)
{
    qsizetype i = 0;
    QChar c = peek(text, i);
    // The letter must follow the "&" directly, as no blanks are skipped between them: "& H1F"
    // reads 0.
    if (c == u'&' && i + 1 < text.size()) {
        const QChar kind = text[i + 1].toUpper();
        if (kind == u'H')
            return radixValue(text, i + 2, 16);
        if (kind == u'O')
            return radixValue(text, i + 2, 8);
        return 0;
    }

    // Collect the numeric part into a plain ASCII buffer and convert it without regard to
    // the C locale (Qt sets it from the environment; a German one would read "10,5").
    std::string number;
    if (c == u'-' || c == u'+') {
        number += char(c.unicode());
        ++i;
    }
    bool digits = false;
    bool point = false;
    for (;; ++i) {
        c = peek(text, i);
        if (c >= u'0' && c <= u'9') {
            number += char(c.unicode());
            digits = true;
        } else if (c == u'.' && !point) {
            number += '.';
            point = true;
        } else {
            break;
        }
    }
    if (!digits)
        return 0;
    c = peek(text, i);
    if (c == u'e' || c == u'E' || c == u'd' || c == u'D') {
        // Looks ahead with an index of its own, and the exponent is added only if it has digits:
        // "5 days" meets a "d" but no digit after it and stays 5, while "5d3" becomes "5e3", or
        // 5000.
        qsizetype j = i + 1;
        std::string exponent = "e";
        QChar s = peek(text, j);
        if (s == u'-' || s == u'+') {
            exponent += char(s.unicode());
            ++j;
        }
        bool expDigits = false;
        for (;; ++j) {
            s = peek(text, j);
            if (s < u'0' || s > u'9')
                break;
            exponent += char(s.unicode());
            expDigits = true;
        }
        if (expDigits)
            number += exponent;
    }
    const char *begin = number.data();
    // from_chars accepts a leading minus but not a plus.
    if (*begin == '+')
        ++begin;
    double result = 0;
    const auto [end, ec] = std::from_chars(begin, number.data() + number.size(), result);
    (void)end;
    // Too large or too small for a double, as "1E400" is: reads 0, not infinity.
    if (ec == std::errc::result_out_of_range)
        return 0;
    return std::isfinite(result) ? result : 0;
}

qint64 valInt(QStringView text)
{
    const double v = std::trunc(val(text));
    // The largest qint64 rounds up to 2^63 as a double, so ">=" is needed: casting 2^63 itself
    // would be undefined.
    if (v >= double(std::numeric_limits<qint64>::max()))
        return std::numeric_limits<qint64>::max();
    if (v <= double(std::numeric_limits<qint64>::min()))
        return std::numeric_limits<qint64>::min();
    return qint64(v);
}

QString str(qint64 value)
{
    return QString::number(value);
}

QString str(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    // Catches negative zero as well, which would otherwise come out as "-0".
    if (value == 0)
        return QStringLiteral("0");

    // 15 significant digits in scientific form, then the decimal point placed by hand so
    // that no exponent appears.
    char buf[64];
    // One digit before the point and 14 after it make the 15, which rounds binary noise away: 0.1
    // + 0.2 gives "0.3". The sign is put back at the end.
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
    const std::string s(buf, res.ptr);
    const auto ePos = s.find('e');
    std::string digits = s.substr(0, 1) + s.substr(2, ePos - 2);
    const int exponent = std::stoi(s.substr(ePos + 1));
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string out;
    const int pointAt = exponent + 1; // digits before the decimal point
    // 0.0025 has digits "25" and exponent -3, so pointAt is -2 and two zeros go in after "0."; 90
    // has "9" and pointAt 2, so one zero is appended; 10.5 has "105" and pointAt 2, so the point
    // falls inside the digits.
    if (pointAt <= 0) {
        out = "0." + std::string(size_t(-pointAt), '0') + digits;
    } else if (size_t(pointAt) >= digits.size()) {
        out = digits + std::string(size_t(pointAt) - digits.size(), '0');
    } else {
        out = digits.substr(0, size_t(pointAt)) + "." + digits.substr(size_t(pointAt));
    }
    if (value < 0)
        out.insert(out.begin(), '-');
    return QString::fromLatin1(out.c_str());
}

} // namespace NumberText
