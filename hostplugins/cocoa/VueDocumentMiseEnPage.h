#pragma once
// A view of a page-layout program's document window (its canvas, or one of
// its text boxes in editing): the module serves the whole document through
// it, one text made of the document's boxes, rather than the view alone.
// The host's view class implements it beside its view base; the module
// asks the key window's first responder for it before any other kind of
// text view.

#include <memory>

#include "hostplugins/cocoa/DocumentMiseEnPage.h"

class VueDocumentMiseEnPage {
public:
    virtual ~VueDocumentMiseEnPage();
    // The document the view shows; null when it has none (the module then
    // offers only what a plain view offers).
    virtual std::shared_ptr<DocumentMiseEnPage> DocumentDeLaVue() = 0;
};
