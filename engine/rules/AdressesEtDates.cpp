/*
 * Checks address and date constructions one link at a time, from a governor g and its dependent d.
 * Each rule gives up when a node it needs has no core word, then lets categories, traits,
 * dependents and comma marks choose the message. A message starts as an empty typContexte, is
 * filled by a Compose function and goes out with a row of constants, mostly through Signale or,
 * for commas at a node's ends, SignaleVirgule. Corrections to the words or the tree are made just
 * before the message that reports them, so a new check placed after one sees the corrected nodes.
 */
#include "engine/rules/AdressesEtDates.h"

#include <cstdint>

#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/parse/NoeudsRegles.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/accord/AccordNoeuds.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/rules/EcritureDesNombres.h"
#include "engine/rules/donnees/DatesHeuresNombres.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/contexte/typContexte.h"
#include "settings/_Reglages.h"

using namespace outils_noeud;

namespace {

// The node's marks: a comma follows it, a comma precedes it (and their
// forms through a pause).
constexpr uint64_t kVirguleApres = 0x100000;
constexpr uint64_t kVirguleAvant = 0x200000;
// The four marks are separate bits, so two of them can be joined with | in a single AMarque call,
// as the indirect object rule does.
constexpr uint64_t kVirguleAvantPause = 0x800000;
constexpr uint64_t kVirguleApresPause = 0x400000;

void Signale(SArbre* noeud, const ValeursDetection& v, typContexte& c)
{
    noeud->SignaleDetection(v.type, v.gravite, v.numero, &c, v.categorie, v.drapeaux, v.extra);
}

// gauche and droite tell which end of the node has the comma concerned. Unlike Signale, this path
// does not pass v.drapeaux on, so a flag set in the row plays no part in a comma message.
void SignaleVirgule(SArbre* noeud, bool gauche, bool droite, const ValeursDetection& v, typContexte& c)
{
    DonneServicesReglesPhrase().SignaleSurVirgulesExtremes(noeud, gauche, droite, v.type, v.gravite, v.numero, &c,
                                                           v.categorie, v.extra);
}

}  // namespace

void VerifieMentionCodePostal(const typCadreNoeud* cadre, SArbre* g, SArbre* d, uint8_t /*octet*/)
{
    if (!AvecNoyaux(g, d)) return;
    // The message goes on g when g is of category 211, but on d in the other case. Category 68
    // with trait 1811 counts only when g opens the sentence and d closes it; inside a longer
    // sentence the same pair stays silent.
    if (g->DonneCategorie() == 211) {
        typContexte c;
        ComposeProvinceAvantCodePostal(c);
        Signale(g, kProvinceAvantCodePostal, c);
    } else if (g->DonneCategorie() == 214 || (g->DonneCategorie() == 68 && ATraitSemantique(g, 1811) &&
                                              g->EstEnDebutDePhrase() && d->EstEnFinDePhrase())) {
        typContexte c;
        ComposeCodePostalAvantPays(c);
        Signale(d, kCodePostalAvantPays, c);
    }
    // The link above the governor's: there is one and it is not of 5.
    const bool lienParent = cadre != nullptr && cadre->monPrecedent != nullptr &&
                            cadre->monPrecedent->monPrecedent != nullptr && cadre->monPrecedent->maFonction != 5;
    // This test is independent of the two above, so one call can raise an order message and a
    // comma message. Function 295 on the left of d is the comma before it, hence the report on the
    // left end alone.
    if (FilsGauche(d, 295) != nullptr && lienParent) {
        typContexte c;
        ComposeCodePostalSansVirgule(c);
        SignaleVirgule(d, true, false, kCodePostalSansVirgule, c);
    }
}

