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
    explicit GuidesRegles(std::vector<uint16_t> reglesParEntree) : mesRegles(std::move(reglesParEntree)) {}
    int DonneIndexGuidePourRegle(int regle) override;

private:
    std::vector<uint16_t> mesRegles;
};

// Installs the guides' table for the engine (the object must outlive its
// use); null uninstalls.
void InstalleGuidesRegles(GuidesRegles* guides);
