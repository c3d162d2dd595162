/*
 * Settles number and gender between a noun and the node it is set beside, and raises messages for
 * pairs that cannot be reconciled. Three rules feed the shared check VerifieAccordNomAntecedent,
 * which runs AccordeNombres and then either AccordeGenreVariable or VerifieSexes. The check
 * changes nodes in place and hands back two flags, which the rules turn into a report; a clash
 * that no change can settle is reported on the spot and leaves the flags alone. Numbers and
 * genders are bit masks: 1 is singular or masculine, 2 plural or feminine, 3 open to both.
 * Determiners are compared last, once their noun has its final form.
 */
#include "engine/rules/AccordNomAntecedent.h"

#include <cstdint>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/diagnostics/SignaleValeurs.h"
#include "engine/parse/CheminParcours.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/NoeudsRegles.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/predicates/MajusculesDeTitre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/PredicatsPartagesRegles.h"
#include "engine/predicates/TestsReglesGrammaire.h"
#include "engine/predicates/accord/AccordNoeuds.h"
#include "engine/predicates/accord/ControleurAccord.h"
#include "engine/predicates/accord/NomsQuantifies.h"
#include "engine/predicates/accord/SignalementDesaccord.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/rules/AccordsAVerifier.h"
#include "engine/rules/AccordsEtMessagesPartages.h"
#include "engine/rules/MajusculesDeDeference.h"
#include "engine/rules/donnees/TextesAccords.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/typContexte.h"
#include "settings/_Reglages.h"

using namespace outils_noeud;

