/*
 * Settles how an adjective or participle A agrees with the node B it depends on. One entry point
 * sends the pair through an ordered chain of special constructions; the first that matches handles
 * it alone, and the general case takes what is left. Numbers and genders are bit sets (1, 2, or 3
 * for both), so an open value is narrowed and a fixed one may raise a message. Branches that raise
 * their own message mostly leave the caller's flags alone, so that the caller does not add a
 * second one. The comparison check picks an element of B, then runs the same chain on it.
 */
#include "engine/rules/AccordAdjectifNom.h"

#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/diagnostics/SignaleValeurs.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/NoeudsRegles.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/PredicatsPartagesRegles.h"
#include "engine/predicates/accord/AccordNoeuds.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/rules/AccordAdjectifCouleur.h"
#include "engine/rules/AccordsAVerifier.h"
#include "engine/rules/AccordsEtMessagesPartages.h"
#include "engine/rules/OutilsAccordAdjectif.h"
#include "engine/rules/TestsLexiesEtLiens.h"
#include "engine/rules/donnees/AccordAdjectifs.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/contexte/typContexte.h"
#include "settings/_Reglages.h"

using outils_accord_adjectif::CategorieSelonParticipe;
using outils_accord_adjectif::EstOrdinalNoeud;
using outils_accord_adjectif::NombreASingulier;
using outils_accord_adjectif::Pondere;
using outils_noeud::ATrait;
using outils_noeud::AvecNoyau;
using outils_noeud::CommeCoordination;
using outils_noeud::Contigus;
using outils_noeud::EstCategorie;
using outils_noeud::Fils;
using outils_noeud::FilsDroit;
using outils_noeud::FilsGauche;

