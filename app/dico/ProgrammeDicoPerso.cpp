/*
 * Lists, exports or imports the words of the personal dictionary. The arguments are checked before
 * anything is loaded; then the engine starts, the disk dictionary and the verb model are
 * installed, the analyser is initialised and the dictionary is opened, in that order. An import
 * works straight on the open dictionary, whereas the list and the export first read all the words
 * into one structure. Text held in Mac Roman is converted to UTF-8 only when it is printed.
 */
#include "app/dico/ProgrammeDicoPerso.h"

#include <fstream>
#include <memory>

#include "app/dico/DefinitionMotPerso.h"
#include "app/shell/DemarrageMoteur.h"
#include "base/io/DossiersApplication.h"
#include "base/text/UniChaine.h"
#include "dictionaries/DicoUsagerDisque.h"
#include "dictionaries/ModelesVerbesUsager.h"
#include "dictionaries/MotDicoUsager.h"
#include "dictionaries/personal/EtatMotDicoPerso.h"
#include "dictionaries/personal/ExporteDico.h"
#include "dictionaries/personal/ImporteDico.h"
#include "dictionaries/personal/MotsDicoPerso.h"
#include "engine/lexicon/Dico.h"
#include "engine/lexicon/Niveau12DeTRIE.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"

namespace {

constexpr const char* kProgramme = "elvorin-dico";

std::string Utf8(const std::string& macRoman)
{
    return std::string(UniChaine(macRoman, UniChaine::kCodageMacRoman).PreteCString(UniChaine::kCodageUTF8));
}

// The report's lines for a terminal: UTF-8, LF.
std::string PourSortie(const std::string& macRoman)
{
    std::string texte = Utf8(macRoman);
    // Replacing bytes after the conversion is sound, since a carriage return byte never occurs
    // inside a multi-byte UTF-8 sequence.
    for (char& c : texte)
        if (c == '\r') c = '\n';
    return texte;
}

// The personal dictionary's words read back from the store, each with its
// definition, in the order the lexicon lists them.
struct MotsDuDico {
    std::vector<MotDicoUsager> mots;
    // These entries hold the addresses of elements of `mots`, so `mots` must not grow or be
    // reordered once they are built, and a copy of the structure would still point into the first
    // one.
    std::vector<MotExporte> exportes;
};

MotsDuDico LisMots(Analex& analex, DicoUsagerDisque& dico)
{
    MotsDuDico lus;
    // The definition as the store gives it back, with its marker.
    std::vector<std::string> definitions;
    // The callback must add one definition for each word returned, in the same order, because the
    // loop below pairs the two vectors by index.
    lus.mots = LisMotsDicoPerso(
        analex, dico, [&definitions](Mot& m, MotDicoUsager&) { definitions.push_back(DonneDefinitionMotPerso(&m)); });
    // Done only once `mots` is complete: adding words later could move its elements and leave
    // these pointers dangling.
    for (std::size_t i = 0; i < lus.mots.size(); ++i) lus.exportes.push_back({&lus.mots[i], definitions[i]});
    return lus;
}

int EcrisListe(const MotsDuDico& lus, std::ostream& sortie)
{
    // A kind outside the table is printed with the name of entry 0 instead of reading past the
    // end. The cast makes the state print as a number.
    for (const MotDicoUsager& m : lus.mots)
        sortie << Utf8(m.maGraphie) << '\t' << TableSortes[m.maSorte < kNbSortesMotUsager ? m.maSorte : 0].nom << '\t'
               << static_cast<int>(m.monEtat) << '\n';
    return 0;
}

int Exporte(const MotsDuDico& lus, const std::string& chemin, std::ostream& sortie, std::ostream& erreurs)
{
    if (lus.exportes.empty()) {
        erreurs << kProgramme << " : aucun mot à exporter\n";
        return 1;
    }
    // Splits at the last slash, which stays with the folder: "a/b/mots.txt" gives "a/b/" and
    // "mots.txt", while "mots.txt" alone gives "." and "mots.txt".
    const std::size_t barre = chemin.rfind('/');
    const std::string dossier = barre == std::string::npos ? "." : chemin.substr(0, barre + 1);
    const std::string nom = barre == std::string::npos ? chemin : chemin.substr(barre + 1);
    const ResultatExportDico r = ExporteDico(dossier, nom, UniChaine::kCodageUTF8, lus.exportes);
    if (!r.ecrit) {
        erreurs << kProgramme << " : "
                << (r.message == 37 ? "erreur à l’écriture du fichier" : "erreur à la création du fichier") << " : "
                << chemin << '\n';
        return 1;
    }
    for (const std::string& c : r.chemins) sortie << c << '\n';
    return 0;
}

int Importe(Analex& analex, DicoUsagerDisque& dico, const std::string& chemin, std::ostream& sortie,
            std::ostream& erreurs)
{
    // Tested before the file is opened, so a read-only dictionary is reported even when the path
    // is wrong too.
    if (!dico.PeutModifierDicoUsager()) {
        erreurs << kProgramme << " : importation impossible : le dictionnaire personnel est en lecture seule\n";
        return 1;
    }
    std::ifstream flux(chemin, std::ios::binary);
    if (!flux) {
        erreurs << kProgramme << " : fichier illisible : " << chemin << '\n';
        return 1;
    }
    // The lexicon is searched only when the importer asks for it; otherwise the word gets the
    // neutral state at once.
    const DecideEtatMot decide = [&analex](const MotDicoUsager& mot, bool cherche) {
        return cherche ? ChercheEtat(analex, mot.maGraphie, -1) : MotDicoUsager::kEtatRien;
    };
    const ImportationDicoPerso i = ImporteDico(flux, UniChaine::kCodageMacRoman, false, dico, decide, nullptr);
    const ResultatImportationDicoU& r = i.resultat;
    sortie << Utf8(r.DonnePhraseAjouts(true)) << '\n'
           << Utf8(r.DonnePhraseInterdits()) << '\n'
           << Utf8(r.DonnePhraseNonReconnues()) << '\n'
           << PourSortie(r.DonneTexteRapport());
    // Checked after the sentences and the report are printed, so the user still sees what was done
    // before the import stopped.
    if (i.echecEcriture) {
        erreurs << kProgramme << " : un mot n’a pu être écrit ; l’importation s’est arrêtée\n";
        return 1;
    }
    return 0;
}

}  // namespace

