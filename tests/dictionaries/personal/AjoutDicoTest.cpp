// The personal dictionary editor's logic driven through a recording window:
// the title, the dependent checks, the checks of the shown word and their
// sheets, a verb's type changed, and the requests to add a word written to
// a dictionary of a temporary folder.

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "dictionaries/DicoUsagerDisque.h"
#include "dictionaries/ModelesVerbesUsager.h"
#include "dictionaries/MotDicoUsager.h"
#include "dictionaries/personal/AjoutDico.h"
#include "dictionaries/personal/FenAjoutDico.h"
#include "tests/base/io/OutilsFichiersTest.h"

namespace {

constexpr char kNom[] = "Dico perso v2";

// The window: what it shows is what the tests read and set.
struct FenetreEssai : FenAjoutDico {
    std::string titre;
    std::vector<std::pair<int, int>> feuillets;
    std::vector<std::string> confirmations;  // "message explication mot"
    bool boutonAjouter = false;
    bool boutonDupliquer = false;
    std::set<int> grises;
    std::set<int> coches;
    std::string vedette;
    std::string graphie;
    // The order is masculine singular, masculine plural, feminine singular, feminine plural; the
    // tests index this array by the same codes as the logic.
    std::array<std::string, 4> formes;
    std::array<bool, 2> icones{};  // feminine, masculine
    std::string lemme;
    int typeVerbe = 0;

    // Copies a text with its final zero. A text that does not fit is replaced by an empty one
    // rather than cut: with a size of 4, "zib" passes and "zibe" gives "". The buffer needs at
    // least one byte.
    static void Copie(const std::string& texte, char* tampon, std::size_t taille)
    {
        if (texte.size() >= taille) {
            tampon[0] = '\0';
            return;
        }
        std::memcpy(tampon, texte.c_str(), texte.size() + 1);
    }
    void AfficheTitre(const char* t) override { titre = t; }
    void AfficheFeuilletGeneral(int m, int e) override { feuillets.emplace_back(m, e); }
    void AfficheFeuilletConfirmationAjouter(int m, int e, const char* mot) override
    {
        confirmations.push_back(std::to_string(m) + " " + std::to_string(e) + " " + mot);
    }
    void ActiveBoutonAjouter() override { boutonAjouter = true; }
    void DesactiveBoutonAjouter() override { boutonAjouter = false; }
    void ActiveBoutonDupliquer() override { boutonDupliquer = true; }
    void DesactiveBoutonDupliquer() override { boutonDupliquer = false; }
    void DegriseCheck(int n) override { grises.erase(n); }
    void GriseCheck(int n) override { grises.insert(n); }
    bool DonneCheck(int n) override { return coches.count(n) != 0; }
    void AllumeCheck(int n) override { coches.insert(n); }
    void EteintCheck(int n) override { coches.erase(n); }
    void DonneTexteVedette(char* t, std::size_t n) override { Copie(vedette, t, n); }
    void EffaceLaVedette() override { vedette.clear(); }
    bool focusVedette = false;
    void AfficheVedette(const char* t) override { vedette = t; }
    void MetsTargetSurVedette() override { focusVedette = true; }
    void DonneLaGraphieFiltray(char* t, std::size_t n) override { Copie(graphie, t, n); }
    void AfficheLaGraphie(const char* t, bool) override { graphie = t; }
    // The checked access throws on a code outside 0 to 3, so a wrong code fails the test instead
    // of reading past the array.
    void DonneMorphoFiltree(int code, char* t, std::size_t n) override { Copie(formes.at(code), t, n); }
    void AfficheMorpho(int code, const char* t, bool) override { formes.at(code) = t; }
    void EffaceMorpho(int code) override { formes.at(code).clear(); }
    void AfficheLemme(const char* t) override { lemme = t; }
    void AllumeIcone(bool masculin) override { icones[masculin] = true; }
    void EteintIcone(bool masculin) override { icones[masculin] = false; }
    bool IconeEteint(bool masculin) override { return !icones[masculin]; }
    int DonneTypeModeleVerbeU() override { return typeVerbe; }
    // No byte value can equal -1, so it means that no model has been shown yet.
    int modeleAffiche = -1;
    void AfficheModeleVerbeU(std::uint8_t modele) override
    {
        modeleAffiche = modele;
        // Keeps the chosen row in step with the model shown, since the logic later asks the window
        // for the row and not for the model.
        typeVerbe = DonneRangeeDeModele(modele);
    }

