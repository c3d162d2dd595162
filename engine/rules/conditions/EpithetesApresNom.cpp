// The tests of an epithet placed after a noun.
//
// Under their names here: EstSansMarques18F00000 is SansMarques18F00000,
// EstIncisePonctuee SArbre::EstDetache, NAPasDeDependantDroit
// SArbre::SansFilsDroit, EstSansDependant SansFilsSignificatif, CompteMots
// NonAnalyseDansSousArbreBis, AccordeAvecComplement
// AccordGenreNombreAdmisOuPondere, "X precedes Y"
// SArbre::EstImmediatementAvant, the category flag 0x400
// SArbre::ADeterminant; a closing sign is a word of category 179 that is
// not Mot::EstOuvrant, Mot::ADrapeauLexical4 Mot::AEtatBit4,
// SArbre::DernierDependantDeFonction SArbre::DonneDernierFilsDroitSiFonction.

#include "engine/rules/conditions/EpithetesApresNom.h"

#include <cstring>

#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsDependantsEtDeterminants.h"
#include "engine/predicates/NoeudsDernieresConditions.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/PoidsAccordPronoms.h"
#include "engine/predicates/RelationsDeuxNoeuds.h"
#include "engine/predicates/mots/LexiesEtMarques.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/rules/admissions/AdmissionsVerbales.h"
#include "engine/rules/conditions/EpithetesPartagees.h"
#include "engine/rules/conditions/NotationConditions.h"
#include "engine/rules/predicates/AccordSujetVerbe.h"
#include "engine/rules/predicates/LexiesConnuesNoyau.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/OperationsConditions.h"
#include "engine/rules/predicates/PonderationsCommunes.h"
#include "engine/rules/predicates/PredicatsCoordination.h"
#include "engine/rules/predicates/PredicatsPaires.h"
#include "engine/rules/predicates/TraitsLexicaux.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

using notation_conditions::AutreLecture;
using notation_conditions::MotApres;
using notation_conditions::MotAvant;
using outils_noeud::EstCategorie;
using outils_noeud::Noyau;

namespace {

// The word is read without a null test, unlike in EstPreposition5Ou6; this predicate is meant as
// the test of a MotAvant search.
bool EstSigneFermant(const Mot* mot)
{
    return mot->EstCategorie(179, false) && !mot->EstOuvrant();
}

bool EstPreposition5Ou6(const Mot* mot)
{
    // Null is accepted because the callers pass the head word of an introducer directly; a missing
    // word then counts as no preposition instead of being read.
    return mot != nullptr && (mot->EstCategorie(5, false) || mot->EstCategorie(6, false));
}

// Step 2: a word before N that settles the agreement with a complement 405
// or 407 of a noun of trait 1421; the searches in their order, each only
// when its own test holds.
bool DeterminationAvantNom(SArbre* n, const Mot* nom)
{
    // A noun of trait 1419 that finds no such word before it is not settled as a failure: it falls
    // through to the later searches, and so does each case below.
    if (nom->ATrait(1419) && MotAvant<&MotDeterminant1064Ou1066OuLexie307Ou961>(n)) return true;
    if ((nom->EstLexie(871) || nom->EstLexie(1007) || nom->EstLexie(1108)) &&
        MotAvant<&MotDeterminantSingulierOuAdjectifApres>(n))
        return true;
    if ((NoyauATrait1166OuEstFraction(n) || nom->ATrait(1195)) && MotAvant<&MotDeterminantSingulier1064Ou1066>(n))
        return true;
    // The last search asks nothing of the noun itself, so it is the fallback for every noun that
    // the three narrower cases did not settle.
    return MotAvant<&MotTrait1064Singulier>(n);
}

// Step 2 of the blocking test: an adjective reading of the participle's
// form (the word given) that no trait marks as rare or excluded.
bool EstAdjectifMemeForme(Mot* mot, void* argument)
{
    // One of these ten traits is enough to discard the reading; the participle then keeps its
    // chance in EpitheteEstBloquee.
    static constexpr uint16_t kExclus[] = {990, 980, 985, 981, 986, 982, 983, 984, 1002, 1003};
    if (!mot->EstCategorie(51, false) || MotATrait1223_1224_1226_1227OuValeurSous110(mot)) return false;
    for (uint16_t t : kExclus)
        if (mot->ATrait(t)) return false;
    // The argument is the epithet's head word, passed untyped by EpitheteEstBloquee, so any other
    // caller must also pass a Mot. The spelling is compared byte for byte: a reading that differs
    // by a capital or an accent does not match, nor does one without a form.
    const char* forme = static_cast<const Mot*>(argument)->DonneForme();
    const char* autre = mot->DonneForme();
    return forme != nullptr && autre != nullptr && std::strcmp(forme, autre) == 0;
}

}  // namespace

// True means that the epithet is refused. Besides answering, the test may leave marks on E, so it
// is not a pure question: asking it for a pair that will not be built can still change the node.
bool EpitheteEstBloquee(SArbre* n, SArbre* e)
{
    // A missing head word on either side blocks the pair. The later exclusion tests lean on this
    // kind of answer to read both words without testing them again.
    Mot* epithete = Noyau(e);
    if (Noyau(n) == nullptr || epithete == nullptr) return true;
    // 1-3.
    if (NoyauAdjectifSansDependantsSuivi(e)) return true;
    // A participle without right children gives way when the same spelling also has an ordinary
    // adjective reading. With a right child the search is not made and the participle goes on to
    // the next tests.
    if (e->DonneCategorie() == 208 && e->SansFilsDroit(false) &&
        e->AAutreLectureRelativeMemeEtendue(&EstAdjectifMemeForme, epithete))
        return true;
    if (AdjectifEstExclu(n, e)) return true;
    // 4: a marked epithet not set off is kept only before a comma that
    // closes N's complement 85, with the marks it then takes.
    if (!SansMarques18F00000(e) && !e->EstDetache()) {
        // The order matters: AjouteMarqueSiCompatible changes the node, so it stands last and runs
        // only once the mark 0x200000, the comma after E and the complement 85 of N are all
        // established.
        if ((e->DonneMarques() & 0x200000) == 0 || !EstSuiviDeVirgule(e) ||
            n->DonneDernierFilsDroitSiFonction(85) == nullptr || !AjouteMarqueSiCompatible(0x1000000, e))
            return true;
        // The first mark has already been accepted when this one is tried; if the secondary mark
        // is refused, the epithet is still blocked.
        if (!AjouteMarquesSecondaires(128, e)) return true;
    }
    // 5, 6.
    if (!epithete->AEtatBit4() || e->DonneFilsGaucheDeFonction(222) != nullptr) return false;
    // A left child 23 of one of these three kinds frees the epithet from having to touch the noun,
    // which the last line otherwise demands.
    if (SArbre* m = e->DonneFilsGaucheDeFonction(23);
        m != nullptr &&
        (outils_noeud::ATrait(m, 991) || outils_noeud::EstLexie(m, lexie::non) || outils_noeud::EstLexie(m, 1009)))
        return false;
    // Reached only by an epithet whose word has state bit 4, with no child 222 and no freeing
    // child 23: anything standing between the noun and such an epithet blocks it.
    return !n->EstImmediatementAvant(e);
}

