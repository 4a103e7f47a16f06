// quorlen_demo_builder: builds the demo program folder from the sources in assets/.
//
//     quorlen_demo_builder --assets <repo>/assets --out <folder> [--cache <folder>]
//
// Everything is checked before anything is written; a rebuild into an existing folder
// replaces the demo files (leaving files it did not make alone), skips files whose content
// is unchanged and re-uses lesson sound whose sentences are unchanged.
#include "demo_books.h"
#include "effect_sounds.h"
#include "grammar_texts.h"
#include "interface_pictures.h"
#include "review_demo.h"
#include "lesson_sound.h"
#include "picture_pages.h"
#include "pron_sounds.h"
#include "selfbuilt_lessons.h"
#include "sentence_tokens.h"
#include "video_lesson.h"
#include "word_dictionary.h"

#include "data/book_kinds.h"
#include "data/sentence_record.h"
#include "library/book_catalogue.h"
#include "library/download_ids_table.h"
#include "platform/file_io.h"
#include "platform/program_folder.h"
#include "platform/text_codec.h"
#include "platform/wave_pcm.h"
#include "reference/picture_page_rules.h"
#include "video/video_book_test.h"
#include "words/word_dictionary.h"

#include <QBuffer>
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QDir>
#include <QDirIterator>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kNotebooks = 20;
constexpr int kSelfBuiltSlots = 5;
constexpr int kSelfBuiltTitles = 500; // the course editor offers up to 500 lessons

void say(const QString &text)
{
    std::fputs(qPrintable(text + u'\n'), stdout);
    std::fflush(stdout);
}

int fail(const QString &text)
{
    std::fputs(qPrintable(QStringLiteral("quorlen_demo_builder: ") + text + u'\n'), stderr);
    return 1;
}

// Writes a file unless it already holds these bytes, so that a rebuild touches only what
// changed.
bool writeFile(const ResolvedPath &target, const QByteArray &bytes, QString *error)
{
    if (!target.ok()) {
        *error = target.error;
        return false;
    }
    bool exists = false;
    if (FileIo::readWhole(target.path, &exists) == bytes && exists)
        return true;
    if (!FileIo::writeAtomic(target.path, bytes, error)) {
        *error = target.path + QStringLiteral(": ") + *error;
        return false;
    }
    return true;
}

// The record of a sentence as the program's sentence encoder makes it, with the times set:
// English field, Chinese, start, end and thirteen empty fields (16 "#"); a key sentence
// then carries the mark as marking it in the program adds it. A picture-book sentence with
// courseware has "}" (1) or "}}" (2) after the last "#", in field 17.
QString sentenceRecord(const QString &englishField, const QString &chinese, const SentenceSpan &span, bool key,
                       int courseware = 0)
{
    const QString mark = courseware == 2 ? QStringLiteral("}}") : courseware == 1 ? QStringLiteral("}") : QString();
    const QString record = englishField + u'#' + chinese + u'#' + span.start + u'#' + span.end
                           + QStringLiteral("#############") + mark;
    return key ? SentenceRecord::withKeyMark(record) : record;
}

// A book list: "^" and each title followed by "^".
QString bookListText(const QStringList &titles)
{
    return u'^' + titles.join(u'^') + u'^';
}

