// A writer's file opened as the application's document on screen: a UTF-8
// letter with LF line ends and accents corrected twice in the corrector and
// saved from the File menu (the file is the corrected text, byte for byte,
// its permissions kept); Save As
// through the toolkit's file chooser; a modified document closed by the
// toolkit asks; a save into a folder without write permission shows the
// alert and leaves the file; Copy from the document and from the corrector
// read back from the desktop's clipboard (another connection to the X
// server) with LF line ends. The pictures stay in the test's build folder.

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/window/FenCorrecteur.h"
#include "app/corrector/window/TexoCorrTextView.h"
#include "app/shell/AppliElvorin.h"
#include "app/shell/CtrlApp.h"
#include "app/shell/DDialogue.h"
#include "app/shell/TexoDocument.h"
#include "app/shell/programme/EssaisProgramme.h"
#include "base/text/UniChaine.h"
#include "platform/runloop/Boucle.h"
#include "platform/ui/Alerte.h"
#include "platform/ui/BarreMenus.h"
#include "platform/ui/ElementMenu.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/Menu.h"
#include "platform/ui/PanneauFichier.h"
#include "platform/ui/gtk/FabriquePairsGtk.h"
#include "platform/ui/gtk/PanneauFichierGtk.h"
#include "platform/ui/gtk/VueTexteGtk.h"
#include "tests/app/shell/gtk/FenetresX.h"
#include "tests/app/shell/gtk/ProgrammeEcran.h"
#include "tests/platform/ui/gtk/EssaiEcran.h"

