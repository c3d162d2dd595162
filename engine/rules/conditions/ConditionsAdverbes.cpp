// The conditions of the adverbial and comparative rules and their shared
// tests. The operations under their names here: EstSansMarques18F00000 is
// SansMarques18F00000; Mot::DonnePoidsTrait is OctetTraitMot; an unskipped
// child is one SansFilsDroit / SansFilsGauche (false) count;
// SArbre::EstSansDependant is SansFilsSignificatif (false);
// AttenteCorrelative20000 and 40000 are EstComparatifMarque20000 and
// 40000SansCorrelative (AdmissionsVerbales.h); Adverbe36Ou37SansTrait1047 is
// EstNoeud36Ou37SansTrait1047; NomSens1664SansDependant is
// EstNom1664OuLexie591_434AvantCardinal8Ou15; Lexie326EnDebutSansFin is
// NoyauEstLexie326EnDebutAutreNonFinal; VerifieTrait1030AvecSuite is
// Cond27AdverbeAdverbe; Adverbe1039AvecSuite is MotSuivantConvientATrait1039;
// NoyauCommenceParVoyelle is NoyauCommenceParLettreSpeciale; EstLexie117Etendu
// is EstLexie117OuDemonstratif119; AComplement137Ou248ApresLexie673Ou803 is
// EstLexie673Ou803AvecComplementOuTrait193; Trait2537SaufLexies287Et781 is
// EstTrait2537Hors287Ou781; EstGroupeDeQuantite (three arguments) is
// AnalyseGroupeQuantite; VerifieNomTrait372 is EstTrait372Admis;
// MotEstAdjectif51OuTrait1223Ou1224Ou1227OuOctetSous78 is
// MotEstAdjectif51OuTrait1223Ou1224Ou1227OuValeur219Basse; and the services
// the issue gives under other names: PronomDemonstratifTrait1437SansDroite is
// EstNoeud120Ou121Trait1437FinissantAuNoyau, AdverbeTrait1018AvantLexie813Ou108
// EstTrait1018EtLexie813Ou108SansFils, EstTrait1451OuSelonHabilete
// EstTrait1451OuTrait1037Sans1036, Lexie1128AvecDeterminantSingulier
// EstLexie1128AvecDeterminant1066MasculinSingulier.

#include "engine/rules/conditions/ConditionsAdverbes.h"

#include <algorithm>
#include <cstdint>

#include "engine/parse/CandidatArbre.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typFils.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsDernieresConditions.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/PredicatsComposites.h"
#include "engine/predicates/mots/VoisinsEtVariantes.h"
#include "engine/rules/admissions/AdmissionsVerbales.h"
#include "engine/rules/conditions/AdmissionComparatif.h"
#include "engine/rules/conditions/AnalyseQuantite.h"
#include "engine/rules/conditions/ConditionsMinutes.h"
#include "engine/rules/conditions/DecisionsComplements.h"
#include "engine/rules/conditions/EnoncesComplets.h"
#include "engine/rules/conditions/NotationConditions.h"
#include "engine/rules/conditions/PonderationsComplements.h"
#include "engine/rules/conditions/RefusDEmbleeConditions.h"
#include "engine/rules/predicates/AccordSujetVerbe.h"
#include "engine/rules/predicates/ComplementsVerbe.h"
#include "engine/rules/predicates/DeterminantsNombres.h"
#include "engine/rules/predicates/FilsParFonction.h"
#include "engine/rules/predicates/FinsDePhrase.h"
#include "engine/rules/predicates/FormesGroupeNominal.h"
#include "engine/rules/predicates/LexiesConnuesEntourage.h"
#include "engine/rules/predicates/LexiesConnuesNoyau.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/PonderationsCommunes.h"
#include "engine/rules/predicates/PositionsEtVerbes.h"
#include "engine/rules/predicates/PredicatsPaires.h"
#include "engine/rules/predicates/TestsLexicauxNoeuds.h"
#include "engine/rules/predicates/TraitsLexicaux.h"
#include "engine/rules/predicates/VerbesFinis.h"
#include "engine/rules/rattachement/OutilsRattachement.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

using namespace outils_noeud;
using notation_conditions::AutreLecture;
using notation_conditions::MotApres;
using notation_conditions::MotAvant;

namespace {

// A right child of function 6 (a comparison's complement).
bool AFilsDroit6(SArbre* n)
{
    return n->DonneFilsDroitDeFonction(6) != nullptr;
}

// An adverb of trait 1344 or with its complement 6.
bool AdverbeFerme(SArbre* n)
{
    return ATrait(n, 1344) || AFilsDroit6(n);
}

bool TousFilsDroitsDeFonction22(SArbre* n)
{
    const typFils* f = n->DonneEntrees();
    for (int i = 0; i < n->DonneNbFils(); ++i)
        if (f[i].A(typFils::kDroite) && f[i].maFonction != 22) return false;
    return true;
}

bool MotEstCategorie157(const Mot* m)
{
    return m->DonneCategorie() == 157;
}

bool MotEstCategorie170(const Mot* m)
{
    return m->DonneCategorie() == 170;
}

bool GroupeDeQuantite(SArbre* n, bool apres, bool ponderer)
{
    bool sorties[5] = {};
    return AnalyseGroupeQuantite(n, apres, ponderer, sorties);
}

bool IntroducteurDeLexie(SArbre* n, uint16_t lexie)
{
    SArbre* p = n->DonneIntroducteur();
    return p != nullptr && EstLexie(p, lexie);
}

// A node of the head's right edge that still expects its correlative, or a
// comparative or correlative adverb without trait 1047.
bool AttendSaCorrelative(SArbre* n)
{
    return EstComparatifMarque20000SansCorrelative(n) || EstComparatifMarque40000SansCorrelative(n) ||
           EstNoeud36Ou37SansTrait1047(n);
}

}  // namespace

