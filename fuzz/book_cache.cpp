// Fuzz target: the statistics cache Book.txt of a book: its twenty figures, or none when
// the cache is not whole. Figures read from a cache are written back as the same text.
#include "fuzz_support.h"

#include "scores/statistics_book.h"

int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = Fuzz::fileText(data, size);
    const std::optional<StatisticsFigures> figures = StatisticsBook::parseCache(text);
    if (!figures)
        return 0;
    const QString written = StatisticsBook::cacheText(*figures);
    FUZZ_CHECK(text.startsWith(written));
    FUZZ_CHECK(StatisticsBook::parseCache(written) == figures);
    return 0;
}
