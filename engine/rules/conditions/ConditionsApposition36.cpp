// The condition of the noun apposition (function 36): the noun group
// `autre` right after the noun `tete`.
//
// The operations under their names here: RefuseAppositionTrait1108 is
// NoyauATrait1108 on the head; RefuseDeterminantCardinal is
// AccepteComplementAntepose; EstLexie673AvecFils36Ou193 is
// EstLexie673AvecComplement36Ou193; EstLexie237AvecDeterminant is
// EstLexie237DetermineParCardinal; AComplementDroit36Particulier is
// AComplementDroit36Admis; PondereEpitheteSelonPauses is
// PondereSelonAdjectifSemantique1547; SArbre::FilsEstMarqueOuDiffere is
// SArbre::EstFilsMarqueOuCooc; NoyauAMajusculeSignificative is
// SArbre::AMajusculeSignificative; SArbre::NoyauPasseTestLexical is the
// head word's lexeme flag 2 (Mot::DonneOctetLexie2); NAPasDeDependantDroit
// and NAPasDeDependantGauche are SansFilsDroit and SansFilsGauche; flag E of
// a word is Mot::AEtatInitialBit4 (typed with a hyphen); "one sense with"
// is Mot::ATraitSemantiqueQualifie (code, 0). A relative reading over the
// same span is SArbre::AAutreLectureAvecMemeEtendue with the head word as
// reference.
//
// RefuseAppositionSelonTetes has no test written: it refuses no pair.

#include "engine/rules/conditions/ConditionsApposition36.h"

#include <cstdint>

#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsDernieresConditions.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/FormesMemeEcriture.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/rules/conditions/ComplementsPartages.h"
#include "engine/rules/conditions/ConditionsAppositions.h"
#include "engine/rules/conditions/NotationConditions.h"
#include "engine/rules/predicates/AdmissionsTetes.h"
#include "engine/rules/predicates/FilsParFonction.h"
#include "engine/rules/predicates/LexiesConnuesNoyau.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/PonderationsCommunes.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

using notation_conditions::AUnSens;
using notation_conditions::AutreLecture;
using notation_conditions::MotApres;
using notation_conditions::MotAvant;
using outils_noeud::ATrait;
using outils_noeud::ATraitSemantique;
using outils_noeud::EstLexie;
using outils_noeud::Noyau;

