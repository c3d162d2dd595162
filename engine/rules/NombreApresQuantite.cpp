// The rule on function 112 (an adjective or adverb of amount modifying its
// noun) and the number checks of a noun after a word of amount or in an
// interjection.

#include "engine/rules/NombreApresQuantite.h"

#include "engine/diagnostics/SignaleValeurs.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/predicates/NoyauxComposes.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/accord/AccordNoeuds.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/rules/donnees/DeterminantNom.h"
#include "engine/rules/regles/ReglesDeFonctions.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/typContexte.h"

using outils_noeud::ATrait;
using outils_noeud::AvecNoyau;
using outils_noeud::AvecNoyaux;
using outils_noeud::EstCategorie;
using outils_noeud::EstLexie;
using outils_noeud::FilsGauche;

namespace {

// Known lexeme 716 («grand» of «grand-chose») is never settled.
constexpr int kLexieFigee = lexie::grand;

// Has the shape of the callback that AAutreLectureMemeEtendue takes; the second argument is unused
// and is given as null.
bool EstPlusOuMoins(Mot* mot, void* /*argument*/)
{
    return MotEstLexie277Ou234(mot);
}

SArbre* NoeudDuCadre(const typCadreNoeud* c)
{
    return c != nullptr ? c->monNoeud : nullptr;
}

// The noun's number after the quantifying word; `regle` false: the word
// keeps the number it has (a modifier of amount in its neutral form).
void NombreApresQuantifiant(SArbre* n, const typCadreNoeud* lien, bool regle)
{
    SArbre* q = NoeudDuCadre(lien);
    // A null lien gives a null q, so the later read of lien->monPrecedent, which has no test of
    // its own, relies on this guard.
    if (!AvecNoyaux(n, q)) return;
    const bool fige = EstLexie(q, kLexieFigee);
    // Q is left untouched for the frozen lexeme or when the caller passed `regle` false; the
    // checks on the noun go on in both cases.
    auto regleQ = [&](uint8_t nombre) {
        if (!fige && regle) AccordeEnNombre(q, nombre, false);
    };
    // The number is a mask: 1 singular, 2 plural, 3 still open. It is read once, before anything
    // is settled, so the tests below judge the noun as it was found. Without bit 1 there is no
    // singular reading, and only Q has to follow.
    const uint16_t nombre = n->DonneNombre();
    if ((nombre & 1) == 0) {
        regleQ(2);
        return;
    }
    if (NoyauATrait1069HorsSemantique1641Et1668(n)) {
        // With octet 128, or with an open number (3), neither the noun nor Q is settled. Otherwise
        // the noun is singular: Q follows it and a note is raised, but the noun keeps its number.
        if (n->DonneNoyau()->DonneValeurTraitOctet(1069) == 128 || nombre != 1) return;
        regleQ(1);
        typContexte c;
        ComposeEntiteComptable(c, n->DonneNoeudDesFils(), n->DonneNoeudDesFils());
        SignaleAvecValeurs(n, kEntiteComptable, fige ? 369 : 396, c);
        return;
    }
    const int32_t categorie = EstLexie(n, 1128) ? 491 : ATrait(n, 2010) ? 137 : 381;
    regleQ(2);
    const typCadreNoeud* parent = lien->monPrecedent;
    const typCadreNoeud* grandParent = parent != nullptr ? parent->monPrecedent : nullptr;
    // Doubt needs three things at once: another reading of Q, the node two links up being lexeme
    // 1062, and a noun that is exactly singular. An open noun (3) is therefore not in doubt and
    // goes on to be made plural.
    const bool doute = q->AAutreLectureMemeEtendue(&EstPlusOuMoins, nullptr) && grandParent != nullptr &&
                       EstLexie(grandParent->monNoeud, 1062) && nombre == 1;
    if (!doute) AccordeEnNombre(n, 2, false);
    const char* piece = doute ? " Assurez-vous que le singulier est correct dans cet emploi." : "";
    ValeursDetection v = fige ? kImpliquePlurielBeaucoupDe : kImpliquePluriel;
    v.categorie = categorie;
    // `v` is a local copy, so lowering the type and gravity turns only this detection into a
    // question; the shared values stay as they are.
    if (doute) {
        v.type = 12;
        v.gravite = 0;
    }
    typContexte c;
    if (fige)
        ComposeImpliquePlurielBeaucoupDe(c, q->DonneNoeudDesFils(), piece);
    else
        ComposeImpliquePluriel(c, q->DonneNoeudDesFils(), piece);
    SignaleAvecValeurs(n, v, c);
}

}  // namespace

