// The word-list tab's model: blocks of rows with a separator block between
// two lists, each block sorted alone by the column's prototype, the row
// selected alone kept across a sort, separators never selected nor copied,
// the columns per work, the index conversions, the values the table shows.
#include "dictionaries/window/onglets/TabAnagrammes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/corrector/InterfaceAnalexMotResultatObjC.h"
#include "platform/ui/PressePapiers.h"
#include "tests/dictionaries/window/onglets/OngletsEssai.h"

namespace {

using namespace onglets_essai;

// Result lines of words with their category, frequency and word number.
class Lignes {
public:
    void Ajoute(const std::string& mot, const std::string& categorie, std::int32_t frequence, std::int32_t noMot = 0,
                std::uint32_t masque = 0)
    {
        CtrlDictionnaires::Fiche f;
        std::snprintf(f.mot, sizeof f.mot, "%s", mot.c_str());
        f.noMot = noMot;
        auto l = std::make_unique<CtrlDictionnaires::MotResultat>(f);
        l->monTexte = U(mot);
        l->maCategorie = U(categorie);
        l->maCategoriePourTri = U(categorie);
        l->maFrequence = frequence;
        l->monMasque = masque;
        liste.push_back(l.get());
        lignes.push_back(std::move(l));
    }
    CtrlDictionnaires::ListeResultats liste;

private:
    std::vector<std::unique_ptr<CtrlDictionnaires::MotResultat>> lignes;
};

std::vector<std::string> Mots(const TabAnagrammes& tab)
{
    std::vector<std::string> r;
    for (long i = 0; i < tab.numberOfRowsInTableView(); ++i) {
        const std::u16string m = tab.objectValue(TabAnagrammes::kCleMots, i);
        r.push_back(Utf8(UniChaine(reinterpret_cast<const UniChar*>(m.data()), static_cast<int>(m.size()))));
    }
    return r;
}

const std::string kSep = "\u2015\u2015\u2015";

TEST(TabAnagrammes, DeuxListesTroisBlocsTriesChacunSeul)
{
    TabAnagrammes tab;
    Lignes a, b;
    a.Ajoute("niche", "n.", 10);
    a.Ajoute("chine", "n. pr.", 5);
    a.Ajoute("Chien", "n.", 30);
    b.Ajoute("ci", "adv.", 2);
    b.Ajoute("hein", "interj.", 1);
    std::vector<CtrlDictionnaires::ListeResultats*> listes = {&a.liste, &b.liste};
    tab.prendsListeDeListes(&listes);
    ASSERT_EQ(tab.modele().size(), 3U);
    EXPECT_EQ(Mots(tab), (std::vector<std::string>{"Chien", "chine", "niche", kSep, "ci", "hein"}))
        << "the word ascending, case ignored";
    EXPECT_EQ(tab.indexSelection(), 0);

    tab.metsColonneDeTri(2, 2);  // length, descending
    EXPECT_EQ(Mots(tab), (std::vector<std::string>{"Chien", "chine", "niche", kSep, "hein", "ci"}));
    int colonne = -1, direction = -1;
    ASSERT_TRUE(tab.colonneDeTri(colonne, direction));
    EXPECT_EQ(colonne, 2);
    EXPECT_EQ(direction, 2);
    tab.metsColonneDeTri(3, 2);  // frequency, descending: the prototype
    EXPECT_EQ(Mots(tab), (std::vector<std::string>{"Chien", "niche", "chine", kSep, "ci", "hein"}));
    tab.metsColonneDeTri(7, 1);  // no such column
    ASSERT_TRUE(tab.colonneDeTri(colonne, direction));
    EXPECT_EQ(colonne, 3);
}

TEST(TabAnagrammes, LaLigneChoisieResteChoisieApresLeTri)
{
    TabAnagrammes tab;
    Lignes a;
    a.Ajoute("niche", "n.", 10, 57);
    a.Ajoute("chine", "n. pr.", 5, 12);
    tab.prendsResultats(&a.liste);
    ASSERT_TRUE(tab.selectionneLignePourNoMot(57));
    EXPECT_EQ(tab.indexSelection(), 1);
    tab.metsColonneDeTri(0, 2);
    EXPECT_EQ(Mots(tab), (std::vector<std::string>{"niche", "chine"}));
    EXPECT_EQ(tab.indexSelection(), 0);
    EXPECT_FALSE(tab.selectionneLignePourNoMot(99));
}

TEST(TabAnagrammes, LeSeparateurNEstNiChoisiNiCopie)
{
    TabAnagrammes tab;
    Lignes a, b;
    a.Ajoute("niche", "n.", 10);
    b.Ajoute("ci", "adv.", -1);
    std::vector<CtrlDictionnaires::ListeResultats*> listes = {&a.liste, &b.liste};
    tab.prendsListeDeListes(&listes);
    EXPECT_FALSE(tab.shouldSelectRow(1));
    tab.selectionneIndex(1);
    EXPECT_EQ(tab.indexSelection(), -1);
    EXPECT_EQ(
        Utf8(U("\u2015\u2015")),
        Utf8(UniChaine(reinterpret_cast<const UniChar*>(tab.objectValue(TabAnagrammes::kCleCategorie, 1).data()), 2)));
    EXPECT_TRUE(tab.objectValue(TabAnagrammes::kCleFrequence, 1).empty()) << "a negative frequency shows empty";
    EXPECT_TRUE(tab.objectValue(TabAnagrammes::kCleFrequence, 2).empty());
    EXPECT_EQ(tab.objectValue(TabAnagrammes::kCleFrequence, 0), u"10");

    plat::ui::PressePapiers pp("essai-anagrammes");
    EXPECT_FALSE(tab.writeRowsToPasteboard({1}, pp)) << "a separator alone writes nothing";
    EXPECT_FALSE(pp.Chaine());
    ASSERT_TRUE(tab.writeRowsToPasteboard({0, 1, 2}, pp));
    EXPECT_EQ(pp.Chaine(), std::optional<std::string>("niche\rci"));
    EXPECT_FALSE(pp.Donnees(InterfaceAnalexMotResultatObjC::kTypePressePapiers)) << "two words: no word object";
    ASSERT_TRUE(tab.writeRowsToPasteboard({2}, pp));
    EXPECT_EQ(pp.Chaine(), std::optional<std::string>("ci"));
    const auto objet = pp.Donnees(InterfaceAnalexMotResultatObjC::kTypePressePapiers);
    ASSERT_TRUE(objet);
    const auto mot = InterfaceAnalexMotResultatObjC::Desarchive(*objet);
    ASSERT_NE(mot, nullptr);
    EXPECT_STREQ(mot->Resultat().mot, "ci");
}

TEST(TabAnagrammes, LesIndexEtLesBlocs)
{
    TabAnagrammes tab;
    Lignes a, b;
    a.Ajoute("a", "n.", 1);
    a.Ajoute("b", "n.", 1);
    b.Ajoute("c", "n.", 1);
    std::vector<CtrlDictionnaires::ListeResultats*> listes = {&a.liste, &b.liste};
    tab.prendsListeDeListes(&listes);
    struct Cas {
        long index, bloc, ligne;
    };
    for (const Cas& c : {Cas{0, 0, 0}, Cas{1, 0, 1}, Cas{2, 1, 0}, Cas{3, 2, 0}}) {
        long bloc = -1;
        ASSERT_NE(tab.lignePourIndex(c.index, &bloc), nullptr) << c.index;
        EXPECT_EQ(bloc, c.bloc);
        EXPECT_EQ(tab.indexPourLigne(c.ligne, c.bloc), c.index);
    }
    EXPECT_EQ(tab.lignePourIndex(4, nullptr), nullptr);
    EXPECT_EQ(tab.lignePourIndex(-1, nullptr), nullptr);
    EXPECT_EQ(tab.indexPourLigne(0, 3), -1);
    EXPECT_EQ(tab.indexPourLigne(1, 1), -1);
}

TEST(TabAnagrammes, UneListeVideNeChoisitRien)
{
    TabAnagrammes tab;
    Lignes vide;
    tab.prendsResultats(&vide.liste);
    EXPECT_EQ(tab.numberOfRowsInTableView(), 0);
    EXPECT_EQ(tab.indexSelection(), -1);
    plat::ui::PressePapiers pp("essai-anagrammes-vide");
    EXPECT_FALSE(tab.writeRowsToPasteboard({0}, pp));
    tab.prendsResultats(nullptr);
    EXPECT_EQ(tab.numberOfRowsInTableView(), 0);
}

TEST(TabAnagrammes, LesColonnesSuiventLOuvrage)
{
    CtrlArticleEssai jokers(TexoDefs::kJokers, 1), analogies(TexoDefs::kAnalogies, 1),
        anagrammes(TexoDefs::kAnagrammes, 1), famille(TexoDefs::kFamille, 1);
    struct Cas {
        CtrlArticleEssai* ctrl;
        size_t colonnes;
    };
    TabAnagrammes tab;
    for (const Cas& c : {Cas{&jokers, 4}, Cas{&analogies, 2}, Cas{&anagrammes, 3}, Cas{&famille, 2}}) {
        c.ctrl->monCalculRequis = false;
        EXPECT_TRUE(tab.prendsOuvrageEtDis(c.ctrl));
        EXPECT_EQ(tab.colonnes().size(), c.colonnes) << c.ctrl->monType;
        EXPECT_EQ(tab.colonnes()[0], "Mots");
        EXPECT_FALSE(tab.prendsOuvrageEtDis(c.ctrl)) << "the work shown";
        EXPECT_TRUE(tab.prendsOuvrageEtDis(nullptr));
        EXPECT_EQ(tab.ouvrage(), c.ctrl);
    }
    EXPECT_TRUE(anagrammes.monCalculRequis) << "a work left computes again";
    EXPECT_FALSE(famille.monCalculRequis);
}

TEST(TabAnagrammes, LesLignesEnGras)
{
    TabAnagrammes tab;
    Lignes a;
    a.Ajoute("niche", "n.", 10, 0, TabAnagrammes::kMasqueGras);
    a.Ajoute("chine", "n.", 10, 0, 0x1);
    tab.prendsResultats(&a.liste);
    EXPECT_FALSE(tab.estGras(0));  // «chine» first
    EXPECT_TRUE(tab.estGras(1));
    EXPECT_FALSE(tab.estGras(5));
}

}  // namespace
