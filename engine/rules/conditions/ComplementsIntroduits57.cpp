// The conditions of the adverbial complements of functions 57 and 278 and
// of the introduced complements of function 57.
//
// The operations under their names here: BordDroitAccepteComplementIntroduit
// is DescendantDroitAccepteAutre; EstNoeud36Ou37FermeSansTrait1040 is
// EstNoeud36Ou37SansTrait1040; IntroducteurEstLexie555Ou284AvecFils23 is
// IntroducteurEstLexie555Ou284AvecModifieur1022;
// EstLexie1093AuPresent1reSingulier is
// EstLexie1093PresentIndicatifPremierSingulier; EstAdverbeTrait1016 is
// EstAdverbe35Trait1016; EstNomSemantique1862 is NoyauEstNomSemantique1862;
// EstQuantifie268Ou52 is AdmetFonction268Ou52SurCardinal;
// EstIntroduitPar166Nom is EstComplement223Lexie166AvecNom;
// SArbre::FilsEstMarqueOuDiffere is SArbre::EstFilsMarqueOuCooc; bit 10 of
// the category field is SArbre::ADeterminant; EstComplementAdverbial278 is
// EstNoeud368OuComplement84; EstQuantifiantOuDeterminant583 is
// AutreClasse583OuFilsGauche197; the pair's relation set is
// notation_conditions::CooccurrencesPaire.

#include "engine/rules/conditions/ComplementsIntroduits57.h"

#include <cstdint>

#include "engine/parse/CandidatArbre.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/NoyauxComposes.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/rules/conditions/ComplementsAdverbiaux.h"
#include "engine/rules/conditions/ComplementsDuNom.h"
#include "engine/rules/conditions/DescendantsRattachables.h"
#include "engine/rules/conditions/NotationConditions.h"
#include "engine/rules/predicates/DeterminantsNombres.h"
#include "engine/rules/predicates/FilsParFonction.h"
#include "engine/rules/predicates/FormesGroupeNominal.h"
#include "engine/rules/predicates/LexiesConnuesEntourage.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/MotsAutourDuNoeud.h"
#include "engine/rules/predicates/PausesCategories.h"
#include "engine/rules/predicates/TraitsLexicaux.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

using namespace outils_noeud;