// C is a complement of N that competes with it for the epithet E; note that E comes first in the
// parameters. False refuses the attachment to N, true keeps it, possibly at a lower weight. The
// weights multiply as the steps go by, so a candidate that meets both 65 % and 25 % is left with
// about 16 % of its weight. The flags `a` and `b` cut the test short at step 7 and have no effect
// before it.
bool VerifieEpitheteSelonComplements(SArbre* e, SArbre* n, SArbre* c, bool a, bool b)
{
    const Mot* nom = Noyau(n);
    if (nom == nullptr || Noyau(e) == nullptr || Noyau(c) == nullptr) return false;
    // 1, 2.
    SArbre* p = c->DonneFilsDroitDeFonction(137);
    // When a word before the noun settles the matter, the answer is given here and none of the
    // later weighings or agreement refusals is reached. The search for that word comes last, after
    // the tests on the noun and on C.
    if (nom->ATrait(1421) && !AComplementDroit87OuGauche234Ou248(n, true) &&
        (c->DonneCategorie() == 405 || c->DonneCategorie() == 407) && DeterminationAvantNom(n, nom)) {
        if (p != nullptr) PondereCandidat(85, true);
        return true;
    }
    // 3.
    if (nom->EstLexie(lexie::autreNom) && SansMarques18F00000(e)) PondereCandidat(65, true);
    // This adds to the weighing just above instead of replacing it, and the steps below can still
    // lower the result further or refuse the pair.
    if (c->DonneFilsDroitDeFonction(206) != nullptr) PondereCandidat(25, true);
    // 4: the longer the noun's own epithet, the less this one agrees with
    // the complement; every count falls in one band.
    if (p != nullptr && !p->SansFilsDroit(false) && SansMarques18F00000(p) && SansMarques18F00000(e)) {
        // 95 is kept only for an epithet of category 208 that has right children of its own; the
        // number of words is then not looked at.
        int poids = 95;
        if (!EstCategorie(e, 208) || e->SansFilsDroit(false)) {
            // The count covers the subtree of P, the right child 137 of C. Three words give 90 %,
            // four to eight give 80 %, and nine or more give 60 %.
            const int mots = p->NonAnalyseDansSousArbreBis();
            poids = mots <= 3 ? 90 : mots <= 8 ? 80 : 60;
        }
        PondereCandidat(poids, true);
    }
    // 5.
    if (SArbre* r = c->DonneFilsDroitDeFonction(85)) {
        // The category of R only changes how the agreement is asked, not whether it is: a failure
        // refuses the epithet in both cases.
        const bool nominal = outils_noeud::DeCategorie(r, {390, 391, 405, 407});
        if (!AccordGenreNombreAdmisOuPondere(e, n, r, nominal, nullptr)) return false;
        // Agreement is not enough for an unmarked epithet: it is still refused when R has a right
        // child 248. A marked one passes. Either way the test ends here, so the introducer of C
        // and the flags `a` and `b` play no part once C has a right child 85.
        return !(SansMarques18F00000(e) && r->DonneFilsDroitDeFonction(248) != nullptr);
    }
    // Read only when C has no right child 85, which takes precedence. The rule is the same,
    // agreement first and then no child 248 for an unmarked epithet, and it also ends the test.
    if (SArbre* g = c->DonneFilsDroitDeFonction(87)) {
        if (!AccordGenreNombreAdmisOuPondere(e, n, g, false, nullptr)) return false;
        if (SansMarques18F00000(e)) return g->DonneFilsDroitDeFonction(248) == nullptr;
        return true;
    }
    // 6.
    SArbre* q = c->DonneIntroducteur();
    // Computed once because two steps use it: here to recognise a circumstantial C, and at the
    // very end to choose the weight.
    const bool circonstanciel = EstComplementCirconstanciel637(c) || EstTrait1127EtNomIntroduitParTrait1127Ou1247(c);
    // Any one of three signs is enough. The first needs an introducer other than a preposition of
    // category 5 or 6; the other two, node category 404 and a left child 229, hold even when C has
    // no introducer.
    if ((q != nullptr && !EstPreposition5Ou6(Noyau(q)) && circonstanciel) || c->DonneCategorie() == 404 ||
        c->DonneFilsGaucheDeFonction(229) != nullptr) {
        // An epithet set off by punctuation, or one right after a closing sign when C has a child
        // 137, escapes the 75 % and goes on to the next steps; any other is weighed and accepted
        // at once.
        const bool suite = e->EstDetache() || (MotAvant<&EstSigneFermant>(e) && p != nullptr);
        if (!suite) {
            PondereCandidat(75, true);
            return true;
        }
    }
    // 7.
    if (a || b || q == nullptr) return true;
    // 8.
    const Mot* complement = Noyau(c);
    // Every path through this block answers true: after a preposition of category 5 or 6 only the
    // weight is in question. The last step therefore never sees such a preposition.
    if (EstPreposition5Ou6(Noyau(q))) {
        if ((nom->EstLexie(lexie::expression) || nom->EstLexie(lexie::assurance)) && complement->ATrait(1126)) {
            PondereCandidat(50, true);
            return true;
        }
        // From here on, the weight drops only if C could itself be the noun the epithet qualifies:
        // a noun, with a determiner, right before the epithet.
        if (!complement->EstCategorie(45, false)) return true;
        if (!(c->EstImmediatementAvant(e) && c->ADeterminant())) return true;
        // Genders and numbers are bit sets, where 3 means that both values are possible. An
        // undecided gender or number of C gives no ground for weighing, whereas the epithet must
        // be undecided in both to be let off.
        if (c->DonneGenre() == 3 || c->DonneNombre() == 3 || (e->DonneGenre() == 3 && e->DonneNombre() == 3))
            return true;
        // Both sets must meet for the 90 %. With C feminine singular (2 and 1) and E feminine
        // singular, 2 & 2 and 1 & 1 are both non-zero and the weight drops. With E feminine
        // plural, 1 & 2 is 0 and the weight is kept. With E masculine, 2 & 1 is 0 and the test
        // stops before the number.
        if ((c->DonneGenre() & e->DonneGenre()) == 0) return true;
        if ((c->DonneNombre() & e->DonneNombre()) != 0) PondereCandidat(90, true);
        return true;
    }
    // 9.
    const Mot* introducteur = Noyau(q);
    // The agreement test stands last because it may weigh the candidate itself; it runs only for
    // one of the three introducers and an epithet not set off. When E does agree with C, nothing
    // more is added here.
    if ((!introducteur->EstLexie(145) && !introducteur->EstLexie(lexie::surPreposition) &&
         !introducteur->EstLexie(lexie::pour)) ||
        e->EstDetache() || AccordGenreNombreAdmisOuPondere(e, n, c, false, nullptr))
        return true;
    const bool sansDependant = e->SansFilsSignificatif(false);
    // A circumstantial C gets this far only through the closing sign case of step 6, since an
    // epithet set off by punctuation has just been let go. It then costs 75 % for a bare epithet
    // and 30 % for one with children; any other C costs 85 %.
    PondereCandidat(circonstanciel ? (sansDependant ? 75 : 30) : 85, true);
    return true;
}

