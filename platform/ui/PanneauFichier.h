#pragma once
// The panels that choose a file: where a document is saved (a folder and a
// suggested name) or which file opens. The answer is the chosen path, none
// when the person cancelled. A back end installs the toolkit's file chooser
// (InstallePresentateur); the test hook (MetsRepondeur) answers in its
// place when set. With neither, the panel answers none: headless, no file
// is ever chosen for the person.
//
// File types (extensions without their dot, any case): the toolkit's
// chooser lists only files of those types. Whoever answers, to save, a
// name that does not end with the first type gets it («rapport» becomes
// «rapport.txt», «rapport.doc» «rapport.doc.txt»); to open, a file of
// another type is refused: an alert says so («Le fichier « x.doc » ne
// peut pas être ouvert ici.», «Seuls les fichiers de type txt ou text
// peuvent l’être.») and the panel answers none, as if cancelled.
//
// Main thread only.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace plat::ui {

class Fenetre;

class PanneauFichier {
public:
    enum class Sorte { Enregistrer, Ouvrir };
    struct Demande {
        Sorte sorte = Sorte::Enregistrer;
        std::string titre;
        // The folder shown first and, to save, the name proposed.
        std::string dossier;
        std::string nom;
        // The types (none: any file).
        std::vector<std::string> types;
        // The window the panel belongs to (null: none).
        Fenetre* parent = nullptr;
    };
    using Completion = std::function<void(std::optional<std::string> chemin)>;
    // Shows the panel and calls the completion once, with the answer.
    using Presentateur = std::function<void(const Demande&, Completion)>;

    // Both answer the previous one.
    static Presentateur InstallePresentateur(Presentateur presentateur);
    static Presentateur MetsRepondeur(Presentateur repondeur);

    // The panel, answered through the completion.
    static void Lance(const Demande& demande, Completion completion);
    // The panel, the calling thread's loop run until it is answered.
    static std::optional<std::string> LanceModal(const Demande& demande);

    // Whether a path's last component ends with one of the types (a dot,
    // then the type, any case; a name that is only the extension, such as
    // «.txt», has none). Any path when there are no types.
    static bool EstDesTypes(const std::string& chemin, const std::vector<std::string>& types);
    // The name to save under: the path, with the required type added when
    // it does not end with it (a path without a name, ending with a slash,
    // as it is).
    static std::string AvecTypeRequis(const std::string& chemin, const std::string& type);
};

}  // namespace plat::ui