namespace {

// Whether a group of its own (no introducer) may stand as an adverbial
// complement of function 57 of a clause («il est parti ce matin»): the
// rules 214, 216 and 600 attach it when this admits it, the indirect
// apposition refuses where it does.
// - no node or no head word: refused;
// - a quantity group (EstGroupeDeQuantite): refused, its quantity attaches
//   it as the measure or the object of its verb («il a couru trois
//   kilomètres» keeps its own rules);
// - an indefinite pronoun of trait 1431 or 1433 without right children, or
//   of trait 1445 (EstPronomIndefiniATrait1431_1433_1445: «tout», «rien»):
//   refused, it is an object or a subject, never a circumstance;
// - a past participle (208) as its right epithet (137): the group reads
//   first as an absolute construction or an object («la tâche terminée»),
//   weight 75;
// - a noun complement (85) of class 637 on its right («le matin de la
//   fête»): the group goes on past its noun, weight 85;
// - a right child of either function that does not start where the head
//   word ends (a word between them): its place leaves the reading less
//   sure, weight 90;
// - else admitted as it stands. The weights go to the candidate when
//   `applique`.
bool EstComplementAdverbial57Possible(SArbre* noeud, bool applique)
{
    if (!AvecNoyau(noeud)) return false;
    if (EstGroupeDeQuantite(noeud, false) || EstPronomIndefiniATrait1431_1433_1445(noeud)) return false;
    SArbre* epithete = FilsDroit(noeud, 137);
    SArbre* complement = FilsDroit(noeud, 85);
    if (AvecNoyau(epithete) && epithete->DonneNoyau()->DonneCategorie() == 208) PondereCandidat(75, applique);
    if (DeClasse(complement, 637)) PondereCandidat(85, applique);
    const uint16_t finNoyau = noeud->DonneFinNoyau();
    for (SArbre* droit : {epithete, complement})
        if (droit != nullptr && droit->DonneDebut() != finNoyau) {
            PondereCandidat(90, applique);
            break;
        }
    return true;
}

// A group of node category 437 whose word is an indefinite pronoun (131)
// right after its introducer, of lexeme 284.
bool EstPronomIndefini131Introduit284(SArbre* noeud)
{
    if (noeud == nullptr || noeud->DonneCategorie() != 437 || !EstCategorie(noeud, 131)) return false;
    SArbre* introducteur = noeud->DonneIntroducteur();
    return EstLexie(introducteur, lexie::pour) && introducteur->DonneFin() == Noyau(noeud)->DonneDebut();
}

bool EstDernierMotLexie696Ou1142(SArbre* n)
{
    return MotEstLexie696Ou1142(Noyau(n));
}

bool EstCategorie511Ou514(SArbre* n)
{
    return DeCategorie(n, {511, 514});
}

// The complement's child exists and its entry is neither marked nor built
// through a cooccurrence.
bool FilsNonMarque(SArbre* noeud, SArbre* fils)
{
    return fils != nullptr && !noeud->EstFilsMarqueOuCooc(fils);
}

bool AUnTraitParmi(const Mot* mot, std::initializer_list<uint16_t> traits)
{
    for (uint16_t t : traits)
        if (mot->ATrait(t)) return true;
    return false;
}

// Step 8 of the introduced complement: a group of category 437.
void PondereGroupe437(SArbre* tete, SArbre* autre, SArbre* intro, bool strict, bool* refuse)
{
    const Mot* mot = Noyau(autre);
    if (EstLexie(intro, lexie::vers)) {
        if (tete->BordDroitSatisfait(&EstAdverbe35Trait1016)) {
            *refuse = true;
            return;
        }
        if (tete->BordDroitSatisfaitAvecNoeud(&AccepteComplement85Semantique, autre, false)) PondereCandidat(75, true);
    }
    if (ATrait(intro, 1260) && strict) {
        *refuse = true;
        return;
    }
    if (EstComplementIntroduitNonVerbal(autre)) {
        if (!AUnTraitParmi(mot, {210, 212, 211, 216, 214, 199, 218, 247, 175, 220,
                                 201, 222, 225, 204, 226, 205, 229, 209, 231, 180}))
            return;
        if (!autre->FonctionsFilsParmi(nullptr, nullptr, true, 137, 223, fonction::determinant, 259))
            PondereCandidat(85, true);
        if (strict && mot->EstCategorie(45, false) && !autre->ADeterminant()) {
            SArbre* epithete = FilsDroit(autre, 137);
            if (FilsNonMarque(autre, epithete) && (!mot->ATrait(1110) || !ATraitSemantique(epithete, 1641)))
                PondereCandidat(85, true);
            if (FilsNonMarque(autre, FilsGauche(autre, 138))) PondereCandidat(85, true);
            if (FilsNonMarque(autre, FilsDroit(autre, 85))) PondereCandidat(85, true);
        }
        return;
    }
    if (EstLexie(intro, lexie::avant) || EstLexie(intro, lexie::apres)) {
        if (tete->BordDroitSatisfaitCode(&AdmetFonction268Ou52SurCardinal) && mot->EstCategorie(45, false))
            PondereCandidat(70, true);
    } else if (((EstLexie(intro, 1090) && ATrait(tete, 1283)) ||
                (EstLexie(intro, 672) && NoyauEstLexie189Ou1027(tete))) &&
               !tete->ADrapeauCoocs(2)) {
        PondereCandidat(SansMarques18F00000(autre) ? 60 : 80, true);
    } else if (EstLexie(intro, lexie::sans)) {
        if (mot->EstCategorie(45, false) && autre->FonctionsFilsParmi(nullptr, nullptr, false, 223) &&
            MotApresSatisfait<&MotEstLexie64Ou433>(autre))
            PondereCandidat(85, true);
    } else if (EstLexie(intro, lexie::enPreposition)) {
        if (EstComplement223Lexie166AvecNom(autre) && MotAvantSatisfait<&MotDeterminantSingulierOuFeminin>(autre))
            PondereCandidat(70, true);
    } else if (EstLexie(intro, lexie::pour)) {
        if (EstPronomIndefini131Introduit284(autre))
            if (CandidatArbre* c = DonneCandidatCourant()) c->drapeauxAnalyseur |= 0x80;
    }
}

}  // namespace