namespace {

// A missing frame gives 0, which matches none of the functions tested here (137, 138, 238), so
// callers need no null test of their own.
uint16_t FonctionDuCadre(const typCadreNoeud* cadre)
{
    return cadre != nullptr ? cadre->maFonction : 0;
}

// The number and gender of a node for agreement: the settled value, else
// the node's own.
uint16_t NombreAccord(SArbre* n)
{
    // Zero means that no value is settled yet, hence the fallback.
    const uint8_t v = n->DonneNombreOctet();
    return v != 0 ? v : n->DonneNombre();
}
uint16_t GenreAccord(SArbre* n)
{
    const uint8_t v = n->DonneGenreOctet();
    return v != 0 ? v : n->DonneGenre();
}

// True for a value that imposes one choice. 3 (both) and 0 (none) are refused, since neither tells
// what the other node should become.
bool EstUnNombreOuUnGenre(uint16_t v)
{
    return v == 1 || v == 2;
}

// Gives MotEstNom76 the callback signature that AAutreLectureMemeEtendue takes; the argument is
// unused.
bool EstNom76(Mot* mot, void* /*argument*/)
{
    return MotEstNom76(mot);
}

// The weight of the analysis when a nearer plural (or feminine) noun would
// suit A better than B; no weighing without such a noun.
void PondereSelonNomProche(SArbre* a, SArbre* b, const typCadreNoeud* cadre)
{
    if (Contigus(b, a) || !EstAdjectifSansTrait1223_1224_1227(a)) return;
    Mot* proche = a->ChercheMotPrecedent(&Rappel<MotEstNomSansLectureConcurrente>, nullptr);
    if (proche == nullptr || proche->ANiveau1A5()) return;
    const uint16_t ga = a->DonneGenre();
    const uint16_t genreProche = proche->DonneGenre();
    // Example: B is singular (1), A plural (2) and masculine (1), the nearer noun plural with
    // gender 3: 3 & 1 is not zero, so the analysis is weighed by 50. The gender test below is
    // independent, so one pair can be weighed twice.
    if (b->DonneNombre() == 1 && a->DonneNombre() == 2 && (proche->DonneNombre() & 2) != 0 && (genreProche & ga) != 0)
        Pondere(cadre, 50);
    if (b->DonneGenre() == 1 && ga == 2 && (genreProche & 2) != 0 && (genreProche & ga) != 0) Pondere(cadre, 50);
}

// Coordinated nouns under one singular determiner: the construction that
// asks for it, with the determiner before the conjuncts.
bool EstNomsSousDeterminantSingulier(SArbre* b, uint16_t f)
{
    Coordonnant* k = CommeCoordination(b);
    if (k == nullptr) return false;
    // Function 138 is enough by itself, while 137 needs a coordination of sort 8, or one of sort 4
    // whose determiner before the conjuncts is strictly singular. Either way the determiner must
    // be common to all and the genders not mixed.
    bool construction = f == 138 || (f == 137 && b->EstCoordinationDeSorte8());
    if (!construction && f == 137 && b->EstCoordinationDeSorte4() && k->DonneNbCoordonnes() != 1) {
        bool marque = false;
        SArbre* d = k->DonneFilsDeFonctionAvantCoordonnes(fonction::determinant, &marque);
        construction = d != nullptr && d->DonneNombre() == 1;
    }
    return construction && EstCoordinationADeterminantCommun(b) && !EstCoordinationGenreMixte(b);
}

// The number of A is settled and explained here without telling the caller, since no number flag
// is passed; only the gender change is reported.
void AccordeSousDeterminantSingulier(SArbre* a, SArbre* b, bool applique, bool& genreChange)
{
    if ((a->DonneNombre() & 2) != 0) {
        // Only a strictly plural A (2) gets a message. An A open to both (3) is narrowed to the
        // singular silently below.
        if (a->DonneNombre() == 2) {
            typContexte c;
            if (SArbre* d = FilsGauche(b, fonction::determinant); AvecNoyau(d)) {
                ComposeDeterminantSingulierNomsCoordonnes(c, d->DonneNoeudDesFils(), a->DonneNoeudDesFils());
                SignaleAvecValeurs(a, kDeterminantSingulierNomsCoordonnes, c);
            } else {
                ComposeDeterminantSingulierQuiPrecede(c, a->DonneNoeudDesFils());
                SignaleAvecValeurs(a, kDeterminantSingulierQuiPrecede, c);
            }
        }
        AccordeEnNombre(a, 1, false);
    }
    DonneServicesReglesPhrase().AccordeGenreDesNoeuds(a, b, applique, genreChange);
}

// A modifier of a clause agrees with the clause's number and gender for
// agreement. A fixed form is explained only where the messages say what it
// is: always plural against a singular clause, always feminine against a
// masculine one.
void AccordeModifieurDeProposition(SArbre* a, SArbre* b, bool& nombreChange, bool& genreChange)
{
    const uint16_t na = a->DonneNombre();
    const uint16_t ga = a->DonneGenre();
    const uint16_t nb = NombreAccord(b);
    const uint16_t gb = GenreAccord(b);
    // Whole sets are compared: a variable A of number 3 against a clause of number 1 counts as
    // different, is narrowed to 1 and is reported as changed.
    if (na == nb && ga == gb) return;
    const int32_t categorie = CategorieSelonParticipe(a);
    if (na != nb && EstUnNombreOuUnGenre(nb)) {
        if (a->EstNombreVariable()) {
            AccordeEnNombre(a, static_cast<uint8_t>(nb), false);
            nombreChange = true;
        } else if (na == 2 && nb == 1) {
            typContexte c;
            ComposePlurielIncompatibleProposition(c, a->DonneNoeudDesFils(), b->DonneNoeudDesFils());
            SignaleAvecValeurs(a, kPlurielIncompatibleProposition, categorie, c);
        }
    }
    if (ga == gb || ga == 0 || gb == 0) return;
    if (a->EstGenreVariable()) {
        // Here the clause is the open side, so it takes the gender of A. A itself is not altered,
        // and genreChange stays as it was.
        if (gb == 3) {
            if (EstUnNombreOuUnGenre(ga)) AccordeEnGenre(b, static_cast<uint8_t>(ga), true);
        } else {
            AccordeEnGenre(a, static_cast<uint8_t>(gb), false);
            genreChange = true;
        }
    } else if (ga == 2 && gb == 1) {
        typContexte c;
        ComposeFemininIncompatibleProposition(c, a->DonneNoeudDesFils(), b->DonneNoeudDesFils());
        SignaleAvecValeurs(a, kFemininIncompatibleProposition, categorie, c);
    }
}

// A singular coordination of adjectives (ordinals above all) before a
// plural noun: «les premier et second rangs».
void SignaleCoordinationSinguliere(SArbre* a, SArbre* b, bool ordinaux)
{
    if (a->DonneNombre() != 1) return;
    const uint16_t gb = b->DonneGenre();
    // The gender of B decides when it is single; that of A counts only when B leaves it open. With
    // B at 3 and A at 2 the message says «une seule»; with B at 1 it says «un seul» whatever A is.
    const bool feminin = gb == 2 || (gb != 1 && a->DonneGenre() == 2);
    typContexte c;
    ComposeOrdinauxCoordonnes(c, b->DonneNoeudDesFils(), feminin ? "une seule" : "un seul",
                              ordinaux ? "occupe le " : "est ", a->DonneNoeudDesFils(), ordinaux ? " rang" : "",
                              a->DonneNoeudDesFils());
    SignaleAvecValeurs(a, kOrdinauxCoordonnes, c);
}

// Step d of the general case: true when it decided the check.
bool VerifieCoordinationSinguliere(SArbre* a, SArbre* b, uint16_t f, bool applique, bool& nombreChange)
{
    Coordonnant* k = CommeCoordination(a);
    // The step applies only to a strictly plural B whose coordinated modifiers are all singular;
    // otherwise false lets the ordinary number check run.
    if (k == nullptr || b->DonneNombre() != 2 || (f != 137 && f != 138) ||
        !k->TousCoordonnesSatisfont(&NombreASingulier))
        return false;
    const uint8_t habilete = DonneReglagesPredicats().auteur.habilete;
    // At level 2 the construction is accepted without a message. Returning true matters: the
    // general number check would otherwise compare the singular A with the plural B.
    if (habilete == 2) return true;
    const bool ordinaux = k->TousCoordonnesSatisfont(&EstOrdinalNoeud);
    ServicesReglesPhrase& regles = DonneServicesReglesPhrase();
    // Level 0 sends plain adjectives to the ordinary number agreement, but keeps the explanation
    // for ordinals and the excepted conjuncts or nouns. Level 1 gives the explanation in each
    // case, and any other level the ordinary agreement.
    if (habilete == 0) {
        if (!ordinaux && !k->UnCoordonneSatisfait(&UnCoordonneASemantique1641OuTrait324Ou976) &&
            !NonNomOuATrait976(b)) {
            regles.AccordeNombreDesNoeuds(a, b, applique, nombreChange);
            return true;
        }
    } else if (habilete != 1) {
        regles.AccordeNombreDesNoeuds(a, b, applique, nombreChange);
        return true;
    }
    SignaleCoordinationSinguliere(a, b, ordinaux);
    return true;
}

void VerifieCasGeneral(SArbre* a, SArbre* b, const typCadreNoeud* cadre, bool applique, bool& nombreChange,
                       bool& genreChange)
{
    const uint16_t f = FonctionDuCadre(cadre);
    ServicesReglesPhrase& regles = DonneServicesReglesPhrase();
    // For these nouns only the number is checked; returning here leaves the gender alone.
    if (f == 137 && FilsDroit(b, 85) == nullptr &&
        (ATrait(b, 1419) || b->AAutreLectureMemeEtendue(&EstNom76, nullptr))) {
        regles.AccordeNombreDesNoeuds(a, b, applique, nombreChange);
        return;
    }
    // Verbs of mode 16 reach this point because the clause branch of VerifieAccordAdjectifNom
    // excludes them.
    if (b->EstVerbe() && b->DonneModes() == 16) applique = false;
    // Gender goes first, so that it is still checked when the coordination step below decides the
    // number and returns.
    regles.AccordeGenreDesNoeuds(a, b, applique, genreChange);
    if (VerifieCoordinationSinguliere(a, b, f, applique, nombreChange)) return;
    if (a->DonneCategorie() == 521) {
        SArbre* c = FilsDroit(a, 277);
        if (c != nullptr && c->EstCoordination() && !EstPlurielOuDeterminantPluriel(b)) Pondere(cadre, 50);
    }
    regles.AccordeNombreDesNoeuds(a, b, applique, nombreChange);
}

}  // namespace