// espeak-ng's British IPA for a word, tidied for a dictionary: "r" for "ɹ" and stress marks
// moved from the vowel to the start of the syllable. Only a suggestion for a missing entry.
QString suggestedPhonetic(const QString &word)
{
    QProcess p;
    p.start(QStringLiteral("espeak-ng"), {QStringLiteral("-q"), QStringLiteral("--ipa"), QStringLiteral("-v"),
                                          QStringLiteral("en-gb"), QStringLiteral("--stdin")});
    p.write(word.toUtf8());
    p.closeWriteChannel();
    if (!p.waitForFinished(10000))
        return {};
    QString ipa = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    ipa.replace(u'ɹ', u'r');
    static const QString vowels = QStringLiteral("aeiouæɑɒɔəɛɜɪʊʌɐᵻɚɝː");
    for (int i = 0; i < ipa.size(); ++i) {
        if (ipa[i] != u'ˈ' && ipa[i] != u'ˌ')
            continue;
        int j = i;
        while (j > 0 && !vowels.contains(ipa[j - 1]) && ipa[j - 1] != u' ')
            --j;
        // Keep one consonant before the vowel unless the whole run starts the word.
        if (j > 0 && ipa[j - 1] != u' ' && i - j > 1)
            j = i - 1;
        const QChar mark = ipa[i];
        ipa.remove(i, 1);
        ipa.insert(j, mark);
    }
    return ipa;
}

struct EncodedLesson
{
    QString title;
    QStringList englishFields;
    QStringList chinese;
    QVector<bool> key;
    QVector<SpokenSentence> spoken;
    QVector<int> courseware;       // 0, or 1 for "}" and 2 for "}}"
    QStringList english;           // the English as the text views show it
    QVector<QByteArray> pages;     // a picture book's page at each zoom step
};

struct EncodedBook
{
    QString title;
    QVector<EncodedLesson> lessons;
};

// A picture-book lesson's page at every zoom step, its words' regions written into their
// tokens.
QVector<QByteArray> picturePages(const DemoLesson &lesson, QVector<QVector<SentenceTokens::Token>> *tokens)
{
    QVector<PageSentence> sentences;
    for (qsizetype i = 0; i < tokens->size(); ++i)
        sentences.append(PageSentence{lesson.sentences[i].speaker, &(*tokens)[i]});
    const PicturePageLayout layout(lesson.title, sentences);
    QVector<QByteArray> pages;
    for (const QString &step : PicturePage::zoomSteps())
        pages.append(layout.paint(step.toDouble()));
    return pages;
}

bool encodeBooks(const QVector<DemoBook> &books, const WordDictionary &dictionary, QVector<EncodedBook> *out,
                 QString *error)
{
    QStringList missing, problems;
    QSet<QString> used;
    for (const DemoBook &book : books) {
        EncodedBook encoded{book.title, {}};
        for (const DemoLesson &lesson : book.lessons) {
            EncodedLesson el{lesson.title, {}, {}, {}, {}, {}, {}, {}};
            QVector<QVector<SentenceTokens::Token>> cutSentences;
            for (const DemoSentence &s : lesson.sentences) {
                QVector<SentenceTokens::Token> tokens = SentenceTokens::cut(s.english, dictionary);
                for (const DemoNewWord &w : s.newWords)
                    if (!SentenceTokens::markNewWord(&tokens, w.at, w.word))
                        problems << QStringLiteral("%1: [%2] is not one word of the sentence").arg(s.where, w.word);
                for (const SentenceTokens::Token &t : tokens) {
                    if (!t.word)
                        continue;
                    if (const auto held = dictionary.lookUp(t.head))
                        used.insert(*held);
                    else if (!missing.contains(t.head))
                        missing << t.head;
                }
                cutSentences.append(tokens);
                el.courseware << s.courseware;
                el.english << s.english;
                el.chinese << s.chinese;
                el.key << s.key;
                const DemoVoice *voice = book.voice(s.speaker);
                el.spoken.append(SpokenSentence{s.english, voice->voice, voice->wordsPerMinute, voice->pitch});
            }
            if (BookKinds::isPictureBook(book.title))
                el.pages = picturePages(lesson, &cutSentences);
            for (const QVector<SentenceTokens::Token> &tokens : cutSentences)
                el.englishFields << SentenceTokens::englishField(tokens);
            encoded.lessons.append(el);
        }
        out->append(encoded);
    }
    if (!problems.isEmpty()) {
        *error = problems.join(u'\n');
        return false;
    }
    if (!missing.isEmpty()) {
        QStringList lines;
        for (const QString &word : missing)
            lines << QStringLiteral("  %1 | %2 | ").arg(word, suggestedPhonetic(word));
        *error = QStringLiteral("words of the lessons without a dictionary entry (add them to "
                                "assets/demo/dictionary.txt with a meaning):\n")
                 + lines.join(u'\n');
        return false;
    }
    for (const DictionaryEntry &e : dictionary.entries())
        if (!used.contains(e.headword))
            say(QStringLiteral("note: dictionary entry \"%1\" is not used by any lesson").arg(e.headword));
    return true;
}

