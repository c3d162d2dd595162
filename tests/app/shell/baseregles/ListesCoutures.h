#pragma once
// The seam lists of the layers (coutures.table beside the sources of each
// layer that has seams), read for the tests: one row a line, fields between
// " | ": name, file, kind, what it answers meanwhile (for a closed row: what
// answers now), cause, family. Blank lines and lines starting with "#" are
// comments.

#include <map>
#include <string>
#include <vector>

struct LigneCouture {
    std::string liste;  // the list's path, from the repository root
    int numero = 0;     // its line
    std::string nom;
    std::string fichier;
    std::string sorte;
    std::string enAttendant;
    std::string cause;
    std::string famille;

    // "ferme", "suite", "lexique", "sans-definition" or "hors-demarrage"
    // (the cause's first word, "lexique:DATUM" and "suite #N" included).
    std::string Genre() const;
    bool EstFermee() const { return Genre() == "ferme"; }
    // Waiting: neither closed nor out of the start-up by design.
    bool EstEnAttente() const { return !EstFermee() && Genre() != "hors-demarrage"; }
    std::string Ou() const { return liste + ":" + std::to_string(numero); }
};

// The repository's root (the tests' source tree).
std::string RacineSources();
// The text of a file of the repository ("" when unreadable).
std::string LisFichierSources(const std::string& chemin);
// The lists, from the repository root, in path order.
std::vector<std::string> CheminsListesCoutures();
// Every row of every list; a malformed line is reported in `erreurs`.
std::vector<LigneCouture> LisListesCoutures(std::vector<std::string>* erreurs = nullptr);
// The rows by name.
std::map<std::string, LigneCouture> IndexeCoutures(const std::vector<LigneCouture>& lignes);
// The installables that the engine's headers declare: every function
// "void Installe…(…)" with a parameter, declared at the start of a line of
// a header under engine/; its header for each.
std::map<std::string, std::string> InstallablesDeclares();
