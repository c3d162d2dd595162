// The conditions of a preposition (word categories 4, 6 and 43) that
// introduces the node on its right (functions 223 and 227). They end by
// choosing the new node's category from the head and the preposition.
//
// The operations under their names here: bit 10 of the category field is
// SArbre::ADeterminant; the determiner D is the left child of function
// 110; EstDeterminePar960 is EstLexie960DetermineTrait1066Sans;
// NoyauEstConjonction155 is NoyauEstCategorie155; a personal proper noun
// (MotEstNomPropreDePersonne) is MotEstPrenom; MotNomAccordeAvec is
// MotEstNomAccordeAvecNoeud; EstGroupeDeQuantite (node, true, false) is
// EstGroupeDeQuantite (node, true); flags A and B of a word are
// Mot::EstMarqueA and Mot::EstMarqueB, degrees 1 to 5 Mot::ANiveau1A5; the
// number of the head's verb is DonneNombreVerbal, which is the node's own
// number for a head without an auxiliary.
//
// VerifieDeterminantPreposition is true when its determiner test fails, and
// that test is not given: it holds only for the determiner «de» after the
// preposition «de» («de de vue», a word written twice: French drops the
// determiner after the preposition), so it is true for every other head.
// VerifieAccordIntroducteur, the agreement of a quantity group with its
// preposition (rule 1913: a group of category 511 read as a quantity, «pour
// trois euros», «par deux cents grammes»), admits a head that the quantity
// analysis takes (extended, as step 3 of the locution's condition asks it)
// whose head word agrees with the preposition's: where both words carry a
// gender they share one, where both carry a number they share one (an
// invariable preposition carries neither and agrees with any group). A
// group that is no quantity («pour les amis») keeps the plain record of
// class 633 alone.

#include "engine/rules/conditions/ConditionsPrepositions223Et227.h"

#include <cstdint>

#include "engine/parse/Coordonnant.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsDernieresConditions.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/NoyauxComposes.h"
#include "engine/predicates/NoyauxReglages.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/rules/conditions/NotationConditions.h"
#include "engine/rules/frame/CadreConditions.h"
#include "engine/rules/predicates/EtapesBaseRegles.h"
#include "engine/rules/predicates/LexiesConnuesEntourage.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/PositionsEtVerbes.h"
#include "engine/rules/predicates/TestsMotsVoisins.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

using notation_conditions::AutreLecture;
using notation_conditions::MotApres;
using notation_conditions::MotAvant;
using outils_noeud::ATrait;
using outils_noeud::ATraitSemantique;
using outils_noeud::AvecNoyaux;
using outils_noeud::CommeCoordination;
using outils_noeud::DeCategorie;
using outils_noeud::EstCategorie;
using outils_noeud::EstLexie;
using outils_noeud::FinitOuCommence;
using outils_noeud::Noyau;

