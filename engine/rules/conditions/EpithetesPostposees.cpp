// The conditions of an epithet after its noun (function 137: «une voiture
// rouge»), the noun N the head and left node, the epithet A the other node.
// Every condition ends in VerifieEpithetePostposee, which ends in the place
// of A among N's other right complements (VerifiePlaceEpithete).
//
// Under their names here: EstSansMarques18F00000 is SansMarques18F00000 (the
// marks 0x18F00000), EstIncisePonctuee SArbre::EstDetache,
// SArbre::EstSansDependant SArbre::SansFilsSignificatif,
// SArbre::NAPasDeDependantDroit and NAPasDeDependantGauche
// SArbre::SansFilsDroit and SansFilsGauche, SArbre::FilsEstMarque
// SArbre::EstFilsMarque, SArbre::FilsEstMarqueOuDiffere
// SArbre::EstFilsMarqueOuCooc, SArbre::NAQueDesDependantsDroitsMarques
// SArbre::FilsDroitsTousAdmis, SArbre::UnFilsDroitOuSousArbreSatisfait
// SArbre::UnFilsDroitSatisfaitDansSousArbre, "N's right edge holds a node"
// SArbre::BordDroitSatisfait, the category-field flag 0x400
// SArbre::ADeterminant, "the rightmost descendant" SArbre::DonneDernierNoeud,
// NoyauAMajusculeSignificative SArbre::AMajusculeSignificative,
// Mot::CommenceParMajuscule Mot::FormeCommenceParMajuscule,
// Mot::ASensDeTraitSemantique Mot::ATraitSemantiqueQualifie(code, 0),
// EstLexie863SansComplements NoyauEstLexie863SansComplementDroit,
// NoyauEstLexie469Singulier EstLexie469Singulier, VerifieEpitheteDeLexie469
// PondereSiClasse632NonFeminin, PondereEpitheteSelonComplement
// PondereSelonAutreLecture43, EstLexie185SansCooc4OuSans45
// EstLexie185AvecDrapeau4SansNom, EstGroupe437Ou328NominalAdmis
// NoyauEstLexie776OuIntroduitSemantique1677, AIntroducteur421SuiviDeMot
// IntroducteurTrait421NonFinal, EstCardinalOuLexie1139Simple and
// EstLexie1137OuLexie1139Simple EstCardinalOuLexie1139NonMarque and
// EstLexie1137OuLexie1139NonMarque, NoyauATrait1186AvecOrdinal138
// ATrait1186ApresOrdinal138, Coordonnant::APlusDeDeuxConjoints
// DonneNbCoordonnes() > 2, Coordonnant::EstDernierConjointEvalue
// EstCoordination() and EstDernierElement(); Analyseur::mesIndicateursCandidat
// is the candidate's drapeauxAnalyseur.

#include "engine/rules/conditions/EpithetesPostposees.h"

#include <cstdint>

#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/EpitheteApresNom.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsDependantsEtDeterminants.h"
#include "engine/predicates/NoeudsDernieresConditions.h"
#include "engine/predicates/NoeudsFilsTroisiemeSerie.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/PoidsAccordPronoms.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/rules/conditions/EpithetesApresNom.h"
#include "engine/rules/conditions/NotationConditions.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/PonderationsCommunes.h"
#include "engine/rules/predicates/TestsLexicauxNoeuds.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

using namespace outils_noeud;
using notation_conditions::AutreLecture;
using notation_conditions::MotApres;
using notation_conditions::MotAvant;

