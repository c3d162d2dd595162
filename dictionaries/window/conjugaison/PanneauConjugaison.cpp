/*
 * Gives the conjugation panels their common behaviour: the lists of titles and matrices that the
 * tab walks, the size computed from the text, and the titles' link to the guides.
 */
#include "dictionaries/window/conjugaison/PanneauConjugaison.h"

#include "dictionaries/window/IAppliDictionnaires.h"
#include "dictionaries/window/conjugaison/RolloverLabelCell.h"
#include "dictionaries/window/conjugaison/TabConjugaison.h"
#include "engine/lexicon/ServicesArticles.h"

PanneauConjugaison::PanneauConjugaison(std::string role)
    : Vue(plat::ui::Rect{0, 0, kTailleBase.largeur, kTailleBase.hauteur}, std::move(role))
{
    MetsInversee(true);
}

void PanneauConjugaison::metsTableaux(std::vector<RolloverLabelCell*> titres, std::vector<ConjugueurMatrix*> pron,
                                      std::vector<ConjugueurMatrix*> conj)
{
    matriceTitres_ = std::move(titres);
    matricePron_ = std::move(pron);
    matriceConj_ = std::move(conj);
    // The joined list has the pronoun matrices first, then the form matrices; it is a copy, so all
    // the lists change together here.
    matricePronConj_ = matricePron_;
    matricePronConj_.insert(matricePronConj_.end(), matriceConj_.begin(), matriceConj_.end());
}

void PanneauConjugaison::relieTitres()
{
    // The action captures the panel, which holds the titles' views.
    for (RolloverLabelCell* t : matriceTitres_)
        if (t != nullptr) t->MetsAction([this](plat::ui::Controle& c) { ouvrirArticleGuide(c.Tag()); });
}

void PanneauConjugaison::setFrameSize(plat::ui::Taille)
{
    const plat::ui::Rect c = Cadre();
    // The base size goes in first because `conjViewFrameSize` scales the current frame; without
    // it, each call would enlarge the previous result. The origin is kept throughout.
    MetsCadre(plat::ui::Rect{c.x, c.y, kTailleBase.largeur, kTailleBase.hauteur});
    const plat::ui::Taille t = TabConjugaison::conjViewFrameSize(*this);
    MetsCadre(plat::ui::Rect{c.x, c.y, t.largeur, t.hauteur});
}

void PanneauConjugaison::ouvrirArticleGuide(long regle)
{
    ServicesGuides* guides = DonneServicesGuides();
    IAppliDictionnaires* appli = IAppliDictionnaires::DonneInstance();
    // Without guides or application the click does nothing.
    if (guides == nullptr || appli == nullptr) return;
    appli->OuvreGuidesArticle(guides->DonneIndexGuidePourRegle(static_cast<int>(regle)), 0, UniChaine());
}
