/*
 * Settles the number, and sometimes the gender, of nouns and coordinations, and explains each
 * choice in a remark. Most checks take a frame link, draw from it the node and its parent, test
 * function, lexeme and traits, and then impose the agreement before composing the text. Heavier
 * decisions go to the shared phrase rule services, which report through flags whether they changed
 * anything. Number is held as 1 for singular, 2 for plural and 3 when both are open, and several
 * tests rely on that coding.
 */
#include "engine/diagnostics/NombresPremierParcours.h"

#include <string>

#include "engine/diagnostics/LiensDeCadre.h"
#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/diagnostics/SignaleValeurs.h"
#include "engine/diagnostics/donnees/GenreNombrePremierParcours.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/predicates/NoeudsGenreNombre.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/accord/AccordNoeuds.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/contexte/typContexte.h"

// The operations under their names here: bit 0x400 of the packed category
// field is SArbre::ADeterminant, SArbre::FilsEstMarque is
// SArbre::EstFilsMarque, SArbre::ChercheFilsDroit is
// SArbre::DonneFilsDroitSatisfaisant, SArbre::EstCoordinationDeType4 and 8
// are SArbre::EstCoordinationDeSorte4 and 8, Mot::ATraitSemantiqueDUnSens is
// Mot::ATraitSemantiqueQualifie with no qualifier, Mot::ALectureDeCategorie
// is Mot::ExisteAutreLectureDeCategorie, Mot::EstFormeComposee is
// Mot::FormeLexieContientSeparateur.

namespace {

using outils_noeud::ATrait;
using outils_noeud::AvecNoyau;
using outils_noeud::EstLexie;
using outils_noeud::FilsDroit;
using outils_noeud::FilsGauche;

// The commands of a noun's complement by the values 2275, 2274 and 2291 of
// its traits 2536, 2551 and 2538 call for complement tests that the rules do
// not have yet: until then none holds.
bool ComplementCommande(SArbre* /*nom*/, SArbre* /*complement*/, bool /*strict*/, uint16_t /*valeur*/)
{
    return false;
}

// Gives the searches among right children a plain function to call for the test of a coordination.
bool EstCoordinationNoeud(SArbre* n)
{
    return n->EstCoordination();
}

// «et» or «ou» as written.
bool EstEtOuOu(Mot* m, void*)
{
    if (m == nullptr || m->DonneFormeMinusculeFigee() == nullptr) return false;
    const std::string forme(m->DonneFormeMinusculeFigee());
    return forme == "et" || forme == "ou";
}

// The node that a message designates.
const void* Designe(SArbre* n)
{
    return n->DonneNoeudDesFils();
}

// Joins three failures in one null answer: no link, no node on the link, or a node without a head
// word. Callers need a single test.
SArbre* NoeudAvecNoyau(const typCadreNoeud* lien)
{
    SArbre* n = lien != nullptr ? lien->monNoeud : nullptr;
    return AvecNoyau(n) ? n : nullptr;
}

// Reads the link without testing it, so callers first make sure that NoeudAvecNoyau gave a node.
// The answer is null at the top of the chain.
SArbre* Parent(const typCadreNoeud* lien)
{
    return lien->monPrecedent != nullptr ? lien->monPrecedent->monNoeud : nullptr;
}

// The coordination «tout ou partie»: the first element invariable, the
// last one singular.
void VerifieToutOuPartie(SArbre* n, SArbre* partie)
{
    bool genreChange = false;
    bool nombreChange = false;
    DonneServicesReglesPhrase().RendsSingulierMasculin(n, genreChange, nombreChange);
    // The first remark depends on a real change to the coordination, whereas the singular of
    // «partie» below is explained each time.
    if (genreChange || nombreChange) {
        typContexte contexte;
        ComposeToutOuPartieInvariable(contexte, Designe(n));
        SignaleAvecValeurs(n, kToutOuPartieInvariable, contexte);
    }
    AccordeEnNombre(partie, 1, false);
    typContexte contexte;
    ComposeToutOuPartieSingulier(contexte, Designe(partie));
    SignaleAvecValeurs(partie, kToutOuPartieSingulier, contexte);
}

// A word repeated in a coordination of kind 4: both occurrences plural,
// then of different genders.
void VerifieMotRepete(Coordonnant* k)
{
    AccordeEnNombre(k, 2, false);
    {
        // Closed in its own block so that the remark on gender starts from a fresh context.
        typContexte contexte;
        ComposeOccurrencesAuPluriel(contexte, Designe(k));
        SignaleAvecValeurs(k, kOccurrencesAuPluriel, contexte);
    }
    SArbre* premier = k->DonnePremierCoordonne();
    // The gender step waits for the last element: with two elements, the index must be 1. It also
    // requires the first element to have the gender the coordination has now; if they differ
    // already, nothing is left to do.
    if (k->DonneIndiceCoordonne() != k->DonneNbCoordonnes() - 1 || premier->DonneGenre() != k->DonneGenre()) return;
    // Takes the gender opposite to that of the first element: 1 there gives 2 here, any other
    // value gives 1.
    AccordeEnGenre(k, premier->DonneGenre() == 1 ? 2 : 1, false);
    typContexte contexte;
    ComposeOccurrencesDeGenreDifferent(contexte, Designe(k));
    SignaleAvecValeurs(k, kOccurrencesDeGenreDifferent, contexte);
}

}  // namespace

