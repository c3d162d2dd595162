// The outline as a toolkit reads it: its source's tree, the parent and
// child index of each row, a released click as the press by default, and
// no drag nor drop unless a subclass takes them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/defaults/PreferencesUtilisateur.h"
#include "platform/ui/PressePapiers.h"
#include "platform/ui/VueArborescente.h"

using namespace plat::ui;

namespace {

// Two groups (three and two leaves) and a leaf.
struct Source {
    struct N {
        std::string nom;
        std::vector<const N*> enfants;
    };
    Source()
    {
        // The nodes point to one another inside this vector, and a and b are references into it,
        // so it must never reallocate. There are exactly eight nodes; adding one means raising
        // this number. A copied Source would still point to the nodes of the first.
        n.reserve(8);
        auto& a = n.emplace_back(N{"A", {}});
        auto& b = n.emplace_back(N{"B", {}});
        n.emplace_back(N{"F", {}});
        // The leaves follow the three roots: A1 to A3 are n[3] to n[5], B1 and B2 are n[6] and
        // n[7]. The tests rely on these indexes.
        for (const char* x : {"A1", "A2", "A3"}) a.enfants.push_back(&n.emplace_back(N{x, {}}));
        for (const char* x : {"B1", "B2"}) b.enfants.push_back(&n.emplace_back(N{x, {}}));
        racine = {&n[0], &n[1], &n[2]};
    }
    const std::vector<const N*>& Enfants(const void* i) const
    {
        // A null item stands for the invisible root, whose children are the top rows.
        return i == nullptr ? racine : static_cast<const N*>(i)->enfants;
    }
    void Installe(VueArborescente& v) const
    {
        // The functions hold a pointer to this Source, which must outlive the view; the tests
        // declare it first so that it is destroyed last.
        v.MetsSourceArbre(
            [this](const void* i) { return static_cast<long>(Enfants(i).size()); },
            [this](const void* i, long k) -> const void* { return Enfants(i).at(static_cast<size_t>(k)); },
            [this](const void* i) { return !Enfants(i).empty(); },
            [](const void* i, int) { return static_cast<const N*>(i)->nom; });
        // Reloads once the source is set, so that the rows are read from the new tree.
        v.RechargeArbre();
    }
    std::vector<N> n;
    std::vector<const N*> racine;
};

}  // namespace

TEST(VueArborescente, ParentEtIndexDeChaqueLigne)
{
    Source s;
    VueArborescente v(Rect{0, 0, 200, 200});
    s.Installe(v);
    v.Developpe(&s.n[0]);
    v.Developpe(&s.n[1]);
    EXPECT_EQ(v.NombreEnfants(nullptr), 3);
    EXPECT_EQ(v.EnfantDe(&s.n[1], 1), &s.n[7]);
    EXPECT_TRUE(v.ADesEnfants(&s.n[0]));
    EXPECT_FALSE(v.ADesEnfants(&s.n[2]));
    // Rows: A, A1, A2, A3, B, B1, B2, F.
    const struct {
        long ligne;
        const void* parent;
        int index;
    } cas[] = {
        {0, nullptr, 0}, {1, &s.n[0], 0}, {3, &s.n[0], 2}, {4, nullptr, 1}, {6, &s.n[1], 1}, {7, nullptr, 2},
    };
    for (const auto& k : cas) {
        // Starts from an address that is no node, and from -1 below: for a top row, whose parent
        // is null, this proves that the call wrote its result.
        const void* parent = &k;
        int index = -1;
        ASSERT_TRUE(v.ParentDeLigne(k.ligne, parent, index)) << k.ligne;
        EXPECT_EQ(parent, k.parent) << k.ligne;
        EXPECT_EQ(index, k.index) << k.ligne;
    }
    const void* p = nullptr;
    int i = 0;
    // The eight rows go from 0 to 7, so these are the nearest indexes outside on each side.
    EXPECT_FALSE(v.ParentDeLigne(-1, p, i));
    EXPECT_FALSE(v.ParentDeLigne(8, p, i));
}

TEST(VueArborescente, UnClicRelacheEstLaPressionEtRienNeGlisseNiNeSeDepose)
{
    Source s;
    VueArborescente v(Rect{0, 0, 200, 200});
    s.Installe(v);
    // On B's triangle: B opens; on F's text: F is selected.
    const Rect t = v.RectCelluleDeveloppement(1);
    // Stops here if the row has no triangle, as the middle of an empty rectangle would aim at
    // nothing.
    ASSERT_FALSE(t.EstVide());
    EXPECT_TRUE(v.CliqueRelache(Point{t.x + t.largeur / 2, t.y + t.hauteur / 2}, 0.05, 0));
    EXPECT_TRUE(v.EstDeveloppe(&s.n[1]));
    // The row is looked up after the click, since opening B has moved F from row 2 to row 4.
    const Rect f = v.RectDeLigne(v.LigneDItem(&s.n[2]));
    v.CliqueRelache(Point{60, f.y + f.hauteur / 2}, 0.5, 0);
    EXPECT_EQ(v.LigneChoisie(), v.LigneDItem(&s.n[2]));
    PressePapiers pp("essai-arborescence");
    EXPECT_FALSE(v.GlisseLignes({0}, pp));
    // Copy and move are both offered, so the refusal below comes from the view and not from the
    // lack of an operation.
    InfoGlisser info{pp, kGlisserCopie | kGlisserDeplace};
    EXPECT_EQ(v.ValideDepot(info, &s.n[0], 1), kGlisserAucune);
    EXPECT_FALSE(v.AccepteDepot(info, &s.n[0], 1));
}

