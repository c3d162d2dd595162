/*
 * Turns one link of the parse tree into a French phrase on the role of a word in its group,
 * appended piece by piece to the context. The builders test categories, lexemes, traits, children
 * and word order, then mix fixed literals with Designe calls that name a node under a numeric form
 * code. Pieces are joined as they stand, so the spaces at the ends of literals matter and call
 * order is sentence order. Tests run from the particular to the general, and the first match wins.
 * The context is used without a null test, so callers must supply one.
 */
#include "engine/diagnostics/ConstructeursDescriptionsGroupes.h"

#include "base/bytes/LitteralMacRoman.h"
#include "engine/diagnostics/OutilsDescriptions.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

// The operations of the node under their names here:
// SArbre::FinitSansFilsDroits is SArbre::SansFilsDroit,
// EstCardinalPlurielDeValeurAutreQueUn is SArbre::EstCardinalPluriel,
// NoeudSansMarques18F00000 is SansMarques18F00000; Mot::EstPrecedeDeTiret
// is Mot::AEtatBit0, Mot::CommenceParMajuscule is
// Mot::FormeCommenceParMajuscule.

using namespace outils_descriptions;
using namespace outils_noeud;

namespace {

// The node an epithet or an apposition qualifies: the search is not given
// yet, so none (the builders then take their text without it).
SArbre* NoeudQualifie(const typLien* /*lien*/)
{
    return nullptr;
}

// The degree a comparison word gives, by its head word's traits.
const char* Degre(SArbre* n)
{
    // The order settles words with several traits: one with both 1056 and 1033 is «supérieur». The
    // last return keeps the sentence whole when no trait matches, since callers have already
    // written «un degré» before it.
    if (ATrait(n, 1056)) return "supérieur"_mr;
    if (ATrait(n, 1033)) return "inférieur"_mr;
    if (ATrait(n, 1024)) return "d’égalité"_mr;
    return "relatif";
}

// Completes sentences that stop at «implique généralement une», so both results must be feminine
// nouns without an article.
const char* ConsequenceOuCause(SArbre* n)
{
    return ATrait(n, 1032) ? "conséquence"_mr : "cause";
}

// "modifie " + [G, form 17].
void Modifie(const typLien* lien, typContexteFonction* c)
{
    c->AjouteTexte("modifie ");
    Designe(c, G(lien), 17);
}

// A punctuation word that asks for a confirmation: category 180 with the
// trait 1233.
bool EstPonctuation1233(Mot* mot, void* /*argument*/)
{
    // The unused second parameter gives the function the shape that ChercheMotSuivant is passed in
    // DecrisMotPhrase.
    return mot != nullptr && mot->EstCategorie(180, false) && mot->ATrait(1233);
}

}  // namespace

bool EstJourDuMois(SArbre* g, const typLien* lien)
{
    // Both pointers are tested here because the lines below read the link directly; a governor
    // that is no date noun is refused whatever the function.
    if (g == nullptr || lien == nullptr || !ATraitSemantique(g, 1711)) return false;
    if (lien->maFonction == fonction::determinant) return true;
    SArbre* d = FilsGauche(g, fonction::determinant);
    // A quantifier needs a determiner beside it: with function 197 and no left determiner the
    // result is false, and the number is then described as a quantity.
    if (lien->maFonction != fonction::quantifieur || d == nullptr) return false;
    if (ATrait(d, 1066) || EstLexie(d, 510)) return true;
    // Trait 1068 alone is not enough. A determiner with 1068 and number 1 gives true, the same one
    // with number 2 gives false, whereas trait 1066 or lexeme 510 is accepted in either number.
    return ATrait(d, 1068) && d->DonneNombre() == 1;
}