void ImposeSingulierAvecFils291(SArbre* noeud)
{
    if (!AvecNoyau(noeud)) return;
    // Works without a remark. A number of 3 is also brought down to 1, and only a number that is
    // already singular is left untouched.
    if (noeud->DonneNombre() != 1) AccordeEnNombre(noeud, 1, true);
    SArbre* d = FilsGauche(noeud, fonction::determinant);
    if (AvecNoyau(d) && d->DonneNombre() != 1) AccordeEnNombre(d, 1, true);
}

void VerifieNombreComplementDuNom(SArbre* noeud, SArbre* complement)
{
    if (!AvecNoyau(noeud) || !AvecNoyau(complement)) return;
    ServicesReglesPhrase& services = DonneServicesReglesPhrase();
    if (ComplementCommande(noeud, complement, false, 2275))
        services.VerifieComplementPluriel2275(noeud, complement);
    else if (ComplementCommande(noeud, complement, false, 2274))
        services.VerifieNombreComplementSelonValeur(noeud, complement, 2274, 397);
    else if (ComplementCommande(noeud, complement, false, 2291))
        services.VerifieNombreComplementSelonValeur(noeud, complement, 2291, 397);
}

void VerifieNomPropreSingulier(const typCadreNoeud* lien)
{
    SArbre* n = NoeudAvecNoyau(lien);
    // A determiner, a child of 138, a number already singular or a word whose number cannot vary
    // each end the check. An open number (3) goes on and is made singular.
    if (n == nullptr || n->ADeterminant() || FilsGauche(n, 138) != nullptr || n->DonneNombre() == 1 ||
        !n->EstNombreVariable())
        return;
    AccordeEnNombre(n, 1, false);
    typContexte contexte;
    // The trait only selects the wording and the remark; the singular has been imposed in both
    // cases.
    if (n->DonneNoyau()->ATraitSemantiqueQualifie(1677, 0)) {
        ComposeNomPropreDeLieuAuSingulier(contexte, Designe(n));
        SignaleAvecValeurs(n, kNomPropreDeLieuAuSingulier, contexte);
    } else {
        ComposeNomPropreAuSingulier(contexte, Designe(n));
        SignaleAvecValeurs(n, kNomPropreAuSingulier, contexte);
    }
}

