#pragma once
// What the document knows of the views that show it.

class CPENWICKDoc;

enum class ViewKind { canvas, templatePanel, dataPanel, other };

class CDocView {
public:
    virtual ~CDocView() = default;
    virtual ViewKind GetViewKind() const = 0;
    // hint 0: the content changed; hint 1: only the selection changed.
    virtual void OnUpdate(CDocView* sender, int hint) {}
};
