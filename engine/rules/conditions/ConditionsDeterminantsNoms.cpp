// The conditions of the rules that attach a determiner to a noun, a proper
// noun, a number group or a possessive pronoun (function 110), the relative
// determiners of function 113 and the determiner of a town name (121). The
// head is always the right node, the determiner the left one.
//
// The operations under their names here: Mot::AAutreLectureLexie is
// Mot::ExisteLectureDeLexie, Mot::AAutreLectureDeCategorie
// Mot::ExisteAutreLectureDeCategorie, Mot::UnSensATraitSemantique
// Mot::ATraitSemantiqueQualifie(code, 0), Mot::EstEnumere529 and 530
// Mot::ANiveau1A4 and ANiveau1A5, Mot::DonneValeurAccord
// Mot::DonnePersonnesLexie, Mot::CommenceParMinusculeAdmise
// Mot::CommenceParMinusculeEnTete, Mot::AIndicateur33a36
// Mot::AIndicateurs33A36; SArbre::SansFils, SansFilsGauches are
// SansFilsSignificatif and SansFilsGauche, FilsEstMarque EstFilsMarque,
// PremierFilsSatisfait DonneFilsSatisfaisant, FinitParNoyauHorsMarques
// FilsDroitsTousMarques, PremierNoeudDuDernierFilsDroitSatisfait
// PremierNoeudDuFilsDroitSatisfait, DonneFilsGaucheDeFonctionEtDeuxMarques
// DonneFilsGaucheDeFonctionEtDrapeaux, EstCoordinationDeType1 and 4
// EstCoordinationDeSorte1 and 4; Coordonnant::AElementAvantPremierCoordonne
// is ADependantPartageAGaucheOuRestreint, DonneFilsDeFonctionEtMarque
// DonneFilsDeFonctionAvantCoordonnes.

#include "engine/rules/conditions/DeterminantsNoms.h"

#include <cstdint>

#include "engine/parse/Coordonnant.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/ConditionsBaseRegles.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsConditionsRegles.h"
#include "engine/predicates/NoeudsSecondJeu.h"
#include "engine/predicates/NoyauxComposes.h"
#include "engine/predicates/NoyauxReglages.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/rules/admissions/AdmissionsEnAttente.h"
#include "engine/rules/conditions/NotationConditions.h"
#include "engine/rules/frame/CadreConditions.h"
#include "engine/rules/predicates/AccordSujetVerbe.h"
#include "engine/rules/predicates/DeterminantsNombres.h"
#include "engine/rules/predicates/FilsParFonction.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/PonderationsCommunes.h"
#include "engine/rules/predicates/PositionsEtVerbes.h"
#include "engine/rules/predicates/PredicatsCoordination.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "settings/_Reglages.h"

using namespace notation_conditions;
using namespace outils_noeud;

namespace {

// EstNomDeGenreDuDeterminant in the callback form: the determiner node is
// the search's value.
bool NomDeGenreDuDeterminant(Mot* mot, Mot* /*reference*/, void* determinant)
{
    // The search hands its value over as an untyped pointer, so this cast holds only as long as
    // the caller passes a determiner node, as step 9 of Cond110DeterminantNom does.
    return EstNomDeGenreDuDeterminant(mot, static_cast<SArbre*>(determinant));
}

// The node's head word is a preposition of category 5.
bool EstTeteDeCategorie5(SArbre* n)
{
    return EstCategorie(n, 5);
}

// The head word and the dependant word; false when a node or a word is
// missing.
bool MotsDeLaPaire(SArbre* h, SArbre* d, const Mot*& mot, const Mot*& det)
{
    // Both words are written even when the answer is false, so a caller must test the result
    // before it dereferences either one.
    mot = Noyau(h);
    det = Noyau(d);
    return mot != nullptr && det != nullptr;
}

const _Auteur& Auteur()
{
    return DonneReglagesPredicats().auteur;
}

}  // namespace

// ---- Word tests ----

bool MotATrait1064_1066_1072Ou1068(const Mot* mot)
{
    // A null word answers false here and in the word tests below, so each one can be handed to a
    // search over readings or neighbours without a check of its own.
    return mot != nullptr && (mot->ATrait(1064) || mot->ATrait(1066) || mot->ATrait(1072) || mot->ATrait(1068));
}

bool MotEstAdjectifTrait993(const Mot* mot)
{
    return mot != nullptr && mot->EstCategorie(51, false) && mot->ATrait(993);
}

bool MotEstLexie507(const Mot* mot)
{
    return mot != nullptr && mot->EstLexie(lexie::certainAdjectif);
}

bool MotEstLexie976(const Mot* mot)
{
    return mot != nullptr && mot->EstLexie(976);
}

bool MotEstLexie652(const Mot* mot)
{
    return mot != nullptr && mot->EstLexie(lexie::espace);
}

bool MotEstInfinitifLexie619(const Mot* mot)
{
    // The mode is compared whole, not by bit: a form whose modes are 17 (16 and 1) fails here, yet
    // passes the mode test of MotEstLexie619PresentSingulier, which only asks for bit 1.
    return mot != nullptr && mot->EstLexie(619) && mot->DonneModes() == 16 && mot->ANiveau1A4();
}

bool MotEstLexie619PresentSingulier(const Mot* mot)
{
    return mot != nullptr && mot->EstLexie(619) && (mot->DonneModes() & 1) != 0 && (mot->DonneTemps() & 1) != 0 &&
           mot->DonneNombre() == 1;
}

bool MotEstVerbeTroisiemeSingulier(const Mot* mot)
{
    // The number must be exactly 1, but the person is a bit test: a form shared by the first and
    // third persons (1 and 4, so 5) still passes.
    return mot != nullptr && MotEstVerbeSimpleHorsTraits1223a1227(mot) && !mot->ANiveau1A5() &&
           mot->DonneNombre() == 1 && (mot->DonnePersonnes() & 4) != 0;
}