namespace {

using namespace std::chrono_literals;
using essai_ecran::CaptureX;
using essai_ecran::FenetreX;
using essai_ecran::Lis;
using essai_ecran::Tape;

// The letter: two paragraphs, accents, LF line ends, two faults the
// corrector proposes to mend («10 pm», «ils rentre»).
const std::string kLettre =
    "Madame Lefèvre,\n\nLes enfants arrivent à la gare vers 10 pm, puis ils rentre à la maison.\n\nÀ "
    "bientôt, Hélène\n";

std::string Dossier()
{
    const std::string dossier = std::string(ELVORIN_DOSSIER_ESSAI) + "/document-fichier";
    std::filesystem::create_directories(dossier + "/config");
    setenv("XDG_CONFIG_HOME", (dossier + "/config").c_str(), 1);
    setenv("XDG_DATA_HOME", (dossier + "/config").c_str(), 1);
    setenv("ELVORIN_DATA", ELVORIN_DONNEES_COMPILEES_TEST, 1);
    return dossier;
}

void Ecris(const std::string& chemin, const std::string& octets)
{
    std::ofstream f(chemin, std::ios::binary);
    f << octets;
}

std::string TexteDocument(TexoDocument& d)
{
    return d.textView != nullptr ? d.textView->Stockage().Texte() : std::string();
}

TexoCorrTextView* VueCorrecteur(plat::ui::Vue& v)
{
    if (auto* t = dynamic_cast<TexoCorrTextView*>(&v)) return t;
    for (const auto& s : v.SousVues())
        if (TexoCorrTextView* t = VueCorrecteur(*s)) return t;
    return nullptr;
}

// The desktop's clipboard as another program reads it: its text through
// a second connection to the X server, while this one's loop serves it.
std::optional<std::string> TextePressePapiersBureau()
{
    GdkDisplay* autre = gdk_display_open(g_getenv("DISPLAY"));
    if (autre == nullptr) return std::nullopt;
    struct Lecture {
        bool fini = false;
        std::optional<std::string> texte;
    } lecture;
    gdk_clipboard_read_text_async(
        gdk_display_get_clipboard(autre), nullptr,
        +[](GObject* source, GAsyncResult* r, gpointer donnees) {
            auto* l = static_cast<Lecture*>(donnees);
            if (char* t = gdk_clipboard_read_text_finish(GDK_CLIPBOARD(source), r, nullptr)) {
                l->texte = std::string(t);
                g_free(t);
            }
            l->fini = true;
        },
        &lecture);
    essai_ecran::AttendsQue([&] { return lecture.fini; }, 10000ms);
    gdk_display_close(autre);
    return lecture.texte;
}

// Records the alerts shown, each pictured on screen, and clicks the
// button of a position.
class AlertesEcran {
public:
    AlertesEcran(int bouton, std::string image) : image_(std::move(image))
    {
        ancien_ = plat::ui::Alerte::MetsRepondeur([this, bouton](plat::ui::Alerte& a) {
            messages.push_back(a.Message());
            informations.push_back(a.Information());
            // The picture is written as this process's user (a save may be
            // checking its files as another).
            const auto avant = static_cast<uid_t>(setfsuid(geteuid()));
            if (essai_ecran::AttendsFenetre(a)) pris = essai_ecran::Capture(a, image_);
            setfsuid(avant);
            if (bouton < static_cast<int>(a.Boutons().size())) a.Boutons()[static_cast<size_t>(bouton)]->Clique();
        });
    }
    ~AlertesEcran() { plat::ui::Alerte::MetsRepondeur(ancien_); }
    std::vector<std::string> messages, informations;
    bool pris = false;

private:
    std::string image_;
    plat::ui::Alerte::Repondeur ancien_;
};

// The application launched, the file opened as its document in its window
// on screen, its corrector open with every sentence shown.
class DocumentFichierGtk : public ::testing::Test {
protected:
    void SetUp() override
    {
        dossier = Dossier();
        ASSERT_TRUE(essai_ecran::InstalleBackEnd());
        fichier = dossier + "/lettre.txt";
        Ecris(fichier, kLettre);
        chmod(fichier.c_str(), 0640);
        installations = std::make_unique<Installations>();
        application = std::make_unique<CtrlApp>();
        application->Lance();
        document = application->OuvreDocumentFichier(fichier);
        ASSERT_NE(document, nullptr);
        document->doCmdCorrecteur();
        ASSERT_TRUE(plat::Boucle::Courante().TourneJusqua(
            [&] {
                CtrlCorrecteur* c = Ctrl();
                return c != nullptr && FenetreCorrecteur() != nullptr && c->DonneNbFinsAnalyse() > 0;
            },
            std::chrono::seconds(60)));
        ASSERT_TRUE(essai_ecran::AttendsFenetre(*document->Fenetre()));
        ASSERT_TRUE(essai_ecran::AttendsFenetre(*FenetreCorrecteur()));
        essai_ecran::Laisse(300ms);
    }
    void TearDown() override
    {
        if (CtrlCorrecteur* c = Ctrl()) c->FermeCorrecteur(false);
        if (document != nullptr) document->close();
        application.reset();
        installations.reset();
    }
    CtrlCorrecteur* Ctrl() const
    {
        AppliElvorin* a = application ? application->DonneAppli() : nullptr;
        return a != nullptr ? a->DonneDernierCorrecteur() : nullptr;
    }
    plat::ui::Fenetre* FenetreCorrecteur() const
    {
        CtrlCorrecteur* c = Ctrl();
        auto* f = c != nullptr ? dynamic_cast<FenCorrecteur*>(c->DonneFenetre()) : nullptr;
        return f != nullptr ? f->DonneFenetre() : nullptr;
    }
    // Corriger on the next detection, as its button does; true once the
    // document's text changed.
    bool CorrigeSuivante()
    {
        CtrlCorrecteur* c = Ctrl();
        if (c == nullptr) return false;
        const std::string avant = TexteDocument(*document);
        c->VaDetectionSuivante(0);
        c->CorrigeOuRetablit(false);
        return essai_ecran::AttendsQue([&] { return TexteDocument(*document) != avant; }, 5000ms);
    }
    struct Installations {
        Installations()
        {
            DDialogue::InstalleTableAlertes();
            FenCorrecteur::Installe();
        }
    };
    std::string dossier, fichier;
    std::unique_ptr<Installations> installations;
    std::unique_ptr<CtrlApp> application;
    TexoDocument* document = nullptr;
};

TEST_F(DocumentFichierGtk, TwoCorrectionsSavedFromTheFileMenuAreTheFileByteForByte)
{
    plat::ui::Fenetre& f = *document->Fenetre();
    EXPECT_EQ(f.Titre(), "lettre.txt");
    EXPECT_EQ(f.BarreOutilsFenetre(), document->BarreOutilsFenetre()) << "the window shows the document's toolbar";
    ASSERT_TRUE(essai_ecran::Capture(f, dossier + "/document.png"));
    ASSERT_TRUE(CorrigeSuivante()) << TexteDocument(*document);
    ASSERT_TRUE(CorrigeSuivante()) << TexteDocument(*document);
    const std::string corrige = TexteDocument(*document);
    EXPECT_NE(corrige, kLettre);
    EXPECT_EQ(corrige.find('\r'), std::string::npos) << "the corrections keep the LF line ends";
    EXPECT_EQ(std::count(corrige.begin(), corrige.end(), '\n'), std::count(kLettre.begin(), kLettre.end(), '\n'));
    EXPECT_NE(corrige.find("Madame Lefèvre,\n\n"), std::string::npos);
    EXPECT_NE(corrige.find("À bientôt, Hélène\n"), std::string::npos);
    EXPECT_TRUE(document->isDocumentEdited());
    EXPECT_EQ(f.Titre(), std::string("lettre.txt") + TexoDocument::kMarqueModifie);
    // The window shows the corrected text once the toolkit has caught up.
    plat::ui::gtk::VueTexteGtk* tv = plat::ui::gtk::VueTexteGtk::De(*document->textView);
    ASSERT_NE(tv, nullptr);
    auto texteEcran = [tv] {
        GtkTextIter debut, fin;
        GtkTextBuffer* b = gtk_text_view_get_buffer(tv->Widget());
        gtk_text_buffer_get_bounds(b, &debut, &fin);
        gchar* t = gtk_text_buffer_get_text(b, &debut, &fin, TRUE);
        std::string s(t);
        g_free(t);
        return s;
    };
    EXPECT_TRUE(essai_ecran::AttendsQue([&] { return texteEcran() == corrige; })) << texteEcran();
    essai_ecran::Laisse(200ms);
    ASSERT_TRUE(essai_ecran::Capture(f, dossier + "/document-modifie.png"));

    // The File menu's «Enregistrer», as the menu bar picks it once it has
    // validated it.
    plat::ui::Menu& fichierMenu = *application->Menus().menuFichier;
    plat::ui::ElementMenu* enregistrer = nullptr;
    for (const auto& e : fichierMenu.Elements())
        if (e->Titre() == "Enregistrer") enregistrer = e.get();
    ASSERT_NE(enregistrer, nullptr);
    plat::ui::BarreMenus::Principale().Ouvre(fichierMenu);
    EXPECT_TRUE(enregistrer->EstActif()) << "enabled while a document is on screen";
    ASSERT_TRUE(plat::ui::BarreMenus::Choisis(*enregistrer));
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return !document->isDocumentEdited(); })) << "the document saved";
    EXPECT_EQ(Lis(fichier), TexteDocument(*document)) << "the file is the corrected text, byte for byte";
    EXPECT_EQ(TexteDocument(*document), corrige);
    struct stat s {};
    ASSERT_EQ(stat(fichier.c_str(), &s), 0);
    EXPECT_EQ(s.st_mode & 0777, 0640u) << "the file keeps its permissions";
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return f.Titre() == "lettre.txt"; })) << f.Titre();
}

