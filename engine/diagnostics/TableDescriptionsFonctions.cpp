#include "engine/diagnostics/TableDescriptionsFonctions.h"

#include <algorithm>
#include <cstring>

#include "engine/diagnostics/ConstructeursDescriptions.h"
#include "engine/diagnostics/donnees/LignesDescriptionsFonctions.h"

namespace {

// Sorted by name (strcmp order); null: the builder appends nothing yet.
constexpr ConstructeurDescription kConstructeurs[] = {
    {"DecrisAnnonce", nullptr},
    {"DecrisAnteriorite", nullptr},
    {"DecrisAppose", nullptr},
    {"DecrisApposeDont", nullptr},
    {"DecrisApposition", nullptr},
    {"DecrisAppositionDistributive", nullptr},
    {"DecrisArrondissement", nullptr},
    {"DecrisAttribut", nullptr},
    {"DecrisAttributDuSujet", nullptr},
    {"DecrisAuxiliaire", nullptr},
    {"DecrisAuxiliaireDeLAuxiliaire", nullptr},
    {"DecrisAuxiliaireDuParticipe", nullptr},
    {"DecrisComplement", nullptr},
    {"DecrisComplementAdverbial", nullptr},
    {"DecrisComplementDe", nullptr},
    {"DecrisComplementDeConformite", nullptr},
    {"DecrisComplementDuNom", nullptr},
    {"DecrisComplementDuSuperieur", nullptr},
    {"DecrisCoordonnant", nullptr},
    {"DecrisCorrelatifComparatif", nullptr},
    {"DecrisCorrelative", nullptr},
    {"DecrisDegre", nullptr},
    {"DecrisDeterminant", nullptr},
    {"DecrisDeterminantOuIntroducteur", nullptr},
    {"DecrisDeterminantPartitif", nullptr},
    {"DecrisElementExplicatif", nullptr},
    {"DecrisElementIncident", nullptr},
    {"DecrisEpithete", nullptr},
    {"DecrisEpitheteDetachee", nullptr},
    {"DecrisFinDePhrase", nullptr},
    {"DecrisIncise", nullptr},
    {"DecrisInsistanceSurLeSujet", nullptr},
    {"DecrisIntroducteur", nullptr},
    {"DecrisMarqueDeListe", nullptr},
    {"DecrisModifieur", nullptr},
    {"DecrisMontant", nullptr},
    {"DecrisMotPhrase", nullptr},
    {"DecrisNoyauDePhrase", &DecrisNoyauDePhrase},
    {"DecrisPartieDeLocution", nullptr},
    {"DecrisPauseVirgule", &DecrisPauseVirgule},
    {"DecrisPersonnePredominante", &DecrisPersonnePredominante},
    {"DecrisPointDeComparaison", nullptr},
    {"DecrisPronomRepriseSujet", nullptr},
    {"DecrisQuantifieur", nullptr},
    {"DecrisRelatif", nullptr},
    {"DecrisRencherissement", nullptr},
    {"DecrisRepriseDuSujet", nullptr},
    {"DecrisRepriseObjetDirect", nullptr},
    {"DecrisRepriseObjetIndirect", nullptr},
    {"DecrisRepriseReflechi", nullptr},
    {"DecrisSujet", nullptr},
    {"DecrisSymbole", nullptr},
};

void DecrisRien(const typLien* /*lien*/, typContexteFonction* /*contexte*/, uint16_t /*fonction*/) {}

std::array<DecrisFonction, kNbFonctionsDecrites> ConstruitTable()
{
    std::array<DecrisFonction, kNbFonctionsDecrites> table{};
    table.fill(&DecrisRien);
    for (const LigneDescriptionFonction& ligne : TableLignesDescriptionsFonctions) {
        if (ligne.code < 0 || ligne.code >= kNbFonctionsDecrites) continue;
        DecrisFonction& entree = table[static_cast<std::size_t>(ligne.code)];
        if (ligne.constructeur == nullptr || ligne.constructeur[0] == 0) {
            entree = &DecrisTexteDeLaTable;
        } else {
            const ConstructeurDescription* c = ChercheConstructeurDescription(ligne.constructeur);
            entree = c != nullptr && c->decris != nullptr ? c->decris : &DecrisRien;
        }
    }
    return table;
}

}  // namespace

const std::array<DecrisFonction, kNbFonctionsDecrites>& TableDescriptionsFonctions()
{
    static const std::array<DecrisFonction, kNbFonctionsDecrites> table = ConstruitTable();
    return table;
}

DecrisFonction DonneDecrisFonction(uint16_t fonction)
{
    return fonction < kNbFonctionsDecrites ? TableDescriptionsFonctions()[fonction] : nullptr;
}

const ConstructeurDescription* ChercheConstructeurDescription(const char* nom)
{
    if (nom == nullptr) return nullptr;
    const auto* fin = std::end(kConstructeurs);
    const auto* c =
        std::lower_bound(std::begin(kConstructeurs), fin, nom,
                         [](const ConstructeurDescription& a, const char* b) { return std::strcmp(a.nom, b) < 0; });
    return c != fin && std::strcmp(c->nom, nom) == 0 ? c : nullptr;
}
