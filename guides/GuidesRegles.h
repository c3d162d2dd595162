#pragma once
// The guides as the engine reaches them (ServicesGuides): entry i of the
// table holds a rule identifier and the corrector's two prisms of the
// detections of rule number i (a detection's category is a rule number).
// The program installs the built guide-entry table at start-up
// (InstalleGuidesTable); tests install tables of their own.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/lexicon/ServicesArticles.h"
#include "guides/TableEntreesGuides.h"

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
    // The title of the guide article of a rule number (UTF-8), empty when
    // none.
    using SourceTitres = std::string (*)(int noRegle);
    // Whether the guides data hold an article for a rule number.
    using SourceArticles = bool (*)(int noRegle);

    explicit GuidesRegles(std::vector<uint16_t> reglesParEntree) : mesRegles(std::move(reglesParEntree)) {}
    // With the prisms of the entries, in entry order (entries past the end
    // of the list have none), the source of the article titles (none:
    // every title empty) and of the articles held (none: no article).
    GuidesRegles(std::vector<uint16_t> reglesParEntree, std::vector<PrismesEntree> prismesParEntree,
                 SourceTitres titres = nullptr, SourceArticles articles = nullptr)
        : mesRegles(std::move(reglesParEntree)),
          mesPrismes(std::move(prismesParEntree)),
          mesTitres(titres),
          mesArticles(articles)
    {}
    // The number of the first entry whose identifier is `regle`.
    int DonneIndexGuidePourRegle(int regle) override;
    // The prisms of entry `regle` (a rule number); false, both 0, past the
    // entries or when the entry has neither.
    bool DonnePrismesPourRegle(int regle, uint16_t& erreur, uint16_t& alerte) override;
    // The article title of rule number `regle` from the source of titles.
    std::string DonneTitreArticlePourRegle(int regle) override;
    // Whether the source of articles holds one for rule number `regle`.
    bool AArticlePourRegle(int regle) override;

private:
    std::vector<uint16_t> mesRegles;
    std::vector<PrismesEntree> mesPrismes;
    SourceTitres mesTitres = nullptr;
    SourceArticles mesArticles = nullptr;
};

// Installs a guides' table for the engine (the object must outlive its
// use); null uninstalls.
void InstalleGuidesRegles(GuidesRegles* guides);

// The process's guides from the built guide-entry table: the identifiers of
// the 957 entries, for each rule number the two filter categories of the
// article of its entry (DonneEntreeGuide: numbers above 935 take the default
// entry's, none), the article titles and the articles held from the guides
// data file.
GuidesRegles& DonneGuidesTable();
// Installs DonneGuidesTable() for the engine (the programs' start-up).
void InstalleGuidesTable();
