#pragma once
// The progress window's counters; the window itself is the progress service of the screen layer.

class CWaitDialog {
public:
    int m_nCur = 0;
    int m_nTotal = 0;

    // The bar's position, 0 to 100.
    int Position() const;

    void Show();
    void Hide();
    // Passes the current position to the window.
    void Tick();
    bool IsVisible() const { return m_bVisible; }

private:
    bool m_bVisible = false;
};
