#pragma once
// What a change of the personal dictionary leaves for the open documents to
// be checked again: the lexeme numbers of the words changed or removed and
// the keys of the words added. The editor collects them; the store fills it
// as it writes.

#include <cstdint>
#include <string>
#include <vector>

class JournalDicoUsager {
public:
    virtual ~JournalDicoUsager() = default;
    // A word's lexeme number (a personal word's is negative).
    virtual void AjouteLexie(std::int32_t noLexie) { mesLexies.push_back(noLexie); }
    // The folded key of an added word or form (Mac Roman, longueur bytes).
    virtual void AjouteCle(const char* cle, int longueur)
    {
        if (cle != nullptr && longueur > 0) mesCles.emplace_back(cle, static_cast<std::size_t>(longueur));
    }

    const std::vector<std::int32_t>& DonneLexies() const { return mesLexies; }
    const std::vector<std::string>& DonneCles() const { return mesCles; }
    void Vide()
    {
        mesLexies.clear();
        mesCles.clear();
    }

private:
    std::vector<std::int32_t> mesLexies;
    std::vector<std::string> mesCles;
};