void DecrisDeterminant(const typLien* lien, typContexteFonction* c, uint16_t /*fonction*/)
{
    SArbre* n = N(lien);
    SArbre* g = G(lien);
    // Numerals are settled first, because the same function can give a date or a quantity, and the
    // generic «détermine» at the end would lose both meanings.
    if (EstCategorie(n, 69) || EstCategorie(n, 71)) {
        if (EstJourDuMois(g, lien)) {
            c->AjouteTexte("indique le jour du mois");
        } else {
            c->AjouteTexte("détermine et quantifie "_mr);
            Designe(c, g, 17);
        }
        return;
    }
    // A word of category 55 without trait 992 or 994 drops through to the plain sentence at the
    // end.
    if (EstCategorie(n, 55) && (ATrait(n, 992) || ATrait(n, 994))) {
        c->AjouteTexte("détermine "_mr);
        Designe(c, g, 17);
        // Trait 994 takes precedence: a word with both 992 and 994 is described by its consequence
        // or cause, not by a degree.
        if (ATrait(n, 994)) {
            c->AjouteTexte(" et implique généralement une "_mr).AjouteTexte(ConsequenceOuCause(n));
        } else {
            c->AjouteTexte(" et lui confère un degré "_mr).AjouteTexte(Degre(n));
            c->AjouteTexte(" dans la comparaison");
        }
        return;
    }
    // The text already says what is determined, so no node is named after it.
    if (Categorie(g) == 287 && Verbal(g)) {
        c->AjouteTexte("détermine l’adverbe comparatif"_mr);
        return;
    }
    c->AjouteTexte("détermine "_mr);
    Designe(c, g, 17);
}

void DecrisQuantifieur(const typLien* lien, typContexteFonction* c, uint16_t /*fonction*/)
{
    // The same test serves DecrisDeterminant, so the number of a date gets the same text whether
    // it was attached as determiner or as quantifier.
    if (EstJourDuMois(G(lien), lien)) {
        c->AjouteTexte("indique le jour du mois");
    } else {
        c->AjouteTexte("quantifie ");
        Designe(c, G(lien), 17);
    }
}

void DecrisDeterminantPartitif(const typLien* lien, typContexteFonction* c, uint16_t /*fonction*/)
{
    SArbre* g = G(lien);
    // A governor of gender 2 is presented as one half of the partitive, with the node as the other
    // half. In the other cases the sentence moves on to the node that GG gives, and the last text
    // keeps the description from being empty when there is none.
    if (g != nullptr && g->DonneGenre() == 2) {
        c->AjouteTexte("forme avec ");
        Designe(c, g, 1);
        c->AjouteTexte(" un déterminant partitif"_mr);
    } else if (SArbre* gg = GG(lien)) {
        c->AjouteTexte("détermine "_mr);
        Designe(c, gg, 17);
    } else {
        c->AjouteTexte("constitue un des éléments du segment analysé"_mr);
    }
}

void DecrisDeterminantOuIntroducteur(const typLien* lien, typContexteFonction* c, uint16_t /*fonction*/)
{
    // The verb changes with the target: «détermine» goes with the node from GG, «introduit» with
    // the governor when GG gives none.
    if (SArbre* gg = GG(lien)) {
        c->AjouteTexte("détermine "_mr);
        Designe(c, gg, 17);
    } else {
        c->AjouteTexte("introduit ");
        Designe(c, G(lien), 17);
    }
}

void DecrisMontant(const typLien* lien, typContexteFonction* c, uint16_t /*fonction*/)
{
    if (ATraitSemantique(N(lien), 1703)) {
        c->AjouteTexte("modifie ");
        Designe(c, G(lien), 12);
    } else {
        c->AjouteTexte("indique le montant d’argent"_mr);
    }
}

void DecrisArrondissement(const typLien* lien, typContexteFonction* c, uint16_t /*fonction*/)
{
    // The trait is read on the governor, not on the word described.
    c->AjouteTexte(ATrait(G(lien), 1211) ? "indique l’arrondissement"_mr : "mis en apposition pour indiquer le rang");
}

