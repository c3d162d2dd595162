#pragma once
// The word families of the repetition search: for a word number, the
// numbers of its families. One table a process, made once on first use: it
// answers from the word-family data of the data folder ("Zaduzodu.06.psi",
// DonneesFamilles) when the file is there; without it every number takes
// the default entry, the empty family (a word then repeats only itself). A
// table of its own may be installed in its place.

#include <cstdint>
#include <map>
#include <vector>

class FamillesMots {
public:
    using Famille = std::vector<std::uint16_t>;

    FamillesMots() = default;

    // The installed table, else the process's own (made once, thread-safe).
    static const FamillesMots& Donne();
    // Installs a table (the caller keeps it alive while installed); null
    // gives the process's own back.
    static void Installe(const FamillesMots* table);

    // The families of a number; the default entry for a number outside the
    // table.
    Famille DonneFamille(std::int32_t numero) const;
    // Whether the families of two numbers share a member.
    bool PartagentMembre(std::int32_t a, std::int32_t b) const;
    void AjouteFamille(std::int32_t numero, Famille famille);

private:
    // The process's own table reads the word-family data.
    struct DuFichier {};
    explicit FamillesMots(DuFichier) : jeLisLeFichier(true) {}

    bool jeLisLeFichier = false;
    std::map<std::int32_t, Famille> mesFamilles;
    Famille maFamilleParDefaut;
};
