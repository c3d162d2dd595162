#pragma once
// The visual dictionary's data as the query interface hands them out. The
// visual dictionary derives its reader of the illustrations from
// DonneesPanorelFormatElvorin and installs the maker of it at start-up;
// until then there are no data (DonneDonneesPanorel answers null).
//
// The data are made on first use after a maker is installed, kept for the
// process and released by LibereDonneesPanorel (the visual dictionary's
// module switch releases them and the next use makes new ones). Main
// thread only (asserted in debug builds).

#include <functional>
#include <memory>

namespace panorel {

class DonneesPanorelFormatElvorin {
public:
    virtual ~DonneesPanorelFormatElvorin() = default;
};

// The maker of the data; null when it cannot read them (no data then, and
// the next use asks again).
using FabriqueDonneesPanorel = std::function<std::unique_ptr<DonneesPanorelFormatElvorin>()>;

// Installs the maker (an empty one: none); the data already made stay.
void InstalleFabriqueDonneesPanorel(FabriqueDonneesPanorel fabrique);
// Deletes the data, if any.
void LibereDonneesPanorel();

}  // namespace panorel

// The process's visual-dictionary data: made by the installed maker on the
// first call that finds none; null without a maker or when it makes none.
panorel::DonneesPanorelFormatElvorin* DonneDonneesPanorel();
