/*
 * Keeps a counter pair and a visibility flag, and passes show, hide and percentage updates to the
 * progress service when there is one.
 */
#include "document/waitDialog.h"

#include "platform/services.h"

int CWaitDialog::Position() const
{
    if (m_nTotal == 0)
        return 0;
    // Widened before multiplying, because m_nCur * 100 can overflow an int.
    return static_cast<int>(static_cast<long long>(m_nCur) * 100 / m_nTotal);
}

void CWaitDialog::Show()
{
    m_bVisible = true;
    if (auto* p = Services().progress)
        p->Show();
}

void CWaitDialog::Hide()
{
    m_bVisible = false;
    if (auto* p = Services().progress)
        p->Hide();
}

void CWaitDialog::Tick()
{
    if (auto* p = Services().progress)
        p->Update(Position());
}