namespace {

void Poids(int pourcentage)
{
    PondereCandidat(pourcentage, true);
}

void AjouteIndicateurs(uint32_t bits)
{
    if (DonneAnalyseurCourant() != nullptr) DonneCandidatCourant()->drapeauxAnalyseur |= bits;
}

template <uint16_t kLexie>
bool MotDeLexie(const Mot* mot)
{
    return mot != nullptr && mot->EstLexie(kLexie);
}

bool EstCoordinationNoeud(SArbre* n)
{
    return n != nullptr && n->EstCoordination();
}

// The node is a coordination or has one among its right children.
bool CoordonneOuAvecCoordination(SArbre* n)
{
    return n->EstCoordination() || n->UnFilsDroitSatisfaitDansSousArbre(&EstCoordinationNoeud);
}

bool SansMarques(SArbre* n)
{
    return SansMarques18F00000(n);
}

// Step 4 of the postposed epithet, for an epithet of trait 996 that N does
// not list under trait 255 or that does not touch N: 1 refuses, 0 goes on,
// and the further tests end there.
bool RefuseEpithete996(SArbre* n, SArbre* a)
{
    const Mot* mn = Noyau(n);
    if (mn->ATrait(1183) && (n->DonneFilsDroitDeFonction(193) != nullptr || n->DonneFilsDroitDeFonction(85) != nullptr))
        return true;
    SArbre* f41 = nullptr;
    if (!n->FonctionsFilsDroitsParmi(&f41, nullptr, false, 41) ||
        !a->FonctionsFilsDroitsParmi(nullptr, nullptr, false, fonction::elementIncident, 157))
        return true;
    if (f41 != nullptr && !mn->ATrait(1125)) return true;
    if (mn->ATrait(1105) || a->DonneFilsDroitDeFonction(157) != nullptr) return false;
    if ((mn->EstLexie(lexie::pole) || mn->EstLexie(966)) && !EstLexie(a, 659)) return false;
    if (!mn->ATrait(1183) || (!mn->EstLexie(400) && !ATrait1186ApresOrdinal138(n))) {
        if (!(mn->ATrait(1183) && mn->ATrait(1125) && f41 != nullptr) &&
            (n->DonneCategorie() != 71 || !MotAvant<&MotEstDeterminantFeminin1066>(n)))
            return true;
        if (EstLexie(a, 659) && !Noyau(a)->FormeCommenceParMajuscule()) return true;
    }
    return false;
}

// Step 6: the weights by the noun; false refuses.
bool PondereSelonNom(SArbre* n, SArbre* a)
{
    const Mot* mn = Noyau(n);
    if (AutreLecture<&MotEstLexie1042Conjugue>(n)) {
        if (a->DonneGenre() == 2) return false;
        if (n->DonneNombre() == 2)
            Poids(EstCategorie(a, 208) ? 70 : 50);
        else
            Poids(35);
    } else if (EstLexie469Singulier(n)) {
        if (!PondereSiClasse632NonFeminin(n, a)) return false;
    } else if (mn->EstLexie(926) && !mn->TraitContientLexieDe(Noyau(a), 255)) {
        if (a->DonneGenre() == 2) return false;
        if ((a->DonneGenre() & 2) != 0) Poids(85);
    } else if (mn->ExisteAutreLectureDeCategorie(150) && EstParticipePasse208Marque(a) && Noyau(a)->ANiveau1A4()) {
        if (Contigus(n, a)) return false;
    }
    return true;
}

// Step 7: the weights by N's existing epithet R; false refuses.
bool PondereSelonEpitheteExistante(SArbre* n, SArbre* a, SArbre* r)
{
    if (r == nullptr) return true;
    const bool lexie702 = AutreLecture<&MotDeLexie<702>>(r);
    if ((lexie702 || AutreLecture<&MotDeLexie<1159>>(r)) && r->DonneNombre() == 1 && !n->EstFilsMarque(r) &&
        Contigus(r, a)) {
        if (lexie702 && n->DonneGenre() == 2) return false;
        Poids(70);
    } else if (FinitOuCommence(r, a)) {
        if (a->EstCoordination() && a->PremierMotEstCategorie(184) && !EstComplement632Rattache(n, r)) Poids(70);
        if (r->PremierMotEstCategorie(184) && r->DernierMotEstCategorie(184)) Poids(70);
    }
    return true;
}

// Step 8, lexeme 863 after its modifier: the weights by the numbers.
void PondereLexie863(SArbre* n, SArbre* a, SArbre* r)
{
    const uint16_t h = a->DonneNombre();
    if (r != nullptr) Poids((h & r->DonneNombre()) != 0 ? 85 : 50);
    const bool l = NoyauEstLexie863SansComplementDroit(a, false) && AMarque(a, 0x200000);
    const bool g = (h & n->DonneNombre()) != 0 || (h == 2 && n->EstCoordination());
    if (l) {
        Poids(h != 1 && g ? 75 : 35);
        return;
    }
    const bool enFin = a->EstEnFinDePhrase();
    if ((enFin && (h != 2 || !g)) || (!enFin && h == 1 && h != n->DonneNombre())) Poids(35);
}

// Step 8: the weights by the epithet's lexeme (the first case that
// applies); false refuses.
bool PondereSelonLexieEpithete(SArbre* n, SArbre* a, SArbre* r)
{
    if (EstLexie(a, 226)) {
        AjouteIndicateurs(0x20000);
    } else if (EstLexie(a, 1046)) {
        if (MotApres<&MotEstNomPropreSemantique1783>(a)) {
            if (a->AMajusculeSignificative(false) || ATrait(n, 1183)) return false;
            Poids(75);
        }
    } else if (AutreLecture<&MotDeLexie<1159>>(a)) {
        if (a->SansFilsSignificatif(false) && !a->EstCoordination() && a->DonneNombre() == 1 && n->DonneNombre() == 2)
            Poids(50);
    } else if (EstLexie(a, 1150)) {
        if (EstLexie(n, 491) && Contigus(n, a) && a->DonneGenre() == 1) Poids(60);
    } else if (EstLexie863AvecFils18Ou95(a)) {
        PondereLexie863(n, a, r);
    } else if (a->DonneCategorie() == 51 && AutreLecture<&MotEstAdverbe35Trait1016>(a) &&
               EstNombreOuCategorie71Ou76(n->DonneDernierNoeud())) {
        Poids(35);
    }
    return true;
}

// Step 6 of the place, without a complement 85: by the complement 87 or the
// existing epithet R137.
bool PlaceSans85(SArbre* a, SArbre* r87, SArbre* r137)
{
    if (r87 != nullptr) {
        switch (r87->DonneCategorie()) {
            case 406: Poids(75); return a->EstDetache();
            case 420:
            case 424:
            case 436:
                if (!a->EstDetache()) Poids(75);
                return true;
            default: return true;
        }
    }
    if (r137 == nullptr) return true;
    if (ATrait(r137, 996)) {
        Poids(25);
        return true;
    }
    const Mot* ma = Noyau(a);
    if (EstCategorie(r137, 208) && ma->ATrait(1005) && ma->ExisteAutreLectureDeCategorie(35) && a->DonneGenre() != 2) {
        Poids(a->SansFilsSignificatif(false) ? 35 : 50);
        return true;
    }
    if (r137->SansFilsDroit(false) || !SansMarques(r137) || !SansMarques(a)) return true;
    if (!EstCategorie(a, 208) || a->SansFilsDroit(false)) return false;
    Poids(85);
    return true;
}

// Whether the epithet A agrees in gender and in number with the noun group
// R85 of N's complement and not with N: «une solution dans les sources
// primaires», where «primaires» qualifies «sources». An invariable form
// (both genders or both numbers) agrees with both and is not taken here.
bool AccordeAvecLePlusProcheSeul(SArbre* a, SArbre* n, SArbre* r85)
{
    const uint16_t ga = a->DonneGenre(), na = a->DonneNombre();
    const bool avecComplement = (ga & r85->DonneGenre()) != 0 && (na & r85->DonneNombre()) != 0;
    const bool avecNom = (ga & n->DonneGenre()) != 0 && (na & n->DonneNombre()) != 0;
    return avecComplement && !avecNom;
}

// Step 7 of the place: after a complement 85 whose entry is marked, or
// without an existing epithet. A noun group complement whose noun agrees
// with A where N does not keeps A: the farther noun is refused, whatever
// weight its agreement would have cost (the agreement check would report
// an epithet of the nearer noun).
bool PlaceApres85(SArbre* a, SArbre* n, SArbre* r85, bool m85, bool d85)
{
    if (SansMarques(a) && !m85 && !d85) {
        if (n->BordDroitSatisfait(&EstComplementNominalIntroduitAdmis)) return false;
        if (n->BordDroitSatisfait(&NoyauEstLexie776OuIntroduitSemantique1677) &&
            !r85->FonctionsFilsParmi(nullptr, nullptr, false, 223, 227, 224) &&
            r85->BordDroitSatisfait(&IntroducteurTrait421NonFinal))
            return false;
    }
    switch (r85->DonneCategorie()) {
        case 250:
        case 404: break;
        case 390:
        case 391:
        case 405:
            if (AccordeAvecLePlusProcheSeul(a, n, r85) || !AccordeAvecComplement(a, n, r85, true, nullptr))
                return false;
            break;
        default:
            if (AccordeAvecLePlusProcheSeul(a, n, r85) ||
                !AccordeAvecComplement(a, n, r85, r85->DonneCategorie() == 407, nullptr))
                return false;
    }
    if (!a->EstDetache()) {
        if (r85->DonneFilsDroitDeFonction(248) != nullptr) return false;
        if (r85->EstCoordination() && r85->ADeterminant() && a->SansFilsGauche(false)) Poids(75);
    }
    SArbre* d = r85->DonneDernierNoeud();
    if (EstAdjectifSemantique1547(a) && d != r85 && EstLexie(d, 563)) return false;
    return VerifieEpitheteSelonComplements(a, n, r85, m85, d85);
}

// Step 8 of the place: after an unmarked complement 85 and an existing
// epithet R137.
bool PlaceApres85EtEpithete(SArbre* a, SArbre* n, SArbre* r85, SArbre* r137)
{
    int poids = 45;
    if (r137->SansFilsDroit(false) || r85->FilsDroitsTousAdmis()) {
        if (a->SansFilsDroit(false) && !a->EstDetache()) {
            poids = 50;
            if (n->EstFilsMarqueOuCooc(r137) && r137->SansFilsSignificatif(false) &&
                r85->FonctionsFilsParmi(nullptr, nullptr, false, 227)) {
                if ((a->DonneGenre() & n->DonneGenre()) != 0 && (a->DonneGenre() & r85->DonneGenre()) == 0) return true;
                poids = 75;
            }
        } else {
            if (!r85->ADeterminant() && a->EstDetache()) return true;
            poids = 95;
        }
    }
    Poids(poids);
    return true;
}

// How far the epithet A agrees with a word of the given gender and number:
// one for the gender, one for the number.
int DegreDAccord(SArbre* a, uint16_t genre, uint16_t nombre)
{
    return ((a->DonneGenre() & genre) != 0 ? 1 : 0) + ((a->DonneNombre() & nombre) != 0 ? 1 : 0);
}

// The word right before the epithet A is a noun other than N's head word
// that A agrees with better than with N (in gender or in number where N
// does not, the other as well as N).
bool SuitUnNomPlusAccorde(SArbre* n, SArbre* a)
{
    const Mot* p = a->ChercheMotPrecedent(&RappelTout, nullptr);
    if (p == nullptr || Noyau(a) == nullptr || p == Noyau(n)) return false;
    if (!p->EstCategorie(45, false) && !p->EstCategorie(68, false)) return false;
    return DegreDAccord(a, p->DonneGenre(), p->DonneNombre()) > DegreDAccord(a, n->DonneGenre(), n->DonneNombre());
}

}  // namespace