void VerifiePresentatifInvariable(const typCadreNoeud* /*cadre*/, SArbre* /*g*/, SArbre* d, uint8_t /*octet*/)
{
    if (!AvecNoyau(d)) return;
    // The values are compared whole, so a node of number 3 is also brought to 1 and reported,
    // though 3 includes the bit of the singular.
    if (d->DonneNombre() != 1 || d->DonneGenre() != 1) {
        AccordeEnNombre(d, 1, false);
        AccordeEnGenre(d, 1, false);
        typContexte c;
        ComposePresentatifInvariable(c, d);
        Signale(d, kPresentatifInvariable, c);
    }
    if (AMarque(d, kVirguleApres)) {
        typContexte c;
        ComposePresentatifVirguleSuperflue(c, d);
        SignaleVirgule(d, false, true, kPresentatifVirguleSuperflue, c);
    }
}

void VerifieVirgulesComplementIndirect(const typCadreNoeud* cadre, SArbre* g, SArbre* d, uint8_t octet)
{
    // A zero octet switches the rule off. The comma before d is required: a complement with a
    // comma only after it is not reported.
    if (octet == 0 || !AvecNoyaux(g, d) || !SArbre::Precede(g, d) || !AMarque(d, kVirguleAvant)) return;
    // The trailing space belongs to each word, so that the empty choice leaves no double space in
    // the message. Without a link the function counts as 0.
    const uint16_t fonction = cadre != nullptr ? cadre->maFonction : 0;
    const char* sorte = fonction == 77 || fonction == 78    ? "indirect "
                        : fonction == fonction::objetDirect ? "direct "
                                                            : "";
    typContexte c;
    ComposeComplementSansVirgules(c, d, sorte, g);
    // Each end is tested separately, with the pause form of its mark, so the comma after d is
    // included only when there is one.
    SignaleVirgule(d, AMarque(d, kVirguleAvant | kVirguleAvantPause), AMarque(d, kVirguleApres | kVirguleApresPause),
                   kComplementSansVirgules, c);
}

void VerifieFinDeDate(const typCadreNoeud* /*cadre*/, SArbre* g, SArbre* d, uint8_t /*octet*/)
{
    // A right dependent of function 101 on g exempts the date from the whole rule.
    if (!AvecNoyaux(g, d) || FilsDroit(g, 101) != nullptr) return;
    // The date's own closing sign is that of a date standing by itself (a
    // letter's date line, with its place before it): its group opens the
    // sentence. A date that ends a sentence begun before it («… du jour :
    // 2027-05-04.», a piece of a partial analysis) closes with the
    // sentence's period, which is no sign of the date.
    if (g->DonneDebut() != 0) return;
    const Mot* signe = d->DonneNoyau();
    // d is the closing sign itself. A sign with trait 1231 or a semicolon goes on to be removed
    // below; another sign gets a message only and stays in the text.
    const bool pointVirgule = signe->DonneCategorie() == 187;
    if (!signe->ATrait(1231) && !pointVirgule) {
        // The first matching trait wins, 1234 before 1232 before 1233. The literal is cut after
        // \xD5 because a hexadecimal escape takes in all the hex digits that follow: the e of
        // «exclamation» would otherwise become part of the number.
        const char* emploi = signe->ATrait(1234)   ? "des points de suspension"
                             : signe->ATrait(1232) ? "du point d\xD5"
                                                     "exclamation"
                             : signe->ATrait(1233) ? "du point d\xD5"
                                                     "interrogation"
                                                   : "de cette ponctuation";
        typContexte c;
        ComposeDateSansPoint(c, emploi);
        Signale(d, kDateSansPoint, c);
        return;
    }
    d->MarqueASupprimer();
    typContexte c;
    ComposeDateSansPointFinal(c, pointVirgule ? "point-virgule." : "point.");
    const ValeursDetection& v = kDateSansPointFinal;
    d->SignaleDetectionListe2(v.type, v.gravite, v.numero, &c, v.categorie, v.drapeaux, v.extra);
}