void DecrisModifieur(const typLien* lien, typContexteFonction* c, uint16_t fonction)
{
    SArbre* n = N(lien);
    SArbre* g = G(lien);
    // A case that returns has written its whole text; a case that breaks leaves the description to
    // the common «modifie» sentence after the switch. Adding text before a break would therefore
    // put two sentences end to end.
    switch (fonction) {
        case 290:
            if (Categorie(n) == 36) {
                // Within category 36 this lexeme alone states equality; the other words are said
                // to imply a comparison, without naming its degree.
                if (EstLexie(n, lexie::aussi)) {
                    c->AjouteTexte("confère à "_mr);
                    Designe(c, g, 6);
                    c->AjouteTexte(" un degré d’égalité dans la comparaison"_mr);
                } else {
                    c->AjouteTexte("modifie ");
                    Designe(c, g, 6);
                    c->AjouteTexte(" et implique une comparaison");
                }
                return;
            }
            if (Categorie(n) == 37) {
                Modifie(lien, c);
                c->AjouteTexte(" et implique généralement une conséquence"_mr);
                return;
            }
            break;
        case 38:
            // The lexeme is not enough: without an amount among the governor's children the word
            // goes on to the next test, and may end as an ordinary modifier.
            if ((EstLexie(n, 1135) || EstLexie(n, 732)) && Fils(g, fonction::montant) != nullptr) {
                c->AjouteTexte("indique si la taxe est incluse ou non dans le montant");
                return;
            }
            if (EstCategorie(n, 35) && ATrait(n, 1016)) {
                c->AjouteTexte("marque l’approximation"_mr);
                return;
            }
            break;
        case 33:
            // The child 223 and the governor are named side by side as one expression, hence the
            // lone space between them. This case returns in both outcomes, so without such a child
            // nothing is written and the common sentence is not used.
            if (SArbre* i = FilsGauche(g, 223)) {
                c->AjouteTexte("modifie ");
                Designe(c, i, 1);
                c->AjouteTexte(" ");
                Designe(c, g, 1);
            }
            return;
        case 16:
            // A null governor and one without introducer are treated alike: both fall back to the
            // common sentence.
            if (SArbre* i = g != nullptr ? g->DonneIntroducteur() : nullptr) {
                c->AjouteTexte("modifie ");
                Designe(c, i, 12);
                return;
            }
            break;
        default: break;
    }
    Modifie(lien, c);
}

void DecrisDegre(const typLien* lien, typContexteFonction* c, uint16_t fonction)
{
    SArbre* n = N(lien);
    SArbre* g = G(lien);
    // The form code for the governor in the degree sentences: 6 under code 18, 4 under the others.
    // Some branches below pass their own form instead.
    const uint8_t k = fonction == 18 ? 6 : 4;
    // Code 17 is settled before the category is looked at, since its text on proportion holds for
    // any word.
    if (fonction == 17) {
        c->AjouteTexte("indique que ");
        Designe(c, g, 6);
        c->AjouteTexte(" est en rapport proportionnel ou inversement proportionnel avec le reste de l’énoncé"_mr);
        return;
    }
    // Under code 60 the comparison word may bear on the verb as a whole. Besides «aussi», this
    // takes all the conditions together: a word of category 36 with trait 1056 and a left child 23
    // that comes after its governor fails Precede, and reads «confère à … un degré supérieur dans
    // la comparaison».
    if (fonction == 60 &&
        (EstLexie(n, lexie::aussi) || (Categorie(n) == 36 && ATrait(n, 1056) && FilsGauche(n, 23) != nullptr &&
                                       Verbal(g) && Precede(n, g) && Modes(g) != 16))) {
        c->AjouteTexte("complément adverbial de "_mr);
        Designe(c, g, 6);
        return;
    }
    if (Categorie(n) == 36) {
        c->AjouteTexte("confère à "_mr);
        Designe(c, g, k);
        c->AjouteTexte(" un degré "_mr).AjouteTexte(Degre(n)).AjouteTexte(" dans la comparaison");
    } else if (Categorie(n) == 37) {
        // Code 216 fixes the meaning as equality for category 37; under the other codes the trait
        // 1032 chooses between consequence and cause.
        if (fonction == 216) {
            c->AjouteTexte("confère à "_mr);
            Designe(c, g, 4);
            c->AjouteTexte(" un degré d’égalité dans la comparaison"_mr);
        } else {
            c->AjouteTexte("modifie ");
            Designe(c, g, k);
            c->AjouteTexte(" et implique généralement une "_mr).AjouteTexte(ConsequenceOuCause(n));
        }
    } else {
        // Words of other categories carry no degree, so they get the adverbial text, with form 6
        // even where k is 4.
        c->AjouteTexte("complément adverbial de "_mr);
        Designe(c, g, 6);
    }
}

void DecrisEpithete(const typLien* lien, typContexteFonction* c, uint16_t /*fonction*/)
{
    SArbre* n = N(lien);
    SArbre* g = G(lien);
    // Position matters: the word must follow a proper noun (category 68). The same word placed
    // before it goes on to the later tests and usually ends as an epithet.
    if (ATrait(n, 996) && Precede(g, n) && EstCategorie(g, 68)) {
        c->AjouteTexte("indique la direction");
    } else if (ATrait(n, 2151) || ATrait(n, 1417)) {
        c->AjouteTexte("termine le nom de la raison sociale");
    } else if (Categorie(n) == 112) {
        c->AjouteTexte("marque une insistance sur ");
        Designe(c, g, 6);
    } else {
        c->AjouteTexte("épithète "_mr);
        Designe(c, g, 81);
    }
}

