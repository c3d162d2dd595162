#include "engine/rules/predicates/EtapesBaseRegles.h"

#include "engine/parse/Analyseur.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/RelationsEtLiens.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

namespace {

const Mot* Tete(SArbre* noeud)
{
    return noeud != nullptr ? noeud->DonneNoyau() : nullptr;
}

bool EstLexie616Verbe(SArbre* n)
{
    const Mot* mot = Tete(n);
    return mot != nullptr && mot->EstLexie(616) && mot->EstCategorie(151, false);
}

}  // namespace

bool EstInfinitif464Ou469Admis(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    const uint16_t c = noeud->DonneCategorie();
    if (c != 464 && c != 469) return true;
    // 469 with mark 0x400000 or 0x800000 fails; the test of the others is
    // not given.
    return false;
}

bool EstConjonctionDeCoordination157Ou164(SArbre* noeud, int /*valeur*/)
{
    const Mot* mot = Tete(noeud);
    return mot != nullptr && (mot->EstCategorie(157, false) || mot->EstCategorie(164, false));
}

bool EstGroupeNominalNu(SArbre* noeud)
{
    const Mot* mot = Tete(noeud);
    if (mot == nullptr) return false;
    if (mot->EstCategorie(90, false)) return true;
    return (mot->EstLexie(825) || mot->EstLexie(832)) &&
           noeud->DonneFilsGaucheDeFonction(fonction::determinant) == nullptr;
}

bool NomDetermineEnNombre(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    if (noeud->DonneFilsGaucheDeFonction(fonction::quantifieur) != nullptr) return true;
    SArbre* d = noeud->DonneFilsGaucheDeFonction(fonction::determinant);
    const Mot* mot = Tete(d);
    return mot != nullptr && (d->EstCardinalPluriel() || mot->EstLexie(510));
}

bool EstElement342Detache(SArbre* noeud)
{
    return noeud != nullptr && noeud->DonneCategorie() == 342 && noeud->EstEnFinDePhrase() &&
           noeud->DonneFilsDroitDeFonction(fonction::sujet) == nullptr && !EstLexie895AvecSujet(noeud) &&
           !EstCategorieArbre319(noeud);
}

bool AvecFils184EtLexie1135Ou732(SArbre* noeud, SArbre* autre)
{
    const Mot* mot = Tete(autre);
    return noeud != nullptr && mot != nullptr && (mot->EstLexie(1135) || mot->EstLexie(732)) &&
           noeud->DonneFilsDeFonction(fonction::montant) != nullptr;
}

bool AFils25Lexie387Ou382OuFils169(SArbre* noeud, SArbre* autre)
{
    if (noeud == nullptr || autre == nullptr || noeud->DonneFilsDroitDeFonction(38) != nullptr) return false;
    const Mot* mot = Tete(autre->DonneFilsDroitDeFonction(25));
    if (mot != nullptr && (mot->EstLexie(387) || mot->EstLexie(382))) return true;
    return autre->DonneFilsDroitDeFonction(169) != nullptr;
}

bool EstVerbeSansDroitAvant636(SArbre* noeud, SArbre* autre)
{
    if (noeud == nullptr || autre == nullptr || noeud->SansFilsDroit(false)) return false;
    if (noeud->ChercheBordDroitSatisfaisant(&EstLexie616Verbe, false) == nullptr) return false;
    if (!EstCategorieDeClasse(autre->DonneCategorie(), 636) && autre->DonneCategorie() != 405) return false;
    return SansMarques18F00000(autre);
}

bool EstDerniereHeureOuFils239(SArbre* noeud, SArbre* autre)
{
    if (noeud == nullptr || autre == nullptr) return false;
    SArbre* dernier = noeud->DonneDernierNoeud();
    const Mot* mot = Tete(dernier);
    if (mot != nullptr && mot->EstCategorie(185, false)) return true;
    return noeud->DonneFilsDroitDeFonction(239) != nullptr && !autre->AMarque(0x200000) &&
           EstPropositionComplete(nullptr, autre);
}

bool EstLexie185Mode16Avec24Lexie269(SArbre* noeud, SArbre* dependant)
{
    const Mot* t = Tete(noeud);
    const Mot* d = Tete(dependant);
    if (t == nullptr || d == nullptr || !t->EstLexie(lexie::etre) || noeud->DonneModes() != 16) return false;
    if (!d->EstLexie(lexie::etre) || dependant->DonneModes() != 16) return false;
    const Mot* m24 = Tete(dependant->DonneFilsGaucheDeFonction(24));
    return m24 != nullptr && m24->EstLexie(lexie::pas) && dependant->DonneFilsGaucheDeFonction(187) != nullptr;
}

bool EstHeureIntroduite375(SArbre* noeud, SArbre* preposition)
{
    const Mot* mot = Tete(preposition);
    if (noeud == nullptr || mot == nullptr || noeud->DonneCategorie() != 90) return false;
    return mot->ATrait(375) || mot->ATrait(1258) || mot->EstLexie(lexie::entre);
}

bool NomSemantique1645Determine(SArbre* noeud, SArbre* /*autre*/)
{
    const Mot* mot = Tete(noeud);
    if (mot == nullptr || !mot->ATraitSemantiqueQualifie(1645, 0)) return false;
    if (noeud->DonneCategorie() != 45) return false;
    const Mot* modifieur = Tete(noeud->DonneFilsGaucheDeFonction(138));
    return modifieur != nullptr && modifieur->EstLexie(lexie::cher);
}

bool PondereSelonLexie110EtRelations(SArbre* noeud, SArbre* /*autre*/)
{
    const Mot* mot = Tete(noeud);
    if (mot != nullptr && mot->EstLexie(lexie::avoir)) PondereCandidat(40, true);
    const Analyseur* a = DonneAnalyseurCourant();
    const uint16_t sortes = a != nullptr ? a->DonneSortesSatisfaites(0) : 0;
    if ((sortes & 0x08) != 0) PondereCandidat(40, true);
    if ((sortes & 0x40) != 0) PondereCandidat(70, true);
    return true;
}