namespace {

void Poids(int pourcentage)
{
    PondereCandidat(pourcentage, true);
}

// See the file's opening note.
bool VerifieDeterminantPreposition(SArbre* tete, SArbre* autre, bool /*strict*/)
{
    SArbre* d = tete->DonneFilsGaucheDeFonction(fonction::determinant);
    return !(EstLexie(autre, lexie::de) && d != nullptr && Noyau(d) != nullptr && Noyau(d)->EstForme("de"));
}
bool VerifieAccordIntroducteur(SArbre* tete, SArbre* autre)
{
    const Mot* t = Noyau(tete);
    const Mot* p = Noyau(autre);
    if (t == nullptr || p == nullptr || !EstGroupeDeQuantite(tete, true)) return false;
    const uint16_t gt = t->DonneGenre();
    const uint16_t gp = p->DonneGenre();
    const uint16_t nt = t->DonneNombre();
    const uint16_t np = p->DonneNombre();
    if (gt != 0 && gp != 0 && (gt & gp) == 0) return false;
    return nt == 0 || np == 0 || (nt & np) != 0;
}

bool MotVirgule(const Mot* m)
{
    return m->EstCategorie(184, false);
}
bool EstCoordinationNoeud(SArbre* n)
{
    return n->EstCoordination();
}
bool ApresVirgule(SArbre* n)
{
    return MotAvant<&MotVirgule>(n);
}

// The number of the head's verb or of its determiner has the plural bit; a
// head with neither has none.
bool NombreVerbalOuDeterminantPluriel(SArbre* tete, SArbre* d)
{
    const uint16_t nombre = DonneNombreVerbal(tete) | (d != nullptr ? d->DonneNombre() : 0);
    return (nombre & 2) != 0;
}

// Step 6 of VerifiePreposition223: the head may take the preposition of
// lexeme 642 even singular.
bool EstOuvert642(SArbre* tete, SArbre* d)
{
    if (tete->EstCoordination() || EstLexie(tete, 122) || EstLexie(tete, 433) || EstCategorie(tete, 129) ||
        EstCategorie(tete, 133) || EstCategorie(tete, 131))
        return true;
    if (d != nullptr && (EstLexie(d, 510) || EstLexie(d, 432) || EstLexie(d, 858) || EstCategorie(d, 63))) return true;
    if (tete->DonneCategorie() != 276 && NombreVerbalOuDeterminantPluriel(tete, d)) return true;
    return tete->UnFilsDroitSatisfait(&EstCoordinationNoeud);
}

// The end of step 6: a coordination on its last conjunct whose complement
// 248 is singular.
void PondereDernierCoordonne(SArbre* tete)
{
    Coordonnant* k = CommeCoordination(tete);
    if (k == nullptr || k->DonneIndiceCoordonne() != k->DonneNbCoordonnes() - 1) return;
    SArbre* f = k->DonneFilsDeFonction(248);
    if (f == nullptr || f->DonneNombre() != 1) return;
    if (!k->EstCoordinationDeSorte8()) {
        Poids(75);
        return;
    }
    SArbre* dernier = k->DonneDernierCoordonne();
    if (dernier == nullptr) return;
    SArbre* det = dernier->DonneFilsGaucheDeFonction(fonction::determinant);
    if (DeterminantPeutEtreSingulier(dernier) || (det != nullptr && NoyauATrait1072EtCodeValeur32(det))) Poids(75);
}

// Step 7: the preposition of lexeme 166.
bool Preposition166Admise(SArbre* tete, SArbre* d)
{
    if (EstLexie(tete, 944)) {
        Poids(85);
        return true;
    }
    if (d != nullptr) {
        if (!ATrait(d, 1066)) return true;
        if (d->DonneGenre() == 1 || d->DonneNombre() == 2) return false;
        if (!NoyauATrait1163(tete)) {
            if (AutreLecture<&MotEstParticipePresentVerbal>(tete)) Poids(10);
            Poids(50);
        }
        return true;
    }
    if (EstCategorie(tete, 45) && AutreLecture<&MotEstPrenom>(tete)) Poids(50);
    return true;
}

// Step 8.
void PondereSelonDeterminant(SArbre* tete, SArbre* autre, SArbre* d)
{
    SArbre* g18 = tete->DonneFilsGaucheDeFonction(18);
    if (EstLexie(autre, lexie::pour) && DeCategorie(tete, {286, 440}) && NoyauATrait1066EtNombre(d, 1) &&
        d->DonneGenre() == 1 && EstLexie(g18, lexie::moins)) {
        if (tete->DonneGenre() == 2 || tete->DonneNombre() == 2) Poids(50);
        return;
    }
    if (d == nullptr) return;
    SArbre* e = tete->DonneFilsDroitDeFonction(137);
    if (EstIntroduitPar458(tete, autre) && e != nullptr && !tete->EstFilsMarque(e) && !ATraitSemantique(e, 1641) &&
        !e->SansFilsDroit(false))
        Poids(90);
    SArbre* g115 = d->DonneFilsGaucheDeFonction(fonction::determinantPartitif);
    if (EstCategorie(autre, 4) && AutreLecture<&MotEstCategorie14HorsTraits1223a1227>(tete) &&
        d->DonneCategorie() == 255 && g115 != nullptr && g115->DonneDebut() == autre->DonneFinNoyau())
        Poids(25);
}

}  // namespace