void DecrisEpitheteDetachee(const typLien* lien, typContexteFonction* c, uint16_t /*fonction*/)
{
    c->AjouteTexte("épithète détachée"_mr);
    if (SArbre* q = NoeudQualifie(lien)) {
        c->AjouteTexte(" modifiant ");
        Designe(c, q, 15);
    }
}

void DecrisRencherissement(const typLien* lien, typContexteFonction* c, uint16_t /*fonction*/)
{
    // An adjective as governor (category 51) is said to be reinforced; any other governor is said
    // to be qualified.
    c->AjouteTexte(EstCategorie(G(lien), 51) ? "renchérit sur l'adjectif qui précède"_mr
                                             : "apporte une précision en qualifiant le terme qui précède"_mr);
}

void DecrisApposition(const typLien* lien, typContexteFonction* c, uint16_t fonction)
{
    SArbre* q = fonction != 122 ? NoeudQualifie(lien) : nullptr;
    if (q != nullptr && !q->EstVerbe()) {
        c->AjouteTexte("s’appose indirectement"_mr);
        if (Categorie(N(lien)) != 224) c->AjouteTexte(" (c’est-à-dire avec des virgules)"_mr);
        c->AjouteTexte(" à "_mr);
        Designe(c, q, 6);
    } else {
        c->AjouteTexte("mis en apposition");
    }
}

void DecrisAppose(const typLien* lien, typContexteFonction* c, uint16_t /*fonction*/)
{
    SArbre* n = N(lien);
    SArbre* g = G(lien);
    if (n == nullptr || g == nullptr) return;
    // Numerals are settled entirely in this block, which returns, so the noun tests below do not
    // see them.
    if (n->EstCardinalPluriel()) {
        // A number set beside a date noun (trait 1711) is its year. EstJourDuMois reads the same
        // trait for the day, and the link function tells the two apart.
        if (EstCategorie(g, 45) && ATraitSemantique(g, 1711)) {
            c->AjouteTexte("indique l’année de la date"_mr);
        } else if (EstCategorie(g, 109)) {
            c->AjouteTexte("apposé "_mr);
            Designe(c, g, 44);
        } else {
            c->AjouteTexte("mis en apposition");
        }
        return;
    }
    const Mot* w = Noyau(n);
    if ((EstCategorie(n, 68) || (EstCategorie(n, 45) && w->FormeCommenceParMajuscule())) && EstCategorie(g, 45)) {
        // A child 189 on the governor marks it as a street word. DecrisNoyauDePhrase uses the same
        // child to call that word the generic name, so the two texts answer each other.
        c->AjouteTexte(Fils(g, 189) != nullptr ? "nom spécifique de la voie de circulation"_mr : "mis en apposition");
    } else if (Verbal(g) && EstCategorie(n, 121)) {
        c->AjouteTexte("s’appose à la proposition qui précède"_mr);
    } else {
        c->AjouteTexte("s’appose "_mr);
        Designe(c, g, 44);
    }
}

void DecrisApposeDont(const typLien* lien, typContexteFonction* c, uint16_t /*fonction*/)
{
    SArbre* n = N(lien);
    SArbre* e = Fils(n, 19);
    // The particle under function 19 sets the claim: 175 a stronger element, 152 or 173 an
    // explanation, otherwise a particular element. These are the groupings of
    // DecrisElementExplicatif. Every variant ends with the bracket that « (dont » opens further
    // down, and a new variant must do so too.
    const char* fin = EstCategorie(e, 175)                           ? " constitue un élément encore plus fort)"_mr
                      : EstCategorie(e, 152) || EstCategorie(e, 173) ? " constitue une explication)"
                                                                     : " constitue un élément particulier)"_mr;
    c->AjouteTexte("s’appose "_mr);
    Designe(c, G(lien), 49);
    c->AjouteTexte(" (dont ");
    Designe(c, n, 1);
    c->AjouteTexte(fin);
}