void VerifieAccordAdjectifNom(SArbre* a, SArbre* b, const typCadreNoeud* cadre, bool applique, bool& nombreChange,
                              bool& genreChange)
{
    if (!AvecNoyau(a) || !AvecNoyau(b)) return;
    bool coordonne = false;
    // The second test also fills `coordonne`, which the colour check needs, so it must run before
    // that call.
    if (NoyauASemantique1547(a) && EstSujetCollectifOuCoordonne(a, coordonne)) {
        VerifieAccordAdjectifCouleur(a, b, coordonne);
        return;
    }
    // Placed after the colour exit and before the other branches, so the weight holds for
    // whichever of them handles the pair.
    PondereSelonNomProche(a, b, cadre);
    if (EstNomsSousDeterminantSingulier(b, FonctionDuCadre(cadre))) {
        AccordeSousDeterminantSingulier(a, b, applique, genreChange);
        return;
    }
    if (EstVerbalInfinitifOuCategorieArbre456_464_469_494(b) && b->DonneModes() != 16) {
        AccordeModifieurDeProposition(a, b, nombreChange, genreChange);
        return;
    }
    if (EstPlurielPrecedeDeLexie606Ou608(a)) {
        // The number of A is not compared with that of B: A stays plural even beside a singular B,
        // and an open 3 is narrowed to 2.
        DonneServicesReglesPhrase().AccordeGenreDesNoeuds(a, b, applique, genreChange);
        if (a->DonneNombre() == 3) AccordeEnNombre(a, 2, false);
        return;
    }
    if (EstToutCeQuIlYADe(a)) {
        // Local flags keep the change from the caller, because the message for this construction
        // is raised here.
        bool n = false;
        bool g = false;
        VerifieAccordGenreNombre(a, b, n, g);
        if (n || g) {
            typContexte c;
            ComposeToutCeQuIlYADe(c, a->DonneNoeudDesFils(), b->DonneNoeudDesFils());
            SignaleAvecValeurs(a, kToutCeQuIlYADe, c);
        }
        return;
    }
    VerifieCasGeneral(a, b, cadre, applique, nombreChange, genreChange);
}