// ---- Shared tests. ----

bool AdverbesSEnchainent(SArbre* premier, SArbre* second)
{
    if (!AvecNoyau(premier) || !AvecNoyau(second)) return false;
    const Mot* a = premier->DonneNoyau();
    const Mot* b = second->DonneNoyau();
    if (a->ATrait(991) || a->ATrait(1344)) return false;
    if (a->EstLexie(907) && b->EstLexie(lexie::siAdverbe)) return false;
    if (a->EstLexie(lexie::plusNegation) && (b->EstLexie(lexie::beaucoup) || b->ATrait(1029))) return false;
    if (b->ATrait(1344) || AFilsDroit6(premier) || AFilsDroit6(second)) return false;
    if (second->DonneCategorie() == 36 && a->ATrait(1046) && !(b->EstLexie(lexie::aussi) && a->EstLexie(lexie::peu)))
        return false;
    if (a->ATrait(1036) && b->ATrait(1036)) return false;
    const uint16_t c = premier->DonneCategorie();
    const bool adverbe = (c == 35 || c == 38) && (b->ATrait(375) || b->EstLexie(lexie::non));
    if (!adverbe && !(c == 21 && (b->ATrait(376) || (b->EstLexie(lexie::non) && a->EstLexie(lexie::pas)))))
        return false;
    return SansMarques18F00000(second) && TousFilsDroitsDeFonction22(second) && premier->SansFilsDroit(false);
}

bool TeteSansDroitNonVerbale(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    if (dependant->DonneCategorie() == 35 && AdverbeFerme(dependant)) return false;
    if (ATrait(tete, 993) || tete->EstVerbe()) return false;
    return tete->SansFilsDroit(false);
}

bool FonctionEst179(SArbre* /*noeud*/, uint16_t fonction)
{
    return fonction == 179;
}

bool PondereSelonTraitIntroducteur(SArbre* tete, SArbre* dependant, bool applique)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    if (!SansMarques18F00000(dependant) || AdverbeFerme(tete)) return false;
    const uint16_t c = dependant->DonneCategorie();
    if (EstCategorieDeClasse(c, 636) &&
        (NoyauEstLexie696DetermineSeulement(dependant) || Refuse407SelonContexte(tete, dependant)))
        return false;
    SArbre* h = tete;
    bool remplacee = false;
    if (tete->DonneCategorie() == 287) {
        h = tete->DonneFilsDroitDeFonction(25);
        if (!AvecNoyau(h) || tete->DonneFilsDroitDeFonction(136) == nullptr) return false;
        remplacee = true;
    }
    SArbre* p = dependant->DonneIntroducteur();
    uint16_t trait = 0;
    bool dernierCas = false;
    if (p == nullptr) {
        if (c == 139) {
            if (!ATrait(h, 2539)) return false;
            trait = 2539;
        } else if (c == 137) {
            dernierCas = true;
        } else {
            return false;
        }
    } else if (EstCategorieDeClasse(c, 636) || c == 346 || c == 404 || c == 417 || c == 418) {
        dernierCas = true;
    } else if (EstCategorieDeClasse(c, 634) || c == 345 || c == 348 || c == 401 || c == 402) {
        if (ATrait(h, 2539)) {
            trait = 2539;
        } else {
            return NoeudSeulEnDebutLexie468(h) && Lexie1167Suivi(dependant);
        }
    } else if (EstCategorieDeClasse(c, 637) || c == 347 || c == 447 || c == 448 || c == 449) {
        trait = EstLexie(p, 458)                     ? 2543
                : EstLexie(p, lexie::pour)           ? 2565
                : EstLexie(p, lexie::surPreposition) ? 2567
                                                     : 0;
        if (trait == 0 || !ATrait(h, trait)) return false;
    } else {
        return false;
    }
    if (dernierCas) {
        if (!EstTrait2537Hors287Ou781(h, remplacee)) return false;
        trait = 2537;
    }
    if (applique) {
        const bool categorie282 = (EstLexie(h, 727) || EstLexie(h, 801)) && EstCategorieDeClasse(c, 637) &&
                                  p != nullptr && EstLexie(p, lexie::pour);
        MetsCategorieCandidat(categorie282 ? 282 : tete->DonneCategorie());
    }
    const unsigned g = OctetTraitMot(h->DonneNoyau(), trait);
    if (g == 128) return true;
    // A byte above 128 would raise the weight: it is held at 100 %.
    PondereCandidat(static_cast<int>(std::min(100u, g * 100 / 128)), applique);
    return true;
}

