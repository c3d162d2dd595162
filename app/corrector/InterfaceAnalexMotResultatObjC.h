#pragma once
// One dictionary result as an object the window lists hand around: the
// result's word, canonical form, category, sorting category and label, its
// format mask, insertion, word and category numbers (not its prefix,
// suffix, frequency nor the engine reading, which lives only with the
// analyser that made it), archived in the non-keyed form, nine values in
// that order, under the pasteboard type "DMotPBoardType" when a single word
// is dragged.

#include <memory>
#include <string>

#include "dictionaries/InterfaceAnalexAbs.h"
#include "platform/foundation/ArchiveSequentielle.h"
#include "platform/foundation/LectureArchiveSequentielle.h"

class InterfaceAnalexMotResultatObjC {
public:
    static constexpr const char* kTypePressePapiers = "DMotPBoardType";

    explicit InterfaceAnalexMotResultatObjC(const InterfaceAnalexAbs::MotResultat& resultat);

    // The result, its engine reading left out.
    const InterfaceAnalexAbs::MotResultat& Resultat() const { return resultat_; }

    void encodeWithCoder(plat::ArchiveSequentielle& codeur) const;
    // The object read back; null when the data are no archive of one (a
    // text longer than its field is refused).
    static std::unique_ptr<InterfaceAnalexMotResultatObjC> initWithCoder(plat::LectureArchiveSequentielle& lecture);

    // The archive's data, and the object of such data (null).
    std::string Archive() const;
    static std::unique_ptr<InterfaceAnalexMotResultatObjC> Desarchive(const std::string& donnees);

private:
    InterfaceAnalexAbs::MotResultat resultat_;
};
