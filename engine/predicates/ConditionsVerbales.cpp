/*
 * Tests whether a verb may stand with a given subject, or without one, and weighs the current
 * candidate along the way. VerbePresentAvecSujetLexie202 feeds VerbeAvecSujetLexie202OuImperatif,
 * on which the comma, detached and sentence-end variants and PondereSelonBordDroit rest. The comma
 * and detached variants share one mark on the verb, so a success stored by one is found by the
 * other. The last functions add conditions on traits, marks and children before a complement or
 * subject is attached.
 */
#include "engine/predicates/ConditionsVerbales.h"

#include <cstdint>

#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/ConditionsNominales.h"
#include "engine/predicates/LecturesAutourDuNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsDependantsEtDeterminants.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/NoyauxComposes.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/RefusRattachement.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/SecondJeuMots.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

// The queries under their names here: SArbre::SansFils is
// SArbre::SansFilsSignificatif, SArbre::UnNoeudDuBordDroitSatisfait
// SArbre::BordDroitSatisfait, SArbre::UnNoeudDuBordDroitSatisfaitSelonFonction
// SArbre::BordDroitSatisfaitCode, a cooccurrence state bit
// SArbre::ADrapeauCoocs, the second mark word SArbre::DonneMarquesEtat;
// SArbre::DonneFilsApresVerbeDeFonction SArbre::DonneFilsApresVerbe, a
// compound verb form SArbre::EstFormeComposee; Mot::AMarque2 is
// Mot::AEtatBit2, Mot::EstLexie249Ou882Ou250 Mot::EstLexie249_882_250,
// Mot::EstPronomPersonnel Mot::EstCategorie108Ou146A150.

using lectures_noeud::Apres;
using lectures_noeud::Avant;
using namespace outils_noeud;

namespace {

// Bit 33 is 0x200000000, beyond 32 bits, so the shifted 1 has to be a uint64_t; shifting a plain
// int that far is undefined.
constexpr uint64_t kMarqueSujetDetache = uint64_t{1} << 33;

// Every child is a subject (commas skipped) and the first one is headed by
// known lexeme 202.
bool SeulsSujetsLexie202(SArbre* verbe)
{
    SArbre* sujet = nullptr;
    return verbe->FonctionsFilsParmi(&sujet, nullptr, true, fonction::sujet) && EstLexie(sujet, lexie::je);
}

bool Fils24Lexie269(SArbre* fils, uint16_t fonction)
{
    return fonction == 24 && EstLexie(fils, lexie::pas);
}

bool Fils45Categorie511Lexie1100(SArbre* fils, uint16_t fonction)
{
    return fonction == fonction::attributDuSujet && fils != nullptr && fils->DonneCategorie() == 511 &&
           EstLexie(fils, 1100);
}

// The verb of trait 1272-2057 that carries the complements: the node
// itself, else under 285 or 767 its infinitive 74 or its child 76; null
// when there is none of those traits.
SArbre* VerbeDeTrait1272a2057(SArbre* n)
{
    if (NoyauATraitParmi1272_1277_1278_1279_2057(n)) return n;
    if (!EstLexie(n, lexie::pouvoir) && !EstLexie(n, lexie::laisser)) return nullptr;
    // The right child 74 counts only if it is a verb whose mode mask holds bit 16. Otherwise child
    // 76 takes its place, and that one is checked for its trait alone.
    SArbre* v = FilsDroit(n, fonction::objetDirect);
    if (Noyau(v) == nullptr || !v->EstVerbe() || (v->DonneModes() & 16) == 0) v = FilsDroit(n, 76);
    return NoyauATraitParmi1272_1277_1278_1279_2057(v) ? v : nullptr;
}

// The cooccurrence state of the verb already holds what its trait admits
// once, or lacks what it needs.
bool RefuseSelonCooc(SArbre* v)
{
    // A head word with several of these traits must get through every test. With traits 1277 and
    // 1272, state bits 2 and 16 pass this line, but the last line still refuses because of 16.
    if ((ATrait(v, 1277) || ATrait(v, 1279)) && !v->ADrapeauCoocs(2) && (v->DonneMarques() & 0x2) == 0) return true;
    if (ATrait(v, 1278) && v->ADrapeauCoocs(8)) return true;
    return (ATrait(v, 1272) || ATrait(v, 2057)) && v->ADrapeauCoocs(16);
}

// The children left of the verb: subjects only on a compound form, the
// child 57 of node category 35, the pronoun complements 77, 263, 78, 74
// personal pronouns.
bool FilsGauchesAdmis(SArbre* v)
{
    if (!v->FonctionsFilsGauchesParmi(nullptr, nullptr, true, fonction::sujet, 77, 263, 78, fonction::objetDirect, 59,
                                      fonction::auxiliaire, 95))
        return false;
    if (FilsGauche(v, fonction::sujet) != nullptr && !v->EstFormeComposee()) return false;
    if (SArbre* f57 = FilsGauche(v, 57); f57 != nullptr && f57->DonneCategorie() != 35) return false;
    for (uint16_t fonction : {77, 263, 78, 74}) {
        SArbre* f = FilsGauche(v, fonction);
        if (f == nullptr) continue;
        const Mot* mot = Noyau(f);
        // A pronoun complement without a head word is refused too, since its category cannot be
        // checked.
        if (mot == nullptr || !mot->EstCategorie108Ou146A150()) return false;
    }
    return true;
}

// The reading after the verb leaves its subject doubtful.
bool SuiviDouteux(SArbre* verbe)
{
    return Apres<&Mot170OuLexie813_108Ou269Suivi>(verbe);
}

}  // namespace