void DecrisAppositionDistributive(const typLien* lien, typContexteFonction* c, uint16_t /*fonction*/)
{
    SArbre* g = G(lien);
    // The governor is named when its category belongs to class 633; otherwise the text speaks of
    // the set mentioned before without naming a node.
    if (g != nullptr && EstCategorieDeClasse(g->DonneCategorie(), 633)) {
        c->AjouteTexte("s’appose "_mr);
        Designe(c, g, 49);
        c->AjouteTexte(" (pour en décrire chaque élément particulier)"_mr);
    } else {
        c->AjouteTexte("décrit chaque élément de l’ensemble mentionné précédemment"_mr);
    }
}

void DecrisIntroducteur(const typLien* lien, typContexteFonction* c, uint16_t fonction)
{
    SArbre* n = N(lien);
    SArbre* g = G(lien);
    if (n == nullptr || g == nullptr) return;
    // The clause text comes before the word order test, so a verb is described this way even when
    // its introducer follows it.
    if (g->EstVerbe()) {
        c->AjouteTexte("introduit la proposition dont ");
        Designe(c, g, 6);
        c->AjouteTexte(" est le noyau");
        return;
    }
    if (EstCategorieArbre370PronomRelatif145(g)) {
        c->AjouteTexte("introduit ");
        Designe(c, g, 1);
        return;
    }
    // A word that comes after its governor cannot be said to introduce it, so it is described as a
    // modifier; everything below may count on the introducer coming first.
    if (!Precede(n, g)) {
        c->AjouteTexte("modifie ");
        Designe(c, g, 6);
        return;
    }
    // Tells whether the governor stands alone beside its introducer. A noun without other children
    // gives «introduit le nom …», while one with a right child gives «introduit le groupe nominal
    // dont … est le noyau». The three codes listed are the ones that allow the short form.
    const bool seul = (fonction == 223 || fonction == 224 || fonction == 227) &&
                      g->FonctionsFilsGauchesParmi(nullptr, nullptr, true, fonction, 229) && g->SansFilsDroit(true);
    // This precedes the switch because an introducer that also determines gets one sentence,
    // whatever the governor's category.
    if (Noyau(n) != nullptr && Noyau(n)->AEtatBit0()) {
        c->AjouteTexte("introduit et détermine "_mr);
        Designe(c, g, 6);
        return;
    }
    const Mot* w = Noyau(g);
    const uint16_t categorie = w != nullptr ? w->DonneCategorie() : 0;
    const char* groupe = nullptr;
    const char* mot = nullptr;
    switch (categorie) {
        case 68:
            c->AjouteTexte("introduit le nom propre ");
            Designe(c, g, 6);
            return;
        case 45:
            mot = "le nom ";
            groupe = "le groupe nominal dont ";
            break;
        case 51:
            mot = "l’adjectif "_mr;
            groupe = "le groupe adjectival dont ";
            break;
        case 35:
            // Here the category of the node is compared, not that of its head word: the head is an
            // adverb, but the node as a whole is a verbless clause, which is not called a group.
            if (g->DonneCategorie() == 377) {
                c->AjouteTexte("introduit la proposition averbale");
                return;
            }
            mot = "l’adverbe "_mr;
            groupe = "le groupe adverbial dont ";
            break;
        default: groupe = "le groupe dont "; break;
    }
    c->AjouteTexte("introduit ");
    if (seul) {
        c->AjouteTexte(mot);
        Designe(c, g, 6);
    } else {
        c->AjouteTexte(groupe);
        Designe(c, g, 6);
        c->AjouteTexte(" est le noyau");
    }
}

void DecrisCorrelative(const typLien* lien, typContexteFonction* c, uint16_t /*fonction*/)
{
    c->AjouteTexte("introduit la proposition corrélative "_mr);
    // The optional word carries its own trailing space, so «dont» follows correctly with or
    // without it.
    if (Categorie(N(lien)) == 36) c->AjouteTexte("comparative ");
    c->AjouteTexte("dont ");
    Designe(c, G(lien), 6);
    c->AjouteTexte(" est le noyau");
}

void DecrisCorrelatifComparatif(const typLien* lien, typContexteFonction* c, uint16_t /*fonction*/)
{
    c->AjouteTexte("introduit l’élément corrélatif comparatif "_mr);
    // Word order decides which node is named. When the governor comes first it is the one that
    // calls for the correlative; otherwise the node itself completes the opening text, which is
    // why that text ends with a space.
    if (Precede(G(lien), N(lien))) {
        c->AjouteTexte("appelé par "_mr);
        Designe(c, G(lien), 4);
    } else {
        Designe(c, N(lien), 1);
    }
}

