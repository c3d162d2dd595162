#pragma once
// The report of an import of words into the personal dictionary: how many
// lines were read, how many were comments, how many words went in as they
// were, and every refused or modified line sorted by what happened to it.
// The sentences and the report text are Mac Roman; the lines are kept in the
// bytes they were read in.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class ResultatImportationDicoU {
public:
    // What happened to a line that was not simply added.
    enum Sorte : int {
        kInterdit = 0,         // the word is not allowed (not added)
        kModifie = 1,          // added after its forms were recomputed
        kFormatInconnu = 2,    // field count, empty or long word
        kMotVide = 3,          // empty once its spaces were reduced
        kSorteInconnue = 4,    // field 2 is no kind name
        kModeleInconnu = 5,    // field 3 of a verb is no model name
        kAttributInterdit = 6  // an attribute keyword the kind does not take
    };
    static constexpr int kNbSortes = 7;

    // Each of these three counts one non-empty line read.
    void CompteCommentaire();
    void CompteAjout();
    // Keeps the line under its kind; a kind outside 0 to 6 is refused
    // (false, nothing counted).
    bool AjouteLigne(int sorte, const std::string& ligne);

    std::int32_t DonneNbLignesLues() const { return monNbLignes; }
    std::int32_t DonneNbCommentaires() const { return monNbCommentaires; }
    std::int32_t DonneNbAjoutsTels() const { return monNbAjouts; }
    // Kinds 2 to 6 together.
    std::int32_t DonneNbNonReconnues() const;
    std::int32_t DonneNbModifies() const;
    // Every kept line but the modified ones.
    std::int32_t DonneNbNonAjoutes() const;
    // The lines of one kind (empty for a kind outside 0 to 6).
    const std::vector<std::string>& DonneLignes(int sorte) const;
    // The lines of kinds 2 to 6, in that order.
    std::vector<std::string> DonneLignesNonReconnues() const;

    std::string DonnePhraseInterdits() const;
    // The short form ends with "."; the long one points below when several
    // words were added and some were modified.
    std::string DonnePhraseAjouts(bool court) const;
    std::string DonnePhraseNonReconnues() const;
    // The report file's three sections (modified, forbidden, unrecognised),
    // each present when it has lines, every line ended by CR.
    std::string DonneTexteRapport() const;

private:
    std::int32_t monNbLignes = 0;
    std::int32_t monNbCommentaires = 0;
    std::int32_t monNbAjouts = 0;
    std::array<std::vector<std::string>, kNbSortes> mesLignes;
};