bool NoeudAdmisPourFonction123(SArbre* noeud)
{
    if (!AvecNoyau(noeud)) return false;
    const uint16_t c = noeud->DonneCategorie();
    if (EstCategorieDeClasse(c, 627) && !GroupeDeQuantite(noeud, true, true)) return false;
    if (c == 35 && AdverbeFerme(noeud)) return false;
    if (EstNoeud384Interjection1Trait1094AvecIntroducteur166(noeud)) return false;
    if (c == 436 && IntroducteurDeLexie(noeud, lexie::par)) return false;
    if (EstLexie(noeud, 457)) return false;
    if (EstLexie(noeud, 402) && EstEnDebutOuPrecedeDeVirgule(noeud)) return true;
    if (c == 390) {
        PondereCandidat(75, !NoyauATrait191_167_172_197Sans1348(noeud));
    } else if (EstCategorieDeClasse(c, 636)) {
        if (!EstNomQuantifiable(noeud)) {
            PondereCandidat(50, true);
        } else {
            PondereCandidat(85, EstIntroduitMemeDebutDetermine1066(noeud));
        }
    } else if (c == 405) {
        PondereCandidat(50, !EstLexie673Ou803AvecComplementOuTrait193(noeud));
    } else if (EstCategorieDeClasse(c, 634)) {
        PondereCandidat(75, !EstNomDeterminePourApposition(noeud, true));
    }
    return true;
}

bool NoeudExcluPourFonction143(SArbre* noeud)
{
    if (!AvecNoyau(noeud)) return true;
    const uint16_t c = noeud->DonneCategorie();
    if (EstLexie(noeud, 856)) return true;
    if (EstCategorieDeClasse(c, 636) && NoyauEstLexie696DetermineSeulement(noeud)) return true;
    if (c == 35 && AdverbeFerme(noeud)) return true;
    if (c == 405 && !EstLexie673Ou803AvecComplementOuTrait193(noeud)) return true;
    if (c == 390 && !NoyauATrait191_167_172_197Sans1348(noeud)) return true;
    if (c == 511 && !GroupeDeQuantite(noeud, false, true)) return true;
    if (c == 436 && IntroducteurDeLexie(noeud, lexie::par)) return true;
    return c == 287 && noeud->DonneFilsDroitDeFonction(136) == nullptr;
}

// ---- Function 238. ----

bool ConditionFonction238A(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    if (ATrait(tete, 1344) || (dependant->DonneMarques() & 0x10000) != 0 || AFilsDroit6(tete)) return false;
    if (tete->BordDroitSatisfait(&AttendSaCorrelative)) return false;
    return (tete->DonneMarques() & 0x60000) != 0;
}

// ---- Function 98. ----

bool ConditionFonction98(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    if (!ATrait(dependant, 1060)) return false;
    if (tete->DonneCategorie() == 35) {
        const Mot* m = tete->DonneNoyau();
        if (m->ATrait(1036) || m->ATrait(1344) || m->EstLexie(lexie::tres) ||
            (m->EstLexie(lexie::la) && m->ANiveau1A4()) || AFilsDroit6(tete))
            return false;
    }
    return true;
}

// ---- Function 91. ----

bool ConditionFonction91(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    if (EstNom1664OuLexie591_434AvantCardinal8Ou15(tete, dependant)) {
        MetsCategorieCandidat(388);
        return true;
    }
    return PondereSelonTraitIntroducteur(tete, dependant, true);
}

// ---- Function 143. ----

bool ConditionFonction143A(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    bool marque = false;
    if (dependant->DonneCategorie() == 511) {
        if (!EstLexie1128AvecDeterminant1066MasculinSingulier(dependant)) return false;
        marque = true;
    }
    if (NoeudExcluPourFonction143(tete) || !SansMarques18F00000(tete)) return false;
    if (EstLexie(tete, 813) && tete->SansFilsGauche(false) && EstNoeud120Ou121Trait1437FinissantAuNoyau(dependant))
        return false;
    if (!marque && !EstLexie117OuDemonstratif119(dependant) && dependant->DonneCategorie() != 289) return false;
    if (MotAvant<&MotEstCategorie157>(dependant) || dependant->DonneFilsGaucheDeFonction(149) != nullptr) return false;
    if (dependant->DonneNoyau()->DonneCategorie() == 119 && dependant->DonneFilsGaucheDeFonction(234) == nullptr)
        return false;
    PondereCandidat(75, marque && !EstEnDebutOuPrecedeDeVirgule(dependant));
    return true;
}

bool ConditionFonction143B(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    if (NoeudExcluPourFonction143(tete)) return false;
    if (tete->DonneCategorie() == 41 && !Pronom120AvecFils234(dependant, false)) return false;
    if (!SansMarques18F00000(tete)) return false;
    SArbre* f95 = tete->DonneFilsGaucheDeFonction(95);
    return !(AvecNoyau(f95) && f95->DonneNoyau()->DonneCategorie() == 157);
}

// ---- Functions 23 and 18. ----

bool ConditionFonction23A(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    if (!SansMarques18F00000(dependant) || AdverbeFerme(dependant)) return false;
    if (!ATrait(dependant, 1043)) return false;
    if (!ATrait(tete, 1014) && !Expression38AvecAutreLecture(tete)) return false;
    if (!tete->SansFilsDroit(false) || !SansMarques18F00000(tete)) return false;
    PondereCandidat(85, MotSuivantConvientATrait1039(dependant));
    if (dependant->DonneCategorie() == 37)
        if (CandidatArbre* c = DonneCandidatCourant()) c->drapeauxAnalyseur |= 0x40000;
    return true;
}