bool VerifiePlaceEpithete(SArbre* a, SArbre* n)
{
    if (!AvecNoyau(a) || !AvecNoyau(n)) return false;
    bool m85 = false, d85 = false, m87 = false;
    SArbre* r85 = n->DonneFilsDroitDeFonctionEtMarques(85, &m85, nullptr, &d85, nullptr);
    SArbre* r87 = n->DonneFilsDroitDeFonctionEtMarques(87, &m87, nullptr, nullptr, nullptr);
    SArbre* r137 = n->DonneFilsDroitDeFonction(137);
    // 1, 2
    SArbre* d = n->DonneDernierNoeud();
    if (d != nullptr && d != n && !n->EstCoordination() &&
        !AccordeAvecComplement(a, n, d, DeCategorie(d, {390, 391, 405, 407}), nullptr))
        return false;
    if (SansMarques(a) && (EstLexie185AvecDrapeau4SansNom(d) || n->DonneFilsDroitDeFonction(248) != nullptr ||
                           n->DonneFilsDroitDeFonction(124) != nullptr))
        return false;
    // 3, 4
    if (r85 != nullptr && CoordonneOuAvecCoordination(r85)) {
        if (EstLexie(r137, 1104)) return false;
        Poids(a->SansFilsDroit(false) ? 90 : 95);
        return true;
    }
    if ((r87 != nullptr && CoordonneOuAvecCoordination(r87)) ||
        (r137 != nullptr && r137->UnFilsDroitSatisfaitDansSousArbre(&EstCoordinationNoeud))) {
        if (EstLexie(r137, 1104)) return false;
        Poids(50);
        return true;
    }
    // 5
    const bool p = r87 == nullptr || (m87 && r87->FonctionsFilsParmi(nullptr, nullptr, true, 224, 227, 223)) ||
                   (r137 == nullptr && r85 == nullptr);
    if (!p) {
        Poids(a->EstDetache() ? 50 : 40);
        return true;
    }
    // 6, 7, 8
    if (r85 == nullptr) return PlaceSans85(a, r87, r137);
    if (m85 || r137 == nullptr) return PlaceApres85(a, n, r85, m85, d85);
    return PlaceApres85EtEpithete(a, n, r85, r137);
}