namespace {

// An item kept as its name; found again by name.
void Persistants(VueArborescente& v, const Source& s)
{
    // Two functions that must be inverses: an item to bytes, and bytes to an item. The second
    // returns addresses inside s.n, the same ones the tree gives out, and s is held by reference,
    // so it must outlive the view.
    v.MetsObjetsPersistants(
        [](const void* i) {
            const std::string& nom = static_cast<const Source::N*>(i)->nom;
            return std::vector<std::uint8_t>(nom.begin(), nom.end());
        },
        [&s](const std::vector<std::uint8_t>& o) -> const void* {
            const std::string nom(o.begin(), o.end());
            for (const auto& n : s.n)
                if (n.nom == nom) return &n;
            // Null tells the view that the name matches no item; a saved row that has since gone
            // is then passed over.
            return nullptr;
        });
}

class Autosave : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process number keeps test programs running at the same time out of each other's
        // folder.
        dossier = std::filesystem::temp_directory_path() / ("arbre-autosave-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dossier);
        magasin = std::make_unique<plat::PreferencesUtilisateur>("essai.arbre", dossier.string());
    }
    void TearDown() override { std::filesystem::remove_all(dossier); }
    // Reads the text of the visible rows only, so the list shows which groups are open.
    std::vector<std::string> Lignes(const VueArborescente& v) const
    {
        std::vector<std::string> l;
        for (long i = 0; i < v.NombreLignes(); ++i) l.push_back(v.TexteCellule(i, 0));
        return l;
    }
    std::filesystem::path dossier;
    std::unique_ptr<plat::PreferencesUtilisateur> magasin;
};

}  // namespace

TEST_F(Autosave, LesRangeesOuvertesReviennentDansUneAutreVue)
{
    Source s;
    {
        // This view is gone before the next one is made, so the open rows can only come back
        // through the store.
        VueArborescente v(Rect{0, 0, 200, 200});
        s.Installe(v);
        // The tree and these functions are set before the autosave name, because naming it opens
        // the saved rows at once and needs both to find the items.
        Persistants(v, s);
        v.MetsAutosaveDeveloppes(magasin.get(), "Essai");
        v.Developpe(&s.n[0]);
        v.Developpe(&s.n[1]);
        // Closing must be recorded too: after this only B is left as an open row.
        v.Replie(&s.n[0]);
    }
    VueArborescente autre(Rect{0, 0, 200, 200});
    s.Installe(autre);
    Persistants(autre, s);
    EXPECT_EQ(Lignes(autre), (std::vector<std::string>{"A", "B", "F"}));
    autre.MetsAutosaveDeveloppes(magasin.get(), "Essai");
    // B is open and A is not, straight after the call and with no reload.
    EXPECT_EQ(Lignes(autre), (std::vector<std::string>{"A", "B", "B1", "B2", "F"}));
    // Another name has its own rows.
    VueArborescente troisieme(Rect{0, 0, 200, 200});
    s.Installe(troisieme);
    Persistants(troisieme, s);
    troisieme.MetsAutosaveDeveloppes(magasin.get(), "Autre");
    EXPECT_EQ(Lignes(troisieme), (std::vector<std::string>{"A", "B", "F"}));
}

TEST_F(Autosave, UnEnregistrementAbimeOuPerimeNOuvreQueCeQuiExiste)
{
    Source s;
    // Six entries, of which only "A" names an item that can open. It comes after three others that
    // open nothing, so one of those must not end the reading.
    plat::ValeurPref::Tableau t;
    for (const std::string& nom : {std::string("Z"), std::string("F"), std::string(5000, 'A'), std::string("A")})
        t.push_back(plat::ValeurPref::Donnees(std::vector<std::uint8_t>(nom.begin(), nom.end())));
    // Data of no bytes, then a number where data is expected.
    t.push_back(plat::ValeurPref::Donnees({}));
    t.push_back(plat::ValeurPref::Entier(3));
    // Written under the key that the view itself computes from the name, so that it reads this
    // array as its own record.
    magasin->Mets(VueArborescente::CleAutosave("Essai"), plat::ValeurPref::DeTableau(std::move(t)));
    VueArborescente v(Rect{0, 0, 200, 200});
    s.Installe(v);
    Persistants(v, s);
    v.MetsAutosaveDeveloppes(magasin.get(), "Essai");
    // «Z» is gone, «F» is a leaf, the long entry and the others are not items.
    EXPECT_EQ(Lignes(v), (std::vector<std::string>{"A", "A1", "A2", "A3", "B", "F"}));
    // A value of the wrong kind under the key opens nothing.
    magasin->Mets(VueArborescente::CleAutosave("Chaine"), plat::ValeurPref::Chaine("A"));
    VueArborescente w(Rect{0, 0, 200, 200});
    s.Installe(w);
    Persistants(w, s);
    w.MetsAutosaveDeveloppes(magasin.get(), "Chaine");
    // The stored string is "A", the name of a real group, yet the rows stay closed: only an array
    // is read.
    EXPECT_EQ(Lignes(w), (std::vector<std::string>{"A", "B", "F"}));
    // No store: the rows open and close, nothing is written.
    w.MetsAutosaveDeveloppes(nullptr, "Chaine");
    w.Developpe(&s.n[1]);
    // Checked before the next line reads through the pointer.
    ASSERT_NE(magasin->Donne(VueArborescente::CleAutosave("Chaine")), nullptr);
    // The value is still the string put there above: opening B has not replaced it with a list of
    // open rows.
    EXPECT_TRUE(magasin->Donne(VueArborescente::CleAutosave("Chaine"))->EstChaine());
}