bool EstNomDeGenreDuDeterminant(const Mot* mot, SArbre* determinant)
{
    // Genders are compared for equality, not for a common bit: a noun of gender 3 does not match a
    // determiner of gender 1.
    return mot != nullptr && determinant != nullptr && MotEstNom45HorsTraits1223a1227EtLexie926(mot) &&
           determinant->DonneGenre() == mot->DonneGenre();
}

// ---- Node tests shared by the conditions ----

bool AComplement179IntroduitParPreposition6(SArbre* noeud)
{
    // Null is accepted because callers pass the result of a child search directly, and that search
    // may find nothing.
    if (noeud == nullptr) return false;
    SArbre* fils = noeud->DonneFilsDeFonction(179);
    return fils != nullptr && fils->IntroducteurEstDeCategorie(6);
}

bool EstNomPropreTrait1128(SArbre* noeud)
{
    return EstCategorie(noeud, 68) && ATrait(noeud, 1128);
}

bool SansElementAvantPremierCoordonne(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    // The cast to Coordonnant is valid only because the coordination test on its left has failed
    // to short-circuit. A node that is not a coordination answers true.
    return !noeud->EstCoordination() || !static_cast<Coordonnant*>(noeud)->ADependantPartageAGaucheOuRestreint(false);
}

bool AccepteDeterminantCoordination(SArbre* tete, SArbre* determinant)
{
    // Admitted nominal complements are a precondition for all three grounds below; without them
    // neither the traits nor the shared left dependant can make the determiner acceptable.
    if (tete == nullptr || determinant == nullptr || !ComplementsNominauxAdmis(tete)) return false;
    if (ATrait(determinant, 1072) && NoyauASensSemantique1645Sans1511Ni1466(tete)) return true;
    if (ATrait(determinant, 1066) && ATrait(tete, 372)) return true;
    return tete->EstCoordination() && static_cast<Coordonnant*>(tete)->ADependantPartageAGaucheOuRestreint(false);
}

bool AccordEpitheteApresComplement85(SArbre* tete, SArbre* determinant)
{
    if (tete == nullptr || determinant == nullptr) return false;
    // Only a head open to both genders, facing a determiner that settles one, needs the check.
    // With head 3 and determiner 1 the test goes on; with head 2, or with determiner 3, it answers
    // true at once.
    if (tete->DonneGenre() != 3 || determinant->DonneGenre() == 3) return true;
    SArbre* complement = tete->DonneFilsDroitDeFonction(85);
    SArbre* epithete = tete->DonneFilsSatisfaisant(&EstCategorieArbreDeClasse632);
    // The agreement matters only when the adjective stands after the complement, where it could
    // belong to either noun. If one is absent or the order is reversed, there is nothing to decide
    // and the pair passes.
    if (complement == nullptr || epithete == nullptr || !SArbre::Precede(complement, epithete)) return true;
    const uint16_t c = complement->DonneCategorie();
    return AccordeAdjectifEtNom(epithete, tete, complement, c == 390 || c == 391 || c == 405 || c == 407, determinant);
}

void PondereDeterminantApresComplement197(SArbre* tete, SArbre* determinant)
{
    if (tete == nullptr || determinant == nullptr ||
        tete->DonneFilsGaucheDeFonction(fonction::quantifieur) == nullptr ||
        !EstCategorie255OuDeterminantPluriel(determinant, true))
        return;
    // This flag moves the weight in both branches. With semantic trait 1703 or 1717 on the head, a
    // plural determiner of trait 1064 keeps full weight and the others drop to 50. Without those
    // traits the same determiner drops to 50 and the others to 25.
    const bool pluriel1064 = EstDeterminantATrait1064EtNombre(determinant, 2);
    if (ATraitSemantique(tete, 1703) || ATraitSemantique(tete, 1717)) {
        if (!pluriel1064) PondereCandidat(50, true);
    } else {
        PondereCandidat(pluriel1064 ? 50 : 25, true);
    }
}

namespace {

// The steps of RefuseDeterminantNom on a coordinated head (true: refused).
bool RefuseDeterminantCoordination(Coordonnant* tete, SArbre* determinant)
{
    if (tete->AMarque(0x1000000)) return true;
    if (tete->EstCoordinationDeSorte1()) {
        // A coordination of this sort needs at least four elements: three are refused whatever the
        // determiner, and four or more still need one of the determiners accepted on the next
        // line.
        if (tete->DonneNbCoordonnes() < 4) return true;
        if (!EstDeterminantPlurielTrait1066_1072Ou1068(determinant) && !EstLexie(determinant, 510)) return true;
    }
    if (determinant->DonneFilsDroitDeFonction(fonction::partieDeLocution) != nullptr && ATrait(determinant, 1081))
        return true;
    SArbre* coordonnant = tete->DonneFilsDeFonction(fonction::coordonnant);
    if (coordonnant != nullptr && coordonnant->DonneFilsDroitDeFonction(fonction::complementAdverbial) != nullptr)
        return true;
    // This branch takes determiners without the plural bit, except those the second test lets
    // through, and always returns. The weights further down therefore concern only plural
    // determiners and those exceptions.
    if ((determinant->DonneNombre() & 2) == 0 && !NoyauEstLexie510OuAdjectifIndefini(determinant)) {
        if (!ComplementsNominauxAdmis(tete)) return true;
        if (ATraitSemantique(tete, 1733)) return true;
        // ComplementsNominauxAdmis has already held at this point, so the call really decides on
        // its trait pairs and on the shared left dependant. Failing them costs weight but does not
        // refuse.
        if (!AccepteDeterminantCoordination(tete, determinant)) PondereCandidat(85, true);
        return false;
    }
    SArbre* dernier = tete->DonneDernierCoordonne();
    // Only the last element is compared with a plural determiner. If its number is 1, then 1 & 2
    // is 0 and the weight is 65; if it is 2 or 3, the next branch looks at the children of the
    // coordination instead.
    if ((determinant->DonneNombre() & 2) != 0 && dernier != nullptr && (dernier->DonneNombre() & 2) == 0) {
        PondereCandidat(65, true);
    } else if (!tete->SansFilsSignificatif(false)) {
        if (!ComplementsNominauxAdmis(tete))
            PondereCandidat(65, true);
        else if (RienApresDernierCoordonne(tete) && SansElementAvantPremierCoordonne(tete))
            PondereCandidat(85, true);
    }
    return false;
}

}  // namespace

