// The query addresses of the four online dictionaries.
#include "words/online_lookup.h"

#include <QByteArray>

namespace OnlineLookup {

QUrl address(int dicIndex, const QString &word)
{
    // An inner blank becomes %20, so "look at" goes into the address as look%20at.
    const QByteArray w = QUrl::toPercentEncoding(word);
    QByteArray url;
    switch (dicIndex) {
    case 0: url = "https://www.iciba.com/" + w; break;
    case 1: url = "https://dict.youdao.com/search?q=" + w + "&keyfrom=dict.index"; break;
    case 2: url = "https://dict.cn/" + w; break;
    case 3: url = "https://cn.bing.com/dict/search?q=" + w + "&go=&qs=bs&form=CM"; break;
    default: return QUrl();
    }
    // The word is already escaped, so the bytes are parsed as an encoded address and its escapes
    // are not encoded again.
    return QUrl::fromEncoded(url, QUrl::StrictMode);
}

} // namespace OnlineLookup
