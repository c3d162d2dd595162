// A document of a file: opened with its encoding, line ends and byte-order
// mark, edited through the text-host protocol as the corrector edits it,
// saved byte for byte; Save As through the save panel; a failed save's
// alert and the document still modified; the modified mark in the title;
// the question when a modified document closes; the quit review of every
// modified document; a kill between the write and the rename; Copy's plain
// text with LF line ends beside its RTF.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/shell/DTextView.h"
#include "app/shell/TexoDocument.h"
#include "app/shell/TexoDocumentController.h"
#include "base/text/UniChaine.h"
#include "platform/sys/EcritureAtomique.h"
#include "platform/ui/Alerte.h"
#include "platform/ui/ConversionRTF.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/PanneauFichier.h"
#include "platform/ui/PressePapiers.h"

namespace {

using plat::ui::Alerte;
using plat::ui::PanneauFichier;

std::string Lis(const std::string& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

void Ecris(const std::string& chemin, const std::string& octets)
{
    std::ofstream f(chemin, std::ios::binary);
    f << octets;
}

std::u16string U16(const char* utf8)
{
    return std::u16string(UniChaine(utf8, UniChaine::kCodageUTF8).Vue());
}

// UTF-16 offset of a UTF-8 needle in the document's text.
std::int32_t Position(TexoDocument& d, const char* utf8)
{
    std::u16string texte;
    d.textRangeFrom(0, d.textLength(), texte);
    return static_cast<std::int32_t>(texte.find(U16(utf8)));
}

// Records every alert of the model and clicks the button of a position.
class Reponses {
public:
    explicit Reponses(int bouton = 0)
    {
        ancien = Alerte::MetsRepondeur([this, bouton](Alerte& a) {
            messages.push_back(a.Message());
            informations.push_back(a.Information());
            std::vector<std::string> titres;
            for (const auto* b : a.Boutons()) titres.push_back(b->Titre());
            boutons.push_back(titres);
            if (bouton < static_cast<int>(a.Boutons().size())) a.Boutons()[static_cast<size_t>(bouton)]->Clique();
        });
    }
    ~Reponses() { Alerte::MetsRepondeur(ancien); }
    std::vector<std::string> messages, informations;
    std::vector<std::vector<std::string>> boutons;

private:
    Alerte::Repondeur ancien;
};

// The save panel answering a path (none: cancelled), the requests kept.
class Panneau {
public:
    explicit Panneau(std::optional<std::string> chemin)
    {
        ancien = PanneauFichier::MetsRepondeur(
            [this, chemin](const PanneauFichier::Demande& d, const PanneauFichier::Completion& fin) {
                demandes.push_back(d);
                fin(chemin);
            });
    }
    ~Panneau() { PanneauFichier::MetsRepondeur(ancien); }
    std::vector<PanneauFichier::Demande> demandes;

private:
    PanneauFichier::Presentateur ancien;
};

class DocumentFichier : public ::testing::Test {
protected:
    void SetUp() override
    {
        char modele[] = "/tmp/docfichierXXXXXX";
        ASSERT_NE(mkdtemp(modele), nullptr);
        dossier = modele;
    }
    void TearDown() override
    {
        chmod(dossier.c_str(), 0700);
        std::filesystem::remove_all(dossier);
    }
    // A document of a file holding `octets`, its window made.
    std::unique_ptr<TexoDocument> Ouvre(const std::string& nom, const std::string& octets)
    {
        const std::string chemin = dossier + "/" + nom;
        Ecris(chemin, octets);
        auto d = std::make_unique<TexoDocument>();
        if (!d->OuvreFichier(chemin)) return nullptr;
        d->windowControllerDidLoadNib();
        return d;
    }
    // A word replaced as the corrector replaces it: one batch, announced.
    static void Corrige(TexoDocument& d, const char* avant, const char* apres)
    {
        const std::int32_t p = Position(d, avant);
        ASSERT_GE(p, 0) << avant;
        const auto n = static_cast<std::int32_t>(U16(avant).size());
        ASSERT_TRUE(d.replaceTextRangeFrom(p, p + n, apres));
        d.finaliseEdition();
    }
    std::string dossier;
};

TEST_F(DocumentFichier, AFileOfUtf8WithLfIsSavedByteForByteWithItsCorrections)
{
    const std::string lettre = "Madame,\n\nJe vous écris au sujet de l’été dernier.\nLes enfant mangent des pomme.\n";
    auto d = Ouvre("lettre.txt", lettre);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->TypeFichier(), TexoDocument::kTypeTexte);
    EXPECT_FALSE(d->textView->EstRiche()) << "plain text makes a plain view";
    EXPECT_EQ(d->Fenetre()->Titre(), "lettre.txt");
    EXPECT_FALSE(d->isDocumentEdited());
    Corrige(*d, "enfant", "enfants");
    Corrige(*d, "pomme.", "pommes.");
    EXPECT_TRUE(d->isDocumentEdited());
    EXPECT_EQ(d->Fenetre()->Titre(), std::string("lettre.txt") + TexoDocument::kMarqueModifie);
    ASSERT_TRUE(d->saveDocument());
    EXPECT_EQ(Lis(dossier + "/lettre.txt"),
              "Madame,\n\nJe vous écris au sujet de l’été dernier.\nLes enfants mangent des pommes.\n");
    EXPECT_FALSE(d->isDocumentEdited());
    EXPECT_EQ(d->Fenetre()->Titre(), "lettre.txt");
}

// Each file keeps what it was made of: its line ends, its encoding, its
// byte-order mark.
TEST_F(DocumentFichier, EncodingLineEndsAndMarkAreKept)
{
    struct Cas {
        const char* nom;
        std::string avant, apres;
    };
    const std::vector<Cas> cas = {
        {"crlf.txt", "Un enfant\r\nsage.\r\n", "Un enfants\r\nsage.\r\n"},
        {"cr.txt", "Un enfant\rsage.\r", "Un enfants\rsage.\r"},
        {"latin.txt", "Un enfant \xe9veill\xe9.\n", "Un enfants \xe9veill\xe9.\n"},
        {"marque.txt", "\xEF\xBB\xBFUn enfant.\n", "\xEF\xBB\xBFUn enfants.\n"},
    };
    for (const Cas& c : cas) {
        auto d = Ouvre(c.nom, c.avant);
        ASSERT_TRUE(d) << c.nom;
        Corrige(*d, "enfant", "enfants");
        ASSERT_TRUE(d->saveDocument()) << c.nom;
        EXPECT_EQ(Lis(dossier + "/" + c.nom), c.apres) << c.nom;
    }
    // The mark is no character of the text.
    auto d = Ouvre("marque2.txt", "\xEF\xBB\xBFOui");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->textLength(), 3);
}