// True means refused. The order of the steps matters because steps 6 and 7 may weigh the candidate
// and a later step may still refuse it, without undoing the weight. Cond110DeterminantNom calls
// this before its own tests and gives up at once on true.
bool RefuseDeterminantNom(SArbre* h, SArbre* d)
{
    const Mot* mot = nullptr;
    const Mot* det = nullptr;
    // False here means "not refused", so a pair with a missing word gets through. The caller has
    // to reject such a pair itself, as Cond110DeterminantNom does just before calling.
    if (!MotsDeLaPaire(h, d, mot, det)) return false;
    const uint16_t genreD = d->DonneGenre();
    const uint16_t nombreD = d->DonneNombre();
    const uint16_t categorieD = d->DonneCategorie();

    // 1-4.
    if (EstEnsemble583AvecMotSuivant195(h) || h->AMarqueEtat(0x20000)) return true;
    if (h->DonneFilsDroitDeFonction(22) != nullptr && !det->ATrait(1064)) return true;
    // The comparison is exact: a determiner of gender 3 is not stopped here, only one that is
    // feminine and nothing else.
    if (mot->EstLexie(926) && genreD == 2) return true;
    if (EstCategorieDeClasse(categorieD, 583) && d->DonneFilsDroitDeFonction(fonction::elementIncident) != nullptr)
        return true;
    // 5.
    if (!det->ATrait(1064) && h->DonneFilsGaucheDeFonction(fonction::quantifieur) == nullptr && mot->ATrait(337) &&
        mot->ATraitSemantique(1703) && !GenresSeRencontrent(h, d) && AutreLectureQuelconque(h))
        return true;
    // 6.
    if (h->EstCoordination() && RefuseDeterminantCoordination(static_cast<Coordonnant*>(h), d)) return true;
    // 7.
    if (mot->ATrait(1247)) {
        // A head word with trait 1247 is refused by default, and both tests must hold for it to go
        // on. The children then set the price: 90 with a complement 85 or 137 on the right or an
        // epithet 138 on the left, and the stricter branch below otherwise.
        if (!mot->ATrait337A339Ou345() || !NoyauATrait1177Et1127Ou1247(h)) return true;
        if (h->DonneFilsDroitDeFonction(85) != nullptr || h->DonneFilsDroitDeFonction(137) != nullptr ||
            h->DonneFilsGaucheDeFonction(138) != nullptr) {
            PondereCandidat(90, true);
        } else {
            if (!h->FonctionsFilsParmi(nullptr, nullptr, false, 193)) return true;
            // With a child of function 193 the candidate keeps its weight; without one it falls to
            // 70.
            if (h->DonneFilsDeFonction(193) == nullptr) PondereCandidat(70, true);
        }
    }
    // 8.
    if (mot->ExisteLectureDeLexie(lexie::non) && !((genreD & 1) != 0 && !MotApres<&MotEstMarque315>(h))) return true;
    // 9.
    if (det->EstCategorie(101, false)) {
        SArbre* r = h->DonneFilsDroitDeFonction(137);
        if (EstLexie(r, 973)) return true;
        SArbre* c = h->DonneFilsDroitDeFonction(85);
        // Lexeme 973 is looked for one level down as well, because the child 137 may hang from the
        // complement 85 instead of from the head.
        if (c != nullptr && EstLexie(c->DonneFilsDroitDeFonction(137), 973)) return true;
    } else if (h->DonneFilsDroitDeFonction(136) != nullptr) {
        // For determiners outside category 101, a right child 136 is tolerated only if a left
        // epithet is there to license it; a missing epithet refuses just as an unsuitable one
        // does.
        SArbre* epithete = h->DonneFilsGaucheDeFonction(138);
        if (epithete == nullptr || !NoyauEstLexie822Ou950OuAvecDegre(epithete)) return true;
    }
    // 10.
    if (h->DonneFilsGaucheDeFonction(290) != nullptr || mot->EstLexie(lexie::zero)) return true;
    // 11.
    const bool nombre696 = h->DonneNombre() != 2 || !AutreLecture<&MotEstLexie696>(h) || nombreD != 2;
    // The objection needs a « ce » that is exactly masculine singular and free of mark 277. It
    // then falls on a head that can also be lexeme 976, or on one standing right after the
    // determiner that can also be a verb. That adjacency is required only for the verb case.
    const bool lexie116 = !det->EstLexie(lexie::ceDeterminant) || nombreD != 1 || genreD != 1 || det->EstMarque277() ||
                          (!AutreLecture<&MotEstLexie976>(h) &&
                           (!det->ANiveau1A4() || !NoyauATrait1223Ou1224Ou1227(h) ||
                            !AutreLecture<&MotEstVerbeOuAuxiliaire>(h) || !d->EstImmediatementAvant(h)));
    // For a singular determiner of trait 1064, lexeme 1065 is refused outright. The semantic
    // ground is weaker: an amount child or a left epithet 138 lifts it.
    const bool singulier1064 = !EstDeterminantATrait1064Singulier(d) ||
                               (!mot->EstLexie(1065) && (!NoyauEstNom45ASemantique1717Sans1703(h) ||
                                                         h->DonneFilsDeFonction(fonction::montant) != nullptr ||
                                                         h->DonneFilsGaucheDeFonction(138) != nullptr));
    if (!(nombre696 && lexie116 && singulier1064)) return true;
    // 12.
    const bool lexie658 = !mot->EstLexie(658) || (det->ATrait(1066) && nombreD == 1 && (genreD & 1) != 0);
    // Only a determiner that is exactly singular and exactly feminine is stopped. The head may be
    // lexeme 960 itself or merely have one of the listed lexemes as another reading.
    const bool lexie960 =
        (!mot->EstLexie(960) && !AutreLecture<&MotEstLexie826Ou234Ou950>(h)) || nombreD != 1 || genreD != 2;
    if (!(lexie658 && lexie960)) return true;
    // 13.
    if (SArbre* q = h->DonneFilsGaucheDeFonction(fonction::quantifieur)) {
        // The quantifier already stands to the left of the noun, so these determiner categories
        // cannot be added in front of it, nor can a determiner with another reading as lexeme 507.
        // A quantifier that carries its own complement 179 introduced by a category 6 preposition
        // refuses every determiner.
        if (categorieD == 61 || categorieD == 256 || AutreLecture<&MotEstLexie507>(d) ||
            AComplement179IntroduitParPreposition6(q))
            return true;
    }
    // 14.
    const bool lexie447 =
        !mot->EstLexie(lexie::autreNom) || (categorieD != 61 && categorieD != 256 && !det->EstLexie(510) &&
                                            (!det->ATrait(1064) || nombreD != 2 || PermetReglesNiveau1Strict()));
    // The objection applies to a bare head only: a left child is enough to keep the noun reading
    // even if the word has an adjective reading with trait 993.
    const bool adjectif993 = (!det->ATrait(1066) && !det->ATrait(1067) && !det->ATrait(1072)) ||
                             !h->SansFilsGauche(false) || !AutreLecture<&MotEstAdjectifTrait993>(h);
    const bool lexie134 = !mot->EstLexie(134) || det->ATrait(1072);
    // The right-hand call runs only for a singular head of lexeme 469. Swapping the operands would
    // run it, with any effect it has on the candidate, for heads it does not concern.
    const bool lexie469 = !EstLexie469Singulier(h) || PondereSiClasse632NonFeminin(h, d);
    // The determiner needs the feminine bit: genders 2 and 3 pass, gender 1 is refused.
    const bool trait2141 = !mot->EstCategorie(45, false) || !mot->ATrait(2141) || (genreD & 2) != 0;
    SArbre* r137 = h->DonneFilsDroitDeFonction(137);
    // A determiner read as written is refused for a noun it disagrees with
    // only when another noun or adjective reading of the same form agrees
    // with it: that reading carries the group, and without one the group is
    // kept for the agreement rules to flag. A determiner that is itself a
    // spelling proposal is refused before any other such reading.
    const bool determinantExact = det->DonneEcart() == 0;
    const bool genre = (AutreLecture<&MotEstLexie652>(h) && r137 != nullptr && h->EstFilsMarque(r137)) ||
                       !GenreIncompatibleSansExceptions(h, d, determinantExact);
    const bool nombre = !NombresIncompatiblesSansExceptions(h, d, determinantExact);
    // The flags are all computed before this test, so the calls above have run, and any weighing
    // they did stands, even when another flag causes the refusal.
    if (!(lexie447 && adjectif993 && lexie134 && lexie469 && trait2141 && genre && nombre)) return true;
    // 15.
    SArbre* e = h->DonneFilsGaucheDeFonction(138);
    bool versEtape16 = false;
    // The case is a determiner and an epithet of one gender followed by a head of another, for
    // instance 1, 1 and 2: the epithet may be the real noun and the head its verb. If the head can
    // be a third person singular verb the pair is refused, whatever the determiner's number;
    // versEtape16 only avoids asking twice.
    if (!GenresSeRencontrent(h, d) && e != nullptr && e->DonneGenre() == genreD) {
        if (nombreD != 2) {
            if (AutreLecture<&MotEstVerbeTroisiemeSingulier>(h)) return true;
            versEtape16 = nombreD == 1;
        }
        // The second form of the third-person test is the same test.
        if (!versEtape16 && AutreLecture<&MotEstVerbeTroisiemeSingulier>(h)) return true;
    }
    // 16.
    if (det->AFanionSecondaire4() && AutreLecture<&MotEstCategorie108Ou146a150>(d))
        return AutreLecture<&MotEstInterjection>(h);
    return false;
}