    // The list and the rest of the panel.
    std::vector<LigneListeMots> lignes;
    std::set<int> choisies;
    int enTetes = 0;
    bool boutonSupprimer = false;
    std::vector<int> suppressions;
    int duplications = 0;
    std::uint16_t categorie = 0;
    std::string definition;
    bool ouverte = false;
    void MetsListeMots(const std::vector<LigneListeMots>& l) override
    {
        lignes = l;
        // New contents drop the selection, because the old row numbers may now point at other
        // words.
        choisies.clear();
    }
    void AjusteEnTeteColonne() override { ++enTetes; }
    void SelectionneItemDsListe(int r) override { choisies = {r}; }
    void EnleveSelectionDsListe() override { choisies.clear(); }
    // Appends the selected rows in rising order, or -1 alone when nothing is selected. The count
    // below gives 0 in that case, so the two must not be confused.
    void DonneIndexMotsSelectionnes(std::vector<int>& r) override
    {
        if (choisies.empty()) r.push_back(-1);
        r.insert(r.end(), choisies.begin(), choisies.end());
    }
    int DonneNbMotsSelectionnay() override { return static_cast<int>(choisies.size()); }
    void ActiveBoutonSupprimer() override { boutonSupprimer = true; }
    void DesactiveBoutonSupprimer() override { boutonSupprimer = false; }
    void AfficheFeuilletConfirmationSupprimer(int n) override { suppressions.push_back(n); }
    void AfficheFeuilletConfirmationDupliquer() override { ++duplications; }
    // Tells the caller whether the category shown has really changed.
    bool AfficheCateg(std::uint16_t c, bool) override
    {
        const bool change = c != categorie;
        categorie = c;
        return change;
    }
    std::uint16_t DonneCateg() override { return categorie; }
    std::string panneau;  // "graphie" or "morpho": the one shown
    void AffichePanneauGraphie() override { panneau = "graphie"; }
    void AffichePanneauMorpho() override { panneau = "morpho"; }
    // The options: the bits shown, which a test changes as a person's
    // clicks would.
    std::uint16_t attributs = 0;
    void AfficheAttributs(std::uint16_t, std::uint16_t a) override { attributs = a; }
    // Both masks are ignored here: the whole set of bits is kept and given back as it was last
    // shown or set by a test.
    std::uint16_t DonneAttributs(std::uint16_t, std::uint16_t) override { return attributs; }
    void AfficheDef(const char* t) override { definition = t; }
    void EffaceDef() override { definition.clear(); }
    void DonneDefinition(char* t, std::size_t n) override { Copie(definition, t, n); }
    void Montre() override { ouverte = true; }
    bool EstOuvert() override { return ouverte; }
};

// The dictionaries of the tests: «avec» a word the person's words may not
// take, «maison» a word of the lexicon, the words already written the
// person's.
struct Essai {
    // The order of these members matters. The logic holds references to the window and the store
    // and reads the sets through its function, so it is declared last and destroyed first; the
    // folder comes first and outlives the store that writes in it.
    outils_fichiers::DossierTemporaire dossier;
    DicoUsagerDisque dico;
    FenetreEssai fenetre;
    std::set<std::string> ecrits;
    // Forms the dictionaries now refuse (after a change of the version).
    std::set<std::string> interdits;
    // The list the logic reads when a test gives it one (Liste).
    std::vector<MotDicoUsager> liste;
    AjoutDico ajout;

