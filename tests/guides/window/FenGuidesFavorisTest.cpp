// Tests of the guides window's favourites and history over the guides the
// build compiles: moves, adds and removes with their undo, the refused
// changes, the commands' validation, the drag record and the drops on the
// outline, the guide list and the Trash, the Delete key, the favourites
// kept between runs, the back menu's bound and the view state of the
// history items.

#include <gtest/gtest.h>

#include "guides/TableEntreesGuides.h"
#include "guides/window/ItemGrammaireFavoris.h"
#include "platform/web/MoteurWebSansTete.h"
#include "tests/guides/window/EssaiFenGuides.h"

namespace {

// Gives the tests a window and the articles of one real guide, which they name by position: Id(3)
// is the identifier of the fourth article, whatever its value in the compiled guides. The expected
// orders are written as such positions, so they hold when identifiers change, as long as the guide
// keeps at least ten articles.
class Favoris : public FenGuidesEssai {
protected:
    void SetUp() override
    {
        FenGuidesEssai::SetUp();
        // The articles of the guide of rule 716, in outline order.
        int guide = -1;
        // The search also gives the index of the root guide that holds the rule, which is then
        // used to walk that whole guide.
        ASSERT_NE(ItemGrammaire::trouveNoRegle(716, &guide), nullptr);
        Feuilles(*ItemGrammaire::Racines()[static_cast<size_t>(guide)], articles);
        // The tests reach up to articles[9], so fewer than ten would read past the end.
        ASSERT_GE(articles.size(), 10u);
    }

    // Walks the tree depth first, which gives the articles in the order of the outline. A
    // childless item with identifier 0 is no article: it falls to the recursive call, which finds
    // no children and adds nothing.
    static void Feuilles(const ItemGrammaire& item, std::vector<const ItemGrammaire*>& sortie)
    {
        for (long i = 0; i < item.numberOfChildren(); ++i) {
            const ItemGrammaire* enfant = item.childAtIndex(i);
            if (enfant->numberOfChildren() == 0 && enfant->idUnique() != 0)
                sortie.push_back(enfant);
            else
                Feuilles(*enfant, sortie);
        }
    }

    // The identifiers of the controller's list and of the favourites
    // guide's children, which must agree.
    std::vector<int> Liste()
    {
        // The controller keeps 16-bit identifiers and the tree gives int, so both lists are
        // widened to int before they are compared.
        std::vector<int> ctrl(fen->ctrl().DonneFavoris().begin(), fen->ctrl().DonneFavoris().end());
        std::vector<int> arbre;
        const ItemGrammaireFavoris& guide = fen->preteGuideFavoris();
        for (long i = 0; i < guide.numberOfChildren(); ++i) arbre.push_back(guide.childAtIndex(i)->idUnique());
        EXPECT_EQ(ctrl, arbre);
        return ctrl;
    }
    int Id(size_t i) const { return articles[i]->idUnique(); }
    void AjouteSept()
    {
        // Index -1 appends, so the favourites end up as articles 0 to 6 in that order, and a
        // favourite's index equals its article's position at the start of a test.
        for (size_t i = 0; i < 7; ++i) ASSERT_TRUE(fen->ajouterFavori(FenGuides::OperationFavori(Id(i), -1)));
    }
    std::vector<int> Ids(std::initializer_list<size_t> indices) const
    {
        std::vector<int> ids;
        for (size_t i : indices) ids.push_back(Id(i));
        return ids;
    }
    // The undo manager offers undo while the favourites row is selected.
    void ChoisisFavoris() { fen->montreLesFavoris(); }
    // The favourites guide is the last root, and the guide list shows the roots in order, so its
    // row is the number of roots less one.
    long LigneFavoris() const { return static_cast<long>(ItemGrammaire::Racines().size()) - 1; }

