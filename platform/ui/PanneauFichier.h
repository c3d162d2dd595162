#pragma once
// The panels that choose a file: where a document is saved (a folder and a
// suggested name) or which file opens. The answer is the chosen path, none
// when the person cancelled. A back end installs the toolkit's file chooser
// (InstallePresentateur); the test hook (MetsRepondeur) answers in its
// place when set. With neither, the panel answers none: headless, no file
// is ever chosen for the person.
//
// Main thread only.

#include <functional>
#include <optional>
#include <string>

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
};

}  // namespace plat::ui