// ---- The conditions ----

bool Cond110DeterminantNom(SArbre* h, SArbre* d)
{
    const Mot* mot = nullptr;
    const Mot* det = nullptr;
    if (!MotsDeLaPaire(h, d, mot, det)) return false;
    // 1.
    if (RefuseDeterminantNom(h, d)) return false;
    const uint16_t genreD = d->DonneGenre();
    const uint16_t nombreD = d->DonneNombre();
    // 2.
    if (!GenresSeRencontrent(h, d) || nombreD == 2) {
        SArbre* c = h->DonneFilsDroitDeFonction(85);
        if (c != nullptr && c->DonneCategorie() == 405 &&
            (AutreLecture<&MotEstInterjectionSemantique1665>(h) || AutreLecture<&MotEstAdjectifTrait2083>(h)))
            PondereCandidat(75, true);
    }
    // 3.
    if (det->EstCategorie(76, false) && (mot->ATrait(2113) || mot->ATrait(2114)))
        PondereCandidat(mot->ATrait(2113) ? 60 : 90, true);
    // 4.
    if (mot->EstLexie(926) && det->ATrait(1066)) {
        bool marque = false, cooc = false;
        // The call fills marque and cooc, so they can be read only afterwards. The refusal needs a
        // plain epithet, neither flag set, that could also be an imperative verb, and left
        // children that satisfy the function 138 test.
        SArbre* fils = h->DonneFilsGaucheDeFonctionEtDrapeaux(138, &marque, &cooc);
        if (fils != nullptr && !marque && !cooc && h->FonctionsFilsGauchesParmi(nullptr, nullptr, true, 138) &&
            AutreLecture<&MotEstVerbeImperatif>(fils))
            return false;
    }
    // 5.
    if (h->EstCoordination() && h->EstCoordinationDeSorte4()) {
        auto* coordination = static_cast<Coordonnant*>(h);
        const Mot* dernier = Noyau(coordination->DonneDernierCoordonne());
        if (dernier != nullptr && dernier->EstForme("non")) {
            SArbre* premier = coordination->DonnePremierCoordonne();
            const Mot* motPremier = Noyau(premier);
            // A coordination ending in « non » survives only if it starts with « oui ». A first
            // element that has no head word counts as different from « oui » and refuses; a
            // missing first element does not.
            if (premier != nullptr && (motPremier == nullptr || !motPremier->EstForme("oui"))) return false;
        }
    }
    // 6.
    if (h->DonneCategorie() == 525) return det->ATrait(1066) && genreD == 2 && !d->EstCoordination();
    // 7.
    if (mot->EstLexie(564)) {
        SArbre* c = h->DonneFilsDroitDeFonction(85);
        if (c != nullptr && EstDeterminantTrait1064(d) && !d->EstCoordination() && nombreD == 1 && genreD == 2 &&
            c->DonneCategorie() == 405 && EstCategorie(c, 45)) {
            // This early acceptance skips everything below, including the category chosen in step
            // 15 and the final agreement test.
            if (h->EstFilsMarque(c)) return true;
            if (AUnSens(c, 1645)) return false;
            for (uint16_t trait :
                 {1466, 1505, 1890, 1744, 1756, 1721, 1472, 1474, 1544, 1553, 1653, 1664, 1684, 1717, 1828})
                if (ATraitSemantique(c, trait)) return false;
            if (AUnSens(c, 1677)) return false;
            // Complements that have escaped the refusals above are accepted at 75, unless this
            // test on the head word exempts them and leaves the full weight.
            if (!NoyauATrait1069HorsSemantique1641Et1668(c)) PondereCandidat(75, true);
        }
    } else if (mot->EstLexie(lexie::grace)) {
        if (h->DonneNombre() == 1 && nombreD == 2 && AutreLectureQuelconque(d) &&
            h->PremierNoeudDuFilsDroitSatisfait(&EstTeteDeCategorie5))
            return false;
    }
    // 8.
    SArbre* r = h->DonneFilsDroitDeFonction(137);
    // At most one branch of this chain applies. A head of lexeme 926 that misses one of the other
    // conditions here is not finished with: it still reaches the tests on lexeme 619 at the end of
    // the chain.
    if (mot->EstLexie(926) && det->ATrait(1064) && nombreD == 2 && !EstEnDebutOuPrecedeDeVirgule(d) && r != nullptr &&
        !AutreLecture<&MotEstNom45HorsTraits1223a1227EtLexie926>(r)) {
        PondereCandidat(65, true);
    } else if (mot->EstLexie(lexie::fois)) {
        if (AComplement137Trait975EtCardinal(h, d)) PondereCandidat(35, true);
    } else if (mot->EstLexie(703)) {
        if (nombreD == 1 && (genreD & 1) != 0) {
            // Before lexeme 703, a singular determiner open to the masculine is refused outright
            // with trait 1072, while one with trait 1066 is saved by its entry flag 0.
            if (det->ATrait(1072)) return false;
            if (det->ATrait(1066) && !det->AFanionEntree0()) return false;
        }
    } else if (mot->EstLexie(lexie::temps)) {
        SArbre* c = h->DonneFilsDroitDeFonction(87);
        // When the child 87 has category 424, the only determiner that passes is a singular one of
        // trait 1066 whose gender is exactly 1; gender 3 is refused.
        if (c != nullptr && c->DonneCategorie() == 424 && !(NoyauATrait1066EtNombre(d, 1) && genreD == 1)) return false;
    } else if (!AutreLecture<&MotEstInfinitifLexie619>(h)) {
        if (AutreLecture<&MotEstLexie619PresentSingulier>(h) && EstDeterminantATrait1066MasculinSingulierSansBit277(d))
            return false;
    } else {
        // The head can also be the infinitive of lexeme 619, so the determiner must settle the
        // noun. A head of gender 1 requires the masculine singular determiner, a head of gender 2
        // forbids it, and a head of gender 3 accepts either.
        const bool masculin = EstDeterminantATrait1066MasculinSingulierSansBit277(d);
        if (h->DonneGenre() == 1 && !masculin) return false;
        if (h->DonneGenre() == 2 && masculin) return false;
    }
    // 9.
    SArbre* e = h->DonneFilsGaucheDeFonction(138);
    // The adjustments by kind of determiner are reached only if the epithet is absent, agrees with
    // the head or falls under an exception. Otherwise control goes to the last branch of this
    // step, which looks at the epithet itself.
    if (e == nullptr || GenresSeRencontrent(e, h) || NoyauEstLexie475_463_446_150_192OuTrait1001(e) ||
        NoyauATrait2028Ou2029SelonReglages(h) || GenreDiffereAdmisPourNom(h, d)) {
        if (det->ATrait(1064)) {
            if (nombreD == 2 && (mot->ATraitSemantique(1664) || mot->ATraitSemantique(1711)) &&
                h->SansFilsSignificatif(false))
                PondereCandidat(h->DonneNombre() == 2 ? 75 : 60, true);
            if (h->DonneFilsGaucheDeFonction(fonction::quantifieur) != nullptr && !mot->ATraitSemantique(1717) &&
                !mot->ATraitSemantique(1703) && !mot->ATrait(1336)) {
                // With a left quantifier and none of the three exempting traits, only a determiner
                // of number exactly 1 before a head of semantic trait 1711 passes; numbers 2 and 3
                // are refused.
                if (nombreD != 1) return false;
                if (!mot->ATraitSemantique(1711)) return false;
            }
        } else if (det->ATrait(1066)) {
            const bool epithete = e != nullptr && (ATrait(e, 993) || EstLexie(e, lexie::autreAdjectif) ||
                                                   NoyauEstLexie277Ou234(e->DonneFilsGaucheDeFonction(18)));
            if (epithete || mot->EstLexie(lexie::autreNom)) AjouteMarquesARetirer(0x20000);
        } else if (det->EstLexie(lexie::quelqueDeterminant) && nombreD == 1) {
            // The singular «quelque» is the rarer reading, but before a
            // noun of the plural alone it is «quelques» mistyped: the pair
            // stands at its full weight for the agreement rules to flag,
            // above the adverb's readings on the same words.
            if (h->DonneNombre() != 2) PondereCandidat(50, true);
        } else if (det->EstLexie(1140)) {
            if (mot->ATraitSemantique(1680) || mot->ATraitSemantique(1486)) return false;
            if (NoyauATrait1069HorsSemantique1641Et1668(h) && !mot->ATraitSemantique(1466)) PondereCandidat(50, true);
        } else if ((det->EstCategorie(80, false) || det->EstCategorie(81, false) || det->EstCategorie(82, false)) &&
                   !h->FilsDroitsTousMarques()) {
            PondereCandidat(50, true);
        } else if (det->EstLexie(lexie::quelqueDeterminant)) {
            // The singular was handled by the earlier branch on the same lexeme, so here the
            // number is not exactly 1. The weight drops to 85 only when the determiner directly
            // touches the amount.
            SArbre* quantite = h->DonneFilsGaucheDeFonction(fonction::montant);
            if (quantite != nullptr && d->EstImmediatementAvant(quantite)) PondereCandidat(85, true);
        }
    } else if (!GenresSeRencontrent(h, d) && e->AAutreLectureAvecMemeEtendue(&NomDeGenreDuDeterminant, d)) {
        // The head agrees with neither the epithet nor the determiner, while the epithet can
        // itself be a noun of the determiner's gender. With determiner 1, head 2 and an epithet
        // readable as a noun of gender 1, the determiner belongs to the epithet and the pair is
        // refused.
        return false;
    }
    // 10.
    if (ExclutDeterminant764(h, d) && !PermetReglesNiveau1Strict()) PondereCandidat(mot->ATrait(1421) ? 85 : 75, true);
    // 11.
    if (EstLexie(r, 226) && !det->ATrait(1066) && !det->ATrait(1072) && !det->ATrait(1068) && r->DonneNombre() == 1)
        PondereCandidat(85, true);
    // 12.
    if (EstLexie(e, lexie::certainAdjectif) && !EstDeterminantATrait1064EtNombre(d, 1))
        PondereCandidat((nombreD & 2) != 0 ? 50 : 75, true);
    // 13, 14.
    if (!AccordEpitheteApresComplement85(h, d)) return false;
    // This runs after the agreement test so that a pair refused there is not weighed as well.
    PondereDeterminantApresComplement197(h, d);
    // 15.
    switch (d->DonneCategorie()) {
        case 80: MetsCategorieCandidat(360); break;
        case 81: MetsCategorieCandidat(361); break;
        case 82: MetsCategorieCandidat(362); break;
        default:
            // The first test looks at the category of the head word, the second at the category of
            // the head node. The word test comes first, so a word of category 46 gives 373 even in
            // a node of category 300.
            if (mot->EstCategorie(46, false))
                MetsCategorieCandidat(373);
            else
                MetsCategorieCandidat(h->DonneCategorie() == 300 ? 386 : 511);
            break;
    }
    // 16, 17.
    if (h->AMarqueEtat(0x10000)) AjouteMarquesSecondairesARetirer(0x10000);
    // The last call can still answer false, after the category and the marks to remove have been
    // set. A true result therefore depends on it as well as on the steps above.
    return RetireMarque0x2000000SiGenreAccorde(h, d);
}