// A replacement of the corrector makes the document modified at once, its
// batch still open; the save ends the batch first.
TEST_F(DocumentFichier, AReplacementMarksTheDocumentModifiedBeforeItsBatchEnds)
{
    auto d = Ouvre("lettre.txt", "Un enfant.\n");
    ASSERT_TRUE(d);
    ASSERT_TRUE(d->replaceTextRangeFrom(3, 9, "enfants"));
    EXPECT_TRUE(d->isDocumentEdited());
    EXPECT_EQ(d->Fenetre()->Titre(), std::string("lettre.txt") + TexoDocument::kMarqueModifie);
    const int annonces = d->textView->NombreChangementsAnnonces();
    ASSERT_TRUE(d->saveDocument());
    EXPECT_EQ(d->textView->NombreChangementsAnnonces(), annonces + 1) << "the batch was announced";
    EXPECT_EQ(Lis(dossier + "/lettre.txt"), "Un enfants.\n");
    EXPECT_FALSE(d->isDocumentEdited());
}

TEST_F(DocumentFichier, SaveAsWritesANewFileAndTheDocumentFollowsIt)
{
    auto d = Ouvre("lettre.txt", "Un enfant.\n");
    ASSERT_TRUE(d);
    Corrige(*d, "enfant", "enfants");
    const std::string nouveau = dossier + "/copie.txt";
    Panneau panneau(nouveau);
    ASSERT_TRUE(d->saveDocumentAs());
    ASSERT_EQ(panneau.demandes.size(), 1u);
    EXPECT_EQ(panneau.demandes[0].sorte, PanneauFichier::Sorte::Enregistrer);
    EXPECT_EQ(panneau.demandes[0].dossier, dossier) << "the panel opens at the file's folder";
    EXPECT_EQ(panneau.demandes[0].nom, "lettre.txt");
    EXPECT_EQ(Lis(nouveau), "Un enfants.\n");
    EXPECT_EQ(Lis(dossier + "/lettre.txt"), "Un enfant.\n") << "the first file is left as it was";
    EXPECT_EQ(d->CheminFichier(), nouveau);
    EXPECT_EQ(d->Fenetre()->Titre(), "copie.txt");
    // The next Save goes to the new file; a ".rtf" name saves RTF.
    Corrige(*d, "Un", "Deux");
    ASSERT_TRUE(d->saveDocument());
    EXPECT_EQ(Lis(nouveau), "Deux enfants.\n");
    Panneau rtf(dossier + "/copie.rtf");
    ASSERT_TRUE(d->saveDocumentAs());
    EXPECT_EQ(d->TypeFichier(), TexoDocument::kTypeRTF);
    const auto relu = plat::ui::ConversionRTF::Lis(Lis(dossier + "/copie.rtf"));
    ASSERT_TRUE(relu.has_value());
    EXPECT_EQ(relu->Texte(), "Deux enfants.\n");
}