bool VerbePresentAvecSujetLexie202(SArbre* v, SArbre* s)
{
    if (!ATrait(v, 2189) || !v->EstVerbe()) return false;
    // Modes and tenses are masks, so an ambiguous form passes as long as bit 1 is present: modes 5
    // (1 and 4) with tenses 1 is accepted.
    if ((v->DonneModes() & 1) == 0 || (v->DonneTemps() & 1) == 0) return false;
    if (EstLexie(v, 1134) && !EstEntreVirgules(v)) return false;
    if (s != nullptr) return v->SansFilsSignificatif(true) && EstLexie(s, lexie::je);
    return SeulsSujetsLexie202(v);
}

bool VerbeAvecSujetLexie202OuImperatif(SArbre* v, SArbre* s, bool suite)
{
    if (v == nullptr) return false;
    // A present form is settled here: when the following words make it doubtful the answer is
    // false, and the imperative and final forms below are not tried.
    if (VerbePresentAvecSujetLexie202(v, s)) return !(suite && SuiviDouteux(v));
    if (EstLexie613Ou820ImperatifPremierPluriel(v)) {
        bool admis = false;
        if (s != nullptr) {
            const Mot* mot = Noyau(s);
            // A subject without a head word is admitted; only a known head 249, 882 or 250 rules
            // the imperative out.
            admis = mot == nullptr || !mot->EstLexie249_882_250();
        } else {
            admis = !Avant<&MotEstLexie249ApresPronoms>(v);
        }
        return admis && (!suite || !SuiviDouteux(v));
    }
    // This last form does not look at the subject passed in, only at the verb and, with `suite`,
    // at what follows it.
    if (!EstLexie358EnFinAvecFils74Indefini133(v)) return false;
    return !suite || !Apres<&MotEstLexie117Ou118OuLexie116MasculinSingulier>(v);
}