bool ConditionFonction23B(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    if (ATrait(tete, 1344) || !MotApres<&MotEstCategorie170>(tete)) return false;
    if (!SansMarques18F00000(dependant) || !tete->SansFilsSignificatif(false)) return false;
    PondereCandidat(50, !ATrait(tete, 1037) && !ATrait(tete, 1017));
    return true;
}

bool ConditionFonction32(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    if (!tete->SansFilsSignificatif(false) || ATrait(tete, 1344) || EstLexie(tete, 611)) return false;
    if (dependant->EstCoordination()) return false;
    if (!(tete->DonneCategorie() == 35 && ATrait(tete, 1037)) && !ATrait(tete, 1038)) return false;
    if ((dependant->DonneNombre() & 1) == 0 || (dependant->DonneGenre() & 1) == 0) {
        SArbre* premier = tete->DonnePremierNoeud();
        PondereCandidat(NoyauCommenceParLettreSpeciale(premier != nullptr ? premier : tete) ? 85 : 75, true);
    }
    return true;
}

bool ConditionFonction23Et18(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    PondereCandidat(60, NoyauEstLexie326EnDebutAutreNonFinal(dependant, tete));
    if (!AdverbesSEnchainent(tete, dependant)) return false;
    if (EstLexie(dependant, lexie::davantage) && !EstTrait1451OuTrait1037Sans1036(tete)) return false;
    const bool categorie531 = dependant->DonneCategorie() != 38 && EstLexie(dependant, lexie::non) &&
                              !EstLexie(tete, lexie::pas) && !EstLexie(tete, lexie::plusNegation);
    MetsCategorieCandidat(categorie531 ? 531 : tete->DonneCategorie());
    return true;
}

// ---- Function 27. ----

bool ConditionFonction27(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    SArbre* c = tete->DonneFilsGaucheDeFonction(23);
    if (!AvecNoyau(c)) return false;
    if (EstTrait1018EtLexie813Ou108SansFils(dependant, c) || Cond27AdverbeAdverbe(dependant, c)) return false;
    if (ConditionFonction23Et18(c, dependant)) return false;
    if (c->DonneCategorie() == 328 && !Ajoute100000000SansFils223Prep(c, tete)) return false;
    return SansMarques18F00000(dependant);
}

// ---- Functions 86, 169 and 25. ----

bool ConditionFonction86RefuseDEmblee(SArbre* tete, SArbre* dependant)
{
    // The head word of trait 372.
    return !AvecNoyau(tete) || !AvecNoyau(dependant) || !tete->DonneNoyau()->ATrait(372);
}

bool ConditionFonction86(SArbre* tete, SArbre* dependant)
{
    if (ConditionFonction86RefuseDEmblee(tete, dependant)) return false;
    if (!EstTrait372Admis(tete, dependant)) return false;
    if (ATrait(dependant, 1344) || AFilsDroit6(dependant) || !EnDebutOuApresVirgule(dependant)) return false;
    if (SArbre::Precede(dependant, tete) && !ComplementsDroitsParmi85_137_36(tete)) return false;
    const Mot* m = dependant->DonneNoyau();
    if (!m->ATraitSemantique(1862) && !m->ATrait(1017) && !m->ATraitSemantique(1677)) return false;
    if (!SansMarques18F00000(dependant)) return false;
    PondereCandidat(75, SArbre::Precede(tete, dependant));
    return true;
}

bool ConditionFonction169(SArbre* tete, SArbre* dependant)
{
    if (!TeteSansDroitNonVerbale(tete, dependant)) return false;
    SArbre* p = dependant->DonneIntroducteur();
    return p != nullptr && (EstLexie(p, 388) || EstLexie(p, 383));
}

bool ConditionFonction25(SArbre* tete, SArbre* dependant)
{
    if (!TeteSansDroitNonVerbale(tete, dependant)) return false;
    PondereCandidat(75, AutreLecture<&MotEstAdjectif51OuTrait1223Ou1224Ou1227OuValeur219Basse>(dependant));
    return true;
}

// ---- Function 123. ----

namespace {

// An introducer of lexeme 335 between two number words (69 or 71); the
// head's own test with lexeme 696 is not given (never met).
bool Lexie696AvecNombre(SArbre* tete, SArbre* dependant)
{
    auto nombre = [](SArbre* n) {
        const uint16_t c = n->DonneNoyau()->DonneCategorie();
        return c == 69 || c == 71;
    };
    return IntroducteurDeLexie(dependant, lexie::surPreposition) && nombre(tete) && nombre(dependant);
}

bool MotSubordonnantOuAdverbeApresVirgule(const Mot* m)
{
    return MotEstConjonctionDeSubordination170(m) || MotATrait1026Ou1027ApresVirgule(m);
}

}  // namespace