// Proper nouns do not go through RefuseDeterminantNom: this condition carries its own refusals. It
// chooses no category for the new node either.
bool Cond110DeterminantNomPropre(SArbre* h, SArbre* d)
{
    const Mot* mot = nullptr;
    const Mot* det = nullptr;
    if (!MotsDeLaPaire(h, d, mot, det)) return false;
    const uint16_t genreD = d->DonneGenre();
    const uint16_t nombreD = d->DonneNombre();
    // 1-3.
    if (mot->ATrait(1247) || mot->EstCategorie(151, false)) return false;
    // The one way through for these names is a head without significant children and a determiner
    // of trait 1066 that is exactly feminine singular; gender 3 does not qualify.
    if (EstNomPropre68Trait1218(h) &&
        !(h->SansFilsSignificatif(false) && genreD == 2 && nombreD == 1 && det->ATrait(1066)))
        return false;
    // The gender test works in reverse here: a pair it admits is refused, because
    // Cond121DeterminantNomDeVille requires that very test. The two conditions thus never accept
    // the same pair.
    if (h->DonneFilsDroitDeFonction(206) != nullptr || h->DonneFilsGaucheDeFonction(121) != nullptr ||
        GenreDeterminantAdmisPourNom(d, h))
        return false;
    if (AComplement179IntroduitParPreposition6(h->DonneFilsGaucheDeFonction(fonction::quantifieur))) return false;
    // 4.
    if (h->DonneCategorie() == 524 &&
        !(EstDeterminantATrait1066MasculinSingulierSansBit277(d) && d->DonneFinNoyau() == h->DonneDebut()))
        return false;
    // 5, 6.
    if (AutreLecture<&MotEstNom45HorsTraits1223a1227EtLexie926>(h) && mot->CommenceParMinusculeEnTete()) return false;
    if (h->EstCoordination() && static_cast<Coordonnant*>(h)->UnCoordonneSatisfait(&EstNomPropreTrait1128))
        return false;
    // 7.
    if (mot->AIndicateurs(0x400000000)) {
        // From here each path returns, so heads with this indicator escape the weighing of step 8
        // and the agreement tests of step 9.
        SArbre* r = h->DonneFilsDroitDeFonction(137);
        if (r != nullptr && ATrait(r, 996)) return det->ATrait(1066);
        if (h->DonneFilsDroitDeFonction(194) != nullptr) return true;
        return EstDernierCoordonneGenre4Lexie427Ou534(h);
    }
    // 8.
    SArbre* r = h->DonneFilsDroitDeFonction(137);
    // The first indicator test is enough by itself. Otherwise a single exempting circumstance
    // keeps full weight, and some exemptions depend on number: semantic trait 1647 helps only if
    // the head or the determiner is exactly plural, and 1783 or 1726 only with a plural determiner
    // of trait 1066.
    const bool pondere =
        mot->AIndicateurs33A36() ||
        (h->DonneCategorie() != 524 && h->DonneFilsGaucheDeFonction(138) == nullptr &&
         (r == nullptr || r->DonneCategorie() == 112) && !mot->ATraitSemantique(1692) && !mot->ATraitSemantique(1532) &&
         ((!mot->ATraitSemantique(1783) && !mot->ATraitSemantique(1726)) || !NoyauATrait1066EtNombre(d, 2)) &&
         (!mot->ATraitSemantique(1647) || (h->DonneNombre() != 2 && nombreD != 2)) &&
         (!mot->ATraitSemantique(1811) || (mot->MotAssocieATrait105A112Ou58() && mot->EstLexie(1010))));
    // A singular determiner of trait 1072 or 1068 costs less, 85 instead of 70.
    if (pondere) PondereCandidat((det->ATrait(1072) || det->ATrait(1068)) && nombreD == 1 ? 85 : 70, true);
    // 9.
    return AccordEpitheteApresComplement85(h, d) && !GenreIncompatibleSansExceptions(h, d);
}

