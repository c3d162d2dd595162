/*
 * Checks that numbers are written consistently with the hours, units, nouns, pronouns and other
 * numbers they are linked to. Each check takes the two ends of a link, gives up when either lacks
 * a head, and compares their forms through EnChiffres and EnLettres. Messages are composed in a
 * local context and leave through Signale, or through SignaleVirgule when a comma is the subject.
 * VerifieNombreAppose also imposes gender and number on the nodes, so the order of its cases
 * decides which agreement is applied.
 */
#include "engine/rules/EcritureDesNombres.h"

#include <cstdint>

#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/accord/AccordNoeuds.h"
#include "engine/predicates/mots/ReglagesForces.h"
#include "engine/rules/AccordsEtMessagesPartages.h"
#include "engine/rules/donnees/DatesHeuresNombres.h"
#include "engine/rules/regles/ReglesDeFonctions.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/typContexte.h"

using namespace outils_noeud;

namespace ecriture_nombres {

uint16_t FonctionDuGouverneur(const typCadreNoeud* cadre)
{
    return cadre != nullptr && cadre->monPrecedent != nullptr ? cadre->monPrecedent->maFonction : 0;
}

uint16_t CategorieNoyau(SArbre* noeud)
{
    const Mot* m = Noyau(noeud);
    return m != nullptr ? m->DonneCategorie() : 0;
}

bool EnChiffres(SArbre* noeud)
{
    // A node without a head has category 0 and so is neither in figures nor in letters; the two
    // tests can both be false.
    return CategorieNoyau(noeud) == 71;
}

bool EnLettres(SArbre* noeud)
{
    return CategorieNoyau(noeud) == 69;
}

bool EstAbregee(SArbre* noeud)
{
    const Mot* m = Noyau(noeud);
    return m != nullptr && (m->ATrait(337) || m->ATrait(338) || m->ATrait(339) || m->ATrait(345));
}

}  // namespace ecriture_nombres

using namespace ecriture_nombres;

namespace {

void Signale(SArbre* noeud, const ValeursDetection& v, typContexte& c)
{
    noeud->SignaleDetection(v.type, v.gravite, v.numero, &c, v.categorie, v.drapeaux, v.extra);
}

// The comma that opens (or closes) the node, through the rules' service.
void SignaleVirgule(SArbre* noeud, bool gauche, bool droite, const ValeursDetection& v, typContexte& c)
{
    DonneServicesReglesPhrase().SignaleSurVirgulesExtremes(noeud, gauche, droite, v.type, v.gravite, v.numero, &c,
                                                           v.categorie, v.extra);
}

// The node of the frame above the governor's: the governor's own governor
// (null when the governor is the root).
SArbre* GouverneurDuGouverneur(const typCadreNoeud* cadre)
{
    if (cadre == nullptr || cadre->monPrecedent == nullptr || cadre->monPrecedent->monPrecedent == nullptr)
        return nullptr;
    return cadre->monPrecedent->monPrecedent->monNoeud;
}

// The text arguments go into the message as they are: Mac Roman (0x8F «è»).
const char* const kRangsEnLettres[] = {"premier",
                                       "deuxi\x8F"
                                       "me",
                                       "troisi\x8F"
                                       "me",
                                       "quatri\x8F"
                                       "me",
                                       "cinqui\x8F"
                                       "me"};
// Both rank tables hold five entries read at value minus 1, so a caller must keep the value
// between 1 and 5.
const char* const kRangsAbreges[] = {"1er", "2e", "3e", "4e", "5e"};

}  // namespace