// ---- The exclusions and the weighing of an epithet after its noun ----

namespace {

using outils_noeud::Contigus;
using outils_noeud::DeClasse;
using outils_noeud::EstLexie;

// Turns a lexeme number into a plain function, so that it can be given as the template argument of
// AutreLecture or MotAvant, which take the address of a word test.
template <uint16_t L>
bool MotLexie(const Mot* mot)
{
    return mot->EstLexie(L);
}

// Same device as MotLexie, for a category number.
template <uint16_t C>
bool MotCategorie(const Mot* mot)
{
    return mot->EstCategorie(C, false);
}

bool AdverbeComparatifHorsNiveaux(const Mot* mot)
{
    return mot->EstCategorie(36, false) && !mot->ANiveau1A5();
}

bool MotLexie143Categorie205(const Mot* mot)
{
    return mot->EstLexie(143) && mot->EstCategorie(205, false);
}

// The gender must be exactly 1: a determiner that may be either gender (3) does not pass.
bool MotTrait1064MasculinSingulier(const Mot* mot)
{
    return MotTrait1064Singulier(mot) && mot->DonneGenre() == 1;
}

// Compares the written form and not the lexeme, and exactly: a capitalised "La" does not match,
// and a word without a form answers false.
bool MotEcritLa(const Mot* mot)
{
    const char* forme = mot->DonneForme();
    return forme != nullptr && std::strcmp(forme, "la") == 0;
}

bool MotTrait1177AvecTrait337a345(const Mot* mot)
{
    return mot->ATrait(1177) && (mot->ATrait(337) || mot->ATrait(338) || mot->ATrait(339) || mot->ATrait(345));
}

bool MotADrapeauLexie2(const Mot* mot)
{
    return mot->DonneOctetLexie2() != 0;
}

bool NomSemantique1717HorsTraitsRares(const Mot* mot)
{
    return MotEstNom45Semantique1717(mot) && !MotATrait1223Ou1224Ou1227OuPoidsFaible(mot);
}

bool AdverbeTrait1016(const Mot* mot)
{
    return mot->EstCategorie(35, false) && mot->ATrait(1016);
}

// The value 1 is left out, so that only numbers of two or more, or zero, count before the noun;
// EstCardinal below accepts every value.
bool CardinalHorsUn(const Mot* mot)
{
    return (mot->EstCategorie(71, false) || mot->EstCategorie(69, false)) && mot->DonneValeurNombre() != 1;
}

bool EstCardinal(const Mot* mot)
{
    return mot->EstCategorie(71, false) || mot->EstCategorie(69, false);
}

bool NomTrait1205Ou1192(const Mot* mot)
{
    return mot->EstCategorie(45, false) && (mot->ATrait(1205) || mot->ATrait(1192));
}

bool NomTrait372Courant(const Mot* mot)
{
    return mot->EstCategorie(45, false) && mot->ATrait(372) && !MotATrait1223_1224_1226_1227(mot);
}

bool VerbeTrait2658HorsNiveaux(const Mot* mot)
{
    return mot->EstCategorie(151, false) && mot->ATrait(2658) && !mot->ANiveau1A4();
}

// Gives the class test the one-argument shape that BordDroitSatisfait expects.
bool EstDeClasse602(SArbre* noeud)
{
    return DeClasse(noeud, 602);
}

// Step 25: a descendant linked by function 137 with the epithet's lexeme
// that does not end where the epithet starts.
bool EpitheteDeMemeLexie(SArbre* noeud, ValeurArbre valeur, uint16_t fonction)
{
    // The epithet travels as a ValeurArbre, so the caller must have cast an SArbre pointer;
    // nothing here can check it.
    SArbre* e = reinterpret_cast<SArbre*>(valeur);
    const Mot* mot = Noyau(noeud);
    // The position test leaves out a descendant that ends exactly where the epithet starts; only
    // the same lexeme placed further back in the coordination counts as a repetition.
    return fonction == 137 && mot != nullptr && mot->MemeLexieHorsListeC(Noyau(e)) &&
           noeud->DonneFin() != e->DonneDebut();
}

// Step 17 of the exclusions: a noun node whose genders meet the epithet's.
bool NomDeGenreCommun(SArbre* noeud, ValeurArbre valeur)
{
    // Receives the epithet as a cast pointer, like EpitheteDeMemeLexie. The genders meet when they
    // share a bit: 3 and 2 do, 1 and 2 do not.
    SArbre* e = reinterpret_cast<SArbre*>(valeur);
    return EstCategorie(noeud, 45) && (noeud->DonneGenre() & e->DonneGenre()) != 0;
}

// The head word of `w` ends where `e` starts.
bool NoyauFinitOuCommence(SArbre* w, SArbre* e)
{
    // Uses the end of the head word, not of the whole node, so what must touch the epithet is the
    // head itself and not one of its right children. A null W answers false; E must not be null.
    return w != nullptr && w->DonneFinNoyau() == e->DonneDebut();
}

// Step 31 of the screening: an adjective read as a noun after a noun of
// trait 1205 or 1192, or an epithet that may be a noun after a noun of
// trait 1108. Answers whether the epithet is excluded; may weigh 85 %.
bool ExclutSelonLectureNominale(SArbre* n, SArbre* e, const Mot* nom, const Mot* epithete)
{
    if ((NoyauEstNomTrait1205Ou1192(n) || AutreLecture<&NomTrait1205Ou1192>(n)) && e->DonneCategorie() == 51 &&
        AutreLecture<&NomTrait372Courant>(e) && n->EstImmediatementAvant(e)) {
        // Once the noun reading of the adjective is established, the epithet is excluded for a
        // word of state bit 4 or for these two nouns; otherwise it is kept at 85 % and the trait
        // 1108 case below is not examined.
        if (epithete->AEtatBit4() || nom->EstLexie(392) || nom->EstLexie(lexie::aide)) return true;
        PondereCandidat(85, true);
        return false;
    }
    SArbre* dernier = n->DonneDernierNoeud();
    // The trait counts on the noun only when it has no right child; otherwise it is sought on the
    // last node of the group, the word nearest to the epithet.
    if (((nom->ATrait(1108) && n->SansFilsDroit(false)) || outils_noeud::ATrait(dernier, 1108)) &&
        AutreLecture<&MotEstNom45HorsTraits1223a1227EtLexie926>(e)) {
        // A bare epithet whose gender cannot suit the noun needs one more sign that it is a noun
        // in its own right: a significant capital, an adjective without a particular link, or a
        // participle of the tested ending.
        const bool lien =
            e->SansFilsGauche(false) && GenresIncompatibles(e, n) &&
            (e->AMajusculeSignificative(false) || (epithete->EstCategorie(51, false) && MotSansLienParticulier(e)) ||
             (epithete->EstCategorie(208, false) && epithete->EstParticipeFinaleConsonne(true)));
        if (AFilsGauche159EtDroit160(e) || lien) PondereCandidat(85, true);
    }
    // The trait 1108 case can only lower the weight; it never excludes.
    return false;
}

}  // namespace

