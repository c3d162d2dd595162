#include "engine/predicates/mots/PredicatsLexicauxGrammaire.h"

#include "engine/predicates/mots/FrontieresMot.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/PredicatsMot.h"
#include "engine/predicates/mots/VoisinsEtVariantes.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/PredicatsLexicaux.h"
#include "engine/words/TableHomophones.h"

namespace {

// The predicates that this library gives; the others stay not installed
// (they answer false) until they are written.
PredicatsLexicaux Predicats()
{
    PredicatsLexicaux p;
    p.verbeConjugue = &MotEstVerbeConjugue;
    p.trait1223Ou1224Ou1227 = &MotATrait1223Ou1224Ou1227;
    p.trait1223Ou1224Ou1227OuValeur219Basse = &MotATrait1223Ou1224Ou1227OuPoidsFaible;
    p.nomPropre1212 = &MotEstNomPropreATrait1212;
    p.interjectionNonMarquee = &MotEstInterjectionHorsTraits1223a1227;
    p.titreAvantNomPropre = &MotEstPrenomOuATrait1177Et1127Ou1370;
    // A first name, or a preposition after one: what may stand before a
    // proper noun.
    p.precedeNomPropre = &MotEstPrenomOuApresPrenom;
    p.guillemetAvecMarque303 = &MotEstGuillemetAvecMarque303;
    p.guillemetSansMarque303 = &MotEstGuillemetSansMarque303;
    // Every relative-pronoun category, 128, 130 and 137 included.
    p.pronomRelatif = [](const Mot* mot) { return mot != nullptr && EstCategoriePronomRelatif(mot->DonneCategorie()); };
    // Computed value 32 is the measure test's cache bit: MotEstDeMesure
    // reads what Mot::MetsCategorie wrote there.
    p.pronomValeur32 = &CalculeMotEstDeMesure;
    p.adverbeComparatif = &MotEstAdverbeComparatifOuTrait992Ou993;
    p.adverbeCorrelatif = &MotEstAdverbeCorrelatifOuTrait994;
    // Segment boundaries: the end of a segment or of the sentence after a
    // word, and the start of a sentence after a reading.
    p.finDeSegment = &MotFermeSegment;
    p.finDePhrase = &MotFermeSegment;
    p.marqueDebut = &MotPrecedeUnDebutDePhrase;
    p.amorceInitiale = &MotEstDansAmorceInitiale;
    return p;
}

const PredicatsLexicaux kPredicats = Predicats();

// The word predicates that rows of the homophone table may name: every word
// member of the library, under its own name (the confusion tests, the tests
// they call and those the rows name directly).
void EnregistreConditionsHomophones()
{
    for (std::size_t i = 0; i < kNbAppelsMembresMots; ++i)
        EnregistreConditionHomophoneMot(kAppelsMembresMots[i].nom, kAppelsMembresMots[i].appel);
    // The settings tests of the rows, under the names the rows give them.
    static const struct {
        const char* nom;
        ConditionHomophoneSeule test;
    } kReglages[] = {
        {"PermetReglesNiveau1Habilete", &HabileteAutreQue2},
        {"PermetReglesNiveau1", &PermetReglesNiveau1},
        {"PermetReglesNiveau1Strict", &PermetReglesNiveau1Strict},
        {"PermetReglesNiveau0", &HabileteEgale0},
        {"EstRegion3Francophone", &RegionEgale3SansNonFrancophone},
        {"EstRegion3FrancophoneNiveau1", &FrancophoneRegion3HorsHabilete2},
        {"EstRegion3FrancophoneNiveau0", &FrancophoneHabilete0Region3},
        {"PermetReglesNiveau1HorsRegion3", &HorsHabilete2SaufFrancophoneRegion3},
        {"AlerteFamiliersNiveau1", &AlerteFamiliersHorsHabilete2},
        {"EstAutreRegionFrancophoneNiveau1", &FrancophoneAutreRegionHorsHabilete2},
    };
    for (const auto& r : kReglages) EnregistreConditionHomophoneSeule(r.nom, r.test);
}

}  // namespace

void InstallePredicatsLexicauxGrammaire()
{
    InstallePredicatsLexicaux(&kPredicats);
    EnregistreConditionsHomophones();
}
