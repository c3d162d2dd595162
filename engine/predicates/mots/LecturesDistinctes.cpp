#include "engine/predicates/mots/LecturesDistinctes.h"

#include <cstdint>

#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/words/Mot.h"

// The operations of the word that the relation reads, under their names
// here: Mot::AMarque0 and Mot::AMarque2 are Mot::AEtatBit0 and
// Mot::AEtatBit2 (the marks byte is the low flags of the state word),
// Mot::LexieVerbeAMarque is Mot::EstVerbeLexieA, Mot::SorteLectureEgale5 is
// Mot::ANiveau5, and the word identifier is the lexeme number.

namespace {

// A verb reading read as a finite form: the infinitive, mark 2, or the
// first person singular present indicative.
bool VerbeMarqueLuFini(const Mot* w)
{
    return w->DonneModes() == 16 || w->AEtatBit2() ||
           ((w->DonneModes() & 1) != 0 && (w->DonneTemps() & 1) != 0 && (w->DonnePersonnes() & 2) != 0 &&
            (w->DonneNombre() & 2) != 0);
}

bool AuxiliaireDistinct(const Mot* c, const Mot* w, uint16_t a, uint16_t b)
{
    if (a == b) return false;
    return c->DonneNoLexie() != w->DonneNoLexie();
}

}  // namespace

bool EstAutreLectureDistincte(const Mot* c, const Mot* w)
{
    if (c == nullptr || w == nullptr) return false;
    if (c->DonneDebut() != w->DonneDebut() && !w->AEtatBit0()) return false;
    if (!w->ANiveau5() && c->ANiveau5()) return false;
    const uint16_t a = c->DonneCategorie();
    const uint16_t b = w->DonneCategorie();
    if (b == 151 && w->EstVerbeLexieA() && VerbeMarqueLuFini(w)) {
        if (a == 151 || a == 208) return false;
        return a != 205;
    }
    if (b == 206) return AuxiliaireDistinct(c, w, a, b);
    if (b == 205 || b == 208) {
        if (a == 151) {
            if (!c->EstVerbeLexieA()) return true;
            if (c->DonneModes() == 16 || c->AEtatBit2()) return false;
            return (c->DonneModes() & 1) == 0 || (c->DonneTemps() & 1) == 0 || (c->DonnePersonnes() & 2) == 0 ||
                   (c->DonneNombre() & 2) == 0;
        }
        return !(a == 205 || a == 208);
    }
    if (a == 206) return AuxiliaireDistinct(c, w, a, b);
    return a != b;
}

bool MotAAutreLectureDistincte(const Mot* mot)
{
    if (mot == nullptr) return false;
    // The searches hand the word to the relation; they do not change it.
    Mot* m = const_cast<Mot*>(mot);
    if (ChercheAutreLectureRelativeSelon(m, &RappelRelatif<&EstAutreLectureDistincte>, false) != nullptr) return true;
    if (!mot->AEtatBit0()) return false;
    const bool saute = !(mot->ATrait(1066) && mot->DonneGenre() == 1 &&
                         ChercheLecturePrecedente(mot, &Rappel<&MotEstPreposition6HorsSorte1a4>, false) != nullptr);
    return ChercheLectureEnglobanteSelon(m, &RappelRelatif<&EstAutreLectureDistincte>, saute) != nullptr;
}
