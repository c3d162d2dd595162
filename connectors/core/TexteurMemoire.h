#pragma once
// A text host over a UTF-16 text in memory, registered in this process's
// table of hosts while it lives: the host of the tests, and the core of the
// application's documents.

#include <cstdint>
#include <string>

#include "connectors/core/TexoProtoTexteur.h"

class TexteurMemoire : public TexoProtoTexteur {
public:
    explicit TexteurMemoire(std::u16string texte = {});
    // From UTF-8.
    explicit TexteurMemoire(const std::string& texteUtf8);
    // Leaves the table: the agents that reach it are told.
    ~TexteurMemoire() override;
    TexteurMemoire(const TexteurMemoire&) = delete;
    TexteurMemoire& operator=(const TexteurMemoire&) = delete;

    std::int32_t textLength() override;
    bool selectionStart(std::int32_t& debut, std::int32_t& fin) override;
    bool textRangeFrom(std::int32_t debut, std::int32_t fin, std::u16string& texte) override;
    bool selectTextRangeFrom(std::int32_t debut, std::int32_t fin) override;
    bool replaceTextRangeFrom(std::int32_t debut, std::int32_t fin, const char* texteUtf8) override;
    bool makeSelectionVisible() override;
    bool bringWindowToFront() override;
    bool bringAppToFront() override;
    bool texteModifieDepuisSynchro() override { return estModifie; }
    void synchroFinie() override { estModifie = false; }
    void texteurMeurt() override { ++monNbMortsTexteur; }

    // The identifier of the table ("!!local!!-...").
    const std::string& DonneIdentifiant() const { return monIdentifiant; }
    const std::u16string& DonneTexte() const { return monTexte; }
    // A change made in the host itself.
    void Remplace(std::int32_t debut, std::int32_t fin, const std::u16string& texte);

    std::int32_t monDebutSelection = 0;
    std::int32_t maFinSelection = 0;
    bool estModifie = true;
    // Calls that brought the host forward, and the agents' farewells.
    int monNbPremierPlan = 0;
    int monNbMortsTexteur = 0;

private:
    // The range within the text; false when it is not a range of it.
    bool Borne(std::int32_t& debut, std::int32_t& fin) const;

    std::u16string monTexte;
    std::string monIdentifiant;
};