// True means excluded. The steps are independent and the first that holds ends the test, but two
// of them act on the candidate: EpitheteEstBloquee may mark E and ExclutSelonLectureNominale may
// weigh 85 %, even if a later step then excludes the epithet. The flag `a` lifts a single
// exclusion, that of nouns of trait 1336.
bool EpitheteApresNomEstExclue(SArbre* n, SArbre* e, bool a)
{
    const Mot* nom = Noyau(n);
    const Mot* epithete = Noyau(e);
    // This answer also protects EpitheteEstExclue, which reads both head words without testing
    // them once this function has answered false.
    if (nom == nullptr || epithete == nullptr) return true;
    SArbre* dernier = n->DonneDernierNoeud();
    // 1-5.
    if (EpitheteEstBloquee(n, e)) return true;
    if (n->DonneFilsGaucheDeFonction(290) != nullptr || n->DonneFilsDroitDeFonction(260) != nullptr) return true;
    if (AutreLecture<&AdverbeComparatifHorsNiveaux>(n)) return true;
    // Both halves are needed: the noun must have the other reading and a word of category 206 must
    // come before it.
    if (AutreLecture<&MotLexie143Categorie205>(n) && MotAvant<&MotCategorie<206>>(n)) return true;
    if (nom->ATraitSemantique(1711) && n->DonneFilsDroitDeFonction(41) != nullptr) return true;
    // 6-10.
    if (EstLexie273AvecComplement85Adjacent(n) && MotAvant<&MotTrait1064MasculinSingulier>(n)) return true;
    if (!n->SansFilsDroit(false) && dernier != nullptr && EstLexie597OuNoeud287Avec119(dernier)) return true;
    if (dernier != nullptr && NoyauEstLexie189Ou1027Ou286(dernier) && epithete->EstLexie(924)) return true;
    if (nom->ATraitSemantique(1733) && AutreLecture<&MotEcritLa>(n) && e->DonneFilsGaucheDeFonction(18) != nullptr)
        return true;
    if (epithete->EstLexie(973) && nom->EstLexie(757) && n->EstImmediatementAvant(e) &&
        MotAvant<&MotTrait1064Singulier>(n))
        return true;
    // 11-15.
    if (EstLexie451Ou450AvantLexie150(n, e)) return true;
    // The marked participle is excluded only when the tonic pronoun of the complement 85 stands
    // right before it, so that the participle would be taken from the pronoun it follows.
    if (epithete->EstCategorie(208, false) && EstParticipePasse208Marque(e) && nom->ATrait(2532) &&
        OctetTraitMot(nom, 2532) == 128) {
        SArbre* w = n->DonneFilsDroitDeFonction(85);
        SArbre* seul = nullptr;
        if (w != nullptr && w->DonneCategorie() == 407 &&
            (EstLexie(w, lexie::nousTonique) || EstLexie(w, lexie::vousTonique)) &&
            w->FonctionsFilsParmi(&seul, nullptr, false, 227) && w->EstImmediatementAvant(e))
            return true;
    }
    // Here the head noun of the complement 85 must itself touch the epithet; a complement with
    // further words after its head does not exclude it.
    if (NoyauATrait1166OuEstFraction(n)) {
        SArbre* w = n->DonneFilsDroitDeFonction(85);
        if (w != nullptr && w->DonneCategorie() == 407 && EstCategorie(w, 45) && NoyauFinitOuCommence(w, e))
            return true;
    }
    if (NoyauLexie726ApresMotParticulier(n, e)) return true;
    // The exclusion depends on position as well as on the two lexemes: a complement 85 that does
    // not touch the epithet leaves it admissible.
    if (epithete->EstLexie(lexie::autreAdjectif)) {
        SArbre* w = n->DonneFilsDroitDeFonction(85);
        if (EstLexie(w, lexie::unNombre) && w->EstImmediatementAvant(e)) return true;
    }
    // 16-20.
    if ((NoyauATrait1177Et1127Ou1247(n) || (nom->ANiveau1A4() && AutreLecture<&MotTrait1177AvecTrait337a345>(n))) &&
        n->EstImmediatementAvant(e) && epithete->FormeCommenceParMajuscule())
        return true;
    // Shared preconditions of two exclusions: a bare epithet of state bit 4 that may also be read
    // as a noun. It is then refused right after the noun if it has the lexeme flag, or right after
    // a right child 36.
    if (e->SansFilsSignificatif(false) && epithete->AEtatBit4() &&
        AutreLecture<&MotEstNom45HorsTraits1223a1227EtLexie926>(e)) {
        if (n->EstImmediatementAvant(e) && AutreLecture<&MotADrapeauLexie2>(e)) return true;
        if (Contigus(n->DonneFilsDroitDeFonction(36), e)) return true;
    }
    if (nom->ATraitSemantique(1641) && NoyauEstAdjectif51ASemantique1641(e) && e->EstDetache()) return true;
    if (AutreLecture<&NomSemantique1717HorsTraitsRares>(e) &&
        outils_noeud::FinitOuCommence(n->DonneFilsDroitDeFonction(41), e))
        return true;
    // Only a bare epithet of lexeme 973 is concerned; a left child of its own lets it through both
    // tests, that of the noun's right edge and that of the noun's left child 138.
    if (epithete->EstLexie(973) && e->SansFilsGauche(false)) {
        if (n->BordDroitSatisfait(&EstDeClasse602)) return true;
        SArbre* d = n->DonneFilsGaucheDeFonction(138);
        if (d != nullptr && NoyauEstLexie822Ou950OuAvecDegre(d)) return true;
    }
    // 21-25.
    if (nom->EstLexie(208) && epithete->EstLexie(226) && n->EstImmediatementAvant(e)) return true;
    // The only step that reads `a`; a caller that passes true accepts nouns of trait 1336 here.
    if (!a && NoyauEstNom45ATrait1336(n)) return true;
    if (AutreLecture<&MotLexie<189>>(n) && epithete->EstLexie(924)) return true;
    if (n->EstImmediatementAvant(e) && AutreLecture<&AdverbeTrait1016>(e) && MotAvant<&CardinalHorsUn>(n)) return true;
    // The search goes through the whole subtree of the coordination, so an epithet already carried
    // by any conjunct is found. The pointer cast matches the one undone in EpitheteDeMemeLexie.
    if (n->EstCoordination() &&
        n->UnFilsSatisfaitAvecCodeDansSousArbre(&EpitheteDeMemeLexie, reinterpret_cast<ValeurArbre>(e)))
        return true;
    // 26-29.
    if (SArbre* q = n->DonneFilsDroitDeFonction(fonction::elementIncident);
        q != nullptr && q->EstImmediatementAvant(e) && q->DonneCategorie() == 35 && SansMarques18F00000(q) &&
        outils_noeud::ATrait(q, 374))
        return true;
    // The number must be exactly singular; a participle whose number is undecided (3) does not
    // fall under this exclusion.
    if (e->DonneCategorie() == 208 && e->DonneNombre() == 1 && (e->DonneMarques() & 0x200000) != 0 &&
        e->SansFilsSignificatif(true) && epithete->ExisteLectureDeLexie(964))
        return true;
    // A noun that may be either gender (3) is excluded as well as a feminine one, because the
    // comparison is with exactly 1.
    if (NoyauEstLexie936MasculinSingulier(e) && n->DonneGenre() != 1) return true;
    if (NoyauEstLexie863SansComplementDroit(e, false) && (nom->EstLexie(lexie::heure) || n->DonneCategorie() == 90))
        return true;
    // 30-32.
    if (SArbre* u = e->DonneFilsGaucheDeFonction(23); EstLexie(u, 597) && ComplementFinalConvient(n, u)) return true;
    // Coordinations on either side skip this test altogether, including the 85 % it may apply.
    // When it answers false, the weight may have changed and the last step is still examined.
    if (!n->EstCoordination() && !e->EstCoordination() && ExclutSelonLectureNominale(n, e, nom, epithete)) return true;
    SArbre* r = n->DonneFilsDroitDeFonction(36);
    // When a verb reading touches the epithet, the gender decides alone: a masculine noun (1)
    // excludes a masculine epithet (1) but not a feminine one (2), since 1 & 2 is 0.
    if (r != nullptr && Noyau(r) != nullptr && !Noyau(r)->AEtatBit4() && AutreLecture<&VerbeTrait2658HorsNiveaux>(r) &&
        NoyauFinitOuCommence(r, e))
        return (n->DonneGenre() & e->DonneGenre()) != 0;
    return false;
}