namespace {

// The element of B that A must match in a comparison or a description; null
// when there is none.
SArbre* ElementCompare(SArbre* a, SArbre* b)
{
    // The head is read without a test: the caller has already checked that B has one.
    const uint16_t categorie = b->DonneNoyau()->DonneCategorie();
    if (categorie == 51 || categorie == 208) return b;
    if (categorie == 45) {
        // The order matters for category 45: a leading preposition in A selects B itself before
        // any epithet of B is looked for, and B is the last resort only when A is of category 225.
        SArbre* premier = a->DonnePremierNoeud();
        if (premier != nullptr && NoyauEstPreposition43(premier)) return b;
        if (SArbre* e = FilsDroit(b, 137)) return e;
        if (SArbre* e = FilsGauche(b, 138)) return e;
        return a->DonneCategorie() == 225 ? b : nullptr;
    }
    if (SArbre* e = Fils(b, fonction::attributDuSujet)) return e;
    return Fils(b, 46);
}

}  // namespace

void VerifieAccordElementsComparaison(SArbre* a, SArbre* b, const typCadreNoeud* cadre, bool& signale)
{
    if (!AvecNoyau(a) || !AvecNoyau(b)) return;
    SArbre* p = ElementCompare(a, b);
    if (!AvecNoyau(p)) return;
    // Fresh flags are needed because the check sets them and never clears them. They stay false
    // when a branch such as the colours raised its own message, so no comparison message is added
    // to it.
    bool n = false;
    bool g = false;
    VerifieAccordAdjectifNom(a, p, cadre, true, n, g);
    if (!n && !g) return;
    signale = true;
    typContexte c;
    // A missing frame gives function 0 and so reads as a description.
    ComposeElementsComparaison(c, FonctionDuCadre(cadre) == 238 ? "comparaison" : "description", a->DonneNoeudDesFils(),
                               p->DonneNoeudDesFils());
    SignaleAvecValeurs(a, kElementsComparaison, CategorieSelonParticipe(a), c);
}