// Control-S typed in the document's window (real key events through the
// X server's test extension, the window raised and given the keyboard as a
// window manager would, its text view focused) saves the document. The
// corrector's window is closed first: with it open, the keys went to it
// although the server gave the document's window the focus.
TEST_F(DocumentFichierGtk, ControlSTypedInTheDocumentsWindowSavesIt)
{
    ASSERT_TRUE(CorrigeSuivante()) << TexteDocument(*document);
    ASSERT_TRUE(CorrigeSuivante()) << TexteDocument(*document);
    const std::string corrige = TexteDocument(*document);
    ASSERT_TRUE(document->isDocumentEdited());
    plat::ui::Fenetre& f = *document->Fenetre();
    auto* w = static_cast<GtkWindow*>(plat::ui::gtk::FenetreGtkDe(f));
    ASSERT_NE(w, nullptr);
    plat::ui::gtk::VueTexteGtk* tv = plat::ui::gtk::VueTexteGtk::De(*document->textView);
    ASSERT_NE(tv, nullptr);
    // The corrector closed, back to the document.
    Ctrl()->FermeCorrecteur(false);
    ASSERT_TRUE(
        essai_ecran::AttendsQue([&] { return FenetreCorrecteur() == nullptr || !FenetreCorrecteur()->EstVisible(); }));
    essai_ecran::ServeurX x;
    ASSERT_TRUE(x.Ouvert());
    gtk_window_present(w);
    ASSERT_TRUE(x.DonneClavier(f)) << "the document's window has the keyboard";
    gtk_widget_grab_focus(GTK_WIDGET(tv->Widget()));
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return gtk_widget_has_focus(GTK_WIDGET(tv->Widget())) != FALSE; }));
    x.Touche(XK_s, {XK_Control_L});
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return !document->isDocumentEdited(); }, 10000ms))
        << "Control-S saved the document";
    EXPECT_EQ(Lis(fichier), corrige) << "the file is the corrected text, byte for byte";
    EXPECT_EQ(TexteDocument(*document), corrige) << "the key typed nothing into the text";
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return f.Titre() == "lettre.txt"; })) << f.Titre();
    essai_ecran::Laisse(200ms);
    ASSERT_TRUE(essai_ecran::Capture(f, dossier + "/enregistre-controle-s.png"));
}

