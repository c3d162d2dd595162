/*
 * Joins the personal dictionary's editing logic to its window, its store and an analyser. Installe
 * registers two makers that work as a pair: the first builds the bridge and the editor and parks
 * the bridge in PontEnAttente, the second hands that bridge over, so the editor's maker has to run
 * first. Once built, the editor serves word requests through Demarre and moves words in and out as
 * text through ImporteDico and EcrisFichierExport. Imports refresh the list only while the window
 * is open; ImporteTexte also tells the open correctors which words it was given.
 */
#include "dictionaries/personal/window/EditeurDicoPerso.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/shell/AppliElvorin.h"
#include "app/shell/InformationsPaquet.h"
#include "base/containers/Liste.h"
#include "base/io/DossiersApplication.h"
#include "dictionaries/DicoUsagerDisque.h"
#include "dictionaries/personal/EtatMotDicoPerso.h"
#include "dictionaries/personal/ExporteDico.h"
#include "dictionaries/personal/ImporteDico.h"
#include "dictionaries/personal/MotsDicoPerso.h"
#include "dictionaries/personal/window/FenAjoutDicoEcran.h"
#include "dictionaries/personal/window/FenDicoPerso.h"
#include "engine/lexicon/Niveau12DeTRIE.h"
#include "engine/words/Analex.h"

namespace {

// The bridge the editor's maker made, until the window's maker takes it.
FenAjoutDicoEcran*& PontEnAttente()
{
    static FenAjoutDicoEcran* pont = nullptr;
    return pont;
}

// The open correctors check again the sentences that hold a changed word.
void SignaleAuxCorrecteurs(const std::vector<std::string>& graphies)
{
    AppliElvorin* appli = AppliElvorin::DonneInstance();
    if (appli == nullptr || graphies.empty()) return;
    Liste liste;
    // graphies owns the bytes behind these pointers and outlives the call below.
    for (const std::string& g : graphies) liste.AjouteFin(const_cast<char*>(g.c_str()));
    appli->MotsDicoPersoChanges(nullptr, &liste, false);
}

}  // namespace

void EditeurDicoPerso::Installe()
{
    FabriquesInstallees().ajoutDico = []() -> IAjoutDico* {
        auto analex = std::make_unique<Analex>();
        // An analyser that does not start ends the request with an exception, before the bridge
        // and its window are made.
        if (!analex->Initialise()) throw std::runtime_error("analyser");
        DicoUsagerDisque& dico = *DicoUsagerDisque::DonneInstance();
        if (Niveau12DeTRIE* niveau = analex->DonneDicoUsager(-1); niveau != nullptr && !dico.EstOuvert())
            niveau->OuvreDicoPerso(DonneDossierSupportUtilisateur());
        auto pont = std::make_unique<FenAjoutDicoEcran>();
        // The bridge stays in its unique_ptr until the editor is built, so a throwing constructor
        // frees it; a bridge still parked from an earlier call is then replaced.
        auto* editeur = new EditeurDicoPerso(*pont, dico, std::move(analex));
        delete PontEnAttente();
        PontEnAttente() = pont.release();
        return editeur;
    };
    FabriquesInstallees().fenAjoutDico = []() -> ObjetAppli* {
        FenAjoutDicoEcran* pont = PontEnAttente();
        // Emptying the slot passes ownership to the caller; a second call without a new editor
        // returns null.
        PontEnAttente() = nullptr;
        return pont;
    };
}

EditeurDicoPerso::EditeurDicoPerso(FenAjoutDicoEcran& fenetre, DicoUsagerDisque& dico, std::unique_ptr<Analex> analex)
    : AjoutDico(fenetre, dico,
                [this](const char* forme, std::int32_t noLexieExclu, int position) {
                    // monAnalex is set after the base class, so AjoutDico's constructor must not
                    // call this. The excluded entry and the position change places between the two
                    // signatures.
                    return ChercheEtat(*monAnalex, forme, position, noLexieExclu);
                }),
      monPont(fenetre),
      monAnalex(std::move(analex))
{
    MetsLecteurMots([this, &dico] { return LisMotsDicoPerso(*monAnalex, dico); });
    MetsSignaleChangements(&SignaleAuxCorrecteurs);
    // A file this editor creates records the running version; one of
    // another version has its words checked again (VerifieVersion).
    const std::string version = DonneVersionInterne().PreteCString(UniChaine::kCodageMacRoman);
    MetsVersionApplication(version);
    dico.MetsVersionApplication(version.c_str());
    monPont.DonneFenetre().MetsLogique(this);
}

