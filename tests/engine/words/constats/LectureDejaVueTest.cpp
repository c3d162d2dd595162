// The search of a reading already made for the token: random lists of
// readings of two lexemes (verbs and nouns, corrected or not, set aside or
// not, of several forms) and random candidates, against the search written
// plainly over the whole list in its order.
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "base/bytes/CasseMots.h"
#include "engine/lexicon/DemandeLecture.h"
#include "tests/engine/words/constats/AnalexConstats.h"

using constats::AnalexConstats;

namespace {

// The answer of the search as first written: each reading of the list in
// turn, every test asked in the order the rule states them.
int LectureDejaVueSimple(const Liste* liste, const DemandeLecture& candidat, bool drapeau2, Mot** lecture)
{
    *lecture = nullptr;
    const bool verbe = candidat.categorie == 151;
    std::string minuscules;
    if (candidat.forme != nullptr) {
        const auto n = static_cast<int32_t>(std::strlen(candidat.forme));
        minuscules.assign(static_cast<std::size_t>(n), '\0');
        if (n > 0) ::DonneCasse(candidat.forme, minuscules.data(), n);
    }
    for (Cellule* c = liste->Debut; c != nullptr; c = c->suivant) {
        Mot* m = static_cast<Mot*>(c->donnee);
        if (m == nullptr || !m->EstRetenu() || m->DonneNoLexie() != candidat.noLexie) continue;
        if (m->DonneCategorie() != candidat.categorie) continue;
        const int32_t ecartLecture = m->DonneEcart();
        if (verbe) {
            if (candidat.nbCorrections > 0 && candidat.forme != nullptr &&
                (m->DonneForme() == nullptr || minuscules != m->DonneForme()))
                continue;
            if (m->ADrapeauAnalyse2() == drapeau2) {
                if (candidat.nbCorrections >= ecartLecture) return 1;
                *lecture = m;
                return 0;
            }
            continue;
        }
        if (candidat.nbCorrections < ecartLecture ||
            (candidat.nbCorrections == 0 && ecartLecture == 0 && m->DonneLongueur() < candidat.longueur)) {
            *lecture = m;
            return 0;
        }
        if (drapeau2 && !m->ADrapeauAnalyse2()) return 1;
        if (!drapeau2 && m->ADrapeauAnalyse2()) {
            *lecture = m;
            return 0;
        }
        return 1;
    }
    return 0;
}

}  // namespace

TEST_F(AnalexConstats, ReadingAlreadyMadeAnswersAsTheWholeListWalked)
{
    Phrase("Nous chantons .");
    Liste* liste = analex.DonneMotsTexte();
    ASSERT_NE(liste, nullptr);
    const char* formes[] = {"chante", "chantes", "chant\x8e", "chantons", "Chantons", "chantent"};
    const uint16_t categories[] = {151, 151, 45};
    std::mt19937 alea(20261231);
    const auto tire = [&](int n) { return static_cast<int>(alea() % static_cast<unsigned>(n)); };
    int essais = 0;
    int trouvees = 0;
    // The list only grows within a sentence: each round files readings of
    // two lexemes of its own, and asks about them and the round before's.
    for (int tour = 0; tour < 300; ++tour) {
        const int32_t lexie = 7 + 2 * tour;
        const int nb = tire(12);
        for (int i = 0; i < nb; ++i) {
            Mot* m = Lecture(categories[tire(3)], 1, 2, formes[tire(6)], lexie + tire(2), tire(3));
            if (tire(5) == 0) m->MetsEtatElimination(1);
            if (tire(3) == 0) m->MetsDrapeauAnalyse2(true);
            analex.EnregistreMot(m);
        }
        for (int k = 0; k < 20; ++k) {
            DemandeLecture d;
            d.noLexie = lexie - 2 + tire(4);
            d.categorie = categories[tire(3)];
            d.nbCorrections = tire(3);
            d.longueur = 5 + tire(4);
            d.forme = tire(4) == 0 ? nullptr : formes[tire(6)];
            const bool drapeau2 = tire(3) == 0;
            Mot* attendue = nullptr;
            const int attendu = LectureDejaVueSimple(liste, d, drapeau2, &attendue);
            Mot* obtenue = nullptr;
            EXPECT_EQ(analex.LectureDejaVue(d, drapeau2, &obtenue), attendu) << "round " << tour << ", try " << k;
            EXPECT_EQ(obtenue, attendue) << "round " << tour << ", try " << k;
            ++essais;
            trouvees += attendu;
        }
    }
    EXPECT_EQ(essais, 6000);
    // Both answers are met often.
    EXPECT_GT(trouvees, 600);
    EXPECT_LT(trouvees, 5400);
}