TEST_F(DocumentFichierGtk, SaveAsThroughTheToolkitsFileChooser)
{
    ASSERT_TRUE(CorrigeSuivante());
    const std::string corrige = TexteDocument(*document);
    // The chooser, once on screen, is given a new name (in the folder it
    // shows) and accepted.
    struct Choix {
        std::string image;
        bool vu = false, pris = false;
        int tours = 0;
    } choix;
    choix.image = dossier + "/enregistrer-sous.png";
    const guint minuterie = g_timeout_add(
        50,
        +[](gpointer donnees) -> gboolean {
            auto* c = static_cast<Choix*>(donnees);
            auto* d = static_cast<GtkWidget*>(plat::ui::gtk::DialogueFichier());
            if (d == nullptr) return ++c->tours < 400 ? G_SOURCE_CONTINUE : G_SOURCE_REMOVE;
            if (!gtk_widget_get_mapped(d) && ++c->tours < 200) return G_SOURCE_CONTINUE;
            if (!c->vu) {
                c->vu = true;
                G_GNUC_BEGIN_IGNORE_DEPRECATIONS
                gtk_file_chooser_set_current_name(GTK_FILE_CHOOSER(d), "lettre-corrigée.txt");
                G_GNUC_END_IGNORE_DEPRECATIONS
            }
            if (!c->pris && ++c->tours < 240) {
                c->pris = plat::ui::gtk::CaptureWidgetPNG(d, c->image);
                if (!c->pris) return G_SOURCE_CONTINUE;
            }
            G_GNUC_BEGIN_IGNORE_DEPRECATIONS
            gtk_dialog_response(GTK_DIALOG(d), GTK_RESPONSE_ACCEPT);
            G_GNUC_END_IGNORE_DEPRECATIONS
            return G_SOURCE_REMOVE;
        },
        &choix);
    // (The chooser asks before it replaces a file: none is there.)
    std::filesystem::remove(dossier + "/lettre-corrigée.txt");
    const bool ok = document->saveDocumentAs();
    if (!choix.vu) g_source_remove(minuterie);
    ASSERT_TRUE(choix.vu) << "the toolkit's chooser was shown";
    EXPECT_TRUE(choix.pris);
    ASSERT_TRUE(ok);
    // Only the name was typed: the chooser was at the file's folder.
    const std::string nouveau = dossier + "/lettre-corrigée.txt";
    EXPECT_EQ(Lis(nouveau), corrige);
    EXPECT_EQ(Lis(fichier), kLettre) << "the first file is left as it was";
    EXPECT_EQ(document->CheminFichier(), nouveau);
    EXPECT_EQ(document->Fenetre()->Titre(), "lettre-corrigée.txt");
}

TEST_F(DocumentFichierGtk, AModifiedDocumentClosedByTheToolkitAsks)
{
    ASSERT_TRUE(CorrigeSuivante());
    auto* w = static_cast<GtkWindow*>(plat::ui::gtk::FenetreGtkDe(*document->Fenetre()));
    ASSERT_NE(w, nullptr);
    {
        // «Annuler»: the window stays, modified.
        AlertesEcran alertes(1, dossier + "/fermer-modifie.png");
        gtk_window_close(w);
        ASSERT_TRUE(essai_ecran::AttendsQue([&] { return !alertes.messages.empty(); }));
        ASSERT_EQ(alertes.messages.size(), 1u);
        EXPECT_EQ(alertes.messages[0],
                  "Voulez-vous enregistrer les modifications du document « lettre.txt » avant de le fermer ?");
        EXPECT_TRUE(alertes.pris) << "the question is pictured on screen";
        essai_ecran::Laisse(200ms);
        EXPECT_TRUE(document->Fenetre()->EstVisible());
        EXPECT_TRUE(document->isDocumentEdited());
    }
    {
        // «Ne pas enregistrer»: the window closes, the file as it was.
        AlertesEcran alertes(2, dossier + "/fermer-sans-enregistrer.png");
        gtk_window_close(w);
        ASSERT_TRUE(essai_ecran::AttendsQue([&] { return !document->Fenetre()->EstVisible(); }));
        EXPECT_EQ(alertes.messages.size(), 1u);
        EXPECT_EQ(Lis(fichier), kLettre);
    }
}