namespace {

// Values compared with the answer of DonneSexe; they are distinct from the 1/2/3 masks of
// DonneGenre, and the two must not be mixed in a test.
constexpr uint16_t kMasculin = 1387;
constexpr uint16_t kFeminin = 1388;
constexpr uint16_t kSexeIndetermine = 1389;

bool TolereTitres()
{
    return DonneReglagesPredicats().tolerances.tolereNonFeminisationDesTitres != 0;
}

// The number of A against B's (step of the shared check).
void AccordeNombres(SArbre* a, SArbre* b, bool verbalB, bool& nombreChange)
{
    const uint16_t na = a->DonneNombre();
    // A verbal B counts as singular whatever its own number: a plural A (2) meets nb = 1 and goes
    // on to the cases below.
    const uint16_t nb = verbalB ? 1 : DonneNombreAccordFixe(b);
    if (na == nb || EstCoordinationMarqueeOuAvecFonction193(a, b)) return;
    // An A with a determiner has its number fixed by it, so B is the one that moves. With na = 1
    // and nb = 2 and none of the listed lexemes, nothing is changed or told.
    if (a->ADeterminant()) {
        if (NoyauEstLexie249_250_882_883(b) || NoyauEstLexie365_366_1167_1168(b)) {
            if (ATrait(a, 2019) && na == 1) {
                typContexte c;
                ComposePronomPersonneMorale(c, b->DonneNoeudDesFils(), a->DonneNoeudDesFils());
                SignaleAvecValeurs(a, kPronomPersonneMorale, c);
            } else if (EstLexie(b, lexie::nousMeme) || EstLexie(b, lexie::vousMeme)) {
                AccordeEnNombre(b, static_cast<uint8_t>(na), false);
                SignaleDesaccord(b, a, 0, 27, 55, 380);
            } else {
                // The other lexemes of the two lists take A's number silently, without a message.
                b->ImposeNombre(na);
            }
        } else if (nb == 3) {
            AccordeEnNombre(b, static_cast<uint8_t>(na), false);
        } else if (EstLexie(a, 470)) {
            // Lexeme 470 is the one A that gives way in spite of its determiner, hence the flag
            // for the caller.
            AccordeEnNombre(a, static_cast<uint8_t>(nb), false);
            nombreChange = true;
        }
        return;
    }
    // Narrowing an open number corrects nothing the text shows, so these two cases leave
    // nombreChange unset.
    if (na == 3) {
        AccordeEnNombre(a, static_cast<uint8_t>(nb), false);
    } else if (nb == 3) {
        AccordeEnNombre(b, static_cast<uint8_t>(na), true);
    } else if (a->EstNombreVariable()) {
        // Both numbers are fixed and differ: A is rewritten, and the flag leaves the report to the
        // caller.
        AccordeEnNombre(a, static_cast<uint8_t>(nb), false);
        nombreChange = true;
    } else {
        // Neither side can move. The message is raised here and the flag stays unset, so the
        // caller adds no second report.
        typContexte c;
        ComposeIncompatiblesEnNombre(c, a->DonneNoeudDesFils(), na == 1 ? "singulier" : "pluriel",
                                     b->DonneNoeudDesFils());
        SignaleAvecValeurs(a, kIncompatiblesEnNombre, 380, c);
    }
}

// A of variable gender against B's.
void AccordeGenreVariable(SArbre* a, SArbre* b, uint16_t ga, uint16_t gb, bool& genreChange)
{
    // Against such a coordination, a B that may be masculine (mask 1 or 3) asks nothing of A's
    // gender.
    if (EstCoordinationMarqueeOuAvecFonction193(a, b) && (DonneGenreAccordFixe(b) & 1) != 0) return;
    // For traits 424 (masculine) and 425 (feminine) the determiner outweighs B. With trait 424, ga
    // = 3 and gm = 3, both become 1 and the function ends, even if gb is 2. A determiner that
    // excludes the wanted gender falls through to the ordinary comparison.
    if (ATrait(a, 424) || ATrait(a, 425)) {
        SArbre* m = FilsGauche(a, fonction::determinant);
        if (AvecNoyau(m)) {
            const uint16_t gm = m->DonneGenre();
            const uint8_t g = ATrait(a, 424) ? 1 : 2;
            if ((gm & g) != 0) {
                if (ga == 3) AccordeEnGenre(a, g, false);
                if (gm == 3) AccordeEnGenre(m, g, false);
                return;
            }
        }
    }
    if (ga == gb) return;
    if (TolereTitres()) {
        // The tolerance works both ways: a title of trait 1335 may stand beside a feminine node,
        // whichever of the two is the title.
        if (gb == 2 && ATrait(a, 1335)) return;
        if (ga == 2 && ATrait(b, 1335)) return;
    }
    // A variable gender is not the same as an open one: A may have a form for each gender and
    // still read here as 1 or 2. Open masks are therefore narrowed first, without the flag.
    if (ga == 3) {
        AccordeEnGenre(a, static_cast<uint8_t>(gb), false);
        return;
    }
    if (gb == 3) {
        AccordeEnGenre(b, static_cast<uint8_t>(ga), false);
        return;
    }
    // Two fixed genders that differ, such as ga = 1 and gb = 2: A takes 2 and the caller is told.
    AccordeEnGenre(a, static_cast<uint8_t>(gb), false);
    genreChange = true;
}

// A of fixed gender against B: persons of different sex.
void VerifieSexes(SArbre* a, SArbre* b, uint16_t ga, uint16_t sb)
{
    if (b->EstCoordination()) return;
    if (!EstCategorie(b, 45) && !(EstCategorie(b, 68) && ATraitSemantique(b, 1783) && !NoyauSansClasseDeNomPropre(b)))
        return;
    const uint16_t sa = DonneSexe(a, 1645);
    // Without a known sex for B there is nothing to contradict. An undetermined sex for A also
    // ends the check, unless A's gender is open.
    if (sb == kSexeIndetermine || sa == sb || (sa == kSexeIndetermine && ga != 3)) return;
    if (TolereTitres() && sa == kFeminin && b->EstGenreVariable() && ATrait(b, 1335)) return;
    // Here B gives way to A, the reverse of the usual direction. This function has no flags to
    // set, so it reports the change itself.
    if (EstNom45Semantique1641OuTrait372(b, false) && b->EstGenreVariable()) {
        AccordeEnGenre(b, static_cast<uint8_t>(ga), false);
        SignaleDesaccord(b, a, 1, 14, 37, 380);
        return;
    }
    typContexte c;
    ComposePersonnesDeSexesDifferents(c, a->DonneNoeudDesFils(), b->DonneNoeudDesFils());
    SignaleAvecValeurs(a, kPersonnesDeSexesDifferents, c);
}

// Adapter for the tree search: the value is the address of an IntervalleDeGenre, which must
// outlive the search.
bool EstNomPropreEntre(SArbre* n, ValeurArbre valeur)
{
    return EstNomPropreDansIntervalleDeGenre(n, reinterpret_cast<const IntervalleDeGenre*>(valeur));
}

}  // namespace