bool VerifieEpithetePostposee(SArbre* n, SArbre* a, bool quantifie)
{
    if (!AvecNoyau(n) || !AvecNoyau(a)) return false;
    const Mot* mn = Noyau(n);
    const Mot* ma = Noyau(a);
    SArbre* r = n->DonneFilsDroitDeFonction(137);
    // 1
    if (EpitheteEstExclue(n, a, quantifie)) return false;
    // 2, 3, 4
    if (ma->ATrait(1417) || ma->ATrait(2151)) {
        if (n->ChercheNoeudDeRattachement(n, a, 0, 0, 0, true) != nullptr || !a->SansFilsSignificatif(false))
            return false;
    } else if (!ma->ATrait(996)) {
        if (ma->ATraitSemantique(1641) && r != nullptr && ATrait(r, 996) && Contigus(r, a)) {
            if (ma->EstMarqueF()) return false;
            Poids(50);
        }
    } else if ((!Contigus(n, a) || !mn->TraitContientLexieDe(ma, 255)) && RefuseEpithete996(n, a)) {
        return false;
    }
    // 5
    if (mn->EstLexie(658))
        return n->SansFilsSignificatif(false) && MotAvant<&MotEstDeterminantMasculinSingulier1066>(n) &&
               ma->ATraitSemantique(1641) && a->DonneCategorie() != 324 && SansMarques(a) && a->SansFilsDroit(false);
    // 6, 7, 8
    if (!PondereSelonNom(n, a) || !PondereSelonEpitheteExistante(n, a, r) || !PondereSelonLexieEpithete(n, a, r))
        return false;
    // 9
    if (!VerifieEpitheteApresNom(n, a) || !VerifiePlaceEpithete(a, n)) return false;
    return PondereSelonAutreLecture43(a, 137);
}