// All refusals come before step 4. From there on the function only lowers the weight, and several
// of those reductions can be requested for one pair.
bool Cond110AdjectifIndefiniNom(SArbre* h, SArbre* d)
{
    if (h == nullptr || d == nullptr) return false;
    const Mot* mot = Noyau(h);
    if (mot == nullptr || Noyau(d) == nullptr) return false;
    const uint16_t genreD = d->DonneGenre();
    const uint16_t nombreD = d->DonneNombre();
    // 1-3.
    if (mot->ATrait(1247) || h->DonneFilsGaucheDeFonction(290) != nullptr || mot->EstLexie(658) ||
        mot->EstLexie(1065) || h->DonneFilsGaucheDeFonction(fonction::quantifieur) != nullptr)
        return false;
    if (EstLexie(h->DonneFilsGaucheDeFonction(138), lexie::autreAdjectif) &&
        MotAvant<&MotATrait1064_1066_1072Ou1068>(d))
        return false;
    if (EstNomAvecParticipe545(h)) return false;
    // 4, 5.
    if (!h->FonctionsFilsGauchesParmi(nullptr, nullptr, false, 138)) PondereCandidat(35, true);
    // A masculine plural determiner costs weight unless a category 6 preposition or a comma comes
    // just before it. Gender must be exactly 1, so a form common to both genders is spared.
    if (genreD == 1 && nombreD == 2 && !MotAvant<&MotEstPreposition6SansValeur529>(d) && !MotAvant<&MotEstVirgule>(d))
        PondereCandidat(60, true);
    // 6, 7.
    const bool contigu = d->EstImmediatementAvant(h);
    if (contigu && ((mot->EstLexie(lexie::ensemble) && (nombreD == 2 || genreD == 2)) ||
                    NoyauEstNomTrait1223a1227AvecLectureAdjectivale(h)))
        PondereCandidat(50, true);
    const _Auteur& auteur = Auteur();
    // The determiner is masculine singular, the head touching it is feminine, and the head can
    // also be a third person singular verb, which makes the noun reading doubtful. The user's
    // settings count: region 3 exempts words of trait 2029, and skill level 2 gives 75 where the
    // others give 85.
    if (contigu && genreD == 1 && nombreD == 1 && h->DonneGenre() == 2 && !mot->ATrait(2028) &&
        !(auteur.region == 3 && mot->ATrait(2029)) && AutreLecture<&MotEstVerbeTroisiemeSingulier>(h))
        PondereCandidat(auteur.habilete == 2 ? 75 : 85, true);
    return true;
}