void VerifieJourDeLaSemaine(const typCadreNoeud* cadre, SArbre* g, SArbre* d, uint8_t /*octet*/)
{
    if (!AvecNoyaux(g, d) || !ATraitSemantique(g, 1664) || !ATraitSemantique(d, 1711)) return;
    // p is the function of the governor, 0 standing for a date that depends on nothing. It
    // separates the heading of a letter from a date inside a sentence in all that follows.
    const uint16_t p = ecriture_nombres::FonctionDuGouverneur(cadre);
    SArbre* dj = FilsGauche(g, fonction::determinant);
    SArbre* dd = FilsGauche(d, fonction::determinant);
    // A determiner without a core word is treated as absent, so the tests below need only compare
    // with nullptr.
    if (!AvecNoyau(dj)) dj = nullptr;
    if (!AvecNoyau(dd)) dd = nullptr;
    if (d->DonneCategorie() == 514) {
        typContexte c;
        ComposeJourSansVirgule(c);
        SignaleVirgule(d, true, false, kJourSansVirgule, c);
    }
    // A date standing by itself: the heading of a letter.
    if (p == 0 && FilsGauche(g, 231) == nullptr) {
        if (FilsGauche(g, 172) != nullptr) {
            typContexte c;
            ComposeJourEnEntete(c);
            Signale(g, kJourEnEntete, c);
        }
        if (dj != nullptr) {
            dj->MarqueMotsSuperflus();
            typContexte c;
            ComposeJourSansDeterminant(c, dj);
            const ValeursDetection& v = kJourSansDeterminant;
            dj->SignaleDetectionListe3(v.type, v.gravite, v.numero, &c, v.categorie, v.drapeaux, v.extra);
        }
    }
    if (dd == nullptr) return;
    // Only a singular determiner with trait 1066 or 1068 is examined further; another one before
    // the date ends the rule here.
    if ((!ATrait(dd, 1066) && !ATrait(dd, 1068)) || dd->DonneNombre() != 1) return;
    // Three outcomes: with p at 0 the date's determiner is superfluous in a heading; with p set
    // and a determiner on the day, it is superfluous because the day already has one; with p set
    // and none on the day, it should stand before the day, which the code after this block
    // handles.
    if (p == 0 || dj != nullptr) {
        dd->MarqueMotsSuperflus();
        typContexte c;
        // The row and the composed text are chosen by the same test on p and must stay paired.
        const ValeursDetection& v = p != 0 ? kJourSeulDetermine : kDateEnEnteteSansDeterminant;
        if (p != 0)
            ComposeJourSeulDetermine(c, g, g);
        else
            ComposeDateEnEnteteSansDeterminant(c, g, dd);
        dd->SignaleDetectionListe3(v.type, v.gravite, v.numero, &c, v.categorie, v.drapeaux, v.extra);
        return;
    }
    // The determiner of the date moves before the day when it stands alone
    // right after the day's head, the day having nothing on its left.
    const bool deplacable =
        dd->SansFilsSignificatif(true) && g->SansFilsGauche(true) && g->DonneFinNoyau() == dd->DonneDebut();
    typContexte c;
    // The copy is attempted only when the move is possible, and the determiner is marked for
    // deletion only once the copy is in place; the other order could lose it. When either
    // condition fails, the message goes on the determiner and the text is left as it is.
    if (deplacable && InsereCopieMotDevant(g, dd)) {
        dd->MarqueASupprimer();
        ComposeDeterminantDuJour(c, g);
        Signale(g, kDeterminantDuJour, c);
    } else {
        ComposeDeterminantAvantJour(c, dd, g, g, dd);
        Signale(dd, kDeterminantAvantJour, c);
    }
}