void VerifieEcritureHeure(const typCadreNoeud* /*cadre*/, SArbre* heure, SArbre* minutes, uint8_t /*octet*/)
{
    if (!AvecNoyaux(heure, minutes)) return;
    // The comma is reported without ending the check: the same hour can also get a remark on
    // figures and letters.
    if (minutes->DonneCategorie() == 514) {
        typContexte c;
        ComposeHeureSansVirgule(c);
        SignaleVirgule(minutes, true, false, kHeureSansVirgule, c);
    }
    SArbre* h = FilsGauche(heure, fonction::determinant);
    SArbre* m = FilsGauche(minutes, fonction::determinant);
    // A determiner without a head is treated as absent, so the tests below only have to compare h
    // and m with null.
    if (!AvecNoyau(h)) h = nullptr;
    if (!AvecNoyau(m)) m = nullptr;
    // These two are set together, and only when one side is in figures and the other in letters;
    // left null, they mean that no mixture was found.
    SArbre* chiffres = nullptr;
    SArbre* lettres = nullptr;
    const uint16_t catH = CategorieNoyau(heure);
    if (m != nullptr) {
        // An hour of category 90 is itself the side in figures, so h is not consulted and only
        // letters in m make a mixture.
        if (catH == 90) {
            if (EnLettres(m)) chiffres = heure, lettres = m;
        } else if (h != nullptr) {
            if (EnChiffres(m) && EnLettres(h))
                chiffres = m, lettres = h;
            else if (EnLettres(m) && EnChiffres(h))
                chiffres = h, lettres = m;
        }
    } else if (h != nullptr) {
        if (EnLettres(minutes) && EnChiffres(h))
            chiffres = h, lettres = minutes;
        else if (EnChiffres(minutes) && EnLettres(h))
            chiffres = minutes, lettres = h;
        else if (!EnChiffres(heure)) {
            // Both numbers written alike: the unit is written alike too (an
            // hour in figures names no unit to write).
            const bool abregee = EstAbregee(heure);
            typContexte c;
            // The unit has to match the minutes: an abbreviated unit beside minutes in letters, or
            // a full one beside minutes in figures, is reported. The other pairings raise nothing.
            if (abregee && EnLettres(minutes)) {
                ComposeHeureUniteEnLettres(c, h, minutes);
                Signale(heure, kHeureUniteEnLettres, c);
            } else if (!abregee && EnChiffres(minutes)) {
                ComposeHeureUniteAbregee(c, h, minutes);
                Signale(heure, kHeureUniteAbregee, c);
            }
            return;
        } else {
            return;
        }
    } else if (catH == 45 && EnChiffres(minutes)) {
        // With no determiner on either side, the hour node itself is compared: category 45 stands
        // for the side in letters, category 90 just below for the side in figures.
        chiffres = minutes, lettres = heure;
    } else if (catH == 90 && EnLettres(minutes)) {
        chiffres = heure, lettres = minutes;
    }
    if (chiffres == nullptr || lettres == nullptr) return;
    typContexte c;
    ComposeHeureAlternance(c, chiffres, lettres);
    // The report goes on the side in letters, whichever of hour or minutes that is.
    Signale(lettres, kHeureAlternance, c);
}

void VerifieExpressionChiffreeApproximative(const typCadreNoeud* cadre, SArbre* gouverneur, SArbre* dependant,
                                            uint8_t /*octet*/)
{
    if (!AvecNoyaux(gouverneur, dependant)) return;
    const bool g = EnChiffres(gouverneur);
    const bool d = EnChiffres(dependant);
    // The estimated noun above the governor, when there is one: an
    // abbreviation asks for figures on both sides.
    SArbre* estime = GouverneurDuGouverneur(cadre);
    if (AvecNoyau(estime) && EstAbregee(estime) && estime->DonneNoyau()->ATraitSemantique(1703)) {
        // Only figures in the governor without figures in the dependant are reported. The return
        // that follows applies in every case, so two numbers in letters before an abbreviation
        // raise nothing and the uniformity test is not reached.
        if (g && !d) {
            typContexte c;
            ComposeApproximationAbreviation(c, dependant, gouverneur);
            Signale(dependant, kApproximationAbreviation, c);
        }
        return;
    }
    // Equal flags mean that both are in figures or that neither is.
    if (g == d) return;
    typContexte c;
    ComposeApproximationUniforme(c, dependant, gouverneur);
    // The side that is not in figures carries the report: for «5» as governor and «six» as
    // dependant, g is true and «six» is marked.
    Signale(g ? dependant : gouverneur, kApproximationUniforme, c);
}