bool VerbeAvecSujetLexie202EntreVirgules(SArbre* v, SArbre* s)
{
    if (v == nullptr) return false;
    // The mark answers before the subject is looked at, so a verb marked earlier gives true even
    // with a null subject.
    if (v->AMarqueEtat(kMarqueSujetDetache)) return true;
    if (!VerbeAvecSujetLexie202OuImperatif(v, s, true)) return false;
    // Without a subject there is no comma before it nor a mark on it.
    if (s == nullptr) return false;
    const bool virguleAvant = Avant<&MotEstVirgule>(s);
    if (!virguleAvant && (s->DonneMarques() & 0x200000) == 0) return false;
    const bool virguleApres = Apres<&MotEstVirgule>(v);
    // A comma before the subject may be replaced by its mark 0x200000, but the verb's mark
    // 0x100000 replaces the comma after it only if the comma before is real. So comma plus
    // 0x100000 passes, while 0x200000 plus 0x100000 without any comma fails.
    if (!virguleApres && (!virguleAvant || (v->DonneMarques() & 0x100000) == 0)) return false;
    AjouteMarquesSecondaires(kMarqueSujetDetache, v);
    return true;
}

bool VerbeAvecSujetLexie202Detache(SArbre* v)
{
    if (v == nullptr) return false;
    if (v->AMarqueEtat(kMarqueSujetDetache)) return true;
    if (!VerbeAvecSujetLexie202OuImperatif(v, nullptr, true)) return false;
    // A detached verb is accepted without being marked, so the test is made again on the next
    // call. Only the comma pair below stores the mark.
    if (v->EstDetache()) return true;
    if (!EstEntreVirgules(v)) return false;
    AjouteMarquesSecondaires(kMarqueSujetDetache, v);
    return true;
}

bool VerbeAvecSujetLexie202EnFin(SArbre* v)
{
    return v != nullptr && v->EstEnFinDePhrase() && VerbeAvecSujetLexie202OuImperatif(v, nullptr, true);
}

bool PondereSelonBordDroit(SArbre* n, bool avecComplement, bool applique)
{
    if (n == nullptr || Fils(n, 35) != nullptr) return false;
    bool pondere = false;
    // Without `applique` the right edge is not examined at all, which is why the calls inside this
    // block can pass a plain true.
    if (applique && n->BordDroitSatisfait(&ArbreAMarquesDeDiscours)) {
        if (!avecComplement) {
            PondereCandidat(25, true);
        } else if (n->BordDroitSatisfait(&EstPropositionRelativeAvecMarques)) {
            PondereCandidat(85, true);
        } else if (SArbre* detache = FilsDroit(n, 139); detache != nullptr && detache->EstDetache()) {
            PondereCandidat(85, true);
        } else if (FilsDroit(FilsDroit(n, fonction::sujet), 39) == nullptr) {
            // With a complement, the relative clause and the detached child 139 come first, at 85.
            // What remains gets 60, unless the right subject has a right child 39, in which case
            // nothing is weighed here.
            PondereCandidat(60, true);
        }
        pondere = true;
    }
    // This adds to the right-edge weighing rather than replacing it: without a complement, a node
    // with discourse marks and bit 512 is weighed by 25 and then by 50.
    if (n->ADrapeauCoocs(512)) {
        PondereCandidat(50, applique);
        pondere = true;
    }
    if (!avecComplement && !pondere && !VerbeAvecSujetLexie202OuImperatif(n, nullptr, true))
        PondereCandidat(85, applique);
    return true;
}

bool VerbeDeTraitParmi1272a2057AvecComplements(SArbre* n, bool applique)
{
    if (Noyau(n) == nullptr || !n->EstVerbe() || Lexie541AvecSujetClasse633(n)) return false;
    // From here `v` supplies the traits, cooccurrence state and left children, while `n` supplies
    // the subject after the verb, the category and the right edge. They are the same node when `n`
    // itself has the trait.
    SArbre* v = VerbeDeTrait1272a2057(n);
    if (v == nullptr || RefuseSelonCooc(v)) return false;
    SArbre* s = n->DonneFilsApresVerbe(fonction::sujet);
    if (!(s != nullptr && SujetAdmisSelonSemantique(s, n, false, applique)) && n->DonneCategorie() != 284) return false;
    if (ATrait(v, 2057) && !v->UnFilsGaucheSatisfait(&NoyauEstPronomPersonnel108)) return false;
    if (!FilsGauchesAdmis(v)) return false;
    return PondereSelonBordDroit(n, true, applique);
}