// Adds the exclusions of number, gender and particular pairs to those of
// EpitheteApresNomEstExclue, which must run first: it filters out null nodes and missing head
// words, and the lines after it read both words directly. True means excluded.
bool EpitheteEstExclue(SArbre* n, SArbre* e, bool a)
{
    if (EpitheteApresNomEstExclue(n, e, a)) return true;
    const Mot* nom = Noyau(n);
    const Mot* epithete = Noyau(e);
    // 2-7.
    if (nom->EstLexie(lexie::fois) && AutreLecture<&MotLexie<1159>>(e)) return true;
    if (nom->ExisteLectureDeLexie(934) && epithete->EstLexie(355)) return true;
    if (EstLexie(n->DonneFilsDroitDeFonction(137), 472) && epithete->EstLexie(804)) return true;
    if (nom->EstLexie(926) && epithete->EstLexie(lexie::cher)) return true;
    // A restriction, not an exception: after a node of category 90 only epithets of trait 2033 get
    // through.
    if (n->DonneCategorie() == 90 && !epithete->ATrait(2033)) return true;
    if (n->DonneFilsDroitDeFonction(fonction::correlatifComparatif) != nullptr) return true;
    // 8, 9.
    SArbre* dernier = n->DonneDernierNoeud();
    // Two capitalised words in a row, the last noun of the group and the epithet, are not joined
    // this way. A marked epithet or a noun without right children escapes the test.
    if (e->AMajusculeSignificative(false) && SansMarques18F00000(e) && !n->SansFilsDroit(false) &&
        EstCategorie(dernier, 45) && dernier->AMajusculeSignificative(false))
        return true;
    if (e->DonneCategorie() == 286) {
        SArbre* t = e->DonneFilsGaucheDeFonction(fonction::determinant);
        SArbre* u = e->DonneFilsDroitDeFonction(248);
        SArbre* r = e->DonneFilsDroitDeFonction(91);
        // An epithet of category 286 must pass three conditions at once: a determiner of trait
        // 1066 or 1067, a child 248, if any, that is unmarked and not of category 486, and a child
        // 91, if it is of class 636, that is unmarked.
        if (t == nullptr || (!outils_noeud::ATrait(t, 1066) && !outils_noeud::ATrait(t, 1067)) ||
            (u != nullptr && (!SansMarques18F00000(u) || u->DonneCategorie() == 486)) ||
            (r != nullptr && DeClasse(r, 636) && !SansMarques18F00000(r)))
            return true;
    }
    // 10-13.
    if (nom->EstLexie(lexie::fois)) {
        SArbre* d = n->DonneFilsGaucheDeFonction(138);
        if (d != nullptr && NoyauEstLexie507Ou1064Ou1143(d)) return true;
    }
    if (epithete->EstLexie(lexie::cher)) {
        // The same construction is looked for in two places, as the epithet's own left child 23
        // and as the last node of the noun group; one is enough to exclude.
        SArbre* m = e->DonneFilsGaucheDeFonction(23);
        if ((m != nullptr && EstLexie597OuLexie277AvecIntroducteur227(m)) ||
            (dernier != nullptr && EstLexie597OuLexie277AvecIntroducteur227(dernier)))
            return true;
    }
    if (SArbre* u = n->DonneFilsDroitDeFonction(85);
        u != nullptr &&
        ((AFilsGauche110DeCategorie101(u) && epithete->EstLexie(973)) || (nom->EstLexie(965) && DeClasse(u, 636))))
        return true;
    if (epithete->EstLexie(449) && e->SansFilsGauche(false) && nom->ATraitSemantiqueQualifie(1862, 0) &&
        !nom->ATraitSemantique(1711))
        return true;
    // 14-17.
    if (e->DonneCategorie() == 112 && e->DonnePersonnes() != 4) return true;
    // As for category 90, the noun side lets through only one kind of epithet, here those of trait
    // 996.
    if (n->DonneCategorie() == 71 && !epithete->ATrait(996)) return true;
    if (epithete->EstLexie(lexie::cher) && nom->ExisteAutreLectureDeCategorie(1) && n->EstEnDebutDePhrase())
        return true;
    // For category 545 a shared gender is required, but it is not enough: a noun of the right edge
    // that also shares the epithet's gender excludes it too.
    if (n->DonneCategorie() == 545 && ((n->DonneGenre() & e->DonneGenre()) == 0 ||
                                       n->BordDroitSatisfaitAvec(&NomDeGenreCommun, reinterpret_cast<ValeurArbre>(e))))
        return true;
    // 18-20: a gender another reading of the noun could settle only marks
    // the new node.
    if (GenreIncompatibleAvecAutreLecture(n, e) && !AjouteMarquesSecondaires(0x2000000, n)) return false;
    // An epithet of this kind that can be masculine singular is exempt from the number check. A
    // gender of 3 with a number of 1 qualifies; a number of 2 does not, since 2 & 1 is 0, and goes
    // on to the check.
    if (EstClasse632AvecFilsGauche23Categorie29(e) && (e->DonneNombre() & 1) != 0 && (e->DonneGenre() & 1) != 0)
        return false;
    // Number has the last word, once every special case above has had its chance to answer.
    return NombresIncompatiblesSansExceptions(n, e);
}

