/*
 * Drives a set of eight trial works through a recording window and checks which work is active,
 * which word, variant and state each one receives, and what the window is told. Most tests build a
 * bench holding the window and the works, act on the set, then read the trial works' fields or the
 * window's list of calls. Those that look at the stored work also install a temporary settings
 * store, which has to be in place before a work is activated. The history of states is shared
 * between the set and the window, so archiving and restoring go through the same object.
 */
#include <gtest/gtest.h>

#include "dictionaries/window/CtrlOuvrages.h"
#include "settings/PrefsMacCocoa.h"
#include "tests/dictionaries/window/EssaiOuvrages.h"
#include "tests/settings/ConfigurationTemporaire.h"

using namespace ouvrages_essai;

namespace {

using Fiche = InterfaceAnalexAbs::MotResultat;
using T = TexoDefs::eTypeDictionnaire;

// The order counts: the titles test expects index 2 to be the conjugation and the index just past
// the end to be no work. The family work is left out on purpose, as the tests use it for a type
// without a controller.
const std::vector<T> kOuvrages = {
    TexoDefs::kDefinitions, TexoDefs::kSynonymes,  TexoDefs::kConjugaison, TexoDefs::kJokers,
    TexoDefs::kWikipedia,   TexoDefs::kMotInconnu, TexoDefs::kAnagrammes,  TexoDefs::kDefinitionsSecondaires};

// The settings store of the application on a configuration folder of the
// test, installed while it lives.
struct Reglages {
    // The folder must exist before the store opened on it, which holds because config is declared
    // before prefs and members are built in declaration order.
    Reglages()
        : prefs(std::make_unique<PrefsMacCocoa>(kIdentifiantApplication, config.DossierPreferences(),
                                                config.DossierPreferences()))
    {
        // Read before the replacement, otherwise the destructor would put back the test's own
        // store.
        ancien = Prefs::DonneInstance();
        Prefs::MetsInstance(prefs.get());
    }
    // Runs before the members are destroyed, so the shared instance does not point to a freed
    // store.
    ~Reglages() { Prefs::MetsInstance(ancien); }
    // A new store's reading of the dictionaries' group.
    const plat::ValeurPref* Relis(const char* cle)
    {
        // Opened on the same folder, this store sees what was written to disk and not what prefs
        // merely holds in memory. Each call replaces the one before, so a value should be used
        // before Relis is called again.
        relu = std::make_unique<PrefsMacCocoa>(kIdentifiantApplication, config.DossierPreferences(),
                                               config.DossierPreferences());
        // A group that was not written gives null, as does a key missing from it, so callers test
        // the pointer first.
        const plat::ValeurPref* groupe = relu->DonnePreferences().DonneValeurUtilisateur("bibliotheque");
        return groupe != nullptr ? groupe->Cherche(cle) : nullptr;
    }
    ConfigurationTemporaire config;
    std::unique_ptr<PrefsMacCocoa> prefs;
    std::unique_ptr<PrefsMacCocoa> relu;
    Prefs* ancien = nullptr;
};

// The window is declared before the works because they take its address: it is built first and
// destroyed last.
struct Banc {
    Banc()
    {
        // The window gets the set's own history, so the states it archives are the ones the set
        // searches later.
        fen.historique = &ouvrages.DonneCtrlEtats();
        // Marked secondary so that a change of word passes it over, which the reserved word test
        // checks.
        Ctrl(TexoDefs::kDefinitionsSecondaires).MetsSecondaire(true);
    }
    FenOuvragesEnregistreuse fen;
    OuvragesEssai ouvrages{&fen, kOuvrages};
    CtrlEssai& Ctrl(T type) { return *ouvrages.Essai(type); }
};

// With no work at all, every question must have a neutral answer: null, an empty text, 0, false or
// type 0, and no crash on the missing active work.
TEST(CtrlOuvrages, Construction)
{
    FenOuvragesEnregistreuse fen;
    CtrlOuvrages vide(&fen, nullptr);
    EXPECT_EQ(vide.DonneOuvrageActif(), nullptr);
    EXPECT_TRUE(vide.DonneOuvrages().empty());
    EXPECT_TRUE(vide.DonneVarianteXSL().EstVide());
    EXPECT_EQ(vide.DonneAfficheur(), &fen);
    EXPECT_EQ(vide.DonneEtatCourant(), nullptr);
    EXPECT_EQ(vide.DonneTypeOuvrageActif(), TexoDefs::kAucunDictionnaire);
    EXPECT_EQ(vide.DonneTypeOuvrageIndex(0), TexoDefs::kAucunDictionnaire);
    EXPECT_TRUE(vide.DonneTitreOuvrage(TexoDefs::kDefinitions).EstVide());
    EXPECT_EQ(vide.DonneImageOuvrage(TexoDefs::kDefinitions), nullptr);
    EXPECT_EQ(vide.DonneNbResultatsOuvrage(TexoDefs::kDefinitions), 0);
    EXPECT_FALSE(vide.AResultatsOuvrage(TexoDefs::kDefinitions));
    EXPECT_TRUE(vide.DonneTexteResultatOuvrage(TexoDefs::kDefinitions, U("chat")).EstVide());
}

// The rows run in order on one bench, so each starts from the work the previous one left. Asking
// for the active work again archives nothing, and an unknown type keeps both the work and the
// setting.
TEST(CtrlOuvrages, ActiveOuvrageEtLeReglageDuDernierOuvrage)
{
    Reglages reglages;
    Banc b;
    struct Cas {
        T demande;
        T actif;
        int reglage;
        bool archive;
    };
    // No row expects 7, so the first row's 1 can only come from the activation.
    reglages.prefs->MetsOuvrage(7);
    const Cas cas[] = {
        {TexoDefs::kAucunDictionnaire, TexoDefs::kDefinitions, 1, true},
        {TexoDefs::kDefinitions, TexoDefs::kDefinitions, 1, false},
        {TexoDefs::kConjugaison, TexoDefs::kConjugaison, 13, true},
        {TexoDefs::kJokers, TexoDefs::kJokers, 13, true},
        {TexoDefs::kWikipedia, TexoDefs::kWikipedia, 13, true},
        // No controller has that type: nothing changes.
        {TexoDefs::kFamille, TexoDefs::kWikipedia, 13, false},
        {TexoDefs::kSynonymes, TexoDefs::kSynonymes, 2, true},
    };
    for (const Cas& c : cas) {
        b.fen.appels.clear();
        b.ouvrages.ActiveOuvrage(c.demande);
        EXPECT_EQ(b.ouvrages.DonneTypeOuvrageActif(), c.actif) << int(c.demande);
        EXPECT_EQ(reglages.prefs->ouvrage, c.reglage) << int(c.demande);
        // Only the first call is looked at: the state being left has to be archived before
        // anything else is asked of the window.
        const bool archive = !b.fen.appels.empty() && b.fen.appels[0] == "ArchiveEtatCourant";
        EXPECT_EQ(archive, c.archive) << int(c.demande);
    }
}

TEST(CtrlOuvrages, ActiveOuvrageEcritLeReglageDansLeMagasin)
{
    Reglages reglages;
    // Another key of the group, kept.
    reglages.prefs->MetsMotBibliotheque(U("château"));
    // Puts the word on disk first, so the later write of the work must keep a key that was already
    // there.
    ASSERT_TRUE(reglages.prefs->EcrisPrefs());
    Banc b;
    b.ouvrages.ActiveOuvrage(TexoDefs::kConjugaison);
    const plat::ValeurPref* ouvrage = reglages.Relis("ouvrage");
    ASSERT_NE(ouvrage, nullptr);
    EXPECT_EQ(ouvrage->DonneEntier(), 13);
    // The same value through the store's own field, which shows that a fresh store loads it as
    // well as keeping it in the raw group.
    EXPECT_EQ(reglages.relu->ouvrage, 13);
    EXPECT_EQ(Utf8(UniChaine(reglages.relu->motDictionnaires, UniChaine::kCodageMacRoman)), "château");
    // The pattern search leaves the stored work.
    b.ouvrages.ActiveOuvrage(TexoDefs::kJokers);
    EXPECT_EQ(reglages.Relis("ouvrage")->DonneEntier(), 13);
}

// The variant is set while no work is active, then handed over on activation. Once a work is
// active a new variant reaches it at once, and the definitions, not active here, stay without one.
TEST(CtrlOuvrages, VarianteDonneeALOuvrageActif)
{
    Banc b;
    b.ouvrages.ChangeVarianteXSL(U("devinermot"));
    b.ouvrages.ActiveOuvrage(TexoDefs::kSynonymes);
    EXPECT_EQ(Utf8(b.Ctrl(TexoDefs::kSynonymes).DonneVarianteXSL()), "devinermot");
    EXPECT_TRUE(b.Ctrl(TexoDefs::kDefinitions).DonneVarianteXSL().EstVide());
    b.ouvrages.ChangeVarianteXSL(U("autre"));
    EXPECT_EQ(Utf8(b.Ctrl(TexoDefs::kSynonymes).DonneVarianteXSL()), "autre");
}

TEST(CtrlOuvrages, UnMotReserveALOuvrageActif)
{
    Banc b;
    b.ouvrages.ActiveOuvrage(TexoDefs::kSynonymes);
    Fiche f;
    f.RemplisMotResultat(5, "chat", 45, nullptr, nullptr);
    // With this bit the word goes only to the active work and to the encyclopedia. The others are
    // still called, with no record and an empty text, so they drop their former word.
    f.masqueFormat = 0x200;
    b.ouvrages.ChangeMotOuvrages(&f, U("chat"));
    for (T type : kOuvrages) {
        CtrlEssai& c = b.Ctrl(type);
        if (type == TexoDefs::kDefinitionsSecondaires) {
            EXPECT_TRUE(c.mots.empty());
            continue;
        }
        const bool avecMot = type == TexoDefs::kSynonymes || type == TexoDefs::kWikipedia;
        // Exactly one call for each work. The trial work notes "-" when it is given a null record.
        ASSERT_EQ(c.mots.size(), 1u) << int(type);
        EXPECT_EQ(c.mots[0], avecMot ? "chat" : "-") << int(type);
        EXPECT_EQ(c.textes[0], avecMot ? "chat" : "") << int(type);
    }
    // Without the bit every work takes the word; every selection goes.
    f.masqueFormat = 0;
    // Gives one work a selection beforehand, so that finding it empty afterwards proves the change
    // of word cleared it.
    b.Ctrl(TexoDefs::kConjugaison).ChangeSelection(nullptr, U("mangé"));
    b.ouvrages.ChangeMotOuvrages(&f, U("chat"));
    EXPECT_EQ(b.Ctrl(TexoDefs::kConjugaison).mots.back(), "chat");
    EXPECT_TRUE(b.Ctrl(TexoDefs::kConjugaison).monTexteSelection.EstVide());
    b.ouvrages.ChangeMotOuvrages(nullptr, UniChaine());
    EXPECT_EQ(b.Ctrl(TexoDefs::kConjugaison).mots.back(), "-");
}

// There is no current state until a work is active, nor after a suppression, which lasts until
// another work is activated or the word changes.
TEST(CtrlOuvrages, EtatCourantEtSaSuppression)
{
    Banc b;
    EXPECT_EQ(b.ouvrages.DonneEtatCourant(), nullptr);
    b.ouvrages.ActiveOuvrage(TexoDefs::kConjugaison);
    b.fen.positionDefilement = 33;
    // The caller owns the state it receives, hence the smart pointer. The scroll position set on
    // the window just above is copied into it.
    std::unique_ptr<EtatAbstrait> etat(b.ouvrages.DonneEtatCourant());
    ASSERT_NE(etat, nullptr);
    EXPECT_EQ(etat->monTypeDictionnaire, TexoDefs::kConjugaison);
    EXPECT_EQ(etat->maPositionDefilement, 33);
    b.ouvrages.SupprimeEtatCourant();
    EXPECT_EQ(b.ouvrages.DonneEtatCourant(), nullptr);
    // Asked twice because reading must not end the suppression.
    EXPECT_EQ(b.ouvrages.DonneEtatCourant(), nullptr);
    b.ouvrages.ActiveOuvrage(TexoDefs::kSynonymes);
    etat.reset(b.ouvrages.DonneEtatCourant());
    EXPECT_NE(etat, nullptr);
    b.ouvrages.SupprimeEtatCourant();
    b.ouvrages.ChangeMotOuvrages(nullptr, U("x"));
    etat.reset(b.ouvrages.DonneEtatCourant());
    EXPECT_NE(etat, nullptr);
}

// Restoring a state activates the work of its type, hands it the option and brings it up to date
// once, the window being told last. A null state leaves the active work alone.
TEST(CtrlOuvrages, RetablisEtat)
{
    Banc b;
    b.ouvrages.ActiveOuvrage(TexoDefs::kDefinitions);
    EtatOptionEssai etat;
    etat.monTypeDictionnaire = TexoDefs::kConjugaison;
    etat.option = true;
    b.fen.appels.clear();
    b.ouvrages.RetablisEtat(&etat);
    EXPECT_EQ(b.ouvrages.DonneTypeOuvrageActif(), TexoDefs::kConjugaison);
    EXPECT_TRUE(b.Ctrl(TexoDefs::kConjugaison).option);
    EXPECT_EQ(b.Ctrl(TexoDefs::kConjugaison).nbActualise, 1);
    EXPECT_EQ(b.fen.appels.back(), "OuvrageRetablitEtat 13");
    b.ouvrages.RetablisEtat(nullptr);
    EXPECT_EQ(b.ouvrages.DonneTypeOuvrageActif(), TexoDefs::kConjugaison);
}

TEST(CtrlOuvrages, ActiveOuvrageOuRetablisLEtatPrecedentDuMemeMot)
{
    Banc b;
    CtrlEtats& h = b.ouvrages.DonneCtrlEtats();
    Fiche chat;
    chat.RemplisMotResultat(5, "chat", 45, nullptr, nullptr);
    // chat on the synonyms with the option, then on the conjugation.
    h.MetsArchivageActif(false);
    b.ouvrages.ChangeMotOuvrages(&chat, U("chat"));
    b.ouvrages.ActiveOuvrage(TexoDefs::kSynonymes);
    b.Ctrl(TexoDefs::kSynonymes).option = true;
    h.MetsArchivageActif(true);
    h.MetsArchivageActif(false);
    b.ouvrages.ActiveOuvrage(TexoDefs::kConjugaison);
    EXPECT_TRUE(h.MetsArchivageActif(true));
    // Cleared by hand, so that finding the option true again proves the archived state was
    // restored and not simply that the work was activated.
    b.Ctrl(TexoDefs::kSynonymes).option = false;
    b.ouvrages.ActiveOuvrageOuRetablis(TexoDefs::kSynonymes);
    EXPECT_EQ(b.ouvrages.DonneTypeOuvrageActif(), TexoDefs::kSynonymes);
    EXPECT_TRUE(b.Ctrl(TexoDefs::kSynonymes).option);
    EXPECT_EQ(b.fen.appels.back(), "OuvrageRetablitEtat 2");
    // A work with no earlier state for the word is only activated.
    b.fen.appels.clear();
    b.ouvrages.ActiveOuvrageOuRetablis(TexoDefs::kAnagrammes);
    EXPECT_EQ(b.ouvrages.DonneTypeOuvrageActif(), TexoDefs::kAnagrammes);
    // The activation may make other calls to the window, so only the absence of a restoring one is
    // checked.
    for (const std::string& a : b.fen.appels) EXPECT_EQ(a.find("OuvrageRetablitEtat"), std::string::npos);
}

TEST(CtrlOuvrages, TitresImagesEtComptes)
{
    Banc b;
    EXPECT_EQ(Utf8(b.ouvrages.DonneTitreOuvrage(TexoDefs::kJokers)), "Recherche avec variables");
    EXPECT_EQ(Utf8(b.ouvrages.DonneTitreOuvrage(TexoDefs::kSynonymes)), "Essai -1");
    EXPECT_TRUE(b.ouvrages.DonneTitreOuvrage(TexoDefs::kFamille).EstVide());
    EXPECT_EQ(Utf8(b.ouvrages.DonneTexteResultatOuvrage(TexoDefs::kSynonymes, U("chat"))), "Essai de <b>chat</b> gras");
    EXPECT_EQ(b.ouvrages.DonneImageOuvrage(TexoDefs::kSynonymes), b.Ctrl(TexoDefs::kSynonymes).DonneImage());
    EXPECT_EQ(b.ouvrages.DonneTypeOuvrageIndex(2), TexoDefs::kConjugaison);
    // The size is one past the last index and gives type 0 instead of reading beyond the end.
    EXPECT_EQ(b.ouvrages.DonneTypeOuvrageIndex(kOuvrages.size()), TexoDefs::kAucunDictionnaire);
    b.ouvrages.ChangeMotOuvrages(nullptr, U("chat"));
    EXPECT_EQ(b.ouvrages.DonneNbResultatsOuvrage(TexoDefs::kSynonymes), 3);
    EXPECT_TRUE(b.ouvrages.AResultatsOuvrage(TexoDefs::kSynonymes));
    EXPECT_EQ(b.Ctrl(TexoDefs::kSynonymes).nbActualise, 2);
    // Clears the flag everywhere first, so each true value below comes from RecalculeTout. The
    // secondary work is included here, unlike in a change of word.
    for (T type : kOuvrages) b.Ctrl(type).monCalculRequis = false;
    b.ouvrages.RecalculeTout();
    for (T type : kOuvrages) EXPECT_TRUE(b.Ctrl(type).monCalculRequis) << int(type);
}

// The active work gives way to the definitions when it has no result and they have some. With 0
// synonyms and 2 definitions the definitions are chosen, but the same counts with genre 1 keep the
// pattern search. The unknown word gives way even with 5 results.
TEST(CtrlOuvrages, OuvrageApresRecherche)
{
    struct Cas {
        T actif;
        int nbActif;
        int nbDefinitions;
        int genre;
        T attendu;
    };
    const Cas cas[] = {
        {TexoDefs::kSynonymes, 4, 2, 0, TexoDefs::kSynonymes},     // results: kept
        {TexoDefs::kSynonymes, 0, 0, 0, TexoDefs::kSynonymes},     // no definition: kept
        {TexoDefs::kSynonymes, 0, 2, 0, TexoDefs::kDefinitions},   // gives way
        {TexoDefs::kJokers, 0, 2, 1, TexoDefs::kJokers},           // a search by text does not
        {TexoDefs::kMotInconnu, 5, 2, 0, TexoDefs::kDefinitions},  // the unknown word gives way
    };
    for (const Cas& c : cas) {
        // A new bench for each row, so counts and genres set for one case do not carry over to the
        // next.
        Banc b;
        b.Ctrl(c.actif).monNbCompte = c.nbActif;
        b.Ctrl(c.actif).genre = c.genre;
        b.Ctrl(TexoDefs::kDefinitions).monNbCompte = c.nbDefinitions;
        b.ouvrages.ChangeMotOuvrages(nullptr, U("x"));
        b.ouvrages.ActiveOuvrage(c.actif);
        EXPECT_EQ(b.ouvrages.ChoisisOuvrageApresRecherche(), c.attendu) << int(c.actif);
    }
}

}  // namespace