bool Lexie185AvecSujetEtComplement24Lexie269(SArbre* n, SArbre* o, bool arret)
{
    if (!EstLexie(n, lexie::etre) || o == nullptr) return false;
    SArbre* v = n->DonneNoeudVerbal();
    if (Noyau(v) == nullptr) return false;
    const uint16_t modes = v->DonneModes();
    // Modes are compared whole here, not as a mask: 1 or 4 passes, but an ambiguous 5 does not.
    if ((modes != 1 && modes != 4) || v->DonneNombre() != 1) return false;
    // Only mode 1 with tense exactly 1 must have the person mask 4; a mask of 5, first or third
    // person, is refused.
    if (modes == 1 && v->DonnePersonnes() != 4 && v->DonneTemps() == 1) return false;

    SArbre* s = FilsGauche(n, fonction::sujet);
    if (s == nullptr || !NoyauEstLexie200Feminin(s) || !s->SansFilsSignificatif(true)) return false;

    const Mot* motAutre = Noyau(o);
    if (motAutre == nullptr || (!motAutre->EstLexie(301) && o->DonneCategorie() != 170)) return false;
    if (!motAutre->AEtatBit2()) return false;
    if (!o->EstEnDebutDePhrase() && !Avant<&MotEstConjonction157Ou167EnDebut>(o)) return false;
    if (!Contigus(o, s)) return false;

    if (FilsGauche(n, 187) == nullptr || !n->UnFilsSatisfaitCode(&Fils24Lexie269)) return false;
    if (arret) return true;

    SArbre* r = n->DonneFilsDroitSatisfaisantCode(&Fils45Categorie511Lexie1100);
    SArbre* d = FilsGauche(r, fonction::determinant);
    if (Noyau(d) == nullptr) return false;
    if (NoyauATrait1066EtNombre(d, 1)) return true;
    if (!ATrait(d, 1072)) return false;
    // Trait 1072 leaves two ways through: a determiner whose number is 1, or one whose trait 442
    // has the value 32. A number mask of 3 therefore needs the second.
    return d->DonneNombre() == 1 || NoyauATrait1072EtTrait442DeValeur32(d);
}

bool RattachementAdmisSansMarquesNiLexie185(SArbre* n, SArbre* o, bool avecMarque4000, bool applique)
{
    if (n == nullptr || !AccepteVerbeSelonSujet(n, o, applique)) return false;
    const uint64_t marques = n->DonneMarques();
    // 0x91000 combines bits 0x80000, 0x10000 and 0x1000, and any one of them refuses the node.
    if ((marques & 0x91000) != 0 || (!avecMarque4000 && (marques & 0x4000) != 0)) return false;
    if (n->BordDroitSatisfaitCode(&EstCategorieArbre469Ou464EnFonction129OuMarque23)) return false;
    if (SArbre* f39 = FilsGauche(n, 39); f39 != nullptr && (f39->DonneMarques() & 0x300000) == 0) return false;
    if (Lexie185AvecSujetEtComplement24Lexie269(n, o, false)) return false;
    if ((marques & 0x800) != 0) {
        if (n->UnFilsGaucheSatisfaitCode(&EstMarque11EtFonctionSujetInterrogatif)) return false;
        // This weighing comes before the coordination test below, so a candidate can be weighed by
        // 70 and still be refused.
        PondereCandidat(70, applique);
    }
    if (EstCategorie(o, 171) && n->EstCoordination()) return !n->UnFilsSatisfait(&NoyauAAutreLectureDeCategorie172);
    return true;
}
