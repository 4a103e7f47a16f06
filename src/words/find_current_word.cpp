// Words: the look-up of the current word, the dictionary's writer and the card's lemmatiser.
#include "app/form1.h"
#include "lesson/lesson_view.h"
#include "lesson/study_panels.h"
#include "platform/file_io.h"
#include "platform/notice_box.h"
#include "platform/program_folder.h"
#include "playback/playback.h"
#include "wordcard/word_picture_form.h"
#include "wordlist/word_list.h" // the word list goes with Words
#include "words/lemmatiser.h"
#include "words/words.h"

#include <QCoreApplication>
#include <QLabel>

namespace {

const QString &noMeaning()
{
    static const QString text = QStringLiteral("暂无解释");
    return text;
}

// How long a run of look-ups may go on before the appended words are written.
constexpr int wordDataSaveDelayMs = 500;

} // namespace

Words::Words(Form1 &main)
    : m_main(main)
{
    m_wordDataSave.setSingleShot(true);
    m_wordDataSave.setInterval(wordDataSaveDelayMs);
    QObject::connect(&m_wordDataSave, &QTimer::timeout, [this] { SaveWordData(); });
    if (QCoreApplication *app = QCoreApplication::instance()) {
        QObject::connect(app, &QCoreApplication::aboutToQuit, &m_wordDataSave, [this] {
            if (m_wordDataSave.isActive()) {
                m_wordDataSave.stop();
                writeWordData(nullptr); // the program is ending: nobody would see a message
            }
        });
    }
    main.lesson().panels().onBuild(StudyMode::WordBrowse, [this] { showWordView(); });
}

Words::~Words()
{
    if (m_wordDataSave.isActive())
        writeWordData(nullptr);
    // The card goes before the window that owns it.
    delete m_cardWindow.data();
}

void Words::findEntry(const QString &word)
{
    WordFindPos = WordData.find(word);
    WordFindEnd = WordData.closingAfter(WordFindPos);
}

void Words::wrapMeaningAtCardWidth()
{
    // Twenty-four characters of the template to a line, then the meaning laid out.
    WrapWidth = wordCard().Label5(0).width() * 24 * m_main.DpiRatio;
    bmr();
}

void Words::FindCurrentWord()
{
    // A token without a headword (a blank or a mark) is no word: looking it up would add an
    // empty entry to the dictionary and blank the word panels.
    if (CurrentWord.trimmed().isEmpty())
        return;
    if (CurrentWord != LastFindWord) {
        // The new-word badges of the word panels and the hint box. A panel not made yet, or
        // left behind, takes the badge's state when it is made or catches up.
        StudyPanels &panels = m_main.lesson().panels();
        if (panels.fillsWindow())
            NewWordBadgeShown = !bmf.isEmpty();
        for (int index : {47, 48, 58}) {
            if (!panels.fillsPicture7(index))
                continue;
            if (QWidget *badge = panels.picture7IfMade(index)) {
                if (bmf.isEmpty())
                    badge->hide();
                else if (index != 58)
                    badge->show();
            }
        }
        findEntry(CurrentWord);
        if (WordFindPos > 0) {
            WordMid = WordData.mid(WordFindPos, WordFindEnd);
            const WordDictionaryText::Parts parts = WordDictionaryText::split(WordMid);
            CardWord = parts.headword;
            if (parts.hasPhonetic)
                WordPronText = parts.phonetic;
            WordChineseText = parts.meaning;
            // The meaning is laid out on the card; a card not made yet lays it out when made.
            if (cardLoaded())
                wrapMeaningAtCardWidth();
            Text1_6 = WordChineseText;
        } else {
            CardWord = CurrentWord;
            WordPronText.clear();
            // An empty word is never added: it could not be found again.
            if (WordData.appendEntry(CurrentWord, QString(), noMeaning()))
                scheduleWordDataSave();
            WordChineseText = noMeaning();
            Text1_6 = WordChineseText;
            wrapMeaningAtCardWidth();
            m_main.playback().WordSoundStop();
        }
    }
    LastFindWord = CurrentWord;
    const StudyMode mode = m_main.mode();
    if (mode == StudyMode::WordBrowse || mode == StudyMode::SentenceFillIn)
        WordStudyAdd();
}

void Words::scheduleWordDataSave()
{
    if (!m_wordDataSave.isActive())
        m_wordDataSave.start();
}

bool Words::writeWordData(QString *error)
{
    m_wordDataSave.stop();
    const ResolvedPath file = ProgramPath(u"\\SETTING\\lib.dll").prepare();
    if (!file.ok()) {
        if (error)
            *error = file.error;
        return false;
    }
    return FileIo::writePlainText(file.path, WordData.text(), error);
}

void Words::SaveWordData(bool edited)
{
    // A failed write keeps the change in WordData; the next save writes the whole text.
    // The learner hears of it once until a save succeeds again, not at every new word, but
    // every time an edit of their own is not written.
    QString error;
    const bool saved = writeWordData(&error);
    if (!saved && edited)
        NoticeBox::open(&m_main, QStringLiteral("无法保存词典“SETTING\\lib.dll”：%1\n修改尚未写入文件。").arg(error),
                        QMessageBox::Warning);
    else if (!saved && !m_wordDataSaveFailed)
        NoticeBox::open(&m_main, QStringLiteral("无法保存词典“SETTING\\lib.dll”：%1").arg(error), QMessageBox::Warning);
    m_wordDataSaveFailed = !saved;
}

void Words::wb()
{
    findEntry(LemmaHead);
    if (WordFindPos == 0)
        return;
    WordMid = WordData.mid(WordFindPos, WordFindEnd);
    const WordDictionaryText::Parts parts = WordDictionaryText::split(WordMid);
    LemmaHead = parts.headword;
    LemmaPron = parts.phonetic;
    LemmaMeaning = parts.meaning;
}

void Words::FindWinWord()
{
    for (const QString &candidate : Lemmatiser::candidates(LemmaWord, Lemmatiser::Form::WordCard)) {
        LemmaHead = candidate;
        wb();
        if (WordFindPos > 0)
            return;
    }
}
