#include "engine/rules/predicates/EtapesBaseRegles.h"

#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/RelationsEtLiens.h"
#include "engine/rules/predicates/PonderationsCommunes.h"
#include "engine/rules/predicates/VerbesFinis.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"

namespace {

const Mot* Tete(SArbre* noeud)
{
    return noeud != nullptr ? noeud->DonneNoyau() : nullptr;
}

bool EstPronomOuNegation(const Mot* mot)
{
    return mot->EstCategorie108Ou146A150() || mot->EstCategorie(20, false) ||
           (mot->EstCategorie(21, false) && mot->ATrait(1042));
}

bool EstInfinitif(const Mot* mot)
{
    return mot->EstVerbe() && mot->DonneModes() == 16;
}

bool EstMotInfinitif(Mot* mot, void* /*argument*/)
{
    return mot != nullptr && EstInfinitif(mot);
}

bool EstMotPronomOuNegation(Mot* mot, void* /*argument*/)
{
    return mot != nullptr && EstPronomOuNegation(mot);
}

}  // namespace

bool MotEstInfinitifApresNegation(const Mot* mot)
{
    if (mot == nullptr) return false;
    if (EstInfinitif(mot)) return true;
    // Each step moves to one reading that starts where the current one ends,
    // so the walk is linear in the sentence and ends at its end.
    for (const Mot* m = mot; m != nullptr && EstPronomOuNegation(m);
         m = m->ChercheMotSuivant(&EstMotPronomOuNegation, nullptr)) {
        if (m->ChercheMotSuivant(&EstMotInfinitif, nullptr) != nullptr) return true;
    }
    return false;
}

bool AComplement19Admis148(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    SArbre* a = noeud->DonneFilsDeFonction(19);
    if (a != nullptr && a->DonneCategorie() == 35 && SArbre::Precede(a, noeud) && a->AMarque(0x4000000) &&
        EstEnDebutOuApresVirgule(noeud) && !noeud->AMarque(0x100000))
        return false;
    if (noeud->DonneFilsGaucheDeFonction(148) != nullptr) return true;
    const Mot* mot = Tete(a);
    if (mot == nullptr) return false;
    if ((a->DonneFilsGaucheDeFonction(148) != nullptr && !a->AMarque(0x4000000)) || mot->EstCategorie(152, false) ||
        mot->EstCategorie(4, false) || mot->EstCategorie(43, false))
        return true;
    if (!mot->EstCategorie(175, false) && !mot->EstCategorie(173, false)) return false;
    PondereCandidat(55, true);
    return true;
}

bool NomSansDependantDroit(SArbre* noeud)
{
    const Mot* mot = Tete(noeud);
    return mot != nullptr && mot->EstCategorie(45, false) && noeud->SansFilsDroit(false);
}

bool EstInfinitif464Ou469Admis(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    const uint16_t c = noeud->DonneCategorie();
    if (c != 464 && c != 469) return true;
    return false;
}

bool GenresDisjoints(SArbre* noeud, SArbre* autre)
{
    return noeud != nullptr && autre != nullptr && (noeud->DonneGenre() & autre->DonneGenre()) == 0;
}

bool EstNomMemeNombre(SArbre* noeud, SArbre* autre)
{
    const Mot* mot = Tete(noeud);
    return mot != nullptr && autre != nullptr && mot->EstCategorie(45, false) &&
           (noeud->DonneNombre() & autre->DonneNombre()) != 0;
}

bool AvecFils184EtLexie1135Ou732(SArbre* noeud, SArbre* autre)
{
    const Mot* mot = Tete(autre);
    return noeud != nullptr && mot != nullptr && (mot->EstLexie(1135) || mot->EstLexie(732)) &&
           noeud->DonneFilsDeFonction(184) != nullptr;
}

bool AFils25Lexie387Ou382OuFils169(SArbre* noeud, SArbre* autre)
{
    if (noeud == nullptr || autre == nullptr || noeud->DonneFilsDroitDeFonction(38) != nullptr) return false;
    const Mot* mot = Tete(autre->DonneFilsDroitDeFonction(25));
    if (mot != nullptr && (mot->EstLexie(387) || mot->EstLexie(382))) return true;
    return autre->DonneFilsDroitDeFonction(169) != nullptr;
}

namespace {

bool EstLexie616Verbe(SArbre* n)
{
    const Mot* mot = Tete(n);
    return mot != nullptr && mot->EstLexie(616) && mot->EstCategorie(151, false);
}

}  // namespace

