#pragma once
// The user's writing profile: the words that the user asked the corrector
// never to flag again (silenced words), each kept as a lexeme number, saved
// in the file "Profil" of the per-user support folder.
//
// File (integers 32-bit big-endian): magic 200, version 1, count n, then the
// n lexeme numbers. Any other magic or version is ignored; bytes after the n
// numbers are ignored (a shorter list written later leaves the old tail).
//
// The list is kept in ascending order (also after reading a file written in
// another order) so that EstMotTu, asked at every detection, is a binary
// search. After a write failure the profile keeps working in memory only:
// later saves write nothing and report success.
//
// Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "base/styled/Abonneur.h"
#include "settings/ServiceLexiqueProfil.h"

// The message number of "Erreur à l’écriture du fichier «Profil»."
inline constexpr int kErreurEcritureProfil = 62;

class Profil : public Abonneur {
public:
    // analyseur: the service that names the lexemes (null: the installed
    // one). Reads the file of the support folder.
    explicit Profil(ServiceLexiqueProfil* analyseur = nullptr);
    ~Profil() override;

    const std::vector<std::int32_t>& DonneMotsTus() const { return mesMotsTus; }
    // False for 0.
    bool EstMotTu(std::int32_t noMot) const;
    // Replaces the list (sorted) and saves; a failure is shown at once as an
    // alert with message 62.
    void MetsMotsTus(const std::vector<std::int32_t>& mots);
    // Adds each number that is not already there and is not a known lexeme
    // 9 to 78, then saves: 0 or 62.
    int AjouteMotsTus(const std::vector<std::int32_t>& mots);
    // Removes one entry equal to each number, then saves: 0 or 62.
    int EnleveMotsTus(const std::vector<std::int32_t>& mots);
    // Writes the file (deletes it when the list is empty): 0 on success or
    // when nothing is written, 62 on failure.
    int Enregistre();
    // Reads the file again.
    void Lis();

    ServiceLexiqueProfil& DonneAnalyseur() { return *monAnalex; }
    bool FichierUtilisable() const { return monFichierUtilisable; }
    // The path of the file; empty when the support folder is missing.
    const std::string& DonneChemin() const { return monChemin; }

private:
    ServiceLexiqueProfil* monAnalex;
    std::vector<std::int32_t> mesMotsTus;
    bool monFichierUtilisable = false;
    std::string monChemin;
};