void VerifieNombreNomComptable(SArbre* n, const typCadreNoeud* lien)
{
    NombreApresQuantifiant(n, lien, true);
}

// The dependant is put in its neutral form first, then the governor's number is checked with
// `regle` false. With both plural (2 and 2), the dependant becomes 1 and is reported, and the
// governor's plural does not set it back to 2.
void VerifieAdjectifQuantifiantNeutre(const typCadreNoeud* lien, SArbre* gouverneur, SArbre* dependant,
                                      uint8_t /*passe*/)
{
    if (!AvecNoyaux(gouverneur, dependant)) return;
    if (dependant->DonneNombre() == 2) {
        AccordeEnNombre(dependant, 1, false);
        typContexte c;
        ComposeAdjectifFormeNeutre(c, dependant->DonneNoeudDesFils());
        SignaleAvecValeurs(dependant, kAdjectifFormeNeutre, c);
    }
    // The modifier stays in the neutral form it is told to take.
    NombreApresQuantifiant(gouverneur, lien, false);
}

void VerifieNombreDansInterjection(SArbre* n, SArbre* h)
{
    if (!AvecNoyaux(n, h)) return;
    // This exemption must come before the plural test: a noun with traits 2128 and 1123 beside
    // lexeme 475 would otherwise be made plural.
    if (ATrait(n, 2128) && EstLexie(h, 475)) return;
    const bool pluriel = (ATrait(n, 1123) && EstLexie(h, 475)) || (ATrait(n, 1169) && EstLexie(h, lexie::joyeux));
    const uint16_t nombre = n->DonneNombre();
    if (pluriel) {
        if ((nombre & 1) == 0) return;
        // Only a definite singular is reported. An open noun (3) is settled to the plural without
        // a message, and one with no singular reading has already left.
        if (nombre == 1) {
            typContexte c;
            ComposePlurielDansInterjection(c, n->DonneNoeudDesFils());
            SignaleAvecValeurs(n, kPlurielDansInterjection, c);
        }
        AccordeEnNombre(n, 2, false);
        return;
    }
    if ((nombre & 2) == 0 || !n->EstNombreVariable()) return;
    // Here the open noun (3) is settled silently to the singular, while a definite plural (2) is
    // only questioned and keeps its number.
    if (nombre == 3) {
        AccordeEnNombre(n, 1, false);
    } else if (nombre == 2) {
        typContexte c;
        ComposeSingulierDansInterjection(c, n->DonneNoeudDesFils());
        SignaleAvecValeurs(n, kSingulierDansInterjection, c);
    }
}

// The cases are tried in order and the first that applies wins. The caller must set `categorie`
// beforehand, since several paths leave without writing it.
void ChoisitCategorieDesaccordEpithete(SArbre* n, SArbre* e, const typCadreNoeud* lien, bool genre, bool nombre,
                                       uint16_t& categorie)
{
    if (n == nullptr || e == nullptr) return;
    if (genre && EstLexie(n, lexie::gens)) {
        categorie = 347;
        return;
    }
    const typCadreNoeud* parent = lien != nullptr ? lien->monPrecedent : nullptr;
    SArbre* g = NoeudDuCadre(parent);
    // The last test dereferences `parent`, so it has to stay behind the test on g, which is null
    // whenever `parent` is.
    if (EstLexie(g, 397) && g->FonctionsFilsGauchesParmi(nullptr, nullptr, false, fonction::determinant) &&
        NoyauATrait1066EtNombre(FilsGauche(g, fonction::determinant), 1) &&
        EstLexie(NoeudDuCadre(parent->monPrecedent), lexie::avoir)) {
        categorie = 365;
        return;
    }
    // A coordination ends the choice here even when it is of neither sort, so the epithet's own
    // cases below serve simple nouns only.
    if (n->EstCoordination()) {
        if (n->EstCoordinationDeSorte4())
            categorie = 348;
        else if (n->EstCoordinationDeSorte8())
            categorie = 349;
        return;
    }
    // Trait 2010 counts only when the number disagreed; after a disagreement in gender alone, the
    // same epithet moves on to the later tests.
    if (EstCategorie(e, 66))
        categorie = 366;
    else if (nombre && ATrait(e, 2010))
        categorie = 137;
    else if (EstCategorie(e, 208))
        categorie = 465;
    else if (EstLexie(e, 973))
        categorie = 371;
}