namespace {

// A noun that no rare trait marks and that is not lexeme 658.
bool NomPleinHors658(const Mot* mot)
{
    return mot->EstCategorie(45, false) && !mot->ATrait(1223) && !mot->ATrait(1224) && !mot->ATrait(1227) &&
           !mot->EstLexie(658);
}

// Looks one word further back than the quotation mark, so that a noun separated from the next one
// by the mark is still seen. Rappel adapts a plain word test to the callback that the search
// takes.
bool GuillemetApresNomPlein(const Mot* mot)
{
    return mot->EstCategorie(176, false) && mot->ChercheMotPrecedent(&Rappel<NomPleinHors658>, nullptr) != nullptr;
}

// Step 2: the epithet read also as a noun of its own.
bool NomHors658Ni1641(const Mot* mot)
{
    return MotEstNom45HorsTraits1223a1227EtLexie926(mot) && !mot->EstLexie(658) && !mot->ATraitSemantique(1641);
}

bool Preposition5(const Mot* mot)
{
    return mot->EstCategorie(5, false);
}

// Step 3: a feminine singular determiner of trait 1066, not elided, after
// a preposition of category 5.
bool DeterminantFemininApresPreposition(const Mot* mot)
{
    // Gender and number are compared exactly, so a determiner undecided in either fails. The
    // preposition must come before the determiner, not merely somewhere in the sentence.
    return MotEstDeterminant53Trait1066(mot) && mot->DonneGenre() == 2 && mot->DonneNombre() == 1 &&
           !mot->AEtatBit2() && mot->ChercheMotPrecedent(&Rappel<Preposition5>, nullptr) != nullptr;
}

// The gender is tested by bit here, so a noun that may be either gender (3) counts as masculine.
bool NomMasculinCourant(const Mot* mot)
{
    return mot->EstCategorie(45, false) && (mot->DonneGenre() & 1) != 0 &&
           !MotATrait1223_1224_1226_1227OuValeurSous110(mot);
}

bool NomFemininCourant(const Mot* mot)
{
    return MotEstNomOuNomPropre1811Feminin(mot) && !MotATrait1223_1224_1226_1227OuValeurSous110(mot);
}

bool AdjectifTrait1005Ou1000Courant(const Mot* mot)
{
    return MotEstAdjectifATrait1005Ou1000(mot) && !MotATrait1223Ou1224Ou1227OuPoidsFaible(mot) && !mot->ANiveau1A4();
}

bool AdjectifTrait997Courant(const Mot* mot)
{
    return mot->EstCategorie(51, false) && mot->ATrait(997) && !mot->ATraitSemantique(1547) && !mot->ANiveau1A4();
}

bool MotLexie341MasculinSingulier(const Mot* mot)
{
    return mot->EstLexie(lexie::ton) && mot->DonneGenre() == 1 && mot->DonneNombre() == 1;
}

// A feminine noun that elides counts as well, because French puts the masculine-looking possessive
// before it: "ton amie" like "ton ami".
bool NomMasculinOuElidable(const Mot* mot)
{
    return mot->EstCategorie(45, false) &&
           ((mot->DonneGenre() & 1) != 0 || ((mot->DonneGenre() & 2) != 0 && mot->AdmetElision()));
}

bool MotTrait1263(const Mot* mot)
{
    return mot->ATrait(1263);
}

// Wraps the sense test as a node test for BordDroitSatisfait and answers false for a node without
// a head word.
bool ASens1862(SArbre* noeud)
{
    const Mot* mot = Noyau(noeud);
    return mot != nullptr && mot->ATraitSemantiqueQualifie(1862, 0);
}

bool MotTrait998OuSemantique1547(const Mot* mot)
{
    return mot->ATrait(998) || mot->ATraitSemantique(1547);
}

bool AdjectifSemantique1547(SArbre* noeud)
{
    return EstCategorie(noeud, 51) && outils_noeud::ATraitSemantique(noeud, 1547);
}

bool AdverbeTrait1022Courant(const Mot* mot)
{
    return mot->EstCategorie(35, false) && !MotATrait1223Ou1224Ou1227OuPoidsFaible(mot) && mot->ATrait(1022);
}

bool Adjectif51(const Mot* mot)
{
    return mot->EstCategorie(51, false);
}

// An adverb counts only when an adjective follows it in turn, so the test may look two words
// beyond the epithet.
bool AdjectifOuAdverbeDevantAdjectif(const Mot* mot)
{
    return mot->EstCategorie(51, false) ||
           (AdverbeTrait1022Courant(mot) && mot->ChercheMotSuivant(&Rappel<Adjectif51>, nullptr) != nullptr);
}

}  // namespace

