// A word in apostrophe (function 35: the person addressed, «Viens ici,
// Pierre.»): the case of a formula of deference, the commas around it, and
// beside an imperative the agreement of the verb with the addressee and of
// the addressee with the number and gender that the writer's settings give
// to the implied «nous» or «vous» (already on the verb when this rule runs).

#include <cstdint>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/diagnostics/SignaleValeurs.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/PredicatsPartagesRegles.h"
#include "engine/predicates/accord/AccordNoeuds.h"
#include "engine/predicates/accord/SignalementDesaccord.h"
#include "engine/rules/MajusculesDeDeference.h"
#include "engine/rules/TestsLexiesEtLiens.h"
#include "engine/rules/VirgulesRequises.h"
#include "engine/rules/donnees/VocatifsAppositionsRelatives.h"
#include "engine/rules/regles/ReglesDeFonctions.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/typContexte.h"

using namespace outils_noeud;

namespace {

constexpr uint16_t kNumeroVirgule = 342;
constexpr int32_t kCategorieVirgule = 599;
constexpr uint8_t kRaisonApostrophe = 13;
constexpr uint16_t kImperatif = 8;

// The clear cases of a manifest apostrophe, whose comma is only advised
// (gravity 1): after a verb, an addressee introduced by a singular
// possessive of the first person («Viens, mon ami»), a proper noun, or one
// with the epithet of lexeme 515.
bool VirguleSeulementConseillee(SArbre* g, SArbre* d)
{
    if (!SArbre::Precede(g, d) || !g->EstVerbe()) return false;
    SArbre* det = FilsGauche(d, fonction::determinant);
    if (AvecNoyau(det) && det->DonneNoyau()->ATrait(1072) && det->DonneNoyau()->DonnePersonnePossesseur() == 1 &&
        det->DonneNombre() == 1)
        return true;
    return EstCategorie(d, 68) || EstLexie(FilsGauche(d, 138), lexie::cher);
}

void VirgulesApostrophe(SArbre* g, SArbre* d)
{
    const uint8_t alerte = AlerteVirgules();
    if (alerte == 0) return;
    const bool avant = PeutRecevoirVirguleAvant(d);
    const bool apres = EstSansVirguleFinale(d);
    if (!avant && !apres) return;
    uint8_t gravite = 2;
    if (EstApostropheManifeste(d, g)) {
        if (VirguleSeulementConseillee(g, d)) gravite = 1;
    } else if (alerte < 2 || !EstApostropheProbable(d, g)) {
        return;
    }
    DonneServicesReglesPhrase().SignaleVirgulesRequises(d, avant, apres, kNumeroVirgule, kCategorieVirgule,
                                                        kRaisonApostrophe, gravite);
}

const char* PronomSousEntendu(SArbre* g)
{
    return g->DonnePersonnes() == 2 ? "vous" : "nous";
}

// «cher» (lexeme 515) before the addressee takes its number, or its gender.
void AccordeCher(SArbre* d, bool genre)
{
    SArbre* epithete = FilsGauche(d, 138);
    if (!EstLexie(epithete, lexie::cher)) return;
    if (genre)
        AccordeEnGenre(epithete, static_cast<uint8_t>(d->DonneGenre()), false);
    else
        AccordeEnNombre(epithete, static_cast<uint8_t>(d->DonneNombre()), false);
    SignaleDesaccord(epithete, d, genre, 70, 40, 331);
}

void VerifieNombre(SArbre* g, SArbre* d, bool& fin)
{
    if (g->DonneNombre() == 1) {
        fin = true;
        if (d->DonneNombre() != 2) return;
        AccordeEnNombre(g, 2, false);
        SignaleDesaccord(g, d, false, 27, 55, 422);
        return;
    }
    const uint8_t ng = g->DonneNombreOctet();
    const uint16_t nd = d->DonneNombre();
    // No number given to the implied pronoun: nothing to compare.
    if (ng == 0 || ng == nd) return;
    if (ng == 3) {
        g->ImposeNombreOctet(static_cast<uint8_t>(nd));
        return;
    }
    // An addressee that may be read in that number («fils») is only settled.
    if ((ng & nd) != 0) {
        if (EstSansDeterminantSens1645(d)) AccordeEnNombre(d, ng, true);
        return;
    }
    const bool pluriel = ng == 2;
    const char* nombre = pluriel ? "pluriel" : "singulier";
    const char* personnes = pluriel ? "plusieurs personnes" : "une seule personne";
    typContexte c;
    if (EstSansDeterminantSens1645(d)) {
        AccordeEnNombre(d, ng, true);
        ComposeVocatifNombreSelonReglages(c, PronomSousEntendu(g), g, nombre, personnes, d, nombre);
        SignaleAvecValeurs(d, kVocatifNombreSelonReglages, c);
        AccordeCher(d, false);
        return;
    }
    ComposeVocatifNombreAVerifier(c, PronomSousEntendu(g), g, nombre, personnes, d, pluriel ? "singulier" : "pluriel");
    SignaleAvecValeurs(d, kVocatifNombreAVerifier, c);
}

void VerifieGenre(SArbre* g, SArbre* d)
{
    const uint8_t gg = g->DonneGenreOctet(false);
    const uint16_t gd = d->DonneGenre();
    if (gg == 0 || gg == gd) return;
    if (gg == 3) {
        g->ImposeGenreOctet(static_cast<uint8_t>(gd));
        return;
    }
    // An addressee of both genders («collègue») is only settled.
    if ((gg & gd) != 0) {
        if (EstSansDeterminantSens1645(d)) AccordeEnGenre(d, gg, true);
        return;
    }
    if (EstSansDeterminantSens1645(d)) {
        AccordeEnGenre(d, gg, true);
        const char* genre = gg == 2 ? "féminin"_mr : "masculin";
        typContexte c;
        ComposeVocatifGenreSelonReglages(c, PronomSousEntendu(g), g, genre, genre, d, genre);
        SignaleAvecValeurs(d, kVocatifGenreSelonReglages, c);
    }
    AccordeCher(d, true);
}

}  // namespace

void VerifieApostrophe(const typCadreNoeud* /*lien*/, SArbre* g, SArbre* d, uint8_t passe)
{
    if (!AvecNoyaux(g, d)) return;
    if (EstNomSansDeterminantAvecTrait1206(d)) VerifieCasseSelonDeference(d, true);
    if (passe == 0) return;
    d->ImposePersonne(2);
    VirgulesApostrophe(g, d);
    if (!g->EstVerbe() || g->DonneModesVerbe() != kImperatif) return;
    bool fin = false;
    VerifieNombre(g, d, fin);
    if (fin) return;
    VerifieGenre(g, d);
}
