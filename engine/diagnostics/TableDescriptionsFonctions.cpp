/*
 * Maps a syntactic function code to the function that writes its description. The rows of the
 * description table are turned once into an array of function pointers, so later lookups only
 * check a bound and index it. Names found in the rows are resolved by binary search in the sorted
 * list of builders. Every slot holds a callable function, whereas DonneDecrisFonction returns null
 * for a code out of range, which its callers must test.
 */
#include "engine/diagnostics/TableDescriptionsFonctions.h"

#include <algorithm>
#include <cstring>

#include "engine/diagnostics/ConstructeursDescriptions.h"
#include "engine/diagnostics/ConstructeursDescriptionsGroupes.h"
#include "engine/diagnostics/ConstructeursDescriptionsPhrase.h"
#include "engine/diagnostics/donnees/LignesDescriptionsFonctions.h"

namespace {

// Sorted by name (strcmp order); null: the builder appends nothing yet.
constexpr ConstructeurDescription kConstructeurs[] = {
    {"DecrisAnnonce", &DecrisAnnonce},
    {"DecrisAnteriorite", &DecrisAnteriorite},
    {"DecrisAppose", &DecrisAppose},
    {"DecrisApposeDont", &DecrisApposeDont},
    {"DecrisApposition", &DecrisApposition},
    {"DecrisAppositionDistributive", &DecrisAppositionDistributive},
    {"DecrisArrondissement", &DecrisArrondissement},
    {"DecrisAttribut", &DecrisAttribut},
    {"DecrisAttributDuSujet", &DecrisAttributDuSujet},
    {"DecrisAuxiliaire", &DecrisAuxiliaire},
    {"DecrisAuxiliaireDeLAuxiliaire", &DecrisAuxiliaireDeLAuxiliaire},
    {"DecrisAuxiliaireDuParticipe", &DecrisAuxiliaireDuParticipe},
    {"DecrisComplement", &DecrisComplement},
    {"DecrisComplementAdverbial", &DecrisComplementAdverbial},
    {"DecrisComplementDe", &DecrisComplementDe},
    {"DecrisComplementDeConformite", &DecrisComplementDeConformite},
    {"DecrisComplementDuNom", &DecrisComplementDuNom},
    {"DecrisComplementDuSuperieur", &DecrisComplementDuSuperieur},
    {"DecrisCoordonnant", &DecrisCoordonnant},
    {"DecrisCorrelatifComparatif", &DecrisCorrelatifComparatif},
    {"DecrisCorrelative", &DecrisCorrelative},
    {"DecrisDegre", &DecrisDegre},
    {"DecrisDeterminant", &DecrisDeterminant},
    {"DecrisDeterminantOuIntroducteur", &DecrisDeterminantOuIntroducteur},
    {"DecrisDeterminantPartitif", &DecrisDeterminantPartitif},
    {"DecrisElementExplicatif", &DecrisElementExplicatif},
    {"DecrisElementIncident", &DecrisElementIncident},
    {"DecrisEpithete", &DecrisEpithete},
    {"DecrisEpitheteDetachee", &DecrisEpitheteDetachee},
    {"DecrisFinDePhrase", &DecrisFinDePhrase},
    {"DecrisIncise", &DecrisIncise},
    {"DecrisInsistanceSurLeSujet", &DecrisInsistanceSurLeSujet},
    {"DecrisIntroducteur", &DecrisIntroducteur},
    {"DecrisMarqueDeListe", &DecrisMarqueDeListe},
    {"DecrisModifieur", &DecrisModifieur},
    {"DecrisMontant", &DecrisMontant},
    {"DecrisMotPhrase", &DecrisMotPhrase},
    {"DecrisNoyauDePhrase", &DecrisNoyauDePhrase},
    {"DecrisPartieDeLocution", &DecrisPartieDeLocution},
    {"DecrisPauseVirgule", &DecrisPauseVirgule},
    {"DecrisPersonnePredominante", &DecrisPersonnePredominante},
    {"DecrisPointDeComparaison", &DecrisPointDeComparaison},
    {"DecrisPronomRepriseSujet", &DecrisPronomRepriseSujet},
    {"DecrisQuantifieur", &DecrisQuantifieur},
    {"DecrisRelatif", &DecrisRelatif},
    {"DecrisRencherissement", &DecrisRencherissement},
    {"DecrisRepriseDuSujet", &DecrisRepriseDuSujet},
    {"DecrisRepriseObjetDirect", &DecrisRepriseObjetDirect},
    {"DecrisRepriseObjetIndirect", &DecrisRepriseObjetIndirect},
    {"DecrisRepriseReflechi", &DecrisRepriseReflechi},
    {"DecrisSujet", &DecrisSujet},
    {"DecrisSymbole", &DecrisSymbole},
};

// Stands in wherever there is no description to write, so that code indexing the table can call
// any slot without a null test.
void DecrisRien(const typLien* /*lien*/, typContexteFonction* /*contexte*/, uint16_t /*fonction*/) {}

// Later rows overwrite earlier ones: if two rows carry the same code, the last one decides.
std::array<DecrisFonction, kNbFonctionsDecrites> ConstruitTable()
{
    std::array<DecrisFonction, kNbFonctionsDecrites> table{};
    // The braces above leave null pointers; this fill makes codes without a row callable too.
    table.fill(&DecrisRien);
    for (const LigneDescriptionFonction& ligne : TableLignesDescriptionsFonctions) {
        // Codes outside 0 to 299 are skipped, since 300 would already write past the end of the
        // array.
        if (ligne.code < 0 || ligne.code >= kNbFonctionsDecrites) continue;
        DecrisFonction& entree = table[static_cast<std::size_t>(ligne.code)];
        // A null or empty builder name means the row carries its own text, which
        // DecrisTexteDeLaTable handles.
        if (ligne.constructeur == nullptr || ligne.constructeur[0] == 0) {
            entree = &DecrisTexteDeLaTable;
        } else {
            // An unknown name and a known name with a null function end the same way, in
            // DecrisRien, so a misspelt name in a row gives an empty description and no error.
            const ConstructeurDescription* c = ChercheConstructeurDescription(ligne.constructeur);
            entree = c != nullptr && c->decris != nullptr ? c->decris : &DecrisRien;
        }
    }
    return table;
}

}  // namespace

