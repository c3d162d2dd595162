#pragma once
// The analysis result of a sentence, as its cell sees it. The correction
// controller makes the result and hands it to the cell, which owns it from
// then on and deletes it when the analysis is forgotten.

#include <cstdint>

class IResultatPhrase {
public:
    virtual ~IResultatPhrase() = default;
    // One of the result's detections has one of the given codes.
    virtual bool ContientDetection(const std::int32_t* codes, int nbCodes) const = 0;
    // The spaces after the sentence changed by `nb` (negative: fewer) without
    // changing the analysis; the result's copy of the text follows, new
    // spaces being of the given kind (0 ordinary, 1 non-breaking, 2 narrow).
    virtual void AjusteEspacesFin(int nb, int sorteEspace) = 0;
};