// A picture-book lesson's page pictures under "\Image\<step>\" and its courseware files
// under "\Flash\<lesson>\".
bool writePicturePage(const EncodedLesson &lesson, int number, QString *error)
{
    const QStringList &steps = PicturePage::zoomSteps();
    for (qsizetype z = 0; z < lesson.pages.size(); ++z)
        if (!writeFile(ProgramPath(PicturePage::pictureFile(steps[z], number)).prepare(), lesson.pages[z], error))
            return false;
    if (lesson.pages.isEmpty())
        return true;
    for (qsizetype i = 0; i < lesson.courseware.size(); ++i) {
        if (lesson.courseware[i] == 0)
            continue;
        const QString name = PicturePage::coursewareName(lesson.english[i]);
        const ResolvedPath file = ProgramPath(u"\\Flash").add(QString::number(number)).add(name, u".swf").prepare();
        const int shade = int(40 * (i % 4));
        if (!writeFile(file, tinySwf(0xff, 0xc0 - shade, 0x60 + shade), error))
            return false;
    }
    return true;
}

// Lesson files of a demo book beyond its last lesson, left by an earlier build.
void removeStaleLessons(const QString &folder, int lessons, const QString &extension)
{
    static const QRegularExpression numbered(QStringLiteral("^(\\d+)\\.(\\w+)$"));
    if (folder.isEmpty())
        return; // a refused path; never fall back to the working folder
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files)) {
        const auto m = numbered.match(name);
        if (m.hasMatch() && m.captured(2).compare(extension, Qt::CaseInsensitive) == 0 && m.captured(1).toInt() > lessons)
            QFile::remove(dir.filePath(name));
    }
}

// Copies every file under the folder into the same place under the program folder.
bool copyTree(const QString &from, QStringView fixedTarget, QString *error)
{
    const QDir base(QDir(from).absolutePath());
    if (!base.exists())
        return true;
    QDirIterator it(base.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        ProgramPath target(fixedTarget);
        for (const QString &component : base.relativeFilePath(file).split(u'/'))
            target.add(component);
        bool ok = false;
        const QByteArray bytes = FileIo::readWhole(file, &ok);
        if (!ok) {
            *error = file + QStringLiteral(": cannot be read");
            return false;
        }
        if (!writeFile(target.prepare(), bytes, error))
            return false;
    }
    return true;
}

// Reads each picture back by its content and checks that the reader takes it for the
// format its name says.
bool checkPictures(const QVector<InterfacePicture> &pictures, QString *error)
{
    for (const InterfacePicture &picture : pictures) {
        QByteArray bytes = picture.bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        reader.setDecideFormatFromContent(true);
        const QByteArray expected = picture.fileName.section(u'.', -1).toLower().toLatin1();
        const QByteArray format = reader.format();
        const QImage image = reader.read();
        if (image.isNull() || (format != expected && !(expected == "jpg" && format == "jpeg"))) {
            *error = QStringLiteral("the picture %1 does not read back (%2)").arg(picture.fileName, reader.errorString());
            return false;
        }
    }
    return true;
}

