/*
 * Applies one numbered condition of an expression to a parent node and its child. The dispatcher
 * picks a helper from the code; the helper corrects the case, gender or number of one of the two
 * nodes, sometimes of its determiner too, and raises a remark on the node concerned. Many case
 * conditions also set indicator 16 on the node they cover, even when its case is left alone.
 * Gender and number are coded 1 and 2, with 3 for a node still open to both. Helpers differ in
 * which node comes first, and that order decides which one is corrected.
 */
#include "engine/diagnostics/ConditionsExpressions.h"

#include "base/bytes/LitteralMacRoman.h"
#include "engine/diagnostics/OutilsModes.h"
#include "engine/diagnostics/PonctuationEtDates.h"
#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/diagnostics/SignaleValeurs.h"
#include "engine/diagnostics/donnees/ConditionsExpressions.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typFils.h"
#include "engine/predicates/NoyauxComposes.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/accord/AccordNoeuds.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/typContexte.h"

// The operations under their names here: Mot::EstEnMinusculeHorsDebut is
// Mot::CommenceParMinusculeEnTete; NoeudAMajusculeSignificative(n, 0) is
// SArbre::AMajusculeSignificative(false); Mot::MetsCasseRequise is
// Mot::MetsMajusculeInitiale; SArbre::MetsIndicateursNoyau is
// SArbre::MetsIndicateurs; Mot::DonneCodeTraitA and Mot::DonneCodeTraitC are
// Mot::DonneGenreCourant and Mot::DonneNombreCourant (the codes of the
// word's state).

using namespace outils_noeud;
using outils_modes::Remarque;