bool AccepteEpithete(SArbre* tete, SArbre* autre)
{
    if (!VerifieEpithetePostposee(tete, autre, false)) return false;
    AjouteIndicateurs(0x80);
    return true;
}

// Record 1524 installed (noun and adjective) while the complements
// introduced by a preposition are not attached (their records have no
// categories): the nearest noun would take an adjective that qualifies the
// noun before it, and an agreeing epithet completes trees whose other
// readings hide the errors a partial analysis shows. Only the plain case of
// an epithet that disagrees with its noun, which the agreement rules
// correct, then the epithet's own condition. An epithet right after
// another noun that it agrees with better is left to that nearer noun
// («une case du tableau où vous cliquez dans le cadre actif»: «actif» is
// the frame's; «dans le cadre actifs» corrected by the frame's number):
// given to the farther noun, the agreement check would report a right
// epithet, or correct a wrong one by the wrong noun.
bool AccepteEpitheteEnDesaccord(SArbre* tete, SArbre* autre)
{
    if (!EpitheteEnDesaccordAvantDeterminant(tete, autre)) return false;
    if (SuitUnNomPlusAccorde(tete, autre)) return false;
    return AccepteEpithete(tete, autre);
}

bool AccepteEpithete512(SArbre* tete, SArbre* autre)
{
    if (!AvecNoyau(tete) || !AvecNoyau(autre)) return false;
    if (autre->DonneCategorie() == 324 || NoyauEstLexie863SansComplementDroit(autre, false)) return false;
    if (!NoyauATrait1202(tete) && !NoyauATrait1206Ou1207(tete)) return false;
    return VerifieEpithetePostposee(tete, autre, false);
}

