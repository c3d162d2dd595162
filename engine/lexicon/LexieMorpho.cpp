#include "engine/lexicon/LexieMorpho.h"

#include "base/containers/Tas.h"
#include "engine/lexicon/NiveauDeTRIE.h"

namespace {

constexpr int kCodeMarque = 1414;
// The entry position that follows each code of the list.
constexpr int kBitsPosition = 25;

}  // namespace

void LexieMorpho::LisTraits(RecueilTraits& recueil)
{
    if (!(monCodeMorpho & kBitCodes)) {
        maPositionCodes = 0;
        Lexie::LisTraits(recueil);
        return;
    }
    maPositionCodes = maPositionLecture;
    const NiveauDeTRIE* niveau = DonneNiveauLexique();
    if (niveau == nullptr) return;
    int position = maPositionLecture;
    int precedent = 0;
    for (;;) {
        int code = niveau->LisCodeTrait(&position);
        while (code == kCodeMarque) code = niveau->LisCodeTrait(&position);
        // Code 0 closes the list; an unreadable code (-1) ends it too.
        if (code <= 0) break;
        if (code != precedent) recueil.AjouteTrait(static_cast<uint16_t>(code), 0);
        precedent = code;
        position += kBitsPosition;
    }
    // The entry's trait list follows the code list.
    maPositionLecture = position;
    Lexie::LisTraits(recueil);
}

Lexie* LexieMorpho::Clone(Tas* tas, ServicesAnalexLexie* analex, bool profond) const
{
    Tas* cible = TasDeClone(tas);
    if (cible == nullptr) return nullptr;
    auto* copie = new (cible) LexieMorpho();
    copie->CopieChampsLexie(*this, cible, analex, profond);
    copie->maPositionCodes = maPositionCodes;
    copie->monComplement = monComplement;
    return copie;
}