    std::vector<const ItemGrammaire*> articles;
};

TEST_F(Favoris, DeplacerVersLeBasPuisVersLeHautEtAnnuler)
{
    AjouteSept();
    ChoisisFavoris();
    auto& annulations = fen->undoManager();
    // The destination counts in the list before the move: article 2 goes in front of the one at 5
    // and so lands at index 4. The move that reverses it is therefore from 4 to 2, not from 5 to
    // 2.
    ASSERT_TRUE(fen->deplacerFavori(FenGuides::OperationDeplacement(2, 5)));
    EXPECT_EQ(Liste(), Ids({0, 1, 3, 4, 2, 5, 6}));
    ASSERT_TRUE(annulations.canUndo());
    ASSERT_TRUE(annulations.Annule());
    EXPECT_EQ(Liste(), Ids({0, 1, 2, 3, 4, 5, 6}));
    ASSERT_TRUE(annulations.Retablit());
    EXPECT_EQ(Liste(), Ids({0, 1, 3, 4, 2, 5, 6}));
    // The redone move is undone again so that the upward move starts from the first order.
    ASSERT_TRUE(annulations.Annule());
    // Upward, the destination is also the final index: article 5 lands at 2. Its reverse is from 2
    // to 6, since a downward move lands one place before its destination.
    ASSERT_TRUE(fen->deplacerFavori(FenGuides::OperationDeplacement(5, 2)));
    EXPECT_EQ(Liste(), Ids({0, 1, 5, 2, 3, 4, 6}));
    ASSERT_TRUE(annulations.Annule());
    EXPECT_EQ(Liste(), Ids({0, 1, 2, 3, 4, 5, 6}));
    // Positions outside the list move nothing.
    const size_t nb = annulations.NbAnnulations();
    // With seven favourites the sources run from 0 to 6, so 7 names none; a destination of 8 is
    // past the end of the list. The window answers false here, where the controller's own move
    // answers true.
    EXPECT_FALSE(fen->deplacerFavori(FenGuides::OperationDeplacement(7, 0)));
    EXPECT_FALSE(fen->deplacerFavori(FenGuides::OperationDeplacement(0, 8)));
    EXPECT_FALSE(fen->deplacerFavori(FenGuides::OperationDeplacement(-1, 0)));
    // A refused move must leave no undo entry, or the next undo would reverse something that never
    // happened.
    EXPECT_EQ(annulations.NbAnnulations(), nb);
    EXPECT_EQ(Liste(), Ids({0, 1, 2, 3, 4, 5, 6}));
}

TEST_F(Favoris, IndexMoinsUnEnleveLeDernierEtLAnnulationDUnAjoutAussi)
{
    AjouteSept();
    ChoisisFavoris();
    ASSERT_TRUE(fen->supprimerFavori(FenGuides::OperationFavori(Id(6), -1)));
    EXPECT_EQ(Liste(), Ids({0, 1, 2, 3, 4, 5}));
    // The removal was asked for with -1, yet its undo has to put the article back at the end,
    // where it was.
    ASSERT_TRUE(fen->undoManager().Annule());
    EXPECT_EQ(Liste(), Ids({0, 1, 2, 3, 4, 5, 6}));
    ASSERT_TRUE(fen->ajouterFavori(FenGuides::OperationFavori(Id(8), -1)));
    EXPECT_EQ(Liste(), Ids({0, 1, 2, 3, 4, 5, 6, 8}));
    // The add had no explicit index, so its undo must take off the last favourite, article 8, and
    // leave the seven others alone.
    ASSERT_TRUE(fen->undoManager().Annule());
    EXPECT_EQ(Liste(), Ids({0, 1, 2, 3, 4, 5, 6}));
    // An add at an index, undone and redone.
    ASSERT_TRUE(fen->ajouterFavori(FenGuides::OperationFavori(Id(9), 1)));
    // Index 1 puts article 9 between 0 and 1 and shifts the rest down by one; the redo below must
    // use the same index again.
    EXPECT_EQ(Liste(), Ids({0, 9, 1, 2, 3, 4, 5, 6}));
    ASSERT_TRUE(fen->undoManager().Annule());
    ASSERT_TRUE(fen->undoManager().Retablit());
    EXPECT_EQ(Liste(), Ids({0, 9, 1, 2, 3, 4, 5, 6}));
    // The heading counts the favourites as they stand after the redo: the first seven and article
    // 9.
    EXPECT_EQ(fen->enTeteArticles(), "Articles (8)");
}

TEST_F(Favoris, UnChangementRefuseNeToucheNiLArbreNiLesAnnulations)
{
    AjouteSept();
    const size_t nb = fen->undoManager().NbAnnulations();
    // Article 3 is already a favourite, and the list holds no identifier twice.
    EXPECT_FALSE(fen->ajouterFavori(FenGuides::OperationFavori(Id(3), -1)));
    // Article 8 is not a favourite; index 0 names one, but the removal must not fall back on it.
    EXPECT_FALSE(fen->supprimerFavori(FenGuides::OperationFavori(Id(8), 0)));
    // The identifier is refused for not fitting in 16 bits, not cut down to 4464 as a value read
    // from the settings is.
    EXPECT_FALSE(fen->ajouterFavori(FenGuides::OperationFavori(70000, -1)));
    // An archive without the keys of an operation is refused like any other bad request.
    EXPECT_FALSE(fen->ajouterFavori(plat::ArchiveCles()));
    EXPECT_EQ(fen->undoManager().NbAnnulations(), nb);
    EXPECT_EQ(Liste(), Ids({0, 1, 2, 3, 4, 5, 6}));
    // A removal whose index names another favourite removes the one of its
    // identifier.
    ASSERT_TRUE(fen->supprimerFavori(FenGuides::OperationFavori(Id(4), 0)));
    // The request named article 4 with index 0: the identifier decides, so 4 goes and article 0,
    // which the index points at, stays.
    EXPECT_EQ(Liste(), Ids({0, 1, 2, 3, 5, 6}));
}

TEST_F(Favoris, LaPileDAnnulationGardeCentOperations)
{
    // Sixty rounds of one add and one removal make 120 successful changes, more than the stack
    // keeps, so the count checked afterwards is the bound itself.
    for (int n = 0; n < 60; ++n) {
        ASSERT_TRUE(fen->ajouterFavori(FenGuides::OperationFavori(Id(0), -1)));
        ASSERT_TRUE(fen->supprimerFavori(FenGuides::OperationFavori(Id(0), -1)));
    }
    EXPECT_EQ(fen->undoManager().NbAnnulations(), FenGuides::kNbAnnulationsMax);
}

TEST_F(Favoris, ValidationDesCommandesSelonLArticleEtLeChapitre)
{
    fen->AfficheArticle(716, {});
    std::string titre;
    using C = FenGuides::CommandeFavori;
    // The call answers whether the command is enabled and, when given a string, also writes the
    // menu title that fits the article's state; the later calls pass null where the title does not
    // matter.
    EXPECT_TRUE(fen->valideCommandeFavori(C::Basculer, &titre));
    EXPECT_EQ(titre, "Ajouter aux favoris");
    EXPECT_TRUE(fen->valideCommandeFavori(C::Ajouter, nullptr));
    EXPECT_FALSE(fen->valideCommandeFavori(C::Retirer, nullptr));
    EXPECT_FALSE(fen->articleActuelEstFavori());
    fen->toggleElementActuelFavori();
    EXPECT_TRUE(fen->articleActuelEstFavori());
    // The toggle added the article to an empty list, so its index is 0.
    EXPECT_EQ(fen->ctrl().IndexFavoriPourRegle(716), 0);
    EXPECT_TRUE(fen->valideCommandeFavori(C::Basculer, &titre));
    EXPECT_EQ(titre, "Retirer des favoris");
    EXPECT_FALSE(fen->valideCommandeFavori(C::Ajouter, nullptr));
    EXPECT_TRUE(fen->valideCommandeFavori(C::Retirer, nullptr));
    // A context click on a chapter: all three disabled.
    auto& o = fen->articleOutlineView();
    long chapitre = -1;
    // The loop stops at the first row that has children, which is a chapter and not an article.
    for (long l = 0; l < o.NombreLignes() && chapitre < 0; ++l)
        if (static_cast<const ItemGrammaire*>(o.ItemDeLigne(l))->numberOfChildren() > 0) chapitre = l;
    ASSERT_GE(chapitre, 0);
    // The clicked row goes before the article on show: rule 716 is still a favourite, yet the
    // commands are disabled and the title returns to the one for adding.
    fen->metsLigneCliquee(chapitre);
    for (C c : {C::Basculer, C::Ajouter, C::Retirer}) EXPECT_FALSE(fen->valideCommandeFavori(c, &titre));
    EXPECT_EQ(titre, "Ajouter aux favoris");
    // Without a clicked row the commands apply to the article on show again.
    fen->metsLigneCliquee(-1);
    // The results tab shown: all three disabled.
    fen->metsVedette("heure");
    for (C c : {C::Basculer, C::Ajouter, C::Retirer}) EXPECT_FALSE(fen->valideCommandeFavori(c, nullptr));
    // Going back leaves the results for the article of rule 716, which is still a favourite, so
    // removal is enabled once more.
    fen->cmdNaviguer(FenGuides::SensNavigation::Reculer);
    EXPECT_TRUE(fen->valideCommandeFavori(C::Retirer, nullptr));
    fen->retireDesFavoris();
    EXPECT_EQ(fen->ctrl().IndexFavoriPourRegle(716), -1);
}

TEST_F(Favoris, DeposerSurLaLigneDesFavorisAjouteALaFinLesAutresSontRefuses)
{
    AjouteSept();
    // Showing the article also selects its row in the outline, and that row is the one dragged
    // below.
    fen->AfficheArticle(articles[8]->noRegle(), {});
    auto& o = fen->articleOutlineView();
    auto& pp = plat::ui::PressePapiers::DeNom("essai-glisser");
    ASSERT_TRUE(fen->outlineViewWriteItems({o.LigneChoisie()}, pp));
    const auto lu = FenGuides::LisEnregistrementGlisser(pp);
    ASSERT_TRUE(lu.has_value());
    EXPECT_EQ(lu->idUnique, Id(8));
    // The article was dragged from its own guide, so the record does not mark it as coming from
    // the favourites; this mark decides which drops are accepted.
    EXPECT_FALSE(lu->regleFavori);
    const plat::ui::InfoGlisser info{pp, plat::ui::kGlisserCopie | plat::ui::kGlisserDeplace};
    // Between rows, or on another guide's row: refused.
    EXPECT_EQ(fen->listeGuidesValidateDrop(info, LigneFavoris(), false), plat::ui::kGlisserAucune);
    EXPECT_FALSE(fen->listeGuidesAcceptDrop(info, 0, true));
    EXPECT_FALSE(fen->listeGuidesAcceptDrop(info, LigneFavoris() + 1, true));
    // The source allows both copy and move, and the target picks: the favourites row answers copy
    // because the article stays in its guide, while the outline answers move for a favourite.
    EXPECT_EQ(fen->listeGuidesValidateDrop(info, LigneFavoris(), true), plat::ui::kGlisserCopie);
    ASSERT_TRUE(fen->listeGuidesAcceptDrop(info, LigneFavoris(), true));
    EXPECT_EQ(Liste(), Ids({0, 1, 2, 3, 4, 5, 6, 8}));
    // Already a favourite: refused.
    EXPECT_FALSE(fen->listeGuidesAcceptDrop(info, LigneFavoris(), true));
    // A favourite dragged from the favourites guide: refused on the row,
    // moved between the outline's rows.
    fen->montreLesFavoris();
    ASSERT_TRUE(fen->outlineViewWriteItems({2}, pp));
    ASSERT_TRUE(FenGuides::LisEnregistrementGlisser(pp)->regleFavori);
    EXPECT_FALSE(fen->listeGuidesAcceptDrop(info, LigneFavoris(), true));
    // A drop onto an item is refused, and so is one onto the outline as a whole, given as a null
    // item with index -1. Only a place between the top rows, such as index 5, is a move.
    EXPECT_EQ(fen->outlineViewValidateDrop(info, o.ItemDeLigne(0), 0), plat::ui::kGlisserAucune);
    EXPECT_EQ(fen->outlineViewValidateDrop(info, nullptr, -1), plat::ui::kGlisserAucune);
    EXPECT_EQ(fen->outlineViewValidateDrop(info, nullptr, 5), plat::ui::kGlisserDeplace);
    ASSERT_TRUE(fen->outlineViewAcceptDrop(info, nullptr, 5));
    // As with a direct move from 2 to 5, the article lands at index 4, one before the drop place,
    // because its own removal shifts the others up.
    EXPECT_EQ(Liste(), Ids({0, 1, 3, 4, 2, 5, 6, 8}));
    EXPECT_EQ(static_cast<const ItemGrammaire*>(o.ItemDeLigne(4))->idUnique(), Id(2));
    // Through the outline's own drop entry, as the toolkit calls it.
    ASSERT_TRUE(fen->outlineViewWriteItems({4}, pp));
    EXPECT_TRUE(o.AccepteDepot(info, nullptr, 2));
    // The row dragged is 4, where article 2 now stands; dropping it at 2 restores the order from
    // before the first drop.
    EXPECT_EQ(Liste(), Ids({0, 1, 2, 3, 4, 5, 6, 8}));
    pp.Vide();
}

// The guide list's own drop entry, as the toolkit calls it on a drop: an
// article dropped on the favourites row is added at the end; between rows,
// past the rows or on another guide's row it is refused; a plain table
// without an owner's drop takes nothing.
TEST_F(Favoris, LaListeDesGuidesPrendUnArticleDeposeSurLaLigneDesFavoris)
{
    AjouteSept();
    fen->AfficheArticle(articles[9]->noRegle(), {});
    auto& o = fen->articleOutlineView();
    auto& pp = plat::ui::PressePapiers::DeNom("essai-glisser-liste");
    ASSERT_TRUE(fen->outlineViewWriteItems({o.LigneChoisie()}, pp));
    const plat::ui::InfoGlisser info{pp, plat::ui::kGlisserCopie | plat::ui::kGlisserDeplace};
    plat::ui::VueTable& liste = fen->listeGuidesView();
    ASSERT_TRUE(liste.PrendDesDepots());
    const long favoris = LigneFavoris();
    struct Cas {
        long ligne;
        bool sur;
        unsigned attendu;
    };
    // The same record is accepted further down, so these refusals come from the row or the place
    // alone: the first guide, the gap beside the favourites row, the places at and past the end,
    // and row -1.
    const Cas refuses[] = {{0, true, plat::ui::kGlisserAucune},
                           {favoris, false, plat::ui::kGlisserAucune},
                           {liste.NombreLignes(), false, plat::ui::kGlisserAucune},
                           {liste.NombreLignes(), true, plat::ui::kGlisserAucune},
                           {liste.NombreLignes() + 3, true, plat::ui::kGlisserAucune},
                           {-1, true, plat::ui::kGlisserAucune}};
    for (const Cas& c : refuses) {
        EXPECT_EQ(liste.ValideDepotLigne(info, c.ligne, c.sur), c.attendu) << c.ligne << " " << c.sur;
        // The drop is tried even after validation has refused it, because accepting must check the
        // place itself and not rely on an earlier answer.
        EXPECT_FALSE(liste.AccepteDepotLigne(info, c.ligne, c.sur)) << c.ligne << " " << c.sur;
    }
    EXPECT_EQ(Liste(), Ids({0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(liste.ValideDepotLigne(info, favoris, true), plat::ui::kGlisserCopie);
    ASSERT_TRUE(liste.AccepteDepotLigne(info, favoris, true));
    EXPECT_EQ(Liste(), Ids({0, 1, 2, 3, 4, 5, 6, 9}));
    // A source that allows no copy: refused.
    fen->AfficheArticle(articles[8]->noRegle(), {});
    ASSERT_TRUE(fen->outlineViewWriteItems({o.LigneChoisie()}, pp));
    const plat::ui::InfoGlisser deplacement{pp, plat::ui::kGlisserDeplace};
    // The row takes only a copy, and this source offers only a move; the two have no operation in
    // common, so the list stays at eight.
    EXPECT_FALSE(liste.AccepteDepotLigne(deplacement, favoris, true));
    EXPECT_EQ(Liste(), Ids({0, 1, 2, 3, 4, 5, 6, 9}));
    pp.Vide();

    plat::ui::VueTable seule(plat::ui::Rect{0, 0, 100, 100});
    // The source gives two rows, so row 0 exists and its refusal below is not a matter of range.
    seule.MetsSource([] { return 2L; }, [](long, int) { return std::string("ligne"); });
    seule.Recharge();
    EXPECT_FALSE(seule.PrendDesDepots());
    EXPECT_EQ(seule.ValideDepotLigne(info, 0, true), plat::ui::kGlisserAucune);
    EXPECT_FALSE(seule.AccepteDepotLigne(info, 0, true));
}

TEST_F(Favoris, UnEnregistrementDeGlisserFautifEstRefuse)
{
    AjouteSept();
    // The favourites must be on show, since the outline is then the one that takes a favourite's
    // move.
    fen->montreLesFavoris();
    auto& pp = plat::ui::PressePapiers::DeNom("essai-glisser-fautif");
    // Puts raw bytes on the pasteboard as a drag record, then tries the reader and both drop
    // targets. It gives true if any of them takes the record, so one false covers all three.
    const auto depose = [&](const std::string& octets) {
        pp.DeclareTypes({FenGuides::kTypeGlisser});
        pp.MetsDonnees(FenGuides::kTypeGlisser, octets);
        const plat::ui::InfoGlisser info{pp, plat::ui::kGlisserCopie | plat::ui::kGlisserDeplace};
        const bool lu = FenGuides::LisEnregistrementGlisser(pp).has_value();
        const bool accepte = fen->outlineViewAcceptDrop(info, nullptr, 0) || fen->listeGuidesAcceptDrop(info, 1, true);
        return lu || accepte;
    };
    // Packs the keys that the given function writes into the bytes of an archive, so each case
    // below spoils one detail of an otherwise readable record.
    const auto archive = [](const std::function<void(plat::ArchiveCles&)>& remplis) {
        plat::ArchiveCles a;
        remplis(a);
        const auto octets = a.EnDonnees();
        return std::string(octets.begin(), octets.end());
    };
    EXPECT_FALSE(depose(""));
    // These bytes are not an archive at all, so reading must fail quietly and not throw.
    EXPECT_FALSE(depose("pas une archive \x01\xff"));
    // The identifier is the right number but stored as a string, and the type has to match.
    EXPECT_FALSE(depose(archive([&](plat::ArchiveCles& a) {
        a.EcrisChaine("idUnique", std::to_string(Id(3)));
        a.EcrisBooleen("regleFavori", true);
    })));
    // Here the mark is an integer 1 and not a boolean; it is not converted.
    EXPECT_FALSE(depose(archive([&](plat::ArchiveCles& a) {
        a.EcrisEntier("idUnique", Id(3));
        a.EcrisEntier("regleFavori", 1);
    })));
    // Both keys are right, but a third one is present: the record must hold exactly the two.
    EXPECT_FALSE(depose(archive([&](plat::ArchiveCles& a) {
        a.EcrisEntier("idUnique", Id(3));
        a.EcrisBooleen("regleFavori", true);
        a.EcrisChaine("autre", "x");
    })));
    // The types are right, but 70000 is above the 65535 that an identifier can reach.
    EXPECT_FALSE(depose(archive([&](plat::ArchiveCles& a) {
        a.EcrisEntier("idUnique", 70000);
        a.EcrisBooleen("regleFavori", false);
    })));
    // The mark is missing; it is not taken as false by default.
    EXPECT_FALSE(depose(archive([&](plat::ArchiveCles& a) { a.EcrisEntier("idUnique", Id(3)); })));
    // The filler is 65537 bytes long, one more than 64 KiB.
    EXPECT_FALSE(depose(std::string(64 * 1024 + 1, 'a')));
    // The order is checked before the good record below, whose drop at index 0 may move the
    // favourite.
    EXPECT_EQ(Liste(), Ids({0, 1, 2, 3, 4, 5, 6}));
    // The right record is read.
    EXPECT_TRUE(depose(archive([&](plat::ArchiveCles& a) {
        a.EcrisEntier("idUnique", Id(3));
        a.EcrisBooleen("regleFavori", true);
    })));
    pp.Vide();
}

TEST_F(Favoris, LaCorbeilleEnleveUnFavoriGlisseDesFavorisSeulement)
{
    AjouteSept();
    // An article of its own guide that is also a favourite: kept.
    fen->AfficheArticle(articles[3]->noRegle(), {});
    auto& pp = plat::ui::PressePapiers::DeNom("essai-corbeille");
    auto& o = fen->articleOutlineView();
    ASSERT_TRUE(fen->outlineViewWriteItems({o.LigneChoisie()}, pp));
    // The dragged article is a favourite, but its record comes from its own guide, so throwing it
    // away must not touch the favourites.
    fen->dragSeTermineDansLaCorbeille();
    EXPECT_EQ(Liste(), Ids({0, 1, 2, 3, 4, 5, 6}));
    // Through the outline's end of drag on the Trash.
    fen->montreLesFavoris();
    // In the favourites guide the rows match the list, so row 3 is article 3, the same one as
    // before but now marked as a favourite.
    ASSERT_TRUE(fen->outlineViewWriteItems({3}, pp));
    // The delete operation at the end of the drag is what tells the outline that the Trash took
    // the item.
    o.ImageGlisseeTerminee({0, 0}, plat::ui::kGlisserSuppression);
    EXPECT_EQ(Liste(), Ids({0, 1, 2, 4, 5, 6}));
    // Undone: back at its index.
    ASSERT_TRUE(fen->undoManager().Annule());
    EXPECT_EQ(Liste(), Ids({0, 1, 2, 3, 4, 5, 6}));
    // Forgotten once used.
    fen->dragSeTermineDansLaCorbeille();
    // The undo has put article 3 back, so a drag that was still remembered would remove it a
    // second time here.
    EXPECT_EQ(Liste(), Ids({0, 1, 2, 3, 4, 5, 6}));
    pp.Vide();
}

TEST_F(Favoris, ToucheEffacerEnleveLeFavoriChoisiEtLesFavorisSurviventAuRedemarrage)
{
    AjouteSept();
    fen->montreLesFavoris();
    EXPECT_EQ(fen->guideActif(), LigneFavoris());
    // Showing the favourites guide only fills the outline; no page is loaded until an article is
    // chosen.
    EXPECT_EQ(fen->NbChargements(), 0);
    auto& o = fen->articleOutlineView();
    o.SelectionneLigne(1);
    // The removal takes the outline's selected row, here row 1, which is article 1.
    fen->supprimerRegleSelectionnay();
    EXPECT_EQ(Liste(), Ids({0, 2, 3, 4, 5, 6}));
    EXPECT_EQ(fen->enTeteArticles(), "Articles (6)");
    // A new window on the same settings: the same favourites, in order.
    fen.reset();
    // The old window is gone before the new one opens, so the favourites can only come from the
    // settings that both use.
    fen = FenGuides::Cree(std::string(ELVORIN_DONNEES_GUIDES) + "/Grammaire", &prefs);
    ASSERT_NE(fen, nullptr);
    EXPECT_EQ(Liste(), Ids({0, 2, 3, 4, 5, 6}));
    fen->montreLesFavoris();
    EXPECT_EQ(fen->articleOutlineView().TexteCellule(0, 0), fen->ctrl().DonneTitreArticle(articles[0]->noRegle()));
}

TEST_F(Favoris, AvecTrentePagesDerriereLeMenuRetourEnMontreVingtCinq)
{
    // Showing 31 articles leaves one current page and 30 behind it, more than the menu lists; the
    // modulo reuses articles if the guide has fewer than 31.
    for (size_t i = 0; i < 31; ++i) fen->AfficheArticle(articles[i % articles.size()]->noRegle(), i % 2 ? "" : "a");
    auto& menu = fen->menuRetour();
    ASSERT_EQ(menu.Elements().size(), FenGuides::kNbMenuHistoriqueMax);
    // The list is taken before any entry is chosen, because choosing one moves the current page
    // and with it what lies behind.
    const auto retour = fen->webView().ListeElements().ListeRetour(25);
    for (size_t i = 0; i < 25; ++i) {
        EXPECT_EQ(menu.Elements()[i]->Titre(), retour[i]->Titre());
        // Only the nearest page carries the arrow key, as that is where one step back leads.
        EXPECT_EQ(menu.Elements()[i]->EquivalentClavier(), i == 0 ? plat::ui::kToucheGauche : "");
    }
    EXPECT_TRUE(fen->boutonRetourActif());
    EXPECT_FALSE(fen->boutonAvantActif());
    EXPECT_TRUE(fen->menuAvant().Elements().empty());
    // A history menu's entry: its page becomes current.
    menu.Elements()[3]->DonneAction()(*menu.Elements()[3]);
    EXPECT_EQ(fen->webView().ListeElements().Courant(), retour[3]);
    // Entry 0 is one page back, so entry 3 is four pages back, and those four pages now lie ahead.
    EXPECT_EQ(fen->menuAvant().Elements().size(), 4u);
    EXPECT_EQ(fen->menuAvant().Elements()[0]->EquivalentClavier(), plat::ui::kToucheDroite);
    // Navigation with nothing ahead or behind does nothing.
    fen->cmdNaviguerTag(FenGuides::kTagAvancer);
    fen->cmdNaviguerTag(FenGuides::kTagAvancer);
    fen->cmdNaviguerTag(FenGuides::kTagAvancer);
    fen->cmdNaviguerTag(FenGuides::kTagAvancer);
    const auto dernier = fen->webView().ListeElements().Courant();
    fen->cmdNaviguerTag(FenGuides::kTagAvancer);
    EXPECT_EQ(fen->webView().ListeElements().Courant(), dernier);
}

TEST_F(Favoris, LEtatDeLaVueRevientAvecLaPage)
{
    // The cast holds only while the window under test runs on the headless engine, which lets the
    // test answer the page's script calls.
    auto& moteur = static_cast<plat::web::MoteurWebSansTete&>(fen->webView().Moteur());
    std::string position = "0,0";
    std::vector<std::string> defilements;
    // The window asks the page for its scroll point as "x,y". The answer is the captured variable,
    // so the test scrolls the page by changing it.
    moteur.EnregistreFonction("window.scrollX+','+window.scrollY", [&](const std::string&) { return position; });
    // Each scroll the window asks for is recorded by its arguments, which the test compares later.
    moteur.EnregistreFonction("window.scrollTo", [&](const std::string& a) {
        defilements.push_back(a);
        return std::string();
    });
    fen->AfficheArticle(716, {});
    auto& o = fen->articleOutlineView();
    // Every chapter shown open, then the page left at a scroll point.
    std::vector<int> attendus;
    for (long l = 0; l < o.NombreLignes(); ++l) {
        const void* item = o.ItemDeLigne(l);
        // The codes are those the history item keeps for each visible row: 0 for a row without
        // children, 1 for an open chapter, 2 for a closed one.
        attendus.push_back(!o.ADesEnfants(item) ? 0 : o.EstDeveloppe(item) ? 1 : 2);
    }
    position = "0,340";
    // Leaving the page is what saves its state, so the scroll point must be set before the next
    // article is shown.
    fen->AfficheArticle(136, {});
    auto* premier = dynamic_cast<GuideWebHistoryItem*>(fen->webView().ListeElements().Precedent().get());
    ASSERT_NE(premier, nullptr);
    EXPECT_EQ(premier->positionScroll().y, 340);
    EXPECT_EQ(premier->etatsTriangleArticle(), attendus);
    // Back: the scroll point and the chapters as they were.
    position = "0,0";
    defilements.clear();
    // The scroll point was reset and the record cleared first, so a later 340 can only come from
    // the history item. A positive delta goes back; with one page behind, 5 still lands on rule
    // 716.
    fen->cmdNaviguerDelta(5);
    EXPECT_EQ(RegleCourante(), 716);
    ASSERT_FALSE(defilements.empty());
    // Only the last scroll counts, since loading the page may ask for others before the saved
    // point is restored.
    EXPECT_EQ(defilements.back(), "0,340");
    std::vector<int> apres;
    for (long l = 0; l < o.NombreLignes(); ++l) {
        const void* item = o.ItemDeLigne(l);
        apres.push_back(!o.ADesEnfants(item) ? 0 : o.EstDeveloppe(item) ? 1 : 2);
    }
    // Equal lists mean the same number of rows as well as the same state for each, since a chapter
    // closed or opened by the return would hide or add rows.
    EXPECT_EQ(apres, attendus);
}

}  // namespace