bool AccepteEpithete511SelonNom(SArbre* tete, SArbre* autre)
{
    if (!AvecNoyau(tete) || !AvecNoyau(autre)) return false;
    const bool s1664 = NoyauASemantique1664(tete);
    const bool s1711 = NoyauASemantique1711(tete);
    const bool t1202 = NoyauATrait1202(tete) || NoyauATrait1206Ou1207(tete);
    const bool s1717 = NoyauEstNom45ASemantique1717Et1703(tete);
    const bool l825 = NoyauEstLexie825Ou832(tete);
    if (!s1664 && !t1202 && !s1717 && !l825 && !s1711 && !ATrait(autre, 996) && !ATrait(autre, 1328) &&
        !NoyauATrait2020(tete))
        return false;
    if (s1717 && tete->DonneFilsGaucheDeFonction(fonction::montant) == nullptr) return false;
    if ((s1664 || s1711) && !NoyauEstLexie150Ou996OuParticipePasseLexie929(autre)) return false;
    if (NoyauEstLexie863SansComplementDroit(autre, false)) return false;
    if (!VerifieEpithetePostposee(tete, autre, false)) return false;
    if (l825 && !MotAvant<&MotEstPreposition5OuLexie284>(tete))
        Poids(70);
    else if (t1202)
        Poids(75);
    return true;
}

bool AccepteEpitheteDetacheeApresNom511(SArbre* tete, SArbre* autre)
{
    if (!AvecNoyau(tete) || !AvecNoyau(autre)) return false;
    if (autre->DonneCategorie() == 367 && !EstCategorie367AvecComplement84Valide(autre)) return false;
    if (!NoyauASemantique1664(tete) && !NoyauASemantique1711(tete) && !NoyauATrait1202(tete) &&
        !NoyauATrait1177Et1127Ou1247(tete) && !EstLexie(tete, 915))
        return false;
    if (!autre->EstDetache() || tete->DonneFilsGaucheDeFonction(290) != nullptr) return false;
    return VerifiePlaceEpithete(autre, tete);
}

bool AccepteEpitheteSansFils290(SArbre* tete, SArbre* autre)
{
    if (!AvecNoyau(tete) || !AvecNoyau(autre)) return false;
    if (autre->DonneCategorie() == 367 && !EstCategorie367AvecComplement84Valide(autre)) return false;
    if (tete->DonneFilsGaucheDeFonction(290) != nullptr) return false;
    const bool detachee = autre->EstDetache();
    if (!detachee && !SansMarques(autre)) return false;
    if (EstLexie(tete, 658) && (!MotAvant<&MotEstDeterminantMasculinSingulier1066>(tete) || !detachee)) return false;
    if (!VerifiePlaceEpithete(autre, tete)) return false;
    SArbre* c84 = autre->DonneFilsDroitDeFonction(84);
    if (!detachee && c84 != nullptr && c84->DonneFilsGaucheDeFonction(fonction::attributDuSujet) != nullptr &&
        !autre->EstEnFinDePhrase())
        Poids(40);
    return true;
}

