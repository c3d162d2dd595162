#include "engine/rules/predicates/DeterminantsNombres.h"

#include "engine/parse/Coordonnant.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsConditionsRegles.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/PredicatsCardinaux.h"
#include "engine/rules/predicates/TraitsLexicaux.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

// The operations under their names here: the agreement value of a word is
// Mot::DonnePersonnesLexie, a sense of semantic trait n
// Mot::ATraitSemantiqueQualifie(n, 0), a node without children
// SArbre::SansFilsSignificatif(false), one ending at its head
// SArbre::SansFilsDroit(false), the right-edge search
// SArbre::ChercheBordDroitSatisfaisant.

using outils_noeud::ATrait;
using outils_noeud::EstLexie;
using outils_noeud::FilsGauche;
using outils_noeud::Noyau;

bool EstDeterminantNumeral1066Ou1068Rappel(SArbre* /*noeud*/, SArbre* autre)
{
    return EstDeterminantNumeral1066Ou1068(autre);
}

bool EstDeterminantNumeralOuCardinalNonChiffre(SArbre* noeud)
{
    const Mot* mot = Noyau(noeud);
    if (mot == nullptr) return false;
    return mot->ATrait(1066) || mot->ATrait(1072) || mot->ATrait(1064) || EstCardinalNonChiffreSans1137(noeud);
}

bool EstCardinalOuTrait1064Singulier(SArbre* noeud)
{
    const Mot* mot = Noyau(noeud);
    if (mot == nullptr) return false;
    if (noeud->EstCardinal()) return true;
    if (mot->ATrait(1064) && noeud->DonneNombre() == 1) return true;
    return mot->ATrait(1074);
}

bool AComplement137Trait975EtCardinal(SArbre* noeud, SArbre* autre)
{
    return noeud != nullptr && ATrait(noeud->DonneFilsDroitDeFonction(137), 975) &&
           EstCardinalOuTrait1064Singulier(autre);
}

bool EstQuantitePlurielle(SArbre* noeud)
{
    const Mot* mot = Noyau(noeud);
    if (mot == nullptr) return false;
    const uint16_t nombre = noeud->DonneNombre();
    if (mot->ATrait(1066) && nombre == 2) return true;
    if (mot->EstLexie(510) || noeud->DonneCategorie() == 63) return true;
    if (noeud->EstCardinal()) return true;
    if (nombre == 1) return NoyauATrait1072EtValeur218Egale32(noeud);
    return false;
}

bool EstLexie287SansFilsApresQuantite(SArbre* noeud, SArbre* autre)
{
    const Mot* mot = Noyau(noeud);
    if (mot == nullptr || !EstLexie(autre, lexie::pres) || !autre->SansFilsSignificatif(false) ||
        !SansMarques18F00000(noeud))
        return false;
    SArbre* d = noeud->DonneFilsGaucheDeFonction(fonction::determinant);
    const Mot* determinant = Noyau(d);
    if (determinant == nullptr) return false;
    if (determinant->EstLexie(lexie::quelqueDeterminant) || d->EstCardinal() ||
        (d->DonneCategorie() == 53 && determinant->ATrait(1064) && d->DonneNombre() == 1) || determinant->ATrait(1068))
        return true;
    if (!determinant->ATrait(1066)) return false;
    if (mot->ATraitSemantique(1702)) return true;
    if (!mot->ATrait(2030)) return false;
    // 0x80000 has no bit of the subject veto: the mark is always given.
    if (d->DonneNombre() != 2) AjouteMarquesSecondaires(0x80000, noeud);
    return true;
}