// A head of class 627 whose head word is no measure word, has no trait 1166
// and is no fraction is refused by NoeudAdmisPourFonction123 at the entry
// gate of its quantity group, before that weighs anything; every step of
// the condition before it refuses or goes on. For such a head (of none of
// the categories 35, 391 and 404 that have steps of their own), whose head
// word is of another category than 167 and is no time of minutes, and a
// dependant of another category than 407, those steps only read and search
// no reading list: the adjective's test stops at the head's categories, the
// noun complement's reads the two nodes, their children and head words (the
// minutes' test, which weighs and searches the readings after the
// dependant, is not reached), the comparative's weighs nothing when asked
// so. Past the two nodes they read only their children's fields, head words
// and own children: they walk no coordination when neither node nor any of
// their children is one.
bool ConditionFonction123RefuseDEmblee(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return true;
    if (!EstCategorieDeClasse(tete->DonneCategorie(), 627) || dependant->DonneCategorie() == 407) return false;
    const Mot* mot = tete->DonneNoyau();
    if (mot->EstCategorie(167, false) || MotEstDeMesure(mot) || NoyauATrait1166OuEstFraction(tete) ||
        PeutEtreHeureDeMinutes(tete))
        return false;
    return SansCoordinationNiAuxFils(tete) && SansCoordinationNiAuxFils(dependant);
}

bool ConditionFonction123(SArbre* tete, SArbre* dependant)
{
    if (ConditionFonction123RefuseDEmblee(tete, dependant)) return false;
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    if (EstInfinitifAvecFils245(dependant, tete) || EstCategorie405Lexie237Introduit227(dependant) ||
        EstCategorie405Lexie237Introduit227(tete))
        return false;
    const uint16_t ct = tete->DonneCategorie();
    const uint16_t cd = dependant->DonneCategorie();
    if (ct == 35) {
        if (EstLexie(tete, 813) || EstLectureDeterminantAvantClasse636Ou405(tete, dependant)) return false;
        if ((cd == 348 || cd == 404 || EstCategorieDeClasse(cd, 637)) &&
            PondereSelonTraitIntroducteur(tete, dependant, false))
            return false;
        if (cd == 35 && (EstTrait1018EtLexie813Ou108SansFils(tete, dependant) || AdverbesSEnchainent(dependant, tete)))
            return false;
        if (EstAdverbe1160EnDebutAdmis(tete, dependant, false)) return false;
        if (EstLexie(dependant, 146) && ATrait(tete, 1345)) return false;
        if (ATrait(tete, 1026) && tete->SansFilsSignificatif(false) && (EstCategorieDeClasse(cd, 620) || cd == 437))
            return false;
        if (NoeudSeulEnDebutLexie468(tete) && cd == 391 && Lexie1167Suivi(dependant)) return false;
        SArbre* p = dependant->DonneIntroducteur();
        if (p != nullptr && EstAdverbeAdmisApresPreposition(tete, p, false)) return false;
    }
    if (EstNoeudAdmettantAdjectif(tete, dependant)) {
        if (EstCategorieDeClasse(cd, 585)) {
            if (EstAdjectifAdmisParNoeud(dependant, tete, false)) return false;
        } else if (cd == 391 || cd == 407 || cd == 420) {
            if (EstAdjectifAdmisParNoeud(dependant, tete, false)) return false;
        } else if (cd == 511) {
            if (EstAdjectifAdmisParNoeud(dependant, tete, false) && GroupeDeQuantite(dependant, true, false))
                return false;
        }
    }
    const uint16_t cm = tete->DonneNoyau()->DonneCategorie();
    if (cm != 35 && cm != 51 && EstComplementDeNomAdmis(tete, dependant, true)) return false;
    if (ct == 391) {
        if (cd == 514 && EstDebutNomPropreSans134(dependant, tete)) return false;
        if (EstLexie(dependant, lexie::pres) && EstLexie287SansFilsApresQuantite(tete, dependant)) return false;
    }
    if (ct == 404 && EstCategorie404Lexie735DevantClasse627(tete, dependant) && EstCategorieDeClasse(cd, 627))
        return false;
    if (cd == 407 && Refuse407SelonContexte(tete, dependant)) return false;
    if (AdmetComparatif(dependant, tete, false) || MemeAdverbeQueAutre(tete, dependant, false)) return false;
    if (!NoeudAdmisPourFonction123(tete) || !NoeudAdmisPourFonction123(dependant)) return false;
    if (Lexie696AvecNombre(tete, dependant)) return false;
    const bool classe627 = EstCategorieDeClasse(ct, 627);
    if (EstEnFinOuSuiviDeVirgule(dependant) &&
        (EstEnDebutOuPrecedeDeVirgule(tete) || MotAvant<&MotEstConjonctionListee>(tete))) {
        if (!classe627) return true;
    } else {
        if (!classe627 || !MotAvant<&MotSubordonnantOuAdverbeApresVirgule>(tete)) return false;
        PondereCandidat(75, !EstSuiviDeVirgule(dependant));
    }
    MetsCategorieCandidat(386);
    return true;
}

// ---- Function 19. ----

bool ConditionFonction19ARefuseDEmblee(SArbre* tete, SArbre* dependant)
{
    // The head's words and category, then the dependant's marks, children
    // and traits 1026 and 1027.
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return true;
    const uint16_t ct = tete->DonneCategorie();
    if (EstLexie(tete, lexie::tres) || (ct == 511 && EstLexie(tete, 1020)) || ct == 456) return true;
    if (EstPronomIndefiniATrait1431_1433_1445(tete) || EstCategorie405Lexie237Introduit227(tete)) return true;
    return EstMarqueOuCompletOuSansTrait1026Ni1027(dependant);
}