TEST_F(DocumentFichier, ACancelledSaveAsChangesNothing)
{
    auto d = Ouvre("lettre.txt", "Un enfant.\n");
    ASSERT_TRUE(d);
    Corrige(*d, "enfant", "enfants");
    Panneau panneau(std::nullopt);
    EXPECT_FALSE(d->saveDocumentAs());
    EXPECT_TRUE(d->isDocumentEdited());
    EXPECT_EQ(Lis(dossier + "/lettre.txt"), "Un enfant.\n");
    // Headless, with no panel at all, no file is chosen either.
    PanneauFichier::MetsRepondeur(nullptr);
    TexoDocument sansTitre;
    sansTitre.windowControllerDidLoadNib();
    EXPECT_FALSE(sansTitre.saveDocument()) << "a document without file saves as";
}

// Root writes anywhere: the save runs with the file-system identity of
// "nobody" in that case.
TEST_F(DocumentFichier, ASaveIntoAReadOnlyFolderAlertsAndKeepsTheDocumentModified)
{
    auto d = Ouvre("lettre.txt", "Un enfant.\n");
    ASSERT_TRUE(d);
    chmod((dossier + "/lettre.txt").c_str(), 0644);
    Corrige(*d, "enfant", "enfants");
    chmod(dossier.c_str(), 0555);
    Reponses reponses;
    const bool racine = geteuid() == 0;
    if (racine) setfsuid(65534);
    const bool ok = d->saveDocument();
    if (racine) setfsuid(0);
    EXPECT_FALSE(ok);
    ASSERT_EQ(reponses.messages.size(), 1u);
    EXPECT_EQ(reponses.messages[0], "Le document « lettre.txt » n’a pas pu être enregistré.");
    EXPECT_EQ(reponses.informations[0], "Vous n’avez pas le droit d’écrire dans ce dossier.");
    EXPECT_TRUE(d->isDocumentEdited());
    EXPECT_EQ(d->Fenetre()->Titre(), std::string("lettre.txt") + TexoDocument::kMarqueModifie);
    EXPECT_EQ(Lis(dossier + "/lettre.txt"), "Un enfant.\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dossier), std::filesystem::directory_iterator()), 1)
        << "no partial file is left beside it";
}

// A process killed while its document is saved, between the write and the
// rename, leaves the file whole.
TEST_F(DocumentFichier, AKillDuringTheSaveLeavesTheFileWhole)
{
    const std::string lettre = "Madame,\nLes enfant mangent des pomme.\n";
    Ecris(dossier + "/lettre.txt", lettre);
    const pid_t enfant = fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
        TexoDocument d;
        if (!d.OuvreFichier(dossier + "/lettre.txt")) _exit(3);
        d.windowControllerDidLoadNib();
        if (!d.replaceTextRangeFrom(12, 18, "enfants")) _exit(4);
        plat::MetsCrochetAvantRenommage([](const std::string&) { raise(SIGKILL); });
        d.saveDocument();
        _exit(5);
    }
    int statut = 0;
    ASSERT_EQ(waitpid(enfant, &statut, 0), enfant);
    ASSERT_TRUE(WIFSIGNALED(statut)) << "exit " << WEXITSTATUS(statut);
    EXPECT_EQ(WTERMSIG(statut), SIGKILL);
    EXPECT_EQ(Lis(dossier + "/lettre.txt"), lettre);
}

