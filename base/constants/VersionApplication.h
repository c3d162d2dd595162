#pragma once
// The application's short version, set by the application when it starts and
// read by every layer that names it (customer-service pages, reports).

#include "base/text/UniChaine.h"

// The application's short version reduced to "v" followed by everything after
// its first "." (the whole text when it has none; empty when the application
// has no short version).
UniChaine DonneSousVersionApplication();

// The application's short version ("CFBundleShortVersionString" of its
// information); empty (the default) means that it has none.
void MetsVersionCourteApplication(const UniChaine& version);
