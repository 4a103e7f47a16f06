// SelfBuilt: the sentence-split dialog and the course editor, made on first use.
#include "selfbuilt/selfbuilt.h"

#include "app/form1.h"
#include "selfbuilt/form12.h"
#include "selfbuilt/form14.h"
#include "selfbuilt/form9.h"

void SelfBuilt::showForm12()
{
    if (!m_form12) {
        m_form12 = new Form12(m_main);
        m_form12->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_form12->open();
}

Form12 *SelfBuilt::form12() const
{
    return m_form12;
}

void SelfBuilt::showForm14()
{
    if (!m_form14) {
        m_form14 = new Form14(m_main);
        m_form14->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_form14->open();
}

Form14 *SelfBuilt::form14() const
{
    return m_form14;
}

void SelfBuilt::showForm9()
{
    if (!m_form9) {
        m_form9 = new Form9(m_main);
        m_form9->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_form9->open();
}

Form9 *SelfBuilt::form9() const
{
    return m_form9;
}
