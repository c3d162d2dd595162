// The quoted passages of a text, from its delimiter records and the shown
// sentences where their quotation marks stand.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/corrector/Affichage.h"
#include "app/corrector/Affiche.h"
#include "app/corrector/CtrlCorr.h"
#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/typMarquePaire.h"
#include "tests/app/corrector/ControleurEssai.h"

namespace {

constexpr std::uint32_t kGuillemet = 176;

// A text whose sentences are shown: every token has its own item, those
// of the straight double quotes read as quotation marks (unless told
// otherwise); each sentence's corrector offset is 100 past its host offset.
struct Texte {
    explicit Texte(const std::vector<std::string>& phrases, std::uint32_t categorieGuillemet = kGuillemet)
        : ctrl(phrases)
    {
        for (CellulePhrase* c : ctrl.mesCellules) {
            c->DecoupeEnJetons();
            ctrl.PreparePhrase(c, true);
            Affichage* a = CtrlCorr::DonneAffichage(c);
            Tas* tas = a->monTasAnalyse;
            auto* e = new (tas) sAnalyseEnregistree;
            e->monPoids = 30;
            e->mesAffiches = static_cast<Affiche**>(tas->Alloue(sizeof(Affiche*) * c->monNbJetons));
            for (int t = 0; t < c->monNbJetons; ++t) {
                auto* item = new (tas) Affiche;
                item->maDefinition = reinterpret_cast<const void*>(std::uintptr_t{1});
                const bool guillemet = c->monTexteJetons[c->mesJetons[t].debutCopie] == '"';
                item->monInfo.mots[1] = (guillemet ? categorieGuillemet : 45u + t) << 21;
                e->mesAffiches[t] = item;
            }
            a->InsereAnalyse(e);
            a->TermineAnalyse();
            a->mesEtats |= Affichage::kAnalyseComplete;
            a->Finalise();
            a->maPosition = c->monDebut + 100;
            c->SignaleAnalyseFinie();
            c->MetsAnalyseeBis(0);
        }
        // The quotes of the whole text, paired in order.
        std::vector<std::int32_t> positions;
        for (const CellulePhrase* c : ctrl.mesCellules)
            for (std::int32_t i = 0; i < c->maLongueur; ++i)
                if (c->monTexte[i] == '"') positions.push_back(c->monDebut + i);
        marques.resize(positions.size());
        for (std::size_t k = 0; k < positions.size(); ++k) {
            marques[k].maPosition = positions[k];
            marques[k].maPositionPartenaire = (k ^ 1U) < positions.size() ? positions[k ^ 1U] : -1;
            ctrl.mesDelimiteurs->AjouteFin(&marques[k]);
        }
    }
    Affichage* affichage(int i) { return CtrlCorr::DonneAffichage(ctrl.mesCellules[static_cast<std::size_t>(i)]); }
    // The corrector offset of the n-th byte `c` of sentence i.
    std::int32_t Position(int i, char c, int n = 0)
    {
        const CellulePhrase* cellule = ctrl.mesCellules[static_cast<std::size_t>(i)];
        const char* p = cellule->monTexte;
        for (int k = 0; k <= n; ++k) p = std::strchr(k == 0 ? p : p + 1, c);
        return static_cast<std::int32_t>(p - cellule->monTexte) + cellule->monDebut + 100;
    }
    std::vector<std::pair<std::int32_t, std::int32_t>> Calcule(int i, bool tout)
    {
        Liste sortie;
        ctrl.CalculeCitations(&sortie, affichage(i), tout);
        std::vector<std::pair<std::int32_t, std::int32_t>> v;
        for (const Cellule* c = sortie.Debut; c != nullptr; c = c->suivant) {
            const auto* p = static_cast<const sPlageCitation*>(c->donnee);
            v.emplace_back(p->debut, p->fin);
        }
        return v;
    }

    RemiseArretEssai remise;
    ControleurEssai ctrl;
    std::vector<typMarquePaire> marques;
};

using Plages = std::vector<std::pair<std::int32_t, std::int32_t>>;

}  // namespace

TEST(CtrlCorrCitations, DeuxGuillemetsDUnePhraseUnePlage)
{
    Texte t({"Il dit \"oui\" et part."});
    // From the start of the opening mark to the end of the closing one,
    // taken once, from the closing mark, with or without `tout`.
    const Plages attendu = {{t.Position(0, '"'), t.Position(0, '"', 1) + 1}};
    EXPECT_EQ(t.Calcule(0, false), attendu);
    EXPECT_EQ(t.ctrl.mesStats.tabOccurPrisme[CtrlCorr::kPrismeCitations], 1);
    EXPECT_EQ(t.Calcule(0, true), attendu);
    EXPECT_EQ(t.ctrl.mesCitations->Grandeur, 2);
    EXPECT_EQ(t.ctrl.mesStats.tabOccurPrisme[CtrlCorr::kPrismeCitations], 2);
}

TEST(CtrlCorrCitations, PaireSurDeuxPhrases)
{
    Texte t({"Il dit \"oui.", "Et part\" enfin."});
    const std::int32_t ouvrant = t.Position(0, '"');
    const std::int32_t fermant = t.Position(1, '"');
    // The sentence of the closing mark: the whole passage.
    EXPECT_EQ(t.Calcule(1, false), (Plages{{ouvrant, fermant + 1}}));
    // The sentence of the opening mark: nothing, unless `tout`, which takes
    // the passage between the marks.
    EXPECT_EQ(t.Calcule(0, false), Plages{});
    EXPECT_EQ(t.Calcule(0, true), (Plages{{ouvrant + 1, fermant}}));
    EXPECT_EQ(t.ctrl.mesCitations->Grandeur, 2);
    // The partner's sentence not shown: skipped.
    t.ctrl.mesCellules[0]->MetsAnalyseeBis(1);
    EXPECT_EQ(t.Calcule(1, false), Plages{});
    EXPECT_EQ(t.ctrl.mesStats.tabOccurPrisme[CtrlCorr::kPrismeCitations], 2);
}

TEST(CtrlCorrCitations, MarquesSautees)
{
    {
        // Quotes that the shown analysis does not read as quotation marks.
        Texte t({"Il dit \"oui\" et part."}, 45);
        EXPECT_EQ(t.Calcule(0, true), Plages{});
    }
    {
        // An unpaired mark and a partner offset in no sentence.
        Texte t({"Il dit \"oui et part."});
        EXPECT_EQ(t.marques[0].maPositionPartenaire, -1);
        EXPECT_EQ(t.Calcule(0, true), Plages{});
        t.marques[0].maPositionPartenaire = 5000;
        EXPECT_EQ(t.Calcule(0, true), Plages{});
        t.marques[0].maPositionPartenaire = 2;  // "d" of "dit": not a quotation mark
        EXPECT_EQ(t.Calcule(0, true), Plages{});
    }
}