bool VerifiePreposition223(SArbre* tete, SArbre* autre)
{
    if (!AvecNoyaux(tete, autre)) return false;
    SArbre* d = tete->DonneFilsGaucheDeFonction(fonction::determinant);
    // 1, 2
    if (ATrait(autre, 1247)) return false;
    if ((EstCategorie(tete, 69) || EstCategorie(tete, 71)) && !tete->ADeterminant() &&
        tete->DonneFilsGaucheDeFonction(289) == nullptr && !tete->EstCoordinationDeSorte8())
        return false;
    // 3-5
    if (EstLexie960DetermineTrait1066Sans(tete) || EstPronomIndefiniATrait1431_1433_1445(tete)) return false;
    if (tete->DonneCategorie() == 132 && !ATrait(tete, 2212)) return false;
    if (EstLexie(autre, lexie::enPreposition) && Noyau(autre)->EstMarqueF() && !ATrait(tete, 219)) return false;
    if (EstCoordinationSorte1DeTaille2(tete)) return false;
    // 6, 7
    if (EstLexie(autre, lexie::entre)) {
        bool versHuit = false;
        if (EstOuvert642(tete, d)) {
            Coordonnant* k = CommeCoordination(d);
            if (k != nullptr && k->EstCoordinationDeSorte4() &&
                k->TousCoordonnesSatisfont(&EstNombreOuCategorie71Ou76) && EstEnDebutOuPrecedeDeVirgule(autre))
                Poids(85);
        } else {
            if (tete->DonneCategorie() == 276 || MotAvant<&MotEstConjonction157Ou164>(tete)) return false;
            versHuit = Noyau(tete)->ATraitSemantiqueQualifie(10000, 0);
            if (!versHuit) {
                if (d != nullptr && !EstDeterminantDeQuantite(d)) return false;
                if (tete->DonneNombre() == 1) return false;
            }
        }
        if (!versHuit) PondereDernierCoordonne(tete);
    } else if (EstLexie(autre, lexie::enPreposition) && !Preposition166Admise(tete, d)) {
        return false;
    }
    // 8, 9
    PondereSelonDeterminant(tete, autre, d);
    return true;
}

bool ConditionIntroducteur223(SArbre* tete, SArbre* autre)
{
    if (!AvecNoyaux(tete, autre)) return false;
    const uint16_t c = tete->DonneCategorie();
    // 1
    if (c == 90) {
        if (!EstHeureIntroduite375(tete, autre)) return false;
        MetsCategorieCandidat(384);
        return true;
    }
    // 2-4
    if (c == 379 && !EstCategorie(tete, 68)) return false;
    if (c == 53 && NoyauPasLexie510OuSuiviDeCategorie40(tete)) return false;
    if (tete->EstCoordination() && tete->UnFilsSatisfait(&NoyauEstCategorie155)) return false;
    if (!VerifiePreposition223(tete, autre)) return false;
    // 5
    SArbre* d = tete->DonneFilsGaucheDeFonction(fonction::determinant);
    if (EstLexie(autre, lexie::entre) && d != nullptr && d->EstCoordination() && d->Satisfait(&EstCategorieArbre71))
        Poids(NoyauEstLexie407Ou237AvecDeterminantCardinal(tete) ? 85 : 50);
    // 6
    ChoisitCategorieResultatSelonPreposition(tete, autre);
    return true;
}

bool ConditionIntroducteur223Quantite(SArbre* tete, SArbre* autre)
{
    if (!VerifieAccordIntroducteur(tete, autre)) return false;
    return ConditionIntroducteur223(tete, autre);
}

bool ConditionIntroducteur223Locution(SArbre* tete, SArbre* autre)
{
    // 1, 2
    if (!VerifiePreposition223(tete, autre)) return false;
    if (!ATrait(autre, 1267)) {
        ChoisitCategorieResultatSelonPreposition(tete, autre);
        return true;
    }
    // 3
    if (tete->DonneCategorie() == 511 && EstGroupeDeQuantite(tete, true) &&
        !(EstLexie(autre, 928) && EstLexie(tete, lexie::heure))) {
        MetsCategorieCandidat(516);
        Poids(EstEnDebutOuPrecedeDeVirgule(autre) ? 85 : 75);
        return true;
    }
    // 4
    MetsCategorieCandidat(384);
    SArbre* d = tete->DonneFilsGaucheDeFonction(fonction::determinant);
    const bool colle = FinitOuCommence(autre, d != nullptr ? d : tete);
    if (autre->DonneDebut() >= tete->DonneDebut() || tete->EstCoordination() || colle || autre->EstEnDebutDePhrase() ||
        ApresVirgule(autre) || ((autre->DonneNombre() & 1) != 0 && (autre->DonneGenre() & 1) != 0))
        return true;
    Poids(80);
    if (autre->ChercheMotPrecedent(&MotEstNomAccordeAvecNoeud, autre) != nullptr) Poids(50);
    return true;
}