// B is a reference to the caller's pointer and may come back naming another node. A rule that
// still needs the original node passes a copy, as VerifieAccordNomEnApposition does.
void VerifieAccordNomAntecedent(SArbre* a, SArbre*& b, bool& genreChange, bool& nombreChange, const typCadreNoeud* lien)
{
    if (!AvecNoyau(a) || !AvecNoyau(b)) return;
    const bool verbalB = EstVerbalInfinitifOuCategorieArbre456_464_469_494(b);
    // Of the verbal nodes, those of categories 456 and 494 alone can stand as antecedent.
    if (verbalB && !Parmi(b->DonneCategorie(), {456, 494})) return;
    // «… fait sienne …»-like constructions under lexeme 185: a feminine
    // epithet of trait 2015 right after A.
    const typCadreNoeud* lg = lien != nullptr ? lien->monPrecedent : nullptr;
    if (lg != nullptr && EstLexie(lg->monNoeud, lexie::etre) && (EstLexie(a, lexie::partie) || EstLexie(a, 923)) &&
        !a->EstCoordination()) {
        SArbre* f = nullptr;
        if (a->FonctionsFilsParmi(&f, nullptr, false, 137, 85)) {
            SArbre* epithete = Fils(a, 137);
            if (AvecNoyau(epithete) && (epithete->DonneGenre() & 2) != 0 && ATrait(epithete, 2015) &&
                a->EstImmediatementAvant(epithete))
                return;
        }
    }
    SArbre* quantifie = nullptr;
    // From here on the quantified noun stands for B, in the agreement and in the caller's report.
    if (DonneNomQuantifie(b, &quantifie, nullptr, false, true) && AvecNoyau(quantifie)) b = quantifie;
    // A B without trait 1645 imposes no agreement, apart from lexeme 470 as A and the two verbal
    // categories. If A has no sense with that trait either, the last node of the link is weighted
    // at 75 percent.
    if (!UnSemeATrait1645NonNomCommun(b) && !EstLexie(a, 470) && !Parmi(b->DonneCategorie(), {456, 494})) {
        if (!UnSensATrait(a, 1645) && lien != nullptr) AppliquePourcentagePoidsDernierNoeud(nullptr, lien, 75);
        return;
    }
    // The number comes first because the return below, on an undetermined sex, concerns gender
    // alone.
    AccordeNombres(a, b, verbalB, nombreChange);
    const uint16_t gb = verbalB ? DonneGenreSujetVerbal(b) : DonneGenreAccordFixe(b);
    const uint16_t sb = DonneSexe(b, 1645);
    // A fixed gender on a B of undetermined sex says nothing of the person, so it is not imposed
    // on A: gb = 2 stops here, gb = 3 goes on.
    if (sb == kSexeIndetermine && gb != 3) return;
    const uint16_t ga = a->DonneGenre();
    if (a->EstGenreVariable())
        AccordeGenreVariable(a, b, ga, gb, genreChange);
    else
        VerifieSexes(a, b, ga, sb);
}