bool AccepteEpitheteDeNomQuantifie(SArbre* tete, SArbre* autre)
{
    if (!AvecNoyau(tete) || !AvecNoyau(autre)) return false;
    // 1
    if (!SansMarques(autre) && !(tete->EstCoordination() && autre->EstEnFinDePhrase() && autre->SansFilsGauche(true)))
        return false;
    // 2
    bool q = false;
    Coordonnant* k = CommeCoordination(tete);
    if (k != nullptr &&
        (tete->EstCoordinationDeSorte4() || tete->EstCoordinationDeSorte8() ||
         (tete->EstCoordinationDeSorte1() && k->DonneNbCoordonnes() > 2)) &&
        k->DonneFilsDeFonction(fonction::determinant) == nullptr) {
        if (!tete->NAQueDesFilsGauchesDeterminants()) Poids(90);
        SArbre* d = tete->DonneDernierNoeud();
        q = !EstCardinalOuLexie1139NonMarque(d) ||
            (!EstLexie(autre, lexie::autreAdjectif) && !EstLexie1137OuLexie1139NonMarque(d) &&
             tete->EstCoordinationDeSorte8());
    }
    // 3
    if (!q) {
        SArbre* d110 = nullptr;
        if (!NoyauEstNom45ATrait1336(tete) ||
            !tete->FonctionsFilsParmi(&d110, nullptr, false, fonction::determinant, fonction::quantifieur) ||
            !ATrait(d110, 1066) || tete->DonneFilsGaucheDeFonction(fonction::quantifieur) == nullptr)
            return false;
        if (autre->DonneCategorie() != 286) Poids(85);
    }
    // 4, 5, 6
    if (tete->DonneCategorie() == 391 && tete->DonneFilsDroitDeFonction(92) != nullptr) return false;
    if (DernierDependantPrecedeNomAmbigu(tete, autre)) return false;
    if (q && tete->EstCoordination() && tete->EstDernierElement() && autre->DonneNombre() != 2) Poids(95);
    return VerifieEpithetePostposee(tete, autre, true);
}

bool AccepteEpitheteDeCoordination(SArbre* tete, SArbre* autre)
{
    if (!AvecNoyau(tete) || !AvecNoyau(autre)) return false;
    if (DernierDependantPrecedeNomAmbigu(tete, autre)) return false;
    Coordonnant* k = CommeCoordination(tete);
    if (k != nullptr && k->DonneNbCoordonnes() != 1 && k->DonnePremierCoordonne() == nullptr) return false;
    if (!AccepteEpitheteDeNomQuantifie(tete, autre)) return false;
    if (k != nullptr) {
        SArbre* premier = k->DonnePremierCoordonne();
        if (premier != nullptr &&
            (premier->DonneFilsDeFonction(137) != nullptr || premier->DonneFilsDeFonction(138) != nullptr))
            Poids(65);
        if (tete->ADeterminant() && k->DonneFilsDeFonction(223) == nullptr) Poids(95);
    }
    return true;
}

bool AccepteEpitheteDePersonne4(SArbre* tete, SArbre* autre)
{
    if (!AvecNoyau(tete) || !AvecNoyau(autre)) return false;
    if (autre->DonnePersonnes() != 4) return false;
    if ((tete->DonneGenre() & autre->DonneGenre()) == 0) Poids(50);
    switch (tete->DonneCategorie()) {
        case 45: return VerifieEpithetePostposee(tete, autre, false);
        case 68:
            if (ATrait(tete, 1218) || !VerifieEpithete137(tete, autre)) return false;
            if (!Noyau(tete)->ATraitSemantiqueQualifie(1645, 0)) Poids(75);
            return true;
        default: return false;
    }
}