void VerifieExpressionsTout(const typCadreNoeud* lien, bool force)
{
    SArbre* n = NoeudAvecNoyau(lien);
    if (n == nullptr) return;
    const uint16_t f = lien->maFonction;
    SArbre* p = Parent(lien);
    if (f == 91 && n->DonneCategorie() == 407 && p != nullptr) {
        SArbre* premier = nullptr;
        bool marque = false;
        // This construction is exempt from all the tests that follow, not just from the next one.
        if (n->FonctionsFilsGauchesParmi(&premier, &marque, false, 227) &&
            EstCategorieDeClasse(p->DonneCategorie(), 602))
            return;
    }
    // This case does not end the check: after the plural is imposed, the node still goes through
    // the tests for coordinations and for sense.
    if (f == 0 && FilsDroit(n, 109) != nullptr) {
        bool change = false;
        DonneServicesReglesPhrase().RendsPlurielSiVariable(n, change);
        if (change) {
            typContexte contexte;
            ComposeToutToujoursPluriel(contexte);
            SignaleAvecValeurs(n, kToutToujoursPluriel, contexte);
        }
    }
    // A coordination is dealt with entirely in this block, so the test by sense at the end sees
    // simple nodes only.
    if (Coordonnant* k = outils_noeud::CommeCoordination(n)) {
        if (k->EstCoordinationDeSorte8()) {
            SArbre* dernier = k->DonneDernierCoordonne();
            if (AvecNoyau(dernier) && EstLexie268AvecComplement636(dernier)) VerifieToutOuPartie(k, dernier);
            return;
        }
        // Exactly two elements, both with a head word of category 63; a longer series is left
        // alone.
        if (k->EstCoordinationDeSorte4() && k->DonneNbCoordonnes() == 2) {
            SArbre* premier = k->DonnePremierCoordonne();
            SArbre* dernier = k->DonneDernierCoordonne();
            if (AvecNoyau(premier) && AvecNoyau(dernier) && premier->DonneNoyau()->DonneCategorie() == 63 &&
                dernier->DonneNoyau()->DonneCategorie() == 63)
                VerifieMotRepete(k);
        }
        return;
    }
    const bool fonctionDuSens = f == 74 || f == 45 || f == 271 || f == 255;
    // For the four functions named above the number does not matter. Elsewhere the node must be
    // singular and outside 284 and 285: function 74 with number 2 passes, function 284 with number
    // 1 does not. Without force, nothing is called.
    if ((fonctionDuSens || (f != 284 && f != 285 && n->DonneNombre() == 1)) && force)
        DonneServicesReglesPhrase().VerifieInvariableSelonSens(n, f);
}

void VerifiePreposition921(const typCadreNoeud* lien)
{
    SArbre* n = NoeudAvecNoyau(lien);
    if (n == nullptr || lien->monPrecedent == nullptr) return;
    SArbre* p = Parent(lien);
    // The preposition hangs below its complement through function 223, so the parent is what is
    // passed as the complement. A coordination as parent is left out.
    if (lien->maFonction == 223 && p != nullptr && !p->EstCoordination()) VerifiePrepositionComplementPluriel(n, p);
}

