/*
 * Defines the virtual destructor out of line, which gives the class's vtable a single home.
 */
#include "hostplugins/cocoa/VueDocumentMiseEnPage.h"

VueDocumentMiseEnPage::~VueDocumentMiseEnPage() = default;
