// Small rules on links inside noun phrases: the adverbial particle that
// asks for a demonstrative determiner (function 204), proper names apposed
// to a noun (193), the exclamative
// complement (154), the determiner of a city name (121) and an adjective
// that complements a pronoun (104).

#include <cstdint>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/diagnostics/SignaleValeurs.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/accord/AccordNoeuds.h"
#include "engine/predicates/accord/SignalementDesaccord.h"
#include "engine/rules/AccordNomAntecedent.h"
#include "engine/rules/AccordsEtMessagesPartages.h"
#include "engine/rules/PleonasmesComplement.h"
#include "engine/rules/VirgulesRequises.h"
#include "engine/rules/donnees/GroupesNombresAdverbes.h"
#include "engine/rules/regles/ReglesDeFonctions.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/contexte/typContexte.h"

using namespace outils_noeud;

namespace {

// Gives the Compose calls below the opaque pointer they take for a node, which is the value of
// DonneNoeudDesFils.
const void* R(SArbre* n)
{
    return n->DonneNoeudDesFils();
}

// Serves as the test that ChercheMotSuivant runs on the words after a node; the second parameter
// is there only to fit that callback's signature. Category and trait must both match.
bool EstPointExclamation(Mot* mot, void* /*argument*/)
{
    return mot->EstCategorie(180) && mot->ATrait(1232);
}

}  // namespace

// The fault hangs on the determiner of g, so the report goes there and d only feeds the text. A
// determiner with trait 1072 and possessor person 4 but number 1 is left alone.
void VerifieParticuleAdverbiale(const typCadreNoeud* /*lien*/, SArbre* g, SArbre* d, uint8_t /*passe*/)
{
    if (!AvecNoyaux(g, d)) return;
    SArbre* determinant = FilsGauche(g, fonction::determinant);
    if (!AvecNoyau(determinant) || !ATrait(determinant, 1072)) return;
    if (determinant->DonneNoyau()->DonnePersonnePossesseur() != 4 || determinant->DonneNombre() != 2) return;
    determinant->DonneNoyau()->RemplaceParMotEternel(116, 53);
    typContexte c;
    ComposeParticuleDemandeDemonstratif(c, R(d), R(g));
    SignaleAvecValeurs(determinant, kParticuleDemandeDemonstratif, c);
}

// Makes two checks in turn: the gender of g against d on either pass, then the plural of g, which
// needs a nonzero passe.
void VerifieAppositionDeNomsPropres(const typCadreNoeud* lien, SArbre* g, SArbre* d, uint8_t passe)
{
    if (!AvecNoyaux(g, d)) return;
    const bool titre = ATrait(g, 1370);
    // A g with trait 1370 can qualify by either route: the first asks the test on d with true, the
    // second with false and its own condition on g.
    const bool genreAVerifier =
        (titre && NoyauASemantique1783SansTrait1212(d, true)) ||
        (EstNom45Semantique1641OuTrait372(g, false) && NoyauASemantique1783SansTrait1212(d, false));
    // A d with semantic trait 1726 skips the gender comparison unless it has a right child of
    // function 194.
    if (genreAVerifier && !(ATraitSemantique(d, 1726) && FilsDroit(d, 194) == nullptr)) {
        const uint16_t gd = d->DonneGenre();
        const uint16_t gg = g->DonneGenre();
        if (gd != gg) {
            // Gender 3 on either side fits both genders, so 3 against 2 is no disagreement. This
            // return leaves the whole function, so the plural check is skipped too.
            if (gd == 3 || gg == 3 || EstTitreNonFeminiseTolere(g)) return;
            bool genre = false;
            bool nombre = false;
            SArbre* b = d;
            // The agreement call must come first: the report that follows works from the same node
            // and the two flags, which start at false.
            VerifieAccordNomAntecedent(g, b, genre, nombre, lien);
            SignaleChangementsAccordNomAntecedent(g, b, genre, nombre, 398);
        }
    }
    // A title before several proper names of persons takes the plural.
    if (passe == 0 || !titre || !d->EstCoordination() || !d->SansFilsSignificatif(false)) return;
    if (!ATraitSemantique(d, 1726) || !(d->EstCoordinationDeSorte4() || d->EstCoordinationDeSorte8())) return;
    // A title whose number cannot vary has no plural to take. For the others the plural is set
    // before the message is composed from g.
    if (!g->EstNombreVariable()) return;
    AccordeEnNombre(g, 2, false);
    typContexte c;
    ComposePlurielNomsPropresApposes(c, R(g));
    SignaleAvecValeurs(g, kPlurielNomsPropresApposes, c);
}

void VerifieComplementExclamatif(const typCadreNoeud* /*lien*/, SArbre* /*g*/, SArbre* d, uint8_t /*passe*/)
{
    if (!AvecNoyau(d) || d->DonneCategorie() != 1) return;
    // Worked out before the missing mark is reported and used after it, so that report cannot
    // alter the answer. With trait 1096 on d, a comma level of 1 gives no comma and a level of 2
    // does.
    const bool virgule =
        d->EstEnFinDePhrase() && PeutRecevoirVirguleAvant(d) && (!ATrait(d, 1096) || AlerteVirgules() > 1);
    // Lexie 893 needs no mark and skips the search; for the rest, a null result means that no
    // following word passed EstPointExclamation.
    if (!EstLexie(d, 893) && d->ChercheMotSuivant(&EstPointExclamation, nullptr) == nullptr) {
        typContexte c;
        ComposeComplementExclamatifSansPoint(c, R(d));
        SignaleAvecValeurs(d, kComplementExclamatifSansPoint, c);
    }
    if (virgule) DonneServicesReglesPhrase().SignaleVirgulesRequises(d, true, false, 340, 337, 32, 2);
}

