// The program elvorin: the alert table, the maker of corrector windows,
// the agents of the browsers and the mail client, the event port through
// which the connectors reach it, the delegate's launch, then the application
// loop with the installed back end (the headless recording one when none)
// until the application quits. A request to end the process (SIGINT, SIGTERM) is
// the application's quit: the unsaved documents are reviewed first, and a
// document kept open keeps the program running.
//
// `elvorin FICHIER` opens the file as a document of the application (plain
// text in its encoding and line ends, RTF, RTFD), in its own window with
// its toolbar, and corrects it: the corrector reaches the document through
// the in-process text host, and its corrections and the person's edits are
// kept by saving the document (Ctrl-S; Ctrl-Maj-S saves as). Closing a
// modified document asks first; the program ends when its windows are
// closed. `elvorin --svg SORTIE.svg FICHIER` does the same headless and
// writes the corrector window's picture once every sentence is shown, its
// text laid out as on screen when the program has the toolkit.
//
// `elvorin --dictionnaires [--ouvrage N] MOT` opens the dictionaries window
// on the word (in the work N, the saved one by default); the program ends
// when the window is closed. With `--svg SORTIE.svg` it writes the window's
// picture headless once the word is shown.
//
// `elvorin --guides [N | TEXTE]` opens the guides window at the rule N
// (the last article shown without argument) or on a search of the text;
// the program ends when the window is closed. With `--svg SORTIE.svg` it
// writes the window's picture headless once the article is shown.
//
// `elvorin --arriere-plan` is how the agent launches the application for a
// connector's request: the program starts without window, serving its
// event port, as it does without arguments. On a display (DISPLAY or
// WAYLAND_DISPLAY set) the windows those requests open are on screen; where
// the toolkit cannot start there, or without a display, they are the
// headless back end's, and the requests are served all the same.
//
// The lexicon is found as the check program finds its own: $ELVORIN_DATA,
// else the one next to the program, else the build's; when none of them
// holds one, the installed data folder.
//
// The between-process tests give the program a journal and a host family
// of their own through its environment (EssaisProgramme).

#include <signal.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/window/FenCorrecteur.h"
#include "app/corrector/window/ImagesCorrecteur.h"
#include "app/shell/AppliElvorin.h"
#include "app/shell/CtrlApp.h"
#include "app/shell/DDialogue.h"
#include "app/shell/TexoDocument.h"
#include "app/shell/programme/EssaisProgramme.h"
#include "app/verifie/ProgrammeVerifie.h"
#include "connectors/peers/TexteurGoogleChrome.h"
#include "connectors/textservers/PreparateursServeursTexte.h"
#include "dictionaries/DicoUsagerDisque.h"
#include "dictionaries/DonneesPanorel.h"
#include "dictionaries/FormesMotDicoUsager.h"
#include "dictionaries/ModelesVerbesUsager.h"
#include "dictionaries/personal/window/EditeurDicoPerso.h"
#include "dictionaries/personal/window/FenAjoutDicoEcran.h"
#include "dictionaries/personal/window/FenDicoPerso.h"
#include "dictionaries/visual/window/TabIllustrations.h"
#include "dictionaries/window/combinatoire/TabCombinatoire.h"
#include "dictionaries/window/fenetre/FenBibliotheque.h"
#include "dictionaries/window/fenetre/PileOngletsArticles.h"
#include "guides/window/FenGuides.h"
#include "platform/appleevents/PortEvenementsAE.h"
#include "platform/runloop/Boucle.h"
#include "platform/sys/Dossiers.h"
#include "platform/ui/ContexteDessin.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/GeometrieTexte.h"
#ifdef ELVORIN_AVEC_GTK
#include "platform/ui/gtk/DessinCairo.h"
#include "platform/ui/gtk/FabriquePairsGtk.h"
#include "platform/ui/gtk/GeometriePango.h"
#include "platform/ui/gtk/SourceBoucle.h"
#include "platform/web/webkit/MoteurWebKit.h"
#endif

