// The conditions of an epithet of a noun phrase (functions 137 and 138):
// before a head of sense 1511, after a complement 108, after the pronoun of
// lexeme 502 and after its noun. The head is the noun side, the other node
// the epithet.
//
// Under their names here: EstSansMarques18F00000 is SansMarques18F00000,
// EstIncisePonctuee SArbre::EstDetache, SArbre::EstSansDependant
// SArbre::SansFilsSignificatif, NAPasDeDependantDroit SArbre::SansFilsDroit,
// FilsEstMarque SArbre::EstFilsMarque, NoyauAIndicateur34
// SArbre::AIndicateur34, DonneCodeTroisBitsNoyau SArbre::DonneCodeNoyau,
// Mot::ASensDeTraitSemantique Mot::ATraitSemantiqueQualifie(code, 0),
// EstLexie863SansComplements NoyauEstLexie863SansComplementDroit,
// ComplementLexie475Ou755Admis ComplementDeLexie475Ou755,
// EstPaireLexicaleFigee EstPronom109OuTrait1439_1437AvecLexie,
// PondereComplements85SelonAccord PondereChaineComplements85; the setting
// region is the analyser's copy of the sentence's settings.

#include <cstdint>

#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/RelationsEtLiens.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/rules/conditions/EpithetesPartagees.h"
#include "engine/rules/conditions/NotationConditions.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/PonderationsCommunes.h"
#include "engine/rules/predicates/TestsLexicauxNoeuds.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsLexies.h"
#include "settings/_Reglages.h"

using namespace outils_noeud;
using notation_conditions::AUnSens;
using notation_conditions::AutreLecture;

namespace {

// The second argument is fixed to true here, so the weights of this file all go through
// PondereCandidat in the same way.
void Poids(int pourcentage)
{
    PondereCandidat(pourcentage, true);
}

bool SansMarquesOuAbsent(SArbre* noeud)
{
    // An absent child counts as unmarked, so VerifieEpithete138 can pass its optional children
    // without testing them first.
    return noeud == nullptr || SansMarques18F00000(noeud);
}

// Step 7 of the epithet 137 for an epithet without trait 996: the first
// case that matches; false refuses.
bool PondereEpithete137SansTrait996(SArbre* tete, SArbre* autre)
{
    const bool sansMarques = SansMarques18F00000(autre);
    if (EstLexie(autre, 532) || EstLexie(autre, 639)) {
        // Accepted in both cases; only an unmarked epithet is weighted.
        if (sansMarques) Poids(75);
        return true;
    }
    if (NoyauAdjectifSansDependantsAvecSuite(autre)) {
        Poids(75);
        return true;
    }
    if (EstLexie(autre, lexie::faire)) {
        // A head without sense 1783 gives 85. With that sense, an unmarked epithet is refused and
        // a marked one, which VerifieEpithete137 lets in only when detached, gets 50.
        if (!ATraitSemantique(tete, 1783))
            Poids(85);
        else if (sansMarques)
            return false;
        else
            Poids(50);
        return true;
    }
    if (ATrait(autre, 1417) || ATrait(autre, 2151)) return true;
    // With a child 91 on its right, «dire» is settled here: it must be detached, its head must
    // have sense 1645, and the head's right children are checked against functions 194 and 193.
    if (EstLexie(autre, lexie::dire) && autre->DonneFilsDroitDeFonction(91) != nullptr)
        return autre->EstDetache() && AUnSens(tete, 1645) &&
               tete->FonctionsFilsDroitsParmi(nullptr, nullptr, false, 194, 193);
    // No weight when the epithet is lexeme 1064 or of category 112 and the head has sense 1645.
    // Lexeme 1064 after a head without that sense does get 90.
    if ((!EstLexie(autre, 1064) && autre->DonneCategorie() != 112) || !AUnSens(tete, 1645)) {
        Poids(90);
        // The second weight is spared only when the head has sense 1677 and the backward search
        // finds no determiner.
        if (!AUnSens(tete, 1677) || tete->ChercheMotPrecedent(&Rappel<&MotEstDeterminant>, nullptr) != nullptr)
            Poids(90);
    }
    return true;
}

}  // namespace

bool VerifieEpithete138(SArbre* tete, SArbre* autre)
{
    if (!AvecNoyau(tete) || !AvecNoyau(autre)) return false;
    SArbre* p = tete->DonneFilsDroitDeFonction(137);
    SArbre* q = tete->DonneFilsDroitDeFonction(85);
    SArbre* r = tete->DonneFilsDroitDeFonction(87);
    if (!AUnSens(tete, 1511)) return false;
    SArbre* f = nullptr;
    // The call can hand back a child in f. If it does, that child is tolerated only when it is a
    // bare, unmarked node of category 75 on a head with trait 1168 or 1169.
    if (!tete->FonctionsFilsParmi(&f, nullptr, false, 138, 137, 85, 87)) return false;
    if (!SansMarquesOuAbsent(p) || !SansMarquesOuAbsent(q) || !SansMarquesOuAbsent(r)) return false;
    if (f != nullptr && !(f->DonneCategorie() == 75 && SansMarques18F00000(f) && NoyauATrait1168Ou1169(tete) &&
                          f->SansFilsSignificatif(false)))
        return false;
    if (tete->DernierNoeudSatisfait(&NoyauEstLexie515)) return false;
    if (tete->EstCoordination() && (ATrait(tete, 1115) || ATrait(tete, 1346))) return false;
    if (p != nullptr) {
        // The two complements are treated differently: a child 137 must be a marked child of the
        // head or the pair is refused, while an unmarked child 85 only costs a weight of 85.
        if (!tete->EstFilsMarque(p)) return false;
        if (!p->SansFilsSignificatif(false)) Poids(50);
    }
    if (q != nullptr && !tete->EstFilsMarque(q)) Poids(85);
    // For these heads the helper alone decides; every other head accepts only lexeme 475, at 50.
    if (NoyauATrait1122Ou1123Ou2128OuTrait1168Ou1169(tete)) return ComplementDeLexie475Ou755(tete, autre, true);
    if (!EstLexie(autre, 475)) return false;
    Poids(50);
    return true;
}

