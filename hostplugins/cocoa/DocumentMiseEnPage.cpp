#include "hostplugins/cocoa/DocumentMiseEnPage.h"

ObjetTexteMiseEnPage::~ObjetTexteMiseEnPage() = default;
DocumentMiseEnPage::~DocumentMiseEnPage() = default;