void VerifiePrepositionComplementPluriel(SArbre* preposition, SArbre* complement)
{
    if (!AvecNoyau(complement) || !AvecNoyau(preposition)) return;
    SArbre* d = FilsGauche(complement, fonction::determinant);
    if (!AvecNoyau(d)) d = nullptr;
    // An open number is settled as plural without a remark, since the written form already allows
    // it.
    if (complement->DonneNombre() == 3) {
        AccordeEnNombre(complement, 2, false);
        return;
    }
    // Only a singular goes on. A coordination on the right already supplies the several members
    // that the preposition calls for.
    if (complement->DonneNombre() != 1 || complement->DonneFilsDroitSatisfaisant(&EstCoordinationNoeud) != nullptr)
        return;
    // Read before the agreement further down is imposed on the complement, and used only to choose
    // between the two final texts.
    const bool expression = complement->DonneNoyau()->FormeLexieContientSeparateur();
    // A word that cannot vary in number cannot be made plural, so the remark explains the conflict
    // and the node is not changed.
    if (!complement->EstNombreVariable()) {
        if (complement->UnFilsDroitSatisfait(&EstCoordinationNoeud) || EstLexie(complement, 122) || EstLexie(d, 510))
            return;
        typContexte contexte;
        ComposeComplementToujoursSingulier(contexte, Designe(preposition), Designe(complement));
        SignaleAvecValeurs(complement, kComplementToujoursSingulier, contexte);
        return;
    }
    // With a singular determiner the noun is not made plural by itself; the remark goes on the
    // preposition and nothing is corrected. A determiner that is not strictly singular ends the
    // check quietly.
    if (d != nullptr) {
        if (d->DonneNombre() != 1 || EstLexie(d, 510)) return;
        if (ATrait(complement, 1421) && EstLexie(preposition, 921)) return;
        if (complement->UnFilsDroitSatisfait(&EstCoordinationNoeud)) return;
        // A complement followed by «et» or «ou» is the first member of a
        // coordination the analysis left apart («entre le mois et
        // l’année»): the preposition has its plural.
        if (complement->ChercheMotSuivant(&EstEtOuOu, nullptr) != nullptr) return;
        typContexte contexte;
        ComposeComplementDeterminantSingulier(contexte, Designe(preposition), Designe(complement));
        SignaleAvecValeurs(preposition, kComplementDeterminantSingulier, contexte);
        return;
    }
    // Neither a determiner nor an invariable form stands in the way here, so the complement takes
    // the plural that the preposition demands.
    AccordeEnNombre(complement, 2, true);
    typContexte contexte;
    if (expression) {
        ComposeExpressionIntroduiteAuPluriel(contexte, Designe(complement), Designe(preposition));
        SignaleAvecValeurs(complement, kExpressionIntroduiteAuPluriel, contexte);
    } else {
        ComposeMotIntroduitAuPluriel(contexte, Designe(complement), Designe(preposition));
        SignaleAvecValeurs(complement, kMotIntroduitAuPluriel, contexte);
    }
}

void VerifieEtreAgeDeLa(const typCadreNoeud* lien)
{
    SArbre* n = NoeudAvecNoyau(lien);
    if (n == nullptr) return;
    SArbre* p = Parent(lien);
    if (!EstLexie(p, 390)) return;
    SArbre* t = n->DonneIntroducteur();
    if (!EstLexie(t, 145) || !ATrait(n, 1419)) return;
    typContexte contexte;
    ComposeEtreAgeDeLa(contexte, Designe(n), Designe(n));
    // The remark is placed on the introducer, though its text designates the noun.
    SignaleAvecValeurs(t, kEtreAgeDeLa, contexte);
}

void VerifieSingulierTrait1711(const typCadreNoeud* lien)
{
    SArbre* n = NoeudAvecNoyau(lien);
    // Tests the plural bit: 2 and 3 both contain it and go on, while 1 does not and ends the
    // check.
    if (n == nullptr || (n->DonneNombre() & 2) == 0) return;
    Mot* h = n->DonneNoyau();
    typContexte contexte;
    if (h->ATraitSemantique(1711) && h->ExisteAutreLectureDeCategorie(167)) {
        AccordeEnNombre(n, 1, false);
        ComposeSingulierDansCetEmploi(contexte, Designe(n));
        SignaleAvecValeurs(n, kSingulierDansCetEmploi, contexte);
        return;
    }
    // These two lexemes are admitted without trait 1664, and they alone can receive the milder
    // remark below.
    const bool lexie = h->EstLexie(802) || h->EstLexie(913);
    if (!h->ATraitSemantique(1664) && !lexie) return;
    // Kept in a local variable so that the links it supplies still exist during the call to the
    // service.
    const LiensDeCadre liens(lien);
    if (DonneServicesReglesPhrase().ContextePermetPluriel(liens.DonneLien())) {
        // Where the context allows a plural, nothing is imposed. A number of exactly 2 on one of
        // the two lexemes gets a remark; an open 3 stays undecided.
        if (!lexie || n->DonneNombre() != 2) return;
        ComposePlurielPossible(contexte, Designe(n));
        SignaleAvecValeurs(n, kPlurielPossible, contexte);
        return;
    }
    AccordeEnNombre(n, 1, false);
    ComposeSingulierDansCetEmploi(contexte, Designe(n));
    SignaleAvecValeurs(n, kSingulierDansCetEmploi, contexte);
}