bool ConditionFonction19A(SArbre* tete, SArbre* dependant)
{
    if (ConditionFonction19ARefuseDEmblee(tete, dependant)) return false;
    const uint16_t ct = tete->DonneCategorie();
    if (ct == 35 && (AdverbesSEnchainent(tete, dependant) || EstTrait1018EtLexie813Ou108SansFils(tete, dependant)))
        return false;
    if (EstLexie(dependant, 813) && EstNoeud120Ou121Trait1437FinissantAuNoyau(tete)) return false;
    if (NoyauLexie548_535_534_447(tete) && AccepteComplementLexie108_751_457(tete, dependant, false)) return false;
    const bool classe633 = EstCategorieDeClasse(ct, 633);
    uint16_t categorie = 0;
    if (MotAvant<&MotEstCategorie157>(tete)) {
        categorie = classe633 ? 502 : 504;
    } else {
        if (ATrait(dependant, 1027) && !ATrait(dependant, 1026)) return false;
        categorie = classe633 ? 501 : 503;
    }
    MetsCategorieCandidat(categorie);
    return true;
}

bool ConditionFonction19B(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    const uint16_t ct = tete->DonneCategorie();
    const uint16_t cd = dependant->DonneCategorie();
    if (EstCategorieDeClasse(ct, 612)) return false;
    if (ct == 151) {
        if (tete->DonneModes() != 16) return false;
        if (EstCategorieDeClasse(cd, 578) && !EstCategorieDeClasse(cd, 586) && !dependant->EstEnDebutDePhrase() &&
            !EstLexie(dependant, 813))
            return false;
    }
    const bool avant = dependant->DonneDebut() < tete->DonneDebut();
    if (NoyauEstLexie206AvecValeur529(tete) && avant) return false;
    if (ct == 327 && !EstCategorieDeClasse(cd, 586)) return false;
    if (ct == 436 && IntroducteurDeLexie(tete, lexie::par)) return false;
    if (ct == 35 && ATrait(tete, 1022) && cd == 21) return false;
    PrepareRetraitMarque80SiLexie874(tete, dependant);
    return avant ? AdmetComparatif(tete, dependant, true) : ConditionFonction19A(tete, dependant);
}

// ---- Function 238 (the head's correlative). ----

namespace {

// A point of comparison set before a verbal head («plus que jamais, il
// travaille») stands before a whole clause when that head is one: a finite
// verb (indicative, subjunctive or conditional: moods 7) that holds its own
// subject (function 270), placed after the dependant, and that agrees with
// it (its person and number among the verb's; a subject without them
// passes). Without such a subject the head is no clause of its own yet, and
// the condition's other step decides (a relative «qui» before the
// dependant).
bool VerifieSujetEtDependant(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || dependant == nullptr || (tete->DonneModes() & 7) == 0) return false;
    SArbre* sujet = tete->DonneFilsDeFonction(fonction::sujet);
    if (!AvecNoyau(sujet) || !SArbre::Precede(dependant, sujet)) return false;
    const uint16_t personne = sujet->DonnePersonnes();
    const uint16_t nombre = sujet->DonneNombre();
    return (personne == 0 || (tete->DonnePersonnes() & personne) != 0) &&
           (nombre == 0 || (tete->DonneNombre() & nombre) != 0);
}

bool MotEstCategorie128(const Mot* m)
{
    return m->DonneCategorie() == 128;
}

bool TousFilsDeFonction110(SArbre* n)
{
    const typFils* f = n->DonneEntrees();
    for (int i = 0; i < n->DonneNbFils(); ++i)
        if (!f[i].A(typFils::kIgnorable) && f[i].maFonction != fonction::determinant) return false;
    return true;
}

bool LexieDuFils(SArbre* n, uint16_t fonction, uint16_t lexie)
{
    SArbre* f = n->DonneFilsDeFonction(fonction);
    return f != nullptr && EstLexie(f, lexie);
}

}  // namespace

bool ConditionFonction238B(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    const uint16_t ct = tete->DonneCategorie();
    const uint16_t cd = dependant->DonneCategorie();
    if (EstLexie(tete, 1112) || ct == 324) return false;
    if (ct == 51 && (tete->DonneFilsDroitDeFonction(23) != nullptr || ATrait(tete, 996))) return false;
    if (ct == 35 && AdverbeFerme(tete)) return false;
    if (cd == 324 && (!AdmetCorrelative238(dependant, tete) || ATrait(dependant, 996))) return false;
    if (NoyauEstLexie696AvecDeterminantNumeral(tete, false, true, false, false) ||
        (NoyauATrait1336OuLexie974Ou975AvecDeterminant71(tete) && TousFilsDeFonction110(tete))) {
        SArbre* f215 = cd == 327 ? dependant->DonneFilsGaucheDeFonction(215) : nullptr;
        if (f215 != nullptr && EstComplement156OuNoeud323Trait993_1056_1033(f215)) return false;
    }
    if (tete->EstVerbe()) {
        if (SArbre::Precede(dependant, tete)) {
            if (!dependant->EstDetacheOuEnDebut()) return false;
            if (!VerifieSujetEtDependant(tete, dependant) &&
                (!MotAvant<&MotEstCategorie128>(dependant) || (tete->DonneModes() & 7) == 0))
                return false;
        } else {
            if (!VerifieVerbeFini(tete, dependant)) return false;
            SArbre* f271 = tete->DonneFilsDeFonction(271);
            SArbre* f214 = dependant->DonneFilsGaucheDeFonction(fonction::correlative);
            if ((EstLexie(tete, 1042) || EstLexie(tete, lexie::demeurer)) && AvecNoyau(f271) &&
                f271->DonneNoyau()->DonneCategorie() == 146 && (tete->DonneMarques() & 0x180) != 0 &&
                LexieDuFils(tete, fonction::sujet, lexie::il) && f214 != nullptr && EstLexie(f214, lexie::moins))
                return false;
        }
    }
    if ((tete->DonneMarques() & 0x20000) == 0) return true;
    if (ct == 511 || EstCategorieDeClasse(ct, 632) || ct == 35) return false;
    if (ct != 151) return true;
    SArbre* f215 = dependant->DonneFilsGaucheDeFonction(215);
    if (tete->DonneFilsDeFonction(60) != nullptr && f215 != nullptr) return EstLexie(f215, 962);
    return true;
}