// Root writes anywhere: the save runs with the file-system identity of
// "nobody" then.
TEST_F(DocumentFichierGtk, ASaveIntoAReadOnlyFolderShowsTheAlertAndLeavesTheFile)
{
    ASSERT_TRUE(CorrigeSuivante());
    chmod(fichier.c_str(), 0644);
    chmod(dossier.c_str(), 0555);
    AlertesEcran alertes(0, dossier + "-echec.png");
    const bool racine = geteuid() == 0;
    if (racine) setfsuid(65534);
    const bool ok = document->saveDocument();
    if (racine) setfsuid(0);
    chmod(dossier.c_str(), 0755);
    EXPECT_FALSE(ok);
    ASSERT_EQ(alertes.messages.size(), 1u);
    EXPECT_EQ(alertes.messages[0], "Le document « lettre.txt » n’a pas pu être enregistré.");
    EXPECT_EQ(alertes.informations[0], "Vous n’avez pas le droit d’écrire dans ce dossier.");
    EXPECT_TRUE(alertes.pris) << "the alert is pictured on screen";
    EXPECT_EQ(Lis(fichier), kLettre);
    EXPECT_TRUE(document->isDocumentEdited());
    EXPECT_EQ(document->Fenetre()->Titre(), std::string("lettre.txt") + TexoDocument::kMarqueModifie);
}

TEST_F(DocumentFichierGtk, CopyReadBackFromTheDesktopClipboardHasLfLineEnds)
{
    // From the document: its two first paragraphs, through the toolkit's
    // Copy of its text view.
    DTextView& vue = *document->textView;
    const std::u16string texte = vue.Texte();
    const auto fin = static_cast<std::int32_t>(texte.find(u"maison.") + 7);
    vue.MetsSelection(0, fin);
    plat::ui::gtk::VueTexteGtk* tv = plat::ui::gtk::VueTexteGtk::De(vue);
    ASSERT_NE(tv, nullptr);
    essai_ecran::Laisse(100ms);
    g_signal_emit_by_name(tv->Widget(), "copy-clipboard");
    essai_ecran::Laisse(100ms);
    const std::optional<std::string> copie = TextePressePapiersBureau();
    ASSERT_TRUE(copie.has_value());
    EXPECT_EQ(*copie, "Madame Lefèvre,\n\nLes enfants arrivent à la gare vers 10 pm, puis ils rentre à la maison.");

    // From the corrector, whose text shows its paragraphs apart: the
    // Correcteur menu's «Copier», enabled by the selection.
    plat::ui::Fenetre* fc = FenetreCorrecteur();
    ASSERT_NE(fc, nullptr);
    TexoCorrTextView* corr = VueCorrecteur(fc->VueContenu());
    ASSERT_NE(corr, nullptr);
    corr->MetsSelection(0, corr->Longueur());
    fc->DevientCle();
    EXPECT_TRUE(application->ValidateMenuItem(CtrlApp::kActionCopie));
    application->DoCmdCopie();
    essai_ecran::Laisse(100ms);
    const std::optional<std::string> depuisCorrecteur = TextePressePapiersBureau();
    ASSERT_TRUE(depuisCorrecteur.has_value());
    EXPECT_EQ(depuisCorrecteur->find('\r'), std::string::npos) << *depuisCorrecteur;
    EXPECT_NE(depuisCorrecteur->find("Madame Lefèvre,\n"), std::string::npos) << *depuisCorrecteur;
    EXPECT_NE(depuisCorrecteur->find("Hélène"), std::string::npos) << *depuisCorrecteur;
    // Nothing selected: «Copier» is greyed.
    corr->MetsSelection(0, 0);
    vue.MetsSelection(0, 0);
    EXPECT_FALSE(application->ValidateMenuItem(CtrlApp::kActionCopie));
}