namespace {

constexpr uint64_t kIndicateurCasseDExpression = 16;

// The messages name a node through the node that holds its children, so each text below passes its
// nodes through here.
const void* Designe(SArbre* n)
{
    return n->DonneNoeudDesFils();
}

// Before the final word pass the written form of a reading may be the
// lexicon's lower-case form, the case of the text kept apart (its case code
// and capital bit): a word whose text is not in lower case is not taken for
// one.
bool EnMinuscule(SArbre* n)
{
    const Mot* m = Noyau(n);
    return m != nullptr && m->CommenceParMinusculeEnTete() && !m->AMajusculeInitiale() && m->DonneCasse() < 2;
}

// Not the opposite of EnMinuscule: a node without a head word fails both tests, so neither may be
// replaced by the negation of the other.
bool AvecMajuscule(SArbre* n)
{
    return AvecNoyau(n) && n->AMajusculeSignificative(false);
}

// The case that the word's correction must have.
void DemandeCasse(SArbre* n, bool majuscule)
{
    n->DonneNoyau()->MetsMajusculeInitiale(majuscule);
}

// A determiner without a head word counts as absent, which lets callers read the word of a
// non-null result directly.
SArbre* Determinant(SArbre* n)
{
    SArbre* d = FilsGauche(n, fonction::determinant);
    return AvecNoyau(d) ? d : nullptr;
}

// Indicator 16 set on the node when the scope ends, however it ends.
class MarqueEnSortie {
public:
    explicit MarqueEnSortie(SArbre* n) : monNoeud(n) {}
    ~MarqueEnSortie()
    {
        if (monNoeud != nullptr) monNoeud->MetsIndicateurs(kIndicateurCasseDExpression, true);
    }
    // Copying is barred so that one guard answers for one scope; a copy would set the mark again
    // when it ended.
    MarqueEnSortie(const MarqueEnSortie&) = delete;
    MarqueEnSortie& operator=(const MarqueEnSortie&) = delete;

private:
    SArbre* monNoeud;
};

// The head word ends the node, or every child right of it is passed over,
// marked or of function 294.
bool NoyauTermineLeNoeud(SArbre* n)
{
    // The positions settle the simple case without walking the children. A head ending at 3 in a
    // node ending at 5 goes on to the loop, where one ordinary right child is enough to answer
    // false.
    if (n->DonneFinNoyau() >= n->DonneFin()) return true;
    SArbre* porteur = n->DonneNoeudDesFils();
    const typFils* f = porteur->DonneEntrees();
    for (int i = 0, nb = porteur->DonneNbFils(); i < nb; ++i) {
        if (!f[i].A(typFils::kDroite)) continue;
        if (!f[i].A(typFils::kIgnorable) && !f[i].A(typFils::kMarque) && f[i].maFonction != 294) return false;
    }
    return true;
}

void Marque(SArbre* n)
{
    n->MetsIndicateurs(kIndicateurCasseDExpression, true);
}

// Expects 1 or 2, as any value other than 1 reads as feminine. The accented word needs the Mac
// Roman literal, while the plain one is the same in both encodings.
const char* MotDeGenre(uint8_t g)
{
    return g == 1 ? "masculin" : "féminin"_mr;
}

const char* MotDeNombre(uint8_t n)
{
    return n == 1 ? "singulier" : "pluriel";
}

// The capital asked on the child when it is written in lower case, the
// number of its parent's determiner (or of the sentence-initial parent)
// being `nombre` (codes 1305 and 1307).
void MajusculeSelonNombre(SArbre* parent, SArbre* enfant, uint16_t nombre)
{
    const MarqueEnSortie marque(enfant);
    SArbre* d = Determinant(parent);
    // Either half is enough. With `nombre` 2, a parent opening the sentence in the plural passes
    // even if its determiner lacks trait 1066 or has another number.
    const bool selonNombre = (d != nullptr && NoyauATrait1066EtNombre(d, nombre)) ||
                             (parent->EstEnDebutDePhrase() && parent->DonneNombre() == nombre);
    // Leaving here still marks the child, because the guard above was built before the tests.
    if (!EnMinuscule(enfant) || !selonNombre) return;
    DemandeCasse(enfant, true);
    Remarque(enfant, kMajusculeDansExpression,
             [&](typContexte& c) { ComposeMajusculeDansExpression(c, Designe(enfant)); });
}

// The remark on the usual gender (or number) `valeur` of the parent,
// numbered `numero`, with its advice when the head word does not end the
// parent node.
void SignaleGeneralementAu(SArbre* parent, SArbre* enfant, const char* mot, uint16_t numero)
{
    // The shared values are copied so that only this detection gets the number: 23 masculine, 24
    // feminine, 36 plural, 37 singular.
    ValeursDetection v = kGeneralementAu;
    v.numero = numero;
    typContexte c;
    ComposeGeneralementAu(c, Designe(parent), mot, Designe(enfant));
    // The advice has to be composed between the opening and the closing of the text, as the three
    // calls add to the same context in turn.
    if (!NoyauTermineLeNoeud(parent)) ComposeConseilGeneralementAu(c, mot, Designe(parent));
    ComposeFinGeneralementAu(c);
    SignaleAvecValeurs(parent, v, c);
}

// Codes 2244 and 2245: the child and its determiner take the gender.
void ImposeGenreDansExpression(SArbre* parent, SArbre* enfant, uint8_t genre, uint16_t trait)
{
    // These two traits exempt the whole expression, so neither the child nor its determiner is
    // touched.
    if (trait == 255 || trait == 256) return;
    AccordeEnGenre(enfant, genre, false);
    Remarque(enfant, genre == 1 ? kGenreMasculinDansExpression : kGenreFemininDansExpression, [&](typContexte& c) {
        if (genre == 1)
            ComposeGenreMasculinDansExpression(c, Designe(enfant), Designe(parent));
        else
            ComposeGenreFemininDansExpression(c, Designe(enfant), Designe(parent));
    });
    // The determiner gets a remark of its own, which names the child and not the parent. Without a
    // determiner the work ends with the child.
    SArbre* d = Determinant(enfant);
    if (d == nullptr) return;
    AccordeEnGenre(d, genre, false);
    Remarque(d, genre == 1 ? kDeterminantMasculinDansExpression : kDeterminantFemininDansExpression,
             [&](typContexte& c) {
                 if (genre == 1)
                     ComposeDeterminantMasculinDansExpression(c, Designe(enfant));
                 else
                     ComposeDeterminantFemininDansExpression(c, Designe(enfant));
             });
}

// Codes 2247 and 2248: the parent's usual gender.
void GenreHabituel(SArbre* parent, SArbre* enfant, uint8_t genre)
{
    const uint16_t g = parent->DonneGenre();
    // A parent open to both genders simply takes the usual one, with no remark; a parent already
    // in that gender is left alone.
    if (g == 3) {
        AccordeEnGenre(parent, genre, false);
        return;
    }
    if (g == genre) return;
    const uint16_t code = parent->DonneNoyau()->DonneGenreCourant();
    // The word's own state must agree with the node or be open. For a usual gender of 1 and a node
    // of gender 2, a word code of 2 or 3 leads to remark 23, and a code of 1 stops here. The
    // parent's gender is not changed.
    if (code != g && code != 3) return;
    SignaleGeneralementAu(parent, enfant, MotDeGenre(genre), genre == 1 ? 23 : 24);
}

// Codes 2284 and 2285: the parent's usual number.
void NombreHabituel(SArbre* parent, SArbre* enfant, uint8_t nombre)
{
    const uint16_t n = parent->DonneNombre();
    // Follows the same path as the gender: 3 is settled silently, an equal number passes, and a
    // differing one is only remarked on if the word's state bears it out. A usual number of 2 with
    // node and word at 1 gives remark 36.
    if (n == 3) {
        AccordeEnNombre(parent, nombre, false);
        return;
    }
    if (n == nombre) return;
    const uint16_t code = parent->DonneNoyau()->DonneNombreCourant();
    if (code != n && code != 3) return;
    SignaleGeneralementAu(parent, enfant, MotDeNombre(nombre), nombre == 2 ? 36 : 37);
}

// Codes 2286 to 2290: the number after a preposition, for a parent of the
// node category.
void NombreApresPreposition(SArbre* parent, uint16_t categorie, uint8_t nombre, const char* preposition)
{
    if (parent->DonneCategorie() != categorie) return;
    const uint16_t n = parent->DonneNombre();
    if (n == nombre) return;
    // Under code 2286 the wanted number is 1: a parent at 3 is set to 1 silently, while a parent
    // at 2 is first remarked on and then set to 1.
    if (n == 3) {
        AccordeEnNombre(parent, nombre, false);
        return;
    }
    // The remark is composed while the parent still has its former number; the agreement comes
    // after it.
    Remarque(parent, kNombreAvecPreposition, [&](typContexte& c) {
        ComposeNombreAvecPreposition(c, preposition, Designe(parent), MotDeNombre(nombre));
    });
    AccordeEnNombre(parent, nombre, false);
}

// Code 1321: as 1319 except around an ordinal, without a singular
// determiner of trait 1066, and for the adjective of lexeme 630 in three
// constructions.
void Condition1321(SArbre* parent, SArbre* enfant)
{
    // This return and those of lexeme 630 come before the guard is built, so an exempted parent
    // does not receive indicator 16.
    if (EstExpressionLexie197DevantOrdinal(parent, enfant) || !DeterminantATrait1066Singulier(parent)) return;
    if (EstLexie(parent, 630) && EstCategorie(enfant, 51)) {
        // With an adjective child of category 51, lexeme 630 is exempt if it has a left child of
        // function 138 and category 73, a right child of function 85, or a right child of function
        // 248 that is not a complete statement.
        if (EstCategorie(FilsGauche(parent, 138), 73)) return;
        if (FilsDroit(parent, 85) != nullptr) return;
        SArbre* r = FilsDroit(parent, 248);
        if (r != nullptr && !EstEnonceComplet(r)) return;
    }
    const MarqueEnSortie marque(parent);
    VerifieMajusculeDansExpression(parent, enfant);
}

// Code 1323: the capital of a plural parent.
void Condition1323(SArbre* parent, SArbre* enfant)
{
    // Built before the plural test, so a parent that fails that test is marked too.
    const MarqueEnSortie marque(parent);
    SArbre* d = Determinant(parent);
    const bool pluriel =
        (d != nullptr && NoyauATrait1066EtNombre(d, 2)) || (parent->EstEnDebutDePhrase() && parent->DonneNombre() == 2);
    if (!pluriel) return;
    // This pair carries a single capital, on the parent. Two capitals lower the child, two
    // lower-case words raise the parent, and a capital on the child alone is left as it is.
    if (EstLexie(parent, 756) && EstCategorie(enfant, 51) && ATrait(enfant, 979)) {
        const MarqueEnSortie marqueEnfant(enfant);
        if (AvecMajuscule(parent)) {
            if (!AvecMajuscule(enfant)) return;
            DemandeCasse(enfant, false);
            Remarque(enfant, kMajusculeSuperflue, [&](typContexte& c) {
                ComposeMajusculeSuperflue(c, Designe(parent), Designe(enfant), Designe(parent), Designe(enfant));
            });
        } else if (EnMinuscule(parent) && EnMinuscule(enfant)) {
            DemandeCasse(parent, true);
            Remarque(parent, kUneMajusculeRequise,
                     [&](typContexte& c) { ComposeUneMajusculeRequise(c, Designe(parent), Designe(enfant)); });
        }
        // Stops the general rule below from asking for the parent's capital a second time.
        return;
    }
    if (!EnMinuscule(parent)) return;
    DemandeCasse(parent, true);
    Remarque(parent, kMajusculeAuPluriel,
             [&](typContexte& c) { ComposeMajusculeAuPluriel(c, Designe(parent), Designe(enfant)); });
}

// Codes 1304 and 2605: the capital on the child, named with its parent.
void MajusculeSurEnfant(SArbre* parent, SArbre* enfant)
{
    DemandeCasse(enfant, true);
    Remarque(enfant, kMajusculeAvecParent,
             [&](typContexte& c) { ComposeMajusculeAvecParent(c, Designe(enfant), Designe(parent)); });
}

void MinusculeSur(SArbre* n)
{
    DemandeCasse(n, false);
    Remarque(n, kMinusculeDansExpression, [&](typContexte& c) { ComposeMinusculeDansExpression(c, Designe(n)); });
}

}  // namespace