// ---- Functions 69 and 97 (an adverb or a group before a clause's end). ----

namespace {

// An adverb dependant refused by the head's determiner: an adverb that
// stands between a determined head's determiner and its head word is
// inside the determined group, where it modifies the adjective or the
// number before the head word («les très grands fichiers», «un plus petit
// nombre»), never the group itself; the group cannot take it. An adverb
// outside the determined group («Il lit souvent les journaux», «même les
// fichiers»), or a head without a determiner, is left to the steps after.
bool VerifieAdverbeAvecDeterminant(SArbre* tete, SArbre* dependant)
{
    SArbre* determinant = tete->DonneFilsGaucheDeFonction(fonction::determinant);
    if (determinant == nullptr) return false;
    return dependant->DonneDebut() >= determinant->DonneFin() && dependant->DonneFin() <= tete->DonneDebutNoyau();
}

// Step 9 of the main case: the head may end the sentence, then the weights
// by the dependant's class, its introducer and its place.
bool FinCondition69(SArbre* tete, SArbre* dependant)
{
    if (!PeutFinirLaPhrase(tete)) return false;
    const Mot* md = dependant->DonneNoyau();
    const uint16_t cd = dependant->DonneCategorie();
    const uint16_t ct = tete->DonneCategorie();
    if (EstCategorieDeClasse(cd, 625)) {
        if (tete->EstEnFinDePhrase() && dependant->EstEnDebutDePhrase()) {
            SArbre* f85 = tete->DonneFilsDroitDeFonction(85);
            SArbre* p = f85 != nullptr ? f85->DonneIntroducteur() : nullptr;
            PondereCandidat(ATrait(tete, 2553) && p != nullptr && EstLexie(p, lexie::entre) ? 85 : 75, true);
        } else {
            PondereCandidat(55, true);
        }
    }
    if (SansMarques18F00000(dependant)) {
        SArbre* p = tete->DonneIntroducteur();
        const uint16_t cp = AvecNoyau(p) ? p->DonneNoyau()->DonneCategorie() : 0;
        if ((cp == 6 &&
             (md->ExisteAutreLectureDeCategorie(14) || (ct == 424 && md->ExisteAutreLectureDeCategorie(15)))) ||
            (cp == 5 &&
             (md->ExisteAutreLectureDeCategorie(12) || (ct == 420 && md->ExisteAutreLectureDeCategorie(13)))))
            PondereCandidat(40, true);
    }
    PondereCandidat(85, (dependant->DonneMarques() & 0x100000) == 0 &&
                            !EstEnsemble591SansCategorie168Ni155(dependant) && !md->EstLexie(976) &&
                            !md->EstLexie(lexie::pourquoi));
    PondereCandidat(
        85, md->DonneCategorie() == 35 && SansMarques18F00000(dependant) && EstEnDebutSansLocution292(dependant));
    if (dependant->DonneDebut() == 0) return true;
    return dependant->EstDetache() || !md->ATrait(1093);
}

// Steps 1 to 9 of the main case, for a dependant of category c.
bool CasPrincipal69(SArbre* tete, SArbre* dependant, uint16_t c)
{
    const Mot* md = dependant->DonneNoyau();
    const uint16_t ct = tete->DonneCategorie();
    if (md->DonneCategorie() == 168)
        if (CandidatArbre* k = DonneCandidatCourant()) k->drapeauxAnalyseur |= 0x80;
    if (!EstCategorieDeClasse(ct, 649) && !EstCategorieDeClasse(ct, 621) && ct != 341) return false;
    if ((c == 348 && !md->EstLexie(lexie::quand)) || ATrait(tete, 1344) || AdmetComparatif(tete, dependant, false) ||
        EstNombreIntroduitApresLexie277(tete, dependant))
        return false;
    if (c == 21 && ((EstCategorieDeClasse(ct, 632) && EstTrait374SansLexie1112(tete, dependant)) ||
                    PrecedeNomAmbiguTrait374(dependant, tete)))
        return false;
    if (c == 35 || c == 36) {
        if (md->EstLexie(lexie::tres) || md->EstLexie(lexie::la) || md->ATrait(991) || md->ATrait(1344) ||
            AFilsDroit6(dependant) || AutreLecture<&MotEstLexie515>(dependant) ||
            (md->EstLexie(798) && ct == 424 && EstLexie(tete, lexie::vivre)))
            return false;
        if (NoyauATrait1223Ou1224Ou1227(dependant) &&
            AutreLecture<&MotEstAdjectif51OuTrait1223Ou1224Ou1227OuValeur219Basse>(dependant))
            return false;
        if (EstCategorieDeClasse(ct, 632) && ModifieurBloqueParFils(tete, dependant, false)) return false;
        SArbre* p = tete->DonneIntroducteur();
        if (p != nullptr && EstAdverbeAdmisApresPreposition(dependant, p, false)) return false;
        if (PrecedeNomAmbiguTrait374(dependant, tete) ||
            (NoeudSeulEnDebutLexie468(dependant) && ct == 391 && Lexie1167Suivi(tete)) ||
            EstLectureDeterminantAvantClasse636Ou405(dependant, tete))
            return false;
        if (EstLexie(tete, lexie::plus) && md->EstLexie(lexie::non) && dependant->EstImmediatementAvant(tete) &&
            tete->SansFilsDroit(false))
            return false;
        if (c == 35 && VerifieAdverbeAvecDeterminant(tete, dependant)) return false;
    }
    if (c == 350 && ct == 392) return false;
    if (ct == 469) {
        if ((tete->DonneMarques() & 0x800000) != 0) return false;
        if (dependant->DonneFinNoyau() == tete->DonneDebut() &&
            (md->ATrait(1030) || md->ExisteAutreLectureDeCategorie(17)))
            return false;
    }
    if (EstInterjectionAdmiseSelonAutre(dependant, tete) || (ct == 341 && md->EstLexie(lexie::donc))) return false;
    return FinCondition69(tete, dependant);
}

// An adverb set apart by its comma before a personal pronoun that may be
// the subject of the verb after it opens the clause («Souvent, vous
// partez.»): it qualifies the clause, and joined to the pronoun it would
// keep that pronoun from being the verb's subject (the agreement of
// «Souvent, vous voudra partir.» would then go unchecked). Refused when the
// dependant ends with its comma and stands before the head, and the head is
// the pronoun alone (no child yet) with a subject reading (113). A pronoun
// with no subject reading («Souvent, lui seul part.») and an adverb without
// its comma («Même vous») are left to the other steps.
bool AdverbeDetacheAvantPronomSujet(SArbre* tete, SArbre* dependant)
{
    if (!dependant->FinitParVirgule() || dependant->DonneFin() > tete->DonneDebut() || tete->DonneNbFils() != 0)
        return false;
    const Mot* mt = tete->DonneNoyau();
    return mt->DonneCategorie() == 113 || mt->ExisteAutreLectureDeCategorie(113);
}

}  // namespace