void VerifieAccordTraitCaracteristique(const typCadreNoeud* lien, SArbre* g, SArbre* d, uint8_t /*passe*/)
{
    if (!AvecNoyaux(g, d) || !EstCategorie(g, 68)) return;
    SArbre* m = FilsGauche(d, fonction::determinant);
    if (!AvecNoyau(m)) return;
    // D and G are both brought to the singular. A plain plural (2) is reported; an open number (3)
    // is narrowed silently. G's number is looked at only when D was not already singular.
    if (d->DonneNombre() != 1) {
        if (d->DonneNombre() == 2) SignaleDesaccord(d, m, 0, 27, 55, 381);
        AccordeEnNombre(d, 1, false);
        if (g->DonneNombre() == 2) SignaleDesaccord(g, m, 0, 27, 55, 381);
        AccordeEnNombre(g, 1, false);
    }
    bool genreChange = false;
    bool nombreChange = false;
    // G and D are both open, so the determiner is the one source of gender and settles both.
    if (g->DonneGenre() == 3 && d->DonneGenre() == 3 && m->DonneGenre() != 3) {
        AccordeEnGenre(g, static_cast<uint8_t>(m->DonneGenre()), false);
        AccordeEnGenre(d, static_cast<uint8_t>(m->DonneGenre()), false);
    } else if (EstNom45Semantique1641OuTrait372(d, false)) {
        // The copy keeps G unchanged for the report below, even if the shared check replaces its
        // B.
        SArbre* b = g;
        VerifieAccordNomAntecedent(d, b, genreChange, nombreChange, lien);
    } else if (!UnSensATrait(d, 1466)) {
        VerifieGenresCompatibles(d, g, true, genreChange);
    }
    if (genreChange || nombreChange) SignaleDesaccord(d, g, genreChange ? 1 : 0, 70, 40, 362);
    // The determiner is compared after D's gender is settled: if D has just gone from 1 to 2, a
    // masculine determiner now clashes and is reported in its turn.
    bool f = false;
    VerifieGenresCompatibles(m, d, true, f);
    if (f) SignaleDesaccord(m, d, 1, 14, 37, 381);
}

void VerifieAccordNomEnApposition(const typCadreNoeud* lien, SArbre* g, SArbre* d, uint8_t /*passe*/)
{
    if (!AvecNoyaux(g, d) || !EstCategorie(d, 45) || !UnSensATrait(d, 1645)) return;
    // Trait 2020 makes this a matter of capitals alone; no agreement is checked.
    if (ATrait(g, 2020)) {
        SignaleMajusculesDeTitre(g, d);
        return;
    }
    const typCadreNoeud* lg = lien != nullptr ? lien->monPrecedent : nullptr;
    if (lg != nullptr && lg->maFonction != 176) {
        if (g->DonneCategorie() == 293)
            VerifieCasseSelonDeference(g, true);
        else if (NoyauATrait1112(d))
            VerifieCasseSelonDeference(g, false);
    }
    bool genreChange = false;
    bool nombreChange = false;
    SArbre* b = g;
    VerifieAccordNomAntecedent(d, b, genreChange, nombreChange, lien);
    SignaleChangementsAccordNomAntecedent(d, b, genreChange, nombreChange, 398);
    // M is compared with D as the shared check left it. A change of both gender and number gives
    // one report, the gender one.
    SArbre* m = FilsGauche(d, fonction::determinant);
    if (!AvecNoyau(m)) return;
    bool f1 = false;
    bool f2 = false;
    VerifieAccordEnNombre(m, d, true, f1);
    VerifieGenresCompatibles(m, d, true, f2);
    if (f1 || f2) SignaleDesaccord(m, d, f2 ? 1 : 0, 70, 40, 381);
}