// Both nodes need a head word, which the helpers rely on when they read it directly. `trait`
// matters only to codes 2244 and 2245, and a code without a case does nothing.
void AppliqueConditionDExpression(SArbre* parent, SArbre* enfant, uint16_t condition, uint16_t trait)
{
    if (!AvecNoyau(parent) || !AvecNoyau(enfant)) return;
    switch (condition) {
        case 112: DonneServicesReglesPhrase().SignalePleonasme(parent, enfant, 2, true, false); return;
        // The mark falls on the child whatever the tests say. The capital needs a singular
        // determiner of trait 1066 on the parent and a child in lower case.
        case 1304: {
            const MarqueEnSortie marque(enfant);
            if (!EstExpressionLexie197DevantOrdinal(parent, enfant) && DeterminantATrait1066Singulier(parent) &&
                EnMinuscule(enfant))
                MajusculeSurEnfant(parent, enfant);
            return;
        }
        case 1305: MajusculeSelonNombre(parent, enfant, 2); return;
        // Unlike its neighbours, this one marks the parent only when the determiner qualifies, and
        // never touches the case.
        case 1306: {
            SArbre* d = Determinant(parent);
            if (d != nullptr && NoyauATrait1066EtNombre(d, 1)) Marque(parent);
            return;
        }
        case 1307: MajusculeSelonNombre(parent, enfant, 1); return;
        // The child follows the parent's case in both directions. If the two already match, or one
        // of them is neither clearly lower case nor capitalised, only the mark is set.
        case 1308: {
            const MarqueEnSortie marque(enfant);
            if (EnMinuscule(enfant) && AvecMajuscule(parent)) {
                DemandeCasse(enfant, true);
                Remarque(enfant, kMajusculeDansExpression,
                         [&](typContexte& c) { ComposeMajusculeDansExpression(c, Designe(enfant)); });
            } else if (AvecMajuscule(enfant) && EnMinuscule(parent)) {
                DemandeCasse(enfant, false);
                Remarque(enfant, kMinusculeSurEnfant,
                         [&](typContexte& c) { ComposeMinusculeSurEnfant(c, Designe(enfant)); });
            }
            return;
        }
        case 1316: {
            const MarqueEnSortie marque(enfant);
            if (AvecMajuscule(enfant)) MinusculeSur(enfant);
            return;
        }
        case 1317: {
            const MarqueEnSortie marque(parent);
            if (AvecMajuscule(parent)) MinusculeSur(parent);
            return;
        }
        case 1318: Marque(enfant); return;
        case 1319: {
            const MarqueEnSortie marque(parent);
            VerifieMajusculeDansExpression(parent, enfant);
            return;
        }
        case 1320: Marque(parent); return;
        case 1321: Condition1321(parent, enfant); return;
        // Only a determiner can justify this capital: a parent opening the sentence without one
        // gets the mark and nothing else, unlike under code 1307.
        case 1322: {
            const MarqueEnSortie marque(parent);
            SArbre* d = Determinant(parent);
            if (EnMinuscule(parent) && d != nullptr && NoyauATrait1066EtNombre(d, 1)) {
                DemandeCasse(parent, true);
                Remarque(parent, kMajusculeDansExpression,
                         [&](typContexte& c) { ComposeMajusculeDansExpression(c, Designe(parent)); });
            }
            return;
        }
        case 1323: Condition1323(parent, enfant); return;
        // Takes the remark of 1304 without its conditions on the determiner or on the ordinal.
        case 2605: {
            const MarqueEnSortie marque(enfant);
            if (EnMinuscule(enfant)) MajusculeSurEnfant(parent, enfant);
            return;
        }
        case 2244:
        case 2245: ImposeGenreDansExpression(parent, enfant, condition == 2244 ? 1 : 2, trait); return;
        case 2247:
        case 2248: GenreHabituel(parent, enfant, condition == 2247 ? 1 : 2); return;
        // The child is passed first because it is the node to change; the parent only serves to
        // name the expression.
        case 2275:
        case 2276: ImposeNombreDansExpression(enfant, parent, condition == 2275 ? 2 : 1); return;
        case 2278:
        case 2279:
        case 2280: {
            // The child copies the parent's number within what the code allows: 2278 passes on the
            // plural alone, 2279 the singular alone, 2280 both. A parent at 3 matches neither
            // line, so the child keeps its number.
            const uint16_t n = parent->DonneNombre();
            if (n == 1 && condition != 2278) ImposeNombreDansExpression(enfant, parent, 1);
            if (n == 2 && condition != 2279) ImposeNombreDansExpression(enfant, parent, 2);
            return;
        }
        case 2284:
        case 2285: NombreHabituel(parent, enfant, condition == 2284 ? 2 : 1); return;
        case 2286: NombreApresPreposition(parent, 390, 1, "à"_mr); return;
        case 2287: NombreApresPreposition(parent, 405, 1, "de"); return;
        case 2289: NombreApresPreposition(parent, 390, 2, "à"_mr); return;
        case 2290: NombreApresPreposition(parent, 391, 2, "à"_mr); return;
        default: return;
    }
}