namespace {

void Poids(int pourcentage)
{
    PondereCandidat(pourcentage, true);
}

bool MotVirgule(const Mot* m)
{
    return m->EstCategorie(184, false);
}

// The capitalised name set in apposition without a determiner («la commande
// Renommer», «le paquet Debian») is refused when its group is a stressed
// pronoun by its traits (1177 with 1127 or 1247, or 1206 or 1207 with 1127
// or 1247, EstPronomAccentuable): such a word, capitalised inside the
// sentence («le chef Lui-même»), names nobody and is no apposed name; the
// noun group apposition refuses it the same way (EstGroupeNominalApposable).
// Every other capitalised name passes.
bool RefuseAppositionNominale(SArbre* /*tete*/, SArbre* autre, bool /*strict*/)
{
    return EstPronomAccentuable(autre);
}
// The head side of the same pairs: no test of the two heads is written (see
// the seam list): no pair is refused by it.
bool RefuseAppositionSelonTetes(SArbre* /*tete*/, SArbre* /*autre*/, bool /*strict*/)
{
    return false;
}
// The typed pair («le docteur Martin», «la société Dupont») is a tight
// apposition of one title and one name. It is refused when its head is a
// coordination («le directeur et le docteur Martin»: the name goes with the
// last title only, not with the two), and when a comma opens the name that
// neither a comma closes nor the sentence's end («Pour le docteur, Martin
// viendra.»: the name begins the next clause). A name set apart by two
// commas, or ending the sentence after one («le docteur, Martin»), passes,
// as does every pair without a pause between its heads.
bool AccepteAppositionTypee(SArbre* tete, SArbre* autre, bool typee)
{
    if (!typee) return true;
    if (tete->EstCoordination()) return false;
    if (!MotAvant<&MotVirgule>(autre) || !SArbre::Precede(tete, autre)) return true;
    return autre->EstEnFinDePhrase() || MotApres<&MotVirgule>(autre);
}

bool MotLexie246(const Mot* m)
{
    return MotEstLexie246(m);
}
bool MotLexie284(const Mot* m)
{
    return m->EstLexie(lexie::pour);
}
bool MotGuillemetOuvrant(const Mot* m)
{
    return m->DonneCategorie() == 176 && m->EstSigneOuvrant();
}
bool MotGuillemetFermant(const Mot* m)
{
    return m->DonneCategorie() == 176 && !m->EstSigneOuvrant();
}

bool Majuscule(SArbre* n)
{
    return Noyau(n)->FormeCommenceParMajuscule();
}
bool MarqueF(SArbre* n)
{
    return Noyau(n)->EstMarqueF();
}
bool PasseTestLexical(SArbre* n)
{
    return Noyau(n)->DonneOctetLexie2() != 0;
}
bool SansDependant(SArbre* n)
{
    return n->SansFilsSignificatif(false);
}
// Another reading over the same span written as the node's head word.
bool AutreLectureMemeForme(SArbre* n)
{
    return n->AAutreLectureAvecMemeEtendue(&RappelRelatif<&MotMemeFormeQueAutre>, nullptr);
}
// Every child of the node has the function (true without children).
bool TousFilsDeFonction(SArbre* n, uint16_t fonction, SArbre** premier = nullptr)
{
    return n->FonctionsFilsParmi(premier, nullptr, false, fonction);
}

// Step 9 of VerifieAppositionTypee.
bool Complement36Lexie563(SArbre* autre)
{
    SArbre* d = autre->DonneFilsDroitDeFonction(36);
    if (d == nullptr || Noyau(d) == nullptr || !d->NAQueDesFilsGauchesDeterminants()) return false;
    if (AUnSens(d, 1734) || AUnSens(d, 1632) || AUnSens(d, 1547)) return true;
    if (!AUnSens(d, 1511)) return false;
    Poids(85);
    return true;
}

// Step 6 of the condition: a group of category 511 passes when its word has
// trait 1137 and its children are determiners, the first a cardinal that
// RefuseDeterminantCardinal lets through.
bool Groupe511Admis(SArbre* tete, SArbre* autre)
{
    SArbre* premier = nullptr;
    if (ATrait(autre, 1137) && autre->FonctionsFilsParmi(&premier, nullptr, false, fonction::determinant) &&
        premier != nullptr && premier->EstCardinal() && !AccepteComplementAntepose(premier, tete, false))
        return true;
    return EstLexie(tete, lexie::an) && EstLexie237DetermineParCardinal(autre);
}

// Step 14: the typed pair.
bool ApposeTypee(SArbre* tete, SArbre* autre, bool typee)
{
    if (!AccepteAppositionTypee(tete, autre, typee)) return false;
    if (EstLexie(tete, lexie::veille) && (autre->DonneGenre() & 2) != 0 && !NoyauATrait1223Ou1224Ou1227(autre)) {
        if (AUnSens(autre, 1645)) Poids(90);
        if (!tete->EstFilsMarque(autre)) Poids(90);
    }
    if ((tete->DonneGenre() & autre->DonneGenre()) == 0) return true;
    if (MarqueF(autre) || PasseTestLexical(autre) ||
        (!AutreLectureMemeForme(autre) && !AutreLecture<&MotEstParticipe208HorsNiveau>(autre)))
        return true;
    Poids(30);
    return true;
}

// Step 15b: the pair goes to the last step at once.
bool VaAuDernierPas(SArbre* tete, SArbre* autre)
{
    for (uint16_t f : {85, 137}) {
        SArbre* c = tete->DonneFilsDroitDeFonction(f);
        if (c != nullptr && tete->EstFilsMarque(c) && !c->EstCoordination()) return true;
    }
    if (autre->DonneCategorie() == 276 || autre->DonneFilsGaucheDeFonction(266) != nullptr) return true;
    if (ATrait(autre, 1137) && TousFilsDeFonction(autre, fonction::determinant)) return true;
    if (EstLexie(tete, lexie::an) && EstLexie237DetermineParCardinal(autre)) return true;
    SArbre* q = nullptr;
    if (TousFilsDeFonction(autre, 138, &q) && Noyau(q) != nullptr) {
        if (EstLexie(q, 1005) &&
            (ATraitSemantique(autre, 1869) || AUnSens(autre, 1734) || ATraitSemantique(autre, 1511)))
            return true;
        if ((EstLexie(q, 958) || ((EstLexie(q, 725) || EstLexie(q, 460)) && q->DonneGenre() == 2)) &&
            autre->EstFilsMarque(q))
            return true;
    }
    return false;
}

// Step 15c: a head word of trait 1108 that lets the pair through.
bool TeteTrait1108Admise(SArbre* tete, SArbre* autre)
{
    if (!ATrait(tete, 1108)) return false;
    const bool lexie563 = NoyauEstLexie563(tete);
    const bool admise = lexie563 ? AUnSens(autre, 1511)
                                 : (!(EstLexie(tete, 138) || EstLexie(tete, lexie::coter) || EstLexie(tete, 561)) ||
                                    !EstEnDebutOuPrecedeDeFrontiere(tete, true));
    if (!admise) return false;
    return ATrait(tete, 1179) ? tete->EstImmediatementAvant(autre) : tete->SansFilsDroit(false);
}

// Step 15a: the head's right children weigh the pair.
void PondereSelonFilsDroits(SArbre* tete, SArbre* autre)
{
    if (tete->SansFilsDroit(false) && autre->SansFilsGauche(false)) return;
    if (!(tete->FonctionsFilsDroitsParmi(nullptr, nullptr, false, 85) ||
          tete->FonctionsFilsDroitsParmi(nullptr, nullptr, false, 137) ||
          tete->FonctionsFilsDroitsParmi(nullptr, nullptr, false, 193))) {
        Poids(50);
        return;
    }
    SArbre* c85 = tete->DonneFilsDroitDeFonction(85);
    if (c85 != nullptr && !tete->EstFilsMarqueOuCooc(c85)) {
        Poids(85);
        if (autre->DonneCategorie() == 276)
            Poids(75);
        else if (c85->DonneCategorie() != 405 && c85->DonneCategorie() != 390)
            Poids(25);
    }
    SArbre* c137 = tete->DonneFilsDroitDeFonction(137);
    if (c137 != nullptr && !EstComplement632Rattache(tete, c137) &&
        ((Noyau(c137) != nullptr && Noyau(c137)->EstCategorie(208, false)) || !c137->SansFilsDroit(false)))
        Poids(80);
}

// Step 15d: a pair without the exemptions of 15b and 15c; false refuses.
bool ApposeSansExemption(SArbre* tete, SArbre* autre)
{
    if (MarqueF(autre)) return tete->EstImmediatementAvant(autre);
    if (Majuscule(autre) && !ATrait(autre, 345)) return false;
    if (!tete->SansFilsDroit(false) || !autre->SansFilsGauche(false)) return false;
    if (AComplement36Particulier(autre, false)) {
        SArbre* premier = nullptr;
        if (TousFilsDeFonction(autre, 36, &premier) && premier != nullptr &&
            TousFilsDeFonction(premier, fonction::elementIncident))
            Poids(90);
        else
            Poids(50);
        return true;
    }
    if ((tete->DonneFilsGaucheDeFonction(159) != nullptr || MotAvant<&MotGuillemetOuvrant>(tete)) &&
        (autre->DonneFilsDroitDeFonction(160) != nullptr || MotApres<&MotGuillemetFermant>(autre))) {
        Poids(85);
        return true;
    }
    if (Majuscule(autre) && ATrait(autre, 345)) return true;
    if (EstLexie(autre, 1172) || (EstLexie(autre, 1149) && autre->DonneNombre() == 2)) return false;
    Poids(30);
    return true;
}

// Step 16.
bool DernierPas(SArbre* autre)
{
    if (autre->DonneCategorie() != 276) return true;
    SArbre* introducteur = autre->DonneIntroducteur();
    if (introducteur != nullptr && introducteur->DonneFilsGaucheDeFonction(159) == nullptr) Poids(50);
    return true;
}

}  // namespace