bool VerifieEpitheteDeComplement108(SArbre* tete, SArbre* autre)
{
    if (!AvecNoyau(tete) || !AvecNoyau(autre) || !SansMarques18F00000(autre)) return false;
    if (EstCategorie(autre, 51) && !AdjectifAdmisSelonTraits(autre)) return false;
    if (DernierDependantPrecedeNomAmbigu(tete, autre) || NoyauEstLexie863SansComplementDroit(autre, false))
        return false;
    SArbre* c = tete->DonneFilsDroitDeFonction(108);
    // The rule exists only after a complement 108 of category 405; without that child there is
    // nothing to attach beyond.
    if (c == nullptr || c->DonneCategorie() != 405) return false;
    // A bare epithet is refused after the complement: category 51 needs a child 82 on its right,
    // category 208 some right child, and any other category fails.
    if (autre->DonneCategorie() == 51) return autre->DonneFilsDroitDeFonction(82) != nullptr;
    if (autre->DonneCategorie() == 208) return !autre->SansFilsDroit(false);
    return false;
}

bool VerifieEpitheteDeLexie502(SArbre* tete, SArbre* autre)
{
    if (!AvecNoyau(tete) || !AvecNoyau(autre)) return false;
    // The pronoun must still be bare, so it takes its epithet before any other significant
    // dependent.
    if (!EstLexie(tete, lexie::celui) || !tete->SansFilsSignificatif(false)) return false;
    if (AdjectifEstExcluOuMarque(tete, autre) || DernierDependantPrecedeNomAmbigu(tete, autre)) return false;
    const bool adjectif = autre->DonneCategorie() == 51;
    if (adjectif && EstPronom109OuTrait1439_1437AvecLexie(tete, autre, false)) return false;
    // An epithet with dependents of its own is accepted without a weight. A bare one gets 70 if it
    // is an adjective of category 51 that fails the test on what follows, and 75 otherwise.
    if (!autre->SansFilsSignificatif(false)) return true;
    Poids(adjectif && !NoyauAdjectifSansDependantsAvecSuite(autre) ? 70 : 75);
    return true;
}

bool VerifieEpithete137(SArbre* tete, SArbre* autre)
{
    if (!AvecNoyau(tete) || !AvecNoyau(autre)) return false;
    // 1, 2
    if (NoyauEstLexie863SansComplementDroit(autre, false) || AdjectifEstExclu(tete, autre) || tete->AIndicateur34())
        return false;
    if (tete->DonneFilsDroitDeFonction(39) != nullptr || tete->DonneFilsDroitDeFonction(248) != nullptr) return false;
    if (ATrait(tete, 1218) && !ATrait(autre, 996)) return false;
    const bool sansMarques = SansMarques18F00000(autre);
    // Marks are admitted only on a detached epithet. The branch for trait 996 below is stricter
    // and refuses a marked one even when detached.
    if (!sansMarques && !autre->EstDetache()) return false;
    // 3
    SArbre* t = tete->DonneFilsDroitDeFonction(137);
    // An epithet «sur» already attached, masculine singular and touching the new node, blocks it.
    // Under the lexeme of the preposition the head word must also pass ANiveau1A4.
    if (t != nullptr &&
        (EstLexie(t, lexie::surAdjectif) || (EstLexie(t, lexie::sur) && t->DonneNoyau()->ANiveau1A4())) &&
        t->DonneGenre() == 1 && t->DonneNombre() == 1 && Contigus(t, autre))
        return false;
    // 4, 5
    if (SArbre* complement = tete->DonneFilsDroitDeFonction(85)) PondereChaineComplements85(autre, tete, complement);
    if (DernierDependantPrecedeNomAmbigu(tete, autre)) return false;
    // 6
    if (ATrait(autre, 996)) {
        // Trait 996 is settled inside this block: such an epithet never reaches the weights of
        // steps 7 and 8. Code 1 refuses it for lexeme 659 when the head has another noun reading,
        // and for any lexeme when the region setting is 2.
        const bool code1 = autre->DonneCodeNoyau() == 1;
        if (EstLexie(autre, 659) && code1 && AutreLecture<&MotEstNom45HorsTraits1223a1227EtLexie926>(tete))
            return false;
        if (DonneReglagesPredicats().auteur.region == 2 && code1) return false;
        return sansMarques;
    }
    // 7, 8
    if (!PondereEpithete137SansTrait996(tete, autre)) return false;
    // An epithet without trait 996 that comes after one with it gets the very low weight of 15, on
    // top of those of step 7.
    if (t != nullptr && ATrait(t, 996)) Poids(15);
    if (tete->DonneCategorie() == 524 && !autre->SansFilsSignificatif(false)) Poids(85);
    return true;
}