bool EstLexie871Determine116OuQuantifie(SArbre* noeud)
{
    if (Noyau(noeud) == nullptr) return false;
    if (EstLexie(noeud, 871)) {
        SArbre* d = nullptr;
        if (noeud->FonctionsFilsParmi(&d, nullptr, true, fonction::determinant, 227) &&
            EstLexie(d, lexie::ceDeterminant) && d->DonneNombre() == 1)
            return EstEnDebutOuPrecedeDeFrontiere(noeud, true);
    }
    if (noeud->DonneFilsGaucheDeFonction(fonction::quantifieur) == nullptr) return false;
    SArbre* d = noeud->DonneFilsGaucheDeFonction(fonction::determinant);
    const Mot* determinant = Noyau(d);
    if (determinant == nullptr || !(determinant->EstLexie(lexie::ceDeterminant) || determinant->ATrait(1066)))
        return false;
    if (d->DonneNombre() != 2) return false;
    return EstEnDebutOuPrecedeDeFrontiere(noeud, true);
}

bool EstNomQuantifiable(SArbre* noeud)
{
    const Mot* mot = Noyau(noeud);
    if (mot == nullptr) return false;
    if (EstTraitsDeterminant1066Admis(noeud)) return true;
    const SArbre* complement = noeud->DonneFilsDroitDeFonction(85);
    if (complement != nullptr && EstCategorieDeClasse(complement->DonneCategorie(), 634)) return true;
    if (mot->EstCategorie(87, false) || mot->ATrait(996)) return true;
    if (EstLexie871Determine116OuQuantifie(noeud)) return true;
    return AdmetLexie447DetermineSingulier(noeud, true);
}

bool EstTrait2058OuLexie1156Determine1072(SArbre* noeud)
{
    const Mot* mot = Noyau(noeud);
    if (mot == nullptr) return false;
    if (mot->ATrait(2058)) return true;
    return mot->EstLexie(lexie::vie) && ATrait(noeud->DonneFilsGaucheDeFonction(fonction::determinant), 1072);
}

bool PrecedeNomTrait2058AvecLexie189(SArbre* noeud, SArbre* autre)
{
    if (Noyau(noeud) == nullptr || Noyau(autre) == nullptr) return false;
    if (!SArbre::Precede(noeud, autre) || !EstTrait2058OuLexie1156Determine1072(autre)) return false;
    if (EstLexie(noeud, lexie::faire) || noeud->ChercheBordDroitSatisfaisant(&NoyauEstLexie189, true) != nullptr)
        return true;
    SArbre* relative = noeud->DonneFilsDroitDeFonction(248);
    if (relative == nullptr) return false;
    if (const Coordonnant* c = outils_noeud::CommeCoordination(relative))
        return EstLexie(c->DonneDernierCoordonne(), lexie::faire);
    return EstLexie(relative, lexie::faire);
}

bool EstLexie206OuDeterminant1066Sans277(SArbre* noeud)
{
    const Mot* mot = Noyau(noeud);
    if (mot == nullptr) return false;
    if (NoyauEstLexie206AvecValeur529(noeud)) return true;
    if (mot->EstCategorie(148, false) || (mot->EstCategorie(53, false) && mot->ATrait(1066)))
        return !mot->EstMarque277();
    return false;
}

bool EstDeterminant110Trait1072Pluriel(SArbre* fils, uint16_t fonction)
{
    const Mot* mot = Noyau(fils);
    return fonction == fonction::determinant && mot != nullptr && mot->ATrait(1072) &&
           (mot->DonnePersonnesLexie() & 0x9) != 0;
}

bool AdmetFonction268Ou52SurCardinal(SArbre* fils, uint16_t fonction)
{
    const Mot* mot = Noyau(fils);
    if (mot == nullptr) return false;
    if (fonction != fonction::complementDeTemps && !(fonction == 52 && mot->ATraitSemantiqueQualifie(1862, 0)))
        return false;
    if (!fils->SansFilsDroit(false)) return false;
    SArbre* d = fils->DonneFilsGaucheDeFonction(fonction::determinant);
    if (Noyau(d) == nullptr) return false;
    return d->EstCardinal() || ATrait(d, 1080);
}