// The program itself, `elvorin lettre.txt` on this display, stopped by its
// test hook once the save's temporary file is written and just before the
// rename, then killed there: the file is the old text whole, and the
// temporary beside it holds the new one. The writer closes the corrector's
// window (as a window manager asks it), types a letter in the document's
// window and Control-S.
TEST(ProgrammeDocumentGtk, AKillBetweenTheWriteAndTheRenameLeavesTheOldFileWhole)
{
    const std::string dossier = Dossier() + "/programme-tue";
    std::filesystem::remove_all(dossier);
    std::filesystem::create_directories(dossier);
    const std::string fichier = dossier + "/lettre.txt", note = dossier + "/temporaire.txt";
    Ecris(fichier, kLettre);
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) env.emplace_back(*e);
    env.push_back(std::string(EssaisProgramme::kVariableArretAvantRenommage) + "=" + note);
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string programme = ELVORIN_PROGRAMME, argument = fichier;
    char* argv[] = {programme.data(), argument.data(), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, programme.c_str(), nullptr, nullptr, argv, envp.data()), 0);
    struct Fin {
        pid_t pid;
        ~Fin()
        {
            if (pid <= 0) return;
            kill(pid, SIGKILL);
            int s = 0;
            waitpid(pid, &s, 0);
        }
    } fin{pid};
    Display* d = XOpenDisplay(nullptr);
    ASSERT_NE(d, nullptr);
    std::unique_ptr<Display, int (*)(Display*)> garde(d, &XCloseDisplay);
    const std::string titreCorrecteur = " - Correcteur - « lettre.txt »";
    Window document = 0, correcteur = 0;
    auto attends = [](const std::function<bool()>& c, int ms) {
        for (int i = 0; i < ms / 20; ++i) {
            if (c()) return true;
            usleep(20000);
        }
        return c();
    };
    ASSERT_TRUE(attends(
        [&] {
            document = FenetreX(d, "lettre.txt");
            correcteur = FenetreX(d, titreCorrecteur, true);
            return document != 0 && correcteur != 0;
        },
        60000))
        << "the program's document and corrector windows";
    usleep(500000);
    // The corrector's window closed as a window manager closes it.
    essai_ecran::DemandeFermeture(d, correcteur);
    ASSERT_TRUE(attends([&] { return FenetreX(d, titreCorrecteur, true) == 0; }, 10000)) << "the corrector closed";
    XRaiseWindow(d, document);
    XSetInputFocus(d, document, RevertToParent, CurrentTime);
    // A click in the text, below its last line: the caret at its end.
    int ox = 0, oy = 0;
    Window enfant = 0;
    XTranslateCoordinates(d, document, DefaultRootWindow(d), 0, 0, &ox, &oy, &enfant);
    XTestFakeMotionEvent(d, -1, ox + 300, oy + 400, 0);
    XTestFakeButtonEvent(d, 1, True, 0);
    XTestFakeButtonEvent(d, 1, False, 0);
    XFlush(d);
    usleep(300000);
    Tape(d, XK_x);
    usleep(300000);
    ASSERT_TRUE(CaptureX(d, document, dossier + "/document-avant-enregistrement.png"));
    Tape(d, XK_s, true);
    // Stopped by the hook, before the rename.
    int statut = 0;
    ASSERT_TRUE(attends([&] { return waitpid(pid, &statut, WNOHANG | WUNTRACED) == pid && WIFSTOPPED(statut); }, 20000))
        << "the save reached the rename";
    const std::string temporaire = [&] {
        std::string t = Lis(note);
        while (!t.empty() && t.back() == '\n') t.pop_back();
        return t;
    }();
    ASSERT_FALSE(temporaire.empty());
    EXPECT_EQ(std::filesystem::path(temporaire).parent_path(), std::filesystem::path(dossier))
        << "the temporary file is in the file's folder";
    EXPECT_EQ(Lis(fichier), kLettre) << "the file not yet replaced";
    const std::string nouveau = Lis(temporaire);
    EXPECT_EQ(nouveau, kLettre + "x") << "the temporary file holds the new text whole";
    // Killed there.
    ASSERT_EQ(kill(pid, SIGKILL), 0);
    ASSERT_EQ(waitpid(pid, &statut, 0), pid);
    fin.pid = 0;
    EXPECT_TRUE(WIFSIGNALED(statut) && WTERMSIG(statut) == SIGKILL);
    EXPECT_EQ(Lis(fichier), kLettre) << "the file is the old one, whole";
    EXPECT_EQ(Lis(temporaire), nouveau) << "the new text whole beside it";
}

}  // namespace