// The weighing that follows the exclusions: false refuses the epithet, true keeps it with whatever
// weight is left. Steps multiply with one another, but inside each of steps 9 to 12 the cases are
// alternatives and weigh at most once, so moving a case from one chain to another changes the
// result. A refusal can still come at step 14, after weights have been applied.
bool VerifieEpitheteApresNom(SArbre* n, SArbre* e)
{
    const Mot* nom = Noyau(n);
    const Mot* epithete = Noyau(e);
    if (nom == nullptr || epithete == nullptr) return false;
    // 1, 2.
    if (DernierDependantPrecedeNomAmbigu(n, e)) return false;
    // Both words may be nouns here: the epithet has a noun reading and touches a noun that itself
    // follows another noun, directly or across a quotation mark. The pair is refused rather than
    // weighed.
    if (epithete->AEtatBit4() && AutreLecture<&NomHors658Ni1641>(e) && n->EstImmediatementAvant(e) &&
        nom->EstCategorie(45, false) && !NoyauATrait1223Ou1224Ou1227(n) && !nom->EstLexie(658) &&
        !nom->ATraitSemantique(1641) && (MotAvant<&NomPleinHors658>(n) || MotAvant<&GuillemetApresNomPlein>(n)))
        return false;
    // 3-5.
    if (nom->EstLexie(lexie::fois)) {
        if (e->EstCoordinationDeSorte4() && MotAvant<&DeterminantFemininApresPreposition>(n)) return false;
        if (epithete->ATrait(975)) PondereCandidat(80, true);
    }
    if (nom->EstLexie(841) && e->DonneFilsDeFonction(18) != nullptr && n->DonneGenre() != 2 &&
        epithete->ExisteAutreLectureDeCategorie(35))
        PondereCandidat(75, true);
    // The agreement with a coordination is weighed apart, and only when N is one; a simple noun
    // goes straight to step 6.
    if (n->EstCoordination()) PondereAccordDeCoordination(n, e);
    // 6: the epithet read also as a noun of the noun's gender.
    if ((((n->DonneGenre() & 1) != 0 && AutreLecture<&NomMasculinCourant>(e)) ||
         ((n->DonneGenre() & 2) != 0 && AutreLecture<&NomFemininCourant>(e))) &&
        n->EstImmediatementAvant(e) && !nom->TraitContientLexieDe(epithete, 255) &&
        (!NoyauEstNom45ASemantique1717Et1703(n) || NoyauATrait1223Ou1224Ou1227(n) ||
         !epithete->ATraitSemantique(1641)) &&
        !nom->EstLexie(690)) {
        // The noun reading of the epithet costs something only if the noun, in turn, may be read
        // as an adjective; otherwise the weight is untouched. The trait 1005 or 1000 readings are
        // tried before that of trait 997, which is not looked at when they are found.
        if (AutreLecture<&AdjectifTrait1005Ou1000Courant>(n)) {
            if (AutreLecture<&MotLexie<885>>(n)) {
                PondereCandidat(60, true);
            } else if (NoyauEstAdjectif51ASemantique1641(e)) {
                // For these epithets a word that is not simple weighs 80 %, a simple one 90 %, and
                // a simple one after a noun of trait 1110 is not weighed at all.
                if (!EstMotSimple(epithete))
                    PondereCandidat(80, true);
                else if (!nom->ATrait(1110))
                    PondereCandidat(90, true);
            } else {
                PondereCandidat(80, true);
            }
        } else if (AutreLecture<&AdjectifTrait997Courant>(n)) {
            PondereCandidat(90, true);
        }
    }
    // 7, 8.
    PondereSelonAdjectifSemantique1547(n, e);
    // An unmarked epithet loses more than a marked one. If step 6 has already weighed 80 %, the 25
    // % brings the candidate down to 20 % of its weight.
    if (n->DonneFilsDroitDeFonction(206) != nullptr && n->DonneCategorie() != 545)
        PondereCandidat(SansMarques18F00000(e) ? 25 : 50, true);
    // 9.
    SArbre* q23 = e->DonneFilsGaucheDeFonction(23);
    // Kept beyond step 9: step 11 reads the same left child 18 again, and either child may be
    // null.
    SArbre* q18 = e->DonneFilsGaucheDeFonction(18);
    // The two branches give the same 85 %, and the `else` keeps a pair that satisfies both from
    // paying twice.
    if (e->DonneCategorie() == 208 && q23 != nullptr && outils_noeud::ATrait(q23, 1035) &&
        q23->SansFilsSignificatif(false))
        PondereCandidat(85, true);
    else if ((AutreLecture<&MotLexie<468>>(n) && n->DonneNombre() == 1 && n->SansFilsDroit(false) &&
              EstLexie(q18, lexie::plus)) ||
             (NoyauOuCoordonneATrait2013(e) &&
              (e->DonneFilsGaucheDeFonction(30) != nullptr || (e->DonneMarques() & 0x200000) != 0)))
        PondereCandidat(85, true);
    // 10.
    SArbre* seul = nullptr;
    // All the cases of this chain weigh 75 %; what the order settles is only that they never add
    // up.
    if (epithete->EstLexie(467)) {
        PondereCandidat(75, true);
    } else if ((epithete->ATrait(993) || e->BordGaucheSatisfait(&EstComplement156OuNoeud323Trait993_1056_1033)) &&
               nom->EstLexie(lexie::fois) && n->SansFilsSignificatif(false) &&
               e->FonctionsFilsParmi(&seul, nullptr, false, 18) && MotAvant<&EstCardinal>(n)) {
        PondereCandidat(75, true);
    } else if ((NoyauEstLexie532Ou639(e) && SansMarques18F00000(e)) || NoyauAdjectifSansDependantsAvecSuite(e) ||
               ((nom->EstLexie(lexie::sonNom) || AutreLecture<&MotLexie341MasculinSingulier>(n)) &&
                n->DonneNombre() == 1 && n->EstImmediatementAvant(e) && AutreLecture<&NomMasculinOuElidable>(e))) {
        PondereCandidat(75, true);
    } else if (AutreLecture<&MotLexie<885>>(n) && e->DonneCategorie() == 208 && !epithete->ATrait(1247) &&
               e->SansFilsSignificatif(false) && n->EstImmediatementAvant(e) && !NoyauATrait1223Ou1224Ou1227(e)) {
        PondereCandidat(75, true);
    }
    // 11.
    if (AutreLecture<&MotTrait1263>(e) && e->SansFilsSignificatif(false) &&
        ((MotAvant<&MotEstVirgule>(n) && e->EstEnFinDePhrase()) || (n->EstEnDebutDePhrase() && EstSuiviDeVirgule(e))))
        PondereCandidat(70, true);
    else if (NoyauEstLexie536_640_226_981(e) && !nom->ATraitSemantiqueQualifie(1862, 0) &&
             n->BordDroitSatisfait(&ASens1862))
        PondereCandidat(70, true);
    else if ((NoyauATrait1336OuLexie974Ou975(n) || nom->EstLexie(lexie::fois)) && q18 != nullptr &&
             q18->DonneCategorie() == 36 && EstComplement156OuNoeud323Trait993_1056_1033(q18) &&
             MotAvant<&MotCategorie<71>>(n))
        PondereCandidat(70, true);
    // 12.
    if (AutreLecture<&MotEstVerbeConjugue>(e) && nom->EstCategorie(109, false))
        PondereCandidat(50, true);
    else if ((NoyauEstLexie936MasculinSingulier(e) && ((n->DonneGenre() & 1) == 0 || (n->DonneNombre() & 1) == 0)) ||
             (nom->EstLexie(lexie::conte) && epithete->EstLexie(1036) && n->EstImmediatementAvant(e)) ||
             (nom->ATraitSemantique(1711) && !EstSemantique1711AvecLexie150_996_1092_981(n, e)))
        PondereCandidat(50, true);
    else if (((AutreLecture<&MotLexie<110>>(n) || nom->EstLexie(lexie::etreNom)) && e->DonneCategorie() == 208 &&
              e->DonneDebut() == n->DonneFinNoyau()) ||
             (epithete->EstLexie(lexie::certainAdjectif) && e->SansFilsSignificatif(false) &&
              MotApres<&MotEstNom45HorsTraits1223a1227EtLexie926>(e)))
        PondereCandidat(50, true);
    // 13, 14.
    if (EstPrecedeComplement23Adverbial(e)) PondereCandidat(25, true);
    // The epithet's sense is checked in its current reading and in the others, but the adjective
    // already on the noun's right edge only in its current one. Two such adjectives in a row are
    // refused; a marked epithet is exempt.
    if ((MotTrait998OuSemantique1547(epithete) || AutreLecture<&MotTrait998OuSemantique1547>(e)) &&
        n->BordDroitSatisfait(&AdjectifSemantique1547) && SansMarques18F00000(e))
        return false;
    // 15, 16.
    if ((e->DonneGenre() & 1) != 0 && (e->DonneNombre() & 1) != 0 && AutreLecture<&AdverbeTrait1022Courant>(e) &&
        MotApres<&AdjectifOuAdverbeDevantAdjectif>(e))
        PondereCandidat(50, true);
    // The strongest weighing of this last part needs all four signs together; a participle that
    // lacks one of them passes without loss.
    if (e->AMajusculeSignificative(false) && AAutreLectureMarquee(e) && MotAvant<&MotAvantParticipeParticulier>(e) &&
        EstParticipePasse208MarqueDeNiveau1a4(e))
        PondereCandidat(35, true);
    // 17.
    return true;
}
