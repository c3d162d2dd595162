// The corrector's prism filter on the real engine: the favourite codes and
// their saving, the choice of a prism and its titles, the free search, the
// quick settings and the quoted passages, shown in the recording window.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/corrector/Affichage.h"
#include "app/corrector/CtrlCorrecteur.h"
#include "base/containers/ListeD.h"
#include "settings/Prefs.h"
#include "settings/PrefsEnMemoire.h"
#include "tests/connectors/core/CorrecteurHoteEssai.h"

namespace {

using fen_essai::Trace;
using fen_essai::Traces;
using hote_essai::CorrecteurHote;
using hote_essai::TexteExemple;

// A store in memory whose writing can be made to fail.
class PrefsFaillibles : public PrefsEnMemoire {
public:
    // Replaces the base's writing outright: the call is counted even when it then reports failure,
    // and the result is simply the inverse of `jEchoue`.
    bool EcrisPrefs() override
    {
        ++monNbEcritures;
        return !jEchoue;
    }
    bool jEchoue = false;
    int monNbEcritures = 0;
};

// A corrector that notes the modulators it applies.
class CorrecteurModulateurs : public CtrlCorrecteur {
public:
    void AppliqueModulateurs(bool a, bool b, bool c) override
    {
        // Noted before the real work is handed to the base class, so the test sees the three
        // arguments as passed while the underlines are still brought up to date.
        mesAppels.push_back({a, b, c});
        CtrlCorrecteur::AppliqueModulateurs(a, b, c);
    }
    struct Appel {
        bool a, b, c;
        // The defaulted comparison is what lets `EXPECT_EQ` compare a whole vector of calls, order
        // included, with an expected one.
        bool operator==(const Appel&) const = default;
    };
    std::vector<Appel> mesAppels;
};

class PrismesCorrecteur : public CorrecteurHote {
protected:
    void SetUp() override
    {
        CorrecteurHote::SetUp();
        // Set after the base SetUp, so this store is the instance in force when the test body
        // starts, whatever the base did before.
        Prefs::MetsInstance(&prefs);
    }
    void TearDown() override
    {
        CorrecteurHote::TearDown();
        // The store is a member of the fixture and dies with it right after TearDown. The global
        // pointer is cleared here so that it doesn't outlive the object, and only once the base
        // has finished its own teardown.
        Prefs::MetsInstance(nullptr);
    }
    // Tests that need text on display start here; those that need the corrector alone call
    // `Prepare`. A failed ASSERT leaves this helper only, so the calling test would still run on.
    void Montre(const std::string& texte)
    {
        Prepare(texte);
        ASSERT_TRUE(Attache());
        ASSERT_TRUE(AttendsFin());
    }
    std::vector<std::uint16_t> Favoris() const
    {
        std::vector<std::uint16_t> v;
        // Gives the stable identifiers in list order, not prism codes. They are narrowed to 16
        // bits, so an identifier above 65535 would compare wrongly.
        for (const sPrismeFavori& f : ctrl->mesFavoris) v.push_back(static_cast<std::uint16_t>(f.valeur));
        return v;
    }
    std::string Titre(std::uint16_t prisme) const
    {
        UniChaine t;
        ctrl->DonneTitrePrisme(t, prisme);
        return t.PreteCString(UniChaine::kCodageUTF8);
    }
    // Turns the recorded traces of one key into text that can be compared, in recorded order:
    // start 63, end 69 and value 330 read "63-69 330".
    std::vector<std::string> Plages(const std::string& cle) const
    {
        std::vector<std::string> v;
        for (const Trace& t : Traces(*etat, cle))
            v.push_back(std::to_string(t.debut) + "-" + std::to_string(t.fin) + " " + t.valeur);
        return v;
    }
    PrefsFaillibles prefs;
};

TEST_F(PrismesCorrecteur, FavorisAjoutesDeplacesSupprimes)
{
    Prepare("Un mot.");
    constexpr std::uint16_t A = 12, B = 9, C = 86;  // 74, 75, 204
    EXPECT_TRUE(ctrl->AjouteFavori(A, -1));
    EXPECT_TRUE(ctrl->AjouteFavori(C, 7));  // beyond the end: appended
    // The list is {12, 86} at this point, so inserting 9 at index 1 pushes 86 to the end.
    EXPECT_TRUE(ctrl->AjouteFavori(B, 1));
    EXPECT_EQ(Favoris(), (std::vector<std::uint16_t>{A, B, C}));
    // A duplicate is refused, and it isn't moved to the requested index either.
    EXPECT_FALSE(ctrl->AjouteFavori(B, 0));
    EXPECT_EQ(Favoris(), (std::vector<std::uint16_t>{A, B, C}));
    EXPECT_EQ(prefs.filtresFavoris, (std::vector<std::uint32_t>{A, B, C}));

    // The destination is a gap counted before the favourite is taken out. Moving index 0 to 2 in
    // {A, B, C} puts A in front of C and gives {B, A, C}, not {B, C, A}.
    EXPECT_TRUE(ctrl->DeplaceFavori(0, 2));
    EXPECT_EQ(Favoris(), (std::vector<std::uint16_t>{B, A, C}));
    EXPECT_TRUE(ctrl->DeplaceFavori(2, 0));
    EXPECT_EQ(Favoris(), (std::vector<std::uint16_t>{C, B, A}));
    // The result is still true for a source index past the end; the unchanged list is the sign
    // that nothing moved.
    EXPECT_TRUE(ctrl->DeplaceFavori(9, 0));  // no such favourite: unchanged
    EXPECT_EQ(Favoris(), (std::vector<std::uint16_t>{C, B, A}));

    EXPECT_EQ(ctrl->DonneIndexFavori(B), 1);
    EXPECT_EQ(ctrl->DonneIndexFavori(1), -1);
    // The codes of favourites name the prisms of their stable identifiers.
    EXPECT_TRUE(ctrl->EstCodeFavori(331));
    // A favourite's code is 331 plus its index. With three favourites the range is 331 to 333, so
    // 330 and 334 are the neighbours just outside it.
    EXPECT_TRUE(ctrl->EstCodeFavori(333));
    EXPECT_FALSE(ctrl->EstCodeFavori(334));
    EXPECT_FALSE(ctrl->EstCodeFavori(330));
    // The list is now {86, 9, 12}: code 331 is index 0, identifier 86, prism 204, and code 333 is
    // index 2, identifier 12, prism 74.
    EXPECT_EQ(ctrl->DonnePrisme(331), 204);
    EXPECT_EQ(ctrl->DonnePrisme(333), 74);
    EXPECT_EQ(ctrl->DonnePrisme(334), 0);  // beyond the list
    EXPECT_EQ(ctrl->DonnePrisme(75), 75);

    // Removal goes by stable identifier rather than by index, so the second call finds nothing and
    // returns false.
    EXPECT_TRUE(ctrl->SupprimeFavori(B));
    EXPECT_FALSE(ctrl->SupprimeFavori(B));
    EXPECT_EQ(prefs.filtresFavoris, (std::vector<std::uint32_t>{C, A}));
    // An unknown stable identifier gives no prism.
    EXPECT_TRUE(ctrl->AjouteFavori(999, -1));
    // The list is {86, 12, 999}, so 333 now reaches the unknown identifier: it is a valid
    // favourite code, yet it resolves to 0.
    EXPECT_EQ(ctrl->DonnePrisme(333), 0);
    EXPECT_TRUE(alertes.mesAlertes.empty());
}

TEST_F(PrismesCorrecteur, EnregistrementEchoueAlerteEtGardeLeChangement)
{
    Prepare("Un mot.");
    prefs.jEchoue = true;
    // A failed write is reported through the alert, not through the result: the call returns true,
    // and both the list and the settings in memory keep the new favourite.
    EXPECT_TRUE(ctrl->AjouteFavori(12, -1));
    ASSERT_EQ(alertes.mesAlertes.size(), 1u);
    EXPECT_EQ(alertes.mesAlertes[0].message, 24);
    EXPECT_EQ(Favoris(), (std::vector<std::uint16_t>{12}));
    EXPECT_EQ(prefs.filtresFavoris, (std::vector<std::uint32_t>{12}));
}

TEST_F(PrismesCorrecteur, ChoixDUnPrisme)
{
    Prepare("Un mot.");
    // A prism of flag 32 chooses its parent.
    ctrl->ChoisisPrisme(325, false, false, false);
    EXPECT_EQ(ctrl->DonnePrismeCourant(), 324);
    EXPECT_TRUE(ctrl->monFiltreEstActif);
    EXPECT_TRUE(ctrl->FiltreInspectionActif());
    EXPECT_EQ(ctrl->DonneModeFiltre(), 1);
    // Flag 8 turns the filter off.
    ctrl->ChoisisPrisme(70, false, false, false);
    EXPECT_FALSE(ctrl->monFiltreEstActif);
    EXPECT_EQ(ctrl->DonneModeFiltre(), 0);
    // With the filter off, 70 is given as the prism to show even when 74 is asked for.
    EXPECT_EQ(ctrl->DonnePrismeAffiche(74), 70);
    // A correction prism underlines: no highlighting.
    ctrl->ChoisisPrisme(74, false, false, false);
    EXPECT_TRUE(ctrl->monFiltreEstActif);
    // An active filter and an active inspection filter are separate states: prism 74 sets the
    // first without the second, and the mode stays 0.
    EXPECT_FALSE(ctrl->FiltreInspectionActif());
    EXPECT_EQ(ctrl->DonneModeFiltre(), 0);
    EXPECT_EQ(Titre(74), "Regroupements > Erreurs > Orthographe > Graphie");
    UniChaine liste;
    ctrl->DonneTitreListe(liste);
    // The list title is the last step of the path alone, where `DonneTitrePrisme` gives the path
    // from its top.
    EXPECT_EQ(std::string(liste.PreteCString(UniChaine::kCodageUTF8)), "Graphie");
    ctrl->ChoisisPrisme(330, false, false, false);
    EXPECT_EQ(ctrl->DonneModeFiltre(), 2);
    ctrl->ChoisisPrisme(209, false, false, false);
    EXPECT_EQ(ctrl->DonneModeFiltre(), 2);
    EXPECT_EQ(Titre(209), "Mots");
    // As a favourite, the code is the favourite's.
    ASSERT_TRUE(ctrl->AjouteFavori(86, -1));
    ctrl->ChoisisPrisme(204, false, true, false);
    // The second flag asks for the choice to be kept as a favourite. Identifier 86 sits at index
    // 0, so the stored code is 331, while the current prism still resolves to 204.
    EXPECT_EQ(ctrl->monCodePrisme, 331);
    EXPECT_EQ(ctrl->DonnePrismeCourant(), 204);
    EXPECT_EQ(Titre(204), "Logique > Entre guillemets");
    // Bad input: no prism, no title, nothing thrown.
    ctrl->ChoisisPrisme(400, false, false, false);
    EXPECT_FALSE(ctrl->monFiltreEstActif);
    EXPECT_EQ(ctrl->DonnePrismeCourant(), 0);
    EXPECT_EQ(Titre(400), "");
    EXPECT_EQ(Titre(0), "");
    // `liste` still holds "Graphie" from above, so finding it empty shows that the call clears its
    // output when there is no title.
    ctrl->DonneTitreListe(liste);
    EXPECT_TRUE(liste.EstVide());
}

TEST_F(PrismesCorrecteur, TitresDeLEtymologie)
{
    Prepare("Un mot.");
    // Language 7 is given a name first, because the titles below print that name and not the
    // number.
    ctrl->mesNomsLangues.Mets(7, UniChaine("latin", UniChaine::kCodageUTF8));
    ctrl->ChoisisEtymologie(2, {});
    EXPECT_EQ(ctrl->DonnePrismeCourant(), 210);
    EXPECT_EQ(Titre(210), "Étymologie > Emprunts");
    UniChaine liste;
    ctrl->DonneTitreListe(liste);
    EXPECT_EQ(std::string(liste.PreteCString(UniChaine::kCodageUTF8)), "Emprunts");
    ctrl->ChoisisEtymologie(2, {7});
    EXPECT_EQ(Titre(210), "Étymologie > Emprunts > latin");
    ctrl->DonneTitreListe(liste);
    EXPECT_EQ(std::string(liste.PreteCString(UniChaine::kCodageUTF8)), "latin");
    // With an origin: the origin must agree; without: a chosen language.
    EXPECT_TRUE(ctrl->EtymologieCorrespond({2, 7}));
    // Origin 2 and language 7 are both chosen, so a pair that misses on either one is rejected.
    EXPECT_FALSE(ctrl->EtymologieCorrespond({1, 7}));
    EXPECT_FALSE(ctrl->EtymologieCorrespond({2, 8}));
    // Origin 0 sets no condition on the origin. With no language chosen either, nothing matches;
    // once 7 is chosen, the language alone decides, and {1, 7} passes.
    ctrl->ChoisisEtymologie(0, {});
    EXPECT_FALSE(ctrl->EtymologieCorrespond({2, 7}));
    ctrl->ChoisisEtymologie(0, {7});
    EXPECT_TRUE(ctrl->EtymologieCorrespond({1, 7}));
    EXPECT_TRUE(ctrl->LangueChoisie(7));
    EXPECT_FALSE(ctrl->LangueChoisie(8));
}

TEST_F(PrismesCorrecteur, RechercheLibreSurLExemple)
{
    Montre(TexteExemple());
    // Kept as the reference for the end of the test, where leaving the search must bring back
    // exactly these underlines.
    const std::vector<std::string> soulignes = Plages("souligne");
    ASSERT_EQ(soulignes.size(), 4u);
    ctrl->ChoisisPrisme(330, false, false, false);
    ctrl->EffectueRecherche(UniChaine("carnet", UniChaine::kCodageUTF8));
    // The end is exclusive: the six letters of "carnet" start at 63 and stop before 69. The value
    // is the code of the prism in force, hence 330 is chosen before the search.
    EXPECT_EQ(Plages("souligne-prisme"), (std::vector<std::string>{"63-69 330"}));
    EXPECT_EQ(ctrl->DonneModeFiltre(), 2);
    // The forms: the typed text and the inflected ones, longest first.
    std::vector<std::string> formes;
    for (const Cellule* c = ctrl->mesFormesRecherche->Debut; c != nullptr; c = c->suivant)
        formes.emplace_back(static_cast<const char*>(c->donnee));
    EXPECT_EQ(formes, (std::vector<std::string>{"carnets", "carnet"}));
    // The inflected form takes on the capitals of the typed text: "Carnet" gives "Carnets", and
    // "CARNET" gives "CARNETS".
    EXPECT_EQ(ctrl->DonneFormesRecherche(UniChaine("Carnet", UniChaine::kCodageUTF8), false),
              (std::vector<std::string>{"Carnets", "Carnet"}));
    EXPECT_EQ(ctrl->DonneFormesRecherche(UniChaine("CARNET", UniChaine::kCodageUTF8), false),
              (std::vector<std::string>{"CARNETS", "CARNET"}));
    // The exact form keeps only the readings spelled so (an accent more
    // finds none); without inflections, the typed text alone.
    EXPECT_EQ(ctrl->DonneFormesRecherche(UniChaine("Carnet", UniChaine::kCodageUTF8), true),
              (std::vector<std::string>{"Carnets", "Carnet"}));
    // Queries go in as UTF-8 but forms come out in Mac Roman, where é is the single byte 8E. The
    // escape stops there because the following t is not a hexadecimal digit.
    EXPECT_EQ(ctrl->DonneFormesRecherche(UniChaine("carnét", UniChaine::kCodageUTF8), true),
              (std::vector<std::string>{"carn\x8Et"}));  // Mac Roman
    EXPECT_EQ(ctrl->DonneFormesRecherche(UniChaine("carnet", UniChaine::kCodageUTF8), false, false),
              (std::vector<std::string>{"carnet"}));
    prefs.mesReglagesPrisme.flexions = 0;
    ctrl->EffectueRecherche(UniChaine("carnet", UniChaine::kCodageUTF8));
    // `EffectueRecherche` takes the inflection setting into account on this new search: the list
    // falls from two forms to the typed one.
    EXPECT_EQ(ctrl->mesFormesRecherche->Grandeur, 1);
    prefs.mesReglagesPrisme.flexions = 1;
    // A search of blanks has no form.
    EXPECT_TRUE(ctrl->DonneFormesRecherche(UniChaine("   ", UniChaine::kCodageUTF8), false).empty());

    // Back to the correction prisms: the three underlines again.
    ctrl->ChoisisPrisme(74, false, false, false);
    ctrl->ChoisisPrisme(70, false, false, false);
    EXPECT_EQ(Plages("souligne"), soulignes);
    EXPECT_TRUE(Plages("souligne-prisme").empty());
}

TEST_F(PrismesCorrecteur, MotEnContexte)
{
    Montre(TexteExemple());
    auto* a = static_cast<Affichage*>(ctrl->mesAffichages->Debut->donnee);
    ASSERT_NE(a, nullptr);
    const auto texte = [a](std::int16_t jeton) {
        UniChaine t;
        a->DonneContexteMot(t, jeton);
        return std::string(t.PreteCString(UniChaine::kCodageUTF8));
    };
    // The word is preceded by its left neighbour and a bar. The first word of the text has no
    // neighbour, so it comes without a bar.
    EXPECT_EQ(texte(a->DonneJetonAPosition(63)), "19ème | carnet");
    EXPECT_EQ(texte(a->DonneJetonAPosition(0)), "Hier");
    // Valid tokens run from 0 to `monNbJetons` - 1; the indexes just outside at either end give an
    // empty text.
    EXPECT_EQ(texte(-1), "");
    EXPECT_EQ(texte(a->monNbJetons), "");
}

TEST_F(PrismesCorrecteur, MotDeCommandeDuPrisme)
{
    Montre(TexteExemple());
    // Emptied after the text is shown, so the entries checked below come from the command alone.
    etat->journal.clear();
    ctrl->ExecuteCommande(CtrlCorrecteur::kCmdChoisisPrisme, true, 204);
    EXPECT_EQ(ctrl->DonnePrismeCourant(), 204);
    EXPECT_TRUE(ctrl->FiltreInspectionActif());
    EXPECT_NE(std::find(etat->journal.begin(), etat->journal.end(), "MetsTitrePrisme"), etat->journal.end());
    EXPECT_EQ(etat->journal.back(), "CentreSelectionDansListe");
    // A parameter outside the table changes nothing.
    ctrl->ExecuteCommande(CtrlCorrecteur::kCmdChoisisPrisme, true, 5000);
    // The earlier choice survives here, unlike a direct `ChoisisPrisme(400)`, which drops the
    // current prism to 0.
    EXPECT_EQ(ctrl->DonnePrismeCourant(), 204);
}

TEST_F(PrismesCorrecteur, CitationsSurlignees)
{
    Montre("Il a dit « bonjour » hier.");
    ctrl->ChoisisPrisme(204, false, false, false);
    auto* a = static_cast<Affichage*>(ctrl->mesAffichages->Debut->donnee);
    ASSERT_NE(a, nullptr);
    const std::vector<std::string> avant = Plages("souligne-prisme");
    ctrl->SouligneCitations(a, true, true);
    const std::vector<std::string> apres = Plages("souligne-prisme");
    ASSERT_FALSE(apres.empty());
    // The passage from one quotation mark to the other.
    EXPECT_NE(std::find(apres.begin(), apres.end(), "9-20 0"), apres.end()) << ::testing::PrintToString(apres);
    // Not highlighted under another prism.
    ctrl->ChoisisPrisme(70, false, false, false);
    // Counted after the change of prism, so the comparison covers just what the next call would
    // add.
    const auto nb = Plages("souligne-prisme").size();
    ctrl->SouligneCitations(a, true, true);
    EXPECT_EQ(Plages("souligne-prisme").size(), nb);
    static_cast<void>(avant);
}

TEST_F(PrismesCorrecteur, Modulateurs)
{
    auto* espion = new CorrecteurModulateurs;
    // Set before `Montre`, so that the corrector under test is the recording one. The factory
    // returns this same object at each call, and the test keeps a plain pointer to it without
    // deleting it.
    fabrique = [espion] { return espion; };
    Montre(TexteExemple());
    using Appel = CorrecteurModulateurs::Appel;
    ctrl->mesReglagesRapides[0] = {1, 1, 1, 1};
    ctrl->mesReglagesRapides[1] = {1, 1, 1, 0};
    // Set 0 is put in force directly, without `ChoisisJeu`, so that no call is noted before the
    // first real change.
    ctrl->monJeuReglages = 0;
    // Only `hiatus` differs: the partial-analysis modulator alone.
    ctrl->ChoisisJeu(1);
    ASSERT_EQ(espion->mesAppels.size(), 1u);
    EXPECT_EQ(espion->mesAppels[0], (Appel{false, false, true}));
    EXPECT_EQ(ctrl->monJeuReglages, 1);
    ctrl->ChoisisJeu(1);  // the same set: nothing
    EXPECT_EQ(espion->mesAppels.size(), 1u);
    ctrl->mesReglagesRapides[0] = {0, 1, 0, 1};
    ctrl->ChoisisJeu(0);
    // The new set is compared with the one being left, field by field: {1, 1, 1, 0} to {0, 1, 0,
    // 1} changes the first, third and fourth, which touches all three modulators.
    EXPECT_EQ(espion->mesAppels.back(), (Appel{true, true, true}));
    ctrl->mesReglagesRapides[1] = {0, 1, 1, 1};
    ctrl->ChoisisJeu(1);
    // From {0, 1, 0, 1} to {0, 1, 1, 1} the third field alone changes, so the second argument
    // alone is true.
    EXPECT_EQ(espion->mesAppels.back(), (Appel{false, true, false}));

    // Each modulator changes the set in force and the settings' copy.
    espion->mesAppels.clear();
    prefs.courriels = {1, 1, 1, 1};
    ctrl->ChoisisModulateurTypo(true);
    ctrl->ChoisisModulateurAlertes(false);
    ctrl->ChoisisModulateurAmbig(false);
    ctrl->ChoisisModulateurHiatus(false);
    // Four settings share three arguments: the typography and alert modulators both raise the
    // first one, which is why it appears twice.
    EXPECT_EQ(
        espion->mesAppels,
        (std::vector<Appel>{{true, false, false}, {true, false, false}, {false, true, false}, {false, false, true}}));
    // Set 1 is the one in force. It started as {0, 1, 1, 1}, and the four choices above turned
    // over every field.
    EXPECT_EQ(ctrl->mesReglagesRapides[1], (_ReglagesRapides{1, 0, 0, 0}));
    EXPECT_EQ(prefs.courriels, (_ReglagesRapides{1, 0, 0, 0}));
    // The underlines follow the settings back on.
    ctrl->ChoisisModulateurAlertes(true);
    ctrl->ChoisisModulateurAmbig(true);
    ctrl->ChoisisModulateurHiatus(true);
    EXPECT_EQ(Plages("souligne").size(), 4u);
}

}  // namespace
