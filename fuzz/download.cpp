// Fuzz target: the download settings and lists: DownloadServer.dat's two mirror addresses,
// the download list of a lesson's missing sounds built from the lesson text, and the
// download ids looked up by title and back. No name in a download list can leave its
// folder, and none is listed twice.
#include "fuzz_support.h"

#include "library/download_ids_table.h"
#include "library/download_mirrors.h"
#include "platform/program_folder.h"
#include "tools/download_list.h"

#include <QSet>

int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = Fuzz::fileText(data, size);

    const DownloadMirrors mirrors = DownloadMirrors::parse(text);
    for (const QString &base : {mirrors.MirrorBase1, mirrors.MirrorBase2}) {
        FUZZ_CHECK(!base.contains(u'\n') && !base.contains(u'\r'));
        FUZZ_CHECK(base == base.trimmed());
    }

    // The lesson text as the download list reads it; every word starting with "a" has a
    // sound already.
    const DownloadList::List list = DownloadList::build(text, 7, [](const QString &word) {
        return word.startsWith(u'a');
    });
    FUZZ_CHECK(list.text.startsWith(QStringLiteral("|7.mp3|")) && list.text.endsWith(u'|'));
    QSet<QString> listed;
    const QStringList pieces = list.text.mid(1, list.text.size() - 2).split(u'|');
    for (const QString &piece : pieces.mid(1)) {
        FUZZ_CHECK(piece.endsWith(QStringLiteral(".wav")));
        const QString word = piece.chopped(4);
        FUZZ_CHECK(ProgramFolder::isSafeComponent(word) && !word.startsWith(u'a'));
        FUZZ_CHECK(!listed.contains(word));
        listed.insert(word);
    }
    for (const QString &word : list.unnamed)
        FUZZ_CHECK(!ProgramFolder::isSafeComponent(word) || word.contains(u'|'));

    // Each line as a self-built book's name and as an id.
    const QStringList lines = text.split(u'\n').mid(0, 8);
    const QStringList names = lines.mid(0, 5);
    for (const QString &line : lines) {
        const QString id = DownloadIds::idOf(line, names);
        if (!id.isEmpty()) {
            FUZZ_CHECK(DownloadIds::isWellFormed(id));
            FUZZ_CHECK(DownloadIds::titleOf(id, names) == line);
        }
        if (!DownloadIds::titleOf(line, names).isEmpty())
            FUZZ_CHECK(DownloadIds::isWellFormed(line));
    }
    return 0;
}