void DecrisPointDeComparaison(const typLien* lien, typContexteFonction* c, uint16_t /*fonction*/)
{
    const uint16_t categorie = Categorie(N(lien));
    SArbre* g = G(lien);
    // Category 518 is a correlative whatever the governor's marks; 469 is one only while the
    // governor lacks the mark 0x20000. With that mark, a node of category 469 becomes the point of
    // reference.
    c->AjouteTexte((categorie == 469 && !AMarque(g, 0x20000)) || categorie == 518
                       ? "corrélative appelée par "_mr
                       : "point de référence de la comparaison appelée par "_mr);
    Designe(c, g, 4);
}

void DecrisPartieDeLocution(const typLien* lien, typContexteFonction* c, uint16_t /*fonction*/)
{
    SArbre* n = N(lien);
    SArbre* g = G(lien);
    if (g == nullptr) return;
    // Tested on the node's own category, before the head word is used to find the kind of
    // locution.
    if (g->DonneCategorie() == 153) {
        c->AjouteTexte("complément adverbial de "_mr);
        Designe(c, g, 6);
        return;
    }
    c->AjouteTexte("complète la locution "_mr);
    const Mot* w = Noyau(g);
    const uint16_t cw = w != nullptr ? w->DonneCategorie() : 0;
    // The chain picks the adjective for the locution, and a branch that does not return goes on to
    // name governor and node. For a head word of category 14, the result is «complète la locution
    // prépositionnelle», then the governor, a space and the node. A category that fits no branch
    // leaves out the adjective but still names both.
    if (cw == 16 || cw == 17 || cw == 10) {
        c->AjouteTexte("conjonctive ");
    } else if (w != nullptr && w->ATrait(2030)) {
        // No node is named after this one, so the literal has no trailing space, unlike the branch
        // above.
        c->AjouteTexte("conjonctive");
        return;
    } else if ((cw >= 54 && cw <= 59) || cw == 101) {
        c->AjouteTexte("déterminative "_mr);
    } else if (cw >= 12 && cw <= 15) {
        c->AjouteTexte("prépositionnelle "_mr);
    } else if (cw == 36 || cw == 35 || g->DonneCategorie() == 499) {
        c->AjouteTexte("adverbiale  ");
    } else if (cw == 76 || cw == 73) {
        // Number locutions name the governor alone, in form 5, and return so that the node is not
        // added as in the other kinds.
        c->AjouteTexte(cw == 76 ? "numérale "_mr : "numérale ordinale "_mr);
        Designe(c, g, 5);
        return;
    }
    Designe(c, g, 1);
    c->AjouteTexte(" ");
    Designe(c, n, 1);
}

void DecrisFinDePhrase(const typLien* lien, typContexteFonction* c, uint16_t /*fonction*/)
{
    SArbre* g = G(lien);
    c->AjouteTexte("marque la fin de ");
    // The governor makes an «énoncé» by its category, 322 or 249, or by a child 231, the same
    // child that marks a presented element in DecrisNoyauDePhrase.
    c->AjouteTexte(Categorie(g) == 322 || Categorie(g) == 249 || Fils(g, 231) != nullptr ? "l’énoncé"_mr : "la phrase");
}

void DecrisIncise(const typLien* lien, typContexteFonction* c, uint16_t /*fonction*/)
{
    const uint16_t categorie = Categorie(N(lien));
    c->AjouteTexte("s’intercale entre "_mr);
    // The category of the node tells which pair of signs encloses the insertion; whatever is not
    // listed is taken as dashes.
    c->AjouteTexte(categorie == 265   ? "accolades"
                   : categorie == 266 ? "les symboles \vG<\vg et \vG>\vg"
                   : categorie == 267 ? "crochets"
                   : categorie == 268 ? "parenthèses"_mr
                                      : "tirets");
    c->AjouteTexte(" dans le texte pour ajouter de l’information"_mr);
}

void DecrisElementIncident(const typLien* lien, typContexteFonction* c, uint16_t /*fonction*/)
{
    SArbre* n = N(lien);
    const uint16_t categorie = Categorie(n);
    if (categorie == 350)
        c->AjouteTexte("complément adverbial de temps"_mr);
    else if (categorie == 342)
        c->AjouteTexte("sert à énoncer un commentaire personnel"_mr);
    else if (categorie == 35 && !ATrait(n, 1025) && SansMarques18F00000(n))
        c->AjouteTexte("complément"_mr);
    else
        c->AjouteTexte("élément incident (sert à énoncer un commentaire personnel)"_mr);
}