namespace {

// The pronoun that names the implied subject of an imperative.
const char* PronomSousEntendu(SArbre* verbe)
{
    // The singular is tested first, so the person matters only otherwise: number 2 with person 2
    // gives «vous», any other person «nous».
    if (verbe->DonneNombre() == 1) return "\vGtu\vg";
    return verbe->DonnePersonnes() == 2 ? "\vGvous\vg" : "\vGnous\vg";
}

// One feature (gender or number) of D against the implied subject's V: an
// open V takes D's (with propagation), an open D takes V's; a variable D
// takes V's and true is answered (the caller explains); a fixed D stays.
bool AccordeAuVerbe(SArbre* v, SArbre* d, uint16_t fv, uint16_t fd, bool variable,
                    void (*accorde)(SArbre*, uint8_t, bool))
{
    if (fv == 3) {
        if (fd != 3) accorde(v, static_cast<uint8_t>(fd), true);
        return false;
    }
    if (fv == fd) return false;
    // With fv = 2 and fd = 1, a variable D takes 2 and the answer is true; with fd = 3 it takes 2
    // but the answer is false, since an open form was not wrong.
    if (fd == 3 || variable) accorde(d, static_cast<uint8_t>(fv), false);
    return fd != 3 && variable;
}

// D against the implied subject of the imperative S (its verbal node V).
void AccordeAuSujetSousEntendu(SArbre* s, SArbre* v, SArbre* d)
{
    const char* pronom = PronomSousEntendu(v);
    const uint16_t nv = DonneNombreAccordFixe(v);
    if (AccordeAuVerbe(v, d, nv, d->DonneNombre(), d->EstNombreVariable(), &AccordeEnNombre)) {
        typContexte c;
        // V's feature is not open here, because AccordeAuVerbe answers false for an open V.
        if (v->DonneNombre() == 1) {
            ComposeNombreDuSujetSousEntendu(c, d->DonneNoeudDesFils(), s->DonneNoeudDesFils(), pronom);
            SignaleAvecValeurs(d, kNombreDuSujetSousEntendu, c);
        } else {
            const char* nombre = nv == 1 ? "singulier" : "pluriel";
            ComposeNombreInstancieDuSujet(c, s->DonneNoeudDesFils(), pronom, nombre, d->DonneNoeudDesFils(), nombre);
            SignaleAvecValeurs(d, kNombreInstancieDuSujet, c);
        }
    }
    const uint16_t gv = DonneGenreAccordFixe(v);
    if (AccordeAuVerbe(v, d, gv, d->DonneGenre(), d->EstGenreVariable(), &AccordeEnGenre)) {
        // The accented word alone needs the Mac Roman literal; plain ASCII has the same bytes in
        // both.
        const char* genre = gv == 1 ? "masculin" : "féminin"_mr;
        typContexte c;
        ComposeGenreInstancieDuSujet(c, s->DonneNoeudDesFils(), pronom, genre, d->DonneNoeudDesFils(), genre);
        SignaleAvecValeurs(d, kGenreInstancieDuSujet, c);
    }
}

// The weight of an apposition whose gender differs from the subject's:
// lowered when a proper noun of the apposition's gender lies between them
// (searched in the tree of the link chain's root), and when both are the
// same lexeme.
void PondereSelonGenre(const typCadreNoeud* lien, SArbre* s, SArbre* d)
{
    if (lien == nullptr || s->DonneDebut() >= d->DonneDebut()) return;
    uint16_t gd = d->DonneGenre();
    // An open gender or undetermined sex makes D's own gender unusable, so its epithet is asked:
    // an epithet of gender 2 gives gd = 2. Zero means unknown and switches the comparison off.
    if (gd == 3 || DonneSexe(d, 1645) == kSexeIndetermine) {
        SArbre* e = DonneEpitheteGaucheOuDroite(d);
        gd = AvecNoyau(e) && e->DonneGenre() != 3 ? e->DonneGenre() : 0;
    }
    const uint16_t gs = s->DonneGenre();
    if (gd != 0 && gs != 3 && DonneSexe(s, 1645) != kSexeIndetermine && gd != gs) {
        SArbre* racine = lien->DonneRacine()->monNoeud;
        // This local is passed by address and read during the search just below, so it must stay
        // in scope until that call ends.
        const IntervalleDeGenre intervalle{s, d, gd};
        if (racine != nullptr &&
            racine->SatisfaitAvecDansSousArbre(&EstNomPropreEntre, reinterpret_cast<ValeurArbre>(&intervalle)))
            AppliquePourcentagePoidsDernierNoeud(nullptr, lien, 10);
    }
    // The raw masks are compared, so 3 against 1 counts as different. This weighting can come on
    // top of the one above.
    if (d->DonneNoyau()->EstMemeLexieQue(s->DonneNoyau(), 0) && d->DonneGenre() != s->DonneGenre())
        AppliquePourcentagePoidsDernierNoeud(nullptr, lien, 30);
}

}  // namespace

