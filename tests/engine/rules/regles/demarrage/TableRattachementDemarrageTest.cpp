// The attachment table's publication while analysis workers already look it
// up (a program of its own: nothing publishes the table before the test).

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/rules/rattachement/PredicatsRelations.h"
#include "engine/rules/rattachement/RattachementsNomsRelatifsVerbes.h"
#include "engine/rules/regles/TableRattachement.h"

namespace {

TEST(TableRattachementDemarrage, WorkersLookUpWhileTheFirstStartUpRuns)
{
    // Before the start-up, no table and no restriction.
    EXPECT_EQ(DonneTableRattachement(), nullptr);
    EXPECT_EQ(PredicatDeTableRattachement(45, 1), nullptr);

    std::atomic<bool> depart{false};
    std::atomic<int> mauvaises{0};
    std::atomic<int> trouvees{0};
    std::vector<std::thread> ouvriers;
    for (int i = 0; i < 8; ++i)
        ouvriers.emplace_back([&] {
            while (!depart.load()) std::this_thread::yield();
            for (int k = 0; k < 20000; ++k) {
                const PredicatRattachement p = PredicatDeTableRattachement(45, 1);
                const PredicatRattachement q = PredicatDeTableRattachement(19, 1);
                // Each lookup finds nothing yet or the table's slot.
                if ((p != nullptr && p != &RattacheADroite45) || (q != nullptr && q != &RefuseRattachement))
                    mauvaises.fetch_add(1);
                if (p != nullptr) trouvees.fetch_add(1);
            }
        });
    depart.store(true);
    std::thread demarrage([] { InitialiseTableRattachement(); });
    std::thread second([] { InitialiseTableRattachement(); });
    demarrage.join();
    second.join();
    for (std::thread& t : ouvriers) t.join();
    EXPECT_EQ(mauvaises.load(), 0);
    EXPECT_EQ(PredicatDeTableRattachement(45, 1), &RattacheADroite45);
    ASSERT_NE(DonneTableRattachement(), nullptr);
}

}  // namespace