bool ConditionFonction69(SArbre* tete, SArbre* dependant)
{
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    if (AdverbeDetacheAvantPronomSujet(tete, dependant)) return false;
    const Mot* md = dependant->DonneNoyau();
    const uint16_t cd = dependant->DonneCategorie();
    const bool classe591 = EstCategorieDeClasse(cd, 591);
    if (classe591 && tete->DonneFilsGaucheDeFonction(97) != nullptr) return false;
    if (md->ANiveau1A5() && (md->EstLexie(lexie::ouRelatif) || md->EstLexie(257))) return false;
    // At the sentence end no word follows: the test is false.
    if (md->EstLexie(lexie::ouRelatif) && dependant->EstEnDebutDePhrase() && MotApres<&MotEstLexie467A469>(dependant))
        return false;
    PondereCandidat(75, NoyauEstLexie269Ou278(dependant) && tete->DonneNoyau()->DonneCategorie() == 45 &&
                            tete->DonneFilsDroitDeFonction(227) != nullptr);
    if ((tete->DonneMarquesEtat() & 0x200) == 0) AjouteMarquesSecondaires(0x200, tete);
    SArbre* f134 = dependant->DonneFilsDroitDeFonction(fonction::elementIncident);
    if (f134 != nullptr && f134->EstVerbe()) return false;
    if (cd == 437) {
        if (!tete->EstEnFinDePhrase()) return false;
        if (!dependant->EstEnDebutDePhrase() || (dependant->DonneMarques() & 0x100000) == 0) return false;
        if (tete->ChercheDescendantDeFonctionB(fonction::elementIncident) != nullptr || dependant->EstCoordination())
            return false;
        if (dependant->DonneFin() - dependant->DonneDebut() > tete->DonneFin() - tete->DonneDebut()) return false;
        SArbre* p = dependant->DonneIntroducteur();
        if (p == nullptr || !ATrait(p, 420)) return false;
        return CasPrincipal69(tete, dependant, cd);
    }
    if (cd == 21 || cd == 35 || cd == 36) {
        if (md->ExisteAutreLectureDeCategorie(154) ||
            (tete->DonneCategorie() == 405 && md->ExisteAutreLectureDeCategorie(55)))
            return false;
    }
    if (classe591 && !dependant->EstEnDebutDePhrase()) return false;
    return CasPrincipal69(tete, dependant, cd);
}