int ExecuteDicoPerso(const std::vector<std::string>& arguments, const std::string& donnees, std::ostream& sortie,
                     std::ostream& erreurs)
{
    const std::string commande = arguments.empty() ? "" : arguments[0];
    const bool avecFichier = commande == "exporte" || commande == "importe";
    // The count must match exactly: "liste" with an extra argument, or "exporte" without a path,
    // gives -1. That value differs from the exit codes 0 to 2, so the caller can tell a malformed
    // command from a failed one.
    if (!(commande == "liste" && arguments.size() == 1) && !(avecFichier && arguments.size() == 2)) return -1;
    if (!DemarreMoteur(donnees, false)) {
        erreurs << kProgramme << " : lexique introuvable ou illisible : " << donnees << "\n";
        return 2;
    }
    // Must come before the instance is fetched and dereferenced below.
    DicoUsagerDisque::Installe();
    InstalleModeleVerbeUsager();
    auto analex = std::make_unique<Analex>();
    if (!analex->Initialise()) {
        erreurs << kProgramme << " : lexique introuvable ou illisible : " << donnees << "\n";
        return 2;
    }
    DicoUsagerDisque& dico = *DicoUsagerDisque::DonneInstance();
    // The dictionary is opened only if nothing has opened it yet, and only when the analyser has a
    // level for it.
    if (Niveau12DeTRIE* niveau = analex->DonneDicoUsager(-1); niveau != nullptr && !dico.EstOuvert())
        niveau->OuvreDicoPerso(DonneDossierSupportUtilisateur());
    if (commande == "importe") return Importe(*analex, dico, arguments[1], sortie, erreurs);
    const MotsDuDico lus = LisMots(*analex, dico);
    if (commande == "liste") return EcrisListe(lus, sortie);
    return Exporte(lus, arguments[1], sortie, erreurs);
}
