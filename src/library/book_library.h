// BookLibrary: lesson navigation from the tree and between lessons, the lesson sound
// download, the download ids, the favourites and the book introduction.
#pragma once

#include <QString>

#include <memory>

class DownLoadForm;
class Form1;

class BookLibrary
{
public:
    explicit BookLibrary(Form1 &main);
    ~BookLibrary();

    // Sets DownLoadIndex to the download id of CurrentBook and writes it to
    // \downloadindex.dat. Run by every lesson opening before the media file is chosen.
    void DownLoadBook();
    QString DownLoadIndex; // download id of the current book, empty when it has none

    // Maps NoteCurrentBook (the source book of a notebook sentence) to its download id.
    void DownLoadNote();
    QString DownLoadNoteIndex;

    // Captions of the first-sentence buttons and the lesson-end notices by the setting
    // "自动跳转下一课".
    void CommandCaption();

    // The download window, made on first use and kept.
    DownLoadForm &downLoadForm();
    bool downLoadFormLoaded() const { return m_downLoadForm != nullptr; }

private:
    Form1 &main;
    std::unique_ptr<DownLoadForm> m_downLoadForm;
};