    Essai()
        : ajout(fenetre, dico, [this](const char* forme, std::int32_t, int position) -> std::uint8_t {
              // The function decides on a word in a fixed order: a refusal wins over everything,
              // then a word already in the personal dictionary, then a word of the lexicon. So
              // "maison" at a position other than -1 counts as personal. It captures this, which
              // means an Essai must not be copied or moved.
              const std::string f = forme;
              if (f == "avec" || interdits.count(f) != 0) return MotDicoUsager::kEtatInterdit;
              if (position != -1 || ecrits.count(f) != 0) return MotDicoUsager::kEtatDejaPerso;
              if (f == "maison") return MotDicoUsager::kEtatDejaPrincipal;
              return MotDicoUsager::kEtatRien;
          })
    {
        // The store is opened first, so that the title and the right to write are settled on an
        // open dictionary.
        dico.OuvreDicoUsager(plat::URLFichier::DepuisChemin(dossier.Chemin()), kNom);
        ajout.MetsModifiable();
    }
    // A masculine noun (its two forms) or another word written to the store
    // quietly, and listed.
    void Ecris(const char* graphie, std::uint16_t sorte = MotDicoUsager::kNom,
               std::uint8_t etat = MotDicoUsager::kEtatRien)
    {
        MotDicoUsager m;
        std::strcpy(m.maGraphie, graphie);
        m.MetsSorte(sorte);
        m.MetsAttributsParDefaut();
        m.MetsEtat(etat);
        // Only a noun gets inflected forms, its spelling and the same with an s: "zibroulet" gives
        // "zibroulet" and "zibroulets". Without the plural the word could not be left or
        // duplicated.
        if (sorte == MotDicoUsager::kNom) {
            std::strcpy(m.maFormeMS, graphie);
            std::strcpy(m.maFormeMP, (std::string(graphie) + "s").c_str());
        }
        MotDicoUsager rien;
        // A failure here leaves Ecris only, not the test that called it, and the word is then not
        // listed either.
        ASSERT_TRUE(dico.ModifieMotDicoUsager(false, rien, m, nullptr, true)) << graphie;
        // The order of writing is the order of the rows: the first word written is row 0.
        liste.push_back(m);
    }
    void Liste()
    {
        // The list is copied at each reading, so a test that changes liste afterwards is heard at
        // the next one.
        ajout.MetsLecteurMots([this] { return liste; });
    }
    // The row selected by the person and shown.
    void Choisis(int rangee)
    {
        // The window's selection is set before the logic is told, so that both name the same row
        // if the logic asks the window.
        fenetre.SelectionneItemDsListe(rangee);
        ajout.ChangeSelection(rangee);
    }
};

// Makes a word in memory only, neither stored nor listed, for the tests that show a word directly.
MotDicoUsager Sorte(std::uint16_t sorte, const char* graphie = "")
{
    MotDicoUsager mot;
    mot.MetsSorte(sorte);
    std::strcpy(mot.maGraphie, graphie);
    return mot;
}

TEST(AjoutDico, TitleOfAWritableAndOfAReadOnlyDictionary)
{
    Essai e;
    EXPECT_TRUE(e.ajout.EstModifiable());
    EXPECT_EQ(e.fenetre.titre, "Elvorin - Dictionnaire personnel");
    e.fenetre.vedette = "zib";
    // The button follows the new-word field: on with a text, off when it is empty.
    e.ajout.MajBoutonAjouter();
    EXPECT_TRUE(e.fenetre.boutonAjouter);
    e.fenetre.vedette.clear();
    e.ajout.MajBoutonAjouter();
    EXPECT_FALSE(e.fenetre.boutonAjouter);

    outils_fichiers::DossierTemporaire dossier;
    DicoUsagerDisque seul;
    // Set before opening, so that the dictionary is read-only from the start.
    seul.MetsLectureSeule(true);
    seul.OuvreDicoUsager(plat::URLFichier::DepuisChemin(dossier.Chemin()), kNom);
    FenetreEssai fenetre;
    // Starts switched on, so the later check proves that MetsModifiable turned it off.
    fenetre.boutonAjouter = true;
    // No function to judge words is given, since a read-only dictionary gets no word to judge
    // here.
    AjoutDico ajout(fenetre, seul, nullptr);
    ajout.MetsModifiable();
    EXPECT_FALSE(ajout.EstModifiable());
    EXPECT_EQ(fenetre.titre, "Elvorin - Dictionnaire personnel (lecture seule)");
    EXPECT_FALSE(fenetre.boutonAjouter);
    fenetre.vedette = "zib";
    ajout.MajBoutonAjouter();
    EXPECT_FALSE(fenetre.boutonAjouter);
    EXPECT_FALSE(ajout.AjouteMotDemande());
}

TEST(AjoutDico, DependentChecks)
{
    Essai e;
    // Box 6 is ticked, so box 8 is released. Boxes 7 and 10 are not ticked, so 9 and 11 stay grey.
    // The return key then releases 11.
    e.fenetre.coches = {6};
    e.fenetre.grises = {8, 9, 11};
    e.ajout.ActiveCheckAssocie(6);
    e.ajout.ActiveCheckAssocie(7);
    e.ajout.ActiveCheckAssocie(10);
    EXPECT_EQ(e.fenetre.grises, (std::set<int>{9, 11}));
    e.ajout.TouchePressee('\n');
    EXPECT_EQ(e.fenetre.grises, std::set<int>{9});
    // Type 4 greys box 3; type 5 reverses this, releasing 3 and greying 0, 1, 2 and 4. Box 9
    // belongs to another group and stays as it was.
    e.ajout.ChangeTypeNomPropre(4);
    EXPECT_EQ(e.fenetre.grises, (std::set<int>{3, 9}));
    e.ajout.ChangeTypeNomPropre(5);
    EXPECT_EQ(e.fenetre.grises, (std::set<int>{0, 1, 2, 4, 9}));
    // Type 1 opens box 15, type 2 opens box 16, and each closes the other. Type 0 closes both,
    // hence the sum of 2 at the end.
    e.ajout.ChangeTypeAcronyme(1);
    EXPECT_EQ(e.fenetre.grises.count(15), 0u);
    EXPECT_EQ(e.fenetre.grises.count(16), 1u);
    e.ajout.ChangeTypeAcronyme(2);
    EXPECT_EQ(e.fenetre.grises.count(15), 1u);
    EXPECT_EQ(e.fenetre.grises.count(16), 0u);
    e.ajout.ChangeTypeAcronyme(0);
    EXPECT_EQ(e.fenetre.grises.count(15) + e.fenetre.grises.count(16), 2u);
}

TEST(AjoutDico, ANounWithOnlyItsSingularsCannotBeLeft)
{
    Essai e;
    e.ajout.MontreFiche(Sorte(MotDicoUsager::kNom, "zib"));
    // Both genders have their singular and neither has its plural. ValideFiche answers 2 for a
    // word that cannot be left, with a sheet, and 1 for a word that can.
    e.fenetre.formes = {"zib", "", "zibe", ""};
    EXPECT_EQ(e.ajout.ValideFiche(), 2);
    ASSERT_EQ(e.fenetre.feuillets.size(), 1u);
    EXPECT_EQ(e.fenetre.feuillets[0], std::make_pair(77, 106));
    EXPECT_FALSE(e.fenetre.boutonDupliquer);
    // The icons follow the forms even on a refusal: both genders have a form, so both are lit.
    EXPECT_TRUE(e.fenetre.icones[0] && e.fenetre.icones[1]);
    // Both plurals added.
    e.fenetre.formes = {"zib", "zibs", "zibe", "zibes"};
    EXPECT_EQ(e.ajout.ValideFiche(), 1);
    EXPECT_TRUE(e.fenetre.boutonDupliquer);
    EXPECT_EQ(e.fenetre.lemme, "zib");
    // The masculine plural added and the feminine removed.
    e.fenetre.formes = {"zib", "zibs", "", ""};
    EXPECT_EQ(e.ajout.ValideFiche(), 1);
    EXPECT_FALSE(e.fenetre.icones[0]);
    EXPECT_EQ(e.fenetre.feuillets.size(), 1u);
    // Only the feminine: its lemma is the feminine singular.
    e.fenetre.formes = {"", "", "zibe", "zibes"};
    EXPECT_EQ(e.ajout.ValideFiche(), 1);
    EXPECT_EQ(e.fenetre.lemme, "zibe");
}

TEST(AjoutDico, TheSheetOfEachReasonAWordCannotBeWritten)
{
    Essai e;
    e.ajout.MontreFiche(Sorte(MotDicoUsager::kInterjection));
    e.fenetre.graphie = "";
    EXPECT_EQ(e.ajout.ValideFiche(), 2);
    e.fenetre.graphie = "avec";
    EXPECT_EQ(e.ajout.ValideFiche(), 2);
    e.fenetre.graphie = "zibou";
    EXPECT_EQ(e.ajout.ValideFiche(), 1);
    MotDicoUsager verbe = Sorte(MotDicoUsager::kVerbe, "zibrouloir");
    e.ajout.MontreFiche(verbe);
    e.fenetre.graphie = "zibrouloir";
    // Chooses the type of verb by its row. The spelling must then have the ending of that type:
    // "zibrouloir" fails, and "zibrouler" passes.
    e.fenetre.typeVerbe = DonneRangeeDeModele(kModeleVerbeAimer);
    ASSERT_GE(e.fenetre.typeVerbe, 0);
    EXPECT_EQ(e.ajout.ValideFiche(), 2);
    e.fenetre.graphie = "er";  // no longer than the ending
    EXPECT_EQ(e.ajout.ValideFiche(), 2);
    e.fenetre.graphie = "zibrouler";
    EXPECT_EQ(e.ajout.ValideFiche(), 1);
    // The four refusals in order: empty spelling, forbidden word, wrong ending, and nothing before
    // the ending. The last two share one sheet, and the two accepted words add none.
    const std::vector<std::pair<int, int>> attendus = {{85, 107}, {101, 102}, {86, 108}, {86, 108}};
    EXPECT_EQ(e.fenetre.feuillets, attendus);
}

TEST(AjoutDico, FinerTypedAsAVerbOfTheTypeOfFinirShowsFinir)
{
    // The row is found by its name, so the test does not depend on the order of the rows. It stays
    // at -1 if none of the four bears the name.
    int rangeeFinir = -1;
    for (int r = 0; r < 4; ++r)
        if (std::string(DonneNomDeRangee(r)) == "finir") rangeeFinir = r;
    ASSERT_GE(rangeeFinir, 0);
    Essai e;
    MotDicoUsager verbe = Sorte(MotDicoUsager::kVerbe, "finer");
    verbe.monModeleVerbe = kModeleVerbeAimer;
    e.ajout.MontreFiche(verbe);
    e.fenetre.graphie = "finer";
    e.fenetre.typeVerbe = rangeeFinir;
    // Changing the type replaces the ending of the spelling shown: "finer" loses er and takes ir,
    // and the result is valid for the new type.
    e.ajout.ChangeModeleVerbe();
    EXPECT_EQ(e.fenetre.graphie, "finir");
    EXPECT_EQ(e.ajout.ValideFiche(), 1);
}

TEST(AjoutDico, ANewWordIsAddedAtOnceWithADefaultDefinition)
{
    Essai e;
    e.fenetre.vedette = "zibroulette";
    // The spaces around the word are removed before it is judged and written. A word unknown to
    // the personal dictionary and to the lexicon needs no confirmation, so one call is enough.
    ASSERT_TRUE(e.ajout.DemandeAjout("  zibroulette ", MotDicoUsager::kCategorieNom));
    EXPECT_TRUE(e.fenetre.confirmations.empty());
    EXPECT_EQ(e.dico.DonneNbMots(), 1);
    EXPECT_TRUE(e.ajout.AEteModifie());
    // An ordinary addition leaves its keys in the journal, unlike the quiet writes of the version
    // check.
    EXPECT_FALSE(e.ajout.DonneJournal().DonneCles().empty());
    EXPECT_TRUE(e.fenetre.vedette.empty());
    const MotDicoUsager& mot = e.ajout.DonneFicheEditee();
    ASSERT_NE(mot.DonneDefinition(), nullptr);
    // The literal is cut after \x8E because the following f is a hexadecimal digit and would be
    // read as part of the escape.
    EXPECT_STREQ(mot.DonneDefinition(),
                 "\xD7 D\x8E"
                 "finition de \xC7\xCAzibroulette\xCA\xC8.");
    EXPECT_EQ(mot.monEtat, MotDicoUsager::kEtatRien);
}

TEST(AjoutDico, AWordAlreadyKnownAsksFirstAndAForbiddenOneIsRefused)
{
    Essai e;
    ASSERT_TRUE(e.ajout.DemandeAjout("zibroulette", MotDicoUsager::kCategorieNom));
    // The function that judges words reads this set and not the store, so the word just added must
    // be declared here to count as known.
    e.ecrits.insert("zibroulette");
    // Already the person's: message 81; confirmed, a second entry.
    ASSERT_TRUE(e.ajout.DemandeAjout("zibroulette", MotDicoUsager::kCategorieNom));
    ASSERT_EQ(e.fenetre.confirmations, std::vector<std::string>{"81 105 zibroulette"});
    EXPECT_EQ(e.dico.DonneNbMots(), 1);
    ASSERT_TRUE(e.ajout.AjouteMotDemande());
    EXPECT_EQ(e.dico.DonneNbMots(), 2);
    EXPECT_EQ(e.ajout.DonneFicheEditee().monEtat, MotDicoUsager::kEtatDejaPerso);
    // Known to the lexicon: message 74; cancelled, nothing written.
    ASSERT_TRUE(e.ajout.DemandeAjout("maison", MotDicoUsager::kCategorieNom));
    EXPECT_EQ(e.fenetre.confirmations.back(), "74 105 maison");
    // Cancelling drops the waiting request, so the confirmation that follows has nothing to write
    // and returns false.
    e.ajout.AnnuleAjout();
    EXPECT_FALSE(e.ajout.AjouteMotDemande());
    EXPECT_EQ(e.dico.DonneNbMots(), 2);
    // Forbidden: sheet 101/102.
    EXPECT_FALSE(e.ajout.DemandeAjout("avec", 0));
    EXPECT_EQ(e.fenetre.feuillets.back(), std::make_pair(101, 102));
    EXPECT_EQ(e.dico.DonneNbMots(), 2);
}

TEST(AjoutDico, ClickingAGendersIconComputesOrErasesItsForms)
{
    Essai e;
    e.ajout.MontreFiche(Sorte(MotDicoUsager::kNom, "zibroulet"));
    e.fenetre.graphie = "zibroulet";
    e.fenetre.formes = {"zibroulet", "", "", ""};
    // The masculine icon is off although its singular is there. The first click computes the pair
    // from the spelling and lights the icon; the second, on a lit icon, erases both forms and puts
    // it out.
    e.fenetre.icones = {false, false};
    e.ajout.CliqueIconeMorpho(true);
    EXPECT_EQ(e.fenetre.formes[0], "zibroulet");
    EXPECT_FALSE(e.fenetre.formes[1].empty());
    EXPECT_TRUE(e.fenetre.icones[1]);
    e.ajout.CliqueIconeMorpho(true);
    EXPECT_TRUE(e.fenetre.formes[0].empty() && e.fenetre.formes[1].empty());
    EXPECT_FALSE(e.fenetre.icones[1]);
}

TEST(AjoutDico, AShownWordIsDuplicatedOnceConfirmedAsASecondEntryOfState2)
{
    Essai e;
    e.Ecris("zibroulette");
    e.Liste();
    // The rows exist only after the list has been read, so this must come before a row is chosen.
    e.ajout.RelisListe();
    e.Choisis(0);
    ASSERT_EQ(e.fenetre.graphie, "zibroulette");
    EXPECT_TRUE(e.fenetre.boutonDupliquer);
    // This step only asks the question and the store keeps one word. The copy is written by
    // DupliqueMot once the person has agreed.
    e.ajout.DemandeDuplication();
    ASSERT_EQ(e.fenetre.duplications, 1);
    EXPECT_EQ(e.dico.DonneNbMots(), 1);
    ASSERT_TRUE(e.ajout.DupliqueMot());
    EXPECT_EQ(e.dico.DonneNbMots(), 2);
    EXPECT_TRUE(e.ajout.AEteModifie());
    EXPECT_FALSE(e.ajout.DonneJournal().DonneCles().empty());
    EXPECT_EQ(e.fenetre.feuillets, (std::vector<std::pair<int, int>>{}));
}

TEST(AjoutDico, AWordThatCannotBeLeftIsNotDuplicated)
{
    Essai e;
    e.Ecris("zibroulette");
    e.Liste();
    e.ajout.RelisListe();
    e.Choisis(0);
    // Its masculine plural erased: the forms are incomplete.
    e.fenetre.formes[1].clear();
    e.ajout.DemandeDuplication();
    EXPECT_EQ(e.fenetre.duplications, 0);
    EXPECT_EQ(e.fenetre.feuillets.back(), std::make_pair(77, 106));
    // Fails only if DupliqueMot answers true and the store then holds a number of words other than
    // 1.
    EXPECT_FALSE(e.ajout.DupliqueMot() && e.dico.DonneNbMots() != 1);

    // Read-only: no confirmation.
    outils_fichiers::DossierTemporaire dossier;
    DicoUsagerDisque seul;
    seul.MetsLectureSeule(true);
    seul.OuvreDicoUsager(plat::URLFichier::DepuisChemin(dossier.Chemin()), kNom);
    FenetreEssai fenetre;
    AjoutDico ajout(fenetre, seul, nullptr);
    ajout.MetsModifiable();
    // An interjection needs no inflected forms and its spelling is filled in below, so what is
    // left to stop the request is the read-only state.
    ajout.MontreFiche(Sorte(MotDicoUsager::kInterjection, "zib"));
    fenetre.graphie = "zib";
    ajout.DemandeDuplication();
    EXPECT_EQ(fenetre.duplications, 0);
    EXPECT_FALSE(ajout.DupliqueMot());
}

TEST(AjoutDico, TheWordsOptionsAreShownAndThoseThePersonChangesWritten)
{
    Essai e;
    e.Ecris("zibroulet");
    e.Liste();
    e.ajout.RelisListe();
    e.Choisis(0);
    // Two bits are set, 0x0040 and 0x0004. Clearing the second, as the test then does, leaves
    // 0x0040.
    EXPECT_EQ(e.fenetre.attributs, 0x0044) << "a noun's defaults: a thing, a person";
    // «chose» unticked: a change of the word, written.
    e.fenetre.attributs = 0x0040;
    // The answer says whether something was written. The logic compares the window with the word
    // as last written, so a second call without a change returns false.
    EXPECT_TRUE(e.ajout.EnregistreFiche(true));
    EXPECT_EQ(e.ajout.DonneFicheEditee().DonneBitsAttributs(), 0x0040);
    EXPECT_FALSE(e.ajout.EnregistreFiche(true)) << "nothing changed since";

    // Another kind shows its own defaults, and the word is written with
    // them.
    Essai autre;
    autre.Ecris("zibroulet");
    autre.Liste();
    autre.ajout.RelisListe();
    autre.Choisis(0);
    // The new kind's defaults replace the noun's bits and are not added to them: the result is
    // 0x0010, not 0x0054.
    autre.ajout.ChangeCategorie(MotDicoUsager::kAdverbe);
    EXPECT_EQ(autre.fenetre.attributs, 0x0010);
    EXPECT_EQ(autre.ajout.DonneFicheEditee().maSorte, MotDicoUsager::kAdverbe);
    EXPECT_EQ(autre.ajout.DonneFicheEditee().DonneBitsAttributs(), 0x0010);
}

TEST(AjoutDico, TheDefinitionOnlyBoxShowsAndWritesTheAnalysisFlag)
{
    Essai e;
    e.Ecris("zibroulet");
    {
        // The second word serves the dictionaries only.
        MotDicoUsager m;
        std::strcpy(m.maGraphie, "flombrette");
        m.MetsSorte(MotDicoUsager::kAdverbe);
        m.MetsAttributsParDefaut();
        // This flag keeps the word out of the analysis, and box 17 shows it.
        m.monNePasUtiliserPourAnalyse = true;
        MotDicoUsager rien;
        ASSERT_TRUE(e.dico.ModifieMotDicoUsager(false, rien, m, nullptr, true));
        e.liste.push_back(m);
    }
    e.Liste();
    e.ajout.RelisListe();
    struct Cas {
        int rangee;
        bool coche;
    };
    // The rows go 1, 0, 1 so that the box must be ticked, cleared and ticked again: a box that was
    // only ever set would fail at the second step.
    for (const Cas c : {Cas{1, true}, Cas{0, false}, Cas{1, true}}) {
        SCOPED_TRACE(c.rangee);
        e.Choisis(c.rangee);
        EXPECT_EQ(e.fenetre.coches.count(17) != 0, c.coche);
    }

    // Unticked by the person: the word written for the analysis again; then
    // ticked on the other word: written out of it.
    e.fenetre.coches.erase(17);
    EXPECT_TRUE(e.ajout.EnregistreFiche(true));
    EXPECT_FALSE(e.ajout.DonneFicheEditee().monNePasUtiliserPourAnalyse);
    EXPECT_FALSE(e.ajout.EnregistreFiche(true)) << "nothing changed since";
    // The other word keeps its own flag: its box appears clear although the first word was handled
    // just before.
    e.Choisis(0);
    EXPECT_EQ(e.fenetre.coches.count(17), 0u);
    e.fenetre.coches.insert(17);
    EXPECT_TRUE(e.ajout.EnregistreFiche(true));
    EXPECT_TRUE(e.ajout.DonneFicheEditee().monNePasUtiliserPourAnalyse);
}

TEST(AjoutDico, TheFormsPanelForAWordOfInflectedFormsTheWrittenFormsForAnyOther)
{
    Essai e;
    e.Ecris("zibroulet");
    e.Ecris("flombre", MotDicoUsager::kInterjection);
    e.Liste();
    e.ajout.RelisListe();
    e.Choisis(0);
    // A noun and an adjective show the inflected forms; an interjection and an adverb show the
    // written form.
    EXPECT_EQ(e.fenetre.panneau, "morpho");
    e.Choisis(1);
    EXPECT_EQ(e.fenetre.panneau, "graphie");
    // A change of kind shows the new kind's panel.
    e.ajout.ChangeCategorie(MotDicoUsager::kAdjectif);
    EXPECT_EQ(e.fenetre.panneau, "morpho");
    e.ajout.ChangeCategorie(MotDicoUsager::kAdverbe);
    EXPECT_EQ(e.fenetre.panneau, "graphie");
}

TEST(AjoutDico, ChangingTheKindWritesTheWordAtOnce)
{
    Essai e;
    e.Ecris("zibroulet");
    e.Liste();
    e.ajout.RelisListe();
    e.Choisis(0);
    ASSERT_EQ(e.fenetre.categorie, MotDicoUsager::kNom);
    // No separate save is needed. The word is replaced in the store and not added beside the old
    // one, so the count stays at 1.
    e.ajout.ChangeCategorie(MotDicoUsager::kInterjection);
    EXPECT_EQ(e.fenetre.categorie, MotDicoUsager::kInterjection);
    EXPECT_EQ(e.dico.DonneNbMots(), 1);
    EXPECT_TRUE(e.ajout.AEteModifie());
    // The noun replaced: its lexeme to the journal, the new word's keys.
    EXPECT_EQ(e.ajout.DonneJournal().DonneLexies().size(), 1u);
    EXPECT_FALSE(e.ajout.DonneJournal().DonneCles().empty());
    EXPECT_EQ(e.ajout.DonneFicheEditee().maSorte, MotDicoUsager::kInterjection);
    EXPECT_STREQ(e.ajout.DonneFicheEditee().maGraphie, "zibroulet");

    // The same kind chosen again writes nothing.
    const std::size_t lexies = e.ajout.DonneJournal().DonneLexies().size();
    e.ajout.ChangeCategorie(MotDicoUsager::kInterjection);
    EXPECT_EQ(e.ajout.DonneJournal().DonneLexies().size(), lexies);
}

TEST(AjoutDico, AWordMadeAVerbShowsItsInfinitiveAndModel)
{
    Essai e;
    e.Ecris("zibrouler", MotDicoUsager::kInterjection);
    e.Liste();
    e.ajout.RelisListe();
    e.Choisis(0);
    // Ticked by hand on the interjection, to show that turning the word into a verb clears the
    // box.
    e.fenetre.coches.insert(17);
    e.ajout.ChangeCategorie(MotDicoUsager::kVerbe);
    EXPECT_EQ(e.fenetre.graphie, "zibrouler");
    // The model is what proves the display: row 0 is also the window's starting value and would
    // look right even if nothing had been shown.
    EXPECT_EQ(e.fenetre.modeleAffiche, kModeleVerbeAimer);
    EXPECT_EQ(e.fenetre.typeVerbe, 0);
    EXPECT_EQ(e.fenetre.coches.count(17), 0u);
    EXPECT_EQ(e.ajout.DonneFicheEditee().maSorte, MotDicoUsager::kVerbe);
    EXPECT_EQ(e.dico.DonneNbMots(), 1);
    EXPECT_EQ(e.ajout.DonneJournal().DonneLexies().size(), 1u);
}

TEST(AjoutDico, AfterAVersionChangeAForbiddenWordIsRemovedAndTheSheetSaysSo)
{
    Essai e;
    e.Ecris("zibroulette");
    e.Ecris("zorglub");
    // The version is recorded and saved with the dictionary, and VerifieVersion compares it with
    // that of the application. Equal versions stop it before any word is judged, although
    // "zorglub" is already refused.
    e.dico.MetsVersionDicoUsager("1");
    ASSERT_TRUE(e.dico.EnregistreDicoUsager());
    e.Liste();
    e.interdits.insert("zorglub");
    // The same version: nothing looked at.
    e.ajout.MetsVersionApplication("1");
    e.ajout.VerifieVersion();
    EXPECT_EQ(e.dico.DonneNbMots(), 2);
    EXPECT_TRUE(e.fenetre.feuillets.empty());

    e.ajout.MetsVersionApplication("2");
    e.ajout.VerifieVersion();
    // With another version every listed word is judged again: the refused one is removed, and the
    // new version is recorded in the dictionary.
    EXPECT_EQ(e.dico.DonneNbMots(), 1);
    EXPECT_EQ(e.dico.DonneVersionDicoUsager(), "2");
    ASSERT_EQ(e.fenetre.feuillets, (std::vector<std::pair<int, int>>{{178, 179}}));
    // Recorded: the next request checks nothing.
    e.liste.pop_back();
    e.ajout.VerifieVersion();
    EXPECT_EQ(e.fenetre.feuillets.size(), 1u);
}

TEST(AjoutDico, AfterAVersionChangeAWordWhoseStateChangedIsRewritten)
{
    Essai e;
    // Written as new; the lexicon now knows it (state 3).
    e.Ecris("maison");
    // Its forms refused: kept as it is.
    e.Ecris("maison", MotDicoUsager::kNom, MotDicoUsager::kEtatFormesRefusees);
    e.Liste();
    e.ajout.MetsVersionApplication("2");
    e.ajout.VerifieVersion();
    EXPECT_EQ(e.dico.DonneNbMots(), 2);
    // The sheet depends on what was done: 176 for changed states alone, 178 for removals alone,
    // and 174 when both happened, as in the case below.
    ASSERT_EQ(e.fenetre.feuillets, (std::vector<std::pair<int, int>>{{176, 177}}));
    // Quiet writes: nothing for the documents' journal.
    EXPECT_TRUE(e.ajout.DonneJournal().DonneLexies().empty());

    Essai deux;
    deux.Ecris("maison");
    deux.Ecris("zorglub");
    deux.Liste();
    deux.interdits.insert("zorglub");
    deux.ajout.MetsVersionApplication("2");
    deux.ajout.VerifieVersion();
    EXPECT_EQ(deux.dico.DonneNbMots(), 1);
    EXPECT_EQ(deux.fenetre.feuillets, (std::vector<std::pair<int, int>>{{174, 175}}));

    // Read-only: the words are left as they are.
    outils_fichiers::DossierTemporaire dossier;
    DicoUsagerDisque seul;
    seul.MetsLectureSeule(true);
    seul.OuvreDicoUsager(plat::URLFichier::DepuisChemin(dossier.Chemin()), kNom);
    FenetreEssai fenetre;
    // This function refuses every word, so a check that did judge words would have a removal to
    // announce.
    AjoutDico ajout(fenetre, seul, [](const char*, std::int32_t, int) { return MotDicoUsager::kEtatInterdit; });
    ajout.MetsModifiable();
    ajout.MetsVersionApplication("2");
    ajout.VerifieVersion();
    EXPECT_TRUE(fenetre.feuillets.empty());
}

TEST(AjoutDico, TheRequestsModes)
{
    // Add: a new word written at once, the field emptied.
    {
        Essai e;
        e.Liste();
        // Demarre opens the window and, in this mode, goes on to the addition, which for an
        // unknown word needs no question.
        e.ajout.Demarre("zibroulette", AjoutDico::kModeAjoute, MotDicoUsager::kCategorieNom);
        EXPECT_TRUE(e.fenetre.ouverte);
        EXPECT_EQ(e.dico.DonneNbMots(), 1);
        EXPECT_TRUE(e.fenetre.vedette.empty());
    }
    // Show, a word not listed: in the new-word field with the keys, nothing
    // written.
    {
        Essai e;
        e.Liste();
        // The word is only put in the field, ready to be added: the button is on and the keys go
        // to the field, but the store stays empty.
        e.ajout.Demarre("zibroulette", AjoutDico::kModeMontre, 0);
        EXPECT_EQ(e.dico.DonneNbMots(), 0);
        EXPECT_EQ(e.fenetre.vedette, "zibroulette");
        EXPECT_TRUE(e.fenetre.focusVedette);
        EXPECT_TRUE(e.fenetre.boutonAjouter);
    }
    // Show a flagged word that is listed: selected and shown, the field
    // emptied.
    {
        Essai e;
        e.Ecris("zibroulette");
        e.Ecris("zorglub");
        e.Liste();
        // The word is found in the list as row 1. Its file is shown, so it is not also left in the
        // new-word field.
        e.ajout.Demarre("zorglub", AjoutDico::kModeMontreDetection, 0);
        EXPECT_EQ(e.fenetre.choisies, std::set<int>{1});
        EXPECT_EQ(e.fenetre.graphie, "zorglub");
        EXPECT_TRUE(e.fenetre.vedette.empty());
        EXPECT_EQ(e.dico.DonneNbMots(), 2);
    }
    // Typed in the window: the keys stay where they are.
    {
        Essai e;
        e.Liste();
        // The person is already typing in the window, so taking the keys to the field would
        // disturb the entry.
        e.ajout.Demarre("zibroulette", AjoutDico::kModeTape, 0);
        EXPECT_FALSE(e.fenetre.focusVedette);
        EXPECT_EQ(e.dico.DonneNbMots(), 0);
    }
    // A read-only dictionary never adds.
    {
        outils_fichiers::DossierTemporaire dossier;
        DicoUsagerDisque seul;
        seul.MetsLectureSeule(true);
        seul.OuvreDicoUsager(plat::URLFichier::DepuisChemin(dossier.Chemin()), kNom);
        FenetreEssai fenetre;
        AjoutDico ajout(fenetre, seul, nullptr);
        // MetsModifiable is not called beforehand here, yet the read-only title appears, so
        // Demarre sets it itself. The word stays in the field instead of being written.
        ajout.Demarre("zibroulette", AjoutDico::kModeAjoute, 0);
        EXPECT_EQ(fenetre.titre, "Elvorin - Dictionnaire personnel (lecture seule)");
        EXPECT_EQ(seul.DonneNbMots(), 0);
        EXPECT_EQ(fenetre.vedette, "zibroulette");
    }
}

}  // namespace