bool Cond110DeterminantNoeud257(SArbre* h, SArbre* d)
{
    const Mot* mot = nullptr;
    const Mot* det = nullptr;
    if (!MotsDeLaPaire(h, d, mot, det)) return false;
    if (mot->EstLexie(658) || h->DonneFilsGaucheDeFonction(290) != nullptr || mot->ATrait(1247)) return false;
    if (det->EstCategorie(56, false)) return false;
    // Category 56 has been refused, and categories other than 54 are accepted at once. The rest of
    // the function concerns category 54 alone, which needs either a left epithet or a head of
    // lexeme autreNom.
    if (!det->EstCategorie(54, false)) return true;
    if (h->DonneFilsGaucheDeFonction(138) != nullptr) return true;
    if (!mot->EstLexie(lexie::autreNom)) return false;
    const Mot* complement = Noyau(h->DonneFilsGaucheDeFonction(137));
    // The left child 137 blocks the pair only if its word could also be read as category 45; with
    // no such child the pair is accepted.
    if (complement != nullptr) return !complement->ExisteAutreLectureDeCategorie(45);
    return true;
}

bool Cond110PrepositionDeterminante(SArbre* h, SArbre* d)
{
    if (h == nullptr || d == nullptr) return false;
    const Mot* mot = Noyau(h);
    if (mot == nullptr || mot->ATrait(1247)) return false;
    // 2: the epithet before the noun, with the mark of its entry.
    bool marque = false;
    SArbre* epithete = nullptr;
    if (h->EstCoordination()) {
        auto* coordination = static_cast<Coordonnant*>(h);
        // In a coordination the epithet shared by all the elements is looked for first, and the
        // first element's own epithet only serves as a fallback. Whichever search runs last also
        // fills marque, which the final return uses.
        epithete = coordination->DonneFilsDeFonctionAvantCoordonnes(138, &marque);
        SArbre* premier = coordination->DonnePremierCoordonne();
        if (epithete == nullptr && premier != nullptr) {
            bool sansEtendue = false, cooc = false;
            epithete = premier->DonneFilsGaucheDeFonctionEtMarques(138, &marque, &sansEtendue, &cooc);
        }
    } else {
        bool sansEtendue = false, cooc = false;
        epithete = h->DonneFilsGaucheDeFonctionEtMarques(138, &marque, &sansEtendue, &cooc);
    }
    // Without an epithet before the noun the preposition cannot act as its determiner, and the
    // lexeme certainAdjectif does not count as one.
    if (epithete == nullptr || EstLexie(epithete, lexie::certainAdjectif)) return false;
    // 3-5.
    SArbre* c = h->DonneFilsDroitDeFonction(87);
    if (c != nullptr && c->DonneCategorie() == 424) PondereCandidat(75, true);
    if (EstComplementParticipeDeSingulier(h, d)) PondereCandidat(75, true);
    // A marked epithet settles the matter; an unmarked one fails if the head word has a reading as
    // lexeme 1019. This refusal comes after the two weighings above.
    return marque || !mot->ExisteLectureDeLexie(1019);
}