// The node and its determiner are handled separately: a node already in the right number does not
// prevent its determiner from being corrected. A word whose number cannot vary is left as it is,
// without a remark.
void ImposeNombreDansExpression(SArbre* noeud, SArbre* autre, uint8_t nombre)
{
    if (!AvecNoyau(noeud) || !AvecNoyau(autre)) return;
    if (noeud->DonneNombre() != nombre && noeud->EstNombreVariable()) {
        AccordeEnNombre(noeud, nombre, false);
        Remarque(noeud, nombre == 1 ? kSingulierDansExpressionAvec : kPlurielDansExpressionAvec, [&](typContexte& c) {
            if (nombre == 1)
                ComposeSingulierDansExpressionAvec(c, Designe(noeud), Designe(autre));
            else
                ComposePlurielDansExpressionAvec(c, Designe(noeud), Designe(autre));
        });
    }
    SArbre* d = Determinant(noeud);
    // The determiner is corrected only if its number differs and can vary, so one that already
    // fits raises nothing.
    if (d == nullptr || d->DonneNombre() == nombre || !d->EstNombreVariable()) return;
    AccordeEnNombre(d, nombre, false);
    Remarque(d, nombre == 1 ? kDeterminantSingulierDansExpression : kDeterminantPlurielDansExpression,
             [&](typContexte& c) {
                 if (nombre == 1)
                     ComposeDeterminantSingulierDansExpression(c, Designe(noeud));
                 else
                     ComposeDeterminantPlurielDansExpression(c, Designe(noeud));
             });
}