// Closing a modified document asks: save (then close), cancel (stay),
// discard (close, the file as it was).
TEST_F(DocumentFichier, ClosingAModifiedDocumentAsks)
{
    struct Cas {
        int bouton;
        bool ferme;
        const char* fichier;
    };
    for (const Cas& c : {Cas{0, true, "Un enfants.\n"}, Cas{1, false, "Un enfant.\n"}, Cas{2, true, "Un enfant.\n"}}) {
        auto d = Ouvre("lettre.txt", "Un enfant.\n");
        ASSERT_TRUE(d);
        d->Fenetre()->OrdonneDevant();
        Corrige(*d, "enfant", "enfants");
        Reponses reponses(c.bouton);
        d->Fenetre()->DemandeFermeture();
        ASSERT_EQ(reponses.messages.size(), 1u) << c.bouton;
        EXPECT_EQ(reponses.messages[0],
                  "Voulez-vous enregistrer les modifications du document « lettre.txt » avant de le fermer ?");
        EXPECT_EQ(reponses.boutons[0], (std::vector<std::string>{"Enregistrer", "Annuler", "Ne pas enregistrer"}));
        EXPECT_EQ(d->Fenetre()->EstVisible(), !c.ferme) << c.bouton;
        EXPECT_EQ(Lis(dossier + "/lettre.txt"), c.fichier) << c.bouton;
        d->close();
    }
    // An unmodified document closes without a question.
    auto d = Ouvre("lettre.txt", "Un enfant.\n");
    d->Fenetre()->OrdonneDevant();
    Reponses reponses(1);
    d->Fenetre()->DemandeFermeture();
    EXPECT_TRUE(reponses.messages.empty());
    EXPECT_FALSE(d->Fenetre()->EstVisible());
}

TEST_F(DocumentFichier, TheQuitReviewAsksEveryModifiedDocument)
{
    auto a = Ouvre("a.txt", "Un enfant.\n");
    auto b = Ouvre("b.txt", "Deux enfant.\n");
    auto c = Ouvre("c.txt", "Trois.\n");
    ASSERT_TRUE(a && b && c);
    Corrige(*a, "enfant", "enfants");
    Corrige(*b, "enfant", "enfants");
    Reponses reponses(0);
    bool toutRevu = false;
    TexoDocumentController::sharedDocumentController().reviewUnsavedDocumentsWithAlertTitle(
        "Quitter", true, [&toutRevu](TexoDocumentController&, bool oui) { toutRevu = oui; });
    EXPECT_TRUE(toutRevu);
    auto demandes = [&reponses](const char* nom) {
        return std::count_if(reponses.messages.begin(), reponses.messages.end(), [nom](const std::string& m) {
            return m.find(std::string("« ") + nom + " »") != std::string::npos;
        });
    };
    EXPECT_EQ(demandes("a.txt"), 1);
    EXPECT_EQ(demandes("b.txt"), 1);
    EXPECT_EQ(demandes("c.txt"), 0) << "the unmodified document is not asked about";
    EXPECT_EQ(Lis(dossier + "/a.txt"), "Un enfants.\n");
    EXPECT_EQ(Lis(dossier + "/b.txt"), "Deux enfants.\n");
    // A cancel keeps the application: the review stops there.
    auto e = Ouvre("e.txt", "Un enfant.\n");
    Corrige(*e, "enfant", "enfants");
    Reponses annule(1);
    TexoDocumentController::sharedDocumentController().reviewUnsavedDocumentsWithAlertTitle(
        "Quitter", true, [&toutRevu](TexoDocumentController&, bool oui) { toutRevu = oui; });
    EXPECT_FALSE(toutRevu);
    EXPECT_TRUE(e->isDocumentEdited());
}

