// SelfBuilt: the add-sentence dialog's owner and the phrase list it encodes with.
#include "selfbuilt/selfbuilt.h"

#include "app/form1.h"
#include "data/word_lists.h"
#include "selfbuilt/form10.h"
#include "selfbuilt/form13.h"
#include "selfbuilt/form6.h"
#include "selfbuilt/form8.h"

SelfBuilt::SelfBuilt(Form1 &main) : m_main(main) {}

SelfBuilt::~SelfBuilt() = default;

Form8 *SelfBuilt::form8() const
{
    return m_form8;
}

void SelfBuilt::showForm8()
{
    if (!m_form8) {
        m_form8 = new Form8(m_main);
        m_form8->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_form8->open();
}

void SelfBuilt::showForm10()
{
    if (!m_form10) {
        m_form10 = new Form10(m_main);
        m_form10->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_form10->open();
}

void SelfBuilt::showForm6()
{
    m_main.form6().open();
}

Form13 *SelfBuilt::form13() const
{
    return m_form13;
}

void SelfBuilt::showForm13()
{
    // One dialog at a time, always over the sentence shown now.
    if (m_form13)
        m_form13->close();
    m_form13 = new Form13(m_main);
    m_form13->setAttribute(Qt::WA_DeleteOnClose);
    m_form13->open();
}

const WordDictionaryText &SelfBuilt::phraseList()
{
    // The list is read at its first use and never changes while the program runs.
    if (!m_phrasesRead) {
        m_phrases.setText(WordLists::phrases());
        m_phrasesRead = true;
    }
    return m_phrases;
}