bool EstVerbeSansDroitAvant636(SArbre* noeud, SArbre* autre)
{
    if (noeud == nullptr || autre == nullptr || noeud->SansFilsDroit(false)) return false;
    if (noeud->ChercheBordDroitSatisfaisant(&EstLexie616Verbe, false) == nullptr) return false;
    if (!EstCategorieDeClasse(autre->DonneCategorie(), 636) && autre->DonneCategorie() != 405) return false;
    return SansMarques18F00000(autre);
}

bool PondereSelonLexie110EtRelations(SArbre* noeud, SArbre* /*autre*/)
{
    const Mot* mot = Tete(noeud);
    if (mot != nullptr && mot->EstLexie(110)) PondereCandidat(40, true);
    const Analyseur* a = DonneAnalyseurCourant();
    const uint16_t sortes = a != nullptr ? a->DonneSortesSatisfaites(0) : 0;
    if ((sortes & 0x08) != 0) PondereCandidat(40, true);
    if ((sortes & 0x40) != 0) PondereCandidat(70, true);
    return true;
}

void PondereSelonSemantiqueSujet(SArbre* noeud, SArbre* autre)
{
    if (noeud == nullptr || autre == nullptr) return;
    SArbre* sujet = noeud->EstVerbe() ? noeud->DonneFilsDeFonction(270) : noeud;
    const Mot* s = Tete(sujet);
    const Mot* o = Tete(autre->DonneFilsDroitDeFonction(277));
    if (s != nullptr && o != nullptr &&
        ((s->ATraitSemantiqueQualifie(1645, 0) && o->ATraitSemantiqueQualifie(1645, 0)) ||
         (s->ATraitSemantiqueQualifie(1511, 0) && o->ATraitSemantiqueQualifie(1511, 0))))
        return;
    PondereCandidat(50, true);
}

void PondereNomsCoordonnes(SArbre* coordination, SArbre* epithete)
{
    if (coordination == nullptr || epithete == nullptr || !coordination->EstDernierElement()) return;
    const uint16_t ne = epithete->DonneNombre(), nn = coordination->DonneNombre();
    const uint16_t ge = epithete->DonneGenre(), gn = coordination->DonneGenre();
    if ((ne == 2 && nn == 1) || (ge == 1 && gn == 2)) {
        // The one step that raises the weight: it undoes the steps of this
        // conjunct's trial only, the coordination keeping the lowest weight
        // of its conjuncts.
        DonneCandidatCourant()->facteurPoids = 128;
        return;
    }
    if ((ge == 2 && gn == 2) || (ne == 1 && nn == 1)) PondereCandidat(85, true);
}

bool AComplementAdverbialAvantVerbe(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    SArbre* verbal = noeud->DonneNoeudVerbal();
    if (verbal == nullptr) return false;
    for (uint16_t f : {57, 58, 59, 64, 68, 278, 154}) {
        SArbre* c = noeud->DonneFilsGaucheDeFonction(f);
        if (c != nullptr && SArbre::Precede(c, verbal)) return true;
    }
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
    return (mot->EstLexie(825) || mot->EstLexie(832)) && noeud->DonneFilsGaucheDeFonction(110) == nullptr;
}

bool NomDetermineEnNombre(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    if (noeud->DonneFilsGaucheDeFonction(197) != nullptr) return true;
    SArbre* d = noeud->DonneFilsGaucheDeFonction(110);
    const Mot* mot = Tete(d);
    return mot != nullptr && (d->EstCardinalPluriel() || mot->EstLexie(510));
}

bool VerifieModeEtDebutDeVerbe(SArbre* noeud)
{
    if (noeud == nullptr || noeud->DonneModes() == 16 || !PondereSujet469EtMarque64(noeud)) return false;
    return noeud->SansFilsGauche(false);
}

namespace {

bool EstConjonction129Traits1434Et1436(Mot* mot, void* /*argument*/)
{
    return mot != nullptr && mot->EstCategorie(129, false) && mot->ATrait(1434) && mot->ATrait(1436);
}

bool EstLexie665(Mot* mot, void* /*argument*/)
{
    return mot != nullptr && mot->EstLexie(665);
}

bool EstToutMot(Mot* mot, void* /*argument*/)
{
    return mot != nullptr;
}

}  // namespace

bool VerifieParticipePresentApresConjonction129(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    if (noeud->AMarque(0x18F00000)) return true;
    Mot* w = noeud->ChercheMotPrecedent(&EstConjonction129Traits1434Et1436, nullptr);
    if (w == nullptr) return true;
    const Mot* avant = w->ChercheMotPrecedent(&EstToutMot, nullptr);
    if ((avant != nullptr && avant->EstCategorie(184, false)) || w->SuitDebutOuMarque()) return false;
    PondereCandidat(75, true);
    return true;
}

