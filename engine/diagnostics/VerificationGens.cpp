/*
 * Checks the words placed before «gens»: their number and gender, then whether «personnes» should
 * replace the noun. VerifieGens walks the left children twice, first to learn whether one of them
 * calls for the feminine, then to bring the qualifiers to that single gender. The advice about
 * «personnes» comes last, because it replaces the head word on which the agreement remarks rest.
 * The walks go through small callbacks that pass the child first and the noun second to the public
 * checks.
 */
#include "engine/diagnostics/VerificationGens.h"

#include "base/bytes/LitteralMacRoman.h"
#include "engine/diagnostics/LectureDeRemplacement.h"
#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/diagnostics/SignaleValeurs.h"
#include "engine/diagnostics/donnees/VerificationGens.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/accord/AccordNoeuds.h"
#include "engine/predicates/accord/SignalementDesaccord.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/typContexte.h"

// The operations under their names here:
// SArbre::UnFilsGaucheSatisfaitAvecFonction is
// SArbre::UnFilsGaucheSatisfaitFonction (the callback gets the node, the
// child and its function); SArbre::GenreEstVariable is
// SArbre::EstGenreVariable; SArbre::FinitSansFilsDroits is
// SArbre::SansFilsDroit; SArbre::DonneValeurNumerale is
// SArbre::DonneValeurNombre.

using namespace outils_noeud;

namespace {

// A cardinal other than known lexeme 1137 whose value is not 1.
bool EstCardinalSansLexie1137EtNombreNon1(SArbre* n)
{
    return AvecNoyau(n) && n->EstCardinal() && !EstLexie(n, lexie::unNombre) && n->DonneValeurNombre() != 1;
}

bool DecideFeminin(SArbre* noeud, SArbre* fils, uint16_t fonction, ValeurArbre /*donnee*/)
{
    return QualifiantEstAvantGens(fils, noeud, fonction);
}

bool AppelleMasculin(SArbre* noeud, SArbre* fils, uint16_t fonction, ValeurArbre /*donnee*/)
{
    return VerifieQualifiantGensMasculin(fils, noeud, fonction);
}

bool AppelleFeminin(SArbre* noeud, SArbre* fils, uint16_t fonction, ValeurArbre /*donnee*/)
{
    return VerifieQualifiantGensFeminin(fils, noeud, fonction);
}

// The advice to write «personnes»: after «quelques» (opening A) or a
// number and the like (opening B); none when nothing before «gens» calls
// for it.
enum class Conseil { kAucun, kQuelques, kNombre };

// The order of the tests settles mixed cases: a child of function 138 cancels the advice whatever
// else is there, and a quantifier wins over a child of function 233. The determiner is examined
// only when none of these is found.
Conseil ConseilPourGens(SArbre* noeud)
{
    if (FilsGauche(noeud, 138) != nullptr) return Conseil::kAucun;
    if (FilsGauche(noeud, fonction::quantifieur) != nullptr) return Conseil::kNombre;
    if (FilsGauche(noeud, 233) != nullptr) return Conseil::kQuelques;
    SArbre* d = FilsGauche(noeud, fonction::determinant);
    if (!AvecNoyau(d)) return Conseil::kAucun;
    if (EstLexie(d, lexie::quelqueDeterminant)) return Conseil::kQuelques;
    // A cardinal worth 3 gives the number advice; one worth 1 does not, unless the determiner has
    // category 71 or 76.
    if (EstCardinalSansLexie1137EtNombreNon1(d) || EstCategorie(d, 71) || EstCategorie(d, 76)) return Conseil::kNombre;
    return Conseil::kAucun;
}

}  // namespace

bool EstFonctionQualifiante(uint16_t fonction, SArbre* qualifiant)
{
    // Function 265 counts only for lexeme 1064; the five listed functions count for any word.
    return Parmi(fonction, {110, 138, 197, 234, 280}) || (fonction == 265 && EstLexie(qualifiant, 1064));
}

bool EstQualifiantAccordable(SArbre* x)
{
    if (!AvecNoyau(x)) return false;
    const uint16_t k = x->DonneCategorie();
    return EstCategorieDeClasse(k, 596) || x->EstOrdinal() || x->EstCardinal() || EstCategorie(x, 51) ||
           EstCategorie(x, 208) || k == 63;
}

// True when this one child is enough to put the qualifiers of «gens» in the feminine. False does
// not mean masculine for this child alone, since another child may still decide for the feminine.
bool QualifiantEstAvantGens(SArbre* x, SArbre* noeud, uint16_t fonction)
{
    if (!AvecNoyau(x) || !AvecNoyau(noeud) || Parmi(fonction, {223, 224, 227})) return false;
    // An adjective must stand right before the noun to decide the gender; cardinals and ordinals
    // may stand further away.
    if (!x->EstImmediatementAvant(noeud) && !x->EstCardinal() && !x->EstOrdinal()) return false;
    // A determiner of category 63 decides only when the noun has no right children.
    if (fonction == fonction::determinant && x->DonneCategorie() == 63 && !noeud->SansFilsDroit(false)) return false;
    if (SArbre* r = FilsDroit(noeud, 85); r != nullptr && r->DonneCategorie() == 405) return false;
    // A qualifier of fixed gender cannot call for the feminine, although
    // VerifieGenreQualifiantGens may still remark on it.
    if (!EstFonctionQualifiante(fonction, x) || !EstQualifiantAccordable(x) || !x->EstGenreVariable()) return false;
    return x->DonneNoyau()->DrapeauxMorpho60Incomplets();
}

