// The guessed readings of the dictionary pass for words missing from the
// lexicon.
#include <string>
#include <utility>
#include <vector>

#include "tests/engine/words/constats/AnalexConstats.h"

using constats::AnalexConstats;

namespace {

class Devinettes : public AnalexConstats {
protected:
    // Runs the dictionary pass up to and including token `jeton`; the
    // category and weight of every reading that starts there.
    std::vector<std::pair<uint16_t, int>> LecturesApresPasse(const std::string& texte, int32_t jeton)
    {
        Phrase(texte);
        for (int32_t i = 0; i <= jeton; ++i)
            if (analex.TraiteJetonSuivant() == 0) break;
        std::vector<std::pair<uint16_t, int>> v;
        if (Liste* l = analex.DonneMotsParDebut(jeton))
            for (Cellule* c = l->Debut; c != nullptr; c = c->suivant)
                if (auto* m = static_cast<Mot*>(c->donnee); m != nullptr && m->EstRetenu())
                    v.emplace_back(m->DonneCategorie(), m->DonnePoids());
        return v;
    }
    static bool Contient(const std::vector<std::pair<uint16_t, int>>& v, uint16_t categorie, int poids)
    {
        for (const auto& [c, p] : v)
            if (c == categorie && p == poids) return true;
        return false;
    }
};

}  // namespace

TEST_F(Devinettes, UnknownWordEndingLikeAnAdverb)
{
    const auto v = LecturesApresPasse("Il court zorglubement .", 2);
    EXPECT_TRUE(Contient(v, 35, 102));
    EXPECT_TRUE(Contient(v, 45, 64));
}