bool VerifieAppositionTypee(SArbre* tete, SArbre* autre, bool* typee)
{
    if (!outils_noeud::AvecNoyaux(tete, autre)) return false;
    const auto type = [typee] {
        if (typee != nullptr) *typee = true;
        return true;
    };
    const Mot* t = Noyau(tete);
    const Mot* a = Noyau(autre);
    // 1, 2
    if (a->ATrait(1137)) return false;
    if (t->EstLexie(965) || EstLexie673AvecComplement36Ou193(autre) ||
        (a->ATraitSemantique(1711) && TousFilsDeFonction(autre, 41) && NoyauEstLexie565OuEquivalent(tete)))
        return true;
    // 3
    if (!a->ATrait(1178) && a->ATrait(372)) {
        if (t->EstLexie(404)) return type();
        if (t->ATrait(372)) {
            if (a->ExisteAutreLectureDeCategorie(208) && !a->EstLexie(381)) Poids(75);
            return type();
        }
    }
    // 4
    if ((t->EstLexie(465) && AUnSens(autre, 1466)) || (t->EstLexie(880) && a->ATraitSemantique(1733)) ||
        (a->EstLexie(271) && t->ATrait(1114)))
        return type();
    // 5
    if (!ADeterminantOuFils266(autre) && !t->ATrait(1109) && !t->ATrait(1108)) {
        if (t->EstLexie(867)) {
            if (!MotAvant<&MotEstDeterminant53Trait1066>(tete)) Poids(30);
            return true;
        }
        if (!t->ATraitSemantique(1547)) return false;
        if (!(a->ATrait(998) && SansDependant(autre))) Poids(75);
        return true;
    }
    // 6-10
    if ((a->EstLexie(717) || a->EstLexie(698)) && !autre->SansFilsDroit(false)) return true;
    if (EstLexie673AvecComplement36Ou193(autre)) return true;
    if (a->EstLexie(739)) {
        SArbre* d = autre->DonneFilsDroitDeFonction(36);
        if (d != nullptr && (AUnSens(d, 1511) || AUnSens(d, 1466))) return true;
    }
    if (a->EstLexie(563) && Complement36Lexie563(autre)) return true;
    if (a->ATrait(1182) && autre->FonctionsFilsDroitsParmi(nullptr, nullptr, false, 41)) return true;
    // 11
    if (AComplement36Particulier(autre, false) || AComplementDroit36Admis(autre)) return true;
    return type();
}

