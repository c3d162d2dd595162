#pragma once
// The visual dictionary's data as the query interface hands them out. The
// programs install the maker of the visual dictionary's reader
// (DonneesPanorelFormatElvorin) at start-up; until then there are no data
// (DonneDonneesPanorel answers null).
//
// The data are made on first use after a maker is installed, kept for the
// process and released by LibereDonneesPanorel (the visual dictionary's
// module switch releases them and the next use makes new ones). Main
// thread only (asserted in debug builds).

#include <functional>
#include <memory>

#include "dictionaries/visual/DonneesPanorelFormatElvorin.h"

namespace panorel {

// The maker of the data; null when it cannot read them (no data then, and
// the next use asks again).
using FabriqueDonneesPanorel = std::function<std::unique_ptr<DonneesPanorelFormatElvorin>()>;

// Installs the maker (an empty one: none); the data already made stay.
void InstalleFabriqueDonneesPanorel(FabriqueDonneesPanorel fabrique);
// Installs the maker of the data read from the installed places (the
// programs' start-up).
void InstalleDonneesPanorelInstallees();
// Deletes the data, if any.
void LibereDonneesPanorel();
// Deletes the data and makes new ones at once (the module switch: the
// alerts of the data files are shown again when they call for them).
void RechargeDonneesPanorel();

}  // namespace panorel

// The process's visual-dictionary data: made by the installed maker on the
// first call that finds none; null without a maker or when it makes none.
panorel::DonneesPanorelFormatElvorin* DonneDonneesPanorel();