void VerifieNumeroDAdresse(const typCadreNoeud* /*cadre*/, SArbre* voie, SArbre* numero, uint8_t /*octet*/)
{
    if (!AvecNoyaux(voie, numero)) return;
    // The comma between the number and the street name, on the street's
    // side of the number.
    const bool avant = SArbre::Precede(numero, voie);
    bool virgule = false;
    // With the number first («12, rue»), the comma is a right dependent of function 294, on the
    // number or on its dependent of function 266. With the number last, it is a left dependent of
    // function 295.
    if (avant) {
        SArbre* suite = FilsDroit(numero, 266);
        virgule = FilsDroit(numero, 294) != nullptr || (suite != nullptr && FilsDroit(suite, 294) != nullptr);
    } else {
        virgule = FilsGauche(numero, 295) != nullptr;
    }
    const uint8_t reglage = DonneReglagesPredicats().ponctuation.aleterVirguleDesNosDePorte;
    // Setting 2 demands the comma and setting 3 forbids it; other values say nothing. The pair
    // !avant, avant gives the end of the number that faces the street: for «12 rue», avant is
    // true, so the right end.
    if (reglage == 2 && !virgule) {
        DonneServicesReglesPhrase().SignaleVirgulesRequises(numero, !avant, avant, 362, 701, 24, 2);
    } else if (reglage == 3 && virgule) {
        typContexte c;
        ComposeNumeroSansVirgule(c);
        SignaleVirgule(numero, !avant, avant, kNumeroSansVirgule, c);
    }
    Mot* mot = voie->DonneNoyau();
    if (numero->DonneNoyau()->FormeLexieContientEspace()) {
        typContexte c;
        ComposeNumeroEnTranches(c);
        Signale(numero, kNumeroEnTranches, c);
    }
    // A right dependent with this function gets its message and ends the rule, so the capital and
    // abbreviation checks below are skipped.
    if (SArbre* specifique = FilsDroit(voie, fonction::nomDeVoie); AvecNoyau(specifique)) {
        typContexte c;
        ComposeGeneriqueAGauche(c);
        Signale(specifique, kGeneriqueAGauche, c);
        return;
    }
    // Trait 1183 marks the generic words of streets («rue», «avenue»...).
    // The lexicon gives it no word: a street name without it is no proof
    // that the generic word is missing, so nothing is said then.
    if (!mot->ATrait(1183)) return;
    SArbre* ordinal = FilsGauche(voie, 138);
    const uint16_t catOrdinal = ecriture_nombres::CategorieNoyau(ordinal);
    SArbre* complement = FilsDroit(voie, 36);
    // Any one of these signs makes the street name count as a proper name, which calls for a
    // capital on the generic word; the branch after it deals with the small letter.
    const bool nomPropre = catOrdinal == 75 || catOrdinal == 74 || FilsDroit(voie, 41) != nullptr ||
                           (ATrait(complement, 1182) && FilsDroit(complement, 41) != nullptr);
    if (nomPropre) {
        if (mot->FormeCouranteCommenceParMinuscule()) {
            mot->MetsMajusculeInitiale(true);
            typContexte c;
            ComposeGeneriqueMajuscule(c, voie);
            Signale(voie, kGeneriqueMajuscule, c);
        }
    } else if (SArbre* nom = FilsDroit(voie, 193) != nullptr ? FilsDroit(voie, 193) : FilsDroit(voie, 85);
               AvecNoyau(nom)) {
        // nom is the dependent of function 193 when there is one, otherwise that of function 85.
        // The case is read once here, before MetsMajusculeInitiale can change it.
        const bool majuscule = mot->FormeCouranteCommenceParMajuscule();
        typContexte c;
        // Lexeme 561 gets its message whatever its case and is never rewritten; only the linking
        // words vary with the capital.
        if (mot->EstLexie(561)) {
            ComposeCoteNomDeVoie(c, majuscule ? "en effet" : "", majuscule ? "mais" : "et");
            Signale(voie, kCoteNomDeVoie, c);
        } else if (majuscule && mot->DonneCasse() != 2) {
            // A capitalised word with trait 1184 may belong to the name of an institution, so it
            // gets a message but keeps its capital; the others are put in small letters.
            if (mot->ATrait(1184)) {
                ComposeInstitutionCommerciale(c, voie, nom, voie, voie);
                Signale(voie, kInstitutionCommerciale, c);
            } else {
                mot->MetsMajusculeInitiale(false);
                ComposeGeneriqueMinuscule(c, voie);
                Signale(voie, kGeneriqueMinuscule, c);
            }
        }
    }
    // The abbreviation is checked apart from the case, so a street may get both messages.
    if (ecriture_nombres::EstAbregee(voie)) {
        typContexte c;
        ComposeVoieAbregee(c, voie);
        Signale(voie, kVoieAbregee, c);
    }
}
