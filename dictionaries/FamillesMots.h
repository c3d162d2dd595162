#pragma once
// The word families of the repetition search: for a word number, the
// members of its family. One table a process, made once on first use; the
// dictionary installed here ships no families, so that table holds none and
// every number takes the default entry, the empty family (a word then
// repeats only itself). A table of its own may be installed in its place.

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

    // The family of a number; the default entry for a number outside the
    // table.
    const Famille& DonneFamille(std::int32_t numero) const;
    // Whether the families of two numbers share a member.
    bool PartagentMembre(std::int32_t a, std::int32_t b) const;
    void AjouteFamille(std::int32_t numero, Famille famille);

private:
    std::map<std::int32_t, Famille> mesFamilles;
    Famille maFamilleParDefaut;
};