void VerifieGenreQualifiantGens(SArbre* x, SArbre* noeud, uint16_t fonction, uint8_t genre)
{
    if (!AvecNoyau(x) || !AvecNoyau(noeud)) return;
    if (!EstFonctionQualifiante(fonction, x) || !EstQualifiantAccordable(x)) return;
    // Number is settled before gender, and only for a qualifier that is not already plural (2). It
    // has its own remark, so one word can receive both.
    if (x->DonneNombre() != 2) {
        bool change = false;
        int32_t categorie = 381;
        if (fonction == fonction::determinant) {
            uint8_t octet = 0;
            bool nomRegle = false;
            DonneServicesReglesPhrase().AccordeNombreDeterminantNom(noeud, x, change, octet, nomRegle);
        } else {
            DonneServicesReglesPhrase().AccordeNombreDesNoeuds(x, noeud, true, change);
            // Determiners keep 381; other qualifiers pass 465 for category 208 and 346 otherwise.
            categorie = EstCategorie(x, 208) ? 465 : 346;
        }
        if (change) SignaleDesaccord(x, noeud, false, 27, 55, categorie);
    }
    // A qualifier of both genders already agrees (a determiner such as
    // «les» is not told to be feminine).
    const uint16_t actuel = x->DonneGenre();
    // With `genre` 2, a qualifier of gender 1 goes on, while 2, 3 and 0 stop here without a
    // remark.
    if (actuel == genre || actuel == 3 || actuel == 0) return;
    typContexte contexte;
    // A word that has both forms is corrected first and then explained.
    if (x->EstGenreVariable()) {
        AccordeEnGenre(x, genre, false);
        if (genre == 2) {
            ComposeQualifiantGensFeminin(contexte, x->DonneNoeudDesFils(), noeud->DonneNoeudDesFils());
            SignaleAvecValeurs(x, kQualifiantGensFeminin, contexte);
        } else {
            ComposeQualifiantGensMasculin(contexte, x->DonneNoeudDesFils(), noeud->DonneNoeudDesFils());
            SignaleAvecValeurs(x, kQualifiantGensMasculin, contexte);
        }
        return;
    }
    // A word of fixed gender is left as written and only explained. With gender 1 the remark
    // receives «masculin» for the word and «féminin» as the opposite gender; otherwise the two are
    // exchanged.
    const bool masculin = actuel == 1;
    ComposeQualifiantGensGenreFixe(contexte, x->DonneNoeudDesFils(), masculin ? "masculin" : "féminin"_mr,
                                   noeud->DonneNoeudDesFils(), masculin ? "féminin"_mr : "masculin");
    SignaleAvecValeurs(x, kQualifiantGensGenreFixe, contexte);
}

bool VerifieQualifiantGensMasculin(SArbre* x, SArbre* noeud, uint16_t fonction)
{
    VerifieGenreQualifiantGens(x, noeud, fonction, 1);
    // The false result tells the walk that this child does not satisfy it, so the following
    // children are visited too. The feminine counterpart relies on the same convention.
    return false;
}

bool VerifieQualifiantGensFeminin(SArbre* x, SArbre* noeud, uint16_t fonction)
{
    VerifieGenreQualifiantGens(x, noeud, fonction, 2);
    return false;
}

void VerifieGens(SArbre* noeud)
{
    if (!AvecNoyau(noeud)) return;
    // The gender is chosen over all the left children before any of them is changed. Deciding
    // child by child would mix genders: an adjective right before «gens» may call for the feminine
    // while a qualifier further left, which does not touch the noun, would be put in the
    // masculine.
    const bool feminin = noeud->UnFilsGaucheSatisfaitFonction(&DecideFeminin, 0);
    noeud->UnFilsGaucheSatisfaitFonction(feminin ? &AppelleFeminin : &AppelleMasculin, 0);
    const Conseil conseil = ConseilPourGens(noeud);
    if (conseil == Conseil::kAucun) return;
    // The advice was computed beforehand, from the children as they stood with «gens». The plural
    // is applied after the replacement so that it reaches the new head word.
    RemplaceNoyauParLexie(noeud, 271, 45);
    AccordeEnNombre(noeud, 2, false);
    typContexte contexte;
    if (conseil == Conseil::kQuelques) {
        ComposeGensAvecQuelques(contexte);
        SignaleAvecValeurs(noeud, kGensAvecQuelques, contexte);
    } else {
        ComposeGensPlutotPersonnes(contexte);
        SignaleAvecValeurs(noeud, kGensPlutotPersonnes, contexte);
    }
}
