// The modifiers of a number, a pronoun or a quantity, after and before it.
//
// The tests under their names here: NoyauATrait993Ou1056Ou1033 is
// EstComplement156OuNoeud323Trait993_1056_1033 (AdmissionsVerbales.h),
// NoyauLexie696AvecNombre NoyauEstLexie696AvecDeterminantNumeral;
// SArbre::EstSansDependant is SansFilsSignificatif, "the word kind 1-4"
// Mot::ANiveau1A4.

#include "engine/rules/conditions/ModifieursAutourDuNoyau.h"

#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/rules/admissions/AdmissionsVerbales.h"
#include "engine/rules/predicates/LexiesConnuesEntourage.h"
#include "engine/rules/predicates/MotsAutourDuNoeud.h"
#include "engine/words/Mot.h"

using outils_noeud::ATrait;
using outils_noeud::EstLexie;
using outils_noeud::Noyau;

namespace {

bool EstDeterminantOuPreposition5(const Mot* mot)
{
    return mot->EstCategorie(53, false) || mot->EstCategorie(5, false);
}

bool EstPrepositionDevantQuantite(const Mot* mot)
{
    return mot->EstCategorie(4, false) || mot->EstCategorie(5, false) || mot->EstCategorie(8, false) ||
           (mot->EstCategorie(6, false) && !mot->ANiveau1A4());
}

// The other, a singular word of lexeme 841, alone before its head: of node
// category 45 without dependants nor a determiner or preposition 5 before
// it, or of node category 511 whose children are determiners of trait 1066
// or 1064 without a preposition before it.
bool Lexie841Admis(SArbre* autre)
{
    if (!EstLexie(autre, 841) || autre->DonneNombre() != 1) return false;
    switch (autre->DonneCategorie()) {
        case 45: return autre->SansFilsSignificatif(false) && !MotAvantSatisfait<&EstDeterminantOuPreposition5>(autre);
        case 511: {
            SArbre* premier = nullptr;
            if (!autre->FonctionsFilsParmi(&premier, nullptr, true, 110) || premier == nullptr) return false;
            if (!ATrait(premier, 1066) && !ATrait(premier, 1064)) return false;
            return !MotAvantSatisfait<&EstPrepositionDevantQuantite>(autre);
        }
        default: return false;
    }
}

}  // namespace

bool VerifieModifieur23(SArbre* tete, SArbre* autre)
{
    if (Noyau(tete) == nullptr || Noyau(autre) == nullptr) return false;
    const uint16_t categorie = autre->DonneCategorie();
    // 1, 2.
    if (categorie == 45 && !EstLexie(autre, 841)) return false;
    if (categorie == 429 && !EstLexie(outils_noeud::FilsGauche(autre, 168), 205)) return false;
    // 3.
    const bool numeral = NoyauEstLexie696AvecDeterminantNumeral(autre, false, true, false, false) ||
                         (NoyauATrait1336OuLexie974Ou975AvecDeterminant71(autre) &&
                          autre->FonctionsFilsParmi(nullptr, nullptr, true, 110));
    if (!numeral && !Lexie841Admis(autre)) return false;
    // 4, 5.
    if (!EstComplement156OuNoeud323Trait993_1056_1033(tete)) return false;
    if (EstLexie(autre, 841)) return true;
    // 6.
    SArbre* p = autre->DonneFilsGaucheDeFonction(110);
    if (p == nullptr) return false;
    if (EstLexie(p, 961)) return ATrait(tete, 993);
    return true;
}
