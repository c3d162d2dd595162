/*
 * Recognises fixed letter formulas on a parse-tree node by the lexeme, category, traits and child
 * functions around it, and raises one or more remarks when the shape fits. The letter-line check
 * first decides whether the node can be such a line, then uses a closing right child to tell a
 * salutation from an address heading, since the two have different conventions. Two checks alter
 * the head word (a capital, a long form) before they raise their remark, so the composing callback
 * receives the node already changed.
 */
#include "engine/diagnostics/FormulesLettres.h"

#include <initializer_list>
#include <string>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/diagnostics/NombresEtUnites.h"
#include "engine/diagnostics/OutilsModes.h"
#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/diagnostics/donnees/FormulesLettres.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/typContexte.h"

// The operations under their names here: Mot::ATrait337A345 is
// Mot::ATrait337A339Ou345; Mot::EstEnMinusculeHorsDebut is
// Mot::CommenceParMinusculeEnTete; Mot::MetsCasseRequise is
// Mot::MetsMajusculeInitiale; bit 0x400 of a node's packed category field is
// SArbre::ADeterminant.

using namespace outils_noeud;
using outils_modes::Remarque;

namespace {

// The surname of the example salutation.
constexpr const char* kNomExemple = "Durand";

// The list is handed on as pointer and count; its array lives until the call ends, so it must not
// be kept. The comma flag lets a caller pass over commas instead of listing their function.
bool TousFilsParmi(SArbre* n, bool droits, bool sauteVirgules, std::initializer_list<int32_t> fonctions)
{
    const int32_t* codes = fonctions.begin();
    const int nombre = static_cast<int>(fonctions.size());
    return droits ? n->FonctionsFilsDroitsParmiV(false, nullptr, nullptr, sauteVirgules, nombre, codes)
                  : n->FonctionsFilsGauchesParmiV(false, nullptr, nullptr, sauteVirgules, nombre, codes);
}

}  // namespace

bool NoyauTrait1177OuTitreAvecNom(SArbre* noeud)
{
    if (!AvecNoyau(noeud) || noeud->ADeterminant()) return false;
    if (ATrait(noeud, 1177) && (ATrait(noeud, 1127) || ATrait(noeud, 1247))) return true;
    return (ATrait(noeud, 1206) || ATrait(noeud, 1207)) && FilsDroit(noeud, 193) != nullptr;
}

void VerifieLigneDeLettre(SArbre* n, uint16_t fonction)
{
    if (!AvecNoyau(n) || fonction != 0 || !n->EstEnDebutDePhrase()) return;
    SArbre* t = FilsGauche(n, 138);
    SArbre* z = FilsDroit(n, 193);
    // Two ways in: category 293 without a child 176 is accepted as it stands; otherwise the node
    // must be a title with a name on its right (193) and at most «cher» on its left. By the first
    // way z may be null and t may be another word, so both are tested again below.
    if (!(n->DonneCategorie() == 293 && Fils(n, 176) == nullptr)) {
        if (!NoyauTrait1177OuTitreAvecNom(n) || z == nullptr || !TousFilsParmi(n, false, true, {138})) return;
        if (t != nullptr && !EstLexie(t, lexie::cher)) return;
    }
    if (!TousFilsParmi(n, true, false, {193, 194, 39, 294})) return;
    SArbre* v = FilsDroit(n, 294);
    // A right child 294 that also ends the sentence makes the line a salutation; without it the
    // line is treated as a heading.
    const bool appel = v != nullptr && v->EstEnFinDePhrase();
    // Does not return: the same line can also get the abbreviation and name remarks below.
    if (appel && z != nullptr && t == nullptr) {
        typContexte contexte;
        ComposeVirguleApresAppel(contexte);
        const ValeursDetection& k = kVirguleApresAppel;
        DonneServicesReglesPhrase().SignaleSurVirgulesExtremes(n, false, true, k.type, k.gravite, k.numero, &contexte,
                                                               k.categorie, k.extra);
    }
    if (NoyauEstAbreviation(n)) {
        if (appel)
            Remarque(n, kTitreAbregeDansLAppel, [&](typContexte& c) { ComposeTitreAbregeDansLAppel(c, n); });
        else
            Remarque(n, kTitreAbregeDansLaVedette, [&](typContexte& c) { ComposeTitreAbregeDansLaVedette(c, n); });
    }
    // Needed again here, because a title accepted through trait 1206 or 1207, or a node of
    // category 293, may lack trait 1177 or a name.
    if (!ATrait(n, 1177) || !AvecNoyau(z)) return;
    if (appel) {
        const bool qualifie = AvecNoyau(t);
        if (qualifie) Remarque(t, kQualificatifDeLAppel, [&](typContexte& c) { ComposeQualificatifDeLAppel(c, t); });
        // With a qualifier the examples are «Cher Monsieur» and «Cher Monsieur Durand», and both
        // the qualifier and the name get a remark; without one they are «Monsieur» and «Monsieur
        // Durand», and a note on the heading is added.
        const std::string m1 = qualifie ? "Cher Monsieur" : "Monsieur";
        const std::string m2 = m1 + " " + kNomExemple;
        Remarque(z, kNomDansLAppel, [&](typContexte& c) {
            ComposeNomDansLAppel(c, m1.c_str(), m2.c_str());
            if (!qualifie) ComposeNoteNomDansLaVedette(c);
        });
        return;
    }
    Mot* tete = n->DonneNoyau();
    if (tete->CommenceParMinusculeEnTete() && FilsGauche(n, 231) == nullptr) {
        tete->MetsMajusculeInitiale(true);
        Remarque(n, kMajusculeDansLaVedette, [&](typContexte& c) { ComposeMajusculeDansLaVedette(c, n); });
    }
}