const std::array<DecrisFonction, kNbFonctionsDecrites>& TableDescriptionsFonctions()
{
    // A function-local static is initialised once even if several threads arrive together; the
    // others wait until the table is complete.
    static const std::array<DecrisFonction, kNbFonctionsDecrites> table = ConstruitTable();
    return table;
}

DecrisFonction DonneDecrisFonction(uint16_t fonction)
{
    // The code is unsigned, so the upper bound is enough: 299 is the last index and 300 gives
    // null.
    return fonction < kNbFonctionsDecrites ? TableDescriptionsFonctions()[fonction] : nullptr;
}

const ConstructeurDescription* ChercheConstructeurDescription(const char* nom)
{
    // strcmp must not receive a null pointer, so this test comes before the search.
    if (nom == nullptr) return nullptr;
    const auto* fin = std::end(kConstructeurs);
    // Finds the first entry not less than nom, which works only while kConstructeurs stays in
    // strcmp order; an entry added out of place could become unfindable. A prefix sorts first, so
    // "DecrisAttribut" stops before "DecrisAttributDuSujet".
    const auto* c =
        std::lower_bound(std::begin(kConstructeurs), fin, nom,
                         [](const ConstructeurDescription& a, const char* b) { return std::strcmp(a.nom, b) < 0; });
    // The search also stops on a neighbour: "DecrisB" lands on "DecrisComplement" and is rejected
    // here. The end test comes first because fin must not be dereferenced.
    return c != fin && std::strcmp(c->nom, nom) == 0 ? c : nullptr;
}