bool ConditionIntroducteur227(SArbre* tete, SArbre* autre)
{
    if (!AvecNoyaux(tete, autre)) return false;
    const Mot* t = Noyau(tete);
    const uint16_t c = tete->DonneCategorie();
    SArbre* d = tete->DonneFilsGaucheDeFonction(fonction::determinant);
    // 1-3
    if (t->ExisteAutreLectureDeCategorie(36) && !tete->ADeterminant()) return false;
    if (c == 132 && !t->ATrait(2212)) return false;
    if (EstPronomIndefiniATrait1431_1433_1445(tete)) return false;
    if (c == 53 && NoyauPasLexie510OuSuiviDeCategorie40(tete)) return false;
    if (Noyau(autre)->EstMarqueB() && t->ExisteAutreLectureDeCategorie(150) && autre->EstImmediatementAvant(tete))
        return false;
    // 4
    if (EstLexie960DetermineTrait1066Sans(tete) || AComplement85Introduit227(tete)) return false;
    if (!VerifieDeterminantPreposition(tete, autre, true)) return false;
    // 5
    if (t->EstLexie(464) && tete->SansFilsSignificatif(false)) Poids(50);
    if (t->EstCategorie(45, false) && c == 68) Poids(85);
    if (t->EstLexie(lexie::unNombre)) Poids(85);
    // 6
    if (NoyauEstLexie673Ou803(tete) && NoyauATrait1066EtNombre(d, 1) && d->DonneGenre() == 2) {
        SArbre* r = tete->DonneFilsDroitDeFonction(248);
        if (r != nullptr && EstCategorieArbre489a493(r) && SansMarques18F00000(r))
            Poids(!ApresVirgule(autre) && !MotApres<&MotVirgule>(tete) ? 90 : 70);
    }
    // 7, 8
    if ((t->ATraitSemantique(1664) || t->ATraitSemantique(1711)) &&
        tete->FonctionsFilsParmi(nullptr, nullptr, false, fonction::determinant) && NoyauATrait1066EtNombre(d, 2) &&
        Noyau(d)->EstMarqueA())
        Poids(tete->DonneNombre() == 2 ? 75 : 60);
    if (t->ATraitSemantique(1664) && tete->SansFilsDroit(false) && MotApres<&MotEstLexie166Suivi>(tete)) return false;
    // 9, 10
    if (EstEnsemble583AvecMotSuivant195(tete) || EstCoordinationSorte1DeTaille2(tete)) return false;
    if (c == 511 && EstGroupeNominalNu(tete)) {
        SArbre* r = tete->DonneFilsDroitDeFonction(85);
        if (r != nullptr && r->DonneCategorie() == 391 && EstGroupeNominalNu(r)) return false;
    }
    // 11
    if (d != nullptr && ATrait(d, 1066) && !Noyau(autre)->EstMarqueA() && d->EstImmediatementAvant(tete) &&
        AutreLecture<&MotVerbalHorsNiveau>(tete)) {
        if ((d->DonneGenre() & tete->DonneGenre()) == 0 && !NoyauATrait2028Ou2029SelonReglages(tete) &&
            !ReglageNonFrancophoneSansHabilete())
            return false;
        if (t->ANiveau1A5() && tete->DonneGenre() == 1) return false;
    }
    // 12
    SArbre* e = tete->DonneFilsDroitDeFonction(137);
    if (t->EstLexie(926) && NoyauATrait1066EtNombre(d, 2) && !EstEnDebutOuPrecedeDeVirgule(autre) && e != nullptr &&
        !AutreLecture<&MotEstNom45HorsTraits1223a1227EtLexie926>(e))
        Poids(65);
    // 13
    ChoisitCategorieResultatSelonPreposition(tete, autre);
    return true;
}
