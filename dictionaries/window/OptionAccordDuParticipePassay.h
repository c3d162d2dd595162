#pragma once
// One agreement case of the past participle as the conjugation work offers
// it: its label and how the participle agrees.

#include <cstdint>

#include "base/text/UniChaine.h"

class OptionAccordDuParticipePassay {
public:
    // Where the direct object stands.
    enum ePositionCOD : std::uint8_t {
        kCODAvant = 0,
        kCODApres = 1,  // "à droite"
        kSansCOD = 2,
    };
    // The bits of a case (a menu item's tag).
    static constexpr unsigned kBitFeminin = 0x1;
    static constexpr unsigned kBitPluriel = 0x2;
    static constexpr unsigned kBitAccordSujet = 0x40;
    static constexpr unsigned kBitCODAvant = 0x80;
    static constexpr unsigned kBitCODApres = 0x100;

    // Label empty, flags false, no direct object.
    OptionAccordDuParticipePassay() = default;
    // From a label and the bits: feminine 0x1, plural 0x2, agreement with the
    // subject 0x40; the object before with 0x80, else after with 0x100, else
    // none.
    OptionAccordDuParticipePassay(const UniChaine& nom, unsigned bits)
        : monNom(nom),
          estFeminin((bits & kBitFeminin) != 0),
          estPluriel((bits & kBitPluriel) != 0),
          estAccordayAvecLeSujet((bits & kBitAccordSujet) != 0),
          maPositionCOD((bits & kBitCODAvant) != 0   ? kCODAvant
                        : (bits & kBitCODApres) != 0 ? kCODApres
                                                     : kSansCOD)
    {}
    OptionAccordDuParticipePassay(const OptionAccordDuParticipePassay&) = default;
    OptionAccordDuParticipePassay& operator=(const OptionAccordDuParticipePassay&) = default;
    virtual ~OptionAccordDuParticipePassay() = default;

    UniChaine monNom;
    bool estFeminin = false;
    bool estPluriel = false;
    bool estAccordayAvecLeSujet = false;
    ePositionCOD maPositionCOD = kSansCOD;
};