TEST_F(DocumentFichier, CommandSSavesAndCommandShiftSSavesAs)
{
    auto d = Ouvre("lettre.txt", "Un enfant.\n");
    ASSERT_TRUE(d);
    Corrige(*d, "enfant", "enfants");
    plat::ui::EvenementClavier s;
    s.caracteres = "s";
    s.modificateurs = plat::ui::kModCommande;
    EXPECT_TRUE(d->textView->keyDown(s));
    EXPECT_EQ(Lis(dossier + "/lettre.txt"), "Un enfants.\n");
    Panneau panneau(dossier + "/autre.txt");
    s.modificateurs = plat::ui::kModCommande | plat::ui::kModMajuscule;
    EXPECT_TRUE(d->textView->keyDown(s));
    EXPECT_EQ(Lis(dossier + "/autre.txt"), "Un enfants.\n");
    // Other key equivalents are left to the caller, never typed.
    plat::ui::EvenementClavier q;
    q.caracteres = "q";
    q.modificateurs = plat::ui::kModCommande;
    EXPECT_FALSE(d->textView->keyDown(q));
    EXPECT_EQ(d->textLength(), 12);
}

TEST(CopieTexte, PlainTextWithLfBesideTheRtf)
{
    struct Cas {
        const char* texte;
        const char* copie;
    };
    const std::vector<Cas> cas = {
        {"Un\r\ndeux\rtrois\nquatre", "Un\ndeux\ntrois\nquatre"},
        {"Été\u2028hiver\u2029printemps", "Été\nhiver\nprintemps"},
        {"sans fin de ligne", "sans fin de ligne"},
    };
    for (const Cas& c : cas) {
        DTextView vue;
        vue.replaceCharactersInRange(0, 0, U16(c.texte));
        vue.MetsSelection(0, vue.Longueur());
        ASSERT_TRUE(vue.copy()) << c.texte;
        const plat::ui::PressePapiers& pb = plat::ui::PressePapiers::General();
        EXPECT_EQ(pb.Chaine().value_or(""), c.copie);
        const auto rtf = pb.Donnees(plat::ui::PressePapiers::kTypeRTF);
        ASSERT_TRUE(rtf.has_value());
        const auto relu = plat::ui::ConversionRTF::Lis(*rtf);
        ASSERT_TRUE(relu.has_value());
        EXPECT_EQ(relu->Texte(), c.copie) << "the rich text's paragraphs end the same way";
    }
    // Nothing selected: nothing copied, the pasteboard as it was.
    DTextView vue;
    vue.replaceCharactersInRange(0, 0, U16("texte"));
    vue.MetsSelection(2, 0);
    const long avant = plat::ui::PressePapiers::General().CompteChangements();
    EXPECT_FALSE(vue.copy());
    EXPECT_FALSE(vue.PeutCopier());
    EXPECT_EQ(plat::ui::PressePapiers::General().CompteChangements(), avant);
    // A part of the text.
    vue.MetsSelection(1, 3);
    ASSERT_TRUE(vue.copy());
    EXPECT_EQ(plat::ui::PressePapiers::General().Chaine().value_or(""), "ext");
}

}  // namespace