// Treats the capital first, then gender, then number. A capital put right stays so even when a
// later step returns early, and a city name of gender 2 does not reach the number step.
void VerifieDeterminantDeVille(const typCadreNoeud* lien, SArbre* g, SArbre* d, uint8_t /*passe*/)
{
    if (!AvecNoyaux(g, d)) return;
    Mot* mot = d->DonneNoyau();
    if (!mot->AMajusculeInitiale() && ATrait(g, 1420)) {
        mot->MetsMajusculeInitiale(true);
        typContexte c;
        ComposeVilleToujoursMajuscule(c, R(g));
        SignaleAvecValeurs(d, kVilleToujoursMajuscule, c);
    }
    const uint16_t genre = d->DonneGenre();
    if (genre == 2) {
        if (g->DonneGenre() == 2) return;
        // Gender 2 on d against another gender on g, 3 included, is taken as a wrong link rather
        // than a fault to report: its weight is cut to 0 %.
        if (lien != nullptr) AppliquePourcentagePoidsDernierNoeud(nullptr, lien, 0);
        return;
    }
    // An open gender is settled as 1 without a message.
    if (genre == 3) AccordeEnGenre(d, 1, false);
    const char* nombre = nullptr;
    // The traits of g dictate the number of d. With trait 2138 on g, a d of number 2 or 3 becomes
    // 1 and the text says "singulier"; with trait 2139, a d of number 1 becomes 2 and the text
    // says "pluriel". When d already has the number asked for, the return below ends the rule
    // without a message.
    if (d->DonneNombre() != 1 && (ATrait(g, 2138) || ATrait(g, 2140))) {
        AccordeEnNombre(d, 1, false);
        nombre = "singulier";
    } else {
        if (d->DonneNombre() == 2 || !(ATrait(g, 2139) || ATrait(g, 2137) || ATrait(g, 2144))) return;
        AccordeEnNombre(d, 2, false);
        nombre = "pluriel";
    }
    // Which determiners are contracted forms («au», «aux») the words do not
    // say here: the message names the determiner's number only.
    typContexte c;
    ComposeVilleDeterminantDeNombre(c, nombre, R(g));
    SignaleAvecValeurs(d, kVilleDeterminantDeNombre, c);
}

// Settles number, then gender, changing whichever side is free. Changes asked of d are gathered in
// nombre and genre for one shared report at the end.
void VerifieAdjectifComplementDePronom(const typCadreNoeud* /*lien*/, SArbre* g, SArbre* d, uint8_t /*passe*/)
{
    if (!AvecNoyaux(g, d)) return;
    if (DeCategorie(d, {51, 208})) {
        typContexte c;
        ComposeAdjectifDuPronomSansDe(c);
        SignaleAvecValeurs(d, kAdjectifDuPronomSansDe, c);
    }
    // Number.
    const uint16_t ng = g->EstCardinal() ? AccordeNombreNumeral(g) : g->DonneNombre();
    const uint16_t nd = d->DonneNombre();
    bool nombre = false;
    if (ng != nd) {
        // Number 3 on g is open. With g at 1 and d at 2, d becomes 1 and is reported at the end;
        // with g at 3 and d at 2, g becomes 2 and nothing is said.
        if (ng != 3) {
            if (ng == 1 || ng == 2) AccordeEnNombre(d, static_cast<uint8_t>(ng), false);
            nombre = true;
        } else if (nd == 1 || nd == 2) {
            AccordeEnNombre(g, static_cast<uint8_t>(nd), false);
        }
    }
    // Gender.
    const uint16_t gg = g->DonneGenre();
    const uint16_t gd = d->DonneGenre();
    bool genre = false;
    // A g with trait 1419, or with another reading of category 76, is let off gender agreement,
    // but only while it has no right child of function 85. Number has no such exemption.
    const bool accordes = gg == gd || ((ATrait(g, 1419) || g->DonneNoyau()->ExisteAutreLectureDeCategorie(76)) &&
                                       FilsDroit(g, 85) == nullptr);
    if (accordes) {
        // agreeing
    } else if (gg == 3) {
        if (gd == 1 || gd == 2) AccordeEnGenre(g, static_cast<uint8_t>(gd), false);
    } else if (d->EstGenreVariable()) {
        // When both sides can vary, d gives way: this test comes before the one on g.
        if (gg == 1 || gg == 2) AccordeEnGenre(d, static_cast<uint8_t>(gg), false);
        genre = true;
    } else if (g->EstGenreVariable()) {
        if (gd == 1 || gd == 2) AccordeEnGenre(g, static_cast<uint8_t>(gd), false);
        // Here g is the one corrected, so it is reported at once with g first. The flag genre
        // stays false, and the final report runs only if the number differed as well.
        SignaleDesaccord(g, d, 0, 14, 37, 402);
    } else {
        // Neither gender can change, so the message only names the clash. The ending ", et " leads
        // into the part built from g.
        typContexte c;
        ComposeAdjectifDuPronomGenresIncompatibles(c, R(d), gd == 2 ? "féminin, et "_mr : "masculin, et ", R(g));
        SignaleAvecValeurs(d, kAdjectifDuPronomGenresIncompatibles, c);
    }
    if (!nombre && !genre) return;
    // Code 346 needs both conditions: a g of category 45 that carries trait 2212 still gets 402.
    const int32_t categorie = EstCategorie(g, 45) && !ATrait(g, 2212) ? 346 : 402;
    SignaleDesaccord(d, g, genre ? 1 : 0, 70, 40, categorie);
}