namespace {

constexpr const char* kNom = "elvorin";
// How long a headless run waits for the corrector's window.
constexpr std::chrono::milliseconds kAttenteFenetre(10000);

struct Arguments {
    std::string fichier;
    std::string svg;
    // The dictionaries window on a word, in a work (0: the saved one).
    bool dictionnaires = false;
    // The personal dictionary window, with a word to add (may be empty).
    bool dicoPerso = false;
    std::string mot;
    int ouvrage = 0;
    // Launched in the background by the agent.
    bool arrierePlan = false;
    // The guides window at a rule number (0: the saved article) or on a
    // search text (`mot`).
    bool guides = false;
    int regle = 0;
};

// The arguments; false (after a message) on bad usage.
bool LisArguments(int argc, char** argv, Arguments& a)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--svg") {
            if (i + 1 >= argc) {
                std::cerr << kNom << " : --svg demande le fichier SORTIE.svg\n";
                return false;
            }
            a.svg = argv[++i];
        } else if (arg == "--dictionnaires") {
            a.dictionnaires = true;
        } else if (arg == "--guides") {
            a.guides = true;
        } else if (arg == "--dico-perso") {
            a.dicoPerso = true;
        } else if (arg == "--arriere-plan") {
            a.arrierePlan = true;
        } else if (arg == "--ouvrage") {
            char* fin = nullptr;
            const long n = i + 1 < argc ? std::strtol(argv[i + 1], &fin, 10) : -1;
            if (i + 1 >= argc || fin == argv[i + 1] || *fin != '\0' || n < 1 || n > 15) {
                std::cerr << kNom << " : --ouvrage demande un numéro d’ouvrage de 1 à 15\n";
                return false;
            }
            a.ouvrage = static_cast<int>(n);
            ++i;
        } else if (arg == "--help") {
            std::cout
                << "usage : elvorin [--svg SORTIE.svg] [FICHIER]\n"
                   "        elvorin [--svg SORTIE.svg] --dictionnaires [--ouvrage N] MOT\n"
                   "        elvorin [--svg SORTIE.svg] --dico-perso [MOT]\n"
                   "        elvorin [--svg SORTIE.svg] --guides [N | TEXTE]\n"
                   "  FICHIER         le texte à corriger (UTF-8, Latin 1, RTF), ouvert comme document et corrigé ;\n"
                   "                  Ctrl-S l’enregistre\n"
                   "  --svg SORTIE    sans affichage : écrit l’image de la fenêtre du correcteur\n"
                   "                  une fois toutes ses phrases montrées (ou celle des dictionnaires)\n"
                   "  --dictionnaires ouvre les dictionnaires sur MOT\n"
                   "  --guides        ouvre les guides à la règle N ou sur la recherche de TEXTE\n"
                   "  --dico-perso    ouvre le dictionnaire personnel (MOT : le mot à y ajouter)\n"
                   "  --ouvrage N     dans l’ouvrage N (1 définitions, 2 synonymes, 11 anagrammes, 13 conjugaison…)\n"
                   "  --arriere-plan  sans fenêtre, pour les demandes des connecteurs (sans FICHIER ni MOT)\n";
            std::exit(0);
        } else if (!arg.empty() && arg[0] == '-' && arg != "-") {
            std::cerr << kNom << " : option inconnue « " << arg << " »\n";
            return false;
        } else if (a.fichier.empty()) {
            a.fichier = arg;
        } else {
            std::cerr << kNom << " : un seul fichier à la fois\n";
            return false;
        }
    }
    if (a.guides && (a.dictionnaires || a.dicoPerso)) {
        std::cerr << kNom << " : --guides va sans --dictionnaires ni --dico-perso\n";
        return false;
    }
    if (a.guides) {
        // A number of 1 to 934 is a rule; any other text a search.
        a.mot = a.fichier;
        a.fichier.clear();
        char* fin = nullptr;
        const long n = a.mot.empty() ? 0 : std::strtol(a.mot.c_str(), &fin, 10);
        if (!a.mot.empty() && fin != a.mot.c_str() && *fin == '\0' && n >= 1 && n <= 934) {
            a.regle = static_cast<int>(n);
            a.mot.clear();
        }
    }
    if (a.dicoPerso && a.dictionnaires) {
        std::cerr << kNom << " : --dico-perso va sans --dictionnaires\n";
        return false;
    }
    if (a.dicoPerso) {
        a.mot = a.fichier;
        a.fichier.clear();
    } else if (a.dictionnaires) {
        // The word is the lone argument.
        a.mot = a.fichier;
        a.fichier.clear();
        if (a.mot.empty()) {
            std::cerr << kNom << " : --dictionnaires demande un MOT\n";
            return false;
        }
    } else if (a.ouvrage != 0) {
        std::cerr << kNom << " : --ouvrage va avec --dictionnaires\n";
        return false;
    }
    if (a.arrierePlan && (!a.fichier.empty() || a.dictionnaires || a.guides || !a.svg.empty())) {
        std::cerr << kNom << " : --arriere-plan va sans FICHIER, --dictionnaires ni --svg\n";
        return false;
    }
    if (!a.svg.empty() && a.fichier.empty() && !a.dictionnaires && !a.dicoPerso && !a.guides) {
        std::cerr << kNom << " : --svg demande un FICHIER\n";
        return false;
    }
    return true;
}

