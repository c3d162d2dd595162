#include <gtest/gtest.h>

#include <vector>

#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "engine/words/LecturesRetenues.h"
#include "engine/words/Mot.h"
#include "tests/engine/words/MotEssai.h"

namespace {

std::vector<Mot*> Contenu(const LecturesRetenues& lectures)
{
    return std::vector<Mot*>(lectures.begin(), lectures.end());
}

}  // namespace

// The retained readings in the list's order, empty cells and eliminated
// readings left out, for lists shorter and longer than what the object
// keeps in itself; what the list becomes afterwards changes nothing.
TEST(LecturesRetenues, CopiesTheRetainedReadingsInOrder)
{
    Tas tas{65536, 65536};
    LexieEssaiMot chat(&tas, 45, {}, {}, 10);
    EXPECT_TRUE(LecturesRetenues(nullptr).empty());

    for (const std::size_t nombre : {std::size_t{0}, std::size_t{1}, std::size_t{5}, LecturesRetenues::kEnLigne,
                                     LecturesRetenues::kEnLigne + 1, 3 * LecturesRetenues::kEnLigne + 2}) {
        SCOPED_TRACE(nombre);
        auto* liste = new (&tas) Liste(&tas);
        std::vector<Mot*> attendues;
        for (std::size_t i = 0; i < nombre; ++i) {
            Mot* m = NouveauMot(tas, chat);
            liste->AjouteFin(m);
            if (i % 3 == 1) {
                m->MetsEtatElimination(1);  // eliminated: left out
            } else {
                attendues.push_back(m);
            }
            if (i % 4 == 2) liste->AjouteFin(nullptr);  // an empty cell is passed over
        }
        const LecturesRetenues lectures(liste);
        EXPECT_EQ(lectures.size(), attendues.size());
        EXPECT_EQ(lectures.empty(), attendues.empty());
        EXPECT_EQ(Contenu(lectures), attendues);

        // The steps that walk the copy add to the list and eliminate.
        liste->AjouteFin(NouveauMot(tas, chat));
        for (Mot* m : attendues) m->MetsEtatElimination(1);
        EXPECT_EQ(Contenu(lectures), attendues);
    }
}