bool ConditionApposition36(SArbre* tete, SArbre* autre)
{
    if (!outils_noeud::AvecNoyaux(tete, autre)) return false;
    bool f1 = false;
    bool f2 = false;
    const Mot* t = Noyau(tete);
    const Mot* a = Noyau(autre);
    const uint16_t c = autre->DonneCategorie();
    // 1, 2
    if (a->ATrait(1178) && c != 276) return false;
    if (!a->EstLexie(246) && AutreLecture<&MotLexie246>(autre)) return false;
    if (c == 511 && a->EstLexie(246)) return false;
    // The letter «a» right before a past participle or an auxiliary is the
    // verb «avoir» of a compound form («les trois lots a pris du temps»), no
    // label set after the noun (as in step 9, which only senses reach).
    if (a->EstLexie(lexie::aNom) && MotApres<&MotEstParticipePasse205OuAuxiliaire207>(autre)) return false;
    // 3
    if (SansDependant(autre) && (EstComplementDeLexieTrait274(tete, autre) || a->ATrait(1417) || a->ATrait(2151)))
        return true;
    // 4
    if (AutreLecture<&MotLexie284>(autre) || a->EstLexie(926) || EstIncisePrecedeeDeTrait1664(tete, autre) ||
        NoyauASemantique1664(autre))
        return false;
    if (AnalyseComplement36(tete, autre, &f1) || NoyauATrait1108(tete)) return false;
    // 5
    if (!a->ATrait(345)) {
        if (Majuscule(tete) && Majuscule(autre) && a->EstMarqueF() && tete->EstImmediatementAvant(autre)) return false;
        if (Majuscule(autre) && c != 276 && !ADeterminantOuFils266(autre) && !t->ATrait(1108) && !a->ATrait(1182) &&
            !a->EstMarqueF() &&
            (RefuseAppositionNominale(tete, autre, false) || RefuseAppositionSelonTetes(tete, autre, false)))
            return false;
    }
    // 6
    if (c == 511 && !Groupe511Admis(tete, autre)) return false;
    // 7
    if (a->AEtatInitialBit4() && AutreLecture<&MotEstVerbeFlechiTrait2681>(tete)) Poids(75);
    PondereSelonAdjectifSemantique1547(tete, autre);
    if (t->EstMemeLexieQue(a, 0)) Poids(50);
    // 8
    if (!autre->EstCoordination() &&
        (AutreLectureMemeForme(autre) ||
         autre->AAutreLectureAvecMemeEtendue(&RappelRelatif<&MotParticipeMemeFormeQueAutre>, nullptr)) &&
        !f1 && !AFilsGauche159EtDroit160(autre) && !autre->AMajusculeSignificative(false) && !PasseTestLexical(autre) &&
        !a->EstMarqueF())
        Poids(85);
    // 9
    if (AUnSens(autre, 1674)) {
        if (!a->EstLexie(lexie::aNom)) return true;
        if (MotApres<&MotEstParticipePasse205OuAuxiliaire207>(autre)) return false;
        Poids(Majuscule(autre) ? 50 : 25);
        return true;
    }
    // 10
    if (a->ATrait(1378) && (tete->DonneCategorie() == 90 || t->EstLexie(lexie::heure) || t->ATrait(1416))) return true;
    // 11
    SArbre* g = autre->DonneFilsGaucheDeFonction(222);
    if (g != nullptr && tete->EstImmediatementAvant(g) && !a->ExisteAutreLectureDeCategorie(51) &&
        a->ChercheLectureSatisfaisant(&Rappel<&MotEstAdjectif51OuTrait1223Ou1224Ou1227OuValeur219Basse>, nullptr) ==
            nullptr)
        return true;
    // 12
    if (a->ATraitSemantique(1828) && autre->FonctionsFilsParmi(nullptr, nullptr, false, 36, 41)) {
        SArbre* q = autre->DonneFilsDeFonction(36);
        if (q == nullptr) return true;
        if (ATraitSemantique(q, 1828) && autre->DonneFilsDroitDeFonction(41) == nullptr && TousFilsDeFonction(q, 41))
            return true;
    }
    // 13
    if (EstDateOuHeureComposee(tete, true) && EstDateOuHeureComposee(autre, true)) return true;
    // 14
    if (VerifieAppositionTypee(tete, autre, &f2)) return ApposeTypee(tete, autre, f2);
    // 15
    PondereSelonFilsDroits(tete, autre);
    if (!VaAuDernierPas(tete, autre) && !TeteTrait1108Admise(tete, autre)) {
        if (!ApposeSansExemption(tete, autre)) return false;
        SArbre* d36 = autre->DonneFilsDroitDeFonction(36);
        if (d36 != nullptr && !AComplement36Particulier(autre, false) && !AComplementDroit36Admis(autre)) return false;
        SArbre* d137 = autre->DonneFilsDroitDeFonction(137);
        return d137 == nullptr || autre->EstFilsMarque(d137);
    }
    // 16
    return DernierPas(autre);
}