bool ConditionComplementAdverbial278(SArbre* tete, SArbre* autre)
{
    if (!EstNoeud368OuComplement84(autre)) return false;
    return VerifieComplementAdverbial(tete, autre);
}

bool ConditionComplementAdverbial57(SArbre* tete, SArbre* autre)
{
    if (!EstComplementAdverbial57Possible(autre, false)) return false;
    return VerifieComplementAdverbial(tete, autre);
}

bool VerifieComplementIntroduit57(SArbre* tete, SArbre* autre, bool strict)
{
    if (!AvecNoyau(tete) || !AvecNoyau(autre)) return false;
    SArbre* intro = autre->DonneIntroducteur();
    const uint16_t c = autre->DonneCategorie();
    // 1-2. The head's right border.
    if (DescendantDroitAccepteAutre(tete, autre)) PondereCandidat(50, true);
    if ((c == 404 || c == 328 || DeClasse(autre, 637)) &&
        tete->BordDroitSatisfaitAvecNoeud(&EstNoeud36Ou37SansTrait1040, autre, false))
        return false;
    // 3-6. The head, its subject and its introducer.
    const Mot* motIntro = Noyau(intro);
    if (ATrait(tete, 1283) && DeClasse(autre, 637) && motIntro != nullptr && motIntro->EstLexie(531) &&
        motIntro->ExisteAutreLectureDeCategorie(45))
        return false;
    SArbre* sujet = Fils(tete, fonction::sujet);
    if (IntroducteurEstLexie555Ou284AvecModifieur1022(autre) &&
        !(EstLexie(tete, lexie::etre) && sujet != nullptr && !EstCategorie(sujet, 122) && !AMarque(sujet, 0x10)))
        return false;
    if (EstIntroduitTrait548(autre) && tete->DernierNoeudSatisfait(&EstDernierMotLexie696Ou1142)) return false;
    if (sujet == nullptr && EstCategorie511Ou514(FilsGauche(tete, 129)) && !AMarque(tete, 0x20)) return false;
    // 7-9. By the introducer and the complement's category.
    if (intro != nullptr) {
        if (EstLexie1093PresentIndicatifPremierSingulier(tete) && Fils(tete, fonction::objetDirect) == nullptr &&
            (NoyauEstLexie555Ou284(intro) || intro->DonneCategorie() == 154))
            return false;
        if (c == 437) {
            bool refuse = false;
            PondereGroupe437(tete, autre, intro, strict, &refuse);
            if (refuse) return false;
            return true;
        }
    }
    if (c != 437 && tete->BordDroitSatisfait(&NoyauEstNomSemantique1862) &&
        ((c == 404 && EstLexie(autre, 1133)) || EstIntroduitPar263Semantique1862(autre)))
        PondereCandidat(85, true);
    return true;
}

bool ConditionComplementIntroduit57(SArbre* tete, SArbre* autre)
{
    if (autre == nullptr || EstParticipeNomApresDeterminant(tete)) return false;
    if (notation_conditions::CooccurrencesPaire() != 0 && SansMarques18F00000(autre)) PondereCandidat(85, true);
    if (!VerifieComplementIntroduit57(tete, autre, true)) return false;
    return VerifieComplementAdverbialPostpose(tete, autre, true);
}

bool DeterminantsDeMemeQuantite(SArbre* noeud, SArbre* autre, SArbre* detNoeud, SArbre* detAutre)
{
    if (noeud == nullptr || autre == nullptr || !AvecNoyau(detNoeud) || !AvecNoyau(detAutre)) return false;
    if (DeterminantATrait1080Ou1064(detNoeud) && DeterminantATrait1080Ou1064(detAutre)) return true;
    if (DeterminantATrait1066a1072(detNoeud) && DeterminantATrait1066a1072(detAutre)) return true;
    if (ATrait(detNoeud, 1233) && ATrait(detAutre, 1233)) return true;
    if (ATrait(detNoeud, 1232) && ATrait(detAutre, 1232)) return true;
    if (!AutreClasse583OuFilsGauche197(noeud, detNoeud) || !AutreClasse583OuFilsGauche197(autre, detAutre))
        return detNoeud->DonneCategorie() == detAutre->DonneCategorie();
    return true;
}