bool Cond110DeterminantNomPropre255(SArbre* h, SArbre* d)
{
    if (h == nullptr || d == nullptr) return false;
    const Mot* mot = Noyau(h);
    if (mot == nullptr || mot->ATrait(1247)) return false;
    // The order decides for a head that meets both tests: it takes category 379 at 80, not 511 at
    // full weight.
    if (NoyauSansMinusculeSemantique1726_1783OuTrait1213(h)) {
        PondereCandidat(80, true);
        MetsCategorieCandidat(379);
    } else if (mot->ATrait(1069)) {
        MetsCategorieCandidat(511);
    } else {
        return false;
    }
    return true;
}

bool Cond110DeterminantPronomPossessif(SArbre* h, SArbre* d)
{
    const Mot* mot = nullptr;
    const Mot* det = nullptr;
    if (!MotsDeLaPaire(h, d, mot, det)) return false;
    if (AComplement179IntroduitParPreposition6(h->DonneFilsGaucheDeFonction(fonction::quantifieur))) return false;
    // Either ground gives the ordinary result, category 511 at full weight. Without them the only
    // other way in is a determiner of trait 1064 that is exactly plural, and it leads to category
    // 370.
    if (det->ATrait(1066) || AccordPossesseurDeterminant(d, h)) {
        MetsCategorieCandidat(511);
        return true;
    }
    if (!det->ATrait(1064) || d->DonneNombre() != 2) return false;
    const uint16_t valeur = mot->DonnePersonnesLexie();
    // The value is a set of persons and must be exactly 2 or 4 to keep the full weight; a combined
    // value such as 6 is lowered to 70.
    if (valeur != 2 && valeur != 4) PondereCandidat(70, true);
    MetsCategorieCandidat(370);
    return true;
}

bool Cond110DeterminantInterjection(SArbre* h, SArbre* d)
{
    const Mot* mot = nullptr;
    const Mot* det = nullptr;
    if (!MotsDeLaPaire(h, d, mot, det)) return false;
    // Another reading of the head as an ordinary noun excludes the interjection, and a determiner
    // of gender 0 offers nothing to agree with.
    if (AutreLecture<&MotEstNom45HorsTraits1223a1227EtLexie926>(h) || d->DonneGenre() == 0) return false;
    // RefuseDeterminantNom makes the same test on the determiner but then asks whether the head
    // has another interjection reading. Here the determiner alone is enough to refuse.
    if (det->AFanionSecondaire4() && AutreLecture<&MotEstCategorie108Ou146a150>(d)) return false;
    PondereDeterminantApresComplement197(h, d);
    if (!mot->ATrait(1097)) PondereCandidat(75, true);
    return true;
}

bool Cond110DeterminantCodeOuNombre(SArbre* h, SArbre* d)
{
    const Mot* mot = nullptr;
    const Mot* det = nullptr;
    if (!MotsDeLaPaire(h, d, mot, det)) return false;
    const uint16_t categorie = h->DonneCategorie();
    // A code of category 276 marked 0x200000000 skips the word-category and
    // date tests.
    const bool marque = categorie == 276 && h->AMarque(0x200000000);
    // An unmarked code of category 276 is accepted only if its head word has category 44.
    if (categorie == 276 && !marque && !mot->EstCategorie(44, false)) return false;
    if (!marque && categorie == 91 && !EstDeterminantNumeral1066Ou1068(d)) return false;
    if (!det->ATrait(1066)) {
        // Without trait 1066 on the determiner, categories 86 and 89 lose weight, 87 and 93 are
        // refused, and the remaining ones pass unchanged.
        if (categorie == 86 || categorie == 89) PondereCandidat(70, true);
        if (categorie == 87 || categorie == 93) return false;
    }
    return true;
}

bool Cond121DeterminantNomDeVille(SArbre* h, SArbre* d)
{
    if (h == nullptr || d == nullptr) return false;
    // A pair that passes the gender test with a determiner lacking trait 1066 is accepted neither
    // here nor by Cond110DeterminantNomPropre.
    return ATrait(d, 1066) && GenreDeterminantAdmisPourNom(d, h);
}