// The corrector window of the document's corrector (null before it opens).
plat::ui::Fenetre* FenetreDuCorrecteur(AppliElvorin& appli, CtrlCorrecteur*& ctrl)
{
    ctrl = appli.DonneDernierCorrecteur();
    if (ctrl == nullptr) return nullptr;
    auto* module = dynamic_cast<FenModule*>(ctrl->DonneFenetre());
    return module != nullptr ? module->DonneFenetre() : nullptr;
}

// Writes the window's picture as SVG; false (after a message) when the
// file cannot be written.
bool EcrisImage(plat::ui::Fenetre& f, const std::string& chemin)
{
    plat::ui::ContexteDessin c;
    f.Dessine(c);
    std::ofstream sortie(chemin, std::ios::binary);
    sortie << c.EcrisSVG(plat::ui::Taille{f.Cadre().largeur, f.Cadre().hauteur});
    sortie.close();
    if (sortie) return true;
    std::cerr << kNom << " : impossible d’écrire « " << chemin << " »\n";
    return false;
}

// The descriptor a signal to end writes to.
int gFdFin = -1;

void DemandeFin(int)
{
    if (gFdFin >= 0) eventfd_write(gFdFin, 1);
}

}  // namespace

int main(int argc, char** argv)
{
    Arguments arguments;
    if (!LisArguments(argc, argv, arguments)) return kSortieEchec;
    // A file the check program could not read is refused with its reason
    // before any window opens, but for a text that is not UTF-8: the
    // document reads it as Windows Latin 1 and saves it so.
    std::string texte;
    bool pasUtf8 = false;
    if (!arguments.fichier.empty() && !LisTexteAVerifier(kNom, arguments.fichier, texte, std::cerr, &pasUtf8) &&
        !pasUtf8)
        return kSortieEchec;
    const bool surEcran =
        (!arguments.fichier.empty() || arguments.dictionnaires || arguments.dicoPerso || arguments.guides) &&
        arguments.svg.empty();
    // Serving the connectors only: on screen when there is one to open the
    // requested windows on.
    const bool pourConnecteurs = !surEcran && arguments.svg.empty() && arguments.fichier.empty();
    const bool avecAffichage = std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
    {
        std::error_code ec;
        const std::string donnees = DossierDonneesDuProgramme(ELVORIN_DONNEES_RELATIVES);
        if (std::filesystem::is_regular_file(donnees + "/Zaduzodu.psi", ec))
            plat::MetsDossierDonneesInstallees(donnees);
    }
#ifdef ELVORIN_AVEC_GTK
    bool connecteursSurEcran = false;
    if (pourConnecteurs && avecAffichage) {
        std::string cause;
        connecteursSurEcran = plat::ui::gtk::FabriquePairsGtk::Installe(cause);
        if (connecteursSurEcran)
            plat::web::webkit::MoteurWebKit::InstallePourToutesLesVues();
        else
            std::cerr << kNom << " : les fenêtres des demandes restent hors écran : " << cause << "\n";
    }
#else
    (void)pourConnecteurs;
    (void)avecAffichage;
#endif
    if (surEcran) {
#ifdef ELVORIN_AVEC_GTK
        std::string cause;
        if (!plat::ui::gtk::FabriquePairsGtk::Installe(cause)) {
            std::cerr << kNom << " : la fenêtre ne peut pas s’ouvrir : " << cause
                      << " (--svg SORTIE.svg écrit son image sans affichage)\n";
            return kSortieEchec;
        }
        plat::web::webkit::MoteurWebKit::InstallePourToutesLesVues();
#else
        std::cerr << kNom
                  << " : la fenêtre ne peut pas s’ouvrir : programme construit sans l’interface graphique "
                     "(GTK 4 et WebKitGTK absents ou -DELVORIN_GTK=OFF ; --svg SORTIE.svg écrit son image)\n";
        return kSortieEchec;
#endif
    }
#ifdef ELVORIN_AVEC_GTK
    // The picture lays the text out as the screen does (no display needed):
    // its lines, glyph rectangles and underlines are those of the window.
    if (!arguments.svg.empty()) plat::ui::GeometrieTexte::Installe(plat::ui::gtk::GeometriePango::SansAffichage());
#endif
    DDialogue::InstalleTableAlertes();
    // The person's dictionary, opened by every analyser's lexicon: installed
    // before the engine starts.
    DicoUsagerDisque::Installe();
    panorel::InstalleDonneesPanorelInstallees();
    // The proposal of a personal-dictionary entry for an unknown word, and
    // the verb models its guess of a word's category answers in.
    InstalleGenerateurFormesMot();
    InstalleModeleVerbeUsager();
    // The corrector windows the application makes.
    FenCorrecteur::Installe();
    // The dictionaries window and the tabs of its works.
    FenBibliotheque::Installe();
    // The guides window.
    FenGuides::Installe();
    // The personal dictionary's editor and its window.
    EditeurDicoPerso::Installe();
    PileOngletsArticles::InstalleFabriqueOnglets([](FenPileOuvrages& pile) {
        pile.prendsTab(FenPileOuvrages::kTabCombi, std::make_unique<TabCombinatoire>());
        const plat::ui::Rect cadre =
            pile.view() != nullptr ? pile.view()->RectContenu() : plat::ui::Rect{0, 0, 679, 500};
        pile.prendsTab(FenPileOuvrages::kTabIllus, std::make_unique<TabIllustrations>(cadre));
    });
#ifdef ELVORIN_AVEC_GTK
    // The visual dictionary's plate exported as pixels: the display list
    // replayed by cairo on a white ground.
    TabIllustrations::MetsRenduPixels(plat::ui::gtk::RendPixelsRVB);
#endif
    // The browsers' and the mail client's agents, built when their requests
    // are served.
    EnregistrePreparateursPairs();
    // The office suite's, and the browser's and mail composer's served
    // through text servers of their own.
    EnregistrePreparateursServeursTexte();
    // What a test asks through the environment (nothing otherwise).
    EssaisProgramme essais;
    essais.Installe(std::cerr);
    // The end is asked through a descriptor the loop watches: the handler
    // only writes to it, on whichever thread the signal lands (threads made
    // before main, as the toolkit's, do not block it).
    const int fdFin = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    gFdFin = fdFin;
    struct sigaction action {};
    action.sa_handler = &DemandeFin;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    if (fdFin >= 0) {
        sigaction(SIGINT, &action, nullptr);
        sigaction(SIGTERM, &action, nullptr);
    }
    plat::Boucle& boucle = plat::Boucle::Principale();
    plat::Boucle::IdSource source = 0;
    plat::PortEvenementsAE::Ouvre(boucle);
    int code = 0;
    {
        CtrlApp application;
        if (fdFin >= 0) {
            source = boucle.AjouteSourceFd(fdFin, POLLIN, [&boucle, &application, fdFin](int, short) {
                eventfd_t n = 0;
                eventfd_read(fdFin, &n);
                application.Terminate([&boucle] { boucle.Arrete(); });
            });
        }
        // The artwork of the windows, known by name before any toolbar asks.
        InscritImagesCorrecteur();
        application.Lance();
        essais.Suis(boucle, application);
        // The file as a document of the application, corrected as the
        // corrector button asks it (its 'Corr' through the application).
        TexoDocument* document = nullptr;
        plat::Boucle::IdMinuterie suivi = 0;
        bool ecrit = false;
        int toursSansFenetre = 0;
        if (!arguments.fichier.empty()) {
            // The file read as the document's, its window shown.
            document = application.OuvreDocumentFichier(arguments.fichier);
            if (document == nullptr) {
                std::cerr << kNom << " : impossible d’ouvrir « " << arguments.fichier << " »\n";
                code = kSortieEchec;
            }
        }
        if (document != nullptr) {
            document->doCmdCorrecteur();
            AppliElvorin* appli = application.DonneAppli();
            // The picture is written as soon as the last sentence shows: its
            // check is frequent (and cheap) without a display.
            const std::chrono::milliseconds periode(arguments.svg.empty() ? 100 : 10);
            suivi = boucle.AjouteMinuterie(
                periode, periode, [&boucle, &arguments, &ecrit, &code, &toursSansFenetre, appli, periode] {
                    CtrlCorrecteur* ctrl = nullptr;
                    plat::ui::Fenetre* f = appli != nullptr ? FenetreDuCorrecteur(*appli, ctrl) : nullptr;
                    if (!arguments.svg.empty()) {
                        // The picture once the analysis has gone through
                        // every sentence.
                        // A corrector that never opens (its text never
                        // reached it: the alert says why) ends the run
                        // rather than waiting for ever.
                        if (f == nullptr && !ecrit && ++toursSansFenetre == kAttenteFenetre / periode) {
                            std::cerr << kNom << " : le correcteur ne s’est pas ouvert sur « " << arguments.fichier
                                      << " »\n";
                            code = kSortieEchec;
                            ecrit = true;
                            boucle.Arrete();
                            return;
                        }
                        if (ecrit || f == nullptr || ctrl->DonneNbFinsAnalyse() == 0) return;
                        if (!EcrisImage(*f, arguments.svg)) code = kSortieEchec;
                        ecrit = true;
                        boucle.Arrete();
                    } else if (plat::ui::Fenetre::FenetresVisibles().empty()) {
                        // Every window closed: the program ends.
                        boucle.Arrete();
                    }
                });
        }
        // A window opened from the command line: its picture after a turn of
        // the loop (the delayed work of its opening done), or followed until
        // it is closed (its close box hides it: the program ends with it).
        auto suisFenetre = [&](plat::ui::Fenetre* f, const char* echec) {
            if (f == nullptr) {
                std::cerr << kNom << " : " << echec << "\n";
                code = kSortieEchec;
            } else if (!arguments.svg.empty()) {
                suivi = boucle.AjouteMinuterie(std::chrono::milliseconds(100), std::chrono::milliseconds(0),
                                               [&boucle, &arguments, &code, f] {
                                                   if (!EcrisImage(*f, arguments.svg)) code = kSortieEchec;
                                                   boucle.Arrete();
                                               });
            } else {
                suivi =
                    boucle.AjouteMinuterie(std::chrono::milliseconds(100), std::chrono::milliseconds(100), [&boucle] {
                        if (plat::ui::Fenetre::FenetresVisibles().empty()) boucle.Arrete();
                    });
            }
        };
        if (arguments.dictionnaires) {
            AppliElvorin* appli = application.DonneAppli();
            if (appli != nullptr)
                appli->OuvreDictionnaires(arguments.ouvrage, UniChaine(arguments.mot.c_str(), UniChaine::kCodageUTF8),
                                          static_cast<IAgentTexteur*>(nullptr),
                                          static_cast<const InterfaceAnalexAbs::MotResultat*>(nullptr), -1, 0);
            auto* fen =
                appli != nullptr ? dynamic_cast<FenModule*>(appli->DonneFenModule(FenModule::kDictionnaires)) : nullptr;
            suisFenetre(fen != nullptr ? fen->DonneFenetre() : nullptr, "les dictionnaires ne se sont pas ouverts");
        }
        if (arguments.guides) {
            AppliElvorin* appli = application.DonneAppli();
            if (appli != nullptr) {
                if (arguments.mot.empty())
                    appli->OuvreGuidesArticle(arguments.regle, 0, UniChaine());
                else
                    appli->OuvreGuidesTexte(0, UniChaine(arguments.mot.c_str(), UniChaine::kCodageUTF8));
            }
            auto* fen =
                appli != nullptr ? dynamic_cast<FenModule*>(appli->DonneFenModule(FenModule::kGuides)) : nullptr;
            suisFenetre(fen != nullptr ? fen->DonneFenetre() : nullptr, "les guides ne se sont pas ouverts");
        }
        if (arguments.dicoPerso) {
            AppliElvorin* appli = application.DonneAppli();
            // The word in the dictionary's own encoding.
            const std::string mot =
                UniChaine(arguments.mot.c_str(), UniChaine::kCodageUTF8).PreteCString(UniChaine::kCodageMacRoman);
            // The word added (mode 1), as the corrector's add button does.
            if (appli != nullptr) appli->AjouteMotAuDicoPerso(mot.c_str(), 1, 0, 0, 0, 0, 0);
            auto* pont = appli != nullptr && appli->PrepareAjoutDico()
                             ? dynamic_cast<FenAjoutDicoEcran*>(appli->DonneFenAjoutDico())
                             : nullptr;
            plat::ui::Fenetre* f = pont != nullptr ? &pont->DonneFenetre().window() : nullptr;
            suisFenetre(f != nullptr && f->EstVisible() ? f : nullptr, "le dictionnaire personnel ne s’est pas ouvert");
        }
        if (code == 0) {
#ifdef ELVORIN_AVEC_GTK
            if (surEcran || connecteursSurEcran)
                plat::ui::gtk::TourneAvecGLib(boucle);
            else
                boucle.Tourne();
#else
            boucle.Tourne();
#endif
        }
        if (suivi != 0) boucle.AnnuleMinuterie(suivi);
        essais.Arrete(boucle);
        if (!application.EstTermine() && application.ApplicationShouldTerminate())
            application.ApplicationWillTerminate();
        if (fdFin >= 0) boucle.RetireSourceFd(source);
    }
    plat::PortEvenementsAE::Ferme();
    if (fdFin >= 0) close(fdFin);
    return code;
}