void VerifieEcritureNombre(const typCadreNoeud* /*cadre*/, SArbre* gouverneur, SArbre* dependant, uint8_t /*octet*/)
{
    if (!AvecNoyaux(gouverneur, dependant)) return;
    if (EstLexie(gouverneur, lexie::cent)) {
        const int64_t v = dependant->DonneValeurNombre();
        // The bounds also protect the two tables, read at v - 17: 18 pairs «dix-huit cents» with
        // «mille huit cents». Other values go on to the test below.
        if (v >= 17 && v <= 19) {
            const char* const oral[] = {"dix-sept cents", "dix-huit cents", "dix-neuf cents"};
            const char* const ecrit[] = {"mille sept cents", "mille huit cents", "mille neuf cents"};
            typContexte c;
            ComposeNombreCentsOral(c, oral[v - 17], ecrit[v - 17]);
            Signale(dependant, kNombreCentsOral, c);
            return;
        }
    }
    // Only letters in the governor with figures in the dependant are reported; the reverse mixture
    // is not, nor is a governor of lexeme vingt.
    if (EnLettres(gouverneur) && !EstLexie(gouverneur, lexie::vingt) && EnChiffres(dependant)) {
        typContexte c;
        ComposeNombrePartielEnChiffres(c);
        Signale(dependant, kNombrePartielEnChiffres, c);
    }
}

void VerifieNombreAppose(const typCadreNoeud* cadre, SArbre* g, SArbre* d, uint8_t octet)
{
    if (!AvecNoyaux(g, d)) return;
    // A personal pronoun followed by a number is plural.
    if (CategorieNoyau(g) == 109) {
        // When the governor's own link has function 235, neither agreement nor message is applied.
        if (FonctionDuGouverneur(cadre) == 235) return;
        // Gender 3 combines masculine 1 and feminine 2; it decides nothing, so the number's gender
        // is then left alone.
        if (g->DonneGenre() != 3) AccordeEnGenre(d, static_cast<uint8_t>(g->DonneGenre()), false);
        AccordeEnNombre(d, 2, false);
        // Only lexeme 217 in the singular gets this message and the agreement in number; any other
        // pronoun goes through ImposePlurielNecessaire.
        if (EstLexie(g, 217) && g->DonneNombre() == 1) {
            typContexte c;
            ComposePronomPluriel(c, g, d);
            Signale(g, kPronomPluriel, c);
            AccordeEnNombre(g, 2, false);
        } else {
            ImposePlurielNecessaire(g, 487);
        }
        return;
    }
    // The year and the month: no comma between them.
    if (ATraitSemantique(g, 1711) && d->DonneDebut() == g->DonneFinNoyau() && d->DonneCategorie() == 514 &&
        EnChiffres(d)) {
        SArbre* fils = nullptr;
        bool marque = false;
        // A child of function 294 is not enough, since the second test demands one of 295. The two
        // output variables are not read afterwards, and a failure lets the cases below examine the
        // same pair.
        if (d->FonctionsFilsParmi(&fils, &marque, false, 295, 294) && Fils(d, 295) != nullptr) {
            typContexte c;
            ComposeAnneeEtMoisSansVirgule(c);
            SignaleVirgule(d, true, false, kAnneeEtMoisSansVirgule, c);
            return;
        }
    }
    // The school level after «secondaire»: the ordinal, not the cardinal.
    if (EstLexie(g, lexie::secondaire)) {
        const int64_t v = d->DonneValeurNombre();
        if (d->EstCardinal() && g->DonneFinNoyau() == d->DonneDebut() && v >= 1 && v <= 5) {
            // The rank copies the way the number was written: 3 in letters gives the full ordinal,
            // 3 in figures gives «3e».
            const char* rang = d->DonneCategorie() == 69 ? kRangsEnLettres[v - 1] : kRangsAbreges[v - 1];
            typContexte c;
            ComposeNiveauScolaire(c, g, d, rang, g);
            Signale(d, kNiveauScolaire, c);
        }
        // The return holds even when no level was recognised, which keeps lexeme secondaire away
        // from the gender cases below.
        return;
    }
    // Minutes and seconds understood: feminine.
    if (NoyauEstLexie726OuATrait1416(g) || EstLexie(g, 825) || EstLexie(g, 832) || EstLexie(g, 833) ||
        EstLexie(g, 231)) {
        AccordeEnGenre(d, 2, false);
        typContexte c;
        ComposeMinutesFeminin(c, d);
        Signale(d, kMinutesFeminin, c);
        return;
    }
    // A number that gives the rank: masculine.
    const uint16_t catG = CategorieNoyau(g);
    // The last case, for pairs that none of the earlier ones ended. The octet matters only here,
    // and only as zero or not zero.
    if (catG != 71 && catG != 84 && ForceOuPermetReglesNiveau1(octet != 0)) {
        AccordeEnGenre(d, 1, false);
        typContexte c;
        ComposeOrdinalMasculin(c, d);
        Signale(d, kOrdinalMasculin, c);
    }
}
