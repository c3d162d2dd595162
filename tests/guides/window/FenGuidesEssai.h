#pragma once
// The guides window over the guides the build compiles, on settings of its
// own, with the helpers the window's tests share: the rule and file on
// show, the outline's selected item.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/lexicon/DonneesZaduzodu.h"
#include "guides/DonneesGuides.h"
#include "guides/window/ArticleGuideWebHistoryItem.h"
#include "guides/window/FenGuides.h"
#include "guides/window/ItemGrammaire.h"
#include "settings/PrefsEnMemoire.h"

class FenGuidesEssai : public ::testing::Test {
protected:
    void SetUp() override
    {
        MetsDossierLexique(ELVORIN_DONNEES_GUIDES);
        LibereGuides();
        fen = FenGuides::Cree(std::string(ELVORIN_DONNEES_GUIDES) + "/Grammaire", &prefs);
        ASSERT_NE(fen, nullptr);
    }
    void TearDown() override
    {
        fen.reset();
        LibereGuides();
    }

    int RegleCourante()
    {
        auto* item = dynamic_cast<ArticleGuideWebHistoryItem*>(fen->webView().ListeElements().Courant().get());
        return item != nullptr ? item->noRegle() : -1;
    }
    const ItemGrammaire* ItemChoisi()
    {
        auto& o = fen->articleOutlineView();
        return o.LigneChoisie() < 0 ? nullptr : static_cast<const ItemGrammaire*>(o.ItemDeLigne(o.LigneChoisie()));
    }
    std::string FichierCourant()
    {
        const std::string& url = fen->webView().URLCourante();
        return url.substr(url.rfind('/') + 1);
    }

    PrefsEnMemoire prefs;
    std::unique_ptr<FenGuides> fen;
};
