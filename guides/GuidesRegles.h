#pragma once
// The guide entries of the rules: entry i of the table names the rule code
// that its article explains. The engine reaches the table through its
// ServicesGuides interface once InstalleGuidesRegles has run.

#include <cstdint>
#include <vector>

#include "engine/lexicon/ServicesArticles.h"

inline constexpr uint16_t kAucuneEntreeGuide = 0xFFFF;

// The index of the first entry of the table whose rule code is `regle`;
// kAucuneEntreeGuide when none.
int DonneIndexGuidePourRegle(const uint16_t* regles, int nbEntrees, int regle);

class GuidesRegles : public ServicesGuides {
public:
    // The corrector's prisms of one entry: as an error and as an alert (0:
    // none).
    struct PrismesEntree {
        uint16_t erreur = 0;
        uint16_t alerte = 0;
    };

    explicit GuidesRegles(std::vector<uint16_t> reglesParEntree) : mesRegles(std::move(reglesParEntree)) {}
    // With the prisms of the entries, in entry order (entries past the end
    // of the list have none).
    GuidesRegles(std::vector<uint16_t> reglesParEntree, std::vector<PrismesEntree> prismesParEntree)
        : mesRegles(std::move(reglesParEntree)), mesPrismes(std::move(prismesParEntree))
    {}
    int DonneIndexGuidePourRegle(int regle) override;
    // The prisms of the rule's entry; false, both 0, without an entry or
    // when the entry has neither.
    bool DonnePrismesPourRegle(int regle, uint16_t& erreur, uint16_t& alerte) override;

private:
    std::vector<uint16_t> mesRegles;
    std::vector<PrismesEntree> mesPrismes;
};

// Installs the guides' table for the engine (the object must outlive its
// use); null uninstalls.
void InstalleGuidesRegles(GuidesRegles* guides);