// The demo's word study records: new words of both books, studied a few times each, so
// that the word progress window lists learned, mastered and not-mastered words and can
// replay their sentences. Each must be a marked new word of its lesson.
struct DemoStudy
{
    const char16_t *book;
    int lesson;
    const char16_t *headword;
    int count;
};
constexpr DemoStudy kDemoStudies[] = {
    {u"生活情景对话", 1, u"reservation", 12}, {u"生活情景对话", 1, u"recommend", 3},
    {u"生活情景对话", 1, u"bill", 7},         {u"生活情景对话", 2, u"speak", 15},
    {u"生活情景对话", 2, u"phone", 5},        {u"生活情景对话", 3, u"fever", 2},
    {u"日常口语入门", 2, u"coat", 10},        {u"日常口语入门", 2, u"popular", 4},
    {u"日常口语入门", 2, u"receipt", 9},      {u"日常口语入门", 3, u"railway", 6},
};

// The tally text of the demo's word study records: "*" and each record followed by "*".
bool demoWordStudies(const QVector<EncodedBook> &books, QString *tally, QString *error)
{
    *tally = QStringLiteral("*");
    for (const DemoStudy &study : kDemoStudies) {
        const QString title = QString::fromUtf16(study.book);
        const QString headword = QString::fromUtf16(study.headword);
        const QString id = DownloadIds::builtInId(title);
        const auto book = std::find_if(books.begin(), books.end(), [&](const EncodedBook &b) { return b.title == title; });
        const bool marked = book != books.end() && study.lesson <= book->lessons.size()
                            && book->lessons[study.lesson - 1].englishFields.join(QString()).contains(
                                u'$' + headword + QStringLiteral("$◆$"));
        if (id.isEmpty() || !marked) {
            *error = QStringLiteral("demo word study \"%1\" is no new word of %2 lesson %3").arg(headword, title).arg(study.lesson);
            return false;
        }
        *tally += QStringLiteral("%1$%2$◆$%3\\%4$$$$*").arg(headword).arg(study.count).arg(id).arg(study.lesson);
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    // The picture book's pages are drawn with text, which needs the font database.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quorlen_demo_builder"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Builds the demo program folder of Quorlen."));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("assets"), QStringLiteral("The assets folder of the source tree."), QStringLiteral("folder")});
    parser.addOption({QStringLiteral("out"), QStringLiteral("The program folder to build."), QStringLiteral("folder")});
    parser.addOption({QStringLiteral("cache"),
                      QStringLiteral("Where synthesised lesson sound is kept (default: <out>/.sound-cache)."),
                      QStringLiteral("folder")});
    parser.process(app);
    if (!parser.isSet(QStringLiteral("assets")) || !parser.isSet(QStringLiteral("out")))
        return fail(QStringLiteral("usage: quorlen_demo_builder --assets <folder> --out <folder> [--cache <folder>]"));

    const QDir assets(QDir(parser.value(QStringLiteral("assets"))).absolutePath());
    const QString out = QDir(parser.value(QStringLiteral("out"))).absolutePath();
    const QString cache = parser.isSet(QStringLiteral("cache"))
                              ? QDir(parser.value(QStringLiteral("cache"))).absolutePath()
                              : out + QStringLiteral("/.sound-cache");
    QString error;

    // Read and check every source first, so that a mistake leaves the folder as it was.
    const QString cataloguePath = assets.filePath(QStringLiteral("demo/catalog.txt"));
    bool catalogueRead = false;
    QByteArray catalogueBytes = FileIo::readWhole(cataloguePath, &catalogueRead);
    if (!catalogueRead)
        return fail(cataloguePath + QStringLiteral(": cannot be read"));
    if (!catalogueBytes.startsWith("\xEF\xBB\xBF"))
        catalogueBytes.prepend("\xEF\xBB\xBF"); // the program folder's copy has the byte-order mark
    const BookCatalogue catalogue = BookCatalogue::parse(QString::fromUtf8(catalogueBytes), cataloguePath);
    if (const QStringList problems = catalogue.validate() + catalogue.validateTotals(); !problems.isEmpty())
        return fail(problems.join(u'\n'));
    WordDictionary dictionary;
    if (!dictionary.load(assets.filePath(QStringLiteral("demo/dictionary.txt")), &error))
        return fail(error);
    QVector<DemoBook> books;
    if (!loadDemoBooks(assets.filePath(QStringLiteral("demo/books")), &books, &error))
        return fail(error);
    QStringList builtIn;
    for (const CatalogueLine &line : catalogue.lines())
        if (line.kind == CatalogueLine::Kind::Book)
            builtIn << line.key;
    for (const DemoBook &book : books)
        if (!builtIn.contains(book.title))
            return fail(QStringLiteral("%1: the book \"%2\" is not in the catalogue").arg(book.sourcePath, book.title));
    QVector<EncodedBook> encoded;
    if (!encodeBooks(books, dictionary, &encoded, &error))
        return fail(error);
    SelfBuiltBook selfBuilt;
    if (!loadSelfBuiltBook(assets.filePath(QStringLiteral("demo/selfbuilt.txt")), &selfBuilt, &error))
        return fail(error);
    QString studies;
    if (!demoWordStudies(encoded, &studies, &error))
        return fail(error);
    QVector<GrammarText> grammar;
    if (!loadGrammarTexts(assets.filePath(QStringLiteral("demo/grammar.txt")), &grammar, &error))
        return fail(error);
    QVector<InterfacePicture> pictures = makeInterfacePictures();
    pictures += makeLevelPictures();
    if (!checkPictures(pictures, &error))
        return fail(error);
    LessonSound sound(cache);
    if (!sound.toolsReady(&error))
        return fail(error);

    if (!QDir().mkpath(out))
        return fail(out + QStringLiteral(": cannot be created"));
    ProgramFolder::setRoot(out);
    for (const char16_t *folder : {u"\\SETTING", u"\\SETTING\\BookList", u"\\SETTING\\studylist", u"\\SETTING\\Level",
                                   u"\\SETTING\\Sound", u"\\SETTING\\Grammar", u"\\Book", u"\\Sound", u"\\Word",
                                   u"\\Dic", u"\\Bitmap", u"\\Image", u"\\Flash"}) {
        const ResolvedPath made = ProgramPath(folder).makeFolder();
        if (!made.ok() || !QDir(made.path).exists())
            return fail(QStringLiteral("%1: cannot be created %2").arg(QString::fromUtf16(folder), made.error));
    }

    // The demo library: lesson sound (a video for a video book), lesson files and book lists.
    VideoLesson video(sound, cache);
    for (const EncodedBook &book : encoded) {
        const bool videoBook = VideoBooks::isVideoTitle(book.title, QString());
        const QString mediaType = videoBook ? QStringLiteral("wmv") : QStringLiteral("mp3");
        for (qsizetype n = 1; n <= book.lessons.size(); ++n) {
            const EncodedLesson &lesson = book.lessons[n - 1];
            QByteArray mp3;
            QVector<SentenceSpan> spans;
            bool reused = false;
            const bool made = videoBook ? video.make(lesson.spoken, &mp3, &spans, &reused, &error)
                                        : sound.make(lesson.spoken, &mp3, &spans, &reused, &error);
            if (!made)
                return fail(QStringLiteral("%1, %2: %3").arg(book.title, lesson.title, error));
            QString text = QStringLiteral("*");
            for (qsizetype i = 0; i < lesson.englishFields.size(); ++i)
                text += sentenceRecord(lesson.englishFields[i], lesson.chinese[i], spans[i], lesson.key[i],
                                       lesson.courseware[i]) + u'*';
            const QString number = QString::number(n);
            if (!writeFile(ProgramPath(u"\\Sound").add(book.title).add(number, u'.' + mediaType).prepare(), mp3, &error)
                || !writeFile(ProgramPath(u"\\Book").add(book.title).add(number, u".dat").prepare(),
                              TextCodec::encodeCp936(text), &error))
                return fail(error);
            if (!writePicturePage(lesson, int(n), &error))
                return fail(error);
            say(QStringLiteral("%1 %2 %3: %4 sentences, sound %5")
                    .arg(book.title, number, lesson.title).arg(lesson.englishFields.size())
                    .arg(reused ? QStringLiteral("reused") : QStringLiteral("synthesised")));
        }
        removeStaleLessons(ProgramPath(u"\\Book").add(book.title).path(), int(book.lessons.size()), QStringLiteral("dat"));
        removeStaleLessons(ProgramPath(u"\\Sound").add(book.title).path(), int(book.lessons.size()), mediaType);
        QStringList titles;
        for (const EncodedLesson &lesson : book.lessons)
            titles << lesson.title;
        if (!writeFile(ProgramPath(u"\\SETTING\\BookList").add(book.title, u".dat").prepare(),
                       TextCodec::encodeCp936(bookListText(titles)), &error))
            return fail(error);
    }

    // The lesson lists that the tree reads for the notebook book and the self-built slots.
    // The program renames and rewrites them, so an existing one is the user's and stays.
    auto writeIfMissing = [&error](const ResolvedPath &target, const QStringList &titles) {
        if (target.ok() && QFile::exists(target.path))
            return true;
        return writeFile(target, TextCodec::encodeCp936(bookListText(titles)), &error);
    };
    QStringList notebooks, lessons;
    for (int i = 1; i <= kNotebooks; ++i)
        notebooks << QStringLiteral("第%1笔记本").arg(i);
    for (int i = 1; i <= kSelfBuiltTitles; ++i)
        lessons << QStringLiteral("第%1课").arg(i);
    for (const CatalogueLine &line : catalogue.lines())
        if (line.kind == CatalogueLine::Kind::Notebook
            && !writeIfMissing(ProgramPath(u"\\SETTING\\BookList").add(line.key, u".dat").prepare(), notebooks))
            return fail(error);
    for (int slot = 1; slot <= kSelfBuiltSlots; ++slot)
        if (!writeIfMissing(ProgramPath(u"\\SETTING\\BookList").add(QStringLiteral("[自建]课本%1").arg(slot), u".dat").prepare(),
                            lessons))
            return fail(error);

    // The self-built demo lessons, encoded as the add-sentence dialog encodes typed sentences
    // (no phrase list ships with the demo); like the lists, once written they are the user's.
    const WordDictionaryText lib(dictionary.libText());
    for (const SelfBuiltLesson &lesson : selfBuilt.lessons) {
        const QString number = QString::number(lesson.number);
        const ResolvedPath file = ProgramPath(u"\\Book").add(selfBuilt.title).add(number, u".dat").prepare();
        if (!file.ok() || !QFile::exists(file.path))
            if (!writeFile(file, TextCodec::encodeCp936(selfBuiltLessonText(lesson, lib, WordDictionaryText())), &error))
                return fail(error);
        if (!lesson.voice)
            continue;
        // An untimed recording of the lesson, for giving its sentences their times.
        const ResolvedPath mp3Path = ProgramPath(u"\\Sound").add(selfBuilt.title).add(number, u".mp3").prepare();
        if (mp3Path.ok() && QFile::exists(mp3Path.path))
            continue;
        QVector<SpokenSentence> spoken;
        for (const SentenceEncoder::Texts &pair : lesson.pairs)
            spoken.append({pair.english, lesson.voice->voice, lesson.voice->wordsPerMinute, lesson.voice->pitch});
        QByteArray mp3;
        QVector<SentenceSpan> spans;
        bool reused = false;
        if (!sound.make(spoken, &mp3, &spans, &reused, &error) || !writeFile(mp3Path, mp3, &error))
            return fail(QStringLiteral("%1 %2: %3").arg(selfBuilt.title, number, error));
    }

    // The word study records: written once, after that they are the user's.
    const ResolvedPath wordData = ProgramPath(u"\\SETTING\\WordData.dat").prepare();
    if (!wordData.ok() || !QFile::exists(wordData.path))
        if (!writeFile(wordData, TextCodec::encodeCp936(studies), &error))
            return fail(error);

    // The learner's recording engine 1 records in the format of \Recorder.wav: 22050 Hz,
    // mono, 16 bit. A tenth of a second of silence; the program only reads its header.
    const ResolvedPath recorder = ProgramPath(u"\\Recorder.wav").prepare();
    if (!recorder.ok() || !QFile::exists(recorder.path)) {
        PcmMono silence;
        silence.sampleRate = 22050;
        silence.samples.assign(2205, 0);
        if (!writeFile(recorder, WavePcm::write(silence), &error))
            return fail(error);
    }

    // Word dictionary and book catalogue.
    if (!writeFile(ProgramPath(u"\\SETTING\\lib.dll").prepare(), TextCodec::encodeCp936(dictionary.libText()), &error)
        || !writeFile(ProgramPath(u"\\SETTING\\BookCatalog.dat").prepare(), catalogueBytes, &error))
        return fail(error);

    // Interface pictures and effect sounds.
    for (const InterfacePicture &picture : pictures)
        if (!writeFile(ProgramPath(u"\\Bitmap").add(picture.fileName).prepare(), picture.bytes, &error))
            return fail(error);
    for (const GrammarText &t : grammar)
        if (!writeFile(ProgramPath(u"\\SETTING\\Grammar").add(t.name, u".txt").prepare(), TextCodec::encodeCp936(t.text),
                       &error))
            return fail(error);
    QVector<PronSound> pron;
    if (!makePronSounds(cache, &pron, &error))
        return fail(error);
    for (const PronSound &p : pron)
        if (!writeFile(ProgramPath(u"\\SETTING\\Sound\\pron").add(p.fileName).prepare(), p.mp3, &error))
            return fail(error);
    for (const EncodedBook &book : encoded) {
        if (book.title != u"日常口语入门")
            continue;
        QStringList titles;
        for (const EncodedLesson &lesson : book.lessons)
            titles << lesson.title;
        if (!writeReviewDemo(book.title, titles, demoDay(QDate::currentDate()), &error))
            return fail(error);
    }
    for (const EffectSound &effect : makeEffectSounds())
        if (!writeFile(ProgramPath(u"\\SETTING\\Sound").add(effect.fileName).prepare(), effect.wav, &error))
            return fail(error);

    // Settings and any other shipped files, as they are; a first start when no settings
    // file is shipped.
    if (!copyTree(assets.filePath(QStringLiteral("SETTING")), u"\\SETTING", &error)
        || !copyTree(assets.filePath(QStringLiteral("programfolder")), u"", &error))
        return fail(error);
    const QString defaults = assets.filePath(QStringLiteral("SETTING/SetFileDefault.dat"));
    if (!QFile::exists(assets.filePath(QStringLiteral("SETTING/SetFile.dat")))) {
        if (QFile::exists(defaults)) {
            // A first start of the program by a learner with the week of study the demo's
            // records tell.
            int wordStudies = 0;
            for (const DemoStudy &study : kDemoStudies)
                wordStudies += study.count;
            QByteArray settings;
            if (!demoSettings(FileIo::readWhole(defaults), demoDay(QDate::currentDate()), wordStudies, int(std::size(kDemoStudies)),
                              &settings, &error)
                || !writeFile(ProgramPath(u"\\SETTING\\SetFile.dat").prepare(), settings, &error))
                return fail(error);
        } else {
            say(QStringLiteral("note: no assets/SETTING/SetFileDefault.dat yet, so no SETTING/SetFile.dat"));
        }
    }
    say(QStringLiteral("demo program folder ready: ") + out);
    return 0;
}