// Uses the bridge, which therefore has to outlive the editor.
EditeurDicoPerso::~EditeurDicoPerso()
{
    monPont.DonneFenetre().MetsLogique(nullptr);
}

void EditeurDicoPerso::OuvreEditeur(const char* mot, int mode, int categorie, int, int, int, int, int)
{
    // Checked before the narrowing: 65543 would otherwise wrap to category 7. Outside 1 to 65535
    // it becomes 0.
    const std::uint16_t c = categorie > 0 && categorie < 0x10000 ? static_cast<std::uint16_t>(categorie) : 0;
    Demarre(mot, mode, c);
}

void EditeurDicoPerso::ImporteTexte(const std::string& texte)
{
    std::istringstream flux(texte);
    ImporteDico(
        flux, UniChaine::kCodageMacRoman, true, *DicoUsagerDisque::DonneInstance(),
        [this](const MotDicoUsager& mot, bool cherche) {
            // The analyser is asked only when the import wants a state; otherwise the word gets
            // kEtatRien.
            return cherche ? ChercheEtat(*monAnalex, mot.maGraphie, -1) : MotDicoUsager::kEtatRien;
        },
        nullptr);
    // The text is walked again to collect the words before each tab, whatever the import did with
    // them. A last line without CR counts too: debut then passes the end and stops the loop.
    std::vector<std::string> graphies;
    for (std::size_t debut = 0; debut < texte.size();) {
        std::size_t fin = texte.find('\r', debut);
        if (fin == std::string::npos) fin = texte.size();
        const std::string ligne = texte.substr(debut, fin - debut);
        const std::string mot = ligne.substr(0, ligne.find('\t'));
        if (!mot.empty()) graphies.push_back(mot);
        debut = fin + 1;
    }
    if (monPont.EstOuvert()) RelisListe();
    SignaleAuxCorrecteurs(graphies);
}

bool EditeurDicoPerso::ChoisisFichierImport(std::string& chemin)
{
    return monPont.DemandeFichierPourOuvrir(chemin);
}

void EditeurDicoPerso::Importe(const std::string& chemin)
{
    std::ifstream flux(chemin, std::ios::binary);
    std::error_code erreur;
    // Opening a directory as a stream can succeed, hence the separate test; the error_code form
    // reports a failure without throwing.
    if (!flux || std::filesystem::is_directory(chemin, erreur)) {
        // A file that cannot be read: the alert of the reading step.
        monPont.AfficheFeuilletGeneral(38, 0);
        return;
    }
    const ImportationDicoPerso importation = ImporteDico(
        flux, UniChaine::kCodageMacRoman, false, *DicoUsagerDisque::DonneInstance(),
        [this](const MotDicoUsager& mot, bool cherche) {
            return cherche ? ChercheEtat(*monAnalex, mot.maGraphie, -1) : MotDicoUsager::kEtatRien;
        },
        nullptr);
    if (monPont.EstOuvert()) {
        RelisListe();
        monPont.DonneFenetre().afficheResultat(importation.resultat);
    }
}

bool EditeurDicoPerso::ChoisisFichierExport(std::string& chemin, int& format)
{
    std::string dossier, nom;
    UniChaine::eCodage codage = UniChaine::kCodageMacRoman;
    if (!monPont.DemandeFichierPourEnregistrer(dossier, nom, codage)) return false;
    chemin = (std::filesystem::path(dossier) / nom).string();
    // UTF-8: the file for every system beside the other.
    format = codage == UniChaine::kCodageUTF8 ? kFormatToutesPlateformes : kFormatMac;
    return true;
}

void EditeurDicoPerso::Exporte(const std::string& chemin, int format)
{
    std::vector<MotDicoUsager> mots = LisMotsDicoPerso(*monAnalex, *DicoUsagerDisque::DonneInstance());
    // Each MotExporte points into mots, which must stay alive and unchanged until the file is
    // written.
    std::vector<MotExporte> exportes;
    for (const MotDicoUsager& m : mots)
        exportes.push_back({&m, m.DonneDefinition() != nullptr ? m.DonneDefinition() : ""});
    // The menu's command asks for each file apart: one file here, whole or
    // not at all; a failure shows the alert of its step.
    if (exportes.empty()) return;
    const int message = EcrisFichierExport(
        chemin, exportes, format == kFormatToutesPlateformes ? UniChaine::kCodageUTF8 : UniChaine::kCodageMacRoman);
    if (message != 0) monPont.AfficheFeuilletGeneral(message, 0);
}