// Serves callers that hold the pair in the other order: here the second node is the one whose
// number changes.
void ImposeNombreDansExpressionInverse(SArbre* autre, SArbre* noeud, uint8_t nombre)
{
    ImposeNombreDansExpression(noeud, autre, nombre);
}

void VerifieMajusculeDansExpression(SArbre* noeud, SArbre* autre)
{
    // A node not clearly in lower case ends the check, so a word already capitalised gets neither
    // a request nor a detection.
    if (!AvecNoyau(noeud) || !AvecNoyau(autre) || !EnMinuscule(noeud)) return;
    DemandeCasse(noeud, true);
    // The message category depends on the pair: «vendredi» with lexeme 1046 is filed under 180,
    // any other pair under 122.
    const int32_t categorie = EstLexie(noeud, lexie::vendredi) && EstLexie(autre, 1046) ? 180 : 122;
    typContexte c;
    ComposeMajusculeAvecAutre(c, Designe(noeud), Designe(autre));
    SignaleAvecValeurs(noeud, kMajusculeAvecAutre, categorie, c);
}

// A missing determiner gives false, so conditions 1304 and 1321 ask for no capital on a noun
// without one, even at the start of a sentence.
bool DeterminantATrait1066Singulier(SArbre* noeud)
{
    SArbre* d = Determinant(noeud);
    return d != nullptr && NoyauATrait1066EtNombre(d, 1);
}

// The four tests must hold together. A parent of lexeme 197 with its child of category 73 but no
// right child of function 85 is not exempt, and the capital rules of 1304 and 1321 still apply to
// it.
bool EstExpressionLexie197DevantOrdinal(SArbre* parent, SArbre* enfant)
{
    return EstLexie(parent, 197) && EstCategorie(enfant, 73) && SArbre::Precede(enfant, parent) &&
           FilsDroit(parent, 85) != nullptr;
}