bool VerifieSujetOuFils258(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    if (noeud->DonneFilsDeFonction(258) != nullptr) {
        PondereCandidat(80, true);
        return true;
    }
    if (noeud->DonneFilsGaucheDeFonction(270) != nullptr) return false;
    return (noeud->DonneModes() & 7) != 0 && AjouteMarqueSiCompatible(64, noeud);
}

bool PondereEpitheteSelonComplement(SArbre* noeud, int fonction)
{
    Mot* mot = noeud != nullptr ? noeud->DonneNoyau() : nullptr;
    if (mot == nullptr) return false;
    if (!mot->ExisteAutreLectureDeCategorie(43)) return true;
    if (noeud->AAutreLectureMemeEtendue(&EstLexie665, nullptr) && noeud->DonneFilsDroitDeFonction(57) != nullptr)
        return false;
    if (noeud->DonneFilsDroitDeFonction(268) != nullptr)
        PondereCandidat(EstEnDebutOuApresVirgule(noeud) ? 85 : 50, true);
    if (fonction == 139 && !noeud->AMarque(0x200000) && !noeud->EstEnDebutDePhrase()) PondereCandidat(85, true);
    return true;
}

bool DependantDevantIntroducteur405Ou407(SArbre* noeud, SArbre* dependant)
{
    if (noeud == nullptr || dependant == nullptr) return false;
    if (noeud->DonneCategorie() != 405 && noeud->DonneCategorie() != 407) return false;
    SArbre* intro = noeud->DonneIntroducteur();
    return intro != nullptr && intro->DonneDebut() == dependant->DonneFin();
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
    if (t == nullptr || d == nullptr || !t->EstLexie(185) || noeud->DonneModes() != 16) return false;
    if (!d->EstLexie(185) || dependant->DonneModes() != 16) return false;
    const Mot* m24 = Tete(dependant->DonneFilsGaucheDeFonction(24));
    return m24 != nullptr && m24->EstLexie(269) && dependant->DonneFilsGaucheDeFonction(187) != nullptr;
}

bool MemeAdverbeRepete(SArbre* noeud, SArbre* dependant, bool /*secondaire*/)
{
    const Mot* t = Tete(noeud);
    const Mot* d = Tete(dependant);
    if (t == nullptr || d == nullptr) return false;
    const uint16_t c = d->DonneCategorie();
    return (c == 35 || c == 21) && c == t->DonneCategorie() && d->EstMemeLexieQue(t, 0);
}

bool MemeLexieQueAutre(SArbre* noeud, SArbre* autre)
{
    const Mot* t = Tete(noeud);
    const Mot* a = Tete(autre);
    return t != nullptr && a != nullptr && t->EstMemeLexieQue(a, 0);
}

namespace {

bool EstNom45(SArbre* n)
{
    const Mot* mot = Tete(n);
    return mot != nullptr && mot->EstCategorie(45, false);
}

}  // namespace

bool ObjetNominalJouxteDependant(SArbre* objet, SArbre* dependant)
{
    if (objet == nullptr || dependant == nullptr || objet->DonneFin() != dependant->DonneDebut() || !EstNom45(objet))
        return false;
    if (objet->SansFilsDroit(false)) return true;
    if (objet->FonctionsFilsDroitsParmi(nullptr, nullptr, false, 137, 85)) return true;
    if (objet->ChercheBordDroitSatisfaisant(&EstNom45, false) != nullptr) return true;
    if (objet->DonneFilsDroitDeFonction(248) == nullptr && objet->DonneFilsDroitDeFonction(206) == nullptr &&
        objet->DonneFilsDroitDeFonction(87) == nullptr)
        PondereCandidat(50, true);
    return false;
}

bool VerifieModeSansAuxiliaire(SArbre* noeud, SArbre* dependant)
{
    if (noeud == nullptr || !noeud->SansFilsDroit(false) || !VerifieVerbeFini(noeud, dependant) ||
        noeud->DonneAuxiliaire() != nullptr)
        return false;
    const uint16_t modes = noeud->DonneModes();
    if ((modes & 5) != 0) return true;
    if (modes != 2) return false;
    const Mot* mot = Tete(noeud);
    return noeud->DonneTemps() == 2 || (mot != nullptr && (mot->EstLexie(285) || mot->EstLexie(185)));
}