void VerifieAppositionIndirecte(const typCadreNoeud* lien, SArbre* g, SArbre* d, uint8_t /*passe*/)
{
    if (!AvecNoyaux(g, d)) return;
    const CheminParcours chemin(lien);
    // Agreement is made with the subject found through the link, not with G, which serves only in
    // the comma test.
    SArbre* s = DonneSujetDuLien(chemin.DonneMaillon());
    if (!AvecNoyau(s) || EstCategorie(s, 87)) return;
    // The weighting comes before the returns below, so it applies even when no agreement is
    // checked.
    PondereSelonGenre(lien, s, d);
    if (Coordonnant* c = CommeCoordination(d)) {
        SArbre* presente = c->DonneCoordonneCourant();
        if (c->EstCoordinationDeSorte8() && c->DonneNbCoordonnes() == 2 && AvecNoyau(presente) &&
            presente->DonneNoyau()->EstMemeLexieQue(d->DonneNoyau(), 0))
            return;
    }
    // G opens the sentence and D closes it: the problem is one of commas, and agreement is skipped
    // whatever the setting.
    if (EstCategorie(g, 68) && DeCategorie(d, {45, 302}) && g->EstEnDebutDePhrase() && d->EstEnFinDePhrase() &&
        PeutRecevoirVirguleAvant(d)) {
        // Missing commas are not told at setting 0.
        if (DonneReglagesPredicats().ponctuation.alerterVirgulesManquantes != 0)
            DonneServicesReglesPhrase().SignaleVirgulesRequises(d, true, false, 340, 596, 25, 2);
        return;
    }
    if (s->EstVerbe()) {
        SArbre* v = s->DonneNoeudVerbal();
        if (AvecNoyau(v)) AccordeAuSujetSousEntendu(s, v, d);
        return;
    }
    if (!EstCategorie(s, 109) && !EstCategorie(s, 112)) {
        // With trait 1645 a subject passes unless its category is 122; without it, only category
        // 113 passes.
        const bool personne = UnSemeATrait1645NonNomCommun(s);
        const uint16_t k = s->DonneCategorie();
        if ((personne && k == 122) || (!personne && k != 113)) return;
    }
    if (!UnSensATrait(d, 1645)) return;
    if (EstCategorie(d, 68)) {
        bool f = false;
        // Checked only when the masks share a bit: 1 against 3 is, 1 against 2 is not, so a flat
        // clash with a category 68 node is left untold. The flag f is not used.
        if ((DonneGenreAccordFixe(s) & DonneGenreAccordFixe(d)) != 0) VerifieGenresCompatibles(s, d, false, f);
        if ((DonneNombreAccordFixe(s) & DonneNombreAccordFixe(d)) != 0) VerifieAccordEnNombre(s, d, false, f);
        return;
    }
    if (ATraitSemantique(d, 1511)) return;
    bool genreChange = false;
    bool nombreChange = false;
    // S may come back as the noun it quantifies, and the report then names that noun.
    VerifieAccordNomAntecedent(d, s, genreChange, nombreChange, lien);
    SignaleChangementsAccordNomAntecedent(d, s, genreChange, nombreChange, 400);
}

void SignaleChangementsAccordNomAntecedent(SArbre* d, SArbre* autre, bool genreChange, bool nombreChange,
                                           int32_t categorie)
{
    // At most one report: when both flags are set, the gender branch takes it.
    if (genreChange)
        SignaleDesaccord(d, autre, 1, EstNom45ATrait1335(d) ? 15 : 70, 40, categorie);
    else if (nombreChange)
        SignaleDesaccord(d, autre, 0, 70, 40, categorie);
}