void VerifieAbreviationDansLeTexte(SArbre* n)
{
    if (!NoyauEstAbreviation(n) || !ATrait(n, 1370) || !n->ADeterminant()) return;
    // A right child 193, the place of the name after a title, or a child 40 keeps the abbreviation
    // as written.
    if (FilsDroit(n, 40) != nullptr || FilsDroit(n, 193) != nullptr) return;
    Mot* longue = CreeLectureFormeLongue(n->DonneNoyau());
    if (longue == nullptr) return;
    n->MetsNoyau(longue);
    Remarque(n, kAbreviationDansLeTexte, [&](typContexte& c) { ComposeAbreviationDansLeTexte(c, n); });
}

void VerifieAQuiDeDroit(SArbre* n, uint16_t fonction)
{
    if (!EstLexie(n, 1020) || fonction != 0 || n->DonneCategorie() != 391) return;
    const int32_t codes[] = {224};
    if (!n->FonctionsFilsParmiV(false, nullptr, nullptr, true, 1, codes)) return;
    Remarque(n, kAQuiDeDroit, [](typContexte& c) { ComposeAQuiDeDroit(c); });
}

// The adjective's place is only tested for being filled: a left child 138 of the object is enough,
// whatever its lexeme.
void VerifieFormuleGrandPlaisir(SArbre* n)
{
    if (!EstLexie(n, lexie::faire)) return;
    SArbre* s = FilsGauche(n, fonction::sujet);
    SArbre* o = Fils(n, fonction::objetDirect);
    if (s == nullptr || !NoyauEstLexie200MasculinSingulier(s) || !EstLexie(o, 957) || Fils(n, 77) == nullptr) return;
    SArbre* d = FilsGauche(o, fonction::determinant);
    if (d == nullptr || !EstDeterminantATrait1064Singulier(d) || !DeCategorie(FilsDroit(o, 87), {424})) return;
    if (FilsGauche(o, 138) == nullptr) return;
    Remarque(n, kFormuleGrandPlaisir, [](typContexte& c) { ComposeFormuleGrandPlaisir(c); });
}

void VerifieFormuleDeSentiment(SArbre* n)
{
    // The choice of noun doubles as the guard: f stays null for other heads, and otherwise is the
    // text quoted in the explanation.
    const char* f = EstLexie(n, lexie::expression)  ? "\vGl’expression de\vg"_mr
                    : EstLexie(n, lexie::assurance) ? "\vGl’assurance de\vg"_mr
                                                    : nullptr;
    if (f == nullptr) return;
    SArbre* r = FilsDroit(n, 85);
    if (!DeCategorie(r, {407}) || !ATrait(r, 1126) || !ATrait(r, 1115)) return;
    SArbre* e = FilsGauche(r, fonction::determinant);
    // The trait test comes first because it also stops a missing determiner before its number is
    // read; only a plural one (2) goes on. The remark is placed on the complement, not on the head
    // noun.
    if (!ATrait(e, 1072) || e->DonneNombre() != 2) return;
    Remarque(r, kFormuleDeSentiment, [&](typContexte& c) { ComposeFormuleDeSentiment(c, f, f); });
}