void DecrisElementExplicatif(const typLien* lien, typContexteFonction* c, uint16_t /*fonction*/)
{
    SArbre* n = N(lien);
    SArbre* g = G(lien);
    const uint16_t categorie = Categorie(n);
    // Category is tested before traits and traits before position, so a particle of category 152,
    // 173 or 175 gets its text even when it follows the governor. Position decides last, between
    // introducing the governor and being merely incidental.
    if (categorie == 152 || categorie == 173) {
        c->AjouteTexte("introduit ");
        Designe(c, g, 4);
        c->AjouteTexte(" pour apporter une explication à ce qui précède"_mr);
    } else if (categorie == 175) {
        c->AjouteTexte("introduit ");
        Designe(c, g, 4);
        c->AjouteTexte(" (et signifie «et même»)"_mr);
    } else if (ATrait(n, 1026) || ATrait(n, 1027)) {
        c->AjouteTexte("met l’accent sur "_mr);
        Designe(c, g, 4);
    } else if (Precede(n, g)) {
        c->AjouteTexte("introduit ");
        Designe(c, g, 4);
    } else {
        c->AjouteTexte("élément incident"_mr);
    }
}

void DecrisAnnonce(const typLien* lien, typContexteFonction* c, uint16_t /*fonction*/)
{
    SArbre* n = N(lien);
    // The null test protects the dash test, which is given the node directly. A node that is
    // neither category 185 nor a dash is read as an equality sign.
    c->AjouteTexte(EstCategorie(n, 185) || (n != nullptr && EstTiretOuSymboleTiret(n)) ? "annonce ce qui suit"
                                                                                       : "indique une égalité"_mr);
}

void DecrisSymbole(const typLien* lien, typContexteFonction* c, uint16_t /*fonction*/)
{
    SArbre* n = N(lien);
    if (EstCategorie(n, 191)) {
        c->AjouteTexte("symbole pouvant avoir diverses fonctions dans la phrase");
    } else if (EstLexie(n, 370)) {
        // The governor is left out here: the sign is described by its meaning, while the symbols
        // of the last branch are tied to the word they go with.
        c->AjouteTexte("indique une égalité "_mr);
    } else {
        c->AjouteTexte("accompagne ");
        Designe(c, G(lien), 1);
    }
}

void DecrisMarqueDeListe(const typLien* lien, typContexteFonction* c, uint16_t /*fonction*/)
{
    SArbre* n = N(lien);
    // Trait 1234 counts on punctuation of category 180 alone; a word with that trait in another
    // category is taken as a note or list mark.
    if (Categorie(n) == 180 && ATrait(n, 1234))
        c->AjouteTexte("information liée à quelque chose qui a déjà été mentionné"_mr);
    else if (EstCategorie(n, 191))
        c->AjouteTexte("indique qu’il s’agit d’une note ou que l’énoncé est agrammatical"_mr);
    else
        c->AjouteTexte("sert à identifier une section ou les divers éléments d’une liste"_mr);
}

void DecrisMotPhrase(const typLien* lien, typContexteFonction* c, uint16_t /*fonction*/)
{
    SArbre* n = N(lien);
    if (n == nullptr) return;
    // Shared by two branches: «non» without a confirmation mark after it, and the words of
    // categories 21 and 30.
    const char* nier = "sert à nier la phrase qui précède."_mr;
    // «Non» depends on what follows. If the search finds a later punctuation word of category 180
    // with trait 1233, the word asks for confirmation; if it finds none, it denies the preceding
    // sentence. This lexeme must be tested before the categories, or the look ahead could be
    // skipped.
    if (EstLexie(n, lexie::non))
        c->AjouteTexte(n->ChercheMotSuivant(&EstPonctuation1233, nullptr) != nullptr
                           ? "exprime une demande de confirmation."
                           : nier);
    else if (EstCategorie(n, 21) || EstCategorie(n, 30))
        c->AjouteTexte(nier);
    else if (ATrait(n, 1368))
        c->AjouteTexte("sert à approuver la phrase qui précède."_mr);
    else if (EstLexie(n, lexie::siAdverbe))
        c->AjouteTexte("sert à nier la phrase (normalement négative) qui précède."_mr);
    else
        c->AjouteTexte("sert à établir un lien logique avec la phrase qui précède"_mr);
}
